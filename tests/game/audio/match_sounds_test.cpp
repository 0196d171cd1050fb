/*
 * Raises the events of a match by hand and checks what is heard of them: the voices that start in
 * the mixer, and how the crowd's intensity and log lines answer. Each of the two fixtures builds a
 * small scene from the audio template, a GlobalData and a match, with the listeners on a node
 * beneath the match. The tests are mostly tables of events run in order against that one scene, so
 * what one row sets on the match is still there for the next. Helpers clear the mixer or the
 * crowd's spikes between rows, which keeps each measurement separate.
 */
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
        // The match component is disabled, yet its events can still be raised by hand and still
        // reach their listeners, which is all that these tests need.
        match->SetEnabled(false);
        engine::Node* sounds = engine::CreateNode("Sounds", &match->GetNode());
        sounds->AddComponent<UmpireVO>();
        gameplay = sounds->AddComponent<GameplaySound>();
    }

    /// The sounds of the game and the umpire that start while `raise` runs.
    static std::vector<std::string> Heard(const std::function<void()>& raise) {
        // Stopping every voice first matters because the rows of a test share one mixer: a voice
        // still playing from the row before would be listed again. The result is ordered by
        // category, Gameplay before VO, and not by the time a voice started. A sound in another
        // category is not reported.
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
    // Kept so that a test can dispose of the players' sounds alone; the umpire's component needs
    // no pointer, as it is reached only through the match's events.
    GameplaySound* gameplay = nullptr;
};

// Each event of the match that makes a sound makes its own, and only that one; the umpire calls only strike-outs and
// walks, and a bunt is never heard as a swing.
TEST_F(MatchSounds, EachEventOfTheMatchSoundsItsOwnCallOrNone) {
    using Sounds = std::vector<std::string>;
    // The lambdas capture the fixture and run only when the loop below calls them. An empty list
    // expects silence in both categories, so a row fails on an extra sound as well as on a missing
    // one.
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

    // This has to follow the table, whose rows still need these sounds. The same catch that gave
    // sfx_gameplay_catcher_catch above must now give nothing, while the umpire, a separate
    // component on the same node, goes on calling the strike-out.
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
            // The two curves are replaced through reflection, by field name, so a renamed field
            // has to be renamed here too. With them constant and steep, a single step can be
            // compared with the exact target instead of a value on the way to it.
            engine::Reflected::Of(*crowd).FindField(pace).Set(engine::Curve::Constant(1000.0f));
        }
    }

    /// What the crowd says it does while `raise` runs.
    std::vector<std::string> Logged(const std::function<void()>& raise) const {
        // The crowd's log lines are the only sign of which reaction it chose, so the debug flag is
        // switched on before the event is raised. It stays on afterwards, which does no harm to
        // the intensity readings.
        engine::Reflected::Of(*crowd).FindField("DebugCrowdAudio").Set(true);
        std::vector<std::string> logged;
        // The sink writes into the local list by reference, so it is declared after the list and
        // is destroyed before it.
        const engine::LogSink sink(
            [&](const engine::LogEntry& entry) {
                // Lines from other parts of the game are ignored and the prefix is cut off: "AUDIO
                // CROWD : Third Out" is kept as "Third Out".
                if (constexpr std::string_view kPrefix = "AUDIO CROWD : "; entry.text.starts_with(kPrefix)) {
                    logged.emplace_back(entry.text.substr(kPrefix.size()));
                }
            },
            engine::LogLevel::Info);
        raise();
        return logged;
    }

    float IntensityAfterAStep() const {
        // Spikes and floor take effect only when the crowd executes, so a caller must step it
        // after raising an event and before judging the result.
        crowd->Execute(0.02f);
        return engine::Reflected::Of(*crowd).FindField("crowdIntensity").Get<float>();
    }
    // The floor swings between 0 and 10 with the clock, and is 5 at time zero. It can be compared
    // only with an intensity taken at the same clock time.
    static float QuietestFloor() { return 5.0f + std::sin(engine::Time::Now() * 0.5f) * 5.0f; }

    BallGameModel* match = nullptr;
    CrowdVO* crowd = nullptr;
};

