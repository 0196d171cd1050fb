/*
 * Listens to the events of a match and builds two things from them: a running text with a line for
 * each event, and counts for each side that go into its report. The constructor subscribes
 * everything, so only what happens after it is recorded. The counts go to the club in the field,
 * while batting figures are read from the lineups and the score when a report is asked for. A
 * pitch that is hit is first counted as in play, and later events may move it to another kind.
 */
#include "probe/harness/match_record.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/core/time/clocks.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/fielding/fielder.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/running/runner.h"

namespace probe {

using namespace game;

namespace {

// Speed and angles are those at the start of the path, and the distance is measured over the
// ground from the origin to the first bounce. The x axis is the first-base line, so a starting
// velocity of (30, 10, 30) reads as 44 m/s, 13 up and 45 from the line.
std::string DescribeFlight(const VozazeziTrajectory& path) {
    const engine::Vec3 velocity = path.GetVelocityAtTime(path.StartTime());
    const engine::Vec3 landing = path.GetPosition(path.FirstBounceTime());
    constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
    return fmt::format("{:.0f} m/s, {:.0f} up, {:.0f} from the first-base line, lands {:.0f} m out after {:.1f} s",
                       engine::Length(velocity), std::atan2(velocity.y, std::hypot(velocity.x, velocity.z)) * kDegrees,
                       std::atan2(velocity.z, velocity.x) * kDegrees, std::hypot(landing.x, landing.z),
                       path.FirstBounceTime() - path.StartTime());
}

int CountCaughtStealing(TeamSide side) {
    int count = 0;
    for (const auto& record : GameSetup::Current().GetTeamPlayerStats(side)->PlayerStatRecords()) {
        // An empty record adds nothing.
        count += record ? record->GetStat(PlayerStats::eStats::CaughtStealing, eStatUpdateMode::eNormal) : 0;
    }
    return count;
}

}  // namespace

MatchRecord::MatchRecord(BallGameModel& model) : _model(model) {
    FollowPitches();
    FollowPitchKinds();
    FollowFielders();
    FollowRunners();
}

void MatchRecord::FollowPitches() {
    // A double play is made within one play, so the outs of the last play must not carry over into
    // the next.
    _model.OnPlayReset.Add(this, [this](bool, bool) { _outsInPlay = 0; });
    _model.OnBallPitched.Add(this, [this] {
        ++Fielding().pitches;
        const AtBat& atBat = *_model.CurrentAtBat();
        Write(fmt::format("{}-{}, {} on: {} to {}", atBat.Balls(), atBat.Strikes(), _model.RunnersOnBase(),
                          atBat.Pitcher()->LastName(), atBat.Batter()->LastName()));
    });
    _model.OnPitchResult.Add(this, [this](PlayResult result) {
        // The batter is the one FollowPitchKinds kept when the ball was pitched, so the line does
        // not depend on who is at bat when the result comes. Only a strike is marked as swinging,
        // since a swing says nothing more about the other results.
        const bool swung = result == PlayResult::Strike && _pitchBatter && _pitchBatter->Swung();
        Write(fmt::format("  {}{}", result, swung ? ", swinging" : ""));
    });
    _model.OnBallHit.Add(this, [this](eHitType type, eDefensePosition towards) {
        const auto& path = _model.Vozazezi()->Trajectory();
        // The ball may have no trajectory at this moment; the line then ends after the colon.
        Write(fmt::format("  {} {} to {}: {}", _model.HitQuality(), type, towards, path ? DescribeFlight(*path) : ""));
    });
    _model.OnBallDead.Add(this, [this](eDeadBallType type) { Write(fmt::format("  dead ball: {}", type)); });
}

void MatchRecord::FollowPitchKinds() {
    // Looks up the side stored at the pitch, not the side in the field now, so a call that arrives
    // after the clubs change places still counts for the club that threw.
    const auto pitched = [this]() -> SideCounts& { return _counts.at(static_cast<std::size_t>(_pitchingSide)); };
    _model.OnBallPitched.Add(this, [this] {
        // These three are set afresh for each pitch and hold until the next one; the handlers
        // below read them to settle what the pitch came to.
        _pitchingSide = _model.GetDefenseSide();
        _pitchBatter = _model.CurrentBatter();
        _isPitchHit = false;
    });
    // A foul tip is hit and then called a strike; a foul is hit and then dead.
    _model.OnBallHit.Add(this, [this, pitched](eHitType, eDefensePosition) {
        // The flag lets a pitch into the count once, even if the hit is announced again.
        if (!std::exchange(_isPitchHit, true)) {
            ++pitched().inPlay;
        }
    });
    _model.OnPitchResult.Add(this, [this, pitched](PlayResult result) {
        SideCounts& counts = pitched();
        if (result == PlayResult::Ball) {
            ++counts.balls;
            return;
        }
        if (result != PlayResult::Strike) {
            return;
        }
        // Takes back the count made at the hit. A foul tip thus goes from one in play to none, and
        // then adds one to the strikes below, so the kinds do not count the same pitch twice.
        if (std::exchange(_isPitchHit, false)) {
            --counts.inPlay;
        }
        const bool swung = _pitchBatter && _pitchBatter->Swung();
        ++(swung ? counts.swingingStrikes : counts.calledStrikes);
    });
    _model.OnBallDead.Add(this, [this, pitched](eDeadBallType type) {
        // Only a foul whose hit is still counted moves over: in play goes down by one and fouls up
        // by one. Clearing the flag keeps a second dead-ball event from moving it again, and a
        // ball that is dead for another reason stays in play.
        if (type == eDeadBallType::Foul && std::exchange(_isPitchHit, false)) {
            --pitched().inPlay;
            ++pitched().fouls;
        }
    });
    _model.OnOffenseEvent.Add(this, [pitched](eOffenseEvent event, Runner*, int) {
        // The comparison adds 1 for a hit batsman and 0 for every other event.
        pitched().hitBatsmen += event == eOffenseEvent::HitByPitch;
    });
}

void MatchRecord::FollowFielders() {
    _model.OnBallCaught.Add(this, [this](Fielder* fielder) {
        // Catches made while the model is not in fielding mode are left out of the text.
        if (_model.FieldingMode()) {
            const bool isDiving = fielder->DivingState != Fielder::DivingType::Upright;
            const engine::Vec2 at = fielder->GetXZPosition();
            Write(fmt::format("  taken by {}{} at ({:.0f}, {:.0f})", fielder->DefensivePosition(),
                              isDiving ? ", diving" : "", at.x, at.y));
        }
    });
    _model.OnCatchFailed.Add(this, [this](Fielder* fielder, bool, bool, bool) {
        Write(fmt::format("  missed by {}", fielder->DefensivePosition()));
    });
    _model.OnBallThrown.Add(
        this, [this](eThrowLocation target, eThrowType) { Write(fmt::format("  thrown to {}", target)); });
    _model.OnBallThrownAttempt.Add(this, [this](Fielder* thrower, Fielder* receiver, eThrowType, float) {
        const engine::Vec2 from = thrower->GetXZPosition();
        // A throw may have no receiver; only where it came from can then be written.
        if (receiver == nullptr) {
            Write(fmt::format("  throw by {} from ({:.0f}, {:.0f})", thrower->DefensivePosition(), from.x, from.y));
            return;
        }
        const engine::Vec2 to = receiver->GetXZPosition();
        Write(fmt::format("  throw by {} from ({:.0f}, {:.0f}) to {} at ({:.0f}, {:.0f})", thrower->DefensivePosition(),
                          from.x, from.y, receiver->DefensivePosition(), to.x, to.y));
    });
}

void MatchRecord::FollowRunners() {
    _model.OnStealAttempt.Add(this, [this](eBaseType base, Runner*) { Write(fmt::format("  steal of {}", base)); });
    _model.OnRunDownStarted.Add(this, [this](eBaseType from, eBaseType to, Baserunner*) {
        Write(fmt::format("  run-down from {} to {}", from, to));
    });
    _model.OnRunDownEnded.Add(this, [this](Baserunner*) { Write("  run-down over"); });
    _model.OnOut.Add(this, [this](Runner*, eOutType type, int) {
        // The count goes up before the test, so only the second out of a play adds a double play.
        // Three outs in one play add 0, 1 and 0, which makes a triple play count as one double
        // play.
        Fielding().doublePlays += ++_outsInPlay == 2;
        Write(fmt::format("  {}", type));
    });
    _model.OnRunScored.Add(this, [this](int runs) {
        // The event can come with no runs, which would only fill the text with empty news.
        if (runs > 0) {
            Write(fmt::format("  runs: {}", runs));
        }
    });
    _model.OnOffenseEvent.Add(this, [this](eOffenseEvent event, Runner*, int) { Write(fmt::format("  {}", event)); });
    _model.OnPlayTimedOut.Add(this, [this] { Write("  TIMED OUT"); });
}

void MatchRecord::Write(const std::string& line) {
    // Each line opens with the frame, the half, the inning, the outs and the play time, as in
    // "000120 T0 1 out  3.50". The home club pitches in the top half, hence the T. The inning is
    // written as the model counts it, from 0, so T0 is the top of the first.
    _text +=
        fmt::format("{:06} {}{} {} out {:5.2f}  {}\n", engine::Time::Frame(), _model.IsHomeTeamPitching() ? 'T' : 'B',
                    _model.Inning(), _model.Outs(), SimulationManager::Instance()->CurrentPlayTime(), line);
}

// Mixes both halves of the club's work: hits, walks and runs come from its own batting, while
// pitches, pitch kinds and double plays come from its time in the field. The side must be Home or
// Away, since it is used as an index into the two counts.
engine::Json MatchRecord::SideReport(TeamSide side) const {
    const GameScore& score = *_model.Score();
    const BattingResults batting = _model.GetLineup(side)->GetTotalBattingResults();
    const SideCounts& counts = _counts.at(static_cast<std::size_t>(side));
    // What each pitch of this club's pitchers came to; a pitch that nobody called is in none.
    const engine::Json pitchKinds = engine::Json::Object({{"balls", counts.balls},
                                                          {"called_strikes", counts.calledStrikes},
                                                          {"swinging_strikes", counts.swingingStrikes},
                                                          {"fouls", counts.fouls},
                                                          {"in_play", counts.inPlay},
                                                          {"hit_batsmen", counts.hitBatsmen}});
    engine::Json innings = engine::Json::Array();
    for (const int runs : score.GetDetailedTeamRuns(side)) {
        innings.Add(runs);
    }
    return engine::Json::Object({{"code", engine::EnumName(GameSetup::Current().GetTeam(side))},
                                 {"innings", innings},
                                 {"pitches", counts.pitches},
                                 {"pitch_kinds", pitchKinds},
                                 {"PA", batting.AtBats() + batting.Walks() + batting.HitByPitch()},
                                 {"AB", batting.AtBats()},
                                 {"R", score.GetTotalTeamRuns(side)},
                                 {"H", batting.Hits()},
                                 {"2B", batting.Doubles()},
                                 {"3B", batting.Triples()},
                                 {"HR", batting.Homeruns()},
                                 {"BB", batting.Walks()},
                                 {"HBP", batting.HitByPitch()},
                                 {"SO", batting.StrikeOuts()},
                                 {"SB", batting.StolenBases()},
                                 {"CS", CountCaughtStealing(side)},
                                 {"E", score.GetTotalErrors(side)},
                                 {"DP", counts.doublePlays}});
}

// Checks each club's runs and hits against its own batting and against the pitching of the other
// club, which gave them up. If the visitors have 4 runs on the line score, their batters and the
// home pitchers must both show 4. Equal figures write nothing.
std::string MatchRecord::BooksDisagreement() const {
    const GameScore& score = *_model.Score();
    std::string differences;
    const auto compare = [&differences](TeamSide side, std::string_view what, int lineScore, int boxScore) {
        if (lineScore != boxScore) {
            differences +=
                fmt::format("{}: the line score has {} {} and the box score {}\n", side, lineScore, what, boxScore);
        }
    };
    for (const TeamSide side : {TeamSide::Away, TeamSide::Home}) {
        const BattingResults batting = _model.GetLineup(side)->GetTotalBattingResults();
        const PitchingResults faced = _model.GetLineup(TeamSideExt::OtherSide(side))->GetTotalPitchingResults();
        const std::vector<int>& innings = score.GetDetailedTeamRuns(side);
        // The innings are added up here, which checks them apart from the total that the score
        // keeps itself.
        compare(side, "runs by inning", std::accumulate(innings.begin(), innings.end(), 0), batting.Runs());
        compare(side, "runs", score.GetTotalTeamRuns(side), batting.Runs());
        compare(side, "runs off its pitchers", score.GetTotalTeamRuns(side), faced.Runs());
        compare(side, "hits", score.GetTotalHits(side), batting.Hits());
        compare(side, "hits off its pitchers", score.GetTotalHits(side), faced.Hits());
    }
    return differences;
}

}  // namespace probe
