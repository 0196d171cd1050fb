/*
 * Runs two derby menus, one for the pause and one offering a replay, each tied to one device.
 * Directions arrive as events and move the selection within the menu, while select and, in the
 * pause menu, back are polled in OnUpdate. A choice then passes a gate that lets one through. The
 * pause menu runs its action at once and takes no other until it is enabled again; the replay menu
 * stores its action and runs it from OnDisable, after closing. Both hold input back while the
 * lost-controller alert is shown and restore the selection afterwards.
 */
#include "game/ui/screens/derby/hrd_pause_replay.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/records/main_flow.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget_layout.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/io/profile_collection.h"
#include "game/audio/ui_sound.h"
#include "game/data/teams/team_assets.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_input_listener.h"
#include "game/ui/models/device_model.h"
#include "game/ui/selection/ui_camera_controller.h"

namespace game {

namespace {

// False without an input manager or for an invalid device, so callers need not test for either.
bool Pressed(InputUtils::eInput logical, framework::Device device) {
    const InputManagerAbstractionLayer* input = InputManagerAbstractionLayer::Instance();
    return input != nullptr && device != framework::Device::Invalid &&
           input->GetButtonDown(InputUtils::GetInputName(logical, device));
}

/// The button of `root` that is the device's selection, or null.
const engine::Node* SelectedIn(const engine::Node& root, framework::Device device) {
    const engine::Node* selected = engine::UiInput::Get().Selected(static_cast<int>(device));
    return selected != nullptr && selected->IsInside(root) ? selected : nullptr;
}

void Navigate(engine::Node& root, framework::Device device) {
    for (engine::KeyNavigation* navigation : root.GetComponentsInChildren<engine::KeyNavigation>(true)) {
        navigation->SetController(static_cast<int>(device));
    }
}

// Prefers the close animation and leaves it alone if it is already running, as a second call would
// otherwise start it over. A node without that state is deactivated here and now.
void CloseOrHide(engine::Node& node) {
    if (engine::Animator* animator = node.GetComponent<engine::Animator>();
        animator != nullptr && animator->HasState(0, "close")) {
        if (!animator->CurrentState(0).IsName("close")) {
            animator->Play("close", 0, 0.0f);
        }
        return;
    }
    node.SetActive(false);
}

bool IsDirection(UIInputType type, UIInputState state) {
    const bool direction = type == UIInputType::ANALOG_HORIZONTAL || type == UIInputType::ANALOG_VERTICAL ||
                           type == UIInputType::DPAD_HORIZONTAL || type == UIInputType::DPAD_VERTICAL;
    return direction && state != UIInputState::NONE;
}

/// Moves the device's selection among the buttons of `root` to the neighbour in the pressed direction, while it is
/// one of them.
/// Where the menus hear of the alert that a controller has been lost; none before the profiles are read.
framework::ProfileCollection* Profiles() {
    // The cast gives null for a null collection as well as for one of another kind, so both cases
    // read as no profiles.
    return dynamic_cast<framework::ProfileCollection*>(UISession::Profiles());
}

// Does nothing unless the device's selection lies inside root, and keeps the selection where no
// neighbour is found in that direction.
void MoveSelection(engine::Node& root, framework::Device device, UIInputState state) {
    engine::Node* selected = engine::UiInput::Get().Selected(static_cast<int>(device));
    if (selected == nullptr || !selected->IsInside(root)) {
        return;
    }
    std::vector<engine::Node*> buttons;
    for (engine::KeyNavigation* button : root.GetComponentsInChildren<engine::KeyNavigation>()) {
        buttons.push_back(&button->GetNode());
    }
    // Brought up to date before the lookup, so that a menu that has just been shown or changed is
    // not searched with a stale layout.
    engine::WidgetLayout::Update();
    if (engine::Node* next = UICameraController::GetNeighbor(buttons, *selected, state)) {
        engine::UiInput::Get().Select(next, static_cast<int>(device));
    }
}

}  // namespace

// The pause menu ----------------------------------------------------------------------------------------------------

ENGINE_TYPE(HRD_PausePrefab, engine::Component) {
    ENGINE_FIELD(resumeButtonObject);
    ENGINE_FIELD(currentScore);
    ENGINE_FIELD(batter1Portrait);
    ENGINE_FIELD(batter2Portrait);
    ENGINE_FIELD(gamerTag);
    type.Method("OnResume", &HRD_PausePrefab::OnResume);
    type.Method("OnBracket", &HRD_PausePrefab::OnBracket);
    type.Method("OnQuit", &HRD_PausePrefab::OnQuit);
}

// Each of the three may be empty: Run tests before calling, though the choice still closes the
// menu to further ones.
void HRD_PausePrefab::SetActions(std::function<void()> resume, std::function<void()> bracket,
                                 std::function<void()> exitToMenu) {
    ResumeButton = std::move(resume);
    BracketButton = std::move(bracket);
    ExitToMenuButton = std::move(exitToMenu);
}

void HRD_PausePrefab::SetGamerTag(const std::string& name) {
    if (gamerTag) {
        gamerTag->SetText(name);
    }
}

void HRD_PausePrefab::SetScore(const std::string& score) {
    if (currentScore) {
        currentScore->SetText(score);
    }
}

// A negative id, or a missing picture, leaves that portrait as it was.
void HRD_PausePrefab::SetPortraits(int batter1Id, int batter2Id) {
    if (batter1Portrait && batter1Id >= 0) {
        batter1Portrait->SetTexture(TeamAssets::GetPlayerPicture(batter1Id, -1));
    }
    if (batter2Portrait && batter2Id >= 0) {
        batter2Portrait->SetTexture(TeamAssets::GetPlayerPicture(batter2Id, -1));
    }
}

void HRD_PausePrefab::SelectResume(framework::Device device) {
    if (resumeButtonObject) {
        engine::UiInput::Get().Select(resumeButtonObject.Get(), static_cast<int>(device));
    }
}

void HRD_PausePrefab::OnCreate() {
    _subscriptions.Add(UIInputListener::Instance().OnInputEvent, this, &HRD_PausePrefab::HandleDirectionalInput);
    // The profiles are looked up once, here, so they must have been read before the menu is
    // created for it to hear of the alert.
    if (framework::ProfileCollection* profiles = Profiles()) {
        _subscriptions.Add(profiles->OnControllerLostDialogDisplayed, this,
                           &HRD_PausePrefab::OnControllerLostDialogDisplayed);
    }
}

/// Only a menu that is shown stands under the alert; a hidden one has no keys to hold back.
void HRD_PausePrefab::OnControllerLostDialogDisplayed(framework::Device /*lostDevice*/, bool shown) {
    if (!GetNode().IsActiveInHierarchy()) {
        return;
    }
    // The selected button is noted as the alert comes up, and only if it is one of this menu's
    // own; otherwise the end of the alert selects the resume button.
    if (shown) {
        _alertShown = true;
        engine::Node* selected = engine::UiInput::Get().Selected(static_cast<int>(_activeDevice));
        _interruptedSelection = selected != nullptr && selected->IsInside(GetNode()) ? selected : nullptr;
        return;
    }
    _alertShown = false;
    if (engine::Node* interrupted = _interruptedSelection.Get()) {
        engine::UiInput::Get().Select(interrupted, static_cast<int>(_activeDevice));
    } else {
        SelectResume(_activeDevice);
    }
    _interruptedSelection = nullptr;
}

void HRD_PausePrefab::OnDestroy() {
    _subscriptions.Clear();
    // The setting belongs to the shared UI input and not to this menu, so it is lifted here too
    // and cannot outlast the menu.
    engine::UiInput::Get().SetIgnoresControllerInput(false);
}

/// The menu moves its own selection, for its own device only: the kit's navigation is off while it is shown, so
/// that another player's controller cannot move it.
void HRD_PausePrefab::HandleDirectionalInput(UIInputType type, framework::Device device, UIInputState state) {
    if (!IsDirection(type, state) || device != _activeDevice || !GetNode().IsActiveInHierarchy() || _alertShown ||
        _suspended) {
        return;
    }
    // Tested here as well as in MoveSelection, so that no highlight sound plays when the selection
    // is outside the menu.
    const engine::Node* selected = engine::UiInput::Get().Selected(static_cast<int>(device));
    if (selected == nullptr || !selected->IsInside(GetNode())) {
        return;
    }
    UISound::Play(UISound::SoundType::eHighlight);
    MoveSelection(GetNode(), device, state);
}

void HRD_PausePrefab::OnEnable() {
    // The menu belongs to whoever paused this time: the contestant in control changes from turn to turn.
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance(); derby && derby->pauseMenuManager() != nullptr) {
        _activeDevice = derby->pauseMenuManager()->ActivePlayerDevice();
    }
    if (_activeDevice == framework::Device::Invalid) {
        _activeDevice = App::M().Device().Primary();
    }
    Navigate(GetNode(), _activeDevice);
    SelectResume(_activeDevice);
    // Enabling is what reopens the gate that Run closed, so a menu that stays enabled accepts one
    // choice.
    _suspended = false;
    _alertShown = false;
    _interruptedSelection = nullptr;
    engine::UiInput::Get().SetIgnoresControllerInput(true);
}

