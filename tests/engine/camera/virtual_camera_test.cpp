/*
 * Runs whole engine frames and checks which shot a camera brain puts on the real camera, judged by
 * position, field of view or the name of the chosen shot. The shots come from nodes built in code
 * or from scene, animator and timeline text written as resources. The camera catches up with
 * changed shots when a frame runs, so the tests set up first, run frames and then read; the
 * tracking test also asks between frames which shots are about to be needed.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/timeline.h"
#include "engine/camera/timeline_player.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "support/test_figure.h"

namespace engine {
namespace {

class VirtualCameraTest : public ContentTest {
protected:
    VirtualCameraTest() : _camera(CreateNode("Camera")->AddComponent<Camera>()) {
        _camera->GetNode().AddComponent<CameraBrain>();
    }

    static VirtualCamera* AddShot(Vec3 position) {
        Node* node = CreateNode("Shot");
        node->SetPosition(position);
        return node->AddComponent<VirtualCamera>();
    }

    Ref<Camera> _camera;
};

TEST_F(VirtualCameraTest, AGroupStaysInThePictureHoweverFastItSpreads) {
    Node* ball = CreateNode("Ball");
    Node* fielder = CreateNode("Fielder");
    fielder->SetPosition({10, 0, 30});
    TargetGroup* group = CreateNode("Group")->AddComponent<TargetGroup>();
    group->members = {{ball}, {fielder}};
    VirtualCamera* shot = AddShot({0, 20, -40});
    shot->lookAt = &group->GetNode();
    shot->lookDamping = 1.0f;
    shot->fieldOfView = 15.0f;
    shot->widestFieldOfView = 70.0f;
    for (int frame = 0; frame < 60; ++frame) {
        // The ball covers about 0.75 units a frame and ends at (-23.6, 29.5, 23.6), over 33 units
        // to the left of the fielder. The aim is damped and the shot's own field of view is only
        // 15, so the view has to widen as the two part.
        ball->SetPosition(Vec3(-0.4f, 0.5f, 0.4f) * static_cast<float>(frame));
        RunFrames(1);
        for (const Node* subject : {ball, fielder}) {
            // Checked after each frame, because a view that lagged and caught up by the end would
            // pass a single check there.
            ASSERT_TRUE((Rect{0, 0, 1, 1}.Contains(Vec2(_camera->WorldToViewportPoint(subject->Position()))))) << frame;
        }
    }
    // The shot may open to 70, so ending below 60 rules out one that simply jumps to its widest.
    EXPECT_LT(_camera->fieldOfView, 60.0f);
}

TEST_F(VirtualCameraTest, AStateDrivenCameraShowsTheLastShotNamedForItsStateAndKeepsItForAStateWithNone) {
    WriteResource("shots.json", R"({"type": "AnimatorGraph",
        "parameters": [{"name": "close", "kind": "Trigger"}, {"name": "idle", "kind": "Trigger"},
                       {"name": "wide", "kind": "Trigger"}],
        "layers": [{"default": "Wide",
            "anyState": [{"to": "Close", "when": ["close"]}, {"to": "Idle", "when": ["idle"]},
                         {"to": "Wide", "when": ["wide"]}],
            "states": [{"path": "Wide"}, {"path": "Close"}, {"path": "Idle"}]}]})");
    // Close has two entries, and the later one has to win over Early. Idle is a state of the graph
    // with no entry at all.
    WriteResource("director.json", R"({"type": "Scene", "nodes": [{"name": "Director", "components": [
            {"type": "Animator", "_graph": "shots.json"},
            {"type": "StateDrivenCamera", "_animator": ".", "_instructions": [
                {"state": "Wide", "camera": "#Wide"}, {"state": "Close", "camera": "#Early"},
                {"state": "Close", "camera": "#Close"}]}],
        "children": [{"name": "Wide", "components": [{"type": "VirtualCamera"}]},
                     {"name": "Early", "components": [{"type": "VirtualCamera"}]},
                     {"name": "Close", "components": [{"type": "VirtualCamera"}]}]}]})");
    LoadSceneNow("director");
    auto* director = FindComponent<StateDrivenCamera>();
    auto* animator = FindComponent<Animator>();
    const auto shown = [&] { return director->Resolve()->GetNode().Name(); };
    RunFrames(2);
    EXPECT_EQ(shown(), "Wide");

    // Idle has to follow close: the kept shot then differs from Wide, the shot of the default
    // state, so keeping can be told from falling back.
    for (const auto& [trigger, shot] : {std::pair{"close", "Close"}, {"idle", "Close"}, {"wide", "Wide"}}) {
        animator->SetTrigger(trigger);
        RunFrames(30);
        EXPECT_EQ(shown(), shot) << trigger;
    }
}

TEST_F(VirtualCameraTest, TheShotsAboutToBeTrackedAreTheShownTheBlendedFromAndTheNextChosen) {
    VirtualCamera* wide = AddShot({0, 10, -40});
    VirtualCamera* close = AddShot({0, 2, -10});
    VirtualCamera* spare = AddShot({0, 5, -20});
    wide->priority = 20;
    RunFrames(1);
    // The brain's list may hold nulls and repeats, so both are taken out. Sorting by address
    // brings equal pointers together for unique, and expected lists need the same sorting to
    // compare equal.
    const auto tracked = [] {
        std::vector<const VirtualCamera*> cameras;
        CameraBrain::AboutToBeTracked(cameras);
        std::erase(cameras, nullptr);
        std::ranges::sort(cameras);
        const auto [end, _] = std::ranges::unique(cameras);
        cameras.erase(end, cameras.end());
        return cameras;
    };
    const auto sorted = [](std::vector<const VirtualCamera*> cameras) {
        std::ranges::sort(cameras);
        return cameras;
    };
    EXPECT_EQ(tracked(), sorted({wide}));

    // Before any step: the brain switches at its next one.
    close->priority = 30;
    EXPECT_EQ(tracked(), sorted({wide, close}));

    CameraBrain& brain = *_camera->GetNode().GetComponent<CameraBrain>();
    RunFrames(1);
    // The override wins although spare's priority was never raised and close stands at 30. Wide is
    // no longer listed, as the frame before finished the switch to close.
    brain.Override(spare, 1.0f);
    EXPECT_EQ(tracked(), sorted({close, spare})) << "an override is chosen before the priorities";
    RunFrames(1);
    ASSERT_TRUE(brain.IsBlending());
    EXPECT_EQ(tracked(), sorted({close, spare})) << "the blend reads the shot that it comes from";
}

TEST_F(VirtualCameraTest, ATimelineCutsBlendsMovesItsActorAndHoldsAtItsEnd) {
    // The shots meet at 0.5 s and the second ends at 1.11 s, a little after the movement, which
    // ends at 1 s.
    WriteResource("scene.json", R"({"type": "Timeline", "tracks": [
        {"type": "AnimationTrack", "clips": [{"type": "AnimationSpan", "duration": 1, "movement": "lunge", "mirror": true}]},
        {"type": "ShotTrack", "clips": [{"type": "CameraShot", "duration": 0.5},
                                        {"type": "CameraShot", "start": 0.5, "duration": 0.61, "blendIn": 0.4}]}]})");
    const auto timeline = LoadAsset<Timeline>("scene.json");
    Animator* actor = support::TestFigure::Spawn();
    actor->SetApplyRootMotion(true);
    TimelinePlayer* player = CreateNode("Director")->AddComponent<TimelinePlayer>();
    player->SetTimeline(timeline);
    player->SetBinding(*timeline->tracks[0], &actor->GetNode());
    player->SetBinding(*timeline->tracks[1], &_camera->GetNode());
    player->SetShotCamera(*timeline->tracks[1]->clips[0], AddShot({10, 0, 0}));
    player->SetShotCamera(*timeline->tracks[1]->clips[1], AddShot({20, 0, 0}));
    // Bound to no clip, so it can show only once the timeline lets go of the camera.
    AddShot({-5, 0, 0});
    player->wrap = TimelineWrap::Hold;
    player->Play();

    RunFrames(10);
    EXPECT_EQ(_camera->GetNode().Position().x, 10.0f);
    RunFrames(31);
    // After 41 frames of 1/60 s the time is about 0.68 s, some 0.18 s into a blend of 0.4 s, which
    // puts the camera near the middle between 10 and 20.
    EXPECT_NEAR(_camera->GetNode().Position().x, 15.0f, 1.0f);
    RunFrames(60);
    // 101 frames come to about 1.68 s, well past the end, so an exact match shows that the time is
    // held at the duration.
    EXPECT_EQ(player->PlayTime(), player->Duration());
    EXPECT_EQ(_camera->GetNode().Position().x, 20.0f);
    EXPECT_LT(Distance(actor->GetNode().Position(), Vec3(-1, 0, 3)), 0.06f);

    player->Stop();
    RunFrames(1);
    // One frame is enough to reach exactly -5, so leaving the timeline is a cut and not a blend.
    EXPECT_EQ(_camera->GetNode().Position().x, -5.0f);
    EXPECT_GT(actor->CurrentState().normalizedTime, 0.0f);
}

}  // namespace
}  // namespace engine
