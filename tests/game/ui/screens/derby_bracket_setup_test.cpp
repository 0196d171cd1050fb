/*
 * Exercises the setup of a home run derby bracket: the model of its slots, the labels of its
 * settings, and the placement and texts of the batter panel. The bracket fixture fills a model
 * with numbered batters and registers a callback per slot; the tests change slots through the
 * model, then read the live records and the count of notices. The remaining tests call the label
 * models and the panel's static functions, which take plain values or a player and need no
 * bracket.
 */
#include <map>

#include "engine/core/random.h"
#include "engine/core/text/text_format.h"
#include "engine/ui/text/text_table.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/data/players/positions.h"
#include "game/ui/screens/derby/derby_bracket_setup_model.h"
#include "game/ui/screens/derby/derby_choose_batter_popup.h"
#include "game/ui/screens/derby/derby_settings_models.h"
#include "support/engine_test.h"

namespace game {
namespace {

using ControlType = HRDBracketSetupPlayerModelData::ControlType;
using SlotState = HRDBracketSetupPlayerModelData::BrakcetPlayerState;

class DerbyBracketSetup : public EngineTest {
protected:
    /// A bracket of `count` slots holding batters 100, 101, ..., the first the person's; every notice is counted.
    HRDBracketSetupModel& Bracket(int count) {
        for (int i = 0; i < count; ++i) {
            auto record = std::make_shared<HRDBracketSetupPlayerModelData>();
            record->playerID = 100 + i;
            record->firstName = "First" + std::to_string(i);
            record->control = i == 0 ? ControlType::P1 : ControlType::COM;
            record->state = SlotState::NORMAL;
            // The callback keeps its slot number, so notices counts per slot which of them
            // reported a change.
            model.CreateNewPlayerModelToSlot(record, [this, i](const HRDBracketSetupModel::Record&) { ++notices[i]; });
        }
        // Drops whatever was reported while the slots were being made, so that the tests count
        // from zero.
        notices.clear();
        return model;
    }

    int Id(int slot) { return model.Slot(slot).PlayerSlotData()->playerID; }

