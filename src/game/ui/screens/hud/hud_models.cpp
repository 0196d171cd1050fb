/*
 * Gathers match, line-up and player data into the records that the HUD views draw from, and raises
 * a change once a record is written. The score panel and the controls compare first, so an update
 * with nothing new stays quiet, while the scoreboard and the base callouts raise a change on every
 * call. The helpers at the top do the comparing, look up players and pick the fielding controls.
 * The scoreboard and the callouts need a match to exist; HasRunnerOn checks for one itself.
 */
#include "game/ui/screens/hud/hud_models.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/core/math.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_assets.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/ui/models/model.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

// An empty optional means that the caller has no news of the field, so the old value stays. The
// result tells whether anything was written: 2 over 1 gives true, 2 over 2 gives false.
template <class T>
bool TakeIfNew(T& field, const std::optional<T>& value) {
    if (!value || *value == field) {
        return false;
    }
    field = *value;
    return true;
}

// While stored is Zarvo, any given club counts as new, even Zarvo itself, so the row still gets
// its name. For other clubs a repeat is turned away before the abbreviation is looked up.
bool TakeClub(eTeam& stored, HUDScorePanelTeamDataInformation& row, std::optional<eTeam> team) {
    if (!team || (stored != eTeam::Zarvo && stored == *team)) {
        return false;
    }
    stored = *team;
    row.teamName = ClubAbbreviation(*team);
    return true;
}

void FillScoreboardRow(HUDScoreboardTeamDataInformation& row, TeamSide side) {
    // The club name is looked up only while the row has none; the figures are read afresh on each
    // call.
    if (row.teamName.empty()) {
        row.teamName = ClubAbbreviation(Setup().GetTeam(side));
    }
    const BattingResults totals = Match().GetLineup(side)->GetTotalBattingResults();
    row.score = totals.Runs();
    row.hits = totals.Hits();
    row.errors = Match().Score()->GetTotalErrors(side);
    row.inningRuns = Match().Score()->GetDetailedTeamRuns(side);
}

/// The pitcher's figures in this match for the side, or null when the side kept none for him.
const PlayerStats* MatchFiguresOf(TeamSide side, int playerId) {
    const std::shared_ptr<TeamPlayerStats>& figures = Setup().GetTeamPlayerStats(side);
    return figures ? figures->FindPlayerStatsRecord(playerId) : nullptr;
}

// Fills the line step by step, so an early return keeps what is known so far: the record and
// position without a pitcher, and his strikeouts too when only the player data cannot be found.
HUDScoreboardPitcherDataInformation PitcherOfRecord(int playerId, TeamSide side, std::string record) {
    HUDScoreboardPitcherDataInformation line;
    line.WinLoseSaveRecord = std::move(record);
    line.positionText = ZarvoTeamPositionExt::GetPositionShortName(eZarvoTeamPosition::StartingPitcher);
    // A game that ends early may have nobody of record.
    if (playerId < 0) {
        return line;
    }
    if (const PlayerStats* stats = MatchFiguresOf(side, playerId)) {
        line.strikeOutCount = stats->GetTotalStat(eStats::StrikeOutsThrown);
    }
    const std::shared_ptr<PlayerData> player = PlayerDataManager::Instance()->GetPlayerData(playerId);
    if (!player) {
        framework::Log::Error("ERROR LOADING PITCHER DATA FOR PITCHER WITH ID: {0}", playerId);
        return line;
    }
    line.firstName = player->FirstName();
    line.lastName = player->LastName();
    line.portrait = TeamAssets::GetPlayerPictureFor(playerId, Setup().GetTeam(side));
    return line;
}

// With no runner on the base, or one without player data, the callout goes back with its default
// fields, which clears whoever stood there before.
HUDCalloutsPlayerDisplayInformation RunnerCallout(eBaseType base) {
    HUDCalloutsPlayerDisplayInformation callout;
    const Runner* runner = Match().RunnerCollection() ? Match().RunnerCollection()->GetRunnerAtBase(base) : nullptr;
    if (runner != nullptr && runner->PlayerData()) {
        const PlayerData& player = *runner->PlayerData();
        callout.firstName = player.FirstName();
        callout.lastName = player.LastName();
        callout.runnerSpeed =
            PlayerDataManager::Instance()->GetPlayerBattingAttributes(player.Id())->GetAttribute(eAttributes::Speed);
    }
    return callout;
}

