/*
 * Decides from match events when the main user has earned a title. Handlers keep two kinds of
 * state: short-lived tallies in the shared rules object, cleared per play, half inning or match,
 * and career counters in the user's GameProgress, which carry on between matches. Titles go out
 * through AchievementStatsTracker::Push. Because the tallies are shared, GameStart has to run
 * before a match's events arrive, and OnPlayReset has to judge a play before it clears it. The
 * derby rule stands apart, with its own state and sender.
 */
#include "game/platform/achievements/gameplay_achievements.h"

#include <algorithm>
#include "game/data/i_season.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/ball_game_model.h"
#include "game/match/presentation.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/platform/main_user.h"
#include "game/running/runner.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"

namespace game {

namespace {

using Title = AchievementTitle;

// Innings are numbered from zero here, so 8 is the ninth.
constexpr int kNinthInning = 8;
constexpr int kStealsOfADoubleSteal = 2;
constexpr int kRegulationDerbyRounds = 3;

// The null test matters: without a main user, two null pointers would otherwise compare equal and
// an unowned side would count as his.
bool IsTheMainUser(const std::shared_ptr<User>& user) {
    return user && user.get() == CurrentMainUser();
}

bool IsOnLocalDevice(const std::shared_ptr<User>& user) {
    return user && framework::DeviceExt::IsLocalUser(user->Device());
}

// Depends on who bats now, so the answer can change with each half inning. It is false when both
// sides are played on this device.
bool IsSoloHumanBatting() {
    const GameSetup& setup = GameSetup::Current();
    return IsOnLocalDevice(setup.GetUserOffense()) && !IsOnLocalDevice(setup.GetUserDefense());
}

// Franchise and ranked games qualify in either half, an exhibition only while a lone local user is
// batting.
bool IsEligiblePlayMode() {
    const eGameMode mode = GameSetup::Current().GameMode();
    return mode == eGameMode::Franchise || mode == eGameMode::Ranked ||
           (mode == eGameMode::Exhibition && IsSoloHumanBatting());
}

void PushForMainUser(Title title) {
    AchievementStatsTracker::Push(title, CurrentMainUser());
}

// Adds one to the counter that the member pointer selects, then tests it, so the event that
// reaches `needed` unlocks the title itself. With 192 + 1 for hits, the 193rd hit is the first to
// push. Later events push again, which a sender has to accept. A main user must exist; callers
// make sure of it by checking IsTheMainUser first.
void CountTowards(Title title, int GameProgress::* counter, int needed) {
    if (++(CurrentMainUser()->GameProgress().get()->*counter) >= needed) {
        PushForMainUser(title);
    }
}

void CheckFranchiseWin(const GameStatistic& stats) {
    if (eTeamExtension::GetLeague(stats.HomeTeam) != eTeamExtension::GetLeague(stats.AwayTeam)) {
        PushForMainUser(Title::OtherSideOfTheFence);
    }
    GameplayAchievements::Instance().OnFranchiseGameWon.Raise(stats.GetLosingTeam());
}

/// Each player of the user's club who is healed and no reserve is back in action.
void CheckHealedPlayers() {
    const std::shared_ptr<ISeason> season = CurrentMainUser()->GameProgress()->ActiveSeason();
    // A franchise game can end without an active season in the progress, and then there is no
    // healed list to look at.
    if (!season) {
        return;
    }
    // The club that the user chose, even when he has just played the all-star game with its league's stars; and
    // only read, so that looking does not mark its roster as changed.
    const std::shared_ptr<const ZarvoTeam> club =
        SimulationDataManager::Instance()->GetZarvoTeam(season->ChosenUserTeam(), season->RosterType());
    if (!club) {
        return;
    }
    for (const std::shared_ptr<PlayerInjury>& injury : season->GetNewlyHealedList()) {
        if (club->ContainsPlayer(injury->Id()) && std::ranges::count(club->ReservePlayers(), injury->Id()) == 0) {
            PushForMainUser(Title::BackInAction);
        }
    }
}

}  // namespace

GameplayAchievements& GameplayAchievements::Instance() {
    return engine::Global<GameplayAchievements>();
}

void GameplayAchievements::SetAchievemenderSender(std::shared_ptr<IAchievementSender> sender) {
    AchievementStatsTracker::SetAchievemenderSender(std::move(sender));
}

// The division's list includes the user's own club, which is let through without a win. In a
// division of five, the four others must each appear in `defeatedTeams`; order and repeats make no
// difference.
void GameplayAchievements::CheckRivalRundown(eTeam userTeam, const std::vector<eTeam>& defeatedTeams) {
    const std::vector<eTeam> rivals =
        LeagueExt::GetDivisionTeams(eTeamExtension::GetLeague(userTeam), eTeamExtension::GetDivision(userTeam));
    if (std::ranges::all_of(rivals, [&](eTeam rival) {
            return rival == userTeam || std::ranges::find(defeatedTeams, rival) != defeatedTeams.end();
        })) {
        PushForMainUser(Title::RivalRundown);
    }
}

// Runs when the tracker is built and again at the match's intro, so it must stay harmless to
// repeat. `strikeouts` is cleared only here because it covers the whole match, unlike the per-play
// tallies that OnPlayReset clears too.
void GameplayAchievements::GameStart() {
    bunter = nullptr;
    strikeouts = 0;
    outsInPlay = 0;
    baseStealsInPlay = 0;
    mostRecentOutType = eOutType::None;
    runnerBaseSteal.clear();
    const User* user = CurrentMainUser();
    if (user != nullptr && GameSetup::Current().TeamSelectLeftTeam == user->Options()->FavoriteTeam()) {
        PushForMainUser(Title::FavoriteTeamSet);
    }
}

void GameplayAchievements::HitAwarded() {
    if (IsTheMainUser(GameSetup::Current().GetUserOffense())) {
        CountTowards(Title::HitsKing, &GameProgress::totalHits, HighestHitsIn2018Season + 1);
    }
}

void GameplayAchievements::OnStealAttempt(eBaseType baseType, const Runner& runner) {
    Instance().runnerBaseSteal.try_emplace(runner.PlayerData()->Id(), baseType);
}

void GameplayAchievements::OneThousandRunsBattedIn(const User& user) {
    AchievementStatsTracker::Push(Title::RunsBattedInProdigy, &user);
}

// Remembers the batter until the play resets, so that OnRunnerTouchedBase can recognise him when
// he reaches a base.
void GameplayAchievements::OnBallHit(eHitType hitType, eDefensePosition /*position*/) {
    if (hitType == eHitType::Bunt) {
        bunter = BallGameModel::Instance()->CurrentBatter();
    }
}

void GameplayAchievements::OnRunnerTouchedBase(Runner* runner, eBaseType baseType) {
    const GameSetup& setup = GameSetup::Current();
    const bool isRankedMainUser = setup.GameMode() == eGameMode::Ranked && IsTheMainUser(setup.GetUserOffense());
    if (IsCorrectGameMode(setup.GameMode()) && (IsSoloHumanBatting() || isRankedMainUser)) {
        const auto steal = runnerBaseSteal.find(runner->PlayerData()->Id());
        // An emptied optional equals no base, so a runner who touches the stolen base again is not
        // counted twice. A steal of second counts on touching second, not on going back to first.
        if (steal != runnerBaseSteal.end() && steal->second == baseType) {
            ++baseStealsInPlay;
            steal->second.reset();
        }
    }
    if (runner == bunter && IsEligiblePlayMode() && setup.GetUserOffense() == setup.GetUser(PlayingUser::Player1)) {
        AchievementStatsTracker::Push(Title::LegItOut, setup.GetUserOffense().get());
    }
}

// One out can matter to either side. The batting user's strikeouts are tallied first, for the
// title that OnGameEnded gives for having none; the career counters below belong to the fielding
// user, hence the return between them.
void GameplayAchievements::OnOut(Runner* runner, eOutType outType, int /*playOutCount*/) {
    // An out may come without a runner. When there is one, his pending steal is dropped so that it
    // can no longer count.
    if (runner != nullptr && runner->PlayerData()) {
        runnerBaseSteal.erase(runner->PlayerData()->Id());
    }
    ++outsInPlay;
    const GameSetup& setup = GameSetup::Current();
    if (outType == eOutType::StrikeOut && IsTheMainUser(setup.GetUserOffense())) {
        ++strikeouts;
    }
    mostRecentOutType = outType;
    if (!IsTheMainUser(setup.GetUserDefense())) {
        return;
    }
    if (outType == eOutType::StrikeOut) {
        CountTowards(Title::StrikeoutKing, &GameProgress::totalStrikeouts, HighestStrikeoutsIn2018Season + 1);
    } else if (outType == eOutType::ForceOut) {
        CountTowards(Title::ForceTheIssue, &GameProgress::totalForcedOuts, ForceTheIssueOuts);
    } else if (outType == eOutType::FlyOut) {
        CountTowards(Title::FlySwatter, &GameProgress::totalCaughtFlies, FlySwatterThreshold);
    }
}

void GameplayAchievements::OnOffenseEvent(eOffenseEvent offenseEvent, Runner* /*runner*/, int /*runnersOnBase*/) const {
    const GameSetup& setup = GameSetup::Current();
    if (setup.GameMode() == eGameMode::Demo || !IsTheMainUser(setup.GetUserOffense())) {
        return;
    }
    // A grand slam counts as one home run. The thresholds are one above the season's best, so 49
    // home runs or 131 walks unlock the titles.
    if (offenseEvent == eOffenseEvent::HomeRun || offenseEvent == eOffenseEvent::GrandSlam) {
        CountTowards(Title::HomeRunKing, &GameProgress::totalHomeRuns, HighestHomeRunsIn2018Season + 1);
    } else if (offenseEvent == eOffenseEvent::Walk) {
        CountTowards(Title::PatienceAtThePlate, &GameProgress::totalWalks, HighestWalksIn2018Season + 1);
    }
}

void GameplayAchievements::OnRunScored(int runs) {
    if (runs > 0) {
        // Drops every pending steal of home, whoever scored. Entries for other bases stay, and so
        // do those already emptied by a counted steal.
        std::erase_if(runnerBaseSteal, [](const auto& steal) { return steal.second == eBaseType::ke_HomePlate; });
    }
}

// The play is judged before its tallies are cleared: two counted steals with no out earn the
// title, while two steals and one out do not. `strikeouts` is left alone, as it runs for the whole
// match.
void GameplayAchievements::OnPlayReset(bool, bool) {
    if (baseStealsInPlay >= kStealsOfADoubleSteal && outsInPlay == 0 && IsEligiblePlayMode()) {
        AchievementStatsTracker::Push(Title::DoubleThreat, GameSetup::Current().GetUser(PlayingUser::Player1).get());
    }
    outsInPlay = 0;
    baseStealsInPlay = 0;
    bunter = nullptr;
}

void GameplayAchievements::OnGameEnded(GameStatistic* stats) const {
    const BallGameModel& match = *BallGameModel::Instance();
    if (match.GameOverType() == eGameOverType::QuitGame) {
        return;
    }
    const GameSetup& setup = GameSetup::Current();
    // True when exactly one side is played on this device, whichever side is batting as the game
    // ends; IsSoloHumanBatting would depend on the half.
    const bool isSolo = IsOnLocalDevice(setup.GetUserOffense()) != IsOnLocalDevice(setup.GetUserDefense());
    const bool counts = stats->gameMode == eGameMode::Ranked || stats->gameMode == eGameMode::Franchise ||
                        (stats->gameMode == eGameMode::Exhibition && isSolo);
    // Needs no win: a finished game that got to the ninth inning without a strikeout of the main
    // user is enough.
    if (counts && strikeouts == 0 && match.Inning() >= kNinthInning) {
        PushForMainUser(Title::WeHaveContact);
    }
    if (stats->gameMode == eGameMode::Franchise && stats->mainUserTeam == stats->GetWinningTeam()) {
        CheckFranchiseWin(*stats);
    }
    // Healed players are looked for after a loss as well, so this stands outside the test for a
    // win.
    if (setup.GameMode() == eGameMode::Franchise) {
        CheckHealedPlayers();
    }
}

DerbyAchievements::DerbyAchievements() : _sender(std::make_shared<AchievementSenderNoOp>()) {}

DerbyAchievements& DerbyAchievements::Instance() {
    return engine::Global<DerbyAchievements>();
}

void DerbyAchievements::OnGameStart(bool isRegulation) {
    // A start that comes while the game is returning to its start screen leaves the streak and the
    // active flag as they were.
    if (!Presentation::IsReturningToStart()) {
        consecutiveHomeRuns = 0;
        achievementsActive = isRegulation;
    }
}

void DerbyAchievements::OnDerbyHit(framework::Device hitter, bool isHomeRun) {
    if (achievementsActive && Session::Current().FindUser(hitter) != nullptr) {
        consecutiveHomeRuns = isHomeRun ? consecutiveHomeRuns + 1 : 0;
    }
}

// Only a derby of three rounds is judged. With a champion, there must be exactly one human
// contestant, so two humans end it here without a title. Without a champion, `winner` stays Ai,
// nothing is pushed, and the derby still becomes inactive. One human who wins a final drawn from
// the derby's own pool earns the title.
void DerbyAchievements::DerbyEnd(const DerbyOutcome& outcome) {
    if (outcome.rounds != kRegulationDerbyRounds) {
        return;
    }
    consecutiveHomeRuns = 0;
    framework::Device winner = framework::Device::Ai;
    if (outcome.winner) {
        if (outcome.humanContestants != 1) {
            return;
        }
        winner = *outcome.winner;
    }
    if (winner != framework::Device::Ai && outcome.isFinalFromPool) {
        _sender->PushAchievement(Title::BeatTheField, Session::Current().FindUser(winner));
    }
    achievementsActive = false;
}

}  // namespace game
