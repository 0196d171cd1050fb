// What a match asks of the modes: the analytics and the achievements that follow it, the franchise's ratings as it is
// set up, a club's games of the season for its rotation, the engine of the simulated games, the books that a
// finished game is written into, and the records in them that its box shows, a pitcher's decisions in a series of the
// postseason among them. They stand with the season, the highest of the modes, so that the match itself stays on the
// rules floor.

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "framework/core/device.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster_type.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/match_modes.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/platform/leaderboards/leaderboard.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_engine.h"

namespace game {
namespace {

// Carries each pitcher's stamina from the lineup card into a statistics record for the games to
// come. The card's entry holds the stamina of this match and is preferred; a pitcher without one
// keeps the value his season record already has. After an All-Star game the season record is
// written directly, because BookSeasonGame does not book that match's statistics.
void KeepStaminaForNextGame(TeamSide side, bool isAllStarGame) {
    const LineupCard& card = *GameSetup::Current().GetLineupCard(side);
    for (const auto& pitcher : card.AllPitchers()) {
        const auto entry = card.GetPitcherEntryByPlayerId(pitcher->Id());
        const auto season = PlayerDataManager::Instance()->GetPlayerStats(pitcher->Id());
        const auto record = isAllStarGame ? season : GameSetup::Current().GetPlayerStatRecord(side, pitcher->Id());
        // The second half of the condition protects the choice below it: without an entry the
        // value is read through season, which then must not be null.
        if (record && (entry || season)) {
            record->SetSavedStamina(entry ? entry->GameData()->Stamina() : season->SavedStamina());
        }
    }
}

// Home runs come first, then away runs: a 5 to 3 win for the home club becomes {5, 3, false}.
LWGameScore PlayedScore(const GameScore& score) {
    return {score.GetTotalTeamRuns(TeamSide::Home), score.GetTotalTeamRuns(TeamSide::Away), false};
}

// Statistics go to activeSeason and injuries to injuryKeeper, which may be different objects: a
// franchise passes its regular season as the keeper whichever season is active. A stand-alone
// postseason passes itself for both.
void BookStatisticsAndInjuries(ISeason& injuryKeeper, ISeason& activeSeason) {
    GameSetup& setup = GameSetup::Current();
    for (const TeamSide side : kBothSides) {
        activeSeason.GetPlayerStatsList()->UpdatePlayerStats(*setup.GetTeamPlayerStats(side), eStatUpdateMode::eNormal);
    }

    // While the match holds its lists, the roster rules would read them instead of the season's.
    const auto injuries = {setup.GetTeamPlayerInjuries(TeamSide::Away), setup.GetTeamPlayerInjuries(TeamSide::Home)};
    const engine::DateTime gameTime = setup.GetGameTime();
    // Both lists and the game's time are taken into locals before this call, since the loop below
    // still needs them after the match has let go of its own.
    setup.ClearTeamPlayerInjuries();
    // A side that has no injury list is skipped.
    for (const auto& club : injuries) {
        if (club) {
            injuryKeeper.UpdateInjuriesFromGame(*club, gameTime);
        }
    }
}

std::string WinLossText(int wins, int losses) {
    return fmt::format("{}-{}", wins, losses);
}

// An id of -1 means that no pitcher was credited, and the manager is not asked about it. Callers
// have to expect null: SeasonRecordOf turns it into an empty text, and LastGamePitcherRecords then
// leaves the save count alone.
std::shared_ptr<PlayerStats> SeasonStatsOf(int pitcherId) {
    return pitcherId == -1 ? nullptr : PlayerDataManager::Instance()->GetPlayerStats(pitcherId);
}

std::string SeasonRecordOf(int pitcherId) {
    const auto stats = SeasonStatsOf(pitcherId);
    return stats ? WinLossText(stats->GetTotalStat(eStats::Wins), stats->GetTotalStat(eStats::Losses)) : std::string();
}

// Null tells the two callers that the last game belongs to the regular season, and they turn to
// the franchise's current season instead.
std::shared_ptr<Postseason> PostseasonOfLastGame() {
    return Session::Current().MainUser()->GameProgress()->GetActivePostseason(true);
}

// Holds no data of its own. The methods work on their arguments and on what the session, GameSetup
// and PlayerDataManager hold at the time of the call, so a single static instance can serve the
// whole program.
class SeasonMatchModes final : public MatchModes {
public:
    std::shared_ptr<AnalyticsEvents> FollowWithAnalytics() override { return std::make_shared<AnalyticsEvents>(); }

