/*
 * Tests two parts of the park that listen to a match: a group whose figures take a manner from
 * match events, and a bench that records its dugout's place in the match. The match is disabled,
 * so what happens in it comes from the events and records that the tests handle themselves. An
 * event changes the figures within its call, while the repeated writing and the dugout's record
 * need a frame.
 */
#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/bench.h"
#include "game/stadium/character_behaviour.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr int kStressed = 1;

/// A match with no figures, and a group of two figures, a prop between them and a figure standing on the prop.
class FigureGroup : public EngineTest {
protected:
    FigureGroup() {
        // The three figures share this graph. It needs the integer parameter that the group
        // writes, and one state for the animators to stand in; it is compiled before an animator
        // receives it.
        _graph->parameters = {{"Behaviour", engine::ParameterKind::Int}};
        _graph->layers.emplace_back().states.resize(1);
        _graph->layers[0].states[0].path = "Stand";
        _graph->Compile();

        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        match = engine::CreateNode("Match")->AddComponent<BallGameModel>();
        match->SetEnabled(false);
        engine::Node* group = engine::CreateNode("Groundskeepers");
        // The group is still inactive when its behaviour is added, so a test can choose the events
        // it responds to before switching the group on.
        group->SetActive(false);
        first = Figure(group);
        engine::Node* prop = engine::CreateNode("Mower", group);
        onTheProp = Figure(prop);
        last = Figure(group);
        behaviour = group->AddComponent<CharacterBehaviour>();
    }

    engine::Animator* Figure(engine::Node* parent) const {
        engine::Animator* animator = engine::CreateNode("Figure", parent)->AddComponent<engine::Animator>();
        animator->SetGraph(_graph);
        return animator;
    }

    static int Manner(const engine::Animator* figure) { return figure->GetInt("Behaviour"); }

    BallGameModel* match = nullptr;
    CharacterBehaviour* behaviour = nullptr;
    engine::Animator* first = nullptr;
    engine::Animator* onTheProp = nullptr;
    engine::Animator* last = nullptr;

private:
    std::shared_ptr<engine::AnimatorGraph> _graph = std::make_shared<engine::AnimatorGraph>();
};

TEST_F(FigureGroup, TheFlaggedEventsSetTheMannerOfTheChildrenEveryFrameAndNoOthersDo) {
    behaviour->respondToPitchStarted = true;
    behaviour->respondToPlayReset = true;
    behaviour->GetNode().SetActive(true);
    // The figure on the prop starts stressed. Had the group taken it for one of its own, the play
    // reset further down would have set it to 0.
    onTheProp->SetInt("Behaviour", kStressed);
    RunFrame();
    EXPECT_EQ(Manner(first), 0);
    EXPECT_EQ(Manner(last), 0);

    match->OnPitchStarted.Raise();
    EXPECT_EQ(Manner(first), kStressed);
    EXPECT_EQ(Manner(last), kStressed);
    // The group goes through its children in order and leaves this field on the last figure it
    // wrote to.
    EXPECT_EQ(behaviour->animator.Get(), last);
    last->SetInt("Behaviour", 0);
    RunFrame();
    EXPECT_EQ(Manner(last), kStressed) << "the manner is written again each frame";

    match->OnRunScored.Raise(1);
    EXPECT_EQ(Manner(first), kStressed) << "an event that the group was not given";
    match->OnPlayReset.Raise(false, false);
    EXPECT_EQ(Manner(first), 0);
    EXPECT_EQ(Manner(onTheProp), kStressed) << "only the group's own children are its figures";

    behaviour->SetEnabled(false);
    match->OnPitchStarted.Raise();
    EXPECT_EQ(behaviour->enumeratorBehaviour, CharacterBehaviour::Behaviour::Relaxed);
}

TEST_F(FigureGroup, ADugoutIsRecordedOnItsFirstFrameWithAMatchAndOnlyOnce) {
    engine::Destroy(&match->GetNode());
    // With the match gone, the bench spends its first frame with nowhere to record its place. It
    // has to try again later, not give up. The fixture's match pointer must not be used until it
    // is assigned again.
    RunFrame();
    engine::Node* dugout = engine::CreateNode("Dugout");
    dugout->SetPosition({-18.0f, 0.0f, -17.4f});
    Bench* bench = dugout->AddComponent<Bench>();
    bench->Type = TeamSide::Away;
    RunFrame();

    match = engine::CreateNode("Match")->AddComponent<BallGameModel>();
    match->SetEnabled(false);
    EXPECT_EQ(match->Dugouts(TeamSide::Away), engine::kZero);
    RunFrame();
    EXPECT_EQ(match->Dugouts(TeamSide::Away), engine::Vec3(-18.0f, 0.0f, -17.4f));
    EXPECT_EQ(match->Dugouts(TeamSide::Home), engine::kZero);

    bench->SetEnabled(false);
    // Switching the bench off clears its record at once. Switching it on again does not write a
    // second one, even after two frames.
    EXPECT_EQ(match->Dugouts(TeamSide::Away), engine::kZero);
    bench->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(match->Dugouts(TeamSide::Away), engine::kZero);
}

}  // namespace
}  // namespace game
