#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/text/unicode.h"
#include "engine/input/key.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/data/teams/team_extension.h"
#include "game/platform/leaderboards/generic_leaderboard_behavior.h"
#include "game/platform/leaderboards/leaderboard_data.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/prompts/prompt_segment_view.h"
#include "game/ui/screens/derby/derby_choose_batter_popup.h"
#include "game/ui/screens/derby/derby_leaderboard_screen.h"
#include "game/ui/screens/derby/derby_select_batter_screen.h"
#include "game/ui/screens/derby/derby_settings_models.h"
#include "game/ui/screens/derby/derby_settings_screen.h"
#include "game/ui/screens/derby/hrd_brackets.h"
#include "game/ui/screens/derby/on_destroy_derby_menu.h"
#include "game/ui/screens/main_menu/tile_main_menu_view.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

class DerbyMenus : public ScenarioTest {
protected:
    static std::string Selection() {
        const engine::Node* node = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        return node != nullptr ? node->Name() : "nothing";
    }

    /// The tutorial of the hub opens once, over the hub.
    void CloseAnyPopup() {
        RunSeconds(1.0f);
        if (App::M().Popup().open()) {
            Press(Key::Enter);
            RunSeconds(0.6f);
        }
        ASSERT_FALSE(App::M().Popup().open());
    }

    /// From the start screen by the keyboard to the derby's hub, past its word of welcome.
    void EnterTheHub() {
        probe::BootToMainMenu(*this);
        for (const Key step : {Key::Down, Key::Right, Key::Right, Key::Up}) {
            Press(step);
        }
        Press(Key::Enter);
        probe::WaitForScreen(*this, eDerbyLeaderboardContext);
        CloseAnyPopup();
    }

    /// On from the hub through the settings as they come to the bracket's set-up.
    void EnterTheBracketSetup() {
        EnterTheHub();
        Press(Key::Enter);
        probe::WaitForScreen(*this, eDerbySettingsMenuContext);
        Press(Key::Enter);
        probe::WaitForScreen(*this, eDerbySelectBatterContext);
    }

    /// From the bracket's set-up, the popup of the first slot, with the list of its first team filled.
    HRD_BracketChooseBatterPopupUIView* OpenTheBatterPopup() {
        EnterTheBracketSetup();
        Press(Key::Left);
        Press(Key::Enter);
        RunSeconds(1.0f);
        EXPECT_TRUE(App::M().Popup().open());
        auto* popup = engine::FindComponent<HRD_BracketChooseBatterPopupUIView>();
        if (popup == nullptr || popup->segmentView() == nullptr) {
            ADD_FAILURE() << "no batter popup";
            return nullptr;
        }
        WaitForTheList(*popup);
        return popup;
    }

    /// The list fills three rows a frame, and then lets its rows be chosen.
    void WaitForTheList(const HRD_BracketChooseBatterPopupUIView& popup) {
        const auto& shown = App::M().HRDBracketChooseBatter().Data();
        RunUntil([&popup, &shown] { return popup.buttons.size() == shown.playersOnTeam.size(); }, "the list filled",
                 10 * probe::kFramesPerSecond);
    }

    static HRDBracketSetupMenuUIController& Bracket() {
        return *engine::FindNode("DerbySelectBatter")->GetComponent<HRDBracketSetupMenuUIController>();
    }

    static const HRDBracketSetupPlayerModelData& Slot(int index) {
        return *Bracket().Model()->Slot(index).PlayerSlotData();
    }

    /// The slot segment that carries slot i's element id.
    static const HRD_BracketSetupPlayerSlotView& SlotView(int index) {
        const auto wanted = static_cast<eElementID>(engine::ToInt(eElementID::DerbyBracketSlot1) + index);
        for (const HRD_BracketSetupPlayerSlotView* slot : engine::FindComponents<HRD_BracketSetupPlayerSlotView>()) {
            if (const auto* id = slot->GetNode().GetComponent<UIElementID>(); id != nullptr && id->id == wanted) {
                return *slot;
            }
        }
        throw std::runtime_error(fmt::format("no slot {}", index));
    }

    static bool IsRegulationWarningShowing() {
        return engine::FindNode("DerbySelectBatter")->GetComponent<HRD_BracketSetupView>()->IsWarningBoxShowing();
    }

    static bool StartButtonIsIn(std::string_view state) {
        const HRD_BracketSetupView& view = *engine::FindNode("DerbySelectBatter")->GetComponent<HRD_BracketSetupView>();
        return view._StartGameButton->GetComponent<engine::Animator>()->CurrentState(0).IsName(state);
    }

    static std::vector<int> Batters() {
        std::vector<int> ids;
        for (int i = 0; i < Bracket().Model()->Count(); ++i) {
            ids.push_back(Slot(i).playerID);
        }
        return ids;
    }
};

