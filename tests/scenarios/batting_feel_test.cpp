#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/vozazezi.h"
#include "game/input/device_input_writer.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/running/runner.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/match_record.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;

/// What a person's side did at the plate.
struct Figures {
    int pitches = 0;
    int swings = 0;
    int contacts = 0;
    int hits = 0;
    int strikeouts = 0;
    int walks = 0;
    int runs = 0;
    int runsAgainst = 0;
};

std::ostream& operator<<(std::ostream& out, const Figures& f) {
    return out << f.pitches << " pitches, " << f.swings << " swings, " << f.contacts << " met, " << f.hits << " hits, "
               << f.strikeouts << " strikeouts, " << f.walks << " walks, " << f.runs << " runs for and "
               << f.runsAgainst << " against";
}

// A person at the keys for one club against the computer, with a person's timing: at bat his swing starts on a moment
// drawn around the right one; in the field he pitches, and throws whenever a fielder of his holds the ball.
class BattingFeel : public ScenarioTest, public engine::Trackable {
protected:
    // A swing begun this long before the ball reaches the plate meets it in the middle of the bat.
    static constexpr float kRightMoment = 0.21f;

    explicit BattingFeel(eAiDifficulty difficulty, TeamSide person = TeamSide::Away) : _person(person) {
        OnFrameRun.Add(this, [this](double) { _metTheBall = _metTheBall || (_match && Model().WasBallHit()); });
        PlayBall(difficulty, 1);
    }

    /// Starts a nine-inning match against the computer at this level; the seed draws everything else.
    void PlayBall(eAiDifficulty difficulty, int seed) {
        if (_match) {
            _record.reset();
            _match.reset();
            Restart();
        }
        _record.reset();
        _match.emplace(*this, probe::MatchChoice{.innings = 9, .seed = seed, .userSide = _person});
        _record = std::make_unique<probe::MatchRecord>(Model());
        SetDifficulty(difficulty);
        _plays = 0;
        _pitchesStarted = 0;
        _sofar = {};
        Model().OnPlayStarted.Add(this, [this] { ++_plays; });
        Model().OnPitchStarted.Add(this, [this] { ++_pitchesStarted; });
        _match->Start();
        DeviceInputWriter::Instance().SetMatchHasFocus(true);
        RunUntil([this] { return _plays > 0; }, "the first play");
        RunFrames(5);
    }

    ~BattingFeel() override {
        if (HasFailure() && _record) {
            ADD_FAILURE() << _record->Text();
        }
    }

    static void SetDifficulty(eAiDifficulty difficulty) {
        Session::Current().MainUser()->Options()->SetCpuDifficulty(difficulty);
    }

    BallGameModel& Model() const { return _match->Model(); }
    int PitchesStarted() const { return _pitchesStarted; }
    Vozazezi& Ball() const { return *Model().Vozazezi(); }

    /// Seconds until the pitch reaches the plate.
    float SecondsAway() const {
        return std::max(engine::Length(Ball().GetXZPosition()) - 0.3f, 0.0f) / Ball().PitchData()->Speed;
    }

    /// Bats until the visitors have seen so many more pitches, and gives the figures of the match so far. `spread` is
    /// the standard deviation of the timing error.
    Figures Bat(bool swings, float spread, int pitches) {
        // A batter who never swings draws no error, but the distribution still wants a positive spread.
        std::normal_distribution<float> error(0.0f, std::max(spread, 1e-6f));
        Figures figures = _sofar;
        const int last = figures.pitches + pitches;
        const int limit = 3 * 60 * 60 * probe::kFramesPerSecond;
        int frames = 0;
        while (figures.pitches < last && !Model().IsGameOver() && frames < limit) {
            const int plays = _plays;
            if (Model().GetOffenseSide() == TeamSide::Away) {
                frames += RunUntil([&] { return Ball().IsPitched() || Model().IsGameOver(); }, "a pitch", limit);
                if (Model().IsGameOver()) {
                    break;
                }
                ++figures.pitches;
                _metTheBall = false;
                if (swings) {
                    const float moment = kRightMoment + error(_random);
                    frames += RunUntil([&] { return !Ball().IsPitched() || SecondsAway() <= moment; }, "the moment");
                    Press(Key::Space);
                    ++figures.swings;
                }
                frames += RunUntil([&] { return _plays > plays || Model().IsGameOver(); }, "the next play", limit);
                figures.contacts += static_cast<int>(_metTheBall);
            } else {
                // In the field he pitches once the count is shown, and throws whenever a fielder holds the ball.
                while (_plays == plays && !Model().IsGameOver() && frames < limit) {
                    RunSeconds(1.5f);
                    Press(Key::Space);
                    frames += 90;
                }
            }
        }
        const BattingResults batting = Model().GetLineup(TeamSide::Away)->GetTotalBattingResults();
        figures.hits = batting.Hits();
        figures.strikeouts = batting.StrikeOuts();
        figures.walks = batting.Walks();
        figures.runs = Model().Score()->GetTotalTeamRuns(TeamSide::Away);
        figures.runsAgainst = Model().Score()->GetTotalTeamRuns(TeamSide::Home);
        _sofar = figures;
        return figures;
    }

private:
    TeamSide _person;
    std::optional<probe::BareMatch> _match;
    std::unique_ptr<probe::MatchRecord> _record;
    int _plays = 0;
    int _pitchesStarted = 0;
    bool _metTheBall = false;
    Figures _sofar;
    std::mt19937 _random{1};
};