// The order of the checks matters: automatic control and a ball not yet caught both ignore the
// cutoff and the overthrow, and an available cutoff comes before an overthrow. A manual fielder
// with a caught ball, no cutoff and an overthrow gets FIELDING_MANUAL_NO_BALL.
MHUDControlsModel::DisplayState FieldingControls(eFielderControlType control, bool isBallCaught, bool cutOffAvailable,
                                                 bool overthrown) {
    using enum MHUDControlsModel::DisplayState;
    if (control == eFielderControlType::Automatic) {
        return isBallCaught ? FIELDING_AUTO_WITH_BALL : FIELDING_AUTO_NO_BALL;
    }
    const bool isAssisted = control == eFielderControlType::Assisted;
    if (!isBallCaught) {
        return isAssisted ? FIELDING_ASSISTED_NO_BALL : FIELDING_MANUAL_NO_BALL;
    }
    if (cutOffAvailable) {
        return isAssisted ? FIELDING_ASSISTED_WITH_BALL_CUTOFF : FIELDING_MANUAL_WITH_BALL_CUTOFF;
    }
    if (overthrown) {
        return FIELDING_MANUAL_NO_BALL;
    }
    return isAssisted ? FIELDING_ASSISTED_WITH_BALL_NO_CUTOFF : FIELDING_MANUAL_WITH_BALL_NO_CUTOFF;
}

}  // namespace

bool HUDScorePanelModel::HasRunnerOn(eBaseType base) {
    // The controls view polls this from its own update, so it has to answer when there is no
    // match; IsValid is tested before Match() is used.
    if (!BallGameModel::IsValid() || !Match().RunnerCollection()) {
        return false;
    }
    return Match().RunnerCollection()->ActiveRunners().Exists(
        [base](const Runner* runner) { return runner->IsAtLocation(base); });
}

void HUDScorePanelModel::UpdateModel(const Change& change) {
    HUDScorePanelDataInformation& data = *Record();
    // A given state counts as a change even when it equals the current one, because the bases are
    // read again with it. A change without a state leaves the runners as they were.
    bool changed = change.newState != eScorePanelState::Unknown;
    if (changed) {
        data.runnerOnFirstBase = HasRunnerOn(eBaseType::ke_FirstBase);
        data.runnerOnSecondBase = HasRunnerOn(eBaseType::ke_SecondBase);
        data.runnerOnThirdBase = HasRunnerOn(eBaseType::ke_ThirdBase);
        data.currentState = change.newState;
    }
    if (change.homeTeamAtBat) {
        changed |= TakeIfNew(data.homeTeamAtBat, {*change.homeTeamAtBat ? ModelData::TrueFalseEmpty::True
                                                                        : ModelData::TrueFalseEmpty::False});
    }
    // Each call is joined with |= so that it runs in any case; with || the first change would skip
    // the fields after it.
    changed |= TakeIfNew(data.strikeCounts, change.strikeCounts);
    changed |= TakeIfNew(data.ballCounts, change.ballCounts);
    data.strikeCounts = std::clamp(data.strikeCounts, 0, kUiMaxStrikeCount);
    data.ballCounts = std::clamp(data.ballCounts, 0, kUiMaxBallCount);
    // A speed of 94.6 reads as 95, a space and the message for pitchSpeedMSG.
    if (TakeIfNew(data.pitchSpeed, change.pitchSpeed)) {
        data.pitchSpeedDisplayText = fmt::format("{} {}", engine::RoundToInt(data.pitchSpeed),
                                                 UILocalization::GetEventMessage(change.pitchSpeedMSG));
        changed = true;
    }
    changed |= TakeIfNew(data.inning, change.inning);
    changed |= TakeIfNew(data.outs, change.outs);
    changed |= TakeClub(homeTeamID, data.homeTeam, change.homeTeam);
    changed |= TakeIfNew(data.homeTeam.score, change.homeTeamScore);
    changed |= TakeClub(awayTeamID, data.awayTeam, change.awayTeam);
    changed |= TakeIfNew(data.awayTeam.score, change.awayTeamScore);
    if (changed) {
        RaiseChanged();
    }
}

