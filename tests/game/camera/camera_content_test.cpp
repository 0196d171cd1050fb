/*
 * Holds the shipped camera assets against the code that reads them, with no match running. The
 * rig's template supplies the shot selector and the cutscene manager, whose tables are compared
 * with the CameraMode and CutsceneType enumerations, so a member added without content fails here.
 * Each cutscene variant is then walked track by track, and the fielding and home-run shots are
 * checked for exact numbers.
 */
#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/camera/timeline_tracks.h"
#include "engine/core/data/registry.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/camera/virtual_camera_selector.h"
#include "support/engine_test.h"

namespace game {
namespace {

class CameraContentTest : public EngineTest {
protected:
    template <class T>
    static T& InRig() {
        return *engine::LoadAsset<engine::Template>("camera/rig.json")->Root().GetComponentInChildren<T>(true);
    }
};

TEST_F(CameraContentTest, EveryModeThatCanBeAskedForHasAShot) {
    engine::LoadAsset<engine::Template>("camera/camera_manager.json");
    for (const CameraMode mode : engine::EnumValues<CameraMode>()) {
        const bool neverAskedFor = mode == CameraMode::None || mode == CameraMode::FreeCam ||
                                   mode == CameraMode::HomeRunSequence || mode == CameraMode::Count;
        // Works in both directions: a mode named above must have no shot, and every other mode
        // must have one.
        EXPECT_EQ(InRig<VirtualCameraSelector>().GetPropertyForMode(mode) == nullptr, neverAskedFor)
            << engine::EnumName(mode);
    }
}

TEST_F(CameraContentTest, EveryCutsceneBindsItsTracksAndNamesMovementsThatExist) {
    const auto movements = engine::LoadAsset<engine::ClipSet>("animation/figures.clips");
    // The list of variants is read by its field name through reflection, so renaming the field
    // breaks this test at run time, not when it is built.
    const auto variants = engine::Reflected::Of(InRig<TimelineCutsceneManager>())
                              .FindField("m_Tracks")
                              .Get<std::vector<TimelineTracks>>();
    for (const CutsceneType type : engine::EnumValues<CutsceneType>()) {
        EXPECT_GT(std::ranges::count(variants, type, &TimelineTracks::m_Type), 0) << engine::EnumName(type);
    }
    for (const TimelineTracks& variant : variants) {
        SCOPED_TRACE(variant.m_TimelineAsset->Name());
        // Adds one for each activation track bound to a virtual camera and takes away one for each
        // clip on a shot track, so it ends at zero when the two match. Being unsigned, it may wrap
        // on the way: a shot track of three clips that comes first takes it below zero, and three
        // camera tracks bring it back to exactly 0.
        std::size_t camerasWithoutShot = 0;
        const auto& tracks = variant.m_TimelineAsset->tracks;
        for (std::size_t index = 0; index < variant.m_TimelineClipInfos.size(); ++index) {
            // Bindings and tracks are paired by index. With more bindings than tracks, at() throws
            // instead of reading past the end.
            const engine::TimelineTrack* track = tracks.at(index).get();
            const TimelineBindings binding = variant.m_TimelineClipInfos[index].m_Binding;
            if (dynamic_cast<const engine::ShotTrack*>(track) != nullptr) {
                EXPECT_EQ(binding, TimelineBindings::MainCamera);
                camerasWithoutShot -= track->clips.size();
            } else if (dynamic_cast<const engine::ActivationTrack*>(track) != nullptr) {
                camerasWithoutShot += binding == TimelineBindings::VirtualCamera ? 1 : 0;
            } else if (TimelineCutsceneManager::shouldHaveRootMotion(binding)) {
                for (const auto& clip : track->clips) {
                    // The cast to a reference throws std::bad_cast if a track with root motion
                    // holds another sort of clip.
                    const std::string& movement = dynamic_cast<const engine::AnimationSpan&>(*clip).movement;
                    EXPECT_TRUE(movements->Find(movement)) << movement;
                }
            }
        }
        EXPECT_EQ(camerasWithoutShot, 0u);
    }
}

TEST_F(CameraContentTest, AFieldingShotStandsBehindTheBallsFlight) {
    FieldingCameraConstants shot;
    shot.SetOrientationXZ({3, 0, 0});
    // Only the direction counts, not its length of 3: the camera stands 59.2 back against the
    // flight along x, and 41.5 up.
    EXPECT_EQ(VirtualCameraSelector::GetCurrentOffset(shot), engine::Vec3(-59.2f, 41.5f, 0));
    // Announced before the call that causes it: a zero vector has no direction, so an error is
    // reported and only the height of the offset remains.
    ExpectError("CAMERAERROR");
    shot.SetOrientationXZ(engine::kZero);
    EXPECT_EQ(VirtualCameraSelector::GetCurrentOffset(shot), engine::Vec3(0, 41.5f, 0));
}

// The shipped home-run shot names only where the camera stands; the rest of it, and every threshold, keeps its
// default.
TEST_F(CameraContentTest, TheHomeRunShotKeepsTheDefaultsThatItsAssetDoesNotName) {
    const auto shared = engine::LoadAsset<SharedNoDoubterCameraConstants>("camera/tuning/no_doubter.json");
    const NoDoubterCameraConstants& shot = shared->NoDoubterCamera();
    EXPECT_EQ(shot.HorizontalDistance(), 7.5f);
    EXPECT_EQ(shot.VerticalDistance(), 1.7f);
    EXPECT_EQ(shot.FieldOfView(), 20.0f);
    EXPECT_EQ(shot.FadeDuration(), 1.0f);
    EXPECT_EQ(shot.CameraTilt(), 0.0f);
    EXPECT_EQ(shared->NoDoubterThreshold(), 8.0f);
    EXPECT_EQ(shared->DistanceLimitFromFoulPoleForNoDoubterCamera(), 2.5f);
    EXPECT_EQ(shared->FramingOffset, 2.0f);
    EXPECT_EQ(shared->LHBatterCamDistOnHitsToLF, 1.0f);
    // Compares pointers, not contents: loading the same path again must give the same object while
    // the first is still held.
    EXPECT_EQ(engine::LoadAsset<SharedNoDoubterCameraConstants>("camera/tuning/no_doubter.json"), shared)
        << "one record for the match and the cameras";
}

}  // namespace
}  // namespace game
