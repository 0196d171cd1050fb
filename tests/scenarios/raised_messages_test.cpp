#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/screens/rosters/player_swap_behavior.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/trades/trade_players_prefab_variables.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using enum eGameFlowContext;
using Side = TradePlayersPrefabVariables::eActiveSide;

constexpr int kHubLoadFrames = 60 * 60;

/// The messages that the game raises over whatever screen is showing, which that screen did not ask for. The press
/// that closes one belongs to the message alone: the screen under it must not take it as well.
class RaisedMessages : public ScenarioTest {
protected:
    struct Message {
        const char* name;
        std::function<void()> raise;
    };

    /// The saving error, the hub's word to a newcomer and the question for a lost controller.
    static std::vector<Message> Messages() {
        return {
            {"the disk-full error",
             [] {
                 GenericPopup::Instanciate(ePopupTransition::DiskIsFullError, App::M().Device().Primary(), nullptr);
             }},
            {"the hub's word to a newcomer",
             [] {
                 OnboardingManager& onboarding = *OnboardingManager::Instance();
                 for (const PopupTutorial& tutorial : onboarding.OnboardingDataObj->popupTutorials) {
                     if (tutorial.ShowOn == ePopupTutorialCondition::FranchiseHub) {
                         tutorial.SetIsCompleted(false);
                     }
                 }
                 onboarding.ProcessPopupTutorial(ePopupTutorialCondition::FranchiseHub);
             }},
            {"the lost controller's question",
             [] { AlertUIController().RequestDisconnectionPopup(App::M().Device().Primary()); }},
        };
    }

    static TradePlayersPrefabVariables* TradeScreen() {
        const auto screens = engine::FindComponents<TradePlayersPrefabVariables>();
        return screens.empty() ? nullptr : screens.front();
    }

    static eElementID SelectedId() {
        return UIElementID::Of(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()));
    }

    /// Whether a roster screen has a player picked for a swap.
    static bool AnySwapStarted() {
        for (const PlayerSwapBehavior* swap : engine::FindComponents<PlayerSwapBehavior>()) {
            if (swap->SelectedRow() != nullptr) {
                return true;
            }
        }
        return false;
    }

    /// Raises the message over the screen that shows, and closes it with one press of the key or the button.
    template <class Button>
    void RaiseAndClose(const Message& message, Button button) {
        message.raise();
        RunUntil([] { return App::M().Popup().open(); }, message.name);
        RunSeconds(0.6f);
        Press(button);
        RunSeconds(1.0f);
        ASSERT_FALSE(App::M().Popup().open()) << message.name;
    }

    void DismissPopups() {
        for (int guard = 0; guard < 20 && App::M().Popup().open(); ++guard) {
            Press(Key::Enter);
            RunSeconds(0.6f);
        }
    }

    /// A saved franchise, continued from the main menu by keys up to its hub.
    void ContinueFranchise() {
        probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
        Restart();
        probe::BootToMainMenu(*this);
        Press(Key::Right);
        RunFrames(5);
        Press(Key::Enter);
        WaitFor("context", std::to_string(engine::ToInt(eSeasonHubContext)), kHubLoadFrames);
        RunUntil(
            [] {
                return SeasonHubComponent::Current() != nullptr && SeasonHubComponent::Current()->IsStartupDataLoaded();
            },
            "the hub's startup data", kHubLoadFrames);
        RunSeconds(1.0f);
        DismissPopups();
    }

    void GoToTileByPad(eElementID tile) {
        constexpr PadButton kDirections[] = {PadButton::Down, PadButton::Right, PadButton::Up, PadButton::Left};
        std::map<eElementID, int> tried;
        for (int press = 0; press < 80 && SelectedId() != tile; ++press) {
            Press(kDirections[tried[SelectedId()]++ % 4]);
            RunFrames(3);
        }
        ASSERT_EQ(SelectedId(), tile);
    }
};

