/*
 * Leaves a self-playing match on input, and measures time without input. AnyKey gathers voice
 * commands through events and key presses by polling, and passes both to one callback. IdleContext
 * supplies that callback, which refuses until the match can be left, and AnyKey keeps asking.
 * IdleDetector works apart from these and raises an event when quiet turns to idle or back.
 */
#include "game/boot/flow/idle_context.h"

#include "framework/context/gf_context_system.h"
#include "framework/core/errors.h"
#include "framework/core/log.h"
#include "game/audio/audio_scripts.h"
#include "game/boot/flow/game_flow_context_mgr.h"
#include "game/input/global_speech_helper.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"

namespace game {

namespace {

// Enter and Leave both walk this list, so each handler added is also removed.
std::array<engine::Event<>*, 4> WakingVoiceCommands() {
    return {&GlobalSpeechHelper::onMenu(), &GlobalSpeechHelper::onBack(), &GlobalSpeechHelper::onPlay(),
            &GlobalSpeechHelper::onView()};
}

}  // namespace

AnyKey::AnyKey(std::function<bool()> onAnyKey)
    : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive),
      _onAnyKey(std::move(onAnyKey)) {
    // An empty std::function would throw only when called, at the first press; this refuses it at
    // construction.
    if (!_onAnyKey) {
        throw framework::MissingArgumentError("onAnyKey");
    }
}

framework::GFAsyncTaskPtr AnyKey::Enter(std::uint32_t /*actionTask*/) {
    // Drops a press left unanswered from an earlier stay, which would otherwise act at once.
    _isWaiting = false;
    for (engine::Event<>* command : WakingVoiceCommands()) {
        command->Add(this, &AnyKey::Notify);
    }
    return DoneTask();
}

framework::GFAsyncTaskPtr AnyKey::Leave(std::uint32_t /*actionTask*/) {
    for (engine::Event<>* command : WakingVoiceCommands()) {
        command->Remove(this, &AnyKey::Notify);
    }
    return DoneTask();
}

void AnyKey::Run(float /*deltaTime*/) {
    GlobalSpeechHelper::ForceGlobalSpeechCommands(true, true, true, /*pause=*/false, true);
    // A refused press is remembered. If a key is hit while the match loads, the callback answers
    // false and _isWaiting becomes true; later runs call it again with no key down, until it
    // answers true and clears the flag.
    if (_isWaiting || InputManagerAbstractionLayer::Instance()->anyKey()) {
        Notify();
    }
}

IdleContext::IdleContext(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContext(asyncTaskMgr) {
    // The callback holds a bare pointer to this context, so the component must not outlive it.
    AddContextComponent<AnyKey>([this] { return OnActive(); });
}

bool IdleContext::OnActive() {
    GameFlowContextMgr& flow = ContextSystem().GetContextMgr<GameFlowContextMgr>();
    // The set-up that builds the match would leave its figures half made: the match is left from its own context.
    const framework::GFContext* context = flow.CurrentContext();
    if (flow.CurrentContextUid() != eGameFlowContext::eInGameContext || context == nullptr ||
        context->EnterStatus() != framework::GFContextEnterStatus::eEntered) {
        return false;
    }
    // Without a model the state counts as Uninitialized, which the test below refuses, so the
    // press goes on waiting.
    const eBallGameState state =
        BallGameModel::IsValid() ? BallGameModel::Instance()->State() : eBallGameState::Uninitialized;
    if (state != eBallGameState::Play && state != eBallGameState::Intro && state != eBallGameState::Outro &&
        state != eBallGameState::BetweenHalfInning) {
        return false;
    }
    // From here on the answer is true, which clears the waiting press in AnyKey, so the steps
    // below are not repeated for it.
    ContextMgr().RequestContextEnd();
    SimulationManager::Instance()->SetPause(true);
    // The park's murmur would play on over the title: a demo left mid-match never reaches the box score that ends it.
    AudioScripts::SilenceTheCrowd();
    flow.RequestContextTransition(eGameFlowContext::eStartMenuContext);
    return true;
}

IdleContextMgr::IdleContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContextMgr(asyncTaskMgr) {
    RegisterContextUid(ContextUid::eIdleContext);
}

std::unique_ptr<framework::GFContext> IdleContextMgr::CreateContext(framework::GFId uid) {
    if (uid == ContextUid::eIdleContext) {
        return std::make_unique<IdleContext>(AsyncTaskMgr());
    }
    framework::Log::Error("Invalid context Uid: {0}", uid.Value());
    return nullptr;
}

void IdleDetector::Execute(float deltaTime) {
    // Any key sets the count back to zero, and the limit itself is not yet idle. With a limit of
    // 30 and steps of 0.5, a count of 30 changes nothing, 30.5 raises OnIdle, and the next key
    // raises OnActive.
    _quietSeconds = InputManagerAbstractionLayer::Instance()->anyKey() ? 0.0f : _quietSeconds + deltaTime;
    const bool isIdle = _quietSeconds > _idleSeconds;
    // The exchange stores the new state and compares the old one, so an event is raised only on a
    // change, and _isIdle is already up to date when the handlers run.
    if (isIdle != std::exchange(_isIdle, isIdle)) {
        (isIdle ? OnIdle : OnActive).Raise();
    }
}

IdleDetectorComponent::IdleDetectorComponent(float idleSeconds)
    : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered), _detector(idleSeconds) {}

}  // namespace game
