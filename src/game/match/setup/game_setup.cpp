/*
 * Answers questions about the configured match, taking each option from the place that owns it:
 * the active season, a user's options or a member of the setup. Small adapters installed at
 * program start let the save records and lower layers ask for the mode, the innings or a match
 * preparation without knowing this class. Teams, users, statistics and injuries are held per side,
 * and users a second time per playing user, which is how a player is traced to his side. Questions
 * about offense and defense go through the running BallGameModel and need a match.
 */
#include "game/match/setup/game_setup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/data/enum.h"
#include "engine/core/time/date_time.h"
#include "engine/render/materials/texture.h"
#include "framework/core/device.h"
#include "framework/core/game_hooks.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/data/i_season.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/roster_type.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/uniform.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/ball_game_model.h"
#include "game/match/records/game_mode.h"
#include "game/match/records/mode_being_played.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/save/autosave_game_type.h"
#include "game/save/configured_match.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

namespace {

// Needs the SimulationDataManager instance; GetUniform() therefore checks IsValid() before calling
// this.
std::shared_ptr<VexaTeamInfo> ClubInfo(eTeam team) {
    return SimulationDataManager::Instance()->GetVexaTeamInfo(team);
}

// Null while there is no main user, which callers outside the season modes test for.
User* SetupMainUser() {
    return Session::Current().MainUser();
}

// Dereferences the main user without a test, so it may only be called when there is one.
GameProgress& SetupProgress() {
    return *SetupMainUser()->GameProgress();
}

/// The records beneath the match read the mode that the configuration is set to through this.
class ConfiguredMode final : public ModeBeingPlayed {
public:
    // Asks the setup on every call and keeps no copy, so a change of mode is visible to the
    // records at once.
    eGameMode GameMode() const override { return GameSetup::Current().GameMode(); }
};

const ConfiguredMode g_configuredMode;
// The comma expression exists to run Install() while the program's statics are initialized; the
// bool only gives the call a variable to initialize. The adapter is defined above it because
// statics in one source file are initialized in order.
[[maybe_unused]] const bool kConfiguredModeInstalled = (ModeBeingPlayed::Install(&g_configuredMode), true);

/// The saved records reach the configuration's innings, its preparation of a match and its roster check through this.
class ConfigurationForRecords final : public ConfiguredMatch {
public:
    int NbInnings() const override { return GameSetup::Current().NbInnings(); }
    void PrepareGame(eTeam homeTeam, eTeam awayTeam, bool isUserHome, int nbrInnings, bool continueGame) override {
        GameSetup::Current().PrepareGame(homeTeam, awayTeam, isUserHome, nbrInnings, continueGame);
    }
    // Only sets a flag in the setup; no check takes place during this call.
    void CheckRostersAtNextStart() override { GameSetup::Current().SetDoStartupDownloadRosterCheck(true); }
};

// Being constinit, the adapter is initialized before any dynamic initialization runs, including
// the installation below. It is not const because PrepareGame() and CheckRostersAtNextStart() are
// non-const.
constinit ConfigurationForRecords g_configurationForRecords;
[[maybe_unused]] const bool kConfigurationForRecordsInstalled =
    (ConfiguredMatch::Install(&g_configurationForRecords), true);

}  // namespace

// The result is a reference into the global data, so it must not be used beyond that object's
// life.
GameSetup& GameSetup::Current() {
    return GlobalData::Instance()->GameSetup();
}

// The configuration says whether to skip the check, the member whether to do it, hence the
// negation. Without global data the member keeps its default from the header, true, and the
// warning records that the setting was not consulted.
GameSetup::GameSetup() {
    if (GlobalData::IsValid()) {
        _doStartupDownloadRosterCheck = !GlobalData::Instance()->CheckConfigSkipRosterAndCmsUpdate();
    } else {
        framework::Log::Warning("GlobalData.Instance is null - Skip Roster And Cms Update setting ignored");
    }
}

