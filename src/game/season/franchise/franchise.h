#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/ordered_map.h"
#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/players/player_enums.h"
#include "game/data/players/positions.h"
#include "game/save/autosave_game_type.h"
#include "game/season/season.h"
#include "game/season/season_state.h"

namespace game {

class FranchiseSeasonalData;
class PlayerDataList;
class PlayerGenerator;
class PlayerProgress;
class PlayerProgressList;
class SeasonSummary;
class ZarvoPlayerAttributesList;
class ZarvoRoster;
class ZarvoTeam;

/// A player and his overall ranking when he was looked at.
struct RankedPlayerData {
    RankedPlayerData(float rank, std::shared_ptr<PlayerData> data) : Rank(rank), Data(std::move(data)) {}

    float Rank;
    std::shared_ptr<PlayerData> Data;
};

/// Overall rankings by player id, made once for all of a winter's retirees: nothing that a ranking reads changes
/// while they are replaced, and each of them looks over much the same pool of free agents. That pool is kept too, as
/// the last retiree's look made it, with the list of free agents that it was made from and their careers.
struct KnownRankings {
    std::map<int, float> ranks;
    std::optional<std::vector<int>> freeAgentIds;
    std::vector<RankedPlayerData> freeAgents;
    std::vector<std::shared_ptr<PlayerProgress>> freeAgentCareers;
};

/// How a newer downloaded roster enters a running franchise.
ENGINE_ENUM(eImportRostersType, NewPlayersToFreeAgency, NewPlayersToReserves, OverwriteRosters);

/// One club played through up to ten seasons. Its bulky part is the main user's `FranchiseSeasonalData`.
class Franchise : public AutosaveGameType {
public:
    static constexpr std::string_view kTypeName = "Game.Franchise";

    static constexpr int kCurrentYear = 2019;  // That of the first season.
    static constexpr int kMaxNumSeasons = 10;
    static constexpr int kMinFreeAgentPlayerCount = 200;
    static constexpr int kMaxFreeAgentPlayerCount = 650;
    static constexpr int kMinNewFreeAgentToGeneratedCount = 15;
    static constexpr int kMaxPlayersToRetirePerYearPerTeam = 3;
    static constexpr int kMaxFreeAgentsToRetirePerYear = 20;
    static constexpr int kMinimumFreeAgentPerPositionPlayerCount = 25;
    static constexpr int kMinimumFreeAgentPitchersPlayerCount = 150;
    static constexpr std::array kCriticalPlayerPositions = {
        eZarvoTeamPosition::StartingPitcher, eZarvoTeamPosition::Catcher,     eZarvoTeamPosition::FirstBase,
        eZarvoTeamPosition::SecondBase,      eZarvoTeamPosition::ThirdBase,   eZarvoTeamPosition::Shortstop,
        eZarvoTeamPosition::LeftField,       eZarvoTeamPosition::CenterField, eZarvoTeamPosition::RightField};

    struct DataAndStats {
        std::shared_ptr<game::PlayerData> PlayerData;
        std::shared_ptr<PlayerStats> Stats;
    };

    using YearStats = std::vector<std::shared_ptr<PlayerStats>>;

    // Both are null without a main user.
    static std::shared_ptr<Franchise> OfMainUser();
    static std::shared_ptr<FranchiseSeasonalData> SeasonalData();

