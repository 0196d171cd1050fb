/*
 * Photographs animation clips as strips of still moments, one picture file for each sheet of
 * strips. DrawClips sets up the grass, a light and a camera once, then goes through kSheets: a
 * sheet gets a Performance of its own, which dresses a player or an umpire, holds him at each
 * wanted moment and clears him away at the sheet's end. For every picture Pose has to come first,
 * then FollowBat, which reads the bat from the posed hands, and then the camera, which is aimed at
 * the hips.
 */
#include "bake/common/mesh_builder.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/lighting/light.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/characters/umpires/umpire.h"
#include "game/match/simulation/simulation_manager.h"
#include "probe/gallery.h"
#include "probe/harness/dressed_figure.h"

namespace probe {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec3;

// At least 2, as the moments of a strip are spaced by a division through kFramesPerStrip - 1.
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
    // In seconds, like `from`. The strip {"Swing", kFromRight, 0.5f} leaves it at 0 and so shows
    // the swing from half a second to the clip's end.
    float to = 0.0f;
};

/// Who performs a sheet's clips.
enum class Performer { Fielder, Batter, Umpire };

// One performer serves all strips of a sheet, one after another. The name becomes part of the
// picture's file name, so each sheet needs its own.
struct Sheet {
    const char* name;
    Performer performer;
    std::vector<Strip> strips;
};

