/*
 * Renders the shipped ball off screen at a chosen distance and measures how it stands out from a
 * white background. The fixture builds the scene anew for each test; LookFrom then moves the ball,
 * takes a screenshot and boils it down to a height in rows and a darkest level. The tests hold
 * these against fixed bounds far off and against plain perspective close by.
 */
#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting/light.h"
#include "engine/render/materials/image.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr float kBallDiameter = 0.085f;

/// The real ball, leather and all, in front of a white sky: the colour of the clouds that it is lost against.
class BallLook : public EngineTest {
protected:
    BallLook() {
        engine::Global<engine::Screen>().ReportSize(kScreenWidth, kScreenHeight);
        engine::Global<engine::Graphics>().Open(engine::GraphicsMode::OffScreen);
        engine::Camera* camera = engine::CreateNode("Camera")->AddComponent<engine::Camera>();
        camera->fieldOfView = 40.0f;
        camera->clear = engine::CameraClear::Color;
        camera->backgroundColor = engine::kWhite;
        engine::Light* sun = engine::CreateNode("Sun")->AddComponent<engine::Light>();
        sun->GetNode().SetForward({0.3f, -1.0f, 1.0f});

        auto* ball = engine::CreateNode("Ball")->AddComponent<engine::MeshRenderer>();
        ball->SetSharedMesh(engine::LoadAsset<engine::Mesh>("ball/ball.glb#Ball"));
        ball->SetSharedMaterial(engine::LoadAsset<engine::Material>("ball/leather.json"));
        // The scale is the diameter itself, so the sizes expected below hold for a mesh one unit
        // across.
        ball->GetNode().SetLocalScale(engine::Vec3(kBallDiameter));
        _ball = &ball->GetNode();
    }

    struct Sighting {
        int rows = 0;  // the height of what differs from the sky, in pixels
        float darkest = 1.0f;
    };

    Sighting LookFrom(float metres) {
        _ball->SetPosition({0, 0, metres});
        const engine::Image picture = engine::Global<engine::Graphics>().Screenshot();
        Sighting sighting;
        // Top starts below the picture and bottom above it, so a picture without a ball leaves
        // bottom under top and counts as 0 rows, while rows 350 to 377 count as 28.
        int top = picture.height;
        int bottom = -1;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const engine::Color pixel = picture.Pixel(x, y);
                const float level = (pixel.r + pixel.g + pixel.b) / 3;
                // The small margin under pure white keeps faint differences from the background
                // from counting as ball.
                if (level < 0.97f) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    sighting.darkest = std::min(sighting.darkest, level);
                }
            }
        }
        sighting.rows = bottom < top ? 0 : bottom - top + 1;
        return sighting;
    }

    engine::Node* _ball = nullptr;
};

TEST_F(BallLook, FarOffTheBallKeepsASizeAndADarkEdgeThatShowItAgainstWhiteClouds) {
    // At its true size it would be under a pixel high here.
    for (const float metres : {120.0f, 200.0f}) {
        SCOPED_TRACE(metres);
        const Sighting far = LookFrom(metres);
        EXPECT_GE(far.rows, 5);
        EXPECT_LT(far.darkest, 0.6f);
    }
}

TEST_F(BallLook, CloseByTheBallHasItsTrueSizeAndNoEdge) {
    constexpr float kMetres = 3.0f;
    const Sighting near = LookFrom(kMetres);
    // Half of the 40 degree view is 20 degrees, so at 3 m the picture spans 2 * 3 * tan(20) = 2.18
    // m, and 0.085 m of that takes about 28 of the 720 rows.
    const float trueRows = kBallDiameter / (2 * kMetres * std::tan(20.0f * engine::kDegToRad)) * kScreenHeight;
    EXPECT_NEAR(near.rows, trueRows, 0.1f * trueRows);
    EXPECT_GT(near.darkest, 0.45f) << "only the shade of the leather, and its red stitches";
}

}  // namespace
}  // namespace game