    std::shared_ptr<AchievementStatsTracker> FollowWithAchievements() override {
        return std::make_shared<AchievementStatsTracker>();
    }

    void InitFranchisePlayerLists(const GameProgress& progress) override { progress.Franchise()->InitPlayerLists(); }

    // A stand-alone postseason counts its own games only. In a franchise the postseason's games
    // are added to the regular season's once that is completed: 162 games and 4 more in the
    // postseason give 166.
    int GamesPlayedThisSeason(const GameProgress& progress, eGameMode mode, eTeam team) override {
        if (mode == eGameMode::Postseason) {
            return progress.StandalonePostseason()->GetTotalGamesPlayed(team);
        }
        const auto season = progress.Franchise()->CurrentSeason();
        return season->GetWinLossRecord(team).GamesPlayed() +
               (season->Completed() ? season->Postseason()->GetTotalGamesPlayed(team) : 0);
    }

    std::shared_ptr<SimEngine> MakeSimEngine() override { return std::make_shared<SimEngine>(); }

    // Writes a finished match into the books, in a fixed order: stamina first, then the marks that
    // would let the match be continued are cleared, then statistics and injuries, and the result
    // last.
    void BookSeasonGame(const BallGameModel& model) override {
        const GameProgress& progress = *Session::Current().MainUser()->GameProgress();
        // Taken before anything is booked. Season::CurrentUserTeam() names the All-Star team only
        // while the All-Star game is still the next game, so after the result is applied the
        // answer could be different.
        const bool isAllStarGame = eTeamExtension::IsAllStar(progress.ActiveSeason()->CurrentUserTeam());
        // Stamina matters from game to game only with full rosters; Season::SimulateUpTo rests the
        // players under the same condition.
        if (GlobalData::Instance()->RosterSize() == kFullRosterSize) {
            for (const TeamSide side : kBothSides) {
                KeepStaminaForNextGame(side, isAllStarGame);
            }
        }

        // The file that holds the result must not also offer the match for continuing, or it would be booked twice.
        progress.ActiveAutosaveGame()->SetHasAutoSave(false);
        if (const auto saved = progress.ActiveGameInProgress()) {
            saved->SetIsDataValid(false);
        }

        const LWGameScore score = PlayedScore(*model.Score());
        if (GameSetup::Current().GameMode() == eGameMode::Franchise) {
            Season& season = *progress.Franchise()->CurrentSeason();
            // An All-Star game leaves only its result behind: no statistics or injuries are booked
            // from it.
            if (!isAllStarGame) {
                BookStatisticsAndInjuries(season, *progress.ActiveSeason());
            }
            // The season takes the score with the pitchers, the franchise the score alone.
            // Season::DoSimGame makes the same two calls in the same order for a simulated game,
            // so a change to one belongs in the other.
            season.ApplyUserGameResult(score, model.WinPitcherId(), model.LosePitcherId(), model.SavePitcherId());
            progress.Franchise()->ApplyUserGameResult(score);
        } else {
            // Every mode other than Franchise arrives here, so a stand-alone postseason has to
            // exist by then.
            Postseason& postseason = *progress.StandalonePostseason();
            BookStatisticsAndInjuries(postseason, postseason);
            postseason.ApplyUserGameResult(GameResult(score), model.WinPitcherId(), model.LosePitcherId(),
                                           model.SavePitcherId());
        }
    }

    // Asks with the runs as they stand and books nothing. Outside a postseason the answer is
    // false.
    bool WillEliminateUser(const GameProgress& progress, const GameScore& score) override {
        const auto postseason = progress.ActivePostseason();
        return postseason && postseason->GameResultWillEliminateUser(PlayedScore(score));
    }

