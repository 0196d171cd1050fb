/*
 * Runs the full substitution screen as a step of the pause flow and answers the events its view
 * raises. Enter creates a master task, subscribes to the view and sets it up for one device; the
 * task ends on the back event or, after a forced end, in the next Run. Questions become popups
 * whose answers call back into the view, which keeps the rules and the switch state. Online modes
 * also follow the ranked timer and an opponent who closes the pause menu. Leave drops the
 * subscriptions and the task.
 */
#include "game/ui/screens/substitutions/full_substitutions_context.h"

#include <utility>

#include "engine/ui/input/ui_input.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/records/main_flow.h"
#include "game/match/ball_game_model.h"
#include "game/match/records/game_mode_ext.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/hud/opponent_model.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/full_substitutions_variables.h"
#include "game/ui/screens/substitutions/full_substitutions_view.h"

namespace game {

FullSubstitutionsContext::FullSubstitutionsContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                   std::string_view uiLayerName, UIScreenID uiScreenId,
                                                   framework::GFId prevContext)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    // The previous context is handed on because the back event chooses its way out by it.
    AddScreenComponent<FullSubstitutionsComponent>(prevContext);
}

FullSubstitutionsComponent::FullSubstitutionsComponent(framework::GFId prevContext)
    : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive), _prevContext(prevContext) {}

bool FullSubstitutionsComponent::IsOnline() const {
    return GameModeExt::IsOnline(Setup().GameMode());
}

// The returned task stays open while the screen is in use. A second reference is kept in the
// member so that Finish can end it later.
framework::GFAsyncTaskPtr FullSubstitutionsComponent::Enter(std::uint32_t actionTaskUid) {
    _sessionEnded = false;
    _substitutionTask = AsyncTaskMgr().CreateMasterTask("FullSubstitutions");
    _view = UIScreenFactory::FullSubstitutionsViewInstance();
    _subscriptions.Add(MainFlow::OnForceContextEnd(), this, &FullSubstitutionsComponent::OnForceContextEnd);
    // Subscribed before InitScreen, so events the view raises during its setup already reach
    // OnUICallback.
    _subscriptions.Add(_view->OnUIScreenViewEvent, this, &FullSubstitutionsComponent::OnUICallback);
    if (IsOnline()) {
        PauseFlow::ListenToRankedTimer(*this);
        _subscriptions.Add(MultiplayerManager::Get().onOpponentClosePauseMenu, this,
                           &FullSubstitutionsComponent::OnOpponentClosePauseMenu);
    }
    InitScreen();
    // A previous uid of 0 stands for no earlier context, so the timer is turned on when the flow
    // starts here. Leave mirrors this with the next uid, which leaves the timer up when another
    // context follows.
    if (Setup().GameMode() == eGameMode::Ranked && ContextMgr().PreviousContextUid().Value() == 0) {
        App::V().IndependentMV()->SetRankedTimerVisibility(true);
    }
    return _substitutionTask;
}

void FullSubstitutionsComponent::InitScreen() {
    // The opener may pass its device as user data. Without it the screen belongs to the main
    // user's device.
    const Device* device = Context().UserDataAs<Device>();
    // Set before the prompts are held, because the next call reads the device back from the view.
    _view->SetFromDevice(device != nullptr ? *device : MainUserDevice());
    HoldPromptsOf(*_view, _view->FromDevice());
    _view->SetScreenMode();
    _view->SetUserTeam();
    _view->DispatchEvent(UIEventID::eScreenEntered, static_cast<UIScreenView*>(_view.Get()));
    _view->MarkEntryFinished();
}

framework::GFAsyncTaskPtr FullSubstitutionsComponent::Leave(std::uint32_t actionTaskUid) {
    // The players replaced as the screen closes, and the positions changed while it was open.
    if (BallGameModel::IsValid()) {
        // Runs while the match is still there; once the match is gone there is nothing to save.
        Match().UpdateAutosaveAfterSubstitution();
    }
    _subscriptions.Clear();
    _sessionEnded = false;
    _substitutionTask = nullptr;
    if (IsOnline()) {
        PauseFlow::StopListeningToRankedTimer(*this);
        if (Setup().GameMode() == eGameMode::Ranked && ContextMgr().NextContextUid().Value() == 0) {
            App::V().IndependentMV()->SetRankedTimerVisibility(false);
            App::V().IndependentMV()->SetForfeitMessageVisibility(false);
        }
    }
    return DoneTask();
}

void FullSubstitutionsComponent::Run(float deltaTime) {
    GFContextComponent::Run(deltaTime);
    // OnForceContextEnd just raises the flag, and the task is ended here on the next run, outside
    // the event's own call. Clearing the flag makes it act once.
    if (_substitutionTask && _sessionEnded) {
        _sessionEnded = false;
        Finish();
    }
}

