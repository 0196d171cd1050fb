/*
 * Runs coroutines on hosts and checks when they resume, what ends them and that their frames are
 * freed. The first step of a routine runs inside the start call and later ones as frames run, so
 * each start already adds to the recorded steps. The steps are a shared pointer copied into every
 * coroutine frame, which lets its use count show whether any frame is still alive.
 */
#include "engine/core/lifetime/routine.h"

#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Steps = std::shared_ptr<std::string>;

struct Walker : Trackable {
    Routine Walk(Steps steps) {
        while (true) {
            *steps += letter;
            co_await NextFrame();
        }
    }

    Routine DieMidStep(std::unique_ptr<Walker>* self, Steps steps) {
        co_await NextFrame();
        // Destroys the object whose member is running. The routine must not resume after the next
        // wait, since it would then read letter from freed memory.
        self->reset();
        co_await NextFrame();
        *steps += letter;
    }

    char letter = 'w';
};

Routine NoteFrameAfter(Wait (*wait)(float), float seconds, int* frame) {
    co_await wait(seconds);
    *frame = Time::Frame();
}

Routine Stumble() {
    co_await NextFrame();
    throw std::runtime_error("tripped");
}

Routine AwaitThenNote(Routine inner, Steps steps) {
    // An exception from the inner routine, or its end by the death of its object, leaves the line
    // below unreached.
    co_await inner;
    *steps += "after";
}

class Routines : public EngineTest {
protected:
    Trackable host;
    Steps steps = std::make_shared<std::string>();
};

TEST_F(Routines, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    int gameFrame = 0;
    int realFrame = 0;
    Time::SetScale(0.5f);
    StartRoutine(host, NoteFrameAfter(Seconds, 0.1f, &gameFrame));
    StartRoutine(host, NoteFrameAfter(RealSeconds, 0.1f, &realFrame));
    RunFrames(20);
    // A frame lasts 1/60 s, so 0.1 real seconds take 6 frames, and at half scale 0.1 game seconds
    // take 12.
    EXPECT_EQ(gameFrame, 12);
    EXPECT_EQ(realFrame, 6);
}

TEST_F(Routines, EndAndAreFreedWhenTheHostOrTheObjectDiesDuringAWait) {
    auto otherHost = std::make_unique<Trackable>();
    auto walker = std::make_unique<Walker>();
    Walker survivor;
    StartRoutine(*otherHost, survivor.Walk(steps));
    StartRoutine(host, AwaitThenNote(walker->Walk(steps), steps));
    EXPECT_EQ(*steps, "ww") << "The first step runs inside the start call.";

    otherHost.reset();
    walker.reset();
    RunFrames(2);
    EXPECT_EQ(*steps, "ww");
    // Only the fixture's own pointer is left, so all three coroutine frames are gone, including
    // the outer one whose host is still alive.
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(Routines, MayDestroyTheirOwnObject) {
    auto walker = std::make_unique<Walker>();
    const RoutineHandle handle = StartRoutine(*walker, walker->DieMidStep(&walker, steps));
    RunFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(*steps, "");
}

TEST_F(Routines, AnExceptionEndsTheAwaitingRoutineAndNoOther) {
    Walker walker;
    StartRoutine(host, AwaitThenNote(Stumble(), steps));
    StartRoutine(host, walker.Walk(steps));
    ExpectError("tripped");
    RunFrames(2);
    // One step at the start and one for each of the two frames; no "after" from the routine that
    // awaited the failure.
    EXPECT_EQ(*steps, "www");
}

TEST_F(Routines, DeactivatingTheNodeEndsThemButDisablingTheComponentDoesNot) {
    Walker walker;
    Component* component = CreateNode("Host")->AddComponent<Component>();
    component->StartRoutine(walker.Walk(steps));
    component->SetEnabled(false);
    RunFrame();
    component->GetNode().SetActive(false);
    // Switched back on at once, so that a routine merely paused by the inactive node would walk
    // again in the next frame and give a third w.
    component->GetNode().SetActive(true);
    RunFrame();
    EXPECT_EQ(*steps, "ww");
}

}  // namespace
}  // namespace engine