// A clip is looked up by its name only when its strip is drawn, so an unknown name stops the run
// after the sheets before it have been saved.
const std::vector<Sheet> kSheets = {
    {"gaits",
     Performer::Fielder,
     {{"Gait_1.3_0"}, {"Gait_3.4_0"}, {"Gait_4.7_0"}, {"Gait_8.6_0"}, {"SetOff_90"}, {"Turn_180"}}},
    {"pitches",
     Performer::Fielder,
     {{"Pitch_ThreeQuarter_WindupOverhead", kFromRight, 0.0f, 1.15f},
      {"Pitch_ThreeQuarter_Windup", kFromRight, 1.15f, 2.05f},
      {"Pitch_Overhand_Stretch", kFromFront, 0.4f, 1.3f},
      {"Pitch_Sidearm_Stretch", kFromFront, 0.4f, 1.3f},
      {"Pitch_Submarine_Stretch", kFromFront, 0.4f, 1.3f},
      {"WindupHighKick_DriveOverhand"}}},
    {"batting",
     Performer::Batter,
     {{"Load"},
      {"Swing", kFromRight, 0.0f, 0.45f},
      {"Swing", 0.0f, 0.0f, 0.45f},
      {"Swing", kFromRight, 0.5f},
      {"CheckSwing"},
      {"ToBunt", kFromFront}}},
    {"box",
     Performer::Batter,
     {{"SwingToRun_52"}, {"BuntToRun_52"}, {"FlipBat_52"}, {"TakeWalk_52"}, {"HitByPitch"}, {"WalkAway_125"}}},
    {"throws",
     Performer::Fielder,
     {{"ThrowUnderhand_0_Stand"},
      {"ThrowShort_0_Stand"},
      {"ThrowMedium_0_Stand"},
      {"ThrowLong_0_Stand"},
      {"ThrowMedium_-90_Run"},
      {"KneelThrow"}}},
    {"catches",
     Performer::Fielder,
     {{"Catch_Ground_Middle_Stand", 50.0f},
      {"Catch_Medium_Left_Stand", kFromFront},
      {"Catch_High_Middle_Run"},
      {"CatchReach_Ground_Right_Stand", kFromFront},
      {"CatchReach_Ground_Left_Run", 50.0f},
      {"Barehand_Jog"}}},
    {"plays",
     Performer::Fielder,
     {{"Dive_Low_Run"},
      {"GetUp"},
      {"Catch_Jump", 50.0f},
      {"ForceCatch_Low_Middle"},
      {"TagLow_Stand", 50.0f},
      {"Catcher_GetUp_NoBall", 50.0f}}},
    {"bases",
     Performer::Fielder,
     {{"Slide", kFromRight, 0.0f, 1.3f},
      {"HeadFirst"},
      {"StretchStep"},
      {"ToLeadOff", kFromFront},
      {"DiveBack", 0.0f},
      {"ChangeDirection"}}},
    {"umpires",
     Performer::Umpire,
     {{"CallOut", kFromFront},
      {"CallFlyOut", kFromFront},
      {"CallSafe", kFromFront},
      {"CallFoul", kFromFront},
      {"CallFair", kFromFront},
      {"UmpireIdle", 120.0f}}},
    {"reactions",
     Performer::Fielder,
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

/// The clip event on which a batter lets go of his bat to run.
constexpr std::string_view kDropBatEvent = "runner_drop_bat";

/// Who holds the clips' poses: a right-hander in a home uniform with a bat or a glove, or a base umpire dressed as in
/// a match.
class Performance {
public:
    // Sets either _figure or _umpire and leaves the other null; the other methods choose their way
    // by _figure. The dressing frames are run before the skeleton is looked up.
    Performance(Harness& harness, Performer performer) {
        if (performer == Performer::Umpire) {
            // The umpire's Init takes a simulation manager, so he gets one on a node that is kept
            // until he is gone.
            _loop = engine::CreateNode("Loop")->AddComponent<game::SimulationManager>();
            _umpire = engine::InstantiateTemplate("characters/umpire.json")->GetComponent<game::Umpire>();
            _umpire->Init(*_loop, game::eUmpirePosition::FirstBase);
            harness.RunFrames(DressedFigure::kDressingFrames);
            _umpire->OnCameraModeChanged(game::CameraMode::Scoreboard);
            _animator = _umpire->GetNode().GetComponentInChildren<engine::Animator>();
            _hips = _umpire->GetNode().FindDescendant("joint_Pelvis");
        } else {
            constexpr int kStandardHeight = 68;
            const game::PlayerData::Values looks{.lastName = "Sample",
                                                 .height = kStandardHeight,
                                                 .batSide = game::eHandedness::Right,
                                                 .throwSide = game::eHandedness::Right,
                                                 .mittColor = "3"};
            _figure = DressedFigure::Create(
                std::make_shared<game::PlayerData>(looks), game::eUniform::HRB_home,
                performer == Performer::Batter ? game::ePlayPosition::Batter : game::ePlayPosition::Shortstop);
            harness.RunFrames(DressedFigure::kDressingFrames);
            _hips = _figure->PlayerReferences()->GetJointTransform(game::eJointType::joint_Pelvis);
        }
        if (!_hips || (_umpire && !_animator)) {
            throw std::runtime_error("The performer of the clips has no skeleton");
        }
    }

    // PickUpBat goes first, because it still asks the figure for his bat. The umpire is removed
    // before the loop that he was initialised with, and both at once, so that the next sheet
    // starts without this performer.
    ~Performance() {
        PickUpBat();
        if (_figure) {
            _figure->Remove();
        } else {
            _umpire->Dispose();
            engine::DestroyNow(&_umpire->GetNode());
            engine::DestroyNow(&_loop->GetNode());
        }
    }

    // A copy would destroy the same nodes a second time.
    Performance(const Performance&) = delete;
    Performance& operator=(const Performance&) = delete;

    engine::Node& GetNode() const { return _figure ? _figure->GetNode() : _umpire->GetNode(); }
    Vec3 Hips() const { return _hips->Position(); }

    /// Holds the moment of the clip, with the body moved along its root motion.
    void Pose(std::string_view name, const std::shared_ptr<const engine::AnimationClip>& clip, float seconds) {
        if (_figure) {
            _figure->Pose(name, seconds);
        } else {
            _animator->HoldClip(clip, seconds, false);
            _animator->Advance(0.0f);
        }
        // RootMotionBetween is given shares of the clip, not seconds: 0.5 s into a clip of 2 s is
        // 0.25. The motion is measured from the clip's start and set, not added, so the same
        // moment can be posed again without moving the body further.
        const engine::JointPose root = clip->RootMotionBetween(0.0f, seconds / clip->length).Pose();
        GetNode().SetLocalPose(root.position, root.rotation, engine::kOne);
    }

    /// As in a match, the bat leaves his hands on the clip's event and lies where it fell; before the event he still
    /// holds it.
    void FollowBat(std::string_view name, const std::shared_ptr<const engine::AnimationClip>& clip, float seconds) {
        engine::Node* bat = _figure ? _figure->HeldBat() : nullptr;
        const auto drop = std::ranges::find(clip->events, kDropBatEvent, &engine::ClipEvent::stringParameter);
        if (!bat || drop == clip->events.end() || seconds < drop->time) {
            PickUpBat();
            return;
        }
        // The bat is laid down once for a fall, at the first picture on or after the event. As
        // that picture may be later than the event, the body is put back to drop->time to read the
        // grip, and then returned to the moment asked for.
        if (!_droppedBat) {
            Pose(name, clip, drop->time);
            // The barrel hangs down the bat's length from the grip; the dropped bat lies along it on the grass.
            const Vec3 barrel = -(bat->Rotation() * engine::kUp);
            // Flattened onto the ground. A barrel that hangs almost straight down leaves next to
            // nothing to normalise, so it gets a fixed direction instead.
            const Vec3 along = glm::length(Vec3(barrel.x, 0.0f, barrel.z)) > 0.01f
                                   ? glm::normalize(Vec3(barrel.x, 0.0f, barrel.z))
                                   : engine::kForward;
            // Has to be read before the second Pose moves the hands on.
            const Vec3 grip = bat->Position();
            _droppedBat = engine::InstantiateTemplate("characters/bat.json");
            // The bat's up axis runs from barrel to grip, hence the minus.
            _droppedBat->SetUp(-along);
            _droppedBat->SetPosition(Vec3(grip.x, kBatRadius, grip.z));
            Pose(name, clip, seconds);
        }
        bat->SetActive(false);
    }

private:
    static constexpr float kBatRadius = 0.035f;

    // Undoes a fall: the dropped copy goes and the held bat shows again. It may be called when
    // nothing was dropped or there is no bat. A strip that starts before its clip's event thereby
    // clears away the bat of the strip before.
    void PickUpBat() {
        if (_droppedBat) {
            engine::DestroyNow(_droppedBat);
            _droppedBat = nullptr;
        }
        if (engine::Node* bat = _figure ? _figure->HeldBat() : nullptr) {
            bat->SetActive(true);
        }
    }

    // Null when the performer is an umpire; _loop, _umpire and _animator are then set instead.
    DressedFigure* _figure = nullptr;
    game::SimulationManager* _loop = nullptr;
    game::Umpire* _umpire = nullptr;
    engine::Animator* _animator = nullptr;
    engine::Node* _hips = nullptr;
    engine::Node* _droppedBat = nullptr;
};

void DrawClips(Harness& harness, const engine::Path& folder) {
    constexpr float kCameraDistance = 6.0f;
    engine::Global<engine::Screen>().ReportSize(kFrameWidth * 2, kFrameHeight * 2);
    const auto graph = engine::LoadAsset<engine::AnimatorGraph>("animation/PreviewController.json");
    DressedFigure::CreateServices();
    harness.RunFrames(DressedFigure::kDressingFrames);
    // A slab 0.1 thick, lowered by half of that, has its top at height 0, the ground on which a
    // dropped bat is laid.
    AddShape(nullptr, bake::Placed(bake::Box({200.0f, 0.1f, 200.0f}), {0.0f, -0.05f, 0.0f}), Color::FromRgb(0x4F9A3C));
    Node* sun = engine::CreateNode("Sun");
    sun->SetEulerAngles({55.0f, 230.0f, 0.0f});
    sun->AddComponent<engine::Light>()->castShadows = true;
    Node* camera = engine::CreateNode("Camera");
    camera->AddComponent<engine::Camera>()->fieldOfView = 26.0f;

    for (const Sheet& sheet : kSheets) {
        ContactSheet pictures(kFramesPerStrip, kFrameWidth, kFrameHeight);
        Performance model(harness, sheet.performer);
        for (const Strip& strip : sheet.strips) {
            const auto clip = graph->FindClip(strip.clip);
            if (!clip) {
                throw std::runtime_error(fmt::format("There is no clip {}", strip.clip));
            }
            for (int frame = 0; frame < kFramesPerStrip; ++frame) {
                // Spreads the ten moments evenly with both ends included: a strip from 0 to 0.45 s
                // moves on by 0.05 s, so frame 3 shows 0.15 s. The cast keeps the division from
                // being one of integers.
                const float seconds = std::lerp(strip.from, strip.to > 0.0f ? strip.to : clip->length,
                                                static_cast<float>(frame) / (kFramesPerStrip - 1));
                model.Pose(strip.clip, clip, seconds);
                model.FollowBat(strip.clip, clip, seconds);
                const Vec3 hips = model.Hips();
                // The camera follows the hips over the ground but never aims lower than 1.05: hips
                // at 0.3 leave the aim at 1.05, hips at 1.4 raise it to 1.4.
                const Vec3 focus(hips.x, std::max(hips.y, 1.05f), hips.z);
                camera->SetPosition(focus + engine::FromEuler(-8.0f, strip.cameraBearing, 0.0f) * engine::kForward *
                                                kCameraDistance);
                camera->LookAt(focus);
                pictures.Add(harness.Screenshot(),
                             frame == 0 ? std::string(strip.clip) : fmt::format("{:.2f} s", seconds));
            }
        }
        pictures.Save(folder / fmt::format("clips_{}.png", sheet.name));
    }
}

const Gallery kClipsGallery("clips", DrawClips);

}  // namespace
}  // namespace probe
