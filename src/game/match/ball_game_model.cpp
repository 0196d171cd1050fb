/*
 * Answers questions about the match from its stored state, keeps flags of the current play in step
 * with the online peer and runs the match clock. Lookups of players go from the inning side to a
 * team, from the team to its lineup card and from there to an entry or a player's data, and give
 * null when the card or the entry is missing. Flags that the peer must know are written through
 * one helper that sends and stores a changed value. The clock rests on two time stamps and a
 * running flag, from which the elapsed time is worked out.
 */
#include "game/match/ball_game_model.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/core/time/clocks.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/node.h"
#include "framework/core/device.h"
#include "framework/core/log.h"
#include "framework/core/vector_ext.h"
#include "game/batting/types/difficulty_context.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/match_link.h"
#include "game/match/match_modes.h"
#include "game/match/presentation.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/tuning/difficulty_constants.h"
#include "game/match/types/match_enums.h"
#include "game/online/rank_mode_constants.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

using framework::Vector3Ext::ToVector2XZ;

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

// Ranked play is pinned to Medium, whatever a user has chosen. In a friendly the host's option
// counts, and the main user's stands in when there is no host user; the other modes read the main
// user directly.
eAiDifficulty MatchDifficulty(const User& mainUser) {
    if (GameSetup::Current().GameMode() == eGameMode::Ranked) {
        return eAiDifficulty::Medium;
    }
    const User* host = GameSetup::Current().GameMode() == eGameMode::Friendly ? Session::Current().HostUser() : nullptr;
    return (host ? *host : mainUser).Options()->CpuDifficulty();
}

}  // namespace

BallGameModel::~BallGameModel() = default;

void BallGameModel::OnCreate() {
    ManagerSingleton::OnCreate();
    // A user's options read while this is the match being played set its computer's difficulty.
    Options::OnCpuDifficultyRead().Add(this, [this](eAiDifficulty difficulty) {
        // The event is shared by the whole program and not owned by one match, so the handler
        // first checks that this object is the current instance. Otherwise a match that is no
        // longer being played would take over the new difficulty.
        if (Instance().Get() == this) {
            DifficultyContext()->SetDifficulty(engine::ToInt(difficulty));
        }
    });
    if (MatchModes* modes = MatchModes::Installed()) {
        _analyticsEvents = modes->FollowWithAnalytics();
        _achievementTracker = modes->FollowWithAchievements();
    }
    MatchLink::AddToStateStream(*this);
}

// Two choices pick the record. The constant decides whether the batting or the fielding side is
// asked, and that side's device decides between the computer's figures and a user's. For a batting
// constant while the offence's device is Ai, the AI record of the match's difficulty is read.
// Without a main user there are no options to consult, and the answer is 1.
float BallGameModel::GetAiDifficultyValue(eDifficultyConstantType difficultyType) const {
    const User* mainUser = Session::Current().MainUser();
    if (!mainUser) {
        return 1.0f;
    }
    const framework::Device device = DifficultyConstants::ConcernsBattingSide(difficultyType)
                                         ? GameSetup::Current().GetOffenseDevice()
                                         : GameSetup::Current().GetDefenseDevice();
    const eTeamControl control = device == framework::Device::Ai ? eTeamControl::AI : eTeamControl::User;
    return _tuning._difficultyConstants->GetCurrentDifficultyData(MatchDifficulty(*mainUser), control)
        ->GetValue(difficultyType);
}

const DifficultyData& BallGameModel::UserDifficultyData(eAiDifficulty difficulty) const {
    return *_tuning._difficultyConstants->GetCurrentDifficultyData(difficulty, eTeamControl::User);
}

float BallGameModel::GeteGlobalAiSpeedOffBatFactor(eAiDifficulty aiDiff) const {
    return UserDifficultyData(aiDiff).GlobalAiSpeedOffBatFactor();
}

float BallGameModel::GeteGlobalAiSwingGoodHitWindowTiming(eAiDifficulty aiDiff) const {
    return UserDifficultyData(aiDiff).SwingGoodHitWindowTiming();
}

