/*
 * Checks which action names reach Analytics::OnAction when a match raises its events. The fixture
 * makes the match, subscribes a listener that appends each action to a list, and the tests raise
 * the match's events by hand and compare the list, order included, with a table. Told empties the
 * list before each run, but the match and its hub live through a whole test, so a steal left open
 * in one row would carry into the next. The roster test calls AnalyticsEvents directly and hears
 * it through the same listener.
 */
#include "game/platform/analytics/analytics_events.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/io/profile_collection.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/save/user.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A match object with no players: the analytics hub that it makes as it wakes hears its events.
class AnalyticsHub : public EngineTest {
protected:
    // The match is disabled only after AddComponent has returned, so it has woken by then. No test
    // here runs a frame: everything told comes from events or calls that the test makes itself.
    AnalyticsHub() {
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        match = engine::CreateNode("Match")->AddComponent<BallGameModel>();
        match->SetEnabled(false);
        // The callback writes into this fixture through `this`, so the subscription must not
        // outlive it. It is registered under `_listener`, a member with the fixture's own
        // lifetime.
        Analytics::OnAction().Add(&_listener, [this](const std::string& action) { _told.push_back(action); });
    }

    /// The actions told while `play` runs.
    std::vector<std::string> Told(const std::function<void()>& play) {
        // Clearing first drops what the setup or an earlier run told. The list is returned by
        // value, so a later run does not change a result already taken.
        _told.clear();
        play();
        return _told;
    }

    // Sets only the two fields that the pitch rows differ in; the rest keep their defaults.
    static PitchData Pitch(PitchSpeedType type, float lateralAcceleration) {
        PitchData pitch;
        pitch.Type = type;
        pitch.LateralAcceleration = lateralAcceleration;
        return pitch;
    }

    BallGameModel* match = nullptr;

private:
    engine::Trackable _listener;
    std::vector<std::string> _told;
};

// A steal is told at the end of its play, after every out made while it was on; the next play starts without it.
TEST_F(AnalyticsHub, AStealIsToldAtThePlaysResetAfterAnOutForEachOutMadeMeanwhile) {
    using Actions = std::vector<std::string>;
    // The rows chain these with the comma operator, which runs them left to right, so `steal(),
    // out(), reset()` is a play in that order.
    const auto steal = [&] { match->OnStealAttempt.Raise(eBaseType::ke_SecondBase, nullptr); };
    const auto out = [&] { match->OnOut.Raise(nullptr, eOutType::TagOut, 1); };
    const auto reset = [&] { match->OnPlayReset.Raise(false, false); };
    const struct {
        const char* name;
        std::function<void()> play;
        Actions told;
    } plays[] = {
        {"a runner thrown out stealing", [&] { steal(), out(), reset(); }, {"Steal Caught", "Steal attempt"}},
        {"two outs on a steal",
         [&] { steal(), out(), out(), reset(); },
         {"Steal Caught", "Steal Caught", "Steal attempt"}},
        {"a steal made safely", [&] { steal(), reset(); }, {"Steal attempt"}},
        {"an out without a steal", [&] { out(), reset(); }, {}},
        {"a play after a steal's", [&] { steal(), reset(), out(), reset(); }, {"Steal attempt"}},
    };
    // In the row with two outs, the steal itself tells nothing yet, each out tells "Steal Caught"
    // and the reset adds "Steal attempt". In the last row the first reset has closed the steal, so
    // the out of the second play adds nothing.
    for (const auto& play : plays) {
        SCOPED_TRACE(play.name);
        EXPECT_EQ(Told(play.play), play.told);
    }
}

