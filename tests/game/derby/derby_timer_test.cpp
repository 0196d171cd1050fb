/*
 * Runs the countdown of a derby turn frame by frame and checks its signals, its end, its short
 * debug length and its closing ticks. The timer controller starts a countdown, DerbyGame holds the
 * time left, and the half-way and last-minute signals arrive through the derby's static events.
 * The fixture notes the clock's reading at each signal, so most checks compare readings. Where a
 * test sets the clock by hand, it does so after Start, which gives the clock its length.
 */
#include "game/derby/derby_timer.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_game.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// One countdown of a turn on a bare derby manager, with what it announced and when.
class DerbyTurnClock : public EngineTest {
protected:
    explicit DerbyTurnClock(probe::RunOptions options = {}) : EngineTest(std::move(options)) {
        RunFrame();
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        derby = engine::CreateNode("Derby")->AddComponent<DerbyGame>();
        // Notes the reading first and then counts. The count matters because a time bonus can lift
        // the clock back above half, and a second signal would overwrite the reading unnoticed.
        DerbyGame::Events().DerbyHalfWayPoint.Add(&listener, [this] { halfWayAt = Remaining(), ++halfWays; });
        DerbyGame::Events().DerbyOneMinuteLeft.Add(&listener, [this] { oneMinuteAt = Remaining(); });
    }

    // The time scale is global, so a test that ended while paused would leave the next one with a
    // clock that stands still.
    ~DerbyTurnClock() override { engine::Time::SetScale(1.0f); }

    float Remaining() const { return derby->DerbyGameTimeRemaining(); }
    bool Ticking() const {
        // The behaviour exists only while a countdown does, so it is checked before its routine is
        // read.
        return timers.derbyTimerBehaviour && timers.derbyTimerBehaviour->timerTickRoutine.IsRunning();
    }

    void Start(float seconds) {
        timers.StartTurn(seconds, [this] { overAt = Remaining(), ++overs; }, nullptr);
    }

    /// Runs frames until the clock has fallen below `seconds`.
    void RunUntilBelow(float seconds) {
        // The limit of 400 * 60 frames is 400 s of play, more than the longest turn of 240 s, so
        // only a clock that fails to fall runs into it.
        RunUntil([this, seconds] { return Remaining() < seconds; }, "the clock", 400 * 60);
    }

    engine::Trackable listener;
    engine::Ref<DerbyGame> derby;
    DerbyTimerUIController timers;
    // An empty value means that the signal never came, which a plain float could not tell from a
    // reading of zero.
    std::optional<float> halfWayAt;
    std::optional<float> oneMinuteAt;
    std::optional<float> overAt;
    int overs = 0;
    int halfWays = 0;
};

struct TurnCase {
    float seconds;
    // False from 120 s downwards: half of 120 is the one-minute mark itself, and a turn of 30 s
    // starts below it.
    bool announcesTheLastMinute;
};

class DerbyTurnLengths : public DerbyTurnClock, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(DerbyTurnLengths, TheClockSignalsItsHalfAndItsLastMinuteOnceAndEndsAtNothing) {
    const TurnCase turn = GetParam();
    Start(turn.seconds);
    EXPECT_FLOAT_EQ(Remaining(), turn.seconds - kFrame) << "the clock runs from the frame that starts it";

    // Allows the length of the turn and 120 frames, or two seconds, on top.
    RunUntil([this] { return overs > 0; }, "the end of the turn", static_cast<int>(turn.seconds * 60.0f) + 120);

    ASSERT_TRUE(halfWayAt.has_value());
    EXPECT_LT(*halfWayAt, turn.seconds * 0.5f);
    // The reading has to lie within one and a half frames below half: for 240 s, from 119.975 up
    // to but not including 120. The extra half frame leaves room for rounding.
    EXPECT_GE(*halfWayAt, turn.seconds * 0.5f - kFrame * 1.5f) << "in the first frame below half";
    EXPECT_EQ(oneMinuteAt.has_value(), turn.announcesTheLastMinute);
    if (oneMinuteAt) {
        EXPECT_LT(*oneMinuteAt, 60.0f);
        EXPECT_GE(*oneMinuteAt, 60.0f - kFrame * 1.5f);
    }
    EXPECT_EQ(overAt, 0.0f);
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(timers.derbyTimerBehaviour) << "each countdown has a timer of its own";

