/*
 * Turns a player's input into pitches, pick-off throws and steps along the rubber. Each Execute
 * polls the buttons and, while the pitcher has the ball outside fielding mode, handles movement,
 * then pick-offs, then the pitch. _pitcherState allows one action at a time: pitching and
 * pick-offs both need Idle, and Reset restores it. Requests reach the body through the PitcherBT,
 * which gets the pitch data and a ready flag. In ranked games a timer pitches for a player who
 * waits too long.
 */
#include "game/batting/pitching/user_pitcher_controller.h"

#include "engine/core/time/clocks.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/ball/pitch/ball_controller.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/input/input_utils.h"
#include "game/match/input_target_base.h"
#include "game/match/presentation.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/network_input.h"
#include "game/online/rank_mode_constants.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

namespace {

using InputUtils::eInput;

// Must match the tag on the animator states from which a delivery may begin; CanStartPitch
// compares it with layer 0.
const int kReadyToPitchTagHash = engine::AnimatorHash("ReadyToPitch");
constexpr float kLeastRubberInput = 0.1f;
/// A press that is left over from the menus does not pitch.
constexpr float kEarliestPitchTime = 0.01f;

}  // namespace

// The button is looked up by _deviceNumber, so that member has to be initialized before
// _pitchButton.
UserPitcherController::UserPitcherController(BallGameModel& match, Fielder& pitcher)
    : PitcherController(match, pitcher),
      _deviceNumber(GameSetup::Current().GetDefenseDevice()),
      _pitchButton(InputUtils::GetInputName(eInput::Pitching_Pitch, _deviceNumber)) {
    UserPitcherController::ResetControlScheme();
}

// A remote player's scheme comes from the network input, a local one's from his saved options. A
// device without a user gets Classic.
eFielderControlScheme UserPitcherController::ChosenControlScheme() const {
    if (_deviceNumber == framework::Device::NetworkDevice && MultiplayerManager::IsValid()) {
        return MultiplayerManager::Get().NetworkInput().FielderControlScheme();
    }
    const User* user = Session::Current().FindUser(_deviceNumber);
    return user != nullptr ? user->Options()->FieldingControlScheme() : eFielderControlScheme::Classic;
}

void UserPitcherController::ResetControlScheme() {
    _pickoffControlScheme.clear();
    // Returning here leaves the list empty, so no pick-off can be triggered until the scheme is
    // reset again.
    if (Presentation::IsReturningToStart()) {
        return;
    }
    _controlScheme = ChosenControlScheme();
    const auto add = [this](eInput input, eThrowLocation location) {
        _pickoffControlScheme.emplace_back(InputUtils::GetInputName(input, _deviceNumber), location);
    };
    if (_controlScheme == eFielderControlScheme::Classic) {
        // Classic has one button for all bases; ke_None is a placeholder, and the base is read
        // from the stick when the button is pressed.
        add(eInput::Pitching_PickOff, eThrowLocation::ke_None);
    } else {
        add(eInput::Modern_ThrowFirst, eThrowLocation::ke_FirstBase);
        add(eInput::Modern_ThrowSecond, eThrowLocation::ke_SecondBase);
        add(eInput::Modern_ThrowThird, eThrowLocation::ke_ThirdBase);
    }
}

void UserPitcherController::Reset() {
    _timeToThrow = 0.0f;
    PitcherController::Reset();
    _pitcherState = PitcherStates::Idle;
    _isPitching = false;
    PitcherBT& tree = *_pitcher->PitcherBT();
    tree.ResetPitcher();
    tree.SetAIVariable(false);
    tree.EnablePitchingBehavior();
}

void UserPitcherController::Execute(float deltaTime) {
    if (!Match().DidIntroCutscenePlay()) {
        return;
    }
    // Taken before the base class runs, because that call may replace the pitcher and destroy this
    // controller. The reference then tests false, and no member may be touched after that.
    const engine::Ref<UserPitcherController> self = this;
    PitcherController::Execute(deltaTime);
    // A new pitcher brings his own controller.
    if (!self) {
        return;
    }
    // A remote player's scheme can change or arrive during play, so it is compared on every update
    // and the pick-off buttons are rebuilt when it differs.
    if (_deviceNumber == framework::Device::NetworkDevice && ChosenControlScheme() != _controlScheme) {
        ResetControlScheme();
    }
    UpdateAutomaticPitch();
    // Polling comes before the ball check, so the buttons' state stays current while he does not
    // have the ball.
    _pitchButton.Poll(deltaTime);
    for (ThrowControl& control : _pickoffControlScheme) {
        control.Poll(deltaTime);
    }

    if (!_pitcher->HasBall() || Match().FieldingMode()) {
        return;
    }
    if (!_isPitching) {
        UpdateMove(deltaTime);
    }
    // Runs before the pitch test: when both are pressed in one update, an accepted pick-off leaves
    // Idle and CanStartPitch then refuses.
    UpdatePickOff();
    if (_pitchButton.IsPressed() && CanStartPitch()) {
        RequestPitch();
    }
}

void UserPitcherController::UpdateAutomaticPitch() {
    if (GameSetup::Current().GameMode() != eGameMode::Ranked || _pitcherState != PitcherStates::Idle) {
        return;
    }
    // Only idle time in ranked games is counted. Reset clears it, as does the automatic pitch
    // itself, so each new wait starts from zero.
    _timeToThrow += engine::Time::Delta();
    if (_timeToThrow >= Match().RankConstants()->DelayBeforeAutomaticPitch()) {
        _timeToThrow = 0.0f;
        AutomaticPitch();
    }
}