// Speed and straightness of a pitch are told separately, so one pitch can give two actions, one or
// none. Singles, balls and a score of zero runs are expected to stay silent.
TEST_F(AnalyticsHub, HitsPitchesAndSubstitutionsAreToldByTheirKind) {
    using Actions = std::vector<std::string>;
    const PitchData fastCurve = Pitch(PitchSpeedType::Fast, 1.5f);
    const PitchData slowStraight = Pitch(PitchSpeedType::Slow, 0.0f);
    // Without a named speed, the zero lateral acceleration alone still gives "Pitch Straight".
    const PitchData unknownStraight = Pitch(PitchSpeedType::None, 0.0f);
    // Neither half is told here: Count has no speed name, and 0.3 is not zero, so the pitch is not
    // straight.
    const PitchData pastTheKinds = Pitch(PitchSpeedType::Count, 0.3f);
    const struct {
        const char* name;
        std::function<void()> raise;
        Actions told;
    } events[] = {
        {"a double", [&] { match->OnOffenseEvent.Raise(eOffenseEvent::Double, nullptr, 0); }, {"Hit Double"}},
        {"a triple", [&] { match->OnOffenseEvent.Raise(eOffenseEvent::Triple, nullptr, 0); }, {"Hit Triple"}},
        {"a home run", [&] { match->OnOffenseEvent.Raise(eOffenseEvent::HomeRun, nullptr, 0); }, {"Hit HomeRun"}},
        {"a single", [&] { match->OnOffenseEvent.Raise(eOffenseEvent::Single, nullptr, 0); }, {}},
        {"a strike", [&] { match->OnPitchResult.Raise(PlayResult::Strike); }, {"Pitch Strike"}},
        {"a ball", [&] { match->OnPitchResult.Raise(PlayResult::Ball); }, {}},
        {"a fast curve", [&] { match->OnPitch.Raise(&fastCurve); }, {"Pitch Fast"}},
        {"a slow straight pitch", [&] { match->OnPitch.Raise(&slowStraight); }, {"Pitch Slow", "Pitch Straight"}},
        {"a straight pitch of no speed", [&] { match->OnPitch.Raise(&unknownStraight); }, {"Pitch Straight"}},
        {"a pitch past the speeds", [&] { match->OnPitch.Raise(&pastTheKinds); }, {}},
        {"a forced change of pitcher", [&] { match->OnPitcherSubstitution.Raise(true, true); }, {"Forced"}},
        {"a change of pitcher", [&] { match->OnPitcherSubstitution.Raise(false, false); }, {"Unforced"}},
        {"a pinch hitter", [&] { match->OnBatterSubstitution.Raise(false); }, {"Batter Substitution"}},
        {"no run", [&] { match->OnRunScored.Raise(0); }, {}},
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event.name);
        EXPECT_EQ(Told(event.raise), event.told);
    }
}

// Runs and hits are the person's when a user on one of this machine's devices is at bat; otherwise runs are the
// computer's and hits are not told.
TEST_F(AnalyticsHub, RunsAndHitsAreThePersonsOnlyWhenAUserOfThisMachineBats) {
    using Actions = std::vector<std::string>;
    const auto userAt = [](framework::Device device) {
        return std::make_shared<User>(std::make_shared<framework::Profile>("Batter", device, false, false), false);
    };
    const struct {
        const char* name;
        std::shared_ptr<User> batting;
        Actions run, hit;
    } sides[] = {
        {"the first controller",
         userAt(framework::Device::LocalPadDevice1),
         {"Run Scored Player"},
         {"Player Hit Type LineDrive", "Player Hit"}},
        {"the fourth controller",
         userAt(framework::Device::LocalPadDevice4),
         {"Run Scored Player"},
         {"Player Hit Type LineDrive", "Player Hit"}},
        {"the online opponent", userAt(framework::Device::NetworkDevice), {"Run Scored CPU"}, {}},
        {"the computer", userAt(framework::Device::Ai), {"Run Scored CPU"}, {}},
        {"nobody", nullptr, {"Run Scored CPU"}, {}},
    };
    GameSetup& setup = GameSetup::Current();
    // The same match serves all rows and only the batting user changes, so each expectation rests
    // on who holds the seat when the event is raised.
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        setup.SetUser(match->GetOffenseSide(), PlayingUser::Player1, side.batting);
        // Two runs raised in one event are told as one action, not two.
        EXPECT_EQ(Told([&] { match->OnRunScored.Raise(2); }), side.run);
        EXPECT_EQ(Told([&] { match->OnBallHit.Raise(eHitType::LineDrive, eDefensePosition::ke_LeftField); }), side.hit);
    }
    // The setup is reached through a static call and is not owned by the fixture, so the seat is
    // left empty for whatever uses it next.
    setup.SetUser(match->GetOffenseSide(), PlayingUser::Player1, nullptr);
}

// A club plays with the classic roster of sixteen or the full one; any other size is told as the full one.
TEST_F(AnalyticsHub, ARosterIsToldAsTheClassicOneOfSixteenOrElseTheFullOne) {
    const struct {
        int size;
        const char* told;
    } sizes[] = {{16, "Roster Size 16"}, {25, "Roster Size 25"}, {20, "Roster Size 25"}, {0, "Roster Size 25"}};
    for (const auto& each : sizes) {
        // The size is streamed into the failure message because these rows have no trace name.
        EXPECT_EQ(Told([&] { AnalyticsEvents::RosterSize(each.size); }), std::vector<std::string>{each.told})
            << each.size;
    }
}

}  // namespace
}  // namespace game