// The last digit picks the suffix, except that 11 to 13 in any hundred take the default: 1 and 21
// get the first, 11 and 112 the default.
std::string HUDScoreBoardModel::GetOrdinalText(int innings) {
    const bool isTeen = innings % 100 >= 11 && innings % 100 <= 13;
    switch (isTeen ? 0 : innings % 10) {
        case 1:
            return UILocalization::kFirstInningAbbrv();
        case 2:
            return UILocalization::kSecondInningAbbrv();
        case 3:
            return UILocalization::kThirdInningAbbrv();
        default:
            return UILocalization::kDefaultInningAbbrv();
    }
}

void HUDScoreBoardModel::UpdateModel() {
    const BallGameModel& match = Match();
    HUDScoreboardDataInformation& data = *Record();
    data.isEndOfGame = match.State() == eBallGameState::Outro;
    data.homeTeamAtBat = match.InningSide() == eInningSide::Bottom;
    // After a bottom half the following inning is counted, unless the game is over. With Inning()
    // at 3, the top half gives 4 and the bottom half 5, or 4 once the game has ended.
    data.intoInning = match.Inning() + (data.homeTeamAtBat && !match.IsGameOver() ? 2 : 1);
    FillScoreboardRow(data.homeTeam, TeamSide::Home);
    FillScoreboardRow(data.awayTeam, TeamSide::Away);
    // At the end of the game the pitchers of record are filled instead of the next batters.
    // Without statistics they are left as they are, and the change is still raised.
    if (!data.isEndOfGame) {
        FillNextBatters();
    } else if (const std::shared_ptr<GameStatistic>& game = GlobalData::Instance()->LastGameStatistics()) {
        game->GetTeamRecords(data.homeTeam.teamRecord, data.awayTeam.teamRecord);
        FillPitchersOfRecord(*game);
    }
    RaiseChanged();
}

void HUDScoreBoardModel::FillNextBatters() {
    // The side now in the field bats next, so its line-up is the one to show.
    const TeamSide side = Match().GetDefenseSide();
    int index = Match().GetTeamBatterIndex(side);
    for (HUDScoreboardBatterDataInformation& batter : Record()->nextBatters) {
        // A missing entry leaves the slot as it was but still uses up its place in the order.
        if (const std::shared_ptr<BatterEntry> entry = Match().GetLineup(side)->GetCurrentBatterEntry(index)) {
            batter = {entry->PlayerData()->LastName(),
                      TeamAssets::GetPlayerPictureFor(entry->PlayerId(), Setup().GetTeam(side)),
                      entry->BattingResults.Hits(), entry->BattingResults.AtBats()};
        }
        index = (index + 1) % LineupCard::kBatterCount;
    }
}

void HUDScoreBoardModel::FillPitchersOfRecord(const GameStatistic& game) {
    const TeamSide winner = game.GetWinningTeamSide();
    const TeamSide loser = game.GetLosingTeamSide();
    // Without a valid winner nobody gets a decision, so the pitcher fields are left untouched.
    if (!TeamSideExt::IsValid(winner)) {
        return;
    }
    HUDScoreboardDataInformation& data = *Record();
    data.showWinLossRecord = game.ShowWinLossRecords();
    data.isHomeTeamWinner = winner == TeamSide::Home;
    data.savePitcherUsed = game.SavePitcherId != -1;
    data.savePitcherIsWinner = game.SavePitcherId == game.WinPitcherId;

    std::string winRecord;
    std::string lossRecord;
    std::string saveCount;
    game.GetPitcherRecords(winRecord, lossRecord, saveCount);
    data.winPitcher = PitcherOfRecord(game.WinPitcherId, winner, winRecord);
    data.losePitcher = PitcherOfRecord(game.LosePitcherId, loser, lossRecord);
    if (data.savePitcherUsed) {
        // A save goes to a pitcher of the winning side, so that side's club and figures are used.
        data.savePitcher = PitcherOfRecord(game.SavePitcherId, winner, saveCount);
    }
    // Figures that name a loser whom the losing side never kept give the decisions to the pitchers who finished.
    if (MatchFiguresOf(loser, game.LosePitcherId) == nullptr) {
        const std::shared_ptr<PitcherEntry> finishedWinning = Match().GetLineup(winner)->GetLastPitcherEntry();
        const std::shared_ptr<PitcherEntry> finishedLosing = Match().GetLineup(loser)->GetLastPitcherEntry();
        // Both must be known, so that win and loss change hands together or not at all.
        if (finishedWinning && finishedLosing) {
            Match().SetWinPitcherId(finishedWinning->PlayerId());
            Match().SetLosePitcherId(finishedLosing->PlayerId());
        }
    }
}

