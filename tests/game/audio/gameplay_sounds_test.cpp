#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/core/data/enum.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "game/audio/audio_scripts.h"
#include "game/audio/sound_components.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/vozazezi.h"
#include "game/match/presentation.h"
#include "support/game/first_pitch_test.h"

namespace game {
namespace {

constexpr const char* kWhistle = "sfx_gameplay_fly_ball";

/// The sounds of the ball, heard in a match between its pitches.
class GameplaySounds : public FirstPitchTest {
protected:
    static AudioScripts& Hub() { return *AudioScripts::Instance(); }
    static engine::Audio& Mixer() { return engine::Global<engine::Audio>(); }
};

// The whistle of a high ball rises with its height up to the shipped top of 36 m and is loudest high up and near home:
// as the shipped sound gives it, the pitch is 0.8 on the ground and rises 0.022 a metre, and the level is the product
// of 1 falling to 0.5 over 130 m from home and 0.2 rising to 1 over 30 m of height. The distance is taken at the
// ball's shadow, a hair above the ground.
TEST_F(GameplaySounds, AHighBallsWhistleFollowsItsHeightUpToTheTopAndItsDistanceFromHome) {
    FlyBallSound& whistle = *Hub().GameplayFlyBall;
    whistle.Play();
    const std::vector<engine::Ref<engine::Voice>> voices = Mixer().VoicesOf(kWhistle);
    ASSERT_EQ(voices.size(), 1u);
    engine::Voice& voice = *voices.front();
    const struct {
        const char* where;
        engine::Vec3 ball;
        float pitch;
        float volume;
    } places[] = {
        {"above the top, 50 m out", {30.0f, 45.0f, 40.0f}, 0.8f + 36 * 0.022f, (1.0f - 0.5f * 50 / 130) * 1.0f},
        {"10 m over the plate", {0.0f, 10.0f, 0.0f}, 0.8f + 10 * 0.022f, 1.0f * (0.2f + 0.8f * 10 / 30)},
        {"below the ground, past the curve's end", {-160.0f, -1.0f, 120.0f}, 0.8f, 0.5f * 0.2f},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        Ball().SetPosition(place.ball);
        whistle.OnUpdate();
        EXPECT_NEAR(voice.Pitch(), place.pitch, 1e-4f);
        EXPECT_NEAR(voice.Volume(), place.volume, 1e-3f);
    }
}

// A flight whose top reaches the whistle's least height gets it, one just short does not, and each new flight ends the
// last one's whistle at once.
TEST_F(GameplaySounds, AFlightWhistlesFromTheLeastHeightOnAndEachNewFlightEndsTheLastOnesWhistle) {
    const float least = Hub().GameplayFlyBall->MinHeight();
    Presentation::StartFlyBallSound(least);
    EXPECT_TRUE(Mixer().IsPlaying(kWhistle));
    Presentation::StartFlyBallSound(std::nextafter(least, 0.0f));
    EXPECT_FALSE(Mixer().IsPlaying(kWhistle));
}

// The pitcher's throw sounds by the speed class of the pitch, and a pitch of no class is silent.
TEST_F(GameplaySounds, ThePitchersThrowSoundsBySpeedClass) {
    AwaitThePitch();
    ASSERT_NE(Ball().PitchData(), nullptr);
    const std::shared_ptr<PitchData> thrown = Ball().PitchData();
    const struct {
        PitchSpeedType speed;
        const char* id;
    } pitches[] = {
        {PitchSpeedType::Slow, "sfx_gameplay_pitch_slow"},
        {PitchSpeedType::Medium, "sfx_gameplay_pitch_medium"},
        {PitchSpeedType::Fast, "sfx_gameplay_pitch_fast"},
        {PitchSpeedType::None, nullptr},
    };
    for (const auto& pitch : pitches) {
        SCOPED_TRACE(engine::EnumName(pitch.speed));
        auto classed = std::make_shared<PitchData>(*thrown);
        classed->Type = pitch.speed;
        Ball().SetPitchData(classed);
        Mixer().StopAll(0.0f);
        Hub().GameplayPitcherThrowSound->Play();
        const std::vector<engine::Ref<engine::Voice>> heard = Mixer().VoicesInCategory("Gameplay");
        if (pitch.id == nullptr) {
            EXPECT_TRUE(heard.empty());
            continue;
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard.front()->Id(), pitch.id);
        EXPECT_FLOAT_EQ(heard.front()->Volume(), 1.0f);
    }
    Ball().SetPitchData(thrown);
}

}  // namespace
}  // namespace game
