#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/time/date_time.h"
#include "framework/core/device.h"
#include "game/data/players/handedness.h"
#include "game/data/roster_type.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/uniform.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/batting_practice_settings.h"

namespace game {

class LineupCard;
class PlayerInjury;
class SimEngine;
class TeamPlayerInjuries;
class TeamPlayerStats;
class TeamRoster;
class User;

/// The configuration of the next match, and of the current one while it is played. There is one for the life of the
/// application and nothing resets it as a whole: each value keeps what its last writer stored.
class GameSetup : public BattingPracticeSettings {
public:
    static constexpr int kDefaultNbInnings = 9;

    static eTeam DefaultP1Team() { return eTeamExtension::DefaultP1Team(); }
    static eTeam DefaultP2Team() { return eTeamExtension::DefaultP2Team(); }
    static eUniform DefaultP1Uniform();
    static eUniform DefaultP2Uniform();
    static eUniformType DefaultP1UniformType() { return eUniformType::Away; }
    static eUniformType DefaultP2UniformType() { return eUniformType::Home; }

    /// The one that the global data holds.
    static GameSetup& Current();

    GameSetup();
    ~GameSetup();

    // The mode and its options. Some modes keep an option in their own save data.
    eGameMode GameMode() const { return _gameMode; }
    /// Every other mode ends a tutorial's match.
    void SetGameMode(eGameMode value) {
        _gameMode = value;
        _isTutorialMatch = false;
    }
    /// A tutorial plays an exhibition of its own, which is never saved: it would take the place of the player's.
    bool IsTutorialMatch() const { return _isTutorialMatch; }
    void SetIsTutorialMatch(bool value) { _isTutorialMatch = value; }
    int NbInnings() const { return _nbInnings; }
    void SetNbInnings(int value) { _nbInnings = value; }
    bool IsInGame() const { return _isInGame; }
    void SetIsInGame(bool value) { _isInGame = value; }
    bool IsMercyRuleOn() const { return _isMercyRuleOn; }
    void SetIsMercyRuleOn(bool value) { _isMercyRuleOn = value; }
    bool IsContinuingGameInProgress() const { return _isContinuingGameInProgress; }
    void ResetIsContinuingGameInProgress() { _isContinuingGameInProgress = false; }
    bool IsMultiplayer() const { return _gameMode == eGameMode::Ranked || _gameMode == eGameMode::Friendly; }
    bool IsLocalMultiplayer() const;
    /// Whether the match belongs to a franchise or a stand-alone postseason.
    bool IsSeasonMode() const { return _gameMode == eGameMode::Franchise || _gameMode == eGameMode::Postseason; }
    /// Whether an unfinished match of this mode can be continued.
    bool IsAutosaveMode() const { return (_gameMode == eGameMode::Exhibition && !_isTutorialMatch) || IsSeasonMode(); }
    bool GetDayTime() const;
    void SetDayTime(bool dayGame);
    void SetDayTimeForRemoteHost(bool dayGame);
    engine::DateTime GetGameTime() const;
    bool GetMercyRule() const;
    void SetMercyRule(bool isOn);
    bool IsFlyBallIndicatorOn() const;
    bool HostFlyBallIndicatorSetting() const { return _hostFlyBallIndicatorSetting; }
    void SetHostFlyBallIndicatorSetting(bool value) { _hostFlyBallIndicatorSetting = value; }

    // Teams.
    void SetTeam(TeamSide side, eTeam team, eRosterType rosterType, bool useDH, bool useAlumniIfAvailable);
    eTeam GetTeam(TeamSide side) const { return Side(side).team; }
    void SetUseDesignatedHitter(TeamSide side, bool useDH) { Side(side).useDH = useDH; }
    bool GetUseAlumniIfAvailable(TeamSide side) const { return Side(side).useAlumniIfAvailable; }
    /// An invalid type reads as the original roster.
    eRosterType GetRosterType(TeamSide side) const;
    bool IsRosterTypeInvalid() const;
    void SetUniform(TeamSide side, eUniform uniform);
    /// A side whose club changed since its uniform was chosen wears that club's own uniform for the side.
    eUniform GetUniform(TeamSide side) const;
    eTeam StadiumOverrideTeam() const { return _stadiumOverrideTeam; }
    void SetStadiumOverrideTeam(eTeam value) { _stadiumOverrideTeam = value; }
    /// The loading of a match uses the override up; the park that it loaded is noted here for the rest of the match.
    void SetStadiumTeamInPlay(eTeam value) { _stadiumTeamInPlay = value; }
    /// The override, else the park of the match being played, else the home club's.
    eTeam CurrentStadiumTeam() const;
    eTeam GetTeamSelectTeamFromSide(eTeamSelectSide side) const;
    void ResetTeamSelectionData();