void HRD_PausePrefab::OnDisable() {
    // Undoes what OnEnable set up: the device keeps no selection in a hidden menu, and the kit's
    // own navigation works again.
    engine::UiInput::Get().Select(nullptr, static_cast<int>(_activeDevice));
    engine::UiInput::Get().SetIgnoresControllerInput(false);
}

void HRD_PausePrefab::Run(const std::function<void()>& action) {
    if (_suspended) {
        return;
    }
    // Set before the action runs. The registered button methods and the poll in OnUpdate both lead
    // here, so one press may arrive twice; and if the action enables the menu again, the reset in
    // OnEnable must come last or the menu would stay closed to input.
    _suspended = true;
    if (action) {
        action();
    }
}

void HRD_PausePrefab::OnResume() {
    Run(ResumeButton);
}

void HRD_PausePrefab::OnBracket() {
    Run(BracketButton);
}

void HRD_PausePrefab::OnQuit() {
    Run(ExitToMenuButton);
}

void HRD_PausePrefab::OnUpdate() {
    if (_alertShown) {
        return;
    }
    // Back comes first and needs no selection: it resumes the game even if select is pressed in
    // the same frame.
    if (Pressed(InputUtils::eInput::UI_Back, _activeDevice)) {
        OnResume();
        return;
    }
    if (!Pressed(InputUtils::eInput::UI_Select, _activeDevice)) {
        return;
    }
    const engine::Node* button = SelectedIn(GetNode(), _activeDevice);
    if (button == nullptr) {
        return;
    }
    const eElementID id = UIElementID::Of(button);
    engine::LogInfo("btn.id : {}", engine::EnumName(id));
    switch (id) {
        case eElementID::HRD_PauseMenu_Resume:
            OnResume();
            break;
        case eElementID::HRD_PauseMenu_ViewBrackets:
            OnBracket();
            break;
        case eElementID::HRD_PauseMenu_QuitTournament:
            OnQuit();
            break;
        default:
            break;
    }
}

