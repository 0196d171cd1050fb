/*
 * Takes a simulated game from set-up to final score and hands its outcome to the competition.
 * SimulateAiGame settles the user's club, prepares the scoreboard and both line-ups, plays plate
 * appearances until the scoreboard ends the game, then passes on statistics, stamina and injuries.
 * The competition comes from two file-level variables set by a CompetitionScope, or else from the
 * user's progress. Lists by club stay on the engine between games, and each side's last card,
 * roster and records are reused where possible. Pitchers of both sides must be ready before either
 * line-up is made.
 */
#include "game/season/simulation/sim_engine.h"

#include <ranges>
#include <utility>

#include "engine/core/global.h"
#include "game/boot/records/global_data.h"
#include "game/data/roster/roster_lookup.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"

namespace game {
namespace {

// Not owned, so the season given to a CompetitionScope must outlive the scope. Null means that no
// scope is open.
ISeason* gCompetitionBeingSimulated = nullptr;
// Has a meaning only while the pointer above is set, and is saved and restored together with it.
bool gCompetitionIsFranchise = false;

// Decides where FinishGame sends the statistics. An open scope outranks the game mode.
bool SimulatesFranchise() {
    return gCompetitionBeingSimulated != nullptr ? gCompetitionIsFranchise
                                                 : GameSetup::Current().GameMode() == eGameMode::Franchise;
}

// Needs a main user in the session, since the result is dereferenced unchecked.
User& SimulatingUser() {
    return *Session::Current().MainUser();
}

/// The records of a game that belong to a player, read in place.
auto RecordsInUse(const TeamPlayerStats& stats) {
    // The filter is applied as the records are walked, so slots without a player are passed over
    // at that moment.
    return stats.PlayerStatRecords() |
           std::views::filter([](const auto& record) { return record->Id() != PlayerStats::kEmptyId; });
}

}  // namespace

SimCheats& SimCheats::Current() {
    return engine::Global<SimCheats>();
}

// Binds the context that is current now. The engine keeps to it for life, even if Current later
// answers with another, so the context must outlive the engine.
SimEngine::SimEngine() : _simData(SimDataContext::Current()) {}

// Each exchange stores the old value and sets the new one in one step. If a scope for B is opened
// inside one for A, B's end puts A back, and A's end restores what was there before.
SimEngine::CompetitionScope::CompetitionScope(ISeason& season, bool isFranchise)
    : _previous(std::exchange(gCompetitionBeingSimulated, &season)),
      _previousIsFranchise(std::exchange(gCompetitionIsFranchise, isFranchise)) {}

// Correct only when scopes end in the reverse order of their opening, as local objects do.
SimEngine::CompetitionScope::~CompetitionScope() {
    gCompetitionBeingSimulated = _previous;
    gCompetitionIsFranchise = _previousIsFranchise;
}

ISeason& SimEngine::ActiveSeason() {
    if (gCompetitionBeingSimulated != nullptr) {
        return *gCompetitionBeingSimulated;
    }
    // Without a scope there must be game progress with an active season, because neither is
    // checked.
    return *SimulatingUser().GameProgress()->GetActiveSeason(false);
}

eTeam SimEngine::CompetitionUserTeam() {
    return ActiveSeason().ChosenUserTeam();
}

// The roster type and time are stored first because later steps read them: the pitchers are
// prepared by the type, and the injuries are logged and handed over with the time.
LWGameScore SimEngine::SimulateAiGame(eTeam homeTeam, eTeam awayTeam, eRosterType rosterType,
                                      engine::DateTime gameTime) {
    _rosterType = rosterType;
    _gameTime = gameTime;
    DecideUserTeam(homeTeam, awayTeam);
    PrepareGame(homeTeam, awayTeam);
    while (!_scoreboard.GameIsOver()) {
        PlayPlateAppearance();
    }
    FinishGame();
    // Read after FinishGame, since ForceResult may have changed a score there.
    return {_scoreboard.HomeScore(), _scoreboard.AwayScore(), true};
}

// In season mode the club is set afresh for each game, and becomes None when it does not play or
// when either club is not a regular one.
void SimEngine::DecideUserTeam(eTeam homeTeam, eTeam awayTeam) {
    if (GameSetup::Current().IsSeasonMode()) {
        const eTeam club = CompetitionUserTeam();
        const bool takesPart = (club == homeTeam || club == awayTeam) && eTeamExtension::IsRegular(homeTeam) &&
                               eTeamExtension::IsRegular(awayTeam);
        _userTeam = takesPart ? club : eTeam::None;
    }
    // Outside a season the user's club of the last season game is kept, and need not play in this one.
    if (_userTeam != eTeam::None && (_userTeam == homeTeam || _userTeam == awayTeam)) {
        AnalyticsEvents::FranchiseSimGame();
    }
}

void SimEngine::PrepareGame(eTeam homeTeam, eTeam awayTeam) {
    // The home club's rule holds for both sides, so an away club that has no DH of its own bats
    // with one here. It is settled first because the log and both line-ups use it.
    _useDH = SimulationDataManager::Instance()->GetVexaTeamInfo(homeTeam)->UsesDH();
    _logging.InitLogging(_simData, _scoreboard, homeTeam, awayTeam, _useDH);
    _hitTable.PrepareForGame(_simData);
    _scoreboard.PrepareForGame(homeTeam, awayTeam);
    _injuries.PrepareForGame();
    // A loop of its own, because each line-up below is built against the other side's starter. In
    // a single loop the first side would ask for a pitcher not yet prepared.
    for (const TeamSide side : kBothSides) {
        _scoreboard.PreparePitchers(side, _rosterType, &PlayersOf(_scoreboard.Team(side)));
    }
    for (const TeamSide side : kBothSides) {
        InitLineup(side, _scoreboard.Team(side), *ScheduledStarter(SimScoreboard::Opponent(side)));
    }
    _logging.LogPostLineupSetup();
    _injuries.CheckNewFieldersInjurySubs();
}

// Goes by the rotation index alone. Whether the man is hurt is checked later, in InitLineup.
PlayerPtr SimEngine::ScheduledStarter(TeamSide side) const {
    return _scoreboard.Pitcher(side, GameSetup::Current().GetStartingPitcherIndex(_scoreboard.Team(side), false));
}

// Builds the side's card and records, swaps a hurt starter for a substitute, brings in stamina and
// then marks who played. The opposing pitcher matters here for his throwing hand, which goes into
// the choice of roster.
void SimEngine::InitLineup(TeamSide side, eTeam teamId, const PlayerData& opposingPitcher) {
    const eRosterType variant = SimulatingUser().Options()->RosterType();
    const auto fillInCard = [&](bool withFixUps) {
        std::shared_ptr<LineupCard> card = _scoreboard.TakeLastGameCard(side);
        // Asked for while the card still holds its old roster, as RosterFor counts that holder
        // when it decides on reuse.
        const std::shared_ptr<TeamRoster> roster = RosterFor(teamId, variant, opposingPitcher.ThrowSide(), card.get());
        ClubPlayers& players = PlayersOf(teamId);
        if (withFixUps) {
            roster->FixFieldersInBullpen(players);
            roster->FixPitchersOnBench(players);
        }
        std::shared_ptr<TeamPlayerStats> stats = _scoreboard.TakeLastGameStats(side);
        if (stats == nullptr) {
            // Renewed rather than made with its slots, so that its records come in one block, as the next games'.
            stats = std::make_shared<TeamPlayerStats>(0);
        }
        // Must precede InitLineupStats, which fills the records in for this roster.
        stats->Renew(ActiveSeason().MaxPlayersPerTeam());
        stats->InitLineupStats(teamId, *roster, variant, _useDH);
        if (card != nullptr) {
            card->Refill(_useDH, variant, roster, side, teamId, players);
        } else {
            card = std::make_shared<LineupCard>(_useDH, variant, roster, side, teamId, players);
        }
        _scoreboard.SetLineup(side, std::move(card), std::move(stats));
    };

    fillInCard(true);
    PlayerPtr starter = ScheduledStarter(side);
    if (_scoreboard.IsInjured(starter->Id())) {
        // If nobody is found, or the search gives back the same man, the hurt starter opens the
        // game after all.
        if (const PlayerPtr substitute = _scoreboard.FindSubstitutePitcher(side); substitute && substitute != starter) {
            // Made again in the room of the card and records just made, rather than as a new card and a new block of
            // records while those are let go.
            _scoreboard.HandLineupBack(side);
            fillInCard(false);
            starter = substitute;
        }
    }
    // His stamina lies in his record of the game, which is given it just below, and not on the card.
    _scoreboard[side].ReplacePitcher(starter, /*takesStamina=*/false);

    // Has to follow the last filling of the card, which renews the records that the stamina is
    // written into.
    CarryStaminaIn(side);
    // Read off the card's lines, by the ids that they hold, rather than from a list of their players made for it and
    // their records. A place without a man has nobody to count.
    for (const LineupCard::BatterHistory& history : _scoreboard[side].UsedBatters()) {
        if (history.empty() || !history.back()->HasPlayer()) {
            continue;
        }
        // The last entry of a batting place is the man who holds it now. A hurt one is not
        // credited with a game.
        const PlayerEntry& line = *history.back();
        if (!_scoreboard.IsInjured(line.PlayerId())) {
            _scoreboard.InfoOfEntry(side, line).Mark(eStats::BatterGames);
        }
    }
    // After a swap this is the substitute, so the start is credited to him and not to the
    // scheduled man.
    const SimPlayerInfo pitcher = _scoreboard.InfoOf(side, starter);
    EnterPitcher(pitcher);
    pitcher.Mark(eStats::GamesStarted);
}

// Copies saved stamina from the competition's records into this game's, matching by player id. A
// player without a record there keeps what his fresh record holds, and a warning is logged only
// for an all-star team.
void SimEngine::CarryStaminaIn(TeamSide side) {
    // The competition's records are only read: looked at where they are, they need not be shared.
    const PlayerStatsList& kept = *ActiveSeason().GetPlayerStatsList();
    PlayerStatsList::ClubRecords& club = CompetitionRecordsOf(_scoreboard.Team(side));
    const TeamPlayerStats::Records& records = _scoreboard.Stats(side).PlayerStatRecords();
    for (std::size_t slot = 0; slot < records.size(); ++slot) {
        PlayerStats& record = *records[slot];
        if (record.Id() == PlayerStats::kEmptyId) {
            continue;
        }
        if (const PlayerStats* found = kept.RecordOf(club, slot, record.Id())) {
            record.SetSavedStamina(found->SavedStamina());
        } else if (eTeamExtension::IsAllStar(_scoreboard.Team(side))) {
            framework::Log::Warning("SimEngine.InitLineup no stats found for all star team player: {0}", record.Id());
        }
    }
}

// If Count were 30, clubs 0 to 29 would keep their own number, while -1 and 45 would both go to
// slot 30. Clubs outside the range thus share one slot.
std::size_t SimEngine::ClubSlot(eTeam team) {
    const int club = engine::ToInt(team);
    return static_cast<std::size_t>(club >= 0 && club < engine::ToInt(eTeam::Count) ? club
                                                                                    : engine::ToInt(eTeam::Count));
}

// Grows as needed: with three slots, asking for slot 7 makes eight. Growing may move the elements,
// so a reference from an earlier call should not be kept across a call for another club.
PlayerStatsList::ClubRecords& SimEngine::CompetitionRecordsOf(eTeam team) {
    const std::size_t slot = ClubSlot(team);
    if (slot >= _competitionRecords.size()) {
        _competitionRecords.resize(slot + 1);
    }
    return _competitionRecords[slot];
}

ClubPlayers& SimEngine::PlayersOf(eTeam team) {
    // Made for every slot at once: the scoreboard holds on to the men of both clubs of a game while it lasts.
    if (_clubPlayers.empty()) {
        _clubPlayers.resize(ClubSlot(eTeam::Count) + 1);
    }
    return _clubPlayers[ClubSlot(team)];
}

// Refills the last card's roster when it is free, and otherwise asks the club for a new one.
std::shared_ptr<TeamRoster> SimEngine::RosterFor(eTeam team, eRosterType variant, eHandedness opposingHand,
                                                 const LineupCard* lastCard) {
    const auto club = SimulationDataManager::Instance()->GetZarvoTeam(team, variant);
    const int rosterSize = GlobalData::Instance()->RosterSize();
    std::shared_ptr<TeamRoster> roster = lastCard != nullptr ? lastCard->TeamRosterData() : nullptr;
    // Held by the card and here alone.
    constexpr long kHoldersOfAFreeRoster = 2;
    // The two holders are the card and the local pointer. A third means that someone still reads
    // the roster, and refilling it would change it under them.
    if (roster == nullptr || roster.use_count() != kHoldersOfAFreeRoster) {
        return club->GetRosterData(_useDH, opposingHand, rosterSize);
    }
    club->FillRosterData(*roster, _useDH, opposingHand, rosterSize);
    return roster;
}

void SimEngine::FinishGame() {
    _scoreboard.SetPostGameStats();
    for (const TeamSide side : kBothSides) {
        // With the classic roster size everyone's saved stamina goes back to his maximum. This
        // must come before the updates below, which pass the records on to the competition.
        if (GlobalData::Instance()->RosterSize() == kClassicRosterSize) {
            for (const auto& record : RecordsInUse(_scoreboard.Stats(side))) {
                record->SetSavedStamina(record->MaxStamina());
            }
        }
        if (SimulatesFranchise()) {
            UpdateFranchisePlayerStats(side);
        } else {
            UpdatePostSeaonPlayerStats(side);
        }
    }
    _logging.LogGameSummary(_injuries, _gameTime);
    for (const TeamSide side : kBothSides) {
        ActiveSeason().UpdateInjuriesFromSimGame(_scoreboard.Team(side), _injuries[side], _gameTime);
    }
    // Comes after the log and the season have both read the injuries.
    _injuries.GameCompleted();
    ForceResult();
}

// Takes the franchise's current season directly, not ActiveSeason, so a franchise must be loaded.
void SimEngine::UpdateFranchisePlayerStats(TeamSide teamSide) {
    Season& season = *SimulatingUser().FranchiseCoreData()->CurrentSeason();
    const eTeam team = _scoreboard.Team(teamSide);
    if (!eTeamExtension::IsAllStar(team)) {
        season.StatsOfGames()->UpdatePlayerStats(_scoreboard.Stats(teamSide), eStatUpdateMode::eSimulated,
                                                 CompetitionRecordsOf(team));
        return;
    }
    // An all-star game tires the players but counts for nothing.
    for (const auto& record : RecordsInUse(_scoreboard.Stats(teamSide))) {
        if (const auto kept = season.GetPlayerStatsByPlayerId(record->Id())) {
            kept->SetSavedStamina(record->SavedStamina());
        } else {
            framework::Log::Warning(
                "SimEngine.UpdateFranchisePlayerStats() no stats found for all star team player {0}", record->Id());
        }
    }
}

// The route for a competition that is not a franchise. It treats all clubs alike, with no separate
// case for all-star teams.
void SimEngine::UpdatePostSeaonPlayerStats(TeamSide teamSide) {
    ActiveSeason().GetPlayerStatsList()->UpdatePlayerStats(_scoreboard.Stats(teamSide), eStatUpdateMode::eSimulated,
                                                           CompetitionRecordsOf(_scoreboard.Team(teamSide)));
}

// Changes the score only, after the statistics were handed over. With the user at home leading 5
// to 3 and a loss forced, the away side is the winner, 5 is the score to beat, and its 3 becomes
// 6. A result that already fits is left alone.
void SimEngine::ForceResult() {
    const SimCheats& cheats = SimCheats::Current();
    // Outside a season the user's club of the last season game is kept, and need not play in this one.
    const bool userPlays =
        _userTeam != eTeam::None && (_userTeam == _scoreboard.HomeTeam() || _userTeam == _scoreboard.AwayTeam());
    if (!userPlays || (!cheats.forceSimLoss && !cheats.forceSimWin)) {
        return;
    }
    const TeamSide userSide = _userTeam == _scoreboard.HomeTeam() ? TeamSide::Home : TeamSide::Away;
    // Loss is looked at first, so it prevails when both cheats are on.
    const TeamSide winner = cheats.forceSimLoss ? SimScoreboard::Opponent(userSide) : userSide;
    const int scoreToBeat = _scoreboard.Score(SimScoreboard::Opponent(winner));
    if (_scoreboard.Score(winner) < scoreToBeat) {
        _scoreboard.SetScore(winner, scoreToBeat + 1);
        framework::Log::Warning("SimulationUtilities has altered scores to force result of game to be {0}",
                                cheats.forceSimLoss ? "LOSS" : "WIN");
    }
}

}  // namespace game