TEST_F(DerbyMenus, TheKeyboardGoesFromTheMainMenuThroughTheSettingsToTheBracketAndBack) {
    probe::BootToMainMenu(*this);
    for (const Key step : {Key::Down, Key::Right, Key::Right, Key::Up}) {
        Press(step);
    }
    ASSERT_EQ(Selection(), "Derby");
    Press(Key::Enter);
    probe::WaitForScreen(*this, eDerbyLeaderboardContext);
    CloseAnyPopup();
    EXPECT_EQ(Selection(), "StartTournament");

    // The settings arrive at the regulation derby; another number of rounds warns, the second action puts it back.
    Press(Key::Enter);
    probe::WaitForScreen(*this, eDerbySettingsMenuContext);
    SettingsModels& settings = App::M().Settings();
    auto& view = *engine::FindNode("DerbySettings")->GetComponent<HRD_SettingsMenuUIView>();
    EXPECT_EQ(settings.NumberOfRounds().GetValue(), 3);
    EXPECT_EQ(settings.RoundTime().GetValue(), 240);
    EXPECT_FALSE(view.IsWarningBoxShowing());
    Press(Key::Right);
    EXPECT_EQ(settings.NumberOfRounds().GetValue(), 1);
    EXPECT_TRUE(view.IsWarningBoxShowing());
    Press(Key::C);
    EXPECT_EQ(settings.NumberOfRounds().GetValue(), 3);
    EXPECT_FALSE(view.IsWarningBoxShowing());
    Press(Key::Down);
    Press(Key::Left);
    EXPECT_EQ(settings.RoundTime().GetValue(), 180);

    // Eight slots from the pool, the person's first; the cursor starts on the start button.
    Press(Key::Enter);
    probe::WaitForScreen(*this, eDerbySelectBatterContext);
    ASSERT_EQ(Bracket().NumberOfPlayerSlots(), 8);
    EXPECT_EQ(Bracket().CursorIndex(), -1);
    EXPECT_EQ(Slot(0).control, HRDBracketSetupPlayerModelData::ControlType::P1);
    EXPECT_EQ(Slot(1).control, HRDBracketSetupPlayerModelData::ControlType::COM);
    const int firstBatter = Slot(0).playerID;

    // A batter of the popup's list goes into the slot; Back in the popup would have kept the old one.
    Press(Key::Left);
    EXPECT_EQ(Bracket().CursorIndex(), 0);
    Press(Key::Enter);
    RunSeconds(1.0f);
    ASSERT_TRUE(App::M().Popup().open());
    Press(Key::Down);
    Press(Key::Down);
    RunSeconds(0.3f);
    Press(Key::Enter);
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_NE(Slot(0).playerID, firstBatter);
    const int chosen = Slot(0).playerID;
    Press(Key::Enter);
    RunSeconds(1.0f);
    Press(Key::Escape);
    RunSeconds(1.0f);
    EXPECT_EQ(Slot(0).playerID, chosen);

    // A swap of the first two slots, and a second person for the third slot, which warns.
    Press(Key::C);
    EXPECT_EQ(Bracket().PendingSwap(), 0);
    EXPECT_EQ(Bracket().CursorIndex(), 1);
    Press(Key::C);
    EXPECT_EQ(Bracket().PendingSwap(), -1);
    EXPECT_EQ(Slot(1).playerID, chosen);
    Press(Key::Down);
    Press(Key::Z);
    EXPECT_EQ(Slot(2).control, HRDBracketSetupPlayerModelData::ControlType::P1);

    // Back keeps the settings that were chosen.
    Press(Key::Escape);
    probe::WaitForScreen(*this, eDerbySettingsMenuContext);
    EXPECT_EQ(settings.RoundTime().GetValue(), 180);
    RunSeconds(0.3f);
    EXPECT_TRUE(engine::FindNode("DerbySettings")->GetComponent<HRD_SettingsMenuUIView>()->IsWarningBoxShowing())
        << "three minutes a turn is no regulation derby";
    Press(Key::Escape);
    probe::WaitForScreen(*this, eDerbyLeaderboardContext);
    RunSeconds(0.6f);
    Press(Key::Escape);
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

TEST_F(DerbyMenus, TheMusicAndTheStadiumAreNoPartOfTheRegulationDerbyAndReturnToItOnlyFromTheHub) {
    probe::BootToMainMenu(*this);
    for (const Key step : {Key::Down, Key::Right, Key::Right, Key::Up}) {
        Press(step);
    }
    Press(Key::Enter);
    probe::WaitForScreen(*this, eDerbyLeaderboardContext);
    CloseAnyPopup();
    Press(Key::Enter);
    probe::WaitForScreen(*this, eDerbySettingsMenuContext);
    SettingsModels& settings = App::M().Settings();
    auto* view = engine::FindNode("DerbySettings")->GetComponent<HRD_SettingsMenuUIView>();
    const bool musicOn = settings.Music().GetValue();
    const eTeam stadium = settings.Stadium().GetValue();

    Press(Key::Down);
    Press(Key::Down);
    Press(Key::Right);
    EXPECT_NE(settings.Music().GetValue(), musicOn);
    Press(Key::Down);
    Press(Key::Right);
    EXPECT_NE(settings.Stadium().GetValue(), stadium);
    RunSeconds(0.3f);
    EXPECT_FALSE(view->IsWarningBoxShowing()) << "music and stadium leave the derby a regulation one";

    // The second action puts back the rounds and the time alone.
    Press(Key::Up);
    Press(Key::Up);
    Press(Key::Up);
    Press(Key::Left);
    ASSERT_NE(settings.NumberOfRounds().GetValue(), 3);
    EXPECT_TRUE(view->IsWarningBoxShowing());
    Press(Key::C);
    EXPECT_EQ(settings.NumberOfRounds().GetValue(), 3);
    EXPECT_FALSE(view->IsWarningBoxShowing());
    EXPECT_NE(settings.Music().GetValue(), musicOn);
    EXPECT_NE(settings.Stadium().GetValue(), stadium);

    // Coming from the hub again brings back the regulation derby, music and stadium too.
    Press(Key::Escape);
    probe::WaitForScreen(*this, eDerbyLeaderboardContext);
    RunSeconds(0.6f);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eDerbySettingsMenuContext);
    EXPECT_EQ(settings.Music().GetValue(), musicOn);
    EXPECT_EQ(settings.Stadium().GetValue(), stadium);
    EXPECT_EQ(settings.NumberOfRounds().GetValue(), 3);
    EXPECT_EQ(settings.RoundTime().GetValue(), 240);
}

