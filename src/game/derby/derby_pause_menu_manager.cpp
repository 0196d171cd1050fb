/*
 * Runs the derby's pause: it stops and restarts time, hides and shows the in-game display, and
 * fills in the pause menu. The start event makes a fresh hidden menu, OnPause toggles it for a
 * player's press, and ForcePause and ForceUnpause serve callers that need a definite state.
 * Resuming from the menu goes through a short delayed routine that ends in DoUnPause, the common
 * way back to running time. The flag initted marks the span from the start event to the exit,
 * outside which forced pauses and resumes do nothing.
 */
#include "game/derby/derby_pause_menu_manager.h"

#include "engine/assets/template.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "framework/core/game_hooks.h"
#include "framework/io/profile_collection.h"
#include "game/boot/records/main_flow.h"
#include "game/data/players/player_data.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_input.h"
#include "game/derby/derby_player_list.h"
#include "game/match/presentation.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/records/ui_config.h"

namespace game {

namespace {

// Measured in real seconds, because game time stands still during a pause and a wait on it would
// not end.
constexpr float kResumeDelay = 0.1f;

// A count that is not there yet shows as dashes, while a real zero shows as 0.
std::string HomeRuns(const std::optional<int>& count) {
    return count ? std::to_string(*count) : "--";
}

}  // namespace

// Static, so it is shared by all instances and keeps its value from one manager to the next.
bool DerbyPauseMenuManager::canPause = false;

ENGINE_TYPE(DerbyPauseMenuManager, engine::Component) {
    ENGINE_FIELD(pauseMenuTemplate);
}

void DerbyPauseMenuManager::OnStart() {
    _subscriptions.Add(DerbyGame::Events().DerbyGameStart, this, &DerbyPauseMenuManager::MakeMenu);
    _subscriptions.Add(DerbyGame::Events().DerbyExit, this,
                       &DerbyPauseMenuManager::DestroyTheWholePauseMenuLeaveNoSurvivors);
    _subscriptions.Add(MainFlow::OnReturningToStart(), this, &DerbyPauseMenuManager::HandleReturningToStartMenu);
}

// The waiting resume is stopped first, so it cannot run on a destroyed manager. DoUnPause then
// restores the time scale, which would otherwise stay at zero with nobody left to reset it.
void DerbyPauseMenuManager::OnDestroy() {
    waitForPause.Stop();
    DoUnPause();
    _subscriptions.Clear();
}

// The interface is looked up on the instance at every call, so no pointer to it can go stale when
// the menu is replaced. The result is null when there is no menu, and callers must test it.
IDerbyPauseMenu* DerbyPauseMenuManager::PauseMenu() const {
    if (!pauseMenuInstance) {
        return nullptr;
    }
    for (engine::Component* component : pauseMenuInstance->GetComponents<engine::Component>()) {
        if (auto* menu = dynamic_cast<IDerbyPauseMenu*>(component)) {
            return menu;
        }
    }
    return nullptr;
}

// The settings are fetched from the derby at first use and kept. Whoever starts or ends a game
// must clear them, or the menu would show the previous derby; the result can be null.
DerbyData* DerbyPauseMenuManager::Settings() {
    if (!settings) {
        if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
            settings = derby->settings();
        }
    }
    return settings.get();
}

// Runs at every derby start, a replay included, so it drops the cached settings and the old menu
// before making new ones. During a return to the start screen it does nothing.
void DerbyPauseMenuManager::MakeMenu() {
    if (Presentation::IsReturningToStart()) {
        return;
    }
    initted = true;
    canPause = true;
    settings = nullptr;
    if (pauseMenuInstance) {
        engine::Destroy(pauseMenuInstance.Get());
    }
    if (!pauseMenuTemplate) {
        return;
    }
    // The interface's own pause layer, which the UI camera draws over the screens.
    engine::Node* layer = engine::FindWithTag(UITags::kPauseMenuLayer);
    pauseMenuInstance = pauseMenuTemplate->Instantiate(layer);
    pauseMenuInstance->SetPosition(engine::kZero);
    pauseMenuInstance->SetLocalScale(engine::kOne);
    SetCallbacks();
    pauseMenuInstance->SetActive(false);
    SetPauseButtonAssets();
    if (IDerbyPauseMenu* menu = PauseMenu()) {
        // This follows SetPauseButtonAssets, which writes a score of its own, so a new menu begins
        // with dashes.
        menu->SetScore("--   --");
    }
}

void DerbyPauseMenuManager::SetCallbacks() {
    if (IDerbyPauseMenu* menu = PauseMenu()) {
        // The menu keeps these actions and may call them after this manager has gone, so each one
        // tests a Ref first.
        const engine::Ref<DerbyPauseMenuManager> self(this);
        menu->SetActions(
            [self] {
                if (self) {
                    self->ForceUnpause();
                }
            },
            [self] {
                if (self) {
                    self->OnBracketButton();
                }
            },
            [self] {
                if (self) {
                    self->OnExitButton();
                }
            });
    }
}

