#include <string>

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/meshes/renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/appearance/vozazezi_bat_drop.h"
#include "support/game/first_pitch_test.h"

namespace game {
namespace {

using DroppedBat = support::FirstPitchTest;

// The batter lets go of his bat where his hands hold it, and it is thrown by the push that his stride asks for; a push
// that the bat does not know just lets it fall, and only the match's own bat is dropped at all.
TEST_F(DroppedBat, FallsFromTheHandsWithTheChosenPushAndOnlyTheMatchsBatDrops) {
    VozazeziBatDrop& bat = *Model().DroppedBat();
    auto& body = *bat.GetComponent<engine::RigidBody>();
    const auto& renderer = *bat.GetComponent<engine::Renderer>();
    const auto& collider = *bat.GetComponent<engine::Collider>();
    engine::Node& hands = *engine::CreateNode("Hands");
    hands.SetPosition({0.4f, 1.1f, -0.3f});
    hands.SetLocalEulerAngles({10.0f, 70.0f, 0.0f});

    struct Case {
        int dropId;
        bool pushed;
    };
    // The bat's template has two pushes.
    for (const Case each : {Case{0, true}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(each.dropId);
        bat.Reset();
        body.SetVelocity(engine::Vec3(0.0f));
        body.SetAngularVelocity(engine::Vec3(0.0f));
        EXPECT_FALSE(renderer.IsEnabled());
        EXPECT_FALSE(collider.IsEnabled());
        EXPECT_FALSE(body.UseGravity());
        if (!each.pushed) {
            ExpectError("BatDrop id " + std::to_string(each.dropId) + " invalid. Dropping bat with no force.");
        }
        bat.Drop(hands, each.dropId);
        EXPECT_LT(engine::Length(bat.GetNode().Position() - hands.Position()), 1e-4f);
        EXPECT_LT(engine::Angle(bat.GetNode().Rotation(), hands.Rotation()), 0.01f);
        EXPECT_TRUE(renderer.IsEnabled());
        EXPECT_TRUE(collider.IsEnabled());
        EXPECT_TRUE(body.UseGravity());
        EXPECT_EQ(engine::Length(body.Velocity()) > 0.0f, each.pushed);
    }

    // A second drop without a reset puts the bat back in the hands and adds its push to the motion it has.
    bat.Reset();
    body.SetVelocity(engine::Vec3(0.0f));
    bat.Drop(hands, 0);
    const engine::Vec3 once = body.Velocity();
    bat.Drop(hands, 0);
    EXPECT_LT(engine::Length(body.Velocity() - once * 2.0f), 1e-4f);

    auto& stranger = *engine::InstantiateTemplate("characters/dropped_bat.json")->GetComponent<VozazeziBatDrop>();
    stranger.SetMatch(Model());
    const engine::Vec3 where = stranger.GetNode().Position();
    stranger.Drop(hands, 0);
    EXPECT_EQ(stranger.GetNode().Position(), where);
    EXPECT_FALSE(stranger.GetComponent<engine::Renderer>()->IsEnabled());
    EXPECT_EQ(stranger.GetComponent<engine::RigidBody>()->Velocity(), engine::Vec3(0.0f));
}

}  // namespace
}  // namespace game
