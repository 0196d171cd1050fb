#include "bake/common/mesh_builder.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "probe/gallery.h"
#include "probe/harness/dressed_figure.h"

namespace probe {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec3;

constexpr int kFramesPerStrip = 10;
constexpr int kFrameWidth = 190;
constexpr int kFrameHeight = 210;
/// Bearings of the camera from the figure.
constexpr float kFromRight = 80.0f;
constexpr float kFromFront = 25.0f;

/// The part of a clip that one strip shows; `to` 0 is its end.
struct Strip {
    const char* clip;
    float cameraBearing = kFromRight;
    float from = 0.0f;
    float to = 0.0f;
};

struct Sheet {
    const char* name;
    bool withBat;
    std::vector<Strip> strips;
};

const std::vector<Sheet> kSheets = {
    {"gaits", false, {{"Gait_1.3_0"}, {"Gait_3.4_0"}, {"Gait_4.7_0"}, {"Gait_8.6_0"}, {"SetOff_90"}, {"Turn_180"}}},
    {"pitches",
     false,
     {{"Pitch_ThreeQuarter_WindupOverhead", kFromRight, 0.0f, 1.15f},
      {"Pitch_ThreeQuarter_Windup", kFromRight, 1.15f, 2.05f},
      {"Pitch_Overhand_Stretch", kFromFront, 0.4f, 1.3f},
      {"Pitch_Sidearm_Stretch", kFromFront, 0.4f, 1.3f},
      {"Pitch_Submarine_Stretch", kFromFront, 0.4f, 1.3f},
      {"WindupHighKick_DriveOverhand"}}},
    {"batting",
     true,
     {{"Load"},
      {"Swing", kFromRight, 0.0f, 0.45f},
      {"Swing", 0.0f, 0.0f, 0.45f},
      {"Swing", kFromRight, 0.5f},
      {"CheckSwing"},
      {"ToBunt", kFromFront}}},
    {"box",
     true,
     {{"SwingToRun_52"}, {"BuntToRun_52"}, {"FlipBat_52"}, {"TakeWalk_52"}, {"HitByPitch"}, {"WalkAway_125"}}},
    {"throws",
     false,
     {{"ThrowUnderhand_0_Stand"},
      {"ThrowShort_0_Stand"},
      {"ThrowMedium_0_Stand"},
      {"ThrowLong_0_Stand"},
      {"ThrowMedium_-90_Run"},
      {"KneelThrow"}}},
    {"catches",
     false,
     {{"Catch_Ground_Middle_Stand", 50.0f},
      {"Catch_Medium_Left_Stand", kFromFront},
      {"Catch_High_Middle_Run"},
      {"CatchReach_Ground_Right_Stand", kFromFront},
      {"CatchReach_Ground_Left_Run", 50.0f},
      {"Barehand_Jog"}}},
    {"plays",
     false,
     {{"Dive_Low_Run"},
      {"GetUp"},
      {"Catch_Jump", 50.0f},
      {"ForceCatch_Low_Middle"},
      {"TagLow_Stand", 50.0f},
      {"Catcher_GetUp_NoBall", 50.0f}}},
    {"bases",
     false,
     {{"Slide", kFromRight, 0.0f, 1.3f},
      {"HeadFirst"},
      {"StretchStep"},
      {"ToLeadOff", kFromFront},
      {"DiveBack", 0.0f},
      {"ChangeDirection"}}},
    {"umpires",
     false,
     {{"CallOut", kFromFront},
      {"CallFlyOut", kFromFront},
      {"CallSafe", kFromFront},
      {"CallFoul", kFromFront},
      {"CallFair", kFromFront},
      {"UmpireIdle", 120.0f}}},
    {"reactions",
     false,
     {{"StrikeOutFistPump", kFromFront},
      {"WatchHomeRun", kFromFront},
      {"TouchCap", kFromFront},
      {"PoundGlove", kFromFront},
      {"HandsOnKnees", 50.0f},
      {"CrossPlatePointing", 50.0f}}},
};

Node* AddShape(Node* parent, engine::MeshData mesh, Color color) {
    Node* node = engine::CreateNode("Shape", parent);
    auto* renderer = node->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMesh(std::make_shared<engine::Mesh>(std::move(mesh)));
    const auto material = engine::Material::Create("lit");
    material->SetMainColor(color);
    renderer->SetSharedMaterial(material);
    return node;
}

/// A right-hander in a home uniform, with a bat or a glove.
DressedFigure& DressModel(Harness& harness, bool withBat) {
    constexpr int kStandardHeight = 68;
    const game::PlayerData::Values looks{.lastName = "Sample",
                                         .height = kStandardHeight,
                                         .batSide = game::eHandedness::Right,
                                         .throwSide = game::eHandedness::Right,
                                         .mittColor = "3"};
    DressedFigure* model =
        DressedFigure::Create(std::make_shared<game::PlayerData>(looks), game::eUniform::HRB_home,
                              withBat ? game::ePlayPosition::Batter : game::ePlayPosition::Shortstop);
    harness.RunFrames(DressedFigure::kDressingFrames);
    return *model;
}

void DrawClips(Harness& harness, const engine::Path& folder) {
    constexpr float kCameraDistance = 6.0f;
    engine::Global<engine::Screen>().ReportSize(kFrameWidth * 2, kFrameHeight * 2);
    const auto graph = engine::LoadAsset<engine::AnimatorGraph>("animation/PreviewController.json");
    DressedFigure::CreateServices();
    harness.RunFrames(DressedFigure::kDressingFrames);
    AddShape(nullptr, bake::Placed(bake::Box({200.0f, 0.1f, 200.0f}), {0.0f, -0.05f, 0.0f}), Color::FromRgb(0x4F9A3C));
    Node* sun = engine::CreateNode("Sun");
    sun->SetEulerAngles({55.0f, 230.0f, 0.0f});
    sun->AddComponent<engine::Light>()->castShadows = true;
    Node* camera = engine::CreateNode("Camera");
    camera->AddComponent<engine::Camera>()->fieldOfView = 26.0f;

    for (const Sheet& sheet : kSheets) {
        ContactSheet pictures(kFramesPerStrip, kFrameWidth, kFrameHeight);
        DressedFigure& model = DressModel(harness, sheet.withBat);
        for (const Strip& strip : sheet.strips) {
            const auto clip = graph->FindClip(strip.clip);
            if (!clip) {
                throw std::runtime_error(fmt::format("There is no clip {}", strip.clip));
            }
            for (int frame = 0; frame < kFramesPerStrip; ++frame) {
                const float seconds = std::lerp(strip.from, strip.to > 0.0f ? strip.to : clip->length,
                                                static_cast<float>(frame) / (kFramesPerStrip - 1));
                const engine::JointPose root = clip->RootMotionBetween(0.0f, seconds / clip->length).Pose();
                model.Pose(strip.clip, seconds);
                model.GetNode().SetLocalPose(root.position, root.rotation, engine::kOne);
                const Vec3 hips =
                    model.PlayerReferences()->GetJointTransform(game::eJointType::joint_Pelvis)->Position();
                const Vec3 focus(hips.x, std::max(hips.y, 1.05f), hips.z);
                camera->SetPosition(focus + engine::FromEuler(-8.0f, strip.cameraBearing, 0.0f) * engine::kForward *
                                                kCameraDistance);
                camera->LookAt(focus);
                pictures.Add(harness.Screenshot(),
                             frame == 0 ? std::string(strip.clip) : fmt::format("{:.2f} s", seconds));
            }
        }
        pictures.Save(folder / fmt::format("clips_{}.png", sheet.name));
        model.Remove();
    }
}

const Gallery kClipsGallery("clips", DrawClips);

}  // namespace
}  // namespace probe