bool DerbyPauseMenuManager::IsPauseMenuShown() const {
    return pauseMenuInstance && pauseMenuInstance->IsActive();
}

// Stamping the time here makes the pause interval start anew when control changes hands.
void DerbyPauseMenuManager::SetActivePlayer(eDerbyPlayerType kind) {
    playerInControl = kind;
    timeOfLastPause = engine::Time::Real();
}

framework::Device DerbyPauseMenuManager::ActivePlayerDevice() const {
    const framework::GameHooks& devices = framework::GameHooks::Get();
    switch (playerInControl) {
        case eDerbyPlayerType::Player1:
            return devices.primaryDevice();
        case eDerbyPlayerType::Player2:
            return devices.secondaryDevice();
        case eDerbyPlayerType::AI:
            // The AI is given the local pad that the primary player is not using: LocalPadDevice2
            // when the primary is LocalPadDevice1, and LocalPadDevice1 in every other case.
            return devices.primaryDevice() == framework::Device::LocalPadDevice1 ? framework::Device::LocalPadDevice2
                                                                                 : framework::Device::LocalPadDevice1;
        default:
            return framework::Device::Invalid;
    }
}

// Each accepted press flips between paused and running. Presses that come too soon are dropped: if
// timeBetweenPauses were 0.5, a pause at 10.0 would ignore a press at 10.3 and resume on one at
// 10.6. The real clock is needed, as game time does not advance while paused.
void DerbyPauseMenuManager::OnPause(std::shared_ptr<DerbyTeamData> contestant, int /*controllerNumber*/) {
    const float now = engine::Time::Real();
    if (now - timeOfLastPause < timeBetweenPauses || !canPause) {
        return;
    }
    // Remembered so that the bracket's callback can give this contestant the controller back.
    currentData = std::move(contestant);
    timeOfLastPause = now;
    isPaused = !isPaused;
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        if (IDerbyScreens* screens = derby->derbyUI()) {
            if (isPaused) {
                screens->HideInGameHUD();
            } else {
                screens->ShowInGameHUD();
            }
        }
    }
    if (pauseMenuInstance) {
        pauseMenuInstance->SetActive(isPaused);
    }
    engine::Time::SetScale(isPaused ? 0.0f : 1.0f);
    SetPauseButtonAssets();
}

// Sets the pause and does not toggle it, so repeated calls are harmless. With displayMenu false
// the menu is left as it is, which suits a dialog that covers the game itself.
void DerbyPauseMenuManager::ForcePause(bool displayMenu) {
    if (!initted || !canPause || !pauseMenuInstance) {
        return;
    }
    isPaused = true;
    engine::Time::SetScale(0.0f);
    timeOfLastPause = engine::Time::Real();
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        if (IDerbyScreens* screens = derby->derbyUI()) {
            screens->HideInGameHUD();
            screens->HideHitResultUI();
        }
    }
    if (displayMenu) {
        pauseMenuInstance->SetActive(true);
        SetPauseButtonAssets();
    }
}

void DerbyPauseMenuManager::ForceUnpause() {
    if (!initted) {
        return;
    }
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        const IDerbyScreens* screens = derby->derbyUI();
        // While an alert is open over the result screen the game stays paused.
        if (framework::GameHooks::Get().isAlertOpen() && screens != nullptr && screens->IsShowingResultScreen()) {
            return;
        }
    }
    // Any resume still waiting is replaced, so a second call restarts the delay and only one
    // routine is pending.
    waitForPause.Stop();
    waitForPause = StartRoutine(DelayedResume());
}

engine::Routine DerbyPauseMenuManager::DelayedResume() {
    co_await engine::RealSeconds(kResumeDelay);
    DoUnPause();
    waitForPause = {};
}

// Can be called when nothing is paused: it only sets the running state again. It must come before
// initted is cleared, since after that it returns without touching the time scale.
void DerbyPauseMenuManager::DoUnPause() {
    if (!initted) {
        return;
    }
    isPaused = false;
    if (pauseMenuInstance) {
        pauseMenuInstance->SetActive(false);
    }
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        if (IDerbyScreens* screens = derby->derbyUI()) {
            screens->ShowInGameHUD();
        }
    }
    engine::Time::SetScale(1.0f);
    canPause = true;
}