    // Half a second more, to show that the finished countdown does not call its end again.
    RunFrames(30);
    EXPECT_EQ(overs, 1);
}

INSTANTIATE_TEST_SUITE_P(Turns, DerbyTurnLengths,
                         ::testing::Values(TurnCase{240.0f, true}, TurnCase{180.0f, true}, TurnCase{120.0f, false},
                                           TurnCase{30.0f, false}));

// The two switches and the lengths expected from them: `turn` for a countdown started with 240 s,
// `restart` for a later one started with 100 s.
struct ShortTurnCase {
    bool debugFlag;
    bool tenSecondAutoWin;
    float turn;
    float restart;
};

/// The derby's short-turn switch, which only a debug build of the configuration obeys.
class DerbyShortTurns : public DerbyTurnClock, public ::testing::WithParamInterface<ShortTurnCase> {
protected:
    DerbyShortTurns()
        : DerbyTurnClock({.arguments = GetParam().debugFlag ? std::vector<std::string>{GlobalData::kDebugArgument}
                                                            : std::vector<std::string>{}}) {
        derby->_derbyConstants = std::make_shared<DerbyConstants>();
        derby->_derbyConstants->TenSecondAutoWin = GetParam().tenSecondAutoWin;
        RunFrame();
    }
};

TEST_P(DerbyShortTurns, EveryCountdownOfATurnIsFifteenSecondsOnlyWithTheDebugFlagAndTheSwitch) {
    const ShortTurnCase turn = GetParam();
    Start(240.0f);
    EXPECT_FLOAT_EQ(Remaining(), turn.turn - kFrame);
    // Half a frame is left, so the first of the two frames brings the clock to zero and the second
    // ends the turn.
    derby->SetDerbyGameTimeRemaining(kFrame * 0.5f);
    RunFrames(2);
    ASSERT_EQ(overs, 1);

    // The clock that a time bonus leaves at the end of a turn starts again with what is left.
    Start(100.0f);
    EXPECT_FLOAT_EQ(Remaining(), turn.restart - kFrame);
}

INSTANTIATE_TEST_SUITE_P(Switches, DerbyShortTurns,
                         ::testing::Values(ShortTurnCase{true, true, 15.0f, 15.0f},
                                           ShortTurnCase{false, true, 240.0f, 100.0f},
                                           ShortTurnCase{true, false, 240.0f, 100.0f}));

TEST_F(DerbyTurnClock, AFrameLongerThanTheTimeLeftStopsTheClockAtNothingAndTheTurnEndsInTheNextFrame) {
    Start(60.0f);
    RunFrames(10);
    // A quarter of a frame is about 0.004 s. Taking a whole frame of 0.017 s from it would leave
    // the clock below zero, so the exact zero expected next shows that it is held there.
    derby->SetDerbyGameTimeRemaining(kFrame * 0.25f);

    RunFrame();
    EXPECT_EQ(Remaining(), 0.0f);
    EXPECT_EQ(overs, 0);

    RunFrame();
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(Remaining(), 0.0f);
}

TEST_F(DerbyTurnClock, TheTickingRunsTenSecondsFromTheFirstFrameBelowElevenAndStandsStillInAPause) {
    Start(30.0f);
    RunUntilBelow(11.0f);
    EXPECT_TRUE(Ticking());
    EXPECT_TRUE(timers.derbyTimerBehaviour->tickAudioCountdownStarted);

    // Five seconds of frames pass at scale zero. Had the ticking gone on meanwhile, half of its
    // ten seconds would be used up and it would end with about 6 s on the clock, not the 1 s
    // checked below.
    engine::Time::SetScale(0.0f);
    const float paused = Remaining();
    RunFrames(5 * 60);
    EXPECT_EQ(Remaining(), paused);
    EXPECT_TRUE(Ticking());
    engine::Time::SetScale(1.0f);

    // Ten ticks a second apart, the closing sound a second after the tenth: ten seconds of play in all.
    RunUntil([this] { return !Ticking(); }, "the end of the ticking", 11 * 60);
    EXPECT_NEAR(Remaining(), 1.0f, kFrame * 2.0f);
    RunUntil([this] { return overs > 0; }, "the end of the turn", 2 * 60);
}

