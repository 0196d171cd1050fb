/*
 * Runs a DerbyGame on an otherwise empty scene and checks what it leaves behind: the balls of a
 * finished game, its event handlers, and the swing indicator actions it was given. The fixture
 * makes the GlobalData component first, and each test then adds the manager to a node of its own.
 * The events are reached through the static DerbyGame::Events() and not through a manager, so the
 * handler test counts them before one exists and compares later counts with that.
 */
#include "game/derby/derby_game.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/save/session.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A bare derby manager on its own node, with no scene of the derby around it.
class DerbyManager : public EngineTest {
protected:
    DerbyManager() {
        RunFrame();
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
    }

    static engine::Ref<DerbyGame> MakeManager() {
        engine::Ref<DerbyGame> derby = engine::CreateNode("Derby")->AddComponent<DerbyGame>();
        return derby;
    }

    /// How many handlers each of the derby's events and the session's end carry.
    static std::vector<int> SubscriberCounts() {
        DerbyEvents& events = DerbyGame::Events();
        // The session's end has to stay last in this list, because the listening test picks it out
        // with back().
        return {events.DerbyHalfWayPoint.Count(),
                events.DerbyOneMinuteLeft.Count(),
                events.DerbyContextStart.Count(),
                events.DerbyPreStartMatchupScreen.Count(),
                events.DerbyGameStart.Count(),
                events.DerbyGameReplay.Count(),
                events.DerbyCameraSpline.Count(),
                events.DerbyTurnStart.Count(),
                events.DerbyTurnOver.Count(),
                events.DerbyGameEnd.Count(),
                events.DerbyExit.Count(),
                events.onPause.Count(),
                events.DerbyHitResult.Count(),
                events.DerbyTimeBonus.Count(),
                Session::Current().OnSessionEnded.Count()};
    }
};

TEST_F(DerbyManager, EachGameEndClearsTheHitBallsFromTheFieldAndTheTeardownCanRunAgain) {
    engine::Ref<DerbyGame> derby = MakeManager();
    RunFrame();
    // Both passes use the same manager, so a flag or a list left over from the first end shows up
    // in the second.
    for (int end = 0; end < 2; ++end) {
        SCOPED_TRACE(end);
        // The test keeps its own references because the manager's list is emptied; a reference
        // tests false once its node is destroyed.
        std::vector<engine::Ref<engine::Node>> balls;
        for (int i = 0; i < 3; ++i) {
            balls.emplace_back(engine::CreateNode("Ball " + std::to_string(i)));
            derby->baseballsFromThisRound.push_back(balls.back());
        }
        // A ball already gone from the field is passed over.
        engine::DestroyNow(balls[1].Get());
        DerbyGame::Events().DerbyGameEnd.Raise(false, derby->settings());
        RunFrame();
        EXPECT_TRUE(derby->baseballsFromThisRound.empty());
        for (const engine::Ref<engine::Node>& ball : balls) {
            EXPECT_FALSE(ball) << "a hit ball stayed on the field";
        }
        EXPECT_FALSE(derby->isExiting) << "the next end would skip its teardown";
    }
}

TEST_F(DerbyManager, AManagerMadeAgainListensOnceAndTheOneDestroyedNoLonger) {
    const std::vector<int> before = SubscriberCounts();
    engine::Ref<DerbyGame> first = MakeManager();
    RunFrame();
    const std::vector<int> withOne = SubscriberCounts();
    EXPECT_NE(withOne, before) << "the manager listens to nothing";
    EXPECT_EQ(withOne.back(), before.back() + 1) << "a sign-out would leave the park override standing";

    engine::Destroy(&first->GetNode());
    RunFrame();
    EXPECT_FALSE(first);
    // The commentator stays for the next derby; the manager's own handlers and those of its parts go with it.
    DerbyEvents& events = DerbyGame::Events();
    EXPECT_EQ(events.DerbyGameEnd.Count(), 0);
    EXPECT_EQ(events.DerbyTurnOver.Count(), 0);
    EXPECT_EQ(Session::Current().OnSessionEnded.Count(), before.back()) << "the destroyed manager still listens";

    engine::Ref<DerbyGame> second = MakeManager();
    RunFrame();
    EXPECT_EQ(DerbyGame::Instance(), second);
    // Comparing the whole list catches a handler missing after the re-creation as well as one
    // added twice. If the commentator that stayed subscribed again for the second manager, a count
    // would stand one above withOne.
    EXPECT_EQ(SubscriberCounts(), withOne);
}

TEST_F(DerbyManager, TheLaterSwingIndicatorsReplaceTheEarlierOnes) {
    engine::Ref<DerbyGame> derby = MakeManager();
    std::vector<std::string> shown;
    // Each action copies its text but refers to the shown list, so that list has to outlive the
    // calls.
    const auto show = [&shown](std::string what) { return [&shown, what] { shown.push_back(what); }; };
    derby->SetEarlyLateIndicatorActions(show("early 1"), show("late 1"), show("inside 1"), show("outside 1"));
    // The second call passes three actions and a null, which covers both cases: a replaced action
    // and one that must end up empty.
    derby->SetEarlyLateIndicatorActions(show("early 2"), show("late 2"), show("inside 2"), nullptr);
    const DerbyIndicatorActions& actions = derby->IndicatorActions();
    actions.showEarly();
    actions.showLate();
    actions.showInside();
    EXPECT_EQ(shown, (std::vector<std::string>{"early 2", "late 2", "inside 2"}));
    EXPECT_FALSE(actions.showOutside) << "an action left out is not kept from before";
}

}  // namespace
}  // namespace game