float BallGameModel::GeteGlobalAiBattingSweetspotModifier(eAiDifficulty aiDiff) const {
    return UserDifficultyData(aiDiff).BattingSweetspotModifier();
}

float BallGameModel::NoRunnersOnResetDelay() const {
    return GameSetup::Current().GameMode() == eGameMode::Ranked
               ? _tuning._rankModeConstants->NoRunnersOnResetDelayOnline()
               : _tuning._noRunnersOnResetDelay;
}

float BallGameModel::RunnersOnResetDelay() const {
    return GameSetup::Current().GameMode() == eGameMode::Ranked
               ? _tuning._rankModeConstants->RunnersOnResetDelayOnline()
               : _tuning._runnersOnResetDelay;
}

engine::Node& BallGameModel::GetFielderDefaultPosition(eDefensePosition defensePosition) const {
    return *_defenseDefaultPositions.at(engine::ToInt(defensePosition));
}

engine::Node& BallGameModel::GetDefenseTransformWithRunnerOn(eDefensePosition defensePosition) const {
    return *_defensePositionsWithRunnerOn.at(engine::ToInt(defensePosition));
}

engine::Vec2 BallGameModel::GetBasePosition(eBaseType baseType) const {
    return ToVector2XZ(_fielderBasePositions.at(engine::ToInt(baseType))->Position());
}

bool BallGameModel::IsScoreTied() const {
    return _officialScorer->IsScoreTied();
}

bool BallGameModel::IsFieldingTeamWinningByOne() const {
    return _officialScorer->IsFieldingTeamWinningByOne();
}

// The null test must come first, since the second one reads the at-bat. The half-inning flag
// forces a new at-bat even if the last was left incomplete, as when the third out is made on the
// bases.
bool BallGameModel::IsNewAtBatRequired() const {
    return !_currentAtBat || _currentAtBat->IsAtBatComplete() || _setupNewHalfInning;
}

bool BallGameModel::DispatchersShouldRun() const {
    using enum eBallGameState;
    return _state != Uninitialized && _state != Outro && _state != Reset && _state != Destruction;
}

bool BallGameModel::FeelTheSquezeAchievementViable() const {
    return _gameInProgress && _gameInProgress->FeelTheSquezeAchievementViable;
}

// Needs a snapshot to write to. The getter answers false without one, but here _gameInProgress is
// dereferenced at once.
void BallGameModel::SetFeelTheSquezeAchievementViable(bool viable) {
    _gameInProgress->FeelTheSquezeAchievementViable = viable;
}

std::shared_ptr<LineupCard> BallGameModel::GetLineup(TeamSide side) const {
    return TeamSideExt::IsValid(side) ? GameSetup::Current().GetLineupCard(side) : nullptr;
}

std::shared_ptr<LineupCard> BallGameModel::MainUserLineupCard() const {
    return GameSetup::Current().GetUser(TeamSide::Home).get() == Session::Current().MainUser() ? HomeLineupCard()
                                                                                               : AwayLineupCard();
}

// GetPlayerSide answers Away for an id that it does not find with the home team, so the card has
// to be asked again. An id known to neither team fails HasPlayer on the away card and gives null.
std::shared_ptr<LineupCard> BallGameModel::GetPlayerLineup(int playerId) const {
    const auto card = GetLineup(GetPlayerSide(playerId));
    return card && card->HasPlayer(playerId) ? card : nullptr;
}

TeamSide BallGameModel::GetPlayerSide(int playerId) const {
    return HomeLineupCard() && HomeLineupCard()->HasPlayer(playerId) ? TeamSide::Home : TeamSide::Away;
}

// While batting practice forces its batter, both sides get the practice index. The stored indices
// are left alone and apply again once the force is lifted.
int BallGameModel::GetTeamBatterIndex(TeamSide teamSide) const {
    const GameSetup& setup = GameSetup::Current();
    return setup.BattingPractice() && setup.BattingPracticeForceCurrentBatter()
               ? setup.BattingPracticeBatterIndex()
               : _currentBatterIndex.at(engine::ToInt(teamSide));
}

