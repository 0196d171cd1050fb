/*
 * Checks how a crowd of three animated fans answers the events of a match. The tests raise the
 * match's events or call CrowdManager directly, let enough time run for the staggered changes to
 * arrive, and then read the mood and the reaction back from each fan's animator parameters. Those
 * parameters are the only view of the outcome, so their names in the graph must match the ones the
 * helpers use.
 */
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/stadium/crowd/crowd_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using eCrowdReactions = CrowdManager::eCrowdReactions;

/// Three fans in the stands of a running match that has no score yet, so that only the plays move their moods.
class ThreeFans : public EngineTest {
protected:
    ThreeFans() {
        auto graph = std::make_shared<engine::AnimatorGraph>();
        graph->parameters = {{"crowdMood", engine::ParameterKind::Float},
                             {"reactType", engine::ParameterKind::Int},
                             {"react", engine::ParameterKind::Trigger},
                             {"isReact", engine::ParameterKind::Bool},
                             {"returnToIdle", engine::ParameterKind::Trigger}};
        graph->layers.emplace_back().states.resize(1);
        graph->layers[0].states[0].path = "Watch";
        graph->Compile();

        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        engine::Node* loop = engine::CreateNode("Match");
        loop->AddComponent<SimulationManager>()->SetPause(false);
        match = loop->AddComponent<BallGameModel>();
        // The model is switched off, and the tests raise its events by hand.
        match->SetEnabled(false);
        crowd = engine::CreateNode("Crowd")->AddComponent<CrowdManager>();
        for (int i = 0; i < 3; ++i) {
            engine::Animator* fan = engine::CreateNode("Fan", &crowd->GetNode())->AddComponent<engine::Animator>();
            fan->SetGraph(graph);
            // Fans are added in order, so an index into crowdAnimators names the same fan in every
            // helper.
            crowd->crowdAnimators.emplace_back(fan);
        }
        RunFrame();
    }

    std::vector<float> Moods() const {
        std::vector<float> moods;
        for (engine::Animator* fan : crowd->crowdAnimators) {
            moods.push_back(fan->GetFloat("crowdMood"));
        }
        return moods;
    }

    // Writes straight to the animators and so goes round the crowd's own rules: no play reset is
    // needed and no range is applied.
    void SetMoods(const std::vector<float>& moods) const {
        for (size_t i = 0; i < moods.size(); ++i) {
            crowd->crowdAnimators[i]->SetFloat("crowdMood", moods[i]);
        }
    }

    /// Long enough for a sweep over the three fans and for their reactions to come due.
    void LetTheStandsSettle() { RunSeconds(3 * 2.0f + 0.2f); }

    // The parameter keeps its value after a reaction is over, so this gives the last reaction the
    // fan played, not proof that one is running now.
    eCrowdReactions Reaction(int fan) const {
        return static_cast<eCrowdReactions>(crowd->crowdAnimators[fan]->GetInt("reactType"));
    }

    BallGameModel* match = nullptr;
    CrowdManager* crowd = nullptr;
};

// Of the two changes made after the reset only one may count: the middle fan goes from 5 to about
// 7, not 9. The first fan would reach 11.8 and is held at 10. The tolerance leaves room for each
// fan's change to differ by up to a tenth of its size, 0.2 for a change of 2.
TEST_F(ThreeFans, OnlyTheFirstMoodChangeAfterAPlayResetGoesThroughAndMoodsStayInTheirRange) {
    SetMoods({9.8f, 5.0f, 0.2f});
    crowd->ChangeMood(2.0f);
    LetTheStandsSettle();
    EXPECT_EQ(Moods(), (std::vector{9.8f, 5.0f, 0.2f})) << "no play has been reset yet";

    match->OnPlayReset.Raise(false, false);
    crowd->ChangeMood(2.0f);
    crowd->ChangeMood(2.0f);
    LetTheStandsSettle();
    const std::vector<float> raised = Moods();
    EXPECT_EQ(raised[0], 10.0f);
    EXPECT_NEAR(raised[1], 7.0f, 0.2f + 1e-5f);
    EXPECT_NEAR(raised[2], 2.2f, 0.2f + 1e-5f);
    EXPECT_NEAR(crowd->AverageMood(), (raised[0] + raised[1] + raised[2]) / 3, 1e-5f);

    SetMoods({9.8f, 5.0f, 0.2f});
    crowd->UpdateCrowdMood(-0.5f);
    LetTheStandsSettle();
    EXPECT_NEAR(Moods()[0], 9.3f, 0.05f + 1e-5f) << "the change that needs no play reset";
    // 0.2 less about 0.5 would fall below zero, so the mood is held at the bottom of its range.
    EXPECT_EQ(Moods()[2], 0.0f);
}

