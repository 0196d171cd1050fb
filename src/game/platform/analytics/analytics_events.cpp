/*
 * Turns what happens in matches, menus, franchises and derbies into text actions passed to
 * Analytics::TrackAction. Constructing an object subscribes it to the match's events, and its
 * handlers report them as a fixed phrase or, through TrackValue, as a phrase followed by a value.
 * Two fields carry state between events: stealing, set by a steal attempt and cleared at the play
 * reset, and gameLength, read at setup and subtracted at game over. The static reports need no
 * object.
 */
#include "game/platform/analytics/analytics_events.h"

#include "engine/core/text/strings.h"
#include "engine/core/time/clocks.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/boot/records/global_data.h"
#include "game/data/teams/uniform.h"
#include "game/match/ball_game_model.h"
#include "game/match/presentation.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/main_user.h"
#include "game/save/user.h"

namespace game {

namespace {

constexpr int kSeasonsOfAFranchise = 10;

// Joins the two with one space: "Num Innings" and 9 become "Num Innings 9". The value's type must
// be one that fmt can format, enums included.
template <class Value>
void TrackValue(std::string_view action, const Value& value) {
    Analytics::TrackAction(fmt::format("{} {}", action, value));
}

void TrackIf(bool condition, const char* action) {
    if (condition) {
        Analytics::TrackAction(action);
    }
}

// An offense without a user counts as not local, so OnBallHit stays silent for it and OnRunScored
// files its runs under "Run Scored CPU".
bool IsLocalUserBatting() {
    const std::shared_ptr<User>& user = GameSetup::Current().GetUserOffense();
    return user && framework::DeviceExt::IsLocalUser(user->Device());
}

// Goes by the text of the enum value's name, so renaming a uniform value can change what is
// reported.
bool WearsRetroUniform(TeamSide side) {
    return engine::Contains(engine::EnumName(GameSetup::Current().GetUniform(side)), "retro");
}

}  // namespace

AnalyticsEvents::AnalyticsEvents() {
    BallGameModel& match = *BallGameModel::Instance();
    _matchEvents.Add(match.OnSetupCompleted, this, &AnalyticsEvents::OnSetupComplete);
    _matchEvents.Add(match.OnPlayReset, this, &AnalyticsEvents::OnPlayReset);
    _matchEvents.Add(match.OnOffenseEvent, this, [](eOffenseEvent event, Runner*, int) { OnOffenseEvent(event); });
    _matchEvents.Add(match.OnRunScored, this, &OnRunScored);
    _matchEvents.Add(match.OnGameOver, this, &AnalyticsEvents::OnGameOver);
    // Reads the flag without clearing it, so the play reset that follows can still report the
    // attempt.
    _matchEvents.Add(match.OnOut, this, [this](Runner*, eOutType, int) { TrackIf(stealing, "Steal Caught"); });
    _matchEvents.Add(match.OnBallHit, this, &OnBallHit);
    _matchEvents.Add(match.OnPitcherSubstitution, this,
                     [](bool forced, bool) { Analytics::TrackAction(forced ? "Forced" : "Unforced"); });
    _matchEvents.Add(match.OnBatterSubstitution, this, [](bool) { Analytics::TrackAction("Batter Substitution"); });
    _matchEvents.Add(match.OnPitchResult, this,
                     [](PlayResult result) { TrackIf(result == PlayResult::Strike, "Pitch Strike"); });
    _matchEvents.Add(match.OnPitch, this, &OnPitch);
    // Only notes the attempt. OnPlayReset reports it, so two attempts within one play give a
    // single "Steal attempt".
    _matchEvents.Add(match.OnStealAttempt, this, [this](eBaseType, Runner*) { stealing = true; });
    _matchEvents.Add(match.OnErrorIconShown, this, [](Fielder*) { FielderError(); });
}

void AnalyticsEvents::RosterUpdateFailErrorCode(const std::string& errorCode) {
    TrackValue("Roster Update Error Code", errorCode);
}

void AnalyticsEvents::RosterSize(int size) {
    // Any size other than the classic one is reported as the full size, which limits the action to
    // two possible texts.
    TrackValue("Roster Size", size == kClassicRosterSize ? kClassicRosterSize : kFullRosterSize);
}

void AnalyticsEvents::NewFranchise(eTradesSetting trades, eInjurySetting injuries, eSeasonType seasonType) {
    TrackValue("Trade Settings", trades);
    TrackValue("Injury Settings", injuries);
    TrackValue("Season Length", seasonType);
}

void AnalyticsEvents::SeasonCompleted(bool isEliminated) {
    Analytics::TrackAction(isEliminated ? "Missed Playoffs" : "Made Playoffs");
}

void AnalyticsEvents::OnSeasonOver(bool hasWonFinal, int seasonsPlayed) {
    TrackIf(hasWonFinal, "Won Vexa Series");
    // Tests for equality, so the tenth season is reported and the ninth and eleventh are not.
    TrackIf(seasonsPlayed == kSeasonsOfAFranchise, "10 Seasons played");
}

void AnalyticsEvents::OnDerbyStart(int humanContestants, float turnSeconds, int rounds) {
    if (!Presentation::IsReturningToStart()) {
        Analytics::TrackAction("HRDerbyStart");
        TrackValue("HRDerby Num Players", humanContestants);
        // The cast drops the fraction: 90.5 seconds are reported as 90.
        TrackValue("HRDerby Round Length", static_cast<int>(turnSeconds));
        TrackValue("HRDerby Num Of Rounds", rounds);
    }
}

void AnalyticsEvents::OnDerbyEnd(std::optional<int> winnerHomeRuns, bool isWinnerHuman,
                                 std::span<const int> humanHomeRuns) {
    // Without a winner both winner reports are skipped, but the loop below still reports every
    // human's count. A human winner with 12 against another human's 7 gives "HRDerby WINNER HRs
    // 12", "HRDerby Win", then "HRDerby Num HRs User" with 12 and with 7.
    if (winnerHomeRuns) {
        TrackValue("HRDerby WINNER HRs", *winnerHomeRuns);
        TrackIf(isWinnerHuman, "HRDerby Win");
    }
    for (const int homeRuns : humanHomeRuns) {
        TrackValue("HRDerby Num HRs User", homeRuns);
    }
}

void AnalyticsEvents::OnSetupComplete() {
    const GameSetup& setup = GameSetup::Current();
    TrackValue("Device Model", GlobalData::Platform());
    // Holds a start time, not a length, until OnGameOver subtracts it from the time then.
    gameLength = engine::Time::Real();
    Analytics::TrackAction("BallGameStarted");
    TrackValue("Player Team", setup.GetTeam(setup.GetOffenseTeamSide()));
    TrackValue("Player Team", setup.GetTeam(setup.GetDefenseTeamSide()));
    if (setup.GameMode() == eGameMode::Exhibition) {
        RosterSize(GlobalData::Instance()->RosterSize());
        Analytics::TrackAction("Exhibition Mode Started");
    }
    TrackValue("Num Innings", setup.NbInnings());
    TrackValue("Mercy", setup.GetMercyRule() ? 1 : 0);
    TrackIf(WearsRetroUniform(TeamSide::Home) || WearsRetroUniform(TeamSide::Away), "Retro Uniform");
}

void AnalyticsEvents::OnPlayReset(bool, bool) {
    // Reads and clears the flag in one step, so the next play starts with no attempt noted.
    TrackIf(std::exchange(stealing, false), "Steal attempt");
}

void AnalyticsEvents::OnOffenseEvent(eOffenseEvent offenseEvent) {
    TrackIf(offenseEvent == eOffenseEvent::Double, "Hit Double");
    TrackIf(offenseEvent == eOffenseEvent::Triple, "Hit Triple");
    TrackIf(offenseEvent == eOffenseEvent::HomeRun, "Hit HomeRun");
}

void AnalyticsEvents::OnRunScored(int runs) {
    // The batting side is looked up even when runs is zero, because arguments are evaluated before
    // TrackIf tests its condition.
    TrackIf(runs > 0, IsLocalUserBatting() ? "Run Scored Player" : "Run Scored CPU");
}

void AnalyticsEvents::OnBallHit(eHitType hitType, eDefensePosition /*position*/) {
    if (IsLocalUserBatting()) {
        TrackValue("Player Hit Type", hitType);
        Analytics::TrackAction("Player Hit");
    }
}

void AnalyticsEvents::OnPitch(const PitchData* pitch) {
    if (pitch == nullptr) {
        return;
    }
    // Only the three speeds a pitcher throws are told; a pitch of none or of a value past them is not.
    if (pitch->Type == PitchSpeedType::Fast || pitch->Type == PitchSpeedType::Medium ||
        pitch->Type == PitchSpeedType::Slow) {
        TrackValue("Pitch", pitch->Type);
    }
    // Stands outside the speed test, so a pitch of an unlisted speed can still count as straight.
    // Only a lateral acceleration of exactly zero does.
    TrackIf(pitch->LateralAcceleration == 0.0f, "Pitch Straight");
}

void AnalyticsEvents::OnGameOver(TeamSide winningSide, eForfeitType /*forfeitType*/) const {
    const GameSetup& setup = GameSetup::Current();
    TrackIf(setup.GameMode() == eGameMode::Franchise, "Franchise Game Played");
    // Whole seconds: a setup at 100.0 and an end at 3700.5 give 3600.
    TrackValue("GameLengthSeconds", static_cast<int>(engine::Time::Real() - gameLength));
    TrackIf(setup.IsMultiplayer() && BallGameModel::Instance()->GameOverType() == eGameOverType::MercyEnding,
            "Mercy Win");
    // TeamSide::None is tested first, so no user is looked up for it, and a game without a winner
    // is reported as "Player Lose". Otherwise the winning side's user must be the same object as
    // the main user.
    const bool hasWon = winningSide != TeamSide::None && setup.GetUser(winningSide).get() == CurrentMainUser();
    Analytics::TrackAction(hasWon ? "Player win" : "Player Lose");
}

}  // namespace game