void DerbyPauseMenuManager::SetPauseButtonAssets() {
    IDerbyPauseMenu* menu = PauseMenu();
    if (menu == nullptr) {
        return;
    }
    const framework::GameHooks& devices = framework::GameHooks::Get();
    // Only Player2 uses the secondary device here; an AI turn shows the primary user's name.
    const framework::Device device =
        playerInControl == eDerbyPlayerType::Player2 ? devices.secondaryDevice() : devices.primaryDevice();
    if (const User* user = Session::Current().FindUser(device); user != nullptr && user->Profile()) {
        menu->SetGamerTag(user->Profile()->Name());
    }
    if (DerbyData* data = Settings()) {
        const std::vector<std::shared_ptr<DerbyTeamData>> participants = data->GetCurrentMatchParticipants();
        // Gives -1 for a participant who is missing or has no batter data, so a match with fewer
        // than two contestants still fills both portraits.
        const auto idOf = [&participants](std::size_t index) {
            return index < participants.size() && participants[index] && participants[index]->batterData
                       ? participants[index]->batterData->Id()
                       : -1;
        };
        menu->SetPortraits(idOf(0), idOf(1));
    }
    SetCurrentScore();
}

void DerbyPauseMenuManager::SetCurrentScore() {
    DerbyData* data = Settings();
    IDerbyPauseMenu* menu = PauseMenu();
    if (data == nullptr || menu == nullptr) {
        return;
    }
    // Results come in order of the match's turns and may be fewer than two. With 12 home runs for
    // the first and no second result yet, the score reads 12 on the left and dashes on the right.
    const std::vector<DerbyTurnResult> results = data->GetCurrentMatchResults();
    const std::optional<int> first = !results.empty() ? results[0].numberOfHRs : std::nullopt;
    const std::optional<int> second = results.size() > 1 ? results[1].numberOfHRs : std::nullopt;
    menu->SetScore(HomeRuns(first) + "   " + HomeRuns(second));
}

// Hides the menu but leaves time stopped, so the derby stays paused behind the bracket. Without
// screens there is nothing to show, and play resumes at once.
void DerbyPauseMenuManager::OnBracketButton() {
    if (pauseMenuInstance) {
        pauseMenuInstance->SetActive(false);
    }
    const IDerbyPauseMenu* menu = PauseMenu();
    const int controller = menu != nullptr ? menu->ControllerIndex() : -1;
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    IDerbyScreens* screens = derby ? derby->derbyUI() : nullptr;
    if (screens == nullptr) {
        DoUnPause();
        return;
    }
    const engine::Ref<DerbyPauseMenuManager> self(this);
    screens->ShowDerbyBracketUI(
        [self, derby] {
            if (!self) {
                return;
            }
            DerbyInputManager* input = derby ? derby->derbyInputManager() : nullptr;
            // With no contestant, input manager or menu to go back to, the pause is lifted here,
            // as the player would have no button left to resume with.
            if (!self->currentData || input == nullptr || !self->pauseMenuInstance) {
                self->isPaused = false;
                engine::Time::SetScale(1.0f);
                return;
            }
            // The bracket may have taken over the controller, so the contestant's own handler is
            // registered again before the menu returns.
            if (self->currentData->inputHandler != nullptr) {
                input->RegisterInputHandler(self->currentData->playerType, *self->currentData->inputHandler);
            }
            self->pauseMenuInstance->SetActive(true);
        },
        nullptr, controller);
}

// Time is restored first, because DoUnPause does nothing once initted is cleared below. The
// settings go out with the end event before the cached copy is dropped.
void DerbyPauseMenuManager::OnExitButton() {
    DoUnPause();
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    DerbyGame::Events().DerbyGameEnd.Raise(true, derby ? derby->settings() : nullptr);
    DerbyGame::Events().DerbyExit.Raise();
    if (pauseMenuInstance) {
        engine::Destroy(pauseMenuInstance.Get());
    }
    initted = false;
    settings = nullptr;
}

// Handles a DerbyExit from any source, such as an accepted invite, and leaves the manager idle
// until the next start event makes a new menu.
void DerbyPauseMenuManager::DestroyTheWholePauseMenuLeaveNoSurvivors() {
    initted = false;
    settings = nullptr;
    if (pauseMenuInstance) {
        engine::Destroy(pauseMenuInstance.Get());
    }
}

// Lifts the pause so that the start screen does not inherit a time scale of zero; outside the
// derby context it leaves time alone.
void DerbyPauseMenuManager::HandleReturningToStartMenu(bool returning) {
    if (returning && framework::GameHooks::Get().isHomeRunDerbyContext()) {
        DoUnPause();
    }
}

void DerbyPauseMenuManager::OnControllerLostDialogDisplayed(framework::Device /*lostDevice*/, bool shown) {
    if (shown) {
        ForcePause(false);
    } else if (!IsPauseMenuShown()) {
        ForceUnpause();
    }
}

void DerbyPauseMenuManager::OnApplicationPause(bool paused) {
    DerbyData* data = Settings();
    if (paused) {
        // Once a winner is known there is no play left to pause, so the menu is not brought up
        // over the end of the derby.
        if (data != nullptr && !data->winningDerbyTeam) {
            ForcePause(true);
        }
    } else {
        DoUnPause();
    }
}

}  // namespace game