// The replay menu ---------------------------------------------------------------------------------------------------

ENGINE_TYPE(HRD_ReplayMenuUIView, engine::Component) {
    ENGINE_FIELD(replay);
    type.Method("Replay", &HRD_ReplayMenuUIView::Replay);
    type.Method("MainMenu", &HRD_ReplayMenuUIView::MainMenu);
    type.Method("PlayerSelection", &HRD_ReplayMenuUIView::PlayerSelection);
}

void HRD_ReplayMenuUIView::OnCreate() {
    _subscriptions.Add(DerbyGame::Events().DerbyExit, this, &HRD_ReplayMenuUIView::OnDerbyExit);
    _subscriptions.Add(UIInputListener::Instance().OnInputEvent, this, &HRD_ReplayMenuUIView::HandleDirectionalInput);
    if (framework::ProfileCollection* profiles = Profiles()) {
        _subscriptions.Add(profiles->OnControllerLostDialogDisplayed, this,
                           &HRD_ReplayMenuUIView::OnControllerLostDialogDisplayed);
    }
}

void HRD_ReplayMenuUIView::OnControllerLostDialogDisplayed(framework::Device /*lostDevice*/, bool shown) {
    const framework::Device primary = App::M().Device().Primary();
    if (shown) {
        _alertShown = true;
        engine::Node* selected = engine::UiInput::Get().Selected(static_cast<int>(primary));
        _interruptedSelection = selected != nullptr && selected->IsInside(GetNode()) ? selected : nullptr;
        return;
    }
    _alertShown = false;
    // After a choice the selection is not restored, since the menu is then closing and must not
    // take the focus back.
    if (engine::Node* interrupted = _interruptedSelection.Get(); interrupted != nullptr && !_chosen) {
        engine::UiInput::Get().Select(interrupted, static_cast<int>(primary));
    }
    _interruptedSelection = nullptr;
}