GameSetup::~GameSetup() = default;

// Player one's default club is the visitor and player two's the host, in line with
// DefaultP1UniformType() and DefaultP2UniformType().
eUniform GameSetup::DefaultP1Uniform() {
    return ClubInfo(DefaultP1Team())->AwayUniform();
}

eUniform GameSetup::DefaultP2Uniform() {
    return ClubInfo(DefaultP2Team())->HomeUniform();
}

// True only if both the primary and the secondary device belong to a local user.
bool GameSetup::IsLocalMultiplayer() const {
    return framework::DeviceExt::IsLocalUser(framework::GameHooks::Get().primaryDevice()) &&
           framework::DeviceExt::IsLocalUser(framework::GameHooks::Get().secondaryDevice());
}

// In multiplayer the host's options decide, so that both players get the same light. Without the
// user concerned it is day.
bool GameSetup::GetDayTime() const {
    const User* user = IsMultiplayer() ? Session::Current().HostUser() : SetupMainUser();
    if (!user) {
        return true;
    }
    // A season mode is not multiplayer, so the user tested above is the main user that
    // SetupProgress() dereferences.
    return IsSeasonMode() ? SetupProgress().ActiveSeason()->IsDayGame() : user->Options()->IsDay;
}

// Stores the choice where GetDayTime() looks for it in a season or a local match. In multiplayer
// that method reads the host's options, which SetDayTimeForRemoteHost() writes. With no mode
// chosen, nothing is stored.
void GameSetup::SetDayTime(bool dayGame) {
    if (IsSeasonMode()) {
        SetupProgress().ActiveSeason()->SetIsDayGame(dayGame);
    } else if (_gameMode != eGameMode::None && SetupMainUser()) {
        SetupMainUser()->Options()->IsDay = dayGame;
    }
}

void GameSetup::SetDayTimeForRemoteHost(bool dayGame) {
    if (User* host = Session::Current().HostUser()) {
        host->Options()->IsDay = dayGame;
    }
}

engine::DateTime GameSetup::GetGameTime() const {
    return IsSeasonMode() ? SetupProgress().ActiveSeason()->GameTime() : engine::DateTime::Now();
}

// Franchise and postseason keep the rule in their own record, and a ranked match always has it.
// The member serves the remaining modes.
bool GameSetup::GetMercyRule() const {
    switch (_gameMode) {
        case eGameMode::Franchise:
        case eGameMode::Postseason:
            return SetupProgress().RecordFor(_gameMode)->IsMercy();
        case eGameMode::Ranked:
            return true;
        default:
            return _isMercyRuleOn;
    }
}

void GameSetup::SetMercyRule(bool isOn) {
    switch (_gameMode) {
        case eGameMode::Franchise:
        case eGameMode::Postseason:
            SetupProgress().RecordFor(_gameMode)->SetIsMercy(isOn);
            break;
        case eGameMode::Exhibition:
        case eGameMode::Friendly:
        case eGameMode::Demo:
            _isMercyRuleOn = isOn;
            break;
        // Ranked ends up here: after SetMercyRule(false), GetMercyRule() still returns true.
        default:
            break;
    }
}

// Exhibition and season matches follow the option of the user in the field. Multiplayer and demo
// matches show the indicator regardless of that option, and the remaining modes do not show it.
bool GameSetup::IsFlyBallIndicatorOn() const {
    // A tutorial's exhibition is not saved, but it shows the indicator as any exhibition does.
    if (_gameMode == eGameMode::Exhibition || IsSeasonMode()) {
        // Before the match, or after it, no side is in the field, and so nobody's option applies.
        if (!BallGameModel::IsValid()) {
            return false;
        }
        // A defending side without a user gives false.
        const auto& user = GetUserDefense();
        return user && user->Options()->BallHeightIndicator() != eBallHeightIndicator::Off;
    }
    return IsMultiplayer() || _gameMode == eGameMode::Demo;
}