    HRDBracketSetupModel model;
    std::map<int, int> notices;
};

TEST_F(DerbyBracketSetup, OutOfRangeSlotsAndEqualIndexesChangeNothing) {
    Bracket(4);
    // One below the first slot and one past the last of four. The swap is tried with the bad index
    // on either side, since both arguments need the check.
    for (const int slot : {-1, 4}) {
        EXPECT_FALSE(model.UpdatePlayerSlot(slot, std::make_shared<HRDBracketSetupPlayerModelData>()));
        model.SetPlayerSlotState(slot, SlotState::HOVER);
        model.IncreasePlayerSlotControlType(slot);
        model.SwapBracketPosition(slot, 1);
        model.SwapBracketPosition(1, slot);
    }
    model.SwapBracketPosition(2, 2);
    // Reading notices[i] would create the key, so emptiness proves that no callback ran for any
    // slot.
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Id(1), 101);
}

TEST_F(DerbyBracketSetup, AnUpdateThatRepeatsTheRecordSaysNothingUnlessItFlashes) {
    Bracket(2);
    const std::string same = "First1";
    // Null pointers, -1 and NONE mean "leave this value alone". The id and the first name given
    // are those the slot already has, so nothing differs and no notice goes out.
    model.UpdatePlayerSlot(1, 101, &same, nullptr, -1, nullptr, ControlType::NONE, SlotState::NONE);
    EXPECT_EQ(notices[1], 0);
    model.UpdatePlayerSlot(1, 555, nullptr, nullptr, -1, nullptr, ControlType::NONE, SlotState::NONE);
    EXPECT_EQ(notices[1], 1);
    EXPECT_EQ(Id(1), 555);
    // A copy is needed: it matches the record in all but doFlash, so the second notice can come
    // only from the flash. Setting the flag on the live record would leave nothing to tell apart.
    auto flash = std::make_shared<HRDBracketSetupPlayerModelData>(*model.Slot(1).PlayerSlotData());
    flash->doFlash = true;
    model.UpdatePlayerSlot(1, flash);
    EXPECT_EQ(notices[1], 2);
    EXPECT_FALSE(model.Slot(1).PlayerSlotData()->doFlash) << "a flash lasts until it has been told";
}

TEST_F(DerbyBracketSetup, StatesAskForTheirAnimationOnceAndControlsCycleBetweenComputerAndPerson) {
    Bracket(2);
    model.SetPlayerSlotState(1, SlotState::HOVER);
    // Refers to the slot's live record, which the calls below must change in place; if they put a
    // new record into the slot, these checks would read the old one.
    const auto& record = *model.Slot(1).PlayerSlotData();
    EXPECT_TRUE(record.doHover);
    EXPECT_FALSE(record.doNormal);
    // Entering a state raises its own flag and lowers that of the state before, so one animation
    // is asked for at a time.
    model.SetPlayerSlotState(1, SlotState::DISABLED);
    EXPECT_TRUE(record.doLocked);
    EXPECT_FALSE(record.doHover);

    // Slot 1 starts as the computer's, so the first step gives it to the person and the second
    // gives it back.
    model.IncreasePlayerSlotControlType(1);
    EXPECT_EQ(record.control, ControlType::P1);
    EXPECT_TRUE(record.doHumanPlayer);
    model.IncreasePlayerSlotControlType(1);
    EXPECT_EQ(record.control, ControlType::COM);
    EXPECT_FALSE(record.doHumanPlayer);
    // Written straight into the record, because stepping does not lead to P2; from there a step
    // goes to the computer.
    model.Slot(1).PlayerSlotData()->control = ControlType::P2;
    model.IncreasePlayerSlotControlType(1);
    EXPECT_EQ(record.control, ControlType::COM) << "the second person's type is never reached by cycling";
}

TEST_F(DerbyBracketSetup, ASwapExchangesTheBattersAndFlashesBothSlots) {
    Bracket(4);
    // Disables slot 0 first to show that the state does not travel with the batter: 100 arrives in
    // slot 3 as NORMAL, while his control type P1 does come along.
    model.SetPlayerSlotState(0, SlotState::DISABLED);
    model.SwapBracketPosition(0, 3);
    EXPECT_EQ(Id(0), 103);
    EXPECT_EQ(Id(3), 100);
    EXPECT_EQ(model.Slot(3).PlayerSlotData()->control, ControlType::P1);
    EXPECT_EQ(model.Slot(3).PlayerSlotData()->state, SlotState::NORMAL);
    // At least one notice is required and the exact number is left open, so a swap may report a
    // slot more than once.
    EXPECT_GE(notices[0], 1);
    EXPECT_GE(notices[3], 1);
}

TEST_F(DerbyBracketSetup, TheHandOverNumbersThePersonsSlotsInSlotOrder) {
    Bracket(4);
    // Slot 0 starts as the person's and the others as the computer's, so these steps leave slots 1
    // and 3 to persons. They are numbered 0 and 1 in slot order, and the computer's slots get -1.
    model.IncreasePlayerSlotControlType(0);  // computer
    model.IncreasePlayerSlotControlType(1);  // person
    model.IncreasePlayerSlotControlType(3);  // person
    const auto records = model.GetBracketPlayerModelData();
    ASSERT_EQ(records->size(), 4u);
    std::vector<int> numbers;
    for (const auto& record : *records) {
        numbers.push_back(record->humanNumber);
    }
    EXPECT_EQ(numbers, (std::vector{-1, 0, -1, 1}));
    // Equal shared pointers mean the same object, so a change to a handed-over record also changes
    // the bracket.
    EXPECT_EQ((*records)[1], model.Slot(1).PlayerSlotData()) << "the live records";
    // A model without slots gives null and not an empty list, so callers must test the pointer
    // before using it.
    EXPECT_EQ(HRDBracketSetupModel().GetBracketPlayerModelData(), nullptr);
}

TEST_F(DerbyBracketSetup, AShuffleOfTwoSlotsKeepsOrExchangesThemAndEverySlotFlashesBackToNormal) {
    Bracket(2);
    // Gives the shuffle a state to reset, as a slot already NORMAL would prove nothing.
    model.SetPlayerSlotState(1, SlotState::HOVER);
    std::map<int, int> firsts;
    // A fixed seed makes the run repeatable. An even shuffle puts each batter first in about 100
    // of the 200 rounds, so the bound of 60 fails a lopsided shuffle but tolerates chance.
    engine::SeedRandom(21);
    for (int i = 0; i < 200; ++i) {
        model.RandomizeBracket();
        ++firsts[Id(0)];
        EXPECT_EQ(model.Slot(1).PlayerSlotData()->state, SlotState::NORMAL);
    }
    EXPECT_GT(firsts[100], 60);
    EXPECT_GT(firsts[101], 60);
    // At least one notice per round, including the rounds in which the slot keeps its batter.
    EXPECT_GE(notices[0], 200);
}

TEST_F(DerbyBracketSetup, TheStepperLabelsNameTheRegulationValues) {
    NumberOfRoundsModel rounds;
    const auto roundLabels = rounds.GetCommonDataArray();
    ASSERT_EQ(roundLabels.size(), 3u);
    // The Uids of the rounds count from 1 and equal the number shown, whereas those of the times
    // below count from 0.
    EXPECT_EQ(roundLabels[0].Uid, 1);
    EXPECT_EQ(roundLabels[2].Uid, 3);
    EXPECT_EQ(roundLabels[2].Label, engine::FormatText(engine::Localize("HomeRunDerbyOptionsRoundRegulation"), 3));

    RoundTimeModel time;
    const auto timeLabels = time.GetCommonDataArray();
    ASSERT_EQ(timeLabels.size(), 5u);
    for (size_t i = 0; i < timeLabels.size(); ++i) {
        // The regulation time is the fourth entry: its Uid is 3 and its label shows 4.
        const char* key = i == 3 ? "HomeRunDerbyOptionsTimeRegulation" : "HomeRunDerbyOptionsTimeCustom";
        EXPECT_EQ(timeLabels[i].Label, engine::FormatText(engine::Localize(key), static_cast<int>(i) + 1));
        EXPECT_EQ(timeLabels[i].Uid, static_cast<int>(i));
    }
}

using Layout = PlayerInfoPlanelHRDBatterSelect::BracketLayouts;

TEST(DerbyBatterPanel, ThePopupStandsBesideItsSideOfTheBracket) {
    // Eight batters give round 1, four round 2 and two round 3, and the lower half of the slots
    // stands on the left: of 8, slot 3 is left and slot 4 right. Sixteen is none of these counts
    // and gets round1Left, although slot 12 lies in the upper half.
    const struct {
        int batters;
        int slot;
        Layout layout;
    } cases[] = {
        {8, 0, Layout::round1Left},  {8, 3, Layout::round1Left},  {8, 4, Layout::round1Right},
        {8, 7, Layout::round1Right}, {4, 1, Layout::round2Left},  {4, 2, Layout::round2Right},
        {2, 0, Layout::round3Left},  {2, 1, Layout::round3Right}, {16, 12, Layout::round1Left},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(PlayerInfoPlanelHRDBatterSelect::CalculateBracketLayout(row.batters, row.slot), row.layout)
            << row.slot << " of " << row.batters;
    }
}

class DerbyBatterLines : public EngineTest {
protected:
    static PlayerData WithSecondary(std::initializer_list<eDefensePosition> secondary) {
        PositionHistoryData::Histories histories{};
        // Starts with no history at any position, so that only those listed can appear in the
        // text.
        histories.fill(eDefensePositionHistory::None);
        for (const eDefensePosition position : secondary) {
            // The histories run from the catcher, whose number is 1.
            histories[static_cast<size_t>(engine::ToInt(position) - 1)] = eDefensePositionHistory::Secondary;
        }
        PlayerData::Values values;
        values.height = 74;
        values.weight = 210;
        values.positionHistory = std::make_shared<PositionHistoryData>(histories);
        return PlayerData(values);
    }