void HUDEventsModel::UpdateModel(const EventPanelContent& content, bool showImmediately, bool autoHide,
                                 float timeTillAutoHide, int showSwingTimingCode) {
    // A request without a banner type or a first message is dropped and the last record stays. Any
    // other raises a change even if it repeats the last, so the same call can be announced twice
    // in a row.
    if (content.type == eEventPanelType::None || content.msg1 == UILocalization::LocalizedMessage::None) {
        return;
    }
    *Record() = {content, showImmediately, autoHide, timeTillAutoHide, showSwingTimingCode};
    RaiseChanged();
}

void HUDCalloutsModel::UpdateBaseRunnersCallouts() {
    HUDCalloutsDataInformation& data = *Record();
    data.isOffense = IsMainUserOn(Match().GetOffenseSide());
    const std::shared_ptr<User>& fielder = Setup().GetUserDefense();
    // With no user in the field, or one without options, the Classic scheme is used.
    data.defenseScheme =
        fielder && fielder->Options() ? fielder->Options()->FieldingControlScheme() : eFielderControlScheme::Classic;
    data.firstBasePlayerCallout = RunnerCallout(eBaseType::ke_FirstBase);
    data.secondBasePlayerCallout = RunnerCallout(eBaseType::ke_SecondBase);
    data.thirdBasePlayerCallout = RunnerCallout(eBaseType::ke_ThirdBase);
    RaiseChanged();
}

// With updateView false the figures are stored quietly, and it takes a later change to tell the
// views.
void HUDCalloutsModel::UpdatePitcherCallout(bool updateView) {
    const std::shared_ptr<PitcherEntry> entry = Match().GetCurrentPitcherEntry();
    if (!entry) {
        return;
    }
    Record()->pitcherPlayerCallout = {entry->PlayerData()->FirstName(), entry->PlayerData()->LastName(),
                                      entry->GameData()->Stamina(), entry->GameData()->MaxStamina()};
    if (updateView) {
        RaiseChanged();
    }
}

// The stamina in the argument is ignored: those two figures come in through UpdateStamina, and a
// new description of the pitcher must not reset them.
void HUDCurrentPitcherModel::UpdateModel(HUDCurrentPitcherInformation pitcher) {
    pitcher.maxStamina = Record()->maxStamina;
    pitcher.currentStamina = Record()->currentStamina;
    Replace(pitcher);
}

void HUDCurrentPitcherModel::UpdateStamina(float maxStamina, float currentStamina) {
    // The same figures change nothing, and the copy below would only be found equal.
    if (Record()->maxStamina == maxStamina && Record()->currentStamina == currentStamina) {
        return;
    }
    HUDCurrentPitcherInformation pitcher = *Record();
    pitcher.maxStamina = maxStamina;
    pitcher.currentStamina = currentStamina;
    Replace(pitcher);
}

// The wider situation decides first: hidden beats everything, then come batting and pitching, then
// running, and only a defending user reaches the fielding checks. With isShowingBattingPitching
// set, the ball flags have no effect.
void MHUDControlsModel::UpdateModel(bool isVisible, bool isShowingBattingPitching, bool isBallCaught,
                                    bool cutOffAvailable, bool overthrown) {
    DisplayState state = DisplayState::HIDE_ALL;
    if (isVisible) {
        const bool isDefending = IsMainUserOn(Match().GetDefenseSide());
        if (isShowingBattingPitching) {
            state = isDefending ? DisplayState::PITCHING : DisplayState::BATTING;
        } else if (!isDefending) {
            state = DisplayState::RUNNING;
        } else {
            state = FieldingControls(Setup().GetUserDefense()->Options()->FieldingControlType(), isBallCaught,
                                     cutOffAvailable, overthrown);
        }
    }
    // A call that ends in the same state raises nothing, so the views are not updated for it.
    if (TakeIfNew(Record()->currentState, {state})) {
        RaiseChanged();
    }
}

}  // namespace game
