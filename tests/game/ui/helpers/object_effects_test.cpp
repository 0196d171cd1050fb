#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/helpers/object_effects.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Spinner : public EngineTest {
protected:
    /// The ball that turns in the game's spinner, three hundred degrees a second.
    static engine::Node& Ball(engine::Node& spinner) { return *spinner.FindDescendant("Ball"); }

    static float Angle(engine::Node& spinner) { return Ball(spinner).LocalEulerAngles().z; }
};

TEST_F(Spinner, ShowsTheAngleOfTheGamesClockHoweverManyFramesItWasHidden) {
    engine::Node& shown = *engine::InstantiateTemplate("UI/kit/spinner.json");
    engine::Node& hidden = *engine::InstantiateTemplate("UI/kit/spinner.json");
    RunFrames(3);
    const float before = Angle(shown);
    // A sixth of a second: fifty degrees.
    RunFrames(10);
    EXPECT_NEAR(std::remainder(Angle(shown) - before + 50.0f, 360.0f), 0.0f, 0.01f);

    // As the saving icon is, when the disk takes a few frames more in one run than in another.
    hidden.SetActive(false);
    RunFrames(7);
    hidden.SetActive(true);
    RunFrames(2);
    EXPECT_NEAR(std::remainder(Angle(hidden) - Angle(shown), 360.0f), 0.0f, 0.01f);
}

using ObjectEffects = EngineTest;

TEST_F(ObjectEffects, ADepthPutsTheHindmostWidgetOfTheSubtreeOnItAndKeepsTheGapsAbove) {
    engine::Node* root = engine::CreateNode("Panel");
    auto* depth = root->AddComponent<UIObjectDepth>();
    std::vector<engine::Sprite*> sprites;
    for (const int each : {5, 3, 9}) {
        engine::Node* child = engine::CreateNode("Sprite", root);
        sprites.push_back(child->AddComponent<engine::Sprite>());
        sprites.back()->SetDepth(each);
    }
    // A hidden widget moves with the others.
    sprites.back()->GetNode().SetActive(false);

    for (int write = 0; write < 2; ++write) {
        depth->SetDepth(10);
        EXPECT_EQ(sprites[0]->Depth(), 12);
        EXPECT_EQ(sprites[1]->Depth(), 10);
        EXPECT_EQ(sprites[2]->Depth(), 16);
    }
}

TEST_F(ObjectEffects, AnAlphaReachesHiddenWidgetsBelowItsNode) {
    engine::Node* root = engine::CreateNode("Panel");
    auto* alpha = root->AddComponent<UIObjectAlpha>();
    engine::Node* child = engine::CreateNode("Sprite", root);
    auto* sprite = child->AddComponent<engine::Sprite>();
    child->SetActive(false);
    alpha->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.25f);
}

}  // namespace
}  // namespace game
