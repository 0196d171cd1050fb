/*
 * Runs the start screen through a script on its template, which offers one button, and a screen
 * view that handles entry and exit. The button waits for two events, the script's start and the
 * end of loading, which may come in either order; whichever comes second offers it. Presses from a
 * pad or a click pass through the same guard, which withdraws the button before the continue event
 * is raised. Leaving hides the screen at once or, for a continued game, goes through the wipe's
 * callback.
 */
#include "game/ui/screens/start/start_menu_view.h"

#include <fmt/format.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/audio/audio_scripts.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/theming/match_team_background.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

ENGINE_TYPE(StartMenuVariables, MenuUIView) {
    ENGINE_FIELD(_startButton);
    ENGINE_FIELD(_startButton_Mobile);
    ENGINE_FIELD(_streamingInstallLabel);
    ENGINE_FIELD(_versionLabel);
    ENGINE_FIELD(_demoAfterIdleSeconds);
    type.Method("OnPressedButton", &StartMenuVariables::OnPressedButton);
}

ENGINE_TYPE(StartMenuView, UIScreenView) {}

void StartMenuVariables::OnCreate() {
    // Both buttons start hidden, so nothing shows before OfferButton turns on the one it manages.
    MenuUtils::SetActive(_startButton, false);
    MenuUtils::SetActive(_startButton_Mobile, false);
    if (_versionLabel) {
        _versionLabel->SetText(ChangeListFileReader::GetCLFromFile());
    }
    MenuBackgroundManager::ActivateFirst(true);
    // Without a node of this tag the skin is simply left as it is.
    if (const engine::Node* background = engine::FindWithTag(UITags::kMenuBackground)) {
        background->GetComponentInChildren<MatchTeamBackground>(true)->SetBackground(
            MatchTeamBackground::BGSkin::Generic);
    }
}

void StartMenuVariables::OnStart() {
    MenuUIView::OnStart();
    // An open popup makes Press return false, so a leftover disconnect popup is closed before the
    // button is offered.
    if (App::M().Popup().IsControllerDisconnectPopupOpen()) {
        App::C().ClosePopup();
    }
    if (App::M().Menu().ReturningToStart()) {
        BladeScreenWipe::Instance()->ResetAnimation();
        // Cleared once handled, so the wipe is reset once for each return to the start screen.
        App::M().Menu().SetReturningToStart(false);
    }
    Input().AddEventReceiver(UIInputType::SELECT, this, &StartMenuVariables::HandleSelectInput);
    Input().AddEventReceiver(UIInputType::START, this, &StartMenuVariables::HandleSelectInput);
    // Passing the flag covers both orders. If loading is done the button appears now; if not, this
    // call hides it and suspends input until HandleLoadDataComplete.
    OfferButton(_loadDataComplete);
    _startMenuComplete = true;
}

void StartMenuVariables::HandleLoadDataComplete() {
    _loadDataComplete = true;
    // Before OnStart has run, just the flag is kept, and OnStart reads it.
    if (_startMenuComplete) {
        OfferButton(true);
    }
}

// Keeps the button's visibility and the input state in step. Press and IsWaitingForStart rely on
// this, since they read suspended input as a button that is not offered.
void StartMenuVariables::OfferButton(bool isOffered) {
    MenuUtils::SetActive(_startButton_Mobile, isOffered);
    if (isOffered) {
        Input().Resume();
    } else {
        Input().Suspend();
    }
}

bool StartMenuVariables::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    return state == UIInputState::DOWN && Press(device);
}

bool StartMenuVariables::IsWaitingForStart() {
    return _startMenuComplete && _loadDataComplete && focused() && !Input().Suspended() && !App::M().Popup().open();
}

bool StartMenuVariables::Press(Device device) {
    if (!focused() || Input().Suspended() || App::M().Popup().open()) {
        return false;
    }
    // Withdrawn before the event goes out: input is now suspended, so a second press fails the
    // test above and one offer gives one continue event.
    OfferButton(false);
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eStartMenu);
    OnButtonPressed.Raise(UIEventID::eNavContinue, device);
    return true;
}

void StartMenuVariables::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

void StartMenuView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<StartMenuVariables>();
    _menuVariables->OnAnimationFinished.Add(this, &StartMenuView::OnAnimationFinished);
}

void StartMenuView::Init() {
    IsAnimationComplete = false;
    UIScreenView::Init();
    _soundMap[UISound::SoundType::eSelect] = UISound::SoundEvent::eStartMenu;
}

void StartMenuView::Show() {
    UIScreenView::Show();
    // Cleared on entry, so whoever continues a match has to set it after Show and before Hide.
    ContinuingGame = false;
    SetCommonBackgroundVisibility(false);
    OnEntered();
}

void StartMenuView::Hide() {
    if (ContinuingGame) {
        // The rest of the exit is left to the callback, so the base Hide and OnLeft do not run in
        // this call.
        BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(0.0f, BladeScreenWipe::eWipeState::Closed,
                                                                engine::Bind(this, &StartMenuView::FinishHiding));
    } else {
        FinishHiding();
    }
}

void StartMenuView::FinishHiding() {
    UIScreenView::Hide();
    OnLeft();
}

void StartMenuView::LoadDataCallback() {
    AudioScripts::Instance()->MusicTheme->Play();
    Utils::HasFinishedInitialLoad() = true;
    IsAnimationComplete = true;
}

void StartMenuView::OnAnimationFinished(StartMenuVariables::eAnimationList clip) {
    if (clip == StartMenuVariables::eAnimationList::Outro) {
        IsAnimationComplete = false;
    }
}

// The text is built from the revision record in GlobalData; no file is read here, whatever the
// name says.
std::string ChangeListFileReader::GetCLFromFile() {
    const GameRevision& revision = *GlobalData::Instance()->GameRevisionInfo();
    return fmt::format("V.{}.{}", revision.Version(), revision.Changelist());
}

}  // namespace game
