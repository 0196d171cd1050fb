/*
 * Checks that a season game is lit for the time of day in its schedule. The test starts a
 * franchise, sets the player's preference to the opposite, prepares the user's game and asks the
 * game flow to move on. It then waits for the match to load and looks at which lighting rig holds
 * the light that casts the contact shadows.
 */
#include <gtest/gtest.h>

#include "engine/camera/post_effects.h"
#include "engine/render/lighting/light.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/boot/boot_manager.h"
#include "game/camera/camera_manager.h"
#include "game/camera/main_camera.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "game/stadium/lighting/change_time_of_day.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

// Climbs from the node through its parents, and a node counts as within itself. A null rig gives
// false, because the loop ends before it compares a null.
bool IsWithin(const engine::Node& node, const engine::Node* rig) {
    for (const engine::Node* at = &node; at != nullptr; at = at->Parent()) {
        if (at == rig) {
            return true;
        }
    }
    return false;
}

class MatchLighting : public ScenarioTest {};

/// A season's schedule sets the time of a game, whatever the player prefers for his exhibitions.
TEST_F(MatchLighting, TheShadowsOfASeasonGameFollowTheLightsOfItsParkAndNotThePlayersPreference) {
    const Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    const bool isDayGame = franchise.CurrentSeason()->IsDayGame();
    // The two must disagree, or a match that followed the preference would pass as well.
    Session::Current().MainUser()->Options()->IsDay = !isDayGame;
    FranchiseYear::PrepareUserGame(Session::Current().FindUser(framework::Device::Ai)->shared_from_this());
    ASSERT_EQ(GameSetup::Current().GetDayTime(), isDayGame);
    BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eInGameSetupContext, {},
                                                      framework::Device::LocalPadDevice1);
    // Polled while the match loads, so it gives null until each piece exists. The validity checks
    // come before the Instance() calls that depend on them.
    const auto sun = [] {
        const auto* shadows = engine::FindComponent<engine::ContactShadowsEffect>();
        if (!BallGameModel::IsValid() || BallGameModel::Instance()->ChangeTimeOfDay() == nullptr ||
            !CameraManager::IsValid() || !CameraManager::Instance()->GetMainCamera() || shadows == nullptr) {
            return static_cast<engine::Light*>(nullptr);
        }
        return shadows->mainDirectionalLight.Get();
    };
    RunUntil([&] { return sun() != nullptr; }, "the match's camera and its sun", 120 * probe::kFramesPerSecond);

    const ChangeTimeOfDay& lighting = *BallGameModel::Instance()->ChangeTimeOfDay();
    EXPECT_EQ(lighting.IsLitForDay(), isDayGame);
    EXPECT_TRUE(IsWithin(sun()->GetNode(), lighting.LitRig()));
    EXPECT_FALSE(
        IsWithin(sun()->GetNode(), isDayGame ? lighting.nightLightingObject.Get() : lighting.dayLightingObject.Get()));
}

}  // namespace
}  // namespace game