// Before the first pitch a slot has no figures to show, so a long name has the room of their column and is printed at
// the size of the others.
TEST_F(DerbyMenus, LongNamesOnTheBracketKeepTheFullSizeOfTheNames) {
    EnterTheBracketSetup();

    const std::vector<std::pair<std::string, std::string>> names = {
        {"Benicio", "Granaces"}, {"Warren", "Garcombe"}, {"Leo", "Ray"}};
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        Bracket().Model()->UpdatePlayerSlot(i, 900 + i, &names[i].first, &names[i].second, -1, nullptr,
                                            HRDBracketSetupPlayerModelData::ControlType::NONE,
                                            HRDBracketSetupPlayerModelData::BrakcetPlayerState::NONE);
    }
    RunSeconds(0.5f);
    const auto slots = engine::FindComponents<HRD_BracketSetupPlayerSlotView>();
    ASSERT_EQ(slots.size(), 8u);
    for (const HRD_BracketSetupPlayerSlotView* slot : slots) {
        const engine::Label& name = *slot->fullName;
        EXPECT_FLOAT_EQ(name.Layout().fontSize, name.FontSize()) << name.Text();
        EXPECT_FALSE(name.Overflows()) << name.Text();
    }
}

// Between turns the figures of a slot take only the room they need, so the names beside them keep their size while
// no turn has been batted.
TEST_F(DerbyMenus, TheBracketBeforeTheFirstTurnPrintsEveryNameAtItsFullSize) {
    EnterTheBracketSetup();
    Press(Key::Enter);
    RunUntil([] { return engine::FindNode("HRD_Brackets") != nullptr; }, "the bracket", 60 * probe::kFramesPerSecond);
    RunSeconds(1.0f);
    const std::vector<HRD_BracketsVariables::bracketUnit>& cells =
        engine::FindNode("HRD_Brackets")->GetComponentInChildren<HRD_BracketsVariables>()->Cells();
    int names = 0;
    for (const HRD_BracketsVariables::bracketUnit& cell : cells) {
        if (cell.slot == nullptr || cell.slot->fullName->Text().empty()) {
            continue;
        }
        ++names;
        const engine::Label& name = *cell.slot->fullName;
        EXPECT_FLOAT_EQ(name.Layout().fontSize, name.FontSize()) << name.Text();
    }
    EXPECT_EQ(names, 8);
}

/// The bars of the bracket's set-up join the two batters of each match, from the middle of one to the middle of the
/// other, in a derby of three rounds and in one of two, whose batters stand further apart.
TEST_F(DerbyMenus, TheSetUpsBarsJoinTheTwoBattersOfEachMatch) {
    EnterTheHub();
    Press(Key::Enter);
    probe::WaitForScreen(*this, eDerbySettingsMenuContext);
    for (const int rounds : {3, 2}) {
        while (App::M().Settings().NumberOfRounds().GetValue() != rounds) {
            Press(Key::Left);
        }
        Press(Key::Enter);
        probe::WaitForScreen(*this, eDerbySelectBatterContext);
        RunSeconds(0.5f);
        std::vector<engine::UiRect> slots;
        for (const HRD_BracketSetupPlayerSlotView* slot : engine::FindComponents<HRD_BracketSetupPlayerSlotView>()) {
            if (slot->GetNode().IsActiveInHierarchy()) {
                slots.push_back(slot->GetNode().GetComponentInChildren<engine::Widget>()->WorldRect());
            }
        }
        ASSERT_EQ(slots.size(), std::size_t{1} << rounds);
        const engine::Node* bracket = engine::FindNode("DerbySelectBatter")->FindDescendant("Bracket");
        ASSERT_NE(bracket, nullptr);
        // The two halves of the draw stand either side of the middle.
        float middle = 0.0f;
        for (const engine::UiRect& slot : slots) {
            middle += slot.Center().x / static_cast<float>(slots.size());
        }
        int bars = 0;
        for (const engine::Node* child : bracket->Children()) {
            if (!child->Name().starts_with("Pair") || !child->IsActiveInHierarchy()) {
                continue;
            }
            ++bars;
            const engine::UiRect bar = child->GetComponent<engine::Widget>()->WorldRect();
            const auto nearestSlotMiddle = [&slots, &bar, middle](float y) {
                float nearest = 1e9f;
                for (const engine::UiRect& slot : slots) {
                    if ((slot.Center().x < middle) == (bar.Center().x < middle)) {
                        nearest = std::min(nearest, std::abs(slot.Center().y - y));
                    }
                }
                return nearest;
            };
            const float within = 0.05f * slots.front().Size().y;
            EXPECT_LT(nearestSlotMiddle(bar.min.y), within) << rounds << " rounds, " << child->Name();
            EXPECT_LT(nearestSlotMiddle(bar.max.y), within) << rounds << " rounds, " << child->Name();
        }
        EXPECT_EQ(bars, 1 << (rounds - 1)) << rounds << " rounds";
        Press(Key::Escape);
        probe::WaitForScreen(*this, eDerbySettingsMenuContext);
    }
}