TEST_F(RaisedMessages, ThePressThatClosesOneChoosesNothingOnTheHubTheTradeScreenOrTheLineups) {
    ContinueFranchise();

    // The hub, with its Trades tile highlighted.
    GoToTileByPad(eElementID::FranchiseHubMenu_Trades);
    for (const Message& message : Messages()) {
        ASSERT_NO_FATAL_FAILURE(RaiseAndClose(message, PadButton::South));
        EXPECT_EQ(TradeScreen(), nullptr) << message.name << " opened the trade screen";
        ASSERT_NO_FATAL_FAILURE(GoToTileByPad(eElementID::FranchiseHubMenu_Trades));
    }

    // The trade screen over it, with a row of the club highlighted; by the key and by the pad's button.
    Press(PadButton::South);
    RunUntil([] { return TradeScreen() != nullptr; }, "the trade screen");
    RunSeconds(1.0f);
    for (const bool byKey : {true, false}) {
        for (const Message& message : Messages()) {
            if (byKey) {
                ASSERT_NO_FATAL_FAILURE(RaiseAndClose(message, Key::Enter));
            } else {
                ASSERT_NO_FATAL_FAILURE(RaiseAndClose(message, PadButton::South));
            }
            ASSERT_NE(TradeScreen(), nullptr);
            for (const Side side : {Side::Left, Side::Right}) {
                EXPECT_TRUE(TradeScreen()->Side(side)._pendingPlayerDataList.empty())
                    << message.name << (byKey ? " by the key" : " by the pad") << " chose a player to trade";
            }
        }
    }
    // Once they have gone, the next press is the screen's.
    Press(PadButton::South);
    RunSeconds(0.6f);
    EXPECT_EQ(TradeScreen()->Side(Side::Left)._pendingPlayerDataList.size(), 1u) << "the trade screen stays deaf";

    // The club's lineups, with a batter highlighted.
    probe::JumpToScreen(*this, eManageGlobalRostersFranchiseLineupsContext);
    RunSeconds(1.0f);
    DismissPopups();
    for (const Message& message : Messages()) {
        ASSERT_NO_FATAL_FAILURE(RaiseAndClose(message, Key::Enter));
        EXPECT_FALSE(AnySwapStarted()) << message.name << " picked a batter to swap";
    }
    Press(Key::Enter);
    RunSeconds(0.6f);
    EXPECT_TRUE(AnySwapStarted()) << "the lineups stay deaf";
}

TEST_F(RaisedMessages, ThePressThatClosesOneChoosesNothingOnAMatchsLineupOrItsPauseMenu) {
    probe::BootToMainMenu(*this);
    for (const auto screen :
         {eExhibitionModeContext, eExhibitionChoosePitcherContext, eExhibitionModifyLineupContext}) {
        Press(Key::Enter);
        probe::WaitForScreen(*this, screen);
    }
    RunSeconds(1.0f);
    const std::string lineup = Observe("context");
    for (const Message& message : Messages()) {
        ASSERT_NO_FATAL_FAILURE(RaiseAndClose(message, Key::Enter));
        EXPECT_FALSE(AnySwapStarted()) << message.name << " picked a batter to swap";
        EXPECT_EQ(Observe("context"), lineup) << message.name << " left the lineup";
    }

    GameSetup::Current().SetNbInnings(1);
    Press(Key::P);
    WaitFor("context", "17");
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    Press(Key::Escape);
    RunSeconds(2.0f);
    ASSERT_NE(UIScreenFactory::Get(UIScreenID::ePauseMenu), nullptr);
    // The pause menu highlights its Resume button, which the leaked press would choose.
    for (const Message& message : Messages()) {
        ASSERT_NO_FATAL_FAILURE(RaiseAndClose(message, Key::Enter));
        EXPECT_NE(UIScreenFactory::Get(UIScreenID::ePauseMenu), nullptr) << message.name << " resumed the match";
    }
}

}  // namespace
}  // namespace game
