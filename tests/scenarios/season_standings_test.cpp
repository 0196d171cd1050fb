#include <gtest/gtest.h>

#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/screens/season_hub/standings/season_standing_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

/// The franchise's standings screen, as the player finds it.
using SeasonStandings = ScenarioTest;

TEST_F(SeasonStandings, AMessageOverTheStandingsGivesTheLeagueButtonItsSelectionBackWhenItCloses) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::JumpToScreen(*this, eFranchiseSeasonStandingContext);
    RunSeconds(0.5f);
    auto* standings = UIScreenFactory::Get<SeasonStandingView>(UIScreenID::eSeasonStanding);
    ASSERT_NE(standings, nullptr);
    const engine::Node* button = engine::FindNode("League/Switch");
    ASSERT_NE(button, nullptr);
    const Device device = App::M().Device().Primary();
    ASSERT_EQ(UIKitExtensions::GetSelectedObject(device), button);

    // One message, then one that a message's answer opens while it closes.
    for (const int messages : {1, 2}) {
        SCOPED_TRACE(messages);
        const auto openNext = [device](ePopupTransition, const PopupButtonData*) {
            GenericPopup::Instanciate(ePopupTransition::DiskIsFullError, device, nullptr);
        };
        GenericPopup::Instanciate(ePopupTransition::DiskIsFullError, device, nullptr,
                                  messages == 2 ? GenericPopup::FeedbackListener(openNext) : nullptr);
        for (int closed = 0; closed < messages; ++closed) {
            RunUntil([] { return App::M().Popup().open(); }, "the message");
            RunSeconds(0.6f);
            EXPECT_NE(UIKitExtensions::GetSelectedObject(device), button);
            Press(Key::Enter);
            RunSeconds(0.6f);
        }
        ASSERT_FALSE(App::M().Popup().open());
        EXPECT_EQ(UIKitExtensions::GetSelectedObject(device), button);
        EXPECT_TRUE(standings->InputEnabled);
    }
}

}  // namespace
}  // namespace game