/// The mouse chooses a batter as the keys do: a click on a slot opens its popup, and a click on a row of the list puts
/// that batter in the slot.
TEST_F(DerbyMenus, AClickOnASlotAndThenOnARowPutsThatBatterInTheSlot) {
    EnterTheBracketSetup();
    const auto slots = engine::FindComponents<HRD_BracketSetupPlayerSlotView>();
    ASSERT_EQ(slots.size(), 8u);
    probe::ClickOn(*this, slots[5]->GetNode());
    RunSeconds(1.0f);
    ASSERT_TRUE(App::M().Popup().open()) << "the click on the slot opened no popup";
    const int slot = Bracket().CursorIndex();
    ASSERT_GE(slot, 0);
    auto* popup = engine::FindComponent<HRD_BracketChooseBatterPopupUIView>();
    ASSERT_NE(popup, nullptr);
    WaitForTheList(*popup);

    const auto& rows = popup->segmentView()->DataItems();
    ASSERT_GT(rows.size(), 3u);
    const int chosen = rows[3]->PlayerId();
    ASSERT_NE(chosen, Slot(slot).playerID);
    probe::ClickOn(*this, rows[3]->GetNode());
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_EQ(Slot(slot).playerID, chosen);
}

/// The triggers of the batter popup go through the clubs in the order of their names, then the free agents and the
/// former players, and round again; each pool offers its strongest pull hitter. Back leaves the slot's batter, and
/// while the dialog for a lost pad is up the kit does not steer the list.
TEST_F(DerbyMenus, TheBatterPopupsPoolsGoRoundTheClubsByNameAndBackKeepsTheSlotsBatter) {
    auto* popup = OpenTheBatterPopup();
    ASSERT_NE(popup, nullptr);
    auto* controller = dynamic_cast<HRDBracketChooseBatterPopupUIController*>(popup->PopupController());
    ASSERT_NE(controller, nullptr);
    const int slot = Bracket().CursorIndex();
    ASSERT_GE(slot, 0);
    const int slotsBatter = Slot(slot).playerID;
    const auto& shown = App::M().HRDBracketChooseBatter().Data();
    const auto& clubs = eTeamExtension::GetAllNormalTeamsOrdered();
    const auto club = [](eTeam team) { return static_cast<HRDBatterPool>(team); };

    for (int step = 0; step < 40 && controller->CurTeam() != club(clubs.back()); ++step) {
        controller->ChangeSelectedTeam(true);
    }
    ASSERT_EQ(controller->CurTeam(), club(clubs.back()));
    for (const HRDBatterPool next : {HRDBatterPool::Free_Agents, HRDBatterPool::Legends, club(clubs.front())}) {
        controller->ChangeSelectedTeam(true);
        EXPECT_EQ(controller->CurTeam(), next);
        ASSERT_FALSE(shown.playersOnTeam.empty());
        EXPECT_EQ(shown.playerTeam, next);
        EXPECT_EQ(shown.playerID, shown.playersOnTeam.front()->Id());
    }
    controller->ChangeSelectedTeam(false);
    EXPECT_EQ(controller->CurTeam(), HRDBatterPool::Legends);
    WaitForTheList(*popup);

    popup->OnControllerLostDialogDisplayed(Device::LocalPadDevice2, true);
    EXPECT_TRUE(engine::UiInput::Get().IgnoresControllerInput());
    popup->OnControllerLostDialogDisplayed(Device::LocalPadDevice2, false);
    EXPECT_FALSE(engine::UiInput::Get().IgnoresControllerInput());

    Press(Key::Escape);
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_EQ(Slot(slot).playerID, slotsBatter);
}

/// The batter popup's details follow the cursor over the rows of its list and nothing else; a choice made after the
/// triggers switched the pool puts that pool's strongest pull hitter in the slot.
TEST_F(DerbyMenus, TheBatterPopupsDetailsFollowOnlyItsRowsAndAChoiceAfterASwitchTakesThePoolsTopBatter) {
    auto* popup = OpenTheBatterPopup();
    ASSERT_NE(popup, nullptr);
    auto* controller = dynamic_cast<HRDBracketChooseBatterPopupUIController*>(popup->PopupController());
    ASSERT_NE(controller, nullptr);
    const int slot = Bracket().CursorIndex();
    ASSERT_GE(slot, 0);
    const auto& shown = App::M().HRDBracketChooseBatter().Data();
    const auto& rows = popup->segmentView()->DataItems();
    ASSERT_GT(shown.playersOnTeam.size(), 3u);
    const engine::Label* details = popup->GetNode().FindDescendant("FullName")->GetComponent<engine::Label>();
    const auto nameOf = [](const PlayerData& player) {
        return engine::ToUpper(player.FirstName()) + " " + engine::ToUpper(player.LastName());
    };

    controller->CustomHoverListener(&rows[2]->GetNode());
    EXPECT_EQ(details->Text(), nameOf(*shown.playersOnTeam[2]));
    // Outside the list, even an object that carries a row's id is no row.
    engine::Node* stray = engine::CreateNode("Stray", &popup->GetNode());
    stray->AddComponent<UIElementID>()->id =
        static_cast<eElementID>(engine::ToInt(eElementID::DerbyBracketPopupDataItem) + 1);
    controller->CustomHoverListener(stray);
    controller->CustomHoverListener(&details->GetNode());
    controller->CustomHoverListener(nullptr);
    EXPECT_EQ(details->Text(), nameOf(*shown.playersOnTeam[2])) << "the cursor over what is no row of the list";
    const engine::Vec2 rowMiddle = rows[3]->GetNode().GetComponent<engine::Widget>()->WorldRect().At({0.5f, 0.5f});
    const engine::Vec3 place = UIManager::Instance()->UIKitCamera->WorldToViewportPoint({rowMiddle, 0.0f});
    MoveMouse({place.x, 1.0f - place.y});
    RunFrames(3);
    EXPECT_EQ(details->Text(), nameOf(*shown.playersOnTeam[3])) << "the mouse over a row";
    MoveMouse({0.01f, 0.01f});
    RunFrames(3);

    Press(Key::T);
    RunFrames(2);
    WaitForTheList(*popup);
    const int top = shown.playersOnTeam.front()->Id();
    EXPECT_EQ(shown.playerID, top);
    Press(Key::Enter);
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_EQ(Slot(slot).playerID, top);
}