class BattingFeelEasiest : public BattingFeel {
protected:
    BattingFeelEasiest() : BattingFeel(eAiDifficulty::Easy) {}
};

class BattingFeelHardest : public BattingFeel {
protected:
    BattingFeelHardest() : BattingFeel(eAiDifficulty::Hard) {}
};

// Whole matches, so only with the long tests.
class BattingFeelLong : public BattingFeel {
protected:
    BattingFeelLong() : BattingFeel(eAiDifficulty::Easy) {}
};

class PitchingFeel : public BattingFeel {
protected:
    PitchingFeel() : BattingFeel(eAiDifficulty::Medium, TeamSide::Home) {}
};

TEST_F(BattingFeelEasiest, APersonsTimingMeetsTheBallAndGetsHitsThere) {
    constexpr int kPitches = 30;
    const Figures easiest = Bat(true, 0.04f, kPitches);
    std::cout << "easiest: " << easiest << "\n";
    EXPECT_GE(easiest.hits, 4) << easiest;
    EXPECT_GT(easiest.contacts, kPitches / 2) << easiest;
}

// A few dozen pitches tell the levels apart no better than chance; whole matches do, five of them, since three
// close matches can go either way on either level.
TEST_F(BattingFeelLong, APersonsTimingGetsMoreHitsAndWinsMoreMatchesOnTheEasiestLevelThanOnTheHardest) {
    constexpr int kMatches = 5;
    constexpr int kEveryPitch = 100000;
    Figures easiest;
    Figures hardest;
    int easiestWins = 0;
    int hardestWins = 0;
    for (const eAiDifficulty level : {eAiDifficulty::Easy, eAiDifficulty::Hard}) {
        for (int seed = 1; seed <= kMatches; ++seed) {
            if (level != eAiDifficulty::Easy || seed > 1) {
                PlayBall(level, seed);
            }
            // What is measured is his batting: the computer fields for him, as the settings allow.
            Session::Current().MainUser()->Options()->SetFieldingControlType(eFielderControlType::Automatic);
            const Figures match = Bat(true, 0.04f, kEveryPitch);
            ASSERT_TRUE(Model().IsGameOver()) << match;
            std::cout << engine::EnumName(level) << " " << seed << ": " << match << "\n";
            const bool isEasiest = level == eAiDifficulty::Easy;
            (isEasiest ? easiest : hardest).hits += match.hits;
            (isEasiest ? easiestWins : hardestWins) += static_cast<int>(match.runs > match.runsAgainst);
        }
    }
    std::cout << "won " << easiestWins << " of " << kMatches << " with " << easiest.hits
              << " hits on the easiest level, " << hardestWins << " with " << hardest.hits << " on the hardest\n";
    EXPECT_GT(easiest.hits, hardest.hits);
    EXPECT_GT(easiestWins, hardestWins);
}

TEST_F(BattingFeelHardest, ABatterWhoNeverSwingsStrikesOutMoreOftenThanHeWalks) {
    const Figures figures = Bat(false, 0.0f, 60);
    std::cout << "no swing: " << figures << "\n";
    EXPECT_EQ(figures.hits, 0) << figures;
    EXPECT_GT(figures.strikeouts, figures.walks) << figures;
}

TEST_F(BattingFeelHardest, TheSwingStartsOnTheFrameAfterThePress) {
    RunUntil([&] { return Ball().IsPitched() && SecondsAway() < 0.4f; }, "a pitch on its way");
    ASSERT_FALSE(Model().CurrentBatter()->IsSwinging());
    Hold(Key::Space);
    RunFrame();
    EXPECT_TRUE(Model().CurrentBatter()->IsSwinging());
    Hold(Key::Space, false);
}

// The developers' home-run switch sends a swing at a pitch out of the park. A swing before the pitch meets nothing: the
// ball is still in the pitcher's hand, and a batter sent running with it there would wait for ever on first base.
TEST_F(BattingFeelHardest, TheHomeRunSwitchMeetsThePitchAndNothingBeforeIt) {
    Model().ToggleAlwaysHitHomeRun();
    bool wasPitchedAtTheHit = false;
    int homeRuns = 0;
    Model().OnBallHit.Add(this, [&](eHitType, eDefensePosition) { wasPitchedAtTheHit = Ball().WasPitched(); });
    Model().OnOffenseEvent.Add(
        this, [&](eOffenseEvent event, Runner*, int) { homeRuns += event == eOffenseEvent::HomeRun ? 1 : 0; });
    ASSERT_FALSE(Ball().IsPitched());
    Press(Key::Space);
    RunUntil([&] { return !Model().CurrentBatter()->IsSwinging(); }, "the swing to end");
    EXPECT_TRUE(!Model().WasBallHit() || wasPitchedAtTheHit) << "the swing met the ball in the pitcher's hand";

    RunUntil([&] { return Ball().IsPitched() && SecondsAway() <= kRightMoment; }, "the pitch");
    Press(Key::Space);
    RunUntil([&] { return homeRuns > 0; }, "the home run", 60 * probe::kFramesPerSecond);
    EXPECT_TRUE(wasPitchedAtTheHit);
}

TEST_F(PitchingFeel, ThePitchStartsOnTheFrameAfterThePress) {
    RunSeconds(1.5f);
    const int before = PitchesStarted();
    Hold(Key::Space);
    RunFrame();
    EXPECT_EQ(PitchesStarted(), before + 1);
    Hold(Key::Space, false);
}

}  // namespace
}  // namespace game