    Franchise();
    explicit Franchise(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    eGameMode GameMode() const override { return eGameMode::Franchise; }
    std::string AutosaveFileName() const override { return "franchisegip"; }
    /// Clears the seasonal data too, but keeps the roster: call `LoadSavedRoster(true)` before the next `Setup`.
    void Clear() override;
    void Setup(eSeasonType seasonType, eTeam team, eRosterType rosterType, int rosterSize, eInjurySetting injuries,
               eTradesSetting tradesSetting);

    eTeam UserTeam() const { return _userTeam; }
    void SetUserTeam(eTeam team) { _userTeam = team; }
    bool IsMercy() const override { return _isMercy; }
    void SetIsMercy(bool isOn) override { _isMercy = isOn; }
    const std::shared_ptr<Season>& CurrentSeason() const { return _currentSeason; }
    void SetCurrentSeason(std::shared_ptr<Season> season) { _currentSeason = std::move(season); }

    // The games of the user's club in all seasons and postseasons.
    int GamesWon() const { return _gamesWon; }
    void SetGamesWon(int count) { _gamesWon = count; }
    int GamesLost() const { return _gamesLost; }
    void SetGamesLost(int count) { _gamesLost = count; }
    int GamesPlayed() const { return _gamesPlayed; }
    void SetGamesPlayed(int count) { _gamesPlayed = count; }

    std::vector<int>& FreeAgentPlayers() { return _freeAgentPlayers; }
    std::vector<int>& AlumniPlayers() { return _alumniPlayers; }
    ZarvoPlayerTrades* PlayerTrades() { return &_playerTrades; }
    /// The user's retirees of the last winter, and who took the place of each.
    engine::OrderedMap<int, int>& GetNewlyRetiredList() { return _newlyRetiredList; }
    void ClearNewlyRetiredList() { _newlyRetiredList.clear(); }

    // Kept with the seasonal data.
    int SeasonsPlayed() const;
    std::shared_ptr<SeasonSummary> SeasonSummaries() const;
    std::shared_ptr<PlayerDataList> PlayerListGenerated() const;
    std::shared_ptr<ZarvoPlayerAttributesList> PlayerAttributesGenerated() const;
    std::shared_ptr<game::PlayerProgressList> PlayerProgressList() const;

    bool Initialized() const { return _currentSeason->Initialized(); }
    bool EntireSeasonComplete() const { return _currentSeason->EntireSeasonComplete(); }
    bool AllSeasonsCompleted() const { return EntireSeasonComplete() && SeasonsPlayed() >= kMaxNumSeasons; }
    bool DidSim() const { return _didSim || _currentSeason->didSim || _currentSeason->Postseason()->didSim; }
    /// A series that was won but not yet advanced from reads as an elimination: ask only between routines.
    eSeasonState State() const;

    // The players.
    void RebuildFranchisePlayerList(eRosterType rosterType);
    void RebuildFreeAgencyPlayerList();
    void FillAlumniPlayerList();
    /// Rosters edited before the franchise began can hold a player on a club other than the one his record names, or
    /// on none: each such move is noted as a trade is, so that his statistics and his portrait follow his club, and a
    /// player whom a club holds is no free agent.
    void NoteRosterClubs();
    void AssignMissingCareerCurves(int newSeasonYear);
    /// Attaches each player's career to his ratings, which a loaded franchise lacks.
    void InitPlayerLists();

    // Repairs of a saved franchise.
    void FixupMissingSeasonGames();
    bool ReplaceOverwrittenPlayers();

    // Around each game.
    void PrepareGame(bool continueGame) override;
    /// Puts the franchise's rosters into the database, or takes the database's as its own.
    void LoadSavedRoster(bool createNew);
    /// Follows the season's booking of the same game.
    void ApplyUserGameResult(const LWGameScore& lwGameScore);
    /// Writes and saves the season's summary; it is called again once the champion is known.
    void OnEntireSeasonComplete();
    void ResetAllSeasonSpecificAchievements();
    void ClearAllInjuries();

    // The winter, in two halves around the pages of retirees.
    void SeasonRollover_AdvanceCareers();
    void SeasonRollover();

    // Careers and retirements.
    /// Gives a player without a career one that starts on that date.
    void AssignPlayerCareerCurve(int playerId, engine::DateTime currentDate);
    void AdvancePlayerCareers(int finishedSeasonYear);
    /// `teamId` is `None` for a player without a club.
    void RetirePlayer(const PlayerData& retiredPlayer, eTeam teamId, int finishedSeasonYear, KnownRankings& rankings);
    std::optional<RankedPlayerData> FindRetireeReplacement(const PlayerData& retiredPlayer, eTeam teamId,
                                                           KnownRankings& rankings);
    std::vector<DataAndStats> GetRetiredPlayers(int lastSeasonYear, eTeam team) const;
    /// Gives a player who joins a club a number that nobody there wears and that the club has not retired.
    static void SanitizeUniquePlayerNumber(PlayerData& player, const ZarvoTeam* team);

    // Free agents and minor leaguers.
    void FillFreeAgencyPlayerList(bool enforceMinimumNewPlayers, int currentYear);
    void ReleaseExcessGeneratedFreeAgents(int numPlayersToRelease);
    void FillMinorLeaguePlayerLists();
    void FillMinorLeaguePlayerList(eTeam team);

    // A newer downloaded roster.
    /// Null when the franchise has the newest roster already. The club is the one whose roster he stands on.
    std::optional<std::map<int, eTeam>> GetNewPlayerListFromUpdatedRosters() const;
    void ImportUpdatedRosters(eImportRostersType importType);
    void ImportOverwriteRosters();
    void ImportNewPlayers(bool toReserves);
    std::set<int> BuildExistingPlayerIdHashSet() const;
    std::map<int, eTeam> BuildNewPlayerIdTeamMapping(const std::set<int>& existingPlayers) const;
    void ImportNewPlayerToReserves(std::pair<int, eTeam> pair, const PlayerData& playerData);
    void ImportNewPlayerToFreeAgency(std::pair<int, eTeam> pair, const PlayerData& playerData);

    // History.
    std::shared_ptr<TeamPlayerStats> GetYearlyTeamPlayerStatsForTeam(eTeam team, int year) const;
    /// A copy of each year's record, the current season's last.
    std::map<int, YearStats> GetPlayersCareerStats(const std::vector<int>& playerIds) const;
    std::map<int, YearStats> GetPlayersCareerStats(const std::vector<DataAndStats>& dataAndStats) const;
    static std::shared_ptr<PlayerStats> GetCareerStats(int playerId, const YearStats& yearStatsList);
    /// The club narrows nothing.
    std::vector<DataAndStats> GetGeneratedPlayerData(ePlayerDataType playerType, int firstSeasonYear, eTeam team) const;
    std::vector<DataAndStats> GetGeneratedMinors(int firstSeasonYear, eTeam team) const;
    std::vector<DataAndStats> GetGeneratedFreeAgents(int firstSeasonYear) const;

    /// Each club that the user's club has beaten in a game of the franchise, once; booked as the game ends.
    std::vector<eTeam> DefeatedTeams;
    std::shared_ptr<ZarvoRoster> ActiveRoster;
    bool HasDownloadedNewRoster = false;
    /// -1 for the shipped rosters.
    int ActiveRosterVersion = 0;

private:
    /// Books the club that the main user's club has just beaten, if this is the main user's franchise, and lets the
    /// achievements look at every club beaten so far.
    void BookDefeatedTeam(eTeam beaten);
    PlayerGenerator& Generator();
    /// Takes a player just made into the franchise, with his records, from 1 April of that year.
    void EnterNewPlayer(const std::shared_ptr<PlayerData>& player, int year);
    void RegisterUnsignedPlayers(std::initializer_list<ePlayerDataType> types, std::vector<int>& ids);

    eTeam _userTeam = eTeam::None;
    bool _isMercy = true;
    std::shared_ptr<Season> _currentSeason = std::make_shared<Season>();
    int _gamesWon = 0;
    int _gamesLost = 0;
    int _gamesPlayed = 0;
    std::vector<int> _freeAgentPlayers;
    std::vector<int> _alumniPlayers;
    ZarvoPlayerTrades _playerTrades;
    std::shared_ptr<PlayerGenerator> _playerGenerator;
    engine::OrderedMap<int, int> _newlyRetiredList;
    bool _didSim = false;  // In a finished season.
    bool _suppressZarvoTeamIdProblem = false;
    /// The achievements' end of a won game, for as long as this franchise lives.
    engine::Subscriptions _achievementEvents;
};

}  // namespace game