/// The arrow keys walk the batter popup's cursor along its list, its details follow the cursor, and Enter puts the
/// batter under the cursor in the slot.
TEST_F(DerbyMenus, TheArrowKeysWalkTheBatterPopupsListAndEnterTakesTheBatterUnderTheCursor) {
    auto* popup = OpenTheBatterPopup();
    ASSERT_NE(popup, nullptr);
    const int slot = Bracket().CursorIndex();
    ASSERT_GE(slot, 0);
    const auto& shown = App::M().HRDBracketChooseBatter().Data();
    ASSERT_GT(shown.playersOnTeam.size(), 3u);
    const engine::Label* details = popup->GetNode().FindDescendant("FullName")->GetComponent<engine::Label>();
    const auto nameOf = [](const PlayerData& player) {
        return engine::ToUpper(player.FirstName()) + " " + engine::ToUpper(player.LastName());
    };
    const auto underTheCursor = [&popup] {
        const engine::Node* selected = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        const auto& rows = popup->segmentView()->DataItems();
        const auto row =
            std::ranges::find_if(rows, [selected](const auto& item) { return &item->GetNode() == selected; });
        return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
    };
    const int first = underTheCursor();
    ASSERT_GE(first, 0) << "the cursor stands on a row of the list";
    for (const auto& [key, step] : {std::pair{Key::Down, 1}, std::pair{Key::Down, 1}, std::pair{Key::Up, -1}}) {
        const int before = underTheCursor();
        Press(key);
        RunFrames(2);
        EXPECT_EQ(underTheCursor(), before + step);
        EXPECT_EQ(details->Text(), nameOf(*shown.playersOnTeam[static_cast<std::size_t>(underTheCursor())]));
    }
    const int chosen = shown.playersOnTeam[static_cast<std::size_t>(underTheCursor())]->Id();
    EXPECT_EQ(Bracket().CursorIndex(), slot) << "the bracket's cursor stays while the popup is open";
    Press(Key::Enter);
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_EQ(Slot(slot).playerID, chosen);
}

/// The batter popup keeps the rows that it has made: a team of fewer batters than the one before leaves the rows that
/// it does not need hidden and out of the choice.
TEST_F(DerbyMenus, AShorterTeamInTheBatterPopupLeavesTheRowsItDoesNotNeedOutOfTheChoice) {
    auto* popup = OpenTheBatterPopup();
    ASSERT_NE(popup, nullptr);
    const auto& shown = App::M().HRDBracketChooseBatter().Data();
    std::size_t before = shown.playersOnTeam.size();
    for (int team = 0; team < 40 && shown.playersOnTeam.size() >= before; ++team) {
        before = shown.playersOnTeam.size();
        Press(Key::T);
        RunFrames(2);
        WaitForTheList(*popup);
    }
    const std::size_t now = shown.playersOnTeam.size();
    ASSERT_LT(now, before) << "a team of fewer batters among the choices";
    const auto& rows = popup->segmentView()->DataItems();
    EXPECT_GE(rows.size(), before);
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row->GetNode().IsActiveInHierarchy(); }),
              static_cast<std::ptrdiff_t>(now));
    EXPECT_EQ(popup->buttons.size(), now);
    for (std::size_t i = 0; i < now; ++i) {
        EXPECT_EQ(rows[i]->PlayerId(), shown.playersOnTeam[i]->Id()) << "row " << i;
    }
}

/// Each row of the batter popup names the hand that the batter throws with, which for a switch hitter or a batter
/// who bats from his other side is not the side that he bats from.
TEST_F(DerbyMenus, TheBatterPopupsRowsNameTheHandEachBatterThrowsWith) {
    auto* popup = OpenTheBatterPopup();
    ASSERT_NE(popup, nullptr);
    const auto& shown = App::M().HRDBracketChooseBatter().Data();
    int otherSide = 0;
    for (int team = 0; team < 6; ++team) {
        const auto& rows = popup->segmentView()->DataItems();
        ASSERT_GE(rows.size(), shown.playersOnTeam.size());
        for (std::size_t i = 0; i < shown.playersOnTeam.size(); ++i) {
            const PlayerData& player = *shown.playersOnTeam[i];
            const engine::Node* hand = rows[i]->GetNode().FindDescendant("Hand");
            ASSERT_NE(hand, nullptr);
            EXPECT_EQ(hand->GetComponent<engine::Label>()->Text(),
                      HandednessExt::GetHandednessString(player.ThrowSide()))
                << player.FirstName() << " " << player.LastName();
            otherSide += HandednessExt::GetHandednessString(player.ThrowSide()) !=
                                 HandednessExt::GetHandednessString(player.BatSide())
                             ? 1
                             : 0;
        }
        Press(Key::T);
        RunFrames(2);
        WaitForTheList(*popup);
    }
    EXPECT_GT(otherSide, 0) << "a batter who does not bat from the side he throws with";
}

