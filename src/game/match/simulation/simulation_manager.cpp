/*
 * Drives a match frame by frame: OnUpdate raises the pre-logic, logic and camera events in turn,
 * with the behaviour trees ticked after logic, and then runs the millisecond steps whether or not
 * the match is paused. Three separate flags hold the pause, and a phase runs only while none of
 * them is set. A seed must be set, by Init or SetSeed, before a random number is drawn, because
 * the generator does not exist until then.
 */
#include "game/match/simulation/simulation_manager.h"

#include <string_view>
#include <utility>

#include "engine/audio/sound_clip.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/component.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/presentation.h"
#include "game/match/simulation/debug_utilities.h"

namespace game {

namespace {

constexpr float kBatStepSeconds = 0.001f;
constexpr int kFrameTimeHistoryLength = 6;
constexpr float kMenuReleaseDelay = 0.3f;
constexpr int kDefaultHandlerCount = 1;

bool IsDebugFlagSet() {
    return GlobalData::IsValid() && GlobalData::Instance()->CheckConfigDebugFlag();
}

}  // namespace

ENGINE_TYPE(SimulationManager, engine::Component) {
    ENGINE_FIELD(_seed);
    ENGINE_FIELD(_randomSeed);
    ENGINE_FIELD(_showPlayTime);
}

SimulationManager::SimulationManager()
    : _deltaTimeHistory(kFrameTimeHistoryLength), _fixedUpdate(kBatStepSeconds, [this] { OnBatLogic.Raise(); }) {}

void SimulationManager::Init() {
    // A drawn seed overwrites the configured one, so Seed() reports the seed that is really in
    // use.
    SetSeed(_randomSeed ? engine::FreshSeed() : _seed);
}

void SimulationManager::SetSeed(int seed) {
    _seed = seed;
    _randomGenerator.emplace(seed);
}

float SimulationManager::RandomBetweenLimits(float lower, float higher) {
    return lower + (higher - lower) * _randomGenerator->NextGlobalFloat();
}

void SimulationManager::OnUpdate() {
    RunPhases();
    if (IsDebugFlagSet()) {
        OnDebugReplay.Raise(_deltaTime);
    }
    // Reads the clock directly, since `_deltaTime` is not refreshed while the match is paused.
    _fixedUpdate.Update(engine::Time::Delta());
}

// Any callback may pause the match, which stops the frame after its phase.
void SimulationManager::RunPhases() {
    if (IsPaused()) {
        return;
    }
    _deltaTime = engine::Time::Delta();
    _currentPlayTime += _deltaTime;
    OnPreLogic.Raise(_deltaTime);
    if (!IsPaused()) {
        RunLogic();
    }
    if (!IsPaused()) {
        OnCamera.Raise(_deltaTime);
    }
}

void SimulationManager::RunLogic() {
    if (_showPlayTime) {
        framework::Log::Info("<color=red>Time {0}</color>", _currentPlayTime);
    }
    // A frame stopped before this phase leaves no entry, so the average covers only frames whose
    // logic ran.
    _deltaTimeHistory.Enqueue(_deltaTime);
    OnLogic.Raise(_deltaTime);
    if (!BallGameModel::IsValid() || !BallGameModel::Instance()->IsNetworkObserver()) {
        engine::BehaviourTree::TickAll();
    }
}

void SimulationManager::SetPause(bool pause) {
    if (std::exchange(_isPaused, pause) != pause) {
        OnPauseChanged.Raise(pause, false);
    }
}

void SimulationManager::SetPauseSystemMenu(bool pause) {
    // While the pause menu holds the match, the new value is stored but not announced: for the
    // listeners the user's pause has not changed.
    if (std::exchange(_isPausedFromSystemMenu, pause) != pause && !_isPausedFromMenu) {
        OnPauseChanged.Raise(pause, true);
    }
}

void SimulationManager::SetPauseMenu(bool pause) {
    if (pause) {
        // A menu that opens while an earlier one is still letting go keeps the match still: the release was asked
        // for before this pause and must not end it.
        ++_menuPauseCount;
        ApplyMenuPause(true);
    } else {
        StartRoutine(ReleaseMenuPause());
    }
}

engine::Routine SimulationManager::ReleaseMenuPause() {
    // A release asked for at count 1 finds 2 if a menu has paused again meanwhile, and then does
    // nothing.
    const int pauseWhenAsked = _menuPauseCount;
    do {
        co_await engine::Seconds(kMenuReleaseDelay);
    } while (Presentation::IsPauseMenuOpen());
    if (_menuPauseCount == pauseWhenAsked) {
        ApplyMenuPause(false);
    }
}

void SimulationManager::ApplyMenuPause(bool pause) {
    // Compares the two user pauses together, so closing the menu is silent while the system menu
    // still holds the match.
    const bool wasPaused = IsPausedFromUser();
    _isPausedFromMenu = pause;
    if (IsPausedFromUser() != wasPaused) {
        OnPauseChanged.Raise(IsPausedFromUser(), true);
    }
}

void SimulationManager::ValidateRegistration(int maxRegistration) const {
    // A limit counts one place for the event's own empty handler, ahead of the subscribers.
    const auto validate = [maxRegistration](std::string_view name, const engine::EventBase& event) {
        // A limit of 5 therefore lets four subscribers pass.
        DebugUtilities::ValidateDelegateRegistrationCount(event, maxRegistration - kDefaultHandlerCount, name);
    };
    validate("OnPreLogic", OnPreLogic);
    validate("OnLogic", OnLogic);
    validate("OnCamera", OnCamera);
    validate("OnPauseChanged", OnPauseChanged);
    validate("OnBatLogic", OnBatLogic);
    if (IsDebugFlagSet()) {
        validate("OnDebugReplay", OnDebugReplay);
    }
}

}  // namespace game