    // The sides are posted one after the other, home first, each awaited before the next begins. A
    // side without a user, or whose user plays on a device that is not local, is left out.
    engine::Routine PostEachSide(eGameMode mode) override {
        const GameSetup& setup = GameSetup::Current();
        for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
            if (const auto& user = setup.GetUser(side); user && framework::DeviceExt::IsLocalUser(user->Device())) {
                co_await Leaderboard::RecordStandardGameplayStats(
                    mode, setup.GetTeamPlayerStats(side), user, [](Leaderboard::Status status) {
                        framework::Log::Error(status != Leaderboard::Status::Failed,
                                              "BALLGAMEMODEL: RecordStandardGameplayStats: FAILED");
                    });
            }
        }
    }

    // In a postseason the records are the standing of the series, where one club's losses are the
    // other's wins: with the home club ahead by three games to one, home reads "3-1" and away
    // "1-3". Otherwise they are the clubs' records of the season.
    void LastGameTeamRecords(const GameStatistic& game, std::string& homeRecord, std::string& awayRecord) override {
        if (const auto postseason = PostseasonOfLastGame()) {
            const auto series = postseason->GetUserSeries();
            homeRecord = WinLossText(series->GetWins(game.HomeTeam), series->GetWins(game.AwayTeam));
            awayRecord = WinLossText(series->GetWins(game.AwayTeam), series->GetWins(game.HomeTeam));
            return;
        }
        const auto season = Session::Current().MainUser()->GameProgress()->Franchise()->CurrentSeason();
        const auto recordOf = [&season](eTeam team) {
            const auto& record = season->GetWinLossRecord(team);
            return WinLossText(record.Wins(), record.Losses());
        };
        homeRecord = recordOf(game.HomeTeam);
        awayRecord = recordOf(game.AwayTeam);
    }

    // In a postseason the numbers cover the user's series alone, otherwise the whole season. The
    // win and loss texts are always assigned, empty when there is no pitcher to show.
    void LastGamePitcherRecords(const GameStatistic& game, std::string& winRecord, std::string& lossRecord,
                                std::string& saveCount) override {
        if (const auto postseason = PostseasonOfLastGame()) {
            const auto series = postseason->GetUserSeries();
            winRecord = PitcherBracketRecord(*series, game.WinPitcherId);
            lossRecord = PitcherBracketRecord(*series, game.LosePitcherId);
            saveCount = PitcherBracketSaves(*series, game.SavePitcherId);
            return;
        }
        winRecord = SeasonRecordOf(game.WinPitcherId);
        lossRecord = SeasonRecordOf(game.LosePitcherId);
        // Without a saving pitcher, or without statistics for him, saveCount stays as the caller
        // passed it in.
        if (const auto saver = SeasonStatsOf(game.SavePitcherId)) {
            saveCount = std::to_string(saver->GetTotalStat(eStats::Saves));
        }
    }

    // The series lists one pitcher id per decision, so counting an id gives the record: twice
    // among the winners and once among the losers reads "2-1". No pitcher gives an empty text, not
    // "0-0".
    std::string PitcherBracketRecord(const PostseasonSeries& series, int pitcherId) override {
        if (pitcherId == PostseasonSeries::kNoPitcher) {
            return {};
        }
        return WinLossText(static_cast<int>(std::ranges::count(series.WinPitcherIds(), pitcherId)),
                           static_cast<int>(std::ranges::count(series.LossPitcherIds(), pitcherId)));
    }

    // A pitcher without a save in the series yields "0"; only kNoPitcher yields an empty text.
    std::string PitcherBracketSaves(const PostseasonSeries& series, int pitcherId) override {
        if (pitcherId == PostseasonSeries::kNoPitcher) {
            return {};
        }
        return std::to_string(std::ranges::count(series.SavePitcherIds(), pitcherId));
    }
};

SeasonMatchModes g_seasonMatchModes;
// The comma expression runs Install while the program's statics are set up and yields true to
// initialize the constant. It must stay below g_seasonMatchModes, as statics in one source file
// are initialized in order. The instance has static storage, so the installed address stays valid
// while the program runs.
[[maybe_unused]] const bool kSeasonMatchModesInstalled = (MatchModes::Install(&g_seasonMatchModes), true);

}  // namespace
}  // namespace game