std::shared_ptr<BatterEntry> BallGameModel::GetBatterEntry(int battingPos) const {
    return GetOffenseLineup() ? GetOffenseLineup()->GetCurrentBatterEntry(battingPos) : nullptr;
}

std::shared_ptr<BatterEntry> BallGameModel::GetCurrentBatterEntry() const {
    return GetBatterEntry(GetTeamBatterIndex(GetOffenseSide()));
}

std::shared_ptr<PlayerData> BallGameModel::GetCurrentBatter() const {
    const auto entry = GetCurrentBatterEntry();
    return entry ? entry->PlayerData() : nullptr;
}

std::shared_ptr<PitcherEntry> BallGameModel::GetCurrentPitcherEntry() const {
    return GetDefenseLineup() ? GetDefenseLineup()->GetCurrentPitcherEntry() : nullptr;
}

std::shared_ptr<PlayerData> BallGameModel::GetCurrentPitcher() const {
    return GetDefenseLineup() ? GetDefenseLineup()->GetCurrentPitcherData() : nullptr;
}

std::shared_ptr<PlayerEntry> BallGameModel::GetCurrentFielderEntry(eDefensePosition defensePosition) const {
    return GetDefenseLineup() ? GetDefenseLineup()->GetCurrentFielderEntry(defensePosition) : nullptr;
}

bool BallGameModel::CurrentPitcherHasFacedOneBatter() const {
    return _pitcherHasFacedOneBatter[engine::ToInt(GetDefenseSide())];
}

// An unchanged value is neither sent nor stored, so repeating a setter costs no message. T is
// deduced from both arguments, which must therefore have the same type. The body stands in this
// source file, so a setter that uses it has to be defined here as well.
template <class T>
void BallGameModel::SetMirrored(T& field, T value, std::string_view call) {
    if (field != value) {
        SendServerToClientRPC(call, value);
        field = value;
    }
}

// The flag belongs to the side that is fielding now, and the message carries the value but not the
// side. Call it before the inning side changes, or the mark lands on the other team's pitcher.
void BallGameModel::SetCurrentPitcherHasFacedOneBatter(bool value) {
    SetMirrored(_pitcherHasFacedOneBatter[engine::ToInt(GetDefenseSide())], value,
                "RPC_SetCurrentPitcherHasFacedOneBatter");
}

void BallGameModel::SetWasBallPitched(bool value) {
    SetMirrored(_play.wasBallPitched, value, "RPC_SetWasBallPitched");
}

void BallGameModel::SetDuringPickOffPlay(bool value) {
    SetMirrored(_play.duringPickOffPlay, value, "RPC_SetDuringPickOffPlay");
}

void BallGameModel::SetStealAttemptOngoing(bool value) {
    SetMirrored(_play.stealAttemptOngoing, value, "RPC_SetStealAttemptOngoing");
}

void BallGameModel::SetHitType(eHitType value) {
    SetMirrored(_play.hitType, value, "RPC_SetHitType");
}

void BallGameModel::SetHitQuality(game::HitQuality value) {
    SetMirrored(_play.hitQuality, value, "RPC_SetHitQuality");
}

// Adds three independent terms. A runner on first, one out and a ground ball give 100 + 0 + 150 =
// 250, the highest value; empty bases, two outs and a fly ball give 0 - 100 + 0 = -100, the
// lowest. A ball not yet hit counts as quick, because just FlyBall and PopUp lose the 150.
int BallGameModel::CalculateGameIntensity() const {
    constexpr int kRunnersOn = 100;
    constexpr int kTwoOuts = -100;
    constexpr int kQuickBall = 150;
    const bool isFly = _play.hitType == eHitType::FlyBall || _play.hitType == eHitType::PopUp;
    return (RunnersOnBase() >= 1 ? kRunnersOn : 0) + (_outs >= 2 ? kTwoOuts : 0) + (isFly ? 0 : kQuickBall);
}