TEST_F(DerbyTurnClock, TheLastSecondsTickTenTimesASecondApartAndCloseASecondAfterTheTenth) {
    engine::SoundSamples samples;
    // A quarter of a second of silence: long enough to be seen playing, and short enough to be
    // over before the next tick, so that each tick shows as a new start.
    samples.values.assign(static_cast<std::size_t>(samples.sampleRate / 4), 0);
    const auto clip = std::make_shared<engine::SoundClip>(engine::EncodeSound(samples, engine::SoundFormat::Wav));
    auto bank = std::make_shared<engine::SoundBank>();
    for (const char* id : {"sfx_ui_ready", "sfx_ui_mainmenu_banner_hit_light"}) {
        bank->items.push_back({.id = id, .category = "UI", .clips = {clip}});
    }
    engine::Audio& audio = engine::Global<engine::Audio>();
    audio.AddBank(bank);

    // The clock when each sound began.
    std::vector<float> ticks;
    std::vector<float> closes;
    bool ticking = false;
    bool closing = false;
    Start(13.0f);
    RunUntil(
        [&] {
            const bool tickNow = audio.IsPlaying("sfx_ui_ready");
            const bool closeNow = audio.IsPlaying("sfx_ui_mainmenu_banner_hit_light");
            // A sound counts only in the frame where it goes from silent to playing; without the
            // state kept from the frame before, one tick would be noted many times.
            if (tickNow && !ticking) {
                ticks.push_back(Remaining());
            }
            if (closeNow && !closing) {
                closes.push_back(Remaining());
            }
            ticking = tickNow;
            closing = closeNow;
            return overs > 0;
        },
        "the end of the turn", 15 * 60);
    // Removed before the assertions, because a fatal one returns at once and would leave the bank
    // in the global audio.
    audio.RemoveBank(bank);

    ASSERT_EQ(ticks.size(), 10u);
    EXPECT_LT(ticks.front(), 11.0f);
    EXPECT_GT(ticks.front(), 11.0f - kFrame * 1.5f) << "from the first frame below eleven";
    for (std::size_t tick = 1; tick < ticks.size(); ++tick) {
        // The clock falls, so the earlier reading is the larger one: the ticks come at about 11,
        // 10 and so on down to 2, and the closing sound at about 1.
        EXPECT_NEAR(ticks[tick - 1] - ticks[tick], 1.0f, kFrame * 1.5f) << "tick " << tick;
    }
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_NEAR(ticks.back() - closes.front(), 1.0f, kFrame * 1.5f);
}

TEST_F(DerbyTurnClock, ATimeBonusNearTheEndStopsTheTickingAndItStartsAgainFromTheTopBelowEleven) {
    Start(60.0f);
    RunUntilBelow(8.0f);
    ASSERT_TRUE(Ticking());

    // The time is raised before the event, as the event alone is not given the new time. From just
    // below 8 the clock goes to about 38, and after the 60 frames below it stands near 37.
    derby->SetDerbyGameTimeRemaining(Remaining() + 30.0f);
    DerbyGame::Events().DerbyTimeBonus.Raise();
    EXPECT_FALSE(Ticking());
    // The flag has to be cleared along with the routine, since the ticking must be able to start a
    // second time below eleven.
    EXPECT_FALSE(timers.derbyTimerBehaviour->tickAudioCountdownStarted);

    RunFrames(60);
    EXPECT_GT(Remaining(), 36.0f) << "the clock goes on from the time it was given";
    EXPECT_FALSE(Ticking());

    RunUntilBelow(11.0f);
    EXPECT_TRUE(Ticking());
    RunUntil([this] { return overs > 0; }, "the end of the turn", 12 * 60);
    EXPECT_EQ(overs, 1);
    // The clock passes 30, half of 60, twice: on the way to 8 and again on the way down from 38.
    // Only the first passing may signal.
    EXPECT_EQ(halfWays, 1) << "half-way stays at half of the turn that the clock started with";
}

}  // namespace
}  // namespace game