// Spikes combine by multiplying what each leaves over, not by adding. From 40 the headroom is 60;
// shares of 0.21 and 0.34 leave 0.79 * 0.66 = 0.5214 of it, so 0.4786 * 60 = 28.716 is added and
// the intensity is 68.716. A plain sum would give 73.
TEST_F(CrowdVoice, SpikesShareTheHeadroomAboveTheIntensityAtWhichTheyBegan) {
    engine::Reflected::Of(*crowd).FindField("crowdIntensity").Set(40.0f);
    crowd->ApplyCrowdSpike({.crowdSpikeValue = 0.21f, .crowdSpikeLifetime = 1000.0}, true);
    crowd->ApplyCrowdSpike({.crowdSpikeValue = 0.34f, .crowdSpikeLifetime = 1000.0}, true);
    EXPECT_NEAR(IntensityAfterAStep(), 68.716f, 1e-3f);
    EXPECT_NEAR(IntensityAfterAStep(), 68.716f, 1e-3f) << "the spikes count from where they began, not from their top";

    // A share of 1 leaves no headroom, so a second full spike, on top of the two still running,
    // cannot push the intensity past 100.
    crowd->ApplyCrowdSpike({.crowdSpikeValue = 1.0f, .crowdSpikeLifetime = 1000.0}, true);
    crowd->ApplyCrowdSpike({.crowdSpikeValue = 1.0f, .crowdSpikeLifetime = 1000.0}, true);
    EXPECT_FLOAT_EQ(IntensityAfterAStep(), 100.0f);

    // Without the reset, the long-lived spikes above would hold the crowd at 100 for the rest of
    // the test.
    crowd->ResetCrowdSpike();
    const float quiet = IntensityAfterAStep();
    EXPECT_NEAR(quiet, QuietestFloor(), 1e-4f);

    // The home crowd cheers less for the other side.
    crowd->ApplyCrowdSpike({.crowdSpikeValue = 0.21f, .crowdSpikeLifetime = 1000.0}, false);
    EXPECT_NEAR(IntensityAfterAStep(), quiet + (100.0f - quiet) * 0.21f * 0.618f, 1e-3f);

    // The lifetime is already over when this spike is added. The first step may still count it, so
    // its result is dropped; at the second, only the earlier 0.21 spike is left.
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

    // The line drive and the pick-off in the table may have left spikes, so they are cleared
    // before the floor is measured.
    crowd->ResetCrowdSpike();
    const float quiet = IntensityAfterAStep();
    match->OnBallHit.Raise(eHitType::FlyBall, eDefensePosition::ke_CenterField);
    EXPECT_NEAR(IntensityAfterAStep(), quiet + (100.0f - quiet) * 0.34f, 1e-3f) << "a fly ball without a ball is fair";
    // No reset comes between the fly ball and the foul, so the return to the floor is the foul's
    // own doing.
    match->OnPitchResult.Raise(PlayResult::Foul);
    EXPECT_NEAR(IntensityAfterAStep(), quiet, 1e-4f) << "a foul without a batter still quiets the crowd";
}

