/*
 * Checks the two sign animations: one drives a node's height through a clip player, the other
 * concerns itself only with a renderer's material. The clip tests build their sign through Spawn,
 * which must run before Height because it fills in the node that Height reads. From there they
 * start clips, let frames pass and read the clip state, the height or the logged warnings. Time
 * moves only through RunFrames, at 60 frames to the second, so frame counts stand for clip times.
 * The material test builds its own nodes and never calls Spawn.
 */
#include "framework/scene/kelm_animation.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace framework {
namespace {

/// A sign whose clip player holds "blink" (one second, plays once) and "glow" (half a second, loops), both moving the
/// node up.
class AnimatedSign : public ContentTest {
protected:
    // The player and both its clips are in place before the animation component is added, so the
    // component finds them whenever it looks for them. The reference returned belongs to the node
    // and is good for as long as the node is.
    Kelm_AnimationLegacy& Spawn() {
        WriteResource("blink.json", R"({"type": "AnimationClip", "name": "blink", "length": 1,
            "tracks": [{"field": "position.y", "keys": [[0, 0], [1, 10]]}]})");
        // Both keys hold 20 while blink never rises above 10, so the height alone tells which clip
        // is in charge.
        WriteResource("glow.json", R"({"type": "AnimationClip", "name": "glow", "length": 0.5,
            "tracks": [{"field": "position.y", "keys": [[0, 20], [0.5, 20]]}]})");
        _sign = engine::CreateNode("Sign");
        auto* player = _sign->AddComponent<engine::ClipPlayer>();
        player->AddClip(engine::LoadAsset<engine::AnimationClip>("blink.json"));
        player->AddClip(engine::LoadAsset<engine::AnimationClip>("glow.json"));
        return *_sign->AddComponent<Kelm_AnimationLegacy>();
    }

    float Height() const { return _sign->LocalPosition().y; }

private:
    engine::Node* _sign = nullptr;
};

TEST_F(AnimatedSign, TheCurrentAnimationIsNeitherRestartedNorSpedUpUntilItIsStopped) {
    Kelm_AnimationLegacy& animation = Spawn();
    animation.SetGlobalAnimationSpeed(2.0f);
    // The speed asked for is multiplied by the global one: 0.5 * 2 = 1, so blink runs at its
    // natural pace and 30 frames bring it to 0.5 s.
    animation.PlayAnim("blink", 0.5f);
    ASSERT_NE(animation.GetCurrentAnimation(), nullptr);
    EXPECT_FLOAT_EQ(animation.GetCurrentAnimation()->Speed(), 1.0f);
    RunFrames(30);

    // Blink is still the current animation, so the whole call is dropped, with its loop mode and
    // its speed of 3. Had it been taken, the speed would read 6 and the time would be back at 0.
    animation.PlayAnim("blink", Kelm_Animation::WrapMode::Loop, 3.0f);
    EXPECT_FLOAT_EQ(animation.GetCurrentAnimation()->Speed(), 1.0f);
    EXPECT_NEAR(animation.GetCurrentAnimation()->Time(), 0.5f, 1e-4f);
    // With the 30 frames before, this makes 61, one past the 60 that a clip of one second needs. A
    // looping clip would not be done here.
    RunFrames(31);
    EXPECT_TRUE(animation.IsAnimDone()) << "it still plays once";

    // Stopping forgets the current name, and that is what lets the same clip start again from 0,
    // now at 1 * 2 = 2.
    animation.Stop();
    EXPECT_EQ(animation.CurrentAnimName(), "");
    animation.PlayAnim("blink");
    EXPECT_FALSE(animation.IsAnimDone());
    EXPECT_EQ(animation.GetCurrentAnimation()->Time(), 0.0f);
    EXPECT_FLOAT_EQ(animation.GetCurrentAnimation()->Speed(), 2.0f);
}

