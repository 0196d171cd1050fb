/*
 * Plays small clips on a component and checks what a ClipPlayer writes into it frame by frame. The
 * fixture puts a ClipCounter and a ClipPlayer on one node; the clips name the counter's field and
 * method as text, and the registration below lets playback reach them. The tests drive time with
 * RunFrames and read the outcome through Level, Beats and the clip states. Their numbers rest on a
 * frame of 1/60 s, so 30 frames are half a second.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {

class ClipCounter : public Component {
    ENGINE_DESCRIBED(ClipCounter);

public:
    void OnBeat() { ++beats; }

    float level = 0.0f;
    int beats = 0;
};

// The clips' JSON reaches the component through these strings, so they must match the "component",
// "field" and "method" values in Spawn. beats is not registered, as only C++ code reads it.
ENGINE_TYPE(ClipCounter, Component) {
    type.Field("level", &ClipCounter::level);
    type.Method("OnBeat", &ClipCounter::OnBeat);
}

namespace {

/// Three clips of one field: "low" holds it at 0, "high" at 10, "ramp" moves it from 0 to 10 over a second and beats
/// at 0.5 s.
class ClipPlayerTest : public ContentTest {
protected:
    // Must run before Level or Beats, which read through a null _counter until then. The files
    // have to be written before LoadAsset asks for them. Counter and player share a node, since a
    // track names a component but no node.
    ClipPlayer& Spawn() {
        WriteResource("low.json", R"({"type": "AnimationClip", "name": "low", "length": 1, "loop": true,
            "tracks": [{"component": "ClipCounter", "field": "level", "keys": [[0, 0], [1, 0]]}]})");
        WriteResource("high.json", R"({"type": "AnimationClip", "name": "high", "length": 1, "loop": true,
            "tracks": [{"component": "ClipCounter", "field": "level", "keys": [[0, 10], [1, 10]]}]})");
        WriteResource("ramp.json", R"({"type": "AnimationClip", "name": "ramp", "length": 1,
            "tracks": [{"component": "ClipCounter", "field": "level", "keys": [[0, 0], [1, 10]]}],
            "events": [{"time": 0.5, "method": "OnBeat"}]})");
        Node* node = CreateNode("Lamp");
        _counter = node->AddComponent<ClipCounter>();
        ClipPlayer* player = node->AddComponent<ClipPlayer>();
        for (const char* name : {"low.json", "high.json", "ramp.json"}) {
            player->AddClip(LoadAsset<AnimationClip>(name));
        }
        return *player;
    }

    float Level() const { return _counter->level; }
    int Beats() const { return _counter->beats; }

private:
    ClipCounter* _counter = nullptr;
};

TEST_F(ClipPlayerTest, EachClipHasItsStateAndPlayingOneStopsTheOthersOfItsLayer) {
    ClipPlayer& player = Spawn();
    EXPECT_EQ(player.GetClip("ramp")->name, "ramp");
    EXPECT_EQ(player.GetClip("none"), nullptr);
    EXPECT_EQ(player.GetState("none"), nullptr);
    ASSERT_NE(player.GetState("high"), nullptr);
    EXPECT_EQ(player.GetState("high")->Clip(), player.GetClip("high"));

    player.Play("high");
    RunFrames(6);
    EXPECT_FLOAT_EQ(Level(), 10.0f);
    player.Play("ramp");
    EXPECT_FALSE(player.IsPlaying("high"));
    EXPECT_TRUE(player.IsPlaying("ramp"));
    // Half of the one-second ramp: the time is 30 / 60 = 0.5 s and the level 10 * 0.5 = 5.
    RunFrames(30);
    EXPECT_NEAR(player.GetState("ramp")->Time(), 0.5f, 1e-4f);
    EXPECT_NEAR(Level(), 5.0f, 1e-3f);

    // Playing what plays goes on where it is; a stop rewinds.
    player.Play("ramp");
    EXPECT_NEAR(player.GetState("ramp")->Time(), 0.5f, 1e-4f);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.GetState("ramp")->Time(), 0.0f);
}

TEST_F(ClipPlayerTest, AClipThatPlaysOnceStopsAtItsEndAndALoopGoesRoundWithItsEvents) {
    ClipPlayer& player = Spawn();
    player.Play("ramp");
    // 70 frames are about 1.17 s, past the end, yet the level stays at the last key and the event
    // counts once.
    RunFrames(70);
    EXPECT_FALSE(player.IsPlaying("ramp"));
    EXPECT_FLOAT_EQ(Level(), 10.0f);
    EXPECT_EQ(Beats(), 1);

    // The same clip made to loop by its state beats on every lap and wraps its time.
    player.GetState("ramp")->SetWrapMode(ClipWrap::Loop);
    player.Play("ramp");
    // 140 frames are 2.33 s: the beats at 0.5 s and 1.5 s are passed, the one at 2.5 s is not, and
    // taking off two laps leaves 1/3 s.
    RunFrames(140);
    EXPECT_TRUE(player.IsPlaying("ramp"));
    EXPECT_EQ(Beats(), 1 + 2);
    EXPECT_NEAR(player.GetState("ramp")->Time(), 1.0f / 3.0f, 1e-3f);

    // The player's own setting reaches the states that leave it to the player.
    player.Stop();
    player.GetState("ramp")->SetWrapMode(ClipWrap::Default);
    player.SetWrapMode(ClipWrap::Once);
    player.GetState("low")->SetWrapMode(ClipWrap::Default);
    // low.json itself asks to loop, so its stop shows that the player's Once wins over the clip
    // when the state says Default.
    player.Play("low");
    RunFrames(70);
    EXPECT_FALSE(player.IsPlaying("low"));
}

TEST_F(ClipPlayerTest, ACrossFadeBlendsTheTwoClipsAndStopsTheOldOneOnceFadedOut) {
    ClipPlayer& player = Spawn();
    player.Play("low");
    RunFrames(1);
    player.CrossFade("high", 0.5f);
    EXPECT_EQ(player.GetState("high")->Weight(), 0.0f);
    // Half of the 30-frame fade: 0 * 0.5 + 10 * 0.5 = 5.
    RunFrames(15);
    EXPECT_NEAR(player.GetState("high")->Weight(), 0.5f, 1e-3f);
    EXPECT_NEAR(player.GetState("low")->Weight(), 0.5f, 1e-3f);
    EXPECT_NEAR(Level(), 5.0f, 1e-2f);
    // One frame more than the 15 that are left, so rounding in the summed frame times can't leave
    // the fade just short of its end.
    RunFrames(16);
    EXPECT_FALSE(player.IsPlaying("low"));
    EXPECT_NEAR(Level(), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(player.GetState("high")->Weight(), 1.0f);

    // No time is a cut.
    player.CrossFade("low", 0.0f);
    EXPECT_FALSE(player.IsPlaying("high"));
    RunFrames(1);
    EXPECT_FLOAT_EQ(Level(), 0.0f);
}

TEST_F(ClipPlayerTest, AHigherLayerIsWrittenOverTheLowerAndHisWeightLetsItShowThrough) {
    ClipPlayer& player = Spawn();
    // The layer is set before Play, or else playing "high" would stop "low" as a clip of the same
    // layer.
    player.GetState("high")->SetLayer(1);
    player.Play("low");
    player.Play("high");
    EXPECT_TRUE(player.IsPlaying("low")) << "a clip of another layer plays on";
    RunFrames(2);
    EXPECT_FLOAT_EQ(Level(), 10.0f);

    // The upper layer now gives a quarter and the lower one the rest: 0 * 0.75 + 10 * 0.25 = 2.5.
    player.GetState("high")->SetWeight(0.25f);
    RunFrames(1);
    EXPECT_NEAR(Level(), 2.5f, 1e-4f);

    // The state's speed and the player's multiply.
    player.Play("ramp");
    player.GetState("ramp")->SetSpeed(0.5f);
    player.SetSpeed(2.0f);
    // 0.5 * 2 = 1, so 30 frames move the time by 0.5 s, as at plain speed.
    RunFrames(30);
    EXPECT_NEAR(player.GetState("ramp")->Time(), 0.5f, 1e-4f);
}

TEST_F(ClipPlayerTest, ALayerWhoseWeightsSumBelowOneGivesEachStateItsOwnShareAndTheLowerLayersTheRest) {
    WriteResource("mid.json", R"({"type": "AnimationClip", "name": "mid", "length": 1, "loop": true,
        "tracks": [{"component": "ClipCounter", "field": "level", "keys": [[0, 4], [1, 4]]}]})");
    WriteResource("base.json", R"({"type": "AnimationClip", "name": "base", "length": 1, "loop": true,
        "tracks": [{"component": "ClipCounter", "field": "level", "keys": [[0, 2], [1, 2]]}]})");
    ClipPlayer& player = Spawn();
    player.AddClip(LoadAsset<AnimationClip>("mid.json"));
    player.AddClip(LoadAsset<AnimationClip>("base.json"));
    player.GetState("high")->SetLayer(1);
    player.GetState("mid")->SetLayer(1);
    player.Play("base");
    player.Play("high");
    player.GetState("high")->SetWeight(0.5f);
    // Half in already, "high" makes way for "mid": for a while the upper layer holds less than the whole.
    player.CrossFade("mid", 1.0f);
    RunFrames(15);
    const float high = player.GetState("high")->Weight();
    const float mid = player.GetState("mid")->Weight();
    ASSERT_GT(high, 0.0f);
    ASSERT_GT(mid, 0.0f);
    // Keeps the case meaningful: at least a tenth must be left for "base" to show through.
    ASSERT_LT(high + mid, 0.9f);
    // With weights of 0.25 and 0.25, for example, this gives 2 * 0.5 + 10 * 0.25 + 4 * 0.25 = 4.5,
    // whereas scaling the layer up to a full weight would hide "base" and give 7.
    EXPECT_NEAR(Level(), 2.0f * (1.0f - high - mid) + 10.0f * high + 4.0f * mid, 1e-3f);
}

}  // namespace
}  // namespace engine