// Each play draws its own reaction from the home crowd, and its own share of the headroom: the full share for what is
// good for the home club, and less for the visitors. A hit is cheered once the play is over, unless an out came first.
TEST_F(CrowdVoice, EachPlayDrawsItsOwnReactionAndSpike) {
    constexpr float kVisitors = 0.618f;
    using Texts = std::vector<std::string>;
    // The order of the rows is part of the test. A reset row answers for the plays since the last
    // reset, and the dead ball type, steal flag, outs and inning side stay as set until a later
    // row changes them.
    const struct {
        const char* play;
        std::function<void()> raise;
        Texts logged;
        float spike;
    } plays[] = {
        {"a hit batter",
         [&] { match->OnBallDead.Raise(eDeadBallType::HitByPitch); },
         {"Ball Dead resulting to : Hit by Pitch"},
         0.21f * kVisitors},
        {"a single",
         [&] { match->OnOffenseEvent.Raise(eOffenseEvent::Single, nullptr, 0); },
         {"Offense Event : Single"},
         0.13f * kVisitors},
        {"the reset after the single",
         [&] { match->OnPlayReset.Raise(false, false); },
         {"OnPlayReset: Previous Play Result : Single"},
         0.0f},
        {"a double",
         [&] { match->OnOffenseEvent.Raise(eOffenseEvent::Double, nullptr, 0); },
         {"Offense Event : Double"},
         0.21f * kVisitors},
        {"an out on the same play",
         [&] { match->OnOut.Raise(nullptr, eOutType::TagOut, 1); },
         {"Out : Single Play"},
         0.21f},
        {"the reset after the double and the out", [&] { match->OnPlayReset.Raise(false, false); }, {}, 0.0f},
        {"a home run with the bases loaded",
         [&] {
             // This type also serves the next row, whose home run with one runner on is logged as
             // a plain one.
             match->SetDeadBallType(eDeadBallType::HomeRun);
             match->OnOffenseEvent.Raise(eOffenseEvent::HomeRun, nullptr, 3);
         },
         {"Offense Event : Grand Slam"},
         0.89f * kVisitors},
        {"a home run with a runner on",
         [&] { match->OnOffenseEvent.Raise(eOffenseEvent::HomeRun, nullptr, 1); },
         {"Offense Event : Home Run"},
         0.89f * kVisitors},
        {"a home run with the ball still live",
         [&] {
             // Three runners are on here as in the grand slam, but the live ball decides: the
             // inside-the-park text wins over the bases loaded.
             match->SetDeadBallType(eDeadBallType::None);
             match->OnOffenseEvent.Raise(eOffenseEvent::HomeRun, nullptr, 3);
         },
         {"Offense Event : Home Run - Inside park"},
         0.89f * kVisitors},
        {"a ground-rule double",
         [&] { match->OnOffenseEvent.Raise(eOffenseEvent::GroundRuleDouble, nullptr, 0); },
         {"Offense Event : Ground Rule Double"},
         0.55f * kVisitors},
        {"a steal of home",
         [&] { match->OnStealAttempt.Raise(eBaseType::ke_HomePlate, nullptr); },
         {"Steal Attempt"},
         0.34f},
        {"a steal of first",
         [&] { match->OnStealAttempt.Raise(eBaseType::ke_FirstBase, nullptr); },
         {"Steal Attempt"},
         0.0f},
        {"safe on a steal of home",
         [&] {
             // The flag stays up for the next two rows, and it is why the tag out there is logged
             // as caught stealing and not as "Out : Single Play".
             match->SetStealAttemptOngoing(true);
             match->OnSafeCall.Raise(nullptr, eBaseType::ke_HomePlate);
         },
         {"Safe on steal of home plate"},
         0.55f * kVisitors},
        {"safe on a steal of second",
         [&] { match->OnSafeCall.Raise(nullptr, eBaseType::ke_SecondBase); },
         {"Safe on steal of ke_SecondBase"},
         0.21f * kVisitors},
        {"caught stealing",
         [&] { match->OnOut.Raise(nullptr, eOutType::TagOut, 1); },
         {"Out on Caught Stealing"},
         0.34f},
        {"safe at home without a close play",
         [&] {
             match->SetStealAttemptOngoing(false);
             match->OnSafeCall.Raise(nullptr, eBaseType::ke_HomePlate);
         },
         {},
         0.0f},
        {"safe at home on a close play",
         [&] {
             // The call is the same as in the row before; only this flag makes the crowd answer
             // it.
             match->SetClosePlayRunHasScored(true);
             match->OnSafeCall.Raise(nullptr, eBaseType::ke_HomePlate);
         },
         {"Safe on ke_HomePlate"},
         0.21f * kVisitors},
        {"no run", [&] { match->OnRunScored.Raise(0); }, {}, 0.0f},
        {"four runs at once", [&] { match->OnRunScored.Raise(4); }, {"Run Scored 4"}, 0.34f * kVisitors},
        {"an error", [&] { match->OnCatchFailed.Raise(nullptr, true, false, false); }, {"Catch Error"}, 0.0f},
        {"a deflection", [&] { match->OnCatchFailed.Raise(nullptr, false, false, true); }, {"Catch Deflection"}, 0.0f},
        {"a catch missed untouched", [&] { match->OnCatchFailed.Raise(nullptr, false, false, false); }, {}, 0.0f},
        {"a pick-off throw",
         [&] { match->OnPickOffIntent.Raise(eThrowLocation::ke_FirstBase); },
         {"PickOff Attempt"},
         0.08f},
        {"a double play", [&] { match->OnOut.Raise(nullptr, eOutType::ForceOut, 2); }, {"Out : Double Play"}, 0.34f},
        {"a triple play that ends the half",
         [&] {
             // The count of outs stays at three, so the strike-out in the next row also reports a
             // third out, though it brings no spike.
             match->SetOuts(3);
             match->OnOut.Raise(nullptr, eOutType::ForceOut, 3);
         },
         {"Out : Triple Play", "Third Out"},
         0.55f},
        {"a strike-out that ends the half",
         [&] { match->OnOut.Raise(nullptr, eOutType::StrikeOut, 1); },
         {"Third Out"},
         0.0f},
        {"a triple",
         [&] { match->OnOffenseEvent.Raise(eOffenseEvent::Triple, nullptr, 0); },
         {"Offense Event : Triple"},
         0.34f * kVisitors},
        {"a foul by the count on the same play",
         [&] { match->OnStrikeCountChanged.Raise(eStrikeCountChange::Strike, true, nullptr); },
         {},
         0.0f},
        {"the reset after the triple and the foul", [&] { match->OnPlayReset.Raise(false, false); }, {}, 0.0f},
        {"a single for the home club",
         [&] {
             // With the home club at bat, the same single as at the top of the table earns the
             // full 0.13 instead of 0.13 * 0.618.
             match->SetInningSide(eInningSide::Bottom);
             match->OnOffenseEvent.Raise(eOffenseEvent::Single, nullptr, 0);
         },
         {"Offense Event : Single"},
         0.13f},
    };
    // Each row measures its own floor and turns the rise back into a share of the headroom, so the
    // moving floor does not matter. With a floor of 5, a visitors' single lifts the intensity by
    // 95 * 0.08034 to about 12.63, and (12.63 - 5) / 95 gives 0.0803 again.
    for (const auto& play : plays) {
        crowd->ResetCrowdSpike();
        const float quiet = IntensityAfterAStep();
        EXPECT_EQ(Logged(play.raise), play.logged) << play.play;
        EXPECT_NEAR((IntensityAfterAStep() - quiet) / (100.0f - quiet), play.spike, 1e-4f) << play.play;
    }
}

}  // namespace
}  // namespace game