/// A row of the batter popup gives the batter's first letter whole, however many bytes it takes.
TEST_F(DerbyMenus, TheBatterPopupsRowsAbbreviateAFirstNameByItsWholeFirstLetter) {
    auto* popup = OpenTheBatterPopup();
    ASSERT_NE(popup, nullptr);
    const auto& rows = popup->segmentView()->DataItems();
    ASSERT_FALSE(rows.empty());
    const auto player = App::M().HRDBracketChooseBatter().Data().playersOnTeam.front();
    const engine::Label* name = rows.front()->GetNode().FindDescendant("Name")->GetComponent<engine::Label>();

    const struct {
        std::string first;
        std::string initial;
    } cases[] = {{"Eli", "E"}, {"\u00c9mile", "\u00c9"}, {"\u5927\u8f14", "\u5927"}};
    for (const auto& row : cases) {
        player->SetFirstName(row.first);
        rows.front()->SetData(player, 0, false);
        EXPECT_EQ(name->Text(), row.initial + ". " + player->LastName()) << row.first;
    }
}

/// Standings that arrive at the hub are entered from its start button at their first row.
TEST_F(DerbyMenus, TheHubsStandingsAreEnteredAtTheirFirstRow) {
    EnterTheHub();
    auto* hub = engine::FindComponent<DerbyLeaderboardVariables>();
    ASSERT_NE(hub, nullptr);
    GenericLeaderboardBehavior::Page page;
    for (const std::uint32_t rank : {1U, 2U, 3U}) {
        LeaderboardData row;
        row.Rank = rank;
        row.GamerTag = "Slugger " + std::to_string(rank);
        page.push_back(row);
    }
    hub->SetLeaderboardMenu(&page);
    RunSeconds(0.5f);
    ASSERT_EQ(hub->Rows().size(), 3u);
    ASSERT_TRUE(hub->IsStartTournamentHovered());

    Press(Key::Right);
    EXPECT_FALSE(hub->IsStartTournamentHovered());
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()), &hub->Rows().front()->GetNode());
}

/// A refresh whose rows name nobody takes the standings of the page before it away and shows the hub offline.
TEST_F(DerbyMenus, AHubPageOfRowsThatNameNobodyTakesTheEarlierStandingsAway) {
    EnterTheHub();
    auto* hub = engine::FindComponent<DerbyLeaderboardVariables>();
    ASSERT_NE(hub, nullptr);
    GenericLeaderboardBehavior::Page named;
    GenericLeaderboardBehavior::Page nameless;
    for (const std::uint32_t rank : {1U, 2U, 3U}) {
        LeaderboardData row;
        row.Rank = rank;
        nameless.push_back(row);
        row.GamerTag = "Slugger " + std::to_string(rank);
        named.push_back(row);
    }
    hub->SetLeaderboardMenu(&named);
    RunFrames(2);
    ASSERT_EQ(hub->Rows().size(), 3u);
    const engine::Ref<LeaderboardRenderer> second = hub->Rows()[1];

    hub->SetLeaderboardMenu(&nameless);
    RunFrames(2);
    EXPECT_EQ(hub->Rows().size(), 1u) << "only the template's own row stays";
    EXPECT_FALSE(second) << "the second standing of the earlier page";
    EXPECT_TRUE(hub->IsStartTournamentHovered());
}

// The hub's hints stand in the middle of the bar, and on the mouse the hint of the arrows, which a click cannot do,
// gives up its place and its gap.
TEST_F(DerbyMenus, TheHubsHintsStandInTheMiddleOfTheBarAndTheMouseLeavesNoGap) {
    EnterTheHub();

    const auto shownHints = [] {
        std::vector<engine::UiRect> rects;
        for (const PromptSegmentView* hint : engine::FindComponents<PromptSegmentView>()) {
            // Where the hint is drawn: its row of key cap and caption.
            const engine::Node* row = hint->promptText->GetNode().Parent();
            if (hint->GetNode().IsActiveInHierarchy() && hint->isVisible && row->IsActiveInHierarchy()) {
                rects.push_back(row->GetComponent<engine::Widget>()->WorldRect());
            }
        }
        std::ranges::sort(rects, {}, [](const engine::UiRect& rect) { return rect.min.x; });
        return rects;
    };
    const auto expectCentredWithEvenGaps = [](const std::vector<engine::UiRect>& hints) {
        ASSERT_FALSE(hints.empty());
        const engine::UiRect bar = engine::FindNode("PromptBar")->GetComponent<engine::Widget>()->WorldRect();
        EXPECT_NEAR((hints.front().min.x + hints.back().max.x) / 2.0f, bar.Center().x, bar.Size().x / 100.0f);
        const float unit = bar.Size().x / 1920.0f;
        for (std::size_t i = 1; i < hints.size(); ++i) {
            EXPECT_NEAR(hints[i].min.x - hints[i - 1].max.x, PromptManager::distanceBetweenPrompts * unit, unit);
        }
    };

    RunSeconds(0.5f);
    const std::vector<engine::UiRect> byKeys = shownHints();
    EXPECT_EQ(byKeys.size(), 3u) << "start, the arrows and back";
    expectCentredWithEvenGaps(byKeys);

    MoveMouse({0.5f, 0.5f});
    MoveMouse({0.52f, 0.5f});
    RunSeconds(0.5f);
    const std::vector<engine::UiRect> byMouse = shownHints();
    EXPECT_EQ(byMouse.size(), 2u) << "start and back";
    expectCentredWithEvenGaps(byMouse);
}