    // Users.
    void SetUser(TeamSide side, PlayingUser playingUser, std::shared_ptr<User> user);
    const std::shared_ptr<User>& GetUser(TeamSide side) const { return Side(side).user; }
    const std::shared_ptr<User>& GetUser(PlayingUser playingUser) const { return Playing(playingUser).user; }
    TeamSide GetTeamSide(PlayingUser playingUser) const;
    eTeam GetTeamFromPlayingUser(PlayingUser playingUser) const { return GetTeam(GetTeamSide(playingUser)); }

    // These need a match.
    TeamSide GetOffenseTeamSide() const;
    TeamSide GetDefenseTeamSide() const;
    const std::shared_ptr<User>& GetUserOffense() const { return GetUser(GetOffenseTeamSide()); }
    const std::shared_ptr<User>& GetUserDefense() const { return GetUser(GetDefenseTeamSide()); }
    framework::Device GetOffenseDevice() const;
    framework::Device GetDefenseDevice() const;
    PlayingUser GetPlayingUserOffense() const;
    PlayingUser GetPlayingUserDefense() const;

    // Starting pitchers, rosters and lineup cards.
    int HomeTeamPitcherId() const { return _homeTeamPitcherId; }
    void SetHomeTeamPitcherId(int value) { _homeTeamPitcherId = value; }
    int AwayTeamPitcherId() const { return _awayTeamPitcherId; }
    void SetAwayTeamPitcherId(int value) { _awayTeamPitcherId = value; }
    eHandedness HomeTeamPitcherHandedness() const { return _homeTeamPitcherHandedness; }
    void SetHomeTeamPitcherHandedness(eHandedness value) { _homeTeamPitcherHandedness = value; }
    eHandedness AwayTeamPitcherHandedness() const { return _awayTeamPitcherHandedness; }
    void SetAwayTeamPitcherHandedness(eHandedness value) { _awayTeamPitcherHandedness = value; }
    eHandedness GetPitcherHandedness(TeamSide side) const;
    const std::shared_ptr<TeamRoster>& HomeTeamRosterData() const { return _homeTeamRosterData; }
    void SetHomeTeamRosterData(std::shared_ptr<TeamRoster> value) { _homeTeamRosterData = std::move(value); }
    const std::shared_ptr<TeamRoster>& AwayTeamRosterData() const { return _awayTeamRosterData; }
    void SetAwayTeamRosterData(std::shared_ptr<TeamRoster> value) { _awayTeamRosterData = std::move(value); }
    const std::shared_ptr<TeamRoster>& GetTeamRosterData(TeamSide side) const;
    /// A new match roster for a side, against the other side's starter, by the home club's rules.
    std::shared_ptr<TeamRoster> BuildTeamRosterData(TeamSide side) const;
    const std::shared_ptr<LineupCard>& GetLineupCard(TeamSide side) const { return Side(side).lineupCard; }
    void ClearLineUp();
    /// For a continued match this sets everything from the saved record.
    void PrepareGame(eTeam homeTeam, eTeam awayTeam, bool isUserHome, int nbrInnings, bool continueGame);
    /// Builds new cards and statistics from the two rosters. False when a season mode has no user.
    bool InitLineup();
    /// The slot in the club's rotation.
    int GetStartingPitcherIndex(eTeam team, bool isAITeam) const;
    int GetSeasonStartingPitcherIndex(eGameMode mode, eTeam team, int rosterSize) const;

    // Statistics and injuries of this match.
    const std::shared_ptr<TeamPlayerStats>& GetTeamPlayerStats(TeamSide side) const { return Side(side).gameStats; }
    std::shared_ptr<PlayerStats> GetPlayerStatRecord(TeamSide side, int playerId) const;
    void IncreaseGameStat(TeamSide side, int playerId, PlayerStats::eStats stat, int qty);
    void SetGameStat(TeamSide side, int playerId, PlayerStats::eStats stat, int qty);
    bool IsTeamPlayerInjuriesValid() const;
    void ClearTeamPlayerInjuries();
    const std::shared_ptr<TeamPlayerInjuries>& GetTeamPlayerInjuries(TeamSide side) const {
        return Side(side).injuries;
    }
    std::shared_ptr<PlayerInjury> GetPlayerInjury(TeamSide side, int playerId) const;
    void RestoreInjuriesFromInprogress(std::shared_ptr<TeamPlayerInjuries> home,
                                       std::shared_ptr<TeamPlayerInjuries> away);