void FullSubstitutionsComponent::Finish() {
    // The member is emptied before the task ends, so a second call, for instance a forced end
    // after the back event, finds null and does nothing.
    if (const framework::GFMasterAsyncTaskPtr task = std::exchange(_substitutionTask, nullptr)) {
        task->TerminateTask(true);
    }
}

void FullSubstitutionsComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    FullSubstitutionsView* view = _view;
    const Device device = view->FromDevice();
    // A refusal is a popup without answers to act on. The device is captured so that the popup
    // belongs to the user who made the pick.
    const auto refusal = [device](ePopupTransition popup) { ShowQuestion(popup, device); };
    switch (eventId) {
        case UIEventID::eFullSubstitutionsShowDoubleSwitch:
            ShowQuestion(ePopupTransition::FullSubstitutionsDoubleSwitch, device,
                         engine::Bind(view, [view] { view->DoDoubleSwitch(); }),
                         engine::Bind(view, [view] { view->CancelDoubleSwitch(); }));
            break;
        case UIEventID::eFullSubstitutionsShowDesignatedHitterSwitch:
            ShowQuestion(ePopupTransition::FullSubstitutionsDesignatedHitterSwitch, device,
                         engine::Bind(view,
                                      [view] {
                                          view->DoDesignatedHitterSwitch();
                                          // When the designated hitter was picked first, the
                                          // answer does not complete the switch: the state stays
                                          // set and a fielder must still be picked, so the
                                          // colliders stay on. The switches that complete have
                                          // gone through EndSwitch by now, which puts the state
                                          // back to None.
                                          if (view->CurSwitchState() == eSwitchStates::DesignatedHitterToFielder) {
                                              view->MenuVariables()->EnableButtonCollidersLineupSwap(true);
                                          }
                                      }),
                         engine::Bind(view, [view] { view->CancelDesignatedHitterSwitch(); }));
            break;
        case UIEventID::eInvalidPitcherSubEmptyBullpen:
            refusal(ePopupTransition::FullSubstitutionsInvalidSwapBullpenEmpty);
            break;
        case UIEventID::eInvalidPitcherSubEmptyBench:
            refusal(ePopupTransition::FullSubstitutionsInvalidSwapBenchEmpty);
            break;
        case UIEventID::eInvalidPitcherSubEmptyMound:
            refusal(ePopupTransition::FullSubstitutionsInvalidSwapMoundEmpty);
            break;
        case UIEventID::eInvalidPitcherSubMustFaceBatter:
            refusal(ePopupTransition::FullSubstitutionsMustFaceBatter);
            break;
        case UIEventID::eFullSubstitutionsMustChoosePitcher:
            refusal(ePopupTransition::FullSubstitutionsMustChoosePitcher);
            break;
        case UIEventID::eNavBack:
            // Unhooked first, so events the view raises while it closes do not come back into this
            // handler.
            view->OnUIScreenViewEvent.RemoveAll(this);
            // Opened from the pause menu, the screen goes back to it. Opened from elsewhere, it
            // ends the whole pause flow: the HUD returns, the other player is told and the context
            // ends.
            if (_prevContext == framework::GFId(PauseMenuFlowContextMgr::ContextUid::ePauseMenuContext)) {
                ContextMgr().RequestContextBackTransition({}, {}, device);
            } else {
                if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
                    hud->Show();
                }
                // The message goes out when a local device left the screen. A close that came from
                // the network device is not sent back to the other side.
                if (Setup().IsMultiplayer() && device != Device::NetworkDevice) {
                    PauseComponent::SkipPauseEntryBarrier() = false;
                    MultiplayerManager::SendRPC("RPC_PauseMenuComponent_ClosePauseMenu");
                }
                // Cleared before the end is requested, so that no previous context is on record
                // when the flow ends.
                ContextMgr().SetPreviousContextUid({});
                ContextMgr().RequestContextEnd();
                engine::UiInput::Get().SetAllowsMultiTouch(true);
            }
            // Both ways out end the enter task, which otherwise would stay open.
            Finish();
            break;
        default:
            break;
    }
}

// Subscribed in online modes only. It closes the screen, ends the pause flow and lifts the pause,
// and calls the forfeit last, when the match is running again.
void FullSubstitutionsComponent::OnOpponentClosePauseMenu() {
    if (_view) {
        _view->Hide();
        _subscriptions.End(_view->OnUIScreenViewEvent);
    }
    PauseComponent::SkipPauseEntryBarrier() = false;
    ContextMgr().SetPreviousContextUid({});
    ContextMgr().RequestContextEnd();
    MainFlow::ForceContextEnd();
    App::M().Opponent().SetPaused(false);
    // The simulation may already be gone, and it is resumed only if it is paused.
    if (SimulationManager::IsValid() && SimulationManager::Instance()->IsPaused()) {
        SimulationManager::Instance()->SetPause(false);
    }
    Match().ForceForfeit(eForfeitType::ExceedPauseTimerLimit, false);
}

}  // namespace game