TEST_F(DerbyMenus, ADerbyMenuThatGoesGivesTheMainMenusTilesTheirTouchesBack) {
    EnterTheHub();
    ASSERT_NE(engine::FindComponent<OnDestroyDerbyMenu>(), nullptr) << "the hub is one of the derby's menus";
    Press(Key::Escape);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    const TileMainMenuView* view = UIScreenFactory::TileMainMenuViewInstance();
    ASSERT_TRUE(view != nullptr && view->Menu() != nullptr);
    const auto touchable = [view] {
        const auto areas = view->Menu()->GetComponentsInChildren<engine::HitArea>(true);
        return !areas.empty() &&
               std::ranges::all_of(areas, [](const engine::HitArea* area) { return area->IsEnabled(); });
    };
    ASSERT_TRUE(touchable());

    // A derby menu that is still going away as the main menu comes up finds the tiles locked by the way there.
    view->Menu()->EnableButtonColliders(false);
    engine::Node* menu = engine::CreateNode("DerbyMenu");
    menu->AddComponent<OnDestroyDerbyMenu>();
    RunFrame();
    EXPECT_FALSE(touchable());
    engine::Destroy(menu);
    RunFrame();
    EXPECT_TRUE(touchable());
}

/// One move of the bracket set-up's cursor: from where, with which slot waiting as the first of a swap, and where it
/// lands; none for a move that is refused.
struct CursorMove {
    int from;
    int pendingSwap;
    UIInputState direction;
    std::optional<int> to;
};

void ExpectCursorMoves(HRDBracketSetupMenuUIController& bracket, const std::vector<CursorMove>& moves) {
    const Device primary = App::M().Device().Primary();
    for (const CursorMove& move : moves) {
        SCOPED_TRACE(
            fmt::format("from {} with {} waiting, {}", move.from, move.pendingSwap, engine::EnumName(move.direction)));
        if (move.pendingSwap >= 0) {
            bracket.SetCurrentNavKeyHighlight(move.pendingSwap);
            bracket.HandleSwapInput(nullptr, primary, UIInputType::ACTION_TWO, UIInputState::DOWN);
            ASSERT_EQ(bracket.PendingSwap(), move.pendingSwap);
        }
        bracket.SetCurrentNavKeyHighlight(move.from);
        ASSERT_EQ(bracket.CursorIndex(), move.from);
        const std::optional<int> target = bracket.NavigationTarget(move.direction);
        if (move.to.has_value()) {
            // A move against the end of a column keeps the cursor where it is, handled or not.
            EXPECT_EQ(target.value_or(move.from), *move.to);
        } else {
            EXPECT_EQ(target, std::nullopt);
        }
        if (bracket.PendingSwap() >= 0) {
            bracket.SetCurrentNavKeyHighlight(move.pendingSwap == 0 ? 1 : 0);
            bracket.HandleBackInput(nullptr, primary, UIInputType::BACK, UIInputState::DOWN);
            ASSERT_EQ(bracket.PendingSwap(), -1);
        }
    }
}

TEST_F(DerbyMenus, TheSetUpsCursorRunsDownEachColumnOfThreeRoundsAndStepsOverTheSwapsFirstSlot) {
    using enum UIInputState;
    EnterTheBracketSetup();
    ASSERT_EQ(Bracket().NumberOfPlayerSlots(), 8);
    ExpectCursorMoves(Bracket(), {
                                     {-1, -1, LEFT, 0},
                                     {-1, -1, RIGHT, 4},
                                     {-1, -1, UP, std::nullopt},
                                     {-1, -1, DOWN, std::nullopt},
                                     {0, -1, RIGHT, -1},
                                     {4, -1, LEFT, -1},
                                     {0, -1, LEFT, std::nullopt},
                                     {7, -1, RIGHT, std::nullopt},
                                     {1, -1, RIGHT, 5},
                                     {6, -1, LEFT, 2},
                                     {3, -1, DOWN, 3},
                                     {4, -1, UP, 4},
                                     {0, -1, UP, 0},
                                     {7, -1, DOWN, 7},
                                     {2, -1, UP, 1},
                                     {5, -1, DOWN, 6},
                                     {1, 2, DOWN, 3},
                                     {3, 2, UP, 1},
                                     {2, 3, DOWN, std::nullopt},
                                     {1, 5, RIGHT, std::nullopt},
                                 });
}

