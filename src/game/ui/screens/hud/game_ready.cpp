/*
 * Prepares a match while the context is being entered and reports completion through an async
 * task. Enter creates the task, lets InitScreen set the cards and start the music's end, and
 * returns the task to the context framework. Requests to finish set _sessionEnded, which the next
 * Run turns into a call to Complete; the continue button and a match between two computer sides
 * call Complete directly. Leave drops the subscriptions and the task, so a later Enter starts
 * afresh.
 */
#include "game/ui/screens/hud/game_ready.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_system.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/main_flow.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/save/session.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

constexpr float kMenuMusicStopDelay = 0.5f;
constexpr float kMenuMusicFadeSeconds = 1.0f;

// A coroutine: it waits half a second, then asks for a one second fade, so the music is gone about
// 1.5 seconds after the routine starts.
engine::Routine StopMenuMusic() {
    co_await engine::Seconds(kMenuMusicStopDelay);
    engine::Global<engine::Audio>().StopMusic(kMenuMusicFadeSeconds);
}

// An id that gives no player data leaves the card with the pitcher it already has.
void PutStarterOnCard(TeamSide side, int playerId) {
    if (const std::shared_ptr<PlayerData> pitcher = PlayerDataManager::Instance()->GetPlayerData(playerId)) {
        Setup().GetLineupCard(side)->ReplacePitcher(pitcher);
    }
}

}  // namespace

ENGINE_TYPE(GameReadyVariables, engine::Component) {
    ENGINE_FIELD(_screenTitle);
}

ENGINE_TYPE(GameReadyView, UIScreenView) {}

Device GameReadyComponent::GetMainUserDevice() const {
    // The context's own user data wins; the main user's device is the fallback when none of type
    // Device was supplied.
    const Device* device = Context().UserDataAs<Device>();
    return device != nullptr ? *device : MainUserDevice();
}

framework::GFAsyncTaskPtr GameReadyComponent::Enter(std::uint32_t actionTaskUid) {
    _sessionEnded = false;
    // The task has to exist before InitScreen runs, because a match between two computer sides
    // calls Complete from there. It also has to be stored, since Complete works on the member and
    // not on the returned pointer.
    _prepareGameTask = AsyncTaskMgr().CreateMasterTask(GetContextDescription());
    _subscriptions.Add(MainFlow::OnForceContextEnd(), this, &GameReadyComponent::OnForceContextEnd);
    _subscriptions.Add(PopupFeedbackOf(*this).onTransitionCompleted, this, &GameReadyComponent::OnPopupFeedback);
    // Demo games run InitScreen even when the session is not ready; in other modes an unready
    // session skips the cards and the music alike.
    if (Session::Current().IsReady() || Setup().GameMode() == eGameMode::Demo) {
        InitScreen();
    }
    // Set whatever InitScreen did, so the first Run after entering completes the task. It must
    // come after the reset at the top of this method, which clears a request left from an earlier
    // visit.
    _sessionEnded = true;
    GFContextComponent::Enter(actionTaskUid);
    return _prepareGameTask;
}

void GameReadyComponent::InitScreen() {
    // Started before the early return below, so the menu music also ends when a saved match is
    // resumed.
    StartLastingRoutine(StopMenuMusic());
    // A resumed match keeps the pitchers its cards already name; putting the starters back would
    // undo any change made during play.
    if (Setup().IsContinuingGameInProgress()) {
        return;
    }
    // This test comes before the mode test, so two computer sides take the first available pitcher
    // from their own cards and ignore the ids in the setup. Nobody is there to press continue,
    // hence the direct Complete.
    if (DeviceOfSide(TeamSide::Home) == Device::Ai && DeviceOfSide(TeamSide::Away) == Device::Ai) {
        for (const TeamSide side : kBothSides) {
            PutStarterOnCard(side, Setup().GetLineupCard(side)->GetAvailablePitchers().at(0).PlayerId);
        }
        Complete();
    } else if (Setup().GameMode() != eGameMode::None) {
        // With at least one side not run by the computer, the starters are the ones chosen in the
        // setup. In mode None neither card is touched.
        PutStarterOnCard(TeamSide::Home, Setup().HomeTeamPitcherId());
        PutStarterOnCard(TeamSide::Away, Setup().AwayTeamPitcherId());
    }
}

