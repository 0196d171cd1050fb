/*
 * Holds the frame step of a runner and the state that the rest of his code shares: bases, current
 * action, speed and activity. Execute lets one controller act and then steps the state machine;
 * OnTargetReached closes a finished action and announces the base he came to. Several setters do
 * more than store, such as deriving the next base, stamping the touch time or stopping an action,
 * so writing their fields directly loses those effects. UpdateStats fills the speeds, which start
 * at zero, from the player's attributes. IsReadyToEndPlay reads all this to tell whether he still
 * holds the play open.
 */
#include "game/running/runner.h"

#include "engine/animation/animator_graph.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/text/text_format.h"
#include "framework/core/game_hooks.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/characters/parts/bat_renderer.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/running/actions/run_actions.h"
#include "game/running/actions/runner_action.h"
#include "game/running/controllers/batter_controller.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner_state_machine.h"
#include "game/running/states/runner_state_run.h"
#include "game/running/states/standing_states.h"
#include "game/running/types/running_constants.h"

namespace game {

namespace {

std::string PointText(engine::Vec2 point) {
    return "(" + engine::FormatNumber(point.x, "0.00") + ", " + engine::FormatNumber(point.y, "0.00") + ")";
}

}  // namespace

namespace {

/// The state stream has four bits for a runner's number.
constexpr int kRunnerIndexCount = 16;
constexpr float kLeastRunningSpeedParameter = 0.55f;

// One counter for all runners, because the numbers are handed out by a static method and not by an
// instance.
struct RunnerNumbering {
    int next = 0;
};

// Lets the setters below log and convert a cleared base without a null check of their own.
eBaseType TypeOfBase(const Base* base) {
    return base != nullptr ? base->BaseType() : eBaseType::ke_None;
}

}  // namespace

// The debug flags are registered under names without the underscore, unlike the other fields. The
// RPC methods are registered by name too, so a rename has to be made in both the string and the
// method.
ENGINE_TYPE(Runner, ZarvoAgent) {
    ENGINE_FIELD(_batterLateralMovementSpeed);
    ENGINE_FIELD(_batterVerticalMovementSpeed);
    ENGINE_FIELD(_vozazeziBat);
    ENGINE_FIELD(_vozazeziBatStart);
    ENGINE_FIELD(_vozazeziBatHitSpot);
    ENGINE_FIELD(_batRenderer);
    ENGINE_FIELD(_defaultOffenseAnimationController);
    ENGINE_FIELD(_homeRunController);
    ENGINE_FIELD(_HRCameraRunnerPosition);
    ENGINE_FIELD(_HRCameraRunnerLookAt);
    ENGINE_FIELD(_injuryIcon);
    ENGINE_FIELD(_forceApproachType);
    ENGINE_FIELD(_runnerAlwaysSafe);
    ENGINE_FIELD(_allowReturnBaseWhenSafe);
    type.Field("DebugBaseApproach", &Runner::_debugBaseApproach);
    type.Field("DebugRunnerDecisions", &Runner::_debugRunnerDecisions);
    type.Method("RPC_ActivateNewRunner", &Runner::RPC_ActivateNewRunner);
    type.Method("RPC_SetupNewBatter", &Runner::RPC_SetupNewBatter);
    type.Method("RPC_DropBat", &Runner::RPC_DropBat);
    type.Method("RPC_EnableBat", &Runner::RPC_EnableBat);
    type.Method("RPC_ShowInjuryIcon", &Runner::RPC_ShowInjuryIcon);
    type.Method("RPC_HideInjuryIcon", &Runner::RPC_HideInjuryIcon);
}

// He listens to his own out attempts from construction on, before OnCreate has given him a match.
Runner::Runner() {
    characterSetupState = eCharacterSetupState::Instantiated;
    OnOutAttempted.Add(this, &Runner::OnOutAttempt);
}

// Defined here because the header only forward declares the controllers, and their unique_ptr
// members need the complete types to be destroyed.
Runner::~Runner() = default;

void Runner::ResetRunnerIndex() {
    engine::Global<RunnerNumbering>().next = 0;
}

// Gives the current number and steps the counter round: after 15 comes 0. A seventeenth runner
// without a ResetRunnerIndex in between would share number 0 with the first.
int Runner::TakeRunnerIndex() {
    int& next = engine::Global<RunnerNumbering>().next;
    return std::exchange(next, (next + 1) % kRunnerIndexCount);
}

std::string Runner::ToString() const {
    return fmt::format("Runner: {} {} @ {}", _runnerIndex, PlayerData() ? PlayerData()->ToString() : "",
                       _currentBase ? _currentBase->ToString() : "<>");
}

// Listeners are told before the bench flag follows, so inside OnActiveStateChanged they see the
// new state with the old IsOnBench. States other than Active and Inactive leave the flag as it
// was.
void Runner::SetActiveState(eActiveState state) {
    if (state == _activeState) {
        return;
    }
    _activeState = state;
    OnActiveStateChanged.Raise();
    if (state == eActiveState::Active || state == eActiveState::Inactive) {
        SetIsOnBench(state == eActiveState::Inactive);
    }
}

// Moves him only on the way onto the bench. Coming off it leaves him at kBenchPosition until
// something else places him.
void Runner::SetIsOnBench(bool value) {
    if (value && !_isOnBench) {
        SetPosition(kBenchPosition);
    }
    _isOnBench = value;
}

// The old controller is disposed before it is destroyed. Passing null takes the controller away.
void Runner::SetBatterController(std::unique_ptr<game::BatterController> controller) {
    if (_batterController) {
        _batterController->Dispose();
    }
    _batterController = std::move(controller);
}

void Runner::SetRunnerController(std::unique_ptr<game::RunnerController> controller) {
    if (_runnerController) {
        _runnerController->Dispose();
    }
    _runnerController = std::move(controller);
}

// A runner without a controller counts as AI controlled.
bool Runner::IsAIControlled() const {
    return !_runnerController || !_runnerController->IsUserControllable();
}

void Runner::SendEvent(RunnerEventList::eEvents event) {
    _eventReceiver->SendEvent(event);
}

// The match hears of each call with true, even if he had already swung; clearing the flag is
// silent.
void Runner::SetSwung(bool value) {
    _swung = value;
    if (value) {
        Match().OnBatterSwung();
    }
}

void Runner::SetHoldBack(bool value) {
    _holdBack = value;
    if (value) {
        Match().OnBatterCheckedSwing();
    }
}

bool Runner::WasBunting() const {
    return IsAnimStatePlaying(OffAnimHelper::BuntingIdleStateHash);
}

// Stricter than WasBunting: layer 0 must be in the bunting idle state with no next state, so a
// blend into or out of the stance does not count.
bool Runner::CanHitWithBunt() const {
    return AnimatorBridge()->GetCurrentAnimatorStateInfo(0).fullPathHash == OffAnimHelper::BuntingIdleStateHash &&
           AnimatorBridge()->GetNextAnimatorStateInfo(0).fullPathHash == 0;
}

void Runner::Stamina_Reduction_To_Switch() {
    GamePlayerData()->SetStamina(1.0f);
}

void Runner::SetStartBase(Base* base) {
    _startBase = base;
}

// The next base is derived here, one on from the current: first gives second. Null clears both.
// Setting the same base again returns early and leaves the next base as it is.
void Runner::SetCurrentBase(Base* base) {
    if (base == _currentBase.Get()) {
        return;
    }
    _currentBase = base;
    _nextBase = base != nullptr ? GetBase(BaseTypeExtenstion::AddBases(base->BaseType(), 1)) : nullptr;
}

// Keeps a throw location and not the pointer, so null is stored as the location of ke_None.
void Runner::SetTargetBase(const Base* base) {
    const eThrowLocation location = LocationOf(TypeOfBase(base));
    if (location != _targetBaseLocation) {
        framework::Log::ReleaseLog(
            "{0} has changed TargetBaseLocation to {1}", [this] { return ToString(); }, location);
    }
    _targetBaseLocation = location;
}

void Runner::SetVeerTargetBase(Base* base) {
    if (base != _veerTargetBase) {
        framework::Log::ReleaseLog(
            "{0} has changed VeerTargetBase to {1}", [this] { return ToString(); }, TypeOfBase(base));
    }
    _veerTargetBase = base;
}

// Each call with true restarts the reached time, even if he was already touching. Letting go sets
// it to the lowest float, so no real play time can precede it, and withdraws the safe call, which
// has to be made anew at the next touch.
void Runner::SetIsTouchingCurrentBase(bool touching) {
    if (touching != _isTouchingCurrentBase) {
        framework::Log::ReleaseLog(
            touching ? "{0} is now touching base {1}" : "{0} is no longer touching base {1}",
            [this] { return ToString(); }, CurrentBaseType());
    }
    _isTouchingCurrentBase = touching;
    _currentBaseReachedTime = touching ? PlayTime() : -engine::kFloatMax;
    if (!touching) {
        _hasSafeBeenCalled = false;
    }
}

// A target base takes precedence, so a man running from first to second is placed by second.
ePlayPosition Runner::GetPlayPosition() const {
    return DeterminePlayPosition(TargetBase() ? TargetBaseType() : CurrentBaseType());
}

ePlayPosition Runner::UpdatePlayPosition() {
    SetPlayPosition(GetPlayPosition());
    return PlayPosition();
}

void Runner::SetCurrentAction(std::shared_ptr<RunnerAction> action) {
    framework::Log::ReleaseLog(
        "{0} is stopping action {1} and starting action {2} at location {3}", [this] { return ToString(); },
        [this] { return CurrentActionName(); }, [&action] { return action ? action->Name() : std::string("null"); },
        [&action] { return action ? PointText(action->ActionTarget()) : std::string("null"); });
    // The copy outlives the callbacks, which come back here.
    if (const auto old = _currentAction; old && !action) {
        // The assignment comes after Stop, so clearing ends with no action even if a callback has
        // set one meanwhile.
        old->Stop();
    }
    _currentAction = std::move(action);
}

std::string Runner::CurrentActionName() const {
    return _currentAction ? _currentAction->Name() : "null";
}

void Runner::OnActionChanged(const RunnerAction* action) {
    _actionStr = action != nullptr ? action->Name() : "";
    if (action == nullptr) {
        SetMovingSpeed(0.0f);
    }
}

void Runner::ClearActionFlags() {
    for (const eStatusFlags flag : {eStatusFlags::WaitingForCatch, eStatusFlags::LeadingOff,
                                    eStatusFlags::ReturningToStartBase, eStatusFlags::Walking}) {
        _statusFlags.ClearFlag(flag);
    }
}

bool Runner::IsApprochingBase() const {
    return IsSliding() || (_currentAction && _currentAction->ActionType() == eActionType::ApproachBase);
}

// The factors are read at each call, so a change of difficulty counts at once. A speed of 8 with
// factors 1.0 and 0.9 gives 7.2.
float Runner::BaserunningSpeed() const {
    return _baserunningSpeed * Match().RunningConstants()->GlobalBaserunningSpeedFactor() *
           Match().GetAiDifficultyValue(eDifficultyConstantType::eGlobalAiBaserunningSpeedFactor);
}

float Runner::WalkSpeed() const {
    return Match().RunningConstants()->WalkSpeed();
}

float Runner::LeastRunningSpeedParameter() const {
    return kLeastRunningSpeedParameter;
}

// Resets the working speed along with the original, so a reduction made to it is gone afterwards.
// Without player data both stay as they were.
void Runner::UpdateStats() {
    if (!PlayerData()) {
        return;
    }
    const auto attributes = PlayerDataManager::Instance()->GetPlayerBattingAttributes(PlayerData()->Id());
    _originalBaseRunningSpeed =
        Match().AttributeContext()->ConvertFromRunnerRunSpeedAttribute(attributes->GetAttribute(eAttributes::Speed));
    _baserunningSpeed = _originalBaseRunningSpeed;
}

void Runner::RestoreRunningSpeed() {
    _runningSpeedPenalty = 0.0f;
    _baserunningSpeed = _originalBaseRunningSpeed;
}

// Does nothing unless he has cover info from a rundown, so the end of another man's rundown leaves
// his speed alone.
void Runner::OnRunDownEnded(Baserunner* /*runner*/) {
    if (runDownCoverInfo) {
        runDownCoverInfo.reset();
        RestoreRunningSpeed();
    }
}

void Runner::Execute(float deltaTime) {
    ZarvoAgent::Execute(deltaTime);
    if (Match().IsHomeRunSequencePlaying() || IsNetworkObserver() || _isOnBench) {
        return;
    }

    // One branch runs at most. On his way to the dugout neither controller acts, though the state
    // machine below still moves him, and the double play event is raised on every such frame. A
    // batter without a batter controller does not fall back on the runner controller.
    if (_returnToDugout) {
        if (_returnToDugoutReason == eReturnToDugoutReason::Out && _targetedForDoublePlay) {
            Match().OnDoublePlayRunnerRetiring.Raise(this);
        }
    } else if (_isBatting) {
        if (_batterController) {
            _batterController->Execute(deltaTime);
        }
    } else if (_runnerController) {
        _runnerController->Execute(deltaTime);
    }
    // Stepped after the controller, so that a decision takes effect in the same frame.
    _runnerStateMachine->Execute(deltaTime);

    // The request is used up once. Frames that returned early above leave it standing until he is
    // next stepped in full.
    if (std::exchange(_setRunnerTextureAfterSubstitution, false)) {
        RedrawLettering(DeterminePlayPosition(StartBaseType()));
    }
}

// A left-hander needs no work here: the animator's mirror already takes the weapon and roll joints along.
void Runner::OnLateUpdate() {
    if (framework::IsGameFlowPaused() || _isDisposed || !_animationControllerReady) {
        return;
    }
    ZarvoAgent::OnLateUpdate();
    KeepFigureClearOfFielders();
    if (!isSpeedBoosted) {
        return;
    }
    // The boost lasts while nobody owns the ball or the right fielder does. Any other owner ends
    // it, and the flag makes the speed limit be restored just once.
    const Fielder* owner = Match().Vozazezi()->Owner();
    if (owner != nullptr && owner->DefensivePosition() != eDefensePosition::ke_RightField) {
        SetMaxMovingSpeed(BaserunningSpeed());
        isSpeedBoosted = false;
    }
}

void Runner::SetActive(bool active) {
    if (_executer) {
        // Removing first keeps a second SetActive(true) from subscribing him twice, which would
        // step him twice a frame.
        _executer->OnLogic.Remove(static_cast<Character*>(this), &Character::Execute);
        if (active) {
            _executer->OnLogic.Add(static_cast<Character*>(this), &Character::Execute);
        }
    }
    if (!active) {
        SetPosition({0.0f, 0.0f, kBenchPosition.z});
    }
}

// A runner who is not active never delays the end. An active one does while he swings, while home
// plate is his awarded base, or until IsSettled holds.
bool Runner::IsReadyToEndPlay() const {
    if (_activeState != eActiveState::Active) {
        return true;
    }
    const bool isSwinging =
        !_isOnBench && _batterController && _isBatting && _battingState == game::BattingState::Swinging;
    return !isSwinging && _awardedBaseType != eBaseType::ke_HomePlate && IsSettled();
}

// The first rule that applies decides, and the order matters only for reading: each rule can
// settle him but none can unsettle him.
bool Runner::IsSettled() const {
    const BallGameModel& match = Match();
    if ((_isBatting && !match.WasBallHit()) || !match.FieldingMode() || IsSafeAtCurrentBase()) {
        return true;
    }
    // A dead ball normally settles everybody. A batter awarded first after being hit is the
    // exception: this rule passes him over, and he must be safe there or be walking, unless
    // another rule settles him.
    const bool hasHitByPitchAward =
        match.DeadBallType() == eDeadBallType::HitByPitch && _awardedBaseType != eBaseType::ke_None;
    if (match.IsBallDead() && !hasHitByPitchAward) {
        return true;
    }
    // On a foul tip, or a possible one, a man who is stealing is not settled by this rule, while
    // the batter and the others are.
    if ((IsBatter() || !_isStealing) && match.IsFoulTipOrPossibleFoulTip()) {
        return true;
    }
    return _isWalkCompleted || IsWalking();
}

void Runner::OnTargetReached() {
    // The steal and the action are cleared before the mode is looked at, so an action begun in
    // answer to the touch below is not wiped out.
    ResetSteal();
    CurrentActionCompleted();
    switch (_runningMode) {
        case eRunningMode::Walk:
        case eRunningMode::NextBase:
        case eRunningMode::ReturningToPreviousBase:
        case eRunningMode::ApproachBase:
            // While leading off he has reached a spot beside the base and not the base itself, so
            // no touch is announced.
            if (Base* target = TargetBase(); target != nullptr && !IsLeadingOff()) {
                DispatchBaseTouched(*target, false);
                DispatchStandingAtCurrentBase();
            }
            break;
        case eRunningMode::Tag:
            DispatchStandingAtCurrentBase();
            _runnerStateMachine->Try(RunnerStateMachine::eTransitions::Tag);
            break;
        case eRunningMode::WaitForCatch:
            _runnerStateMachine->Try(RunnerStateMachine::eTransitions::WaitForCatch);
            break;
        case eRunningMode::Dugout:
            break;
        default:
            framework::Log::Warning("Invalid RunningMode : {0}", _runningMode);
    }
}

void Runner::ForceIdle() {
    CurrentActionCompleted();
    _eventReceiver->ReceiveEvents();
    // Without a foul he goes idle where he stands. After one he needs a start base, which is read
    // without a null check, and the walk is set as his action before the run state is entered, so
    // that the state has it from the start.
    if (!Match().IsBallFoul()) {
        _runnerStateMachine->ChangeState<RunnerStateIdle>();
        return;
    }
    SetCurrentAction(std::make_shared<game::RunToTarget>(*this, WalkSpeed(), _startBase->GetXZPosition(),
                                                         engine::Bind(this, &Runner::CurrentAction_OnFinished)));
    _runnerStateMachine->ChangeState<RunnerStateRun>();
}

}  // namespace game
