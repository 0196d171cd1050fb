/*
 * Checks how a camera blends its field of view and its limits towards those of a zone, and how a
 * stopwatch counts. The fixture writes one template for the camera and one for the zone; a test
 * instantiates both, hands the zone to StartTransition and steps frames to watch the lens and the
 * limits move. The pause flag is shared through the game hooks, so a test that raises it lowers it
 * again. The stopwatch test needs no scene, since it passes the elapsed time in by hand.
 */
#include "framework/scene/kelm_camera.h"

#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/core/game_hooks.h"
#include "support/engine_test.h"

namespace framework {
namespace {

/// A camera standing at height 12 with a field of view of 60 and no limits, and a zone that widens the view to 90 over
/// half a second, brings in a top limit at 20 and a bottom limit along z at -5.
class CameraZone : public ContentTest {
protected:
    CameraZone() {
        WriteResource("eye.json", R"({"type": "Template", "name": "Eye", "components": [
            {"type": "Camera", "fieldOfView": 60}, {"type": "Kelm_Camera"}]})");
        WriteResource("zone.json", R"({"type": "Template", "name": "Zone", "components": [
            {"type": "Zone_Camera", "mf_FOV": 90, "mf_TransitionTime": 0.5,
             "mo_CameraBoundaries": {"mb_YMaximum": true, "mf_YMaximum": 20, "mb_ZMinimum": true,
                                     "mf_ZMinimum": -5}}]})");
    }

    Kelm_Camera& Eye() {
        engine::Node& node = *engine::InstantiateTemplate("eye.json");
        // The height matters: a top limit that was off before starts its way from here, so it runs
        // from 12 to 20.
        node.SetPosition({0.0f, 12.0f, 0.0f});
        return *engine::Ref(node.GetComponent<Kelm_Camera>());
    }
    const Zone_Camera& Zone() {
        return *engine::Ref(engine::InstantiateTemplate("zone.json")->GetComponent<Zone_Camera>());
    }
};

TEST_F(CameraZone, EasesTheViewAndClosesANewLimitInFromWhereTheCameraStandsThenSnapsToTheZone) {
    Kelm_Camera& eye = Eye();
    const Zone_Camera& zone = Zone();
    // The lens is held by reference, so each later read shows the current state of the blend.
    const engine::Camera& lens = *eye.mo_Camera;
    eye.StartTransition(zone);
    // The top limit counts at once, though its value still has to travel to the zone's.
    EXPECT_TRUE(eye.GetCameraBoundaries().mb_YMaximum);
    EXPECT_FALSE(eye.GetCameraBoundaries().mb_ZMinimum) << "the z limits wait for the end";

    RunFrames(1);
    EXPECT_FLOAT_EQ(lens.fieldOfView, 60.0f) << "the first step shows the start";
    EXPECT_FLOAT_EQ(eye.GetCameraBoundaries().mf_YMaximum, 12.0f);
    // The first frame showed time 0, so 16 frames stand for 15/60 = 0.25 s, half of the
    // transition. The view is then (60 + 90) / 2 = 75 and the top limit (12 + 20) / 2 = 16.
    RunFrames(15);
    EXPECT_NEAR(lens.fieldOfView, 75.0f, 1e-3f) << "half way in time is half way in an ease in and out";
    EXPECT_NEAR(eye.GetCameraBoundaries().mf_YMaximum, 16.0f, 1e-3f);
    RunFrames(4);
    // The bound is 87, nine tenths of the way from 60 to 90. At 19/60 s, a little under two thirds
    // of the time, the view is still short of it and the z limit is still off.
    EXPECT_LT(lens.fieldOfView, 90.0f * 0.9f + 60.0f * 0.1f);
    EXPECT_FALSE(eye.GetCameraBoundaries().mb_ZMinimum);

    // Forty frames in all are well past the 0.5 s, and the end values are compared exactly because
    // they are the zone's own, not the near result of a blend.
    RunFrames(20);
    EXPECT_EQ(lens.fieldOfView, 90.0f);
    EXPECT_EQ(eye.GetCameraBoundaries().mf_YMaximum, 20.0f);
    EXPECT_TRUE(eye.GetCameraBoundaries().mb_ZMinimum);
    EXPECT_EQ(eye.GetCameraBoundaries().mf_ZMinimum, -5.0f);
}

TEST_F(CameraZone, AZoneWithoutTransitionTimeIsReachedAtTheFirstStepAndAPausedFlowHoldsTheBlend) {
    WriteResource("cut.json", R"({"type": "Template", "name": "Cut", "components": [
        {"type": "Zone_Camera", "mf_FOV": 40, "mf_TransitionTime": 0}]})");
    Kelm_Camera& eye = Eye();
    const engine::Camera& lens = *eye.mo_Camera;
    // A reference to the hook itself, so assigning to it pauses and resumes the game flow.
    bool& paused = GameHooks::Get().isGameFlowPaused;

    eye.StartTransition(Zone());
    RunFrames(3);
    const float held = lens.fieldOfView;
    paused = true;
    // Sixty frames would be enough to finish the blend of half a second twice over, so an
    // unchanged view can only come from the pause.
    RunFrames(60);
    paused = false;
    EXPECT_EQ(lens.fieldOfView, held) << "the blend stood still";
    RunFrames(1);
    EXPECT_GT(lens.fieldOfView, held);

    // The first blend is still running here; the new zone takes its place, and with a time of 0
    // the view is 40 after a single frame.
    eye.StartTransition(*engine::Ref(engine::InstantiateTemplate("cut.json")->GetComponent<Zone_Camera>()));
    RunFrames(1);
    EXPECT_EQ(lens.fieldOfView, 40.0f);
    EXPECT_FALSE(eye.GetCameraBoundaries().mb_YMaximum) << "the cut's limits, all at once";
}

TEST(Chrono, CountsOnlyWhileStartedAndGivesTheTimeWithinAPeriod) {
    Chrono chrono;
    chrono.Update(1.0f);
    EXPECT_EQ(chrono.GetTime(), 0.0f);
    chrono.Start();
    // Only the 5.5 s counts, as the second passed in before the start was ignored. In periods of 2
    // s that leaves 5.5 - 2 * 2 = 1.5, and as a share of the period 1.5 / 2 = 0.75: a fraction,
    // not a number out of 100.
    chrono.Update(5.5f);
    EXPECT_FLOAT_EQ(chrono.GetTimeInPeriod(2.0f), 1.5f);
    EXPECT_FLOAT_EQ(chrono.GetTimePercentInPeriod(2.0f), 0.75f);
    chrono.Stop();
    chrono.Update(1.0f);
    chrono.Reset();
    EXPECT_EQ(chrono.GetTime(), 0.0f);
    chrono.Update(1.0f);
    EXPECT_EQ(chrono.GetTime(), 0.0f) << "a reset does not start it";
}

}  // namespace
}  // namespace framework
