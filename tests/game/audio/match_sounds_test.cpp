#include "game/audio/match_sounds.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/template.h"
#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/audio/audio_scripts.h"
#include "game/audio/crowd_vo.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The sound of the game and a match with the umpire's voice and the players' sounds beneath it, and no players.
class MatchSounds : public EngineTest {
protected:
    MatchSounds() {
        engine::InstantiateTemplate("audio/audio_scripts.json");
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        match = engine::CreateNode("Match")->AddComponent<BallGameModel>();
        match->SetEnabled(false);
        engine::Node* sounds = engine::CreateNode("Sounds", &match->GetNode());
        sounds->AddComponent<UmpireVO>();
        gameplay = sounds->AddComponent<GameplaySound>();
    }

    /// The sounds of the game and the umpire that start while `raise` runs.
    static std::vector<std::string> Heard(const std::function<void()>& raise) {
        engine::Audio& mixer = engine::Global<engine::Audio>();
        mixer.StopAll(0.0f);
        raise();
        std::vector<std::string> heard;
        for (const char* category : {"Gameplay", "VO"}) {
            for (const engine::Ref<engine::Voice>& voice : mixer.VoicesInCategory(category)) {
                heard.push_back(voice->Id());
            }
        }
        return heard;
    }

    BallGameModel* match = nullptr;
    GameplaySound* gameplay = nullptr;
};

// Each event of the match that makes a sound makes its own, and only that one; the umpire calls only strike-outs and
// walks, and a bunt is never heard as a swing.
TEST_F(MatchSounds, EachEventOfTheMatchSoundsItsOwnCallOrNone) {
    using Sounds = std::vector<std::string>;
    const struct {
        const char* event;
        std::function<void()> raise;
        Sounds heard;
    } events[] = {
        {"a strike-out", [&] { match->OnOut.Raise(nullptr, eOutType::StrikeOut, 1); }, {"vo_umpire_strikeout"}},
        {"a fly out", [&] { match->OnOut.Raise(nullptr, eOutType::FlyOut, 1); }, {}},
        {"a walk", [&] { match->OnOffenseEvent.Raise(eOffenseEvent::Walk, nullptr, 0); }, {"vo_umpire_walk"}},
        {"a hit batter", [&] { match->OnOffenseEvent.Raise(eOffenseEvent::HitByPitch, nullptr, 0); }, {}},
        {"a bunt",
         [&] { match->OnBallHit.Raise(eHitType::Bunt, eDefensePosition::ke_Pitcher); },
         {"sfx_gameplay_bunt"}},
        {"a pitch caught", [&] { match->OnPitchCaught.Raise(); }, {"sfx_gameplay_catcher_catch"}},
        {"a ball caught", [&] { match->OnBallCaught.Raise(nullptr); }, {"sfx_gameplay_fielder_catch"}},
        {"a throw", [&] { match->OnBallThrown.Raise(eThrowLocation{}, eThrowType{}); }, {"sfx_gameplay_throw"}},
        {"a catch missed untouched", [&] { match->OnCatchFailed.Raise(nullptr, true, false, false); }, {}},
    };
    for (const auto& event : events) {
        EXPECT_EQ(Heard(event.raise), event.heard) << event.event;
    }

    gameplay->Dispose();
    EXPECT_EQ(Heard([&] { match->OnPitchCaught.Raise(); }), Sounds{}) << "once the players' sounds are disposed of";
    EXPECT_EQ(Heard([&] { match->OnOut.Raise(nullptr, eOutType::StrikeOut, 1); }), Sounds{"vo_umpire_strikeout"});
}

/// The crowd's voice under a match that has no ball, no runners and no score, so that its floor is the quietest one;
/// its intensity steps are long enough to reach their target at once.
class CrowdVoice : public EngineTest {
protected:
    CrowdVoice() {
        engine::InstantiateTemplate("audio/audio_scripts.json");
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        engine::Node* loop = engine::CreateNode("Match");
        loop->AddComponent<SimulationManager>();
        match = loop->AddComponent<BallGameModel>();
        match->SetEnabled(false);
        crowd = engine::CreateNode("CrowdVoice", loop)->AddComponent<CrowdVO>();
        for (const char* pace : {"crowdIntensityRise", "crowdIntensityFalloff"}) {
            engine::Reflected::Of(*crowd).FindField(pace).Set(engine::Curve::Constant(1000.0f));
        }
    }