// The uniform is left as it was; GetUniform() notices when it no longer fits the club. A stadium
// override also survives the change.
void GameSetup::SetTeam(TeamSide side, eTeam team, eRosterType rosterType, bool useDH, bool useAlumniIfAvailable) {
    // Another pairing is another match, which has not been given a park yet.
    _stadiumTeamInPlay = eTeam::None;
    SideData& data = Side(side);
    data.team = team;
    data.rosterType = rosterType;
    data.useDH = useDH;
    data.useAlumniIfAvailable = useAlumniIfAvailable;
}

eRosterType GameSetup::GetRosterType(TeamSide side) const {
    return Side(side).rosterType == eRosterType::Invalid ? eRosterType::Original : Side(side).rosterType;
}

// Looks at the stored types directly, because GetRosterType() would report Invalid as Original.
bool GameSetup::IsRosterTypeInvalid() const {
    return std::ranges::any_of(_sides, [](const SideData& side) { return side.rosterType == eRosterType::Invalid; });
}

eUniform GameSetup::GetUniform(TeamSide side) const {
    const SideData& data = Side(side);
    // If a side changes from club A to club B while A's uniform is stored, the uniform's club
    // differs from the team and B's home or away uniform is returned. The stored choice is not
    // overwritten, so a return to A brings it back.
    if (data.team == eTeam::None || eTeamExtension::GetTeamFromUniform(data.uniform) == data.team ||
        !SimulationDataManager::IsValid()) {
        return data.uniform;
    }
    const std::shared_ptr<VexaTeamInfo> club = ClubInfo(data.team);
    if (!club) {
        return data.uniform;
    }
    return side == TeamSide::Home ? club->HomeUniform() : club->AwayUniform();
}

void GameSetup::SetUniform(TeamSide side, eUniform uniform) {
    framework::Log::Info("GameSetup.SetUniform side: {0} uniform:{1}", side, uniform);
    Side(side).uniform = uniform;
}

// The override has to be asked first, since it would otherwise have no effect while a park is in
// play. The last resort needs a home team with club information.
eTeam GameSetup::CurrentStadiumTeam() const {
    if (_stadiumOverrideTeam != eTeam::None) {
        return _stadiumOverrideTeam;
    }
    if (_stadiumTeamInPlay != eTeam::None) {
        return _stadiumTeamInPlay;
    }
    return static_cast<eTeam>(ClubInfo(GetTeam(TeamSide::Home))->Stadium());
}

eTeam GameSetup::GetTeamSelectTeamFromSide(eTeamSelectSide side) const {
    return side == eTeamSelectSide::Left ? TeamSelectLeftTeam : TeamSelectRightTeam;
}

// The right side starts with the default club of player one. If that is also the user's favorite,
// which takes the left side, the right side moves to player two's default so that a club does not
// meet itself. Without a main user the left team stays as it was.
void GameSetup::ResetTeamSelectionData() {
    TeamSelectRightTeam = DefaultP1Team();
    if (const User* user = SetupMainUser()) {
        TeamSelectLeftTeam = user->Options()->FavoriteTeam();
        if (TeamSelectLeftTeam == DefaultP1Team()) {
            TeamSelectRightTeam = DefaultP2Team();
        }
    }
    _stadiumOverrideTeam = eTeam::None;
}

void GameSetup::SetUser(TeamSide side, PlayingUser playingUser, std::shared_ptr<User> user) {
    // A user is known by his device.
    framework::Log::Info("GameSetup.SetUser side: {0} playingUser:{1} user:{2}", side, playingUser,
                         user ? engine::EnumName(user->Device()) : std::string("null"));
    // Copied here and moved only on the next line; the other order would leave the side without
    // its user. The empty braces there also reset the automatic pitch count, so a newly set user
    // starts at 0.
    Side(side).user = user;
    Playing(playingUser) = {std::move(user), {}};
}