// The stored permission is one condition of four, while the button's visibility follows that
// permission alone. A visible button can thus still be refused, for example during the home-run
// sequence.
bool BallGameModel::IsPauseButtonPressAllowed() const {
    return _isPauseButtonPressAllowed && GameSetup::Current().GameMode() != eGameMode::Demo &&
           !_play.isHomeRunSequencePlaying && !Presentation::IsInGameplayTutorial();
}

void BallGameModel::SetIsPauseButtonPressAllowed(bool allowed) {
    _isPauseButtonPressAllowed = allowed;
    Presentation::SetPauseButtonVisible(allowed);
}

bool BallGameModel::IsValidSubstitutionTiming() const {
    return PlayActive() && !_play.duringPickOffPlay && !_play.wasBallPitched && !_play.stealAttemptOngoing &&
           CurrentBatter();
}

void BallGameModel::StartTimer() {
    const float played = _gameInProgress ? _gameInProgress->GameDuration : 0.0f;
    framework::Log::Info("BGM.StartTimer() _isContinuingGameInProgress: {0} GameDuration: {1} _timerIsStarted: {2}",
                         _isContinuingGameInProgress, played, _timerIsStarted);
    // The reset must come before the new start time, because it writes -1 over both stamps. It
    // also clears an old end time, which would keep ElapsedSeconds frozen.
    ResetTimer();
    _gameStartTime = engine::Time::Now();
    _timerIsStarted = true;
    _hasSavedStats = false;
    if (_isContinuingGameInProgress) {
        framework::Log::Info(
            "BGM.StartTimer() continue game _gameStartTime duration back-adjustment. _gameStartTime: {0} -> {1}",
            _gameStartTime, _gameStartTime - played);
        // Moving the start back makes the clock go on from the time already played. With 120
        // seconds played and a current time of 500 the start becomes 380, so ten seconds later 510
        // - 380 gives 130.
        _gameStartTime -= played;
    }
}

void BallGameModel::ResetTimer() {
    framework::Log::Info("BGM.ResetTimer() _isContinuingGameInProgress: {0} _timerIsStarted: {1} _gameStartTime: {2}",
                         _isContinuingGameInProgress, _timerIsStarted, _gameStartTime);
    _gameStartTime = -1.0f;
    _gameEndTime = -1.0f;
}

void BallGameModel::StopTimer() {
    const float now = engine::Time::Now();
    framework::Log::Info("BGM.StopTimer() _isContinuingGameInProgress: {0} GameDuration: {1} endTime: {2} -> {3}",
                         _isContinuingGameInProgress, _gameInProgress ? _gameInProgress->GameDuration : 0.0f,
                         _gameEndTime, now);
    // Lets the peer stop its own clock. On an observer this sends nothing, so the call does not
    // bounce back.
    SendServerToClientRPC("StopTimer");
    _gameEndTime = now;
    _timerIsStarted = false;
}

float BallGameModel::ElapsedSeconds() const {
    // The order of the tests matters. A stopped match has an end stamp and gives its frozen
    // length, a running one is measured against now, and one whose clock has not started falls
    // back on the saved duration or on 0.
    if (_gameEndTime > 0.0f) {
        return _gameEndTime - _gameStartTime;
    }
    if (_timerIsStarted) {
        return engine::Time::Now() - _gameStartTime;
    }
    return _gameInProgress ? _gameInProgress->GameDuration : 0.0f;
}

// Whole hours without padding; GetElapsedMinutes gives the rest in two digits. 3725 seconds make
// 62 whole minutes, so the two return 1 and 02.
std::string BallGameModel::GetElapsedHour() const {
    return std::to_string(static_cast<int>(ElapsedSeconds()) / kSecondsPerMinute / kMinutesPerHour);
}

std::string BallGameModel::GetElapsedMinutes() const {
    return fmt::format("{:02}", static_cast<int>(ElapsedSeconds()) / kSecondsPerMinute % kMinutesPerHour);
}

}  // namespace game