    // Pitches that the game threw for a stalling user of a ranked match.
    int GetUserAutomaticPitchNumber(PlayingUser playingUser) const {
        return Playing(playingUser).antiCheat.nbOfOffense;
    }
    void IncrementAutomaticPitchOffense(PlayingUser playingUser) { ++Playing(playingUser).antiCheat.nbOfOffense; }
    bool GetOffenseOnLastPitch(PlayingUser playingUser) const {
        return Playing(playingUser).antiCheat.offenseOnLastPitch;
    }
    void SetOffenseOnLastPitch(PlayingUser playingUser, bool offense) {
        Playing(playingUser).antiCheat.offenseOnLastPitch = offense;
    }

    SimEngine& SimGameEngine();
    bool DefaultToDownloadRoster() const { return _defaultToDownloadRoster; }
    void SetDefaultToDownloadRoster(bool value) { _defaultToDownloadRoster = value; }
    bool DoStartupDownloadRosterCheck() const { return _doStartupDownloadRosterCheck; }
    void SetDoStartupDownloadRosterCheck(bool value) { _doStartupDownloadRosterCheck = value; }
    const std::string& RosterDownloadCompletePoupupString() const { return _rosterDownloadCompletePoupupString; }
    void SetRosterDownloadCompletePoupupString(std::string value) {
        _rosterDownloadCompletePoupupString = std::move(value);
    }
    bool IsFriendlyLobbyCreator() const { return _isFriendlyLobbyCreator; }
    void SetIsFriendlyLobbyCreator(bool value) { _isFriendlyLobbyCreator = value; }
    int OpponentSkillRating() const { return _opponentSkillRating; }
    void SetOpponentSkillRating(int value) { _opponentSkillRating = value; }

    eTeam TeamSelectLeftTeam = DefaultP1Team();
    eTeam TeamSelectRightTeam = DefaultP2Team();
    std::string OpponentGamerTag;
    bool DoStartupContentUpdate = true;

private:
    struct AntiCheatData {
        int nbOfOffense = 0;
        bool offenseOnLastPitch = false;
    };

    struct PlayingUserData {
        std::shared_ptr<User> user;
        AntiCheatData antiCheat;
    };

    struct SideData {
        eTeam team{};
        eRosterType rosterType = eRosterType::Original;
        eUniform uniform{};
        bool useDH = false;
        bool useAlumniIfAvailable = false;
        std::shared_ptr<User> user;
        std::shared_ptr<LineupCard> lineupCard;
        std::shared_ptr<TeamPlayerStats> gameStats;
        std::shared_ptr<TeamPlayerInjuries> injuries;
    };

    SideData& Side(TeamSide side) { return _sides.at(static_cast<std::size_t>(side)); }
    const SideData& Side(TeamSide side) const { return _sides.at(static_cast<std::size_t>(side)); }
    PlayingUserData& Playing(PlayingUser user) { return _playingUsers.at(static_cast<std::size_t>(user)); }
    const PlayingUserData& Playing(PlayingUser user) const { return _playingUsers.at(static_cast<std::size_t>(user)); }

    bool HomeClubUsesDH() const;
    void PrepareContinuedGame(eTeam homeTeam, eTeam awayTeam, TeamSide userSide);
    void CloneSeasonInjuries();
    void InitSideLineup(TeamSide side, int statsCapacity);

    std::array<SideData, 2> _sides;
    std::array<PlayingUserData, 2> _playingUsers;
    std::shared_ptr<SimEngine> _simEngine;
    eGameMode _gameMode = eGameMode::None;
    bool _isTutorialMatch = false;
    int _nbInnings = kDefaultNbInnings;
    bool _isInGame = false;
    bool _isMercyRuleOn = true;
    bool _isContinuingGameInProgress = false;
    bool _hostFlyBallIndicatorSetting = false;
    eTeam _stadiumOverrideTeam = eTeam::None;
    eTeam _stadiumTeamInPlay = eTeam::None;
    int _homeTeamPitcherId = 0;
    int _awayTeamPitcherId = 0;
    eHandedness _homeTeamPitcherHandedness = eHandedness::None;
    eHandedness _awayTeamPitcherHandedness = eHandedness::None;
    std::shared_ptr<TeamRoster> _homeTeamRosterData;
    std::shared_ptr<TeamRoster> _awayTeamRosterData;
    bool _defaultToDownloadRoster = false;
    bool _doStartupDownloadRosterCheck = true;
    std::string _rosterDownloadCompletePoupupString;
    bool _isFriendlyLobbyCreator = false;
    int _opponentSkillRating = 0;
};

}  // namespace game
