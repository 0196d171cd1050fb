/*
 * Checks the exchange of two roster rows, from pick to finish, cancel or refusal, and the tables
 * and rules around the lineup pages. SwapScreen stands in for a real screen: its two flags refuse
 * a pick or a partner, and its list records what the finish hook was told. A swap takes two calls
 * of RequestSwap, the first storing the selected row and the second exchanging records with it,
 * while an exchange of positions goes through its own start, swap and finish calls. The later
 * tests need no rows: they cover the order and names of the lineup pages, stepping between clubs,
 * and when relievers are offered to a bench.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_view.h"
#include "game/ui/screens/rosters/player_swap_behavior.h"
#include "game/ui/screens/rosters/roster_editor_clubs.h"
#include "game/ui/screens/rosters/roster_editor_component.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/rosters/rosters_player_data.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "support/engine_test.h"
#include "support/game/database_test.h"

namespace game {
namespace {

/// Writes down how each swap ended, as the roster screens' own hooks hear it.
class SwapScreen : public PlayerSwapBehavior {
public:
    // One entry for each call of the finish hook, the pick first and its partner second. A swap
    // that was called off appears as a pair of nulls.
    std::vector<std::pair<RosterRowInfo*, RosterRowInfo*>> finished;

    // Both start as false, so a test that leaves them alone has each pick and partner accepted.
    bool refusesStart = false;
    bool refusesFinish = false;

    // The base hook runs first, so its own work is done before the pair is written down.
    void OnFinishLineupSwap(RosterRowInfo* swap1, RosterRowInfo* swap2) override {
        PlayerSwapBehavior::OnFinishLineupSwap(swap1, swap2);
        finished.emplace_back(swap1, swap2);
    }
    bool CanStartSwap(RosterRowInfo* row) override { return !refusesStart; }
    bool CanFinishSwap(RosterRowInfo* row) override { return !refusesFinish; }

private:
    ENGINE_DESCRIBED(SwapScreen);
};

ENGINE_TYPE(SwapScreen, PlayerSwapBehavior) {}

// Two rows under one swap screen, in batting slots 1 and 4 with different positions. Since name,
// slot and position all differ, a test can tell which of them moved with the player and which
// stayed with the row.
class RosterSwap : public EngineTest {
protected:
    RosterSwap() : screen(*engine::CreateNode("Lineups")->AddComponent<SwapScreen>()) {
        for (const auto& [name, lineupNumber, position] : {std::tuple{"Lead-off", 1, eZarvoTeamPosition::CenterField},
                                                           std::tuple{"Cleanup", 4, eZarvoTeamPosition::FirstBase}}) {
            auto record = std::make_shared<RostersPlayerData>();
            record->PlayerName = name;
            record->LineupNumber = lineupNumber;
            record->DisplayLineupNumber = true;
            record->Position = position;
            record->NaturalPosition = position;
            record->Enabled = true;
            auto* row =
                engine::InstantiateTemplate("UI/rosters/row.json", &screen.GetNode())->GetComponent<RosterRowInfo>();
            row->SetData(record, true);
            rows.push_back(row);
        }
    }

    /// One press of select with the cursor on the row.
    void PickAt(RosterRowInfo* row) {
        // The cursor is moved along with the request, so the highlighted row and the requested row
        // agree, as they do for a real press.
        screen.CurrentHighlightedRow = row;
        screen.RequestSwap(row);
    }

    // Read through the row's current record, so the answer changes as soon as two rows trade
    // records.
    static std::string Holder(const RosterRowInfo* row) { return row->data->PlayerName; }

    static bool IsFlashing(const RosterRowInfo* row) { return MenuUtils::IsInState(&row->GetNode(), "Swap"); }

    /// Whether a click on the row reaches the screen.
    static bool TakesPresses(const RosterRowInfo* row) {
        // A row without a button counts as taking no presses, instead of failing on a null
        // pointer.
        const auto* button = row->GetComponent<engine::Button>();
        return button != nullptr && button->IsEnabled();
    }

    SwapScreen& screen;
    std::vector<RosterRowInfo*> rows;
};

TEST_F(RosterSwap, TwoRowsExchangeTheirPlayersWhoTakeTheBattingSlotsAndKeepTheirPositions) {
    // The first pick only marks the row and takes its button out of use; no record moves until a
    // partner is picked.
    PickAt(rows[0]);
    EXPECT_TRUE(screen.IsSwitchingPlayer());
    EXPECT_EQ(screen.SelectedRow(), rows[0]);
    EXPECT_FALSE(TakesPresses(rows[0])) << "the pick, until the swap ends";
    EXPECT_TRUE(TakesPresses(rows[1]));
    PickAt(rows[1]);
    EXPECT_TRUE(TakesPresses(rows[0]) && TakesPresses(rows[1]));

    EXPECT_EQ(Holder(rows[0]), "Cleanup");
    EXPECT_EQ(Holder(rows[1]), "Lead-off");
    // The slot number belongs to the row and the position to the player: "Cleanup" comes up from
    // slot 4 to row 0, takes number 1 and is still at first base.
    EXPECT_EQ(rows[0]->data->LineupNumber, 1);
    EXPECT_EQ(rows[0]->data->Position, eZarvoTeamPosition::FirstBase);
    EXPECT_EQ(rows[1]->data->LineupNumber, 4);
    EXPECT_EQ(rows[1]->data->Position, eZarvoTeamPosition::CenterField);
    EXPECT_EQ(screen.SelectedRow(), nullptr);
    EXPECT_FALSE(screen.IsSwitchingPlayer());
    // The hook has to be called exactly once, with the pick before the partner.
    EXPECT_EQ(screen.finished, (std::vector{std::pair{rows[0], rows[1]}}));
    RunFrames(2);
    EXPECT_FALSE(IsFlashing(rows[0]) || IsFlashing(rows[1])) << "only an exchange of positions flashes the rows";
}

TEST_F(RosterSwap, TheSameRowPickedTwiceCancelsAndAPositionSwapUnderWayRefusesAPlayerSwap) {
    PickAt(rows[0]);
    // Picking the selected row again is the way to cancel, so the button that was disabled by the
    // first pick has to come back.
    PickAt(rows[0]);
    EXPECT_TRUE(TakesPresses(rows[0])) << "once the pick is called off";
    EXPECT_EQ(Holder(rows[0]), "Lead-off");
    EXPECT_EQ(Holder(rows[1]), "Cleanup");
    EXPECT_EQ(screen.SelectedRow(), nullptr);
    // Cancelling goes through the same finish hook as a completed swap, with null for both rows,
    // so an override must cope with nulls.
    EXPECT_EQ(screen.finished, (std::vector<std::pair<RosterRowInfo*, RosterRowInfo*>>{{nullptr, nullptr}}));

    // An exchange of positions does not begin with RequestSwap: the row is selected directly and
    // OnStartFieldingSwap then switches the mode.
    screen.CurrentHighlightedRow = rows[0];
    screen.SetSelectedRow(rows[0]);
    screen.OnStartFieldingSwap();
    PickAt(rows[1]);
    // The pick on the second row is ignored while positions are being exchanged: no names move,
    // and the first row is still selected in the same mode.
    EXPECT_EQ(Holder(rows[0]), "Lead-off");
    EXPECT_EQ(screen.SelectedRow(), rows[0]);
    EXPECT_TRUE(screen.IsSwitchingPosition());
}

// The screen that refuses a pick or its partner has its reasons and says them itself; the rows stay as they were.
TEST_F(RosterSwap, ARefusedPickChangesNothingAndARefusedPartnerLeavesThePickWaiting) {
    // A refused start has to leave no trace: no selection, no switching mode and a button that
    // still works.
    screen.refusesStart = true;
    PickAt(rows[0]);
    EXPECT_EQ(screen.SelectedRow(), nullptr);
    EXPECT_FALSE(screen.IsSwitchingPlayer());
    EXPECT_TRUE(TakesPresses(rows[0]));

    // Now the pick is accepted and only its partner is refused, which separates the two hooks.
    screen.refusesStart = false;
    screen.refusesFinish = true;
    PickAt(rows[0]);
    PickAt(rows[1]);
    EXPECT_EQ(screen.SelectedRow(), rows[0]);
    EXPECT_TRUE(screen.IsSwitchingPlayer());
    EXPECT_EQ(Holder(rows[0]), "Lead-off");
    EXPECT_EQ(Holder(rows[1]), "Cleanup");
    // A refusal is not an ending. The finish hook stays silent, so the pick can still be given
    // another partner.
    EXPECT_TRUE(screen.finished.empty());

    // The pick itself can always be called off.
    PickAt(rows[0]);
    // refusesFinish is still set here, so cancelling on the picked row does not depend on the
    // answer of CanFinishSwap.
    EXPECT_EQ(screen.SelectedRow(), nullptr);
    EXPECT_EQ(screen.finished, (std::vector<std::pair<RosterRowInfo*, RosterRowInfo*>>{{nullptr, nullptr}}));
}

TEST_F(RosterSwap, AnExchangeOfPositionsFlashesTheFormerPickEvenWithTheCursorOffTheRows) {
    screen.CurrentHighlightedRow = rows[0];
    screen.SetSelectedRow(rows[0]);
    screen.OnStartFieldingSwap();
    // SwapPositions takes no arguments: it works between the selected row and the highlighted one,
    // so the cursor has to be moved to the partner first.
    screen.CurrentHighlightedRow = rows[1];
    screen.SwapPositions();
    // Here the position moves and the player stays, the reverse of a player swap, where the whole
    // record changes rows.
    EXPECT_EQ(rows[0]->data->Position, eZarvoTeamPosition::FirstBase);
    EXPECT_EQ(Holder(rows[0]), "Lead-off");

    // Cursor and selection are both emptied before the finish call, so the row to flash can come
    // from neither of them; the component has to have kept the former pick itself.
    screen.CurrentHighlightedRow = nullptr;
    screen.ClearSelection(false);
    screen.OnFinishFieldingSwap();
    RunFrames(2);
    EXPECT_TRUE(IsFlashing(rows[0]));
    EXPECT_EQ(screen.SelectedRow(), nullptr);
    EXPECT_FALSE(screen.IsSwitchingPosition());
}

TEST_F(RosterSwap, ASelectIsTakenOnlyWhenPressedAndPicksTheRowUnderTheCursorOfTheScreensOwnDevice) {
    constexpr Device kOwner = Device::LocalPadDevice1;
    // The device needs a controller before an object can be selected for it, so the test stops
    // here if there is none.
    ASSERT_NE(UIKitExtensions::GetController(kOwner), nullptr);
    UIKitExtensions::SetSelectedObject(&rows[0]->GetNode(), kOwner);
    RunFrames(1);
    ASSERT_EQ(UIKitExtensions::GetSelectedObject(kOwner), &rows[0]->GetNode());
    screen.CurrentHighlightedRow = rows[0];
    // The result tells whether the input was taken, not whether a row was picked: a press can
    // return true and leave the selection empty.
    const auto select = [this](Device device, UIInputState state) {
        return screen.HandleSelectInput(&screen, device, UIInputType::SELECT, state);
    };

    EXPECT_TRUE(select(kOwner, UIInputState::DOWN));
    EXPECT_EQ(screen.SelectedRow(), nullptr) << "a screen without key navigation belongs to no device";
    // From here on the screen belongs to kOwner, so the same press that picked nothing above
    // selects the row at the end.
    screen.GetNode().AddComponent<engine::KeyNavigation>()->StoreController(static_cast<int>(kOwner));
    EXPECT_FALSE(select(kOwner, UIInputState::UP));
    // A press from another device is taken without picking anything, even though the highlighted
    // row is set.
    EXPECT_TRUE(select(Device::LocalPadDevice2, UIInputState::DOWN));
    EXPECT_EQ(screen.SelectedRow(), nullptr);
    EXPECT_TRUE(select(kOwner, UIInputState::DOWN));
    EXPECT_EQ(screen.SelectedRow(), rows[0]);
}

using LineupTypes = EngineTest;

TEST_F(LineupTypes, TheStepperStartsWithTheRightHandersLineupWithTheDesignatedHitterAndEndsWithTheRotation) {
    LineupModel model;
    EXPECT_EQ(model.Data().Value().Value(), eLineupType::RHwDH);
    std::vector<int> order;
    for (const CommonButtonData& choice : model.GetCommonDataArray()) {
        order.push_back(choice.Uid);
        // Label numbers run one above the Uid, so Uid 3 is looked up as "LineupFilterType4".
        EXPECT_EQ(choice.Label, engine::Localize("LineupFilterType" + std::to_string(choice.Uid + 1)));
    }
    // The order is that of the stepper, not of the values: 3 comes first, matching the default
    // RHwDH, and the rotation's 4 comes last.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0, 4}));
}

// Each page stands where its club's order puts it, which the stepper reads back, under the name of its own lineup.
TEST_F(LineupTypes, EachPageIsFoundAtItsPlaceInTheOrderOfAClubWithOrWithoutTheDesignatedHitterAndBearsItsName) {
    using View = ManageRostersHubLineupsView;
    // withDH is the page's index in kAlLineupTypes and withoutDH its index in kNlLineupTypes.
    struct Page {
        eLineupType type;
        int withDH;
        int withoutDH;
        const char* name;
    };
    // Leaving out the designated hitter swaps the two pages of each pair: RHwDH goes from 0 to 1
    // and RHnoDH from 1 to 0. Rotation stays at 4 in both orders.
    for (const Page& page :
         {Page{eLineupType::RHwDH, 0, 1, "LineupFilterType4"}, Page{eLineupType::RHnoDH, 1, 0, "LineupFilterType3"},
          Page{eLineupType::LHwDH, 2, 3, "LineupFilterType2"}, Page{eLineupType::LHnoDH, 3, 2, "LineupFilterType1"},
          Page{eLineupType::Rotation, 4, 4, "LineupFilterType5"}}) {
        SCOPED_TRACE(page.name);
        EXPECT_EQ(View::GetStepperIndexFromLineupType(page.type, true), page.withDH);
        EXPECT_EQ(View::GetStepperIndexFromLineupType(page.type, false), page.withoutDH);
        // The tables are read back with the expected indices, so a change to an order has to be
        // made in the table and in GetStepperIndexFromLineupType together.
        EXPECT_EQ(View::kAlLineupTypes[page.withDH], page.type);
        EXPECT_EQ(View::kNlLineupTypes[page.withoutDH], page.type);
        EXPECT_EQ(View::GetLocalizationForLineupType(page.type), engine::Localize(page.name));
    }
    // Count is no page. The index is then -1, which a caller must test for before using it on
    // either table.
    EXPECT_EQ(View::GetStepperIndexFromLineupType(eLineupType::Count, true), -1);
    EXPECT_EQ(View::GetLocalizationForLineupType(eLineupType::Count), "");
}

// The triggers walk the clubs in the order of their names and go round at both ends.
using RosterEditorClubSteps = DatabaseTest;

TEST_F(RosterEditorClubSteps, GoInNameOrderAndWrapAroundAtBothEnds) {
    // Clubs are named by their place in the sorted list, since the numeric order of the team
    // values need not be the order of the names.
    const auto byName = [](int index) { return eTeamExtension::GetTeamFromSortIndex(index); };
    struct Case {
        int from;
        int direction;
        int to;
    };
    // From 0 a step back lands on kClubCount - 1, and from there a step forward returns to 0. The
    // step from 14 to 13 is the plain case away from the ends.
    for (const Case& step :
         {Case{0, -1, kClubCount - 1}, Case{kClubCount - 1, 1, 0}, Case{0, 1, 1}, Case{14, -1, 13}}) {
        EXPECT_EQ(RosterEditorClubs::Step(byName(step.from), step.direction), byName(step.to))
            << step.from << " stepped by " << step.direction;
    }
    // Skipping works across the wrap as well: from the last club the step lands on 0, which is to
    // be skipped, and goes on to 1.
    EXPECT_EQ(RosterEditorClubs::Step(byName(kClubCount - 1), 1, byName(0)), byName(1)) << "a club to skip is passed";
}

// A batting page offers the club's relievers on its bench only when it has more of them than two plus the position
// players of its rotation.
using BenchRelievers = DatabaseTest;

TEST_F(BenchRelievers, AreOfferedOnlyWhenTheClubHasMoreThanItsMoundNeeds) {
    SignIn();
    const auto roster =
        Database().GetZarvoTeam(eTeam::HRB, eRosterType::Original)->GetCompleteRosterData(kFullRosterSize);
    // Goes by the player's natural position in the player data, not by the slot that the staff
    // entry gives him.
    const auto isPitcher = [](int id) {
        return ZarvoTeamPositionExt::IsPitcher(PlayerDataManager::Instance()->GetPlayerData(id)->NaturalPosition());
    };
    // A copy, because the loop at the end overwrites the roster's own staff while the starters and
    // relievers are drawn from this one.
    const CompleteRosterData::Staff stored = roster->Pitchers();
    CompleteRosterData::Staff starters(stored.begin(), stored.begin() + ZarvoTeam::kPitchersInRotation);
    CompleteRosterData::Staff relievers;
    // Entries behind the rotation are kept only if the player is a pitcher by nature, so a
    // position player listed there cannot upset the counts in the cases. Each is entered again in
    // the relief slot.
    for (auto entry = stored.begin() + ZarvoTeam::kPitchersInRotation; entry != stored.end(); ++entry) {
        if (isPitcher(entry->PlayerId)) {
            relievers.emplace_back(entry->PlayerId, ZarvoTeam::kReliefPitcherRotationPosition);
        }
    }
    // The largest case takes four relievers from the front of this list; with fewer, the iterator
    // range would run past its end.
    ASSERT_GE(relievers.size(), 4U);
    const int fielder = (*roster)[eDatabaseLineupOrder::AL_RightHanded][0].PlayerId;
    ASSERT_FALSE(isPitcher(fielder));

    struct Case {
        int relievers;
        bool hasFielderInRotation;
        bool isOffered;
    };
    // The limit is two plus the fielders in the rotation. Without a fielder 2 is not more than 2,
    // but 3 is; with one fielder 3 is not more than 3, but 4 is.
    for (const Case& test : {Case{2, false, false}, Case{3, false, true}, Case{3, true, false}, Case{4, true, true}}) {
        SCOPED_TRACE(testing::Message() << test.relievers
                                        << " relievers, fielder starting: " << test.hasFielderInRotation);
        auto& staff = roster->Pitchers();
        // The staff is reset for each case, so a fielder put into the rotation by an earlier case
        // does not carry over.
        staff = starters;
        if (test.hasFielderInRotation) {
            staff[0].PlayerId = fielder;
        }
        staff.insert(staff.end(), relievers.begin(), relievers.begin() + test.relievers);
        const std::vector<int> offered = ManageRostersHubLineupsView::BullpenPitchersForBench(*roster);
        // The offer is all or nothing: past the limit every reliever of the case is listed, not
        // just the surplus.
        EXPECT_EQ(std::ssize(offered), test.isOffered ? test.relievers : 0);
    }
}

}  // namespace
}  // namespace game