// Compares user pointers, so a playing user who is not the home side's user counts as away, even
// if he is on neither side.
TeamSide GameSetup::GetTeamSide(PlayingUser playingUser) const {
    return GetUser(playingUser) == GetUser(TeamSide::Home) ? TeamSide::Home : TeamSide::Away;
}

TeamSide GameSetup::GetOffenseTeamSide() const {
    return BallGameModel::Instance()->GetOffenseSide();
}

TeamSide GameSetup::GetDefenseTeamSide() const {
    return BallGameModel::Instance()->GetDefenseSide();
}

// Needs a user on the batting side as well as a match; the pointer is not tested here.
framework::Device GameSetup::GetOffenseDevice() const {
    return GetUserOffense()->Device();
}

framework::Device GameSetup::GetDefenseDevice() const {
    return GetUserDefense()->Device();
}

// Whoever is not player one is reported as player two.
PlayingUser GameSetup::GetPlayingUserOffense() const {
    return GetUserOffense() == GetUser(PlayingUser::Player1) ? PlayingUser::Player1 : PlayingUser::Player2;
}

PlayingUser GameSetup::GetPlayingUserDefense() const {
    return GetUserDefense() == GetUser(PlayingUser::Player1) ? PlayingUser::Player1 : PlayingUser::Player2;
}

// The side's statistics must have been set up. The callers below allow for a null record, for a
// player the side has none for.
std::shared_ptr<PlayerStats> GameSetup::GetPlayerStatRecord(TeamSide side, int playerId) const {
    return GetTeamPlayerStats(side)->GetPlayerStatsRecord(playerId);
}

// The message is sent before the record is looked up, so it goes out even if there is no local
// record. The side comes last in the message but first in this signature.
void GameSetup::IncreaseGameStat(TeamSide side, int playerId, PlayerStats::eStats stat, int qty) {
    BallGameModel::MirrorToClient("RPC_Stats_IncreaseNormalGameStat", playerId, stat, qty, side);
    if (const auto record = GetPlayerStatRecord(side, playerId)) {
        record->UpdatePlayerStat(stat, eStatUpdateMode::eNormal, qty);
    }
}

// Follows the same path as IncreaseGameStat(), but hands the quantity to SetPlayerStat() instead
// of UpdatePlayerStat().
void GameSetup::SetGameStat(TeamSide side, int playerId, PlayerStats::eStats stat, int qty) {
    BallGameModel::MirrorToClient("RPC_Stats_SetGameStat", playerId, stat, qty, side);
    if (const auto record = GetPlayerStatRecord(side, playerId)) {
        record->SetPlayerStat(stat, eStatUpdateMode::eNormal, qty);
    }
}

bool GameSetup::IsTeamPlayerInjuriesValid() const {
    return GetTeamPlayerInjuries(TeamSide::Home) && GetTeamPlayerInjuries(TeamSide::Away);
}

// Drops the setup's pointers for both sides; afterwards IsTeamPlayerInjuriesValid() is false and
// GetPlayerInjury() returns null.
void GameSetup::ClearTeamPlayerInjuries() {
    RestoreInjuriesFromInprogress(nullptr, nullptr);
}

std::shared_ptr<PlayerInjury> GameSetup::GetPlayerInjury(TeamSide side, int playerId) const {
    const std::shared_ptr<TeamPlayerInjuries>& injuries = GetTeamPlayerInjuries(side);
    return injuries ? injuries->GetPlayerInjury(playerId) : nullptr;
}

// Replaces what both sides had, without merging. The setup shares the objects with any other
// holder, so a change made through one pointer shows through the other. Null for a side means it
// has no injury data.
void GameSetup::RestoreInjuriesFromInprogress(std::shared_ptr<TeamPlayerInjuries> home,
                                              std::shared_ptr<TeamPlayerInjuries> away) {
    Side(TeamSide::Home).injuries = std::move(home);
    Side(TeamSide::Away).injuries = std::move(away);
}

}  // namespace game
