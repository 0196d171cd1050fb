/*
 * Runs the bracket screen for the standalone postseason and the franchise alike: it handles the
 * view's events, asks before simulating a game, and runs the simulation in the routine slot it
 * shares with the season hub. `Enter` ties view and component together and `Leave` unties them, so
 * code that can run outside a visit tests `_view` first. `Listen` gates the input: while it is
 * off, as during the simulation question, the view's events do not reach the component. A
 * simulation can outlast the component, so its routine holds a reference that it tests again after
 * waiting.
 */
#include "game/ui/screens/postseason_bracket/post_season_component.h"

#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/data/simulation_data_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_game_injury_utilities.h"
#include "game/season/simulation/simulation_utilities.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/screens/postseason_bracket/post_season_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/season_hub/season_hub_view.h"

namespace game {

namespace {

// Both contexts use the same class and screen; the entries differ only in their context ids. The
// mode itself is read later from the game setup.
const GameFlowContextEntry kBracketEntries[] = {
    GameFlowContextEntry::Of<PostSeasonContext>(eGameFlowContext::eStandAlonePostSeasonBracketsContext,
                                                UIScreenID::ePostSeason,
                                                eGameFlowContext::eStandAlonePostSeasonModeContext),
    GameFlowContextEntry::Of<PostSeasonContext>(eGameFlowContext::ePostSeasonBracketsContext, UIScreenID::ePostSeason,
                                                eGameFlowContext::eSeasonModeContext),
};

}  // namespace

PostSeasonContext::PostSeasonContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                     UIScreenID uiScreenId, eGameFlowContext)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId),
      _component(AddScreenComponent<PostSeasonComponent>()) {}

PostSeasonComponent::PostSeasonComponent()
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered),
      _simUtilities(std::make_unique<SimulationUtilities>([this] { InitGraph(); })),
      _injuryUtilities(std::make_unique<SimGameInjuryUtilities>()) {}

// Defined here because deleting through the `unique_ptr` members needs the complete types, which
// this file includes.
PostSeasonComponent::~PostSeasonComponent() = default;

Device PostSeasonComponent::GetDevice() {
    return _view ? _view->PrimaryDevice() : App::M().Device().Primary();
}

// Null without a main user, without game progress or without an active postseason, so callers test
// the result.
std::shared_ptr<Postseason> PostSeasonComponent::ActivePostseason() {
    const User* user = UISession::MainUser();
    return user != nullptr && user->GameProgress() ? user->GameProgress()->ActivePostseason() : nullptr;
}

bool PostSeasonComponent::MustFixRoster() {
    return SeasonHubComponent::MustFixRoster();
}

bool PostSeasonComponent::IsSimulating() {
    // The hub's routine is the one asked about, so a simulation started from the hub also blocks a
    // new one here.
    return SeasonHubComponent::IsSeasonRoutineRunning();
}

// Needs a main user, since the pointer is dereferenced untested. The progress data is saved in
// every mode; the franchise or postseason data is added by mode.
void PostSeasonComponent::SaveModeFiles() {
    User& user = *UISession::MainUser();
    user.SaveGameProgressData();
    if (GameSetup::Current().GameMode() == eGameMode::Franchise) {
        user.SaveFranchiseCoreData();
    } else if (GameSetup::Current().GameMode() == eGameMode::Postseason) {
        user.SavePostseasonData();
    }
}

void PostSeasonComponent::InitHelperVars() {
    _view = UIScreenFactory::Get<PostSeasonView>(UIScreenID::ePostSeason);
    if (_view) {
        _view->SetComponent(this);
        // The device comes from the data passed with the transition, as `GoTo` passes one; without
        // it the primary device is used.
        const Device* device = Context().UserDataAs<Device>();
        _view->SetPrimaryDevice(device != nullptr ? *device : App::M().Device().Primary());
    }
}

void PostSeasonComponent::Listen(bool listen) {
    // A repeated call with the same value changes nothing, so the handler is never added twice.
    // Without a view the flag keeps its old value too.
    if (!_view || listen == _listening) {
        return;
    }
    _listening = listen;
    if (listen) {
        _viewEvents.Add(_view->OnUIScreenViewEvent, this, &PostSeasonComponent::OnUICallback);
    } else {
        _viewEvents.End(_view->OnUIScreenViewEvent);
    }
}

framework::GFAsyncTaskPtr PostSeasonComponent::Enter(std::uint32_t actionTaskUid) {
    framework::Log::Info("PostSeasonComponent.Enter");
    InitHelperVars();
    Utils::HasEnteredMainMenuLoadingFlow() = false;
    // `Listen(false)` returns early once the view is gone and leaves the flag true. Without this
    // reset, the next line could then do nothing and the new view would go unheard.
    _listening = false;
    Listen(true);
    // The cast to a reference throws `std::bad_cast` if the context is not a `MenuContext`, so
    // this component can only be entered in one.
    _subscriptions.Add(dynamic_cast<MenuContext&>(Context()).PopupUserFeedbackComponent().onTransitionCompleted, this,
                       &PostSeasonComponent::OnPopupFeedback);
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    const Session* session = UISession::Current();
    // Only noted here; the first `Run` raises the popup.
    _shouldShowSignOutPopup = session == nullptr || !session->IsReady();
    if (!_shouldShowSignOutPopup) {
        _simUtilities->CreateDebugMenu();
        _injuryUtilities->CreateDebugMenu();
    }
    GlobalData::Instance()->GamePhase = eGamePhase::IN_MENUS;
    return DoneTask();
}