TEST_F(ThreeFans, EveryThirdOutOfTheCrowdsCountIsTheThirdOutOfTheInning) {
    // Raises the outs back to back and lets time pass only after the last, so what fan 0 shows at
    // the end is the reaction to that last out. The count carries over between calls: 2, then 3,
    // then 1 of the next inning, then 3 again.
    const auto reactionsToOuts = [&](int outs) {
        for (int out = 0; out < outs; ++out) {
            match->OnOut.Raise(nullptr, eOutType{}, 0);
        }
        LetTheStandsSettle();
        return Reaction(0);
    };
    EXPECT_EQ(reactionsToOuts(2), eCrowdReactions::FirstOrSecondOutOfInning);
    EXPECT_EQ(reactionsToOuts(1), eCrowdReactions::ThirdOutOfInning);
    EXPECT_EQ(reactionsToOuts(1), eCrowdReactions::FirstOrSecondOutOfInning) << "the count starts again";
    EXPECT_EQ(reactionsToOuts(2), eCrowdReactions::ThirdOutOfInning);

    match->OnRunnerTouchedBase.Raise(nullptr, eBaseType::ke_SecondBase);
    LetTheStandsSettle();
    EXPECT_EQ(Reaction(2), eCrowdReactions::BaseHit);
    match->OnRunnerTouchedBase.Raise(nullptr, eBaseType::ke_HomePlate);
    LetTheStandsSettle();
    EXPECT_EQ(Reaction(2), eCrowdReactions::RunScores);
}

// A fan has one reaction in waiting: a newer one plays the waiting one at once and then waits its own turn.
TEST_F(ThreeFans, ANewReactionPlaysTheOneStillWaitingFirst) {
    // A value set beforehand, so that a reaction played later can be told from one that was never
    // played.
    constexpr int kNoReaction = -1;
    for (engine::Animator* fan : crowd->crowdAnimators) {
        fan->SetInt("reactType", kNoReaction);
    }
    crowd->PlayReactAnimation(eCrowdReactions::Error);
    EXPECT_EQ(engine::ToInt(Reaction(0)), kNoReaction) << "no fan reacts within a tenth of a second";

    crowd->PlayReactAnimation(eCrowdReactions::RunnerStartsStealBase);
    // No frame has run since the first call, so the waiting reaction must have been played inside
    // the second call itself.
    for (int fan = 0; fan < 3; ++fan) {
        EXPECT_EQ(Reaction(fan), eCrowdReactions::Error) << "fan " << fan << " did not play his waiting reaction";
    }
    LetTheStandsSettle();
    for (int fan = 0; fan < 3; ++fan) {
        EXPECT_EQ(Reaction(fan), eCrowdReactions::RunnerStartsStealBase) << "fan " << fan;
    }
}

// While the live fans are switched off they hold what was theirs: a fan's reaction waits for him, and his mood is
// given back when the source comes on again.
TEST_F(ThreeFans, AFanSwitchedOffKeepsHisReactionAndHisMoodForWhenHeComesBack) {
    engine::Node& second = crowd->crowdAnimators[1]->GetNode();
    second.SetActive(false);
    crowd->PlayReactAnimation(eCrowdReactions::HomeRun);
    LetTheStandsSettle();
    EXPECT_EQ(Reaction(0), eCrowdReactions::HomeRun);
    EXPECT_NE(Reaction(1), eCrowdReactions::HomeRun) << "a fan who is off reacts";
    second.SetActive(true);
    RunFrame();
    EXPECT_EQ(Reaction(1), eCrowdReactions::HomeRun) << "the fan lost his reaction while he was off";

    // Switching the source off forgets what its animators were told, as the zeros stand for here.
    SetMoods({4.0f, 6.0f, 8.0f});
    // The moods have to be in the animators before this call, since they are what the crowd gives
    // back. The zeros written while the source is off must not replace them.
    crowd->ToggleCrowdSource(false);
    SetMoods({0.0f, 0.0f, 0.0f});
    crowd->ToggleCrowdSource(true);
    EXPECT_EQ(Moods(), (std::vector{4.0f, 6.0f, 8.0f}));
}

}  // namespace
}  // namespace game