TEST_F(DerbyMenus, TheSetUpsCursorOfOneRoundGoesUpToStartAndDownToTheFirstSlotThatIsNotWaitingForASwap) {
    using enum UIInputState;
    EnterTheHub();
    Press(Key::Enter);
    probe::WaitForScreen(*this, eDerbySettingsMenuContext);
    Press(Key::Right);
    ASSERT_EQ(App::M().Settings().NumberOfRounds().GetValue(), 1);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eDerbySelectBatterContext);
    ASSERT_EQ(Bracket().NumberOfPlayerSlots(), 2);
    ExpectCursorMoves(Bracket(), {
                                     {-1, -1, LEFT, std::nullopt},
                                     {-1, -1, RIGHT, std::nullopt},
                                     {-1, -1, DOWN, 0},
                                     {0, -1, UP, -1},
                                     {1, -1, UP, -1},
                                     {0, -1, DOWN, 0},
                                     {0, -1, RIGHT, 1},
                                     {1, -1, LEFT, 0},
                                     {0, -1, LEFT, std::nullopt},
                                     {-1, 0, DOWN, 1},
                                 });
}

/// A person takes slot 0 alone at first. The toggle turns a slot from the computer to a person and back, numbers the
/// persons in slot order and warns that a derby of more than one person is no regulation one.
TEST_F(DerbyMenus, TheSetUpsTogglePutsAPersonOnASlotAndWarnsWhileMoreThanOneBats) {
    using Control = HRDBracketSetupPlayerModelData::ControlType;
    EnterTheBracketSetup();
    ASSERT_EQ(Bracket().NumberOfPlayerSlots(), 8);
    ASSERT_EQ(Bracket().CursorIndex(), -1);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Slot(i).control, i == 0 ? Control::P1 : Control::COM) << "slot " << i;
    }
    EXPECT_EQ(SlotView(0).controlLabel->Text(), "1");
    EXPECT_EQ(SlotView(1).controlLabel->Text(), engine::Localize("CPUName"));
    EXPECT_FALSE(IsRegulationWarningShowing());

    // On the start button the toggle has no slot to act on.
    Press(Key::Z);
    EXPECT_EQ(Slot(0).control, Control::P1);

    Press(Key::Right);
    Press(Key::Down);
    ASSERT_EQ(Bracket().CursorIndex(), 5);
    Press(Key::Z);
    RunSeconds(0.3f);
    EXPECT_EQ(Slot(5).control, Control::P1);
    EXPECT_EQ(Slot(5).humanNumber, 1);
    EXPECT_EQ(SlotView(5).controlLabel->Text(), "2");
    EXPECT_TRUE(IsRegulationWarningShowing());

    Press(Key::Z);
    RunSeconds(0.3f);
    EXPECT_EQ(Slot(5).control, Control::COM);
    EXPECT_EQ(SlotView(5).controlLabel->Text(), engine::Localize("CPUName"));
    EXPECT_FALSE(IsRegulationWarningShowing());
}

/// The first swap press marks its slot and moves the cursor on, round to slot 0 from the last. Until the second press
/// the start button looks locked, the start and the shuffle are refused and Back on the start button keeps the swap;
/// the second press exchanges the batters, and Back on a slot calls a swap off.
TEST_F(DerbyMenus, ASwapWaitsForItsSecondSlotWhileTheStartAndTheShuffleAreRefused) {
    using State = HRDBracketSetupPlayerModelData::BrakcetPlayerState;
    EnterTheBracketSetup();
    const std::vector<int> before = Batters();
    Press(Key::Right);
    for (int step = 0; step < 3; ++step) {
        Press(Key::Down);
    }
    ASSERT_EQ(Bracket().CursorIndex(), 7);
    Press(Key::C);
    EXPECT_EQ(Bracket().PendingSwap(), 7);
    EXPECT_EQ(Bracket().CursorIndex(), 0);
    EXPECT_EQ(Slot(7).state, State::DISABLED);
    EXPECT_EQ(Slot(0).state, State::HOVER);
    RunSeconds(0.5f);
    EXPECT_TRUE(StartButtonIsIn("Locked_Init"));

    Press(Key::Q);
    EXPECT_EQ(Batters(), before) << "a shuffle while a swap waits";
    EXPECT_EQ(Bracket().PendingSwap(), 7);

    Press(Key::Right);
    ASSERT_EQ(Bracket().CursorIndex(), -1);
    RunSeconds(0.5f);
    EXPECT_TRUE(StartButtonIsIn("Locked_HoverIdle"));
    Press(Key::Enter);
    EXPECT_TRUE(StartButtonIsIn("Locked_Click"));
    Press(Key::Escape);
    RunSeconds(1.0f);
    EXPECT_EQ(BootManager::GameFlow()->Current(), eDerbySelectBatterContext);
    EXPECT_EQ(Bracket().PendingSwap(), 7) << "Back on the start button";

    Press(Key::Left);
    ASSERT_EQ(Bracket().CursorIndex(), 0);
    Press(Key::C);
    EXPECT_EQ(Bracket().PendingSwap(), -1);
    std::vector<int> swapped = before;
    std::swap(swapped[0], swapped[7]);
    EXPECT_EQ(Batters(), swapped);
    EXPECT_EQ(Slot(7).state, State::NORMAL);
    RunSeconds(0.5f);
    EXPECT_TRUE(StartButtonIsIn("Normal"));

    Press(Key::C);
    ASSERT_EQ(Bracket().PendingSwap(), 0);
    Press(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_EQ(Bracket().PendingSwap(), -1);
    EXPECT_EQ(Bracket().CursorIndex(), 1);
    EXPECT_EQ(Slot(0).state, State::NORMAL);
    EXPECT_EQ(Batters(), swapped);
    EXPECT_EQ(BootManager::GameFlow()->Current(), eDerbySelectBatterContext);
}

}  // namespace
}  // namespace game