TEST_F(AnimatedSign, AnAnimationThatDoesNotExistIsRefusedWithOneWarning) {
    Kelm_AnimationLegacy& animation = Spawn();
    animation.PlayAnim("blink");
    // Twelve frames are 0.2 s, so blink is still under way when the refused calls come and can be
    // seen to survive them.
    RunFrames(12);
    std::vector<std::string> warnings;
    // The sink writes into the list by reference; being declared after it, the sink is destroyed
    // first.
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning || entry.channel == "Warning") {
            warnings.emplace_back(entry.text);
        }
    });
    animation.PlayAnim("wave");
    animation.CrossFade("wave", 0.2f);
    // A sign placed without a clip player refuses every name the same way, and the rest leaves it be.
    auto& bare = *engine::CreateNode("Bare")->AddComponent<Kelm_AnimationLegacy>();
    bare.PlayAnim("blink");
    bare.SetAnimationLayer("blink", 1);
    bare.SetCurrentAnimSpeed(2.0f);
    bare.SetAnimEnable(false);
    bare.Stop();
    // Each refused call adds one line headed by the node's name. The four calls on the bare sign
    // after PlayAnim add none.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Sign animation \"wave\" does not exist!",
                                                  "Sign animation \"wave\" does not exist!",
                                                  "Bare animation \"blink\" does not exist!"}));
    EXPECT_EQ(animation.CurrentAnimName(), "blink");
    EXPECT_FALSE(animation.IsAnimDone());
    EXPECT_EQ(animation.GetAnimationState("wave"), nullptr);
    EXPECT_TRUE(bare.IsAnimDone());
    EXPECT_EQ(bare.GetCurrentAnimation(), nullptr);
    EXPECT_EQ(bare.GetClip("blink"), nullptr);
}

TEST_F(AnimatedSign, ACrossFadeMovesFromOneClipToTheOtherAndALayerKeepsTheOtherPlaying) {
    Kelm_AnimationLegacy& animation = Spawn();
    animation.PlayAnim("blink");
    RunFrames(1);
    animation.CrossFade("glow", 0.5f, Kelm_Animation::WrapMode::Loop);
    // Fifteen frames are 0.25 s, half of the fade of 0.5 s, hence a weight of 0.5.
    RunFrames(15);
    const engine::ClipState* blink = animation.GetAnimationState("blink");
    const engine::ClipState* glow = animation.GetAnimationState("glow");
    EXPECT_NEAR(glow->Weight(), 0.5f, 1e-3f);
    EXPECT_TRUE(blink->IsPlaying());
    // Blink alone would stand near 2.7 after 16 frames and the glow alone at 20; an even mix of
    // the two is about 11.3, so both bounds hold only while the clips are blended.
    EXPECT_GT(Height(), 5.0f);
    EXPECT_LT(Height(), 20.0f);
    RunFrames(60);
    EXPECT_FALSE(blink->IsPlaying());
    EXPECT_FALSE(animation.IsAnimDone()) << "the glow loops";
    EXPECT_FLOAT_EQ(Height(), 20.0f);
    EXPECT_EQ(animation.GetClip("glow"), glow->Clip());

    // On a layer of its own the glow stays over the blink.
    animation.SetAnimationLayer("glow", 1);
    // The glow is still the current animation, and without this stop the PlayAnim that follows
    // would be ignored.
    animation.Stop();
    animation.PlayAnim("glow", Kelm_Animation::WrapMode::Loop);
    // Starting blink leaves the glow running, as they no longer share a layer. Ten frames of blink
    // alone would give a height of about 1.7.
    animation.PlayAnim("blink");
    EXPECT_TRUE(glow->IsPlaying());
    RunFrames(10);
    EXPECT_FLOAT_EQ(Height(), 20.0f);
}

TEST_F(AnimatedSign, AMaterialSignIsDoneFromTheStartAndStoppingPutsItsOwnMaterialBack) {
    auto* renderer = engine::CreateNode("Board")->AddComponent<engine::MeshRenderer>();
    const auto own = std::make_shared<engine::Material>();
    renderer->SetSharedMaterial(own);
    auto& animation = *renderer->GetNode().AddComponent<Kelm_AnimationMaterial>();
    EXPECT_TRUE(animation.IsAnimDone());
    RunFrames(3);
    EXPECT_TRUE(animation.IsAnimDone());

    // A foreign material stands in for whatever was shown meanwhile. The one put back is the one
    // the renderer had when the component came to it.
    renderer->SetSharedMaterial(std::make_shared<engine::Material>());
    animation.Stop();
    EXPECT_EQ(renderer->SharedMaterial(), own);
    renderer->SetSharedMaterial(std::make_shared<engine::Material>());
    animation.SetAnimEnable(false);
    EXPECT_EQ(renderer->SharedMaterial(), own) << "enabled or not, it shows its own material";

    // One placed without a renderer has nothing to put back, and is still done.
    auto& bare = *engine::CreateNode("Bare")->AddComponent<Kelm_AnimationMaterial>();
    bare.Stop();
    bare.SetAnimEnable(true);
    RunFrames(1);
    EXPECT_TRUE(bare.IsAnimDone());
}

}  // namespace
}  // namespace framework