framework::GFAsyncTaskPtr PostSeasonComponent::Leave(std::uint32_t actionTaskUid) {
    framework::Log::Info("PostSeasonComponent.Leave");
    // Must come before `_view` is cleared below, because unsubscribing needs the view's event.
    Listen(false);
    _simUtilities->DestroyDebugMenu();
    _injuryUtilities->DestroyDebugMenu();
    _subscriptions.Clear();
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    if (_view) {
        // The view's pointer back is cleared first, while the view can still be reached, so it
        // does not keep a component that has left.
        _view->SetComponent(nullptr);
    }
    _view = nullptr;
    return DoneTask();
}

void PostSeasonComponent::Run(float deltaTime) {
    if (_shouldShowSignOutPopup) {
        // Cleared before the popup is requested, so later frames do not ask again.
        _shouldShowSignOutPopup = false;
        dynamic_cast<MenuContext&>(Context()).PopupUserFeedbackComponent().RunGenericTransition(
            ePopupTransition::SignedOutDuringLoadFlow, GetDevice());
    }
    if (_view) {
        _view->ComponentUpdate();
    }
    MultiplayerManagerCallbackListenerComponent::Run(deltaTime);
}

void PostSeasonComponent::GoTo(eGameFlowContext context, Device device) {
    // Input is cut off first, so a further press cannot request a second transition while this one
    // is pending.
    Listen(false);
    ContextMgr().RequestContextTransition(context, {}, device);
}

void PostSeasonComponent::InitGraph() {
    if (const auto postseason = ActivePostseason(); postseason && _view) {
        _view->DrawMatchUp(*postseason);
    }
}

void PostSeasonComponent::OnUICallback(UIEventID eventId, const std::any& payload) {
    switch (eventId) {
        case UIEventID::eCheckProfileStatus:
            GoTo(eGameFlowContext::eStartMenuContext, GetDevice());
            break;
        case UIEventID::eSimSingleGame:
            // A second press while the game is being simulated, or while its question is open, asks nothing more.
            if (!IsSimulating() && _listening) {
                Listen(false);
                // The answer may arrive after the component is gone; both callbacks test this
                // reference before touching it.
                engine::Ref<PostSeasonComponent> self(this);
                ShowQuestion(
                    ePopupTransition::SimSingleGame, GetDevice(),
                    [self] {
                        if (self) {
                            // Listening resumes before the simulation starts; from then on
                            // `IsSimulating` and the view's locked prompts hold back further
                            // presses.
                            self->Listen(true);
                            self->StartSimulation();
                        }
                    },
                    [self] {
                        if (self) {
                            self->Listen(true);
                        }
                    });
            }
            break;
        case UIEventID::eNavBack:
            GoTo(eGameFlowContext::eSeasonHubContext, GetDevice());
            break;
        default:
            break;
    }
    static_cast<void>(payload);
}

void PostSeasonComponent::OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData*, Device) {
    // Popups of other kinds also report here and are ignored.
    if (transitionId == ePopupTransition::SignedOutDuringLoadFlow && _view) {
        _view->OnForcedContextEnd();
    }
}

bool PostSeasonComponent::StartSimulation() {
    return SeasonHubComponent::StartSeasonRoutine(SimCurrentPostSeasonGame(this));
}

// Works through the reference, not `this`. Coroutine parameters are copied into the frame, so the
// reference stays usable after the caller has returned.
engine::Routine PostSeasonComponent::SimCurrentPostSeasonGame(engine::Ref<PostSeasonComponent> component) {
    const LoadingIconScope icon(kLoadingIconTaskId, IndependantMenuView::LoadingIconStatus::NONE);
    if (component && component->_view) {
        component->_view->LockPrompts();
    }
    // The shared pointer keeps the postseason alive across the wait, even if the user's progress
    // lets go of it.
    const std::shared_ptr<Postseason> postseason = ActivePostseason();
    if (postseason == nullptr) {
        co_return;
    }
    if (GameSetup::Current().GameMode() == eGameMode::Franchise) {
        // The franchise's own step of the year, as the hub takes it.
        co_await FranchiseYear::Advance(FranchiseYear::eSaving::EveryStep);
    } else {
        // Emptied before the simulation, so that players healed earlier do not mix with those of
        // this game.
        postseason->ClearNewlyHealedList();
        co_await postseason->SimCurrentUserGame();
    }
    if (component) {
        component->_simUtilities->OnSimulationFinished();
        if (component->_view) {
            component->_view->InitNewlyInjured();
        }
    } else {
        // With the component gone, its utilities are gone too. A temporary one without a redraw
        // callback still performs the finishing step.
        SimulationUtilities(nullptr).OnSimulationFinished();
    }
    // The hub's view may exist while the bracket is on screen, so its roster tile is refreshed
    // here, whether or not the component is still there.
    if (const auto* hub = UIScreenFactory::Get<SeasonHubView>(UIScreenID::eSeasonHub);
        hub != nullptr && hub->MenuVariables() != nullptr) {
        hub->MenuVariables()->UpdateRosterTile();
    }
}

}  // namespace game