/// No screen routes the kit's directions to this menu, so it moves the primary device's selection itself. Its two
/// buttons stand one above the other, so the arrows up and down move between them as well as left and right.
void HRD_ReplayMenuUIView::HandleDirectionalInput(UIInputType type, framework::Device device, UIInputState state) {
    // The primary device is asked for at each event, so the directions follow a change of it.
    if (IsDirection(type, state) && device == App::M().Device().Primary() && !_chosen && !_alertShown &&
        GetNode().IsActiveInHierarchy()) {
        MoveSelection(GetNode(), device, state);
    }
}

void HRD_ReplayMenuUIView::OnStart() {
    const framework::Device primary = App::M().Device().Primary();
    Navigate(GetNode(), primary);
    if (replay) {
        engine::UiInput::Get().Select(replay.Get(), static_cast<int>(primary));
    }
}

void HRD_ReplayMenuUIView::OnUpdate() {
    const framework::Device primary = App::M().Device().Primary();
    if (_alertShown || !Pressed(InputUtils::eInput::UI_Select, primary)) {
        return;
    }
    // Two buttons are told apart here; PlayerSelection has no case and is reached through its
    // registered name.
    switch (UIElementID::Of(SelectedIn(GetNode(), primary))) {
        case eElementID::HRD_ReplayMenu_MainMenu:
            MainMenu();
            break;
        case eElementID::HRD_ReplayMenu_Replay:
            Replay();
            break;
        default:
            break;
    }
}

void HRD_ReplayMenuUIView::OnDestroy() {
    _subscriptions.Clear();
}

void HRD_ReplayMenuUIView::OnDerbyExit() {
    // Stores no follow-up of its own, but one left by an earlier choice still runs when the menu
    // is disabled.
    CloseOrHide(GetNode());
}

// Takes the first choice and ignores later ones. onExitDerby is called at once, while the
// follow-up waits until the menu is disabled.
void HRD_ReplayMenuUIView::Choose(std::function<void()> followUp) {
    if (_chosen) {
        return;
    }
    _chosen = true;
    if (onExitDerby) {
        onExitDerby();
    }
    // Must be stored before CloseOrHide: without a close animation the node is deactivated there,
    // and OnDisable would find nothing to run.
    onDisable = std::move(followUp);
    CloseOrHide(GetNode());
}

void HRD_ReplayMenuUIView::Replay() {
    engine::UiInput::Get().Select(nullptr, 0);
    // The derby is fetched when the follow-up runs and not when the button is pressed, because the
    // close animation may lie between the two.
    Choose([] {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        if (!derby || !derby->settings()) {
            return;
        }
        // The old game's data goes first, then the order of players is set, and the events come
        // last so that their listeners find the new derby's state and not the finished one's.
        derby->settings()->ClearGameData();
        derby->settings()->SetInitialPlayerOrder(derby->derbyConstants());
        DerbyGame::Events().DerbyGameReplay.Raise();
        DerbyGame::Events().DerbyGameStart.Raise();
    });
}

void HRD_ReplayMenuUIView::MainMenu() {
    // The handlers that hold at the moment of the choice are those that hear of the exit.
    const DerbyEvents snapshot = DerbyGame::Events();
    // Raises the exit from the copy taken above, and only once the menu is disabled, so handlers
    // added in between are not called.
    Choose([exit = snapshot.DerbyExit] { exit.Raise(); });
}

void HRD_ReplayMenuUIView::PlayerSelection() {
    Choose([] {
        // Without a flow manager the menu just closes.
        if (framework::GFContextMgr* flow = MainFlow::Get()) {
            flow->RequestContextTransition(eGameFlowContext::eTileMainMenuContext, 0, {}, true);
        }
    });
}

void HRD_ReplayMenuUIView::OnDisable() {
    // Emptied before the call, so a second disable, even one caused by the follow-up itself, does
    // not run it again.
    if (const auto followUp = std::exchange(onDisable, nullptr)) {
        followUp();
    }
}

}  // namespace game
