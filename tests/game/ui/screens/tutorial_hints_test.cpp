/*
 * Plays onboarding hints and aims a pointer arrow, then checks what a player would see. The hint
 * tests build a switched-off node with MakeHint, switch it on to start the steps, and let time
 * pass with RunSeconds. The shared finger node shows whether a step has run, and IsDone tells
 * whether the hint has been recorded as finished. The rocking test samples an angle frame by
 * frame, while the pointer test sets up its nodes and calls RecalculateArrow directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/screens/tutorials/tutorial_sequencer.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A hint that shows a finger, built switched off so that its steps can be set before it first appears.
class TutorialHints : public EngineTest {
protected:
    // The node is switched off before the sequencer is added, so no step can run until the test
    // has its steps in place and calls SetActive(true).
    TutorialSequencer& MakeHint(const std::string& name, std::vector<TutorialSequence> steps) {
        engine::Node* hint = engine::CreateNode(name);
        hint->SetActive(false);
        auto& sequencer = *hint->AddComponent<TutorialSequencer>();
        sequencer.Sequences = std::move(steps);
        return sequencer;
    }

    // The record is keyed by the node's name, so two hints with the same name share it.
    static bool IsDone(const std::string& name) {
        return engine::Global<engine::Settings>().Has(TutorialSequencer::kPrefKeyPrefix + name);
    }

    engine::Node* finger = engine::CreateNode("Finger");
};

TEST_F(TutorialHints, AHintOfOneStepPlaysItAgainOnceAndThenHolds) {
    TutorialSequencer& hint = MakeHint("Swipe Hint", {{{finger}, SequenceActionType::Activate, 0.5f}});
    finger->SetActive(false);
    hint.GetNode().SetActive(true);
    EXPECT_TRUE(finger->IsActive());

    // Switching the finger off by hand makes a replay visible: after 0.7 s the 0.5 s step has
    // ended once, and only another playing can switch the finger on again.
    finger->SetActive(false);
    RunSeconds(0.7f);
    EXPECT_TRUE(finger->IsActive()) << "played once more";

    finger->SetActive(false);
    // A third playing would fall due about 1.0 s after the start, well inside this wait, which
    // ends at about 2.2 s.
    RunSeconds(1.5f);
    EXPECT_FALSE(finger->IsActive()) << "held after its second playing";
}

TEST_F(TutorialHints, AHintOnScreenForLongerThanItsMinimumIsNotShownAgain) {
    const std::vector<TutorialSequence> blink = {{{finger}, SequenceActionType::Activate, 0.4f},
                                                 {{finger}, SequenceActionType::Deactivate, 0.4f}};
    struct Case {
        std::string name;
        float secondsOnScreen;
        bool isDone;
    };
    // The two times lie on either side of the minimum: 1.9 s leaves no record and 2.1 s leaves
    // one.
    for (const Case& shown : {Case{"Short Hint", 1.9f, false}, Case{"Long Hint", 2.1f, true}}) {
        TutorialSequencer& hint = MakeHint(shown.name, blink);
        hint.GetNode().SetActive(true);
        RunSeconds(shown.secondsOnScreen);
        hint.GetNode().SetActive(false);
        EXPECT_EQ(IsDone(shown.name), shown.isDone) << shown.name;
        EXPECT_FALSE(finger->IsActive()) << "a stopped hint takes down what it showed";
    }

    // Once done, the hint stays away.
    finger->SetActive(false);
    // A new node with the same name has no state of its own, so only the stored record can hold it
    // back. Its first step would otherwise switch the finger on at once.
    engine::Node* again = engine::CreateNode("Long Hint");
    again->SetActive(false);
    again->AddComponent<TutorialSequencer>()->Sequences = blink;
    again->SetActive(true);
    EXPECT_FALSE(finger->IsActive());
}

TEST_F(TutorialHints, ARockingHintSwingsFirstOneWayThenTheOtherNoFurtherThanItsAngle) {
    auto& rocking = *engine::CreateNode("Rocking Hint")->AddComponent<RotateTutorialSequence>();
    float least = 0.0f;
    float most = 0.0f;
    float first = 0.0f;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        RunFrames(1);
        // DeltaAngle gives a signed angle, so a swing to 350 degrees counts as -10 and the minimum
        // can be compared with the negative limit.
        const float angle = engine::DeltaAngle(0.0f, rocking.GetNode().LocalEulerAngles().z);
        // Zero stands for "not moved yet"; the first other angle is kept and gives the direction
        // of the first swing.
        first = first == 0.0f ? angle : first;
        least = std::min(least, angle);
        most = std::max(most, angle);
    }
    EXPECT_GT(first, 0.0f);
    // Sampling once a frame can miss the exact turning point, hence the half degree of tolerance.
    EXPECT_NEAR(most, rocking.AngleToRotate, 0.5f);
    EXPECT_NEAR(least, -rocking.AngleToRotate, 0.5f);
}

using TutorialPointer = EngineTest;

// The arrow leans towards the spot that it points at, from the middle of the way there, and is as long as the way.
TEST_F(TutorialPointer, LeansRightForASpotRightOfTheTextBoxLeftForOneLeftOfItAndStandsUpForOneAbove) {
    struct Case {
        engine::Vec3 spot;
        float degrees;
    };
    for (const Case& each :
         {Case{{0.2f, 0.2f, 0.0f}, -45.0f}, Case{{-0.2f, 0.2f, 0.0f}, 45.0f}, Case{{0.0f, 0.2f, 0.0f}, 0.0f}}) {
        auto& pointer = *engine::CreateNode("Pointer")->AddComponent<UIOnboardingPointerArrow>();
        pointer.pointFrom = engine::CreateNode("TextBox", &pointer.GetNode());
        pointer.pointTowards = engine::CreateNode("Spot", &pointer.GetNode());
        pointer.pointTowards->SetPosition(each.spot);
        pointer.arrow = engine::CreateNode("Arrow", &pointer.GetNode())->AddComponent<engine::Sprite>();
        // The width is set beforehand to show that the recalculation leaves it alone and changes
        // the height.
        pointer.arrow->SetWidth(12.0f);
        pointer.RecalculateArrow();

        const engine::Node& arrow = pointer.arrow->GetNode();
        EXPECT_NEAR(engine::DeltaAngle(0.0f, arrow.LocalEulerAngles().z), each.degrees, 0.01f) << each.spot.x;
        EXPECT_NEAR(arrow.Position().x, each.spot.x / 2.0f, 1e-5f);
        EXPECT_NEAR(arrow.Position().y, each.spot.y / 2.0f, 1e-5f);
        EXPECT_EQ(pointer.arrow->Width(), 12);
        // The height is the distance times 500, rounded down: the diagonal spots are about 0.283
        // away, which gives 141.
        EXPECT_EQ(pointer.arrow->Height(), static_cast<int>(std::floor(engine::Length(each.spot) * 500.0f)))
            << each.spot.x;
    }
}

}  // namespace
}  // namespace game