    // Takes the abbreviation from the game's own lookup, so the expected texts follow the loaded
    // text table.
    static std::string Short(eOffensePosition position) {
        return eOffensePositionExt::GetPositionShortName(position, false);
    }
};

TEST_F(DerbyBatterLines, TheSecondaryPositionsReadInFieldOrderWithTheOutfieldAsOne) {
    using enum eDefensePosition;
    const std::string outfield = engine::Localize("OutFieldAbbreviation");
    // All three outfield positions merge into one word, which comes before first base; with just
    // two of them, each keeps its own name. The last row lists shortstop before catcher and
    // expects the catcher first, so the order of the input does not matter.
    const struct {
        std::initializer_list<eDefensePosition> secondary;
        std::string text;
    } cases[] = {
        {{}, "--"},
        {{ke_FirstBase, ke_RightField, ke_CenterField, ke_LeftField},
         outfield + ", " + Short(eOffensePosition::FirstBase)},
        {{ke_LeftField, ke_RightField},
         Short(eOffensePosition::LeftField) + ", " + Short(eOffensePosition::RightField)},
        {{ke_Shortstop, ke_Catcher}, Short(eOffensePosition::Catcher) + ", " + Short(eOffensePosition::Shortstop)},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(PlayerInfoPlanelHRDBatterSelect::GetSecondaryPositions(WithSecondary(row.secondary)), row.text);
    }
    EXPECT_EQ(PlayerInfoPlanelHRDBatterSelect::GetSecondaryPositions(PlayerData{}), "--") << "no history at all";
}

TEST_F(DerbyBatterLines, TheVitalLineGivesHeightWeightAndTheOtherPositions) {
    // The height is stored in inches: 74 is 6 times 12 plus 2, hence 6' 2".
    EXPECT_EQ(
        PlayerInfoPlanelHRDBatterSelect::UpdateWithPlayerData(WithSecondary({eDefensePosition::ke_ThirdBase})),
        "6' 2\"/210 lb [444444]/[-] " + engine::Localize("SecondPosition") + ": " + Short(eOffensePosition::ThirdBase));
}

}  // namespace
}  // namespace game
