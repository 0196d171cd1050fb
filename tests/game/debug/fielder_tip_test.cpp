#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/debug/records/fielder_infotip.h"
#include "support/engine_test.h"

namespace game {
namespace {

using FielderTip = EngineTest;

// A tip off to the side of the view turns to where the camera stands, not the way it looks, and stays upright.
TEST_F(FielderTip, TurnsUprightTowardsTheCamerasPositionAndReadsFromIt) {
    engine::Node& cameraNode = *engine::CreateNode("TipCamera");
    cameraNode.SetTag("MainCamera");
    cameraNode.AddComponent<engine::Camera>();
    cameraNode.SetPosition({0.0f, 10.0f, -20.0f});
    cameraNode.SetForward({0.0f, -0.2f, 1.0f});
    ASSERT_EQ(engine::Camera::Main().Get(), cameraNode.GetComponent<engine::Camera>());

    engine::Node& tip = *engine::CreateNode("Tip");
    tip.SetPosition({15.0f, 3.0f, 5.0f});
    FielderInfotip::LookAtCamera(tip);

    const engine::Vec3 away = engine::Normalized(tip.Position() - cameraNode.Position());
    EXPECT_NEAR(engine::Distance(tip.Forward(), away), 0.0f, 1e-4f) << "its back, where the text reads, to the camera";
    EXPECT_NEAR(tip.Right().y, 0.0f, 1e-4f) << "upright";
    EXPECT_GT(tip.Up().y, 0.0f);
}

}  // namespace
}  // namespace game