void GameReadyComponent::Complete() {
    // Several paths can ask for the end, some of them for the same task, and after Leave there is
    // no task at all. Testing for null and for the active state makes repeated calls harmless.
    if (_prepareGameTask && _prepareGameTask->TaskStatus() == framework::GFAsyncTaskStatus::eActive) {
        _prepareGameTask->TerminateTask(true);
    }
}

void GameReadyComponent::Run(float deltaTime) {
    // Reading and clearing in one step makes a request count once. Event handlers only set the
    // flag, so the task is terminated from Run and not in the middle of an event's dispatch.
    if (std::exchange(_sessionEnded, false)) {
        Complete();
    }
    GFContextComponent::Run(deltaTime);
}

framework::GFAsyncTaskPtr GameReadyComponent::Leave(std::uint32_t actionTaskUid) {
    GFContextComponent::Leave(actionTaskUid);
    _subscriptions.Clear();
    _prepareGameTask = nullptr;
    _sessionEnded = false;
    // The match model may already be gone when the context is left, so it is tested before Match()
    // is used.
    if (BallGameModel::IsValid()) {
        Match().SetIsSubstitutionButtonPressAllowed(true);
    }
    return DoneTask();
}

void GameReadyComponent::OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData,
                                         Device device) {
    // Feedback from other popups, such as the quit dialogs, passes through the same event and must
    // not end the preparation.
    if (transitionId == ePopupTransition::GameReady) {
        _sessionEnded = true;
    }
}

void GameReadyComponent::DisplayPopup(ePopupTransition popupType) {
    PopupFeedbackOf(*this).RunGenericTransition(popupType, GetMainUserDevice());
}

void GameReadyComponent::ClosePopup() {
    auto& popups = ContextSystem().GetContextMgr<PopupFlowContextMgr>();
    // With no popup open there is nothing to end, so no request is made.
    if (popups.CurrentContext() != nullptr) {
        popups.RequestContextEnd();
    }
}

void GameReadyComponent::HandleQuitClick(Device device) {
    // Once the game is over a quit click opens nothing. Ranked matches get their own dialog in
    // place of the general one.
    if (!Match().IsGameOver()) {
        DisplayPopup(Setup().GameMode() == eGameMode::Ranked ? ePopupTransition::PauserQuitRankedSession
                                                             : ePopupTransition::QuitGame);
    }
}

void GameReadyComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    if (eventId == UIEventID::eForfeitRankedMatch) {
        Match().ForceForfeit(eForfeitType::ExceedPauseTimerLimit, false);
    } else if (eventId == UIEventID::eNavQuit) {
        // This event must carry a Device; std::any_cast throws std::bad_any_cast for any other
        // content. The other branches do not read obj.
        HandleQuitClick(std::any_cast<Device>(obj));
    } else if (eventId == UIEventID::eNavContinue && _prepareGameTask && !_prepareGameTask->IsDone() &&
               Setup().GameMode() != eGameMode::None) {
        UISound::Play(UISound::SoundType::eSelect);
        // Reached only while the task is unfinished, so a second press of continue plays no sound
        // and completes nothing.
        Complete();
    }
}

void GameReadyView::ResolveAssets() {
    // Found by node name, so renaming the node in the scene breaks the lookup without a compile
    // error.
    _frontPanel = uiObject->Find("GameReadyFrontPanel");
}

void GameReadyView::Show() {
    UIScreenView::Show();
    Reset();
}

void GameReadyView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

void GameReadyView::Destroy() {
    // Reset runs ahead of the base teardown here, the mirror of Show, where the base goes first.
    Reset();
    UIScreenView::Destroy();
}

}  // namespace game