    /// What the crowd says it does while `raise` runs.
    std::vector<std::string> Logged(const std::function<void()>& raise) const {
        engine::Reflected::Of(*crowd).FindField("DebugCrowdAudio").Set(true);
        std::vector<std::string> logged;
        const engine::LogSink sink(
            [&](const engine::LogEntry& entry) {
                if (constexpr std::string_view kPrefix = "AUDIO CROWD : "; entry.text.starts_with(kPrefix)) {
                    logged.emplace_back(entry.text.substr(kPrefix.size()));
                }
            },
            engine::LogLevel::Info);
        raise();
        return logged;
    }

    float IntensityAfterAStep() const {
        crowd->Execute(0.02f);
        return engine::Reflected::Of(*crowd).FindField("crowdIntensity").Get<float>();
    }
    static float QuietestFloor() { return 5.0f + std::sin(engine::Time::Now() * 0.5f) * 5.0f; }

    BallGameModel* match = nullptr;
    CrowdVO* crowd = nullptr;
};

TEST_F(CrowdVoice, SpikesShareTheHeadroomAboveTheIntensityAtWhichTheyBegan) {
    engine::Reflected::Of(*crowd).FindField("crowdIntensity").Set(40.0f);
    crowd->ApplyCrowdSpike({.crowdSpikeValue = 0.21f, .crowdSpikeLifetime = 1000.0}, true);
    crowd->ApplyCrowdSpike({.crowdSpikeValue = 0.34f, .crowdSpikeLifetime = 1000.0}, true);
    EXPECT_NEAR(IntensityAfterAStep(), 68.716f, 1e-3f);
    EXPECT_NEAR(IntensityAfterAStep(), 68.716f, 1e-3f) << "the spikes count from where they began, not from their top";

    crowd->ApplyCrowdSpike({.crowdSpikeValue = 1.0f, .crowdSpikeLifetime = 1000.0}, true);
    crowd->ApplyCrowdSpike({.crowdSpikeValue = 1.0f, .crowdSpikeLifetime = 1000.0}, true);
    EXPECT_FLOAT_EQ(IntensityAfterAStep(), 100.0f);

    crowd->ResetCrowdSpike();
    const float quiet = IntensityAfterAStep();
    EXPECT_NEAR(quiet, QuietestFloor(), 1e-4f);

    // The home crowd cheers less for the other side.
    crowd->ApplyCrowdSpike({.crowdSpikeValue = 0.21f, .crowdSpikeLifetime = 1000.0}, false);
    EXPECT_NEAR(IntensityAfterAStep(), quiet + (100.0f - quiet) * 0.21f * 0.618f, 1e-3f);

    crowd->ApplyCrowdSpike({.crowdSpikeValue = 0.5f, .crowdSpikeLifetime = -1.0}, true);
    IntensityAfterAStep();
    EXPECT_NEAR(IntensityAfterAStep(), quiet + (100.0f - quiet) * 0.21f * 0.618f, 1e-3f)
        << "a spike whose time is up is gone at the next step";
}

// A match that has no ball, no runners, no batter or no catch behind an event still hears the rest of it.
TEST_F(CrowdVoice, EventsWithoutABallRunnersABatterOrACatchAreAnsweredAsFarAsTheyCanBe) {
    using Texts = std::vector<std::string>;
    const struct {
        const char* event;
        std::function<void()> raise;
        Texts logged;
    } events[] = {
        {"a catch without a fielder", [&] { match->OnBallCaught.Raise(nullptr); }, {}},
        {"a line drive without a ball",
         [&] { match->OnBallHit.Raise(eHitType::LineDrive, eDefensePosition::ke_CenterField); },
         {"Ball Hit LineDrive"}},
        {"a strike without a batter", [&] { match->OnPitchResult.Raise(PlayResult::Strike); }, {}},
        {"a throw without runners",
         [&] { match->OnBallThrown.Raise(eThrowLocation::ke_SecondBase, eThrowType::OutAttempt); },
         {}},
        {"a pick-off", [&] { match->OnPickOffIntent.Raise(eThrowLocation::ke_FirstBase); }, {"PickOff Attempt"}},
    };
    for (const auto& event : events) {
        EXPECT_EQ(Logged(event.raise), event.logged) << event.event;
    }

    crowd->ResetCrowdSpike();
    const float quiet = IntensityAfterAStep();
    match->OnBallHit.Raise(eHitType::FlyBall, eDefensePosition::ke_CenterField);
    EXPECT_NEAR(IntensityAfterAStep(), quiet + (100.0f - quiet) * 0.34f, 1e-3f) << "a fly ball without a ball is fair";
    match->OnPitchResult.Raise(PlayResult::Foul);
    EXPECT_NEAR(IntensityAfterAStep(), quiet, 1e-4f) << "a foul without a batter still quiets the crowd";
}

}  // namespace
}  // namespace game