void UserPitcherController::AutomaticPitch() {
    // The state changes before the dispatch, so whatever the dispatch reaches finds him no longer
    // idle. If the game is over afterwards, no pitch is requested.
    _pitcherState = PitcherStates::Pitching;
    _pitcher->DispatchAutomaticPitch();
    if (!Match().IsGameOver()) {
        RequestPitch();
    }
}

bool UserPitcherController::CanStartPitch() const {
    return PlayTime() >= kEarliestPitchTime && _pitcherState == PitcherStates::Idle && Match().PlayActive() &&
           _pitcher->AnimatorBridge()->GetCurrentAnimatorStateInfo(0).tagHash == kReadyToPitchTagHash;
}

void UserPitcherController::RequestPitch() {
    _isPitching = true;
    // The data goes in before the ready flag, so the tree never sees a ready pitcher with the
    // previous pitch's data. _isPitching also stops movement along the rubber until Reset.
    _pitcher->PitcherBT()->SetPitchData(CreatePitchData());
    _pitcher->PitcherBT()->SetReadyToPitch(true);
}

// Also moves the state to Pitching, which blocks a second request or a pick-off. Up gives a slow
// pitch, down a fast one and any other direction medium.
std::shared_ptr<PitchData> UserPitcherController::CreatePitchData() {
    const InputUtils::eInputQuadrant quadrant = InputUtils::GetInputQuadrant(_deviceNumber, true);
    PitchSpeedType speed = PitchSpeedType::Medium;
    if (quadrant == InputUtils::eInputQuadrant::Up) {
        speed = PitchSpeedType::Slow;
    } else if (quadrant == InputUtils::eInputQuadrant::Down) {
        speed = PitchSpeedType::Fast;
    }
    _pitcherState = PitcherStates::Pitching;
    return PitchCalculator::Instance()->GetRandomPitch(speed, *_pitcher);
}

engine::Vec3 UserPitcherController::CalculatePitcherDisplacement(float deltaTime) const {
    // Input below the dead zone gives no movement. Otherwise it scales the speed: a push of 0.5 at
    // speed 2 over 0.02 seconds moves him 0.02.
    const float push = InputUtils::GetInputDirection(_deviceNumber, false, false, false, false, true).x;
    return std::abs(push) < kLeastRubberInput
               ? engine::kZero
               : OnGround(BallController::ZoneRight(Match())) * push * _pitcher->PitcherMovementSpeed() * deltaTime;
}

void UserPitcherController::UpdateMove(float deltaTime) {
    // The offset is measured from the default position and kept unclamped, since the tutorial test
    // below needs to see an attempt to go past the end. With a reach of 0.5, an offset of 0.6
    // places him at 0.5 and still counts, as 0.36 exceeds 0.25.
    const engine::Vec2 offset =
        _pitcher->GetXZPosition() + Ground(CalculatePitcherDisplacement(deltaTime)) - DefaultPosition(Match());
    const float reach = _pitcher->PitcherMoveMaxDistance();
    SetPitcherPosition(DefaultPosition(Match()) + engine::ClampLength(offset, reach));
    _pitcher->SetPosition_XZ(PitcherPosition());
    // Walking him to the end of the rubber is what the pitching tutorial's first lesson asks for.
    if (engine::SqrLength(offset) > reach * reach) {
        Presentation::TellTutorialPitcherMoved();
    }
}

void UserPitcherController::UpdatePickOff() {
    // Takes the first pressed control in list order, so in the modern scheme first base wins over
    // second and second over third.
    const auto pressed = std::ranges::find(_pickoffControlScheme, true, &ThrowControl::GetButtonDown);
    if (pressed == _pickoffControlScheme.end()) {
        return;
    }
    const eThrowLocation location = _controlScheme == eFielderControlScheme::Classic
                                        ? InputUtils::GetTargetBaseFromQuandrant(_deviceNumber)
                                        : pressed->Location;
    if (!CanPickOff(location)) {
        return;
    }
    _pitcher->RequestThrow(location, eThrowType::PickOff);
    Match().DispatchPickOffIntent(location);
    // Leaving Idle comes after CanPickOff, which requires it, and keeps further throws and pitches
    // out until Reset.
    _pitcherState = PitcherStates::PickOff;
    _pitcher->PitcherBT()->SetReadyToPickOff(true);
}

bool UserPitcherController::CanPickOff(eThrowLocation location) const {
    const RunnerCollection& runners = *Match().RunnerCollection();
    // Home is ruled out before the runner lookup; a throw to any other base needs a runner there.
    if (location == eThrowLocation::ke_HomePlate ||
        runners.GetRunnerAtBase(BaseTypeExtenstion::GetBaseType(location)) == nullptr) {
        return false;
    }
    // One runner still taking his lead blocks throws to every base, not just to his own.
    const bool isAnybodyTakingHisLead =
        runners.ActiveRunnersWithoutBatter().Exists([](const Runner* runner) { return !runner->IsLeadoffComplete(); });
    return !isAnybodyTakingHisLead && _pitcherState == PitcherStates::Idle && !Match().PickOff() &&
           !_pitcher->IsThrowing() && !_pitcher->IsPitching();
}

}  // namespace game
