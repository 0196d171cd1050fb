/*
 * Turns presses on the club selection screen into changes to its two sides, player1 and player2.
 * RegisterInput ties inputs to handlers, and a handler first judges from the pressing device, the
 * mode and whether a second person has joined if the press counts; its result says whether it was
 * taken. SideDrivenBy settles which side a direction or a single random pick reaches, so it has to
 * agree with the readiness flags at all times. Once _hasHandedOver is set the clubs are no longer
 * stepped or drawn here. Opening the options popup suspends this input.
 */
#include "engine/core/random.h"
#include "game/characters/uniforms/team_select_uniform_model.h"
#include "game/data/simulation_data_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/presence.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/preparation/teams/popup_team_selection_options_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "game/ui/screens/preparation/uniforms/uniform_ui_controller.h"
#include "game/ui/steppers/ui_button_stepper.h"

namespace game {

void TeamSelectionPrefabVariables::RegisterInput() {
    using Script = TeamSelectionPrefabVariables;
    // The && calls the handler for the DOWN state alone. Without it the release of a button would
    // run the handler a second time, and a toggle such as HandleStart would undo itself.
    const auto onPress = [this](UIInputType input, bool (Script::*handler)(Device)) {
        Input().AddEventReceiver(input, this, [=, this](UIElement*, Device device, UIInputType, UIInputState state) {
            return state == UIInputState::DOWN && (this->*handler)(device);
        });
    };
    onPress(UIInputType::BACK, &Script::HandleBack);
    onPress(UIInputType::SELECT, &Script::HandleSelect);
    onPress(UIInputType::START, &Script::HandleStart);
    onPress(UIInputType::ACTION_ONE, &Script::HandleActionOne);
    onPress(UIInputType::BUMPER_LEFT, &Script::HandleLeftBumper);
    onPress(UIInputType::BUMPER_RIGHT, &Script::HandleRightBumper);
    // Asked once, at registration: if the options become available later, ACTION_TWO still has no
    // receiver.
    if (IsGameOptionsAvailable()) {
        onPress(UIInputType::ACTION_TWO, &Script::HandleActionTwo);
    }
    AddRepeatingDirectionalInputEventReceiver(UIInputType::ANALOG_VERTICAL, this, &Script::HandleDirectionalInput);
    // The other devices step clubs a press at a time: the second person's controller his own, once he has joined, and
    // online the person's other devices his; the screen lives no longer than its input.
    Input().AddEventReceiver(UIInputType::ANALOG_VERTICAL,
                             [this](UIElement* element, Device device, UIInputType type, UIInputState state) {
                                 // Leaving out the primary device keeps its direction from being
                                 // stepped here as well as by the repeating receiver above. NONE
                                 // is dropped here because HandleDirectionalInput does not look at
                                 // the state and would pass it on to UpdateTeamSelection.
                                 return device != PrimaryDevice() && state != UIInputState::NONE &&
                                        HandleDirectionalInput(element, device, type, state);
                             });
}

// Finds the side a device may change now, or null, which callers must expect. A person alone
// offline drives player1 until it is ready and then player2, the computer's side, with the same
// device. Once a second person has joined, player2 answers to the secondary device, and the
// primary one gets null after its own side is ready. Online player2 is never returned, since it
// follows the opponent's messages.
TeamSelectionPrefabVariables::playerTeam* TeamSelectionPrefabVariables::SideDrivenBy(Device device) {
    if (IsPlayer1Device(device) && !player1.madeSelection) {
        return &player1;
    }
    const Device owner = player2HasJoined ? SecondaryDevice() : PrimaryDevice();
    // An Invalid press must not match an owner that is itself Invalid, hence the separate test.
    return device == owner && device != Device::Invalid && !player2.madeSelection && !IsOnlineGame() ? &player2
                                                                                                     : nullptr;
}

bool TeamSelectionPrefabVariables::HandleDirectionalInput(UIElement* element, Device device, UIInputType type,
                                                          UIInputState state) {
    playerTeam* side = SideDrivenBy(device);
    // Being the driven side is not enough: one that ActivateTeamSelector has switched off does not
    // step.
    if (side == nullptr || !side->activated || _hasHandedOver) {
        return false;
    }
    UpdateTeamSelection(*side, state);
    return true;
}

// A pointer brings no device, so the side itself is judged. Offline even a ready side can still be
// stepped this way, which SideDrivenBy would refuse to a controller. Online the opponent's side
// and one's own ready side stay as they are.
void TeamSelectionPrefabVariables::StepByPointer(playerTeam& side, UIInputState direction) {
    const bool isOpponents = &side == &player2 && IsOnlineGame();
    const bool isSettled = side.madeSelection && IsOnlineGame();
    if (!isOpponents && !isSettled && !_hasHandedOver) {
        UpdateTeamSelection(side, direction);
    }
}

// While a direction is held, the figure and breadcrumbs are hidden and the clubs merely run past.
// stepDirty records that the figure is behind; Player1MakeSelection reads it to dress the figure
// if the choice comes first.
void TeamSelectionPrefabVariables::HandleRepeating(Device device, bool isRepeating) {
    // The side may have changed while the direction was held.
    player1.stepperRepeating = false;
    player2.stepperRepeating = false;
    playerTeam* side = SideDrivenBy(device);
    if (side == nullptr || _arePlayersDisposed) {
        return;
    }
    side->stepperRepeating = isRepeating;
    if (isRepeating) {
        side->stepDirty = true;
        side->playerModel->TogglePlayerVisibility(false);
        side->Uniforms().ToggleBreadcrumbVisibility(false);
    }
    // Letting go is not enough to give the uniforms their input back: they stay suspended as long
    // as a custom head is still loading.
    if (isRepeating || side->playerModel->IsCurrentlyLoadingCustomHead()) {
        side->Uniforms().Suspend();
    } else {
        side->Uniforms().Resume();
    }
}

// Goes back one step at a time. The first player's device takes back a ready choice, and leaves
// the screen if there is none. After the hand-over it leaves when online, while offline the press
// is taken without effect. A second person on this machine first loses his ready mark and with the
// next press his seat.
bool TeamSelectionPrefabVariables::HandleBack(Device device) {
    if (IsPlayer1Device(device)) {
        if (player1.madeSelection && !_hasHandedOver) {
            Player1Unselection();
        } else if (!_hasHandedOver || IsOnlineGame()) {
            Input().Suspend();
            Screen().NavigateBackToMainMenu();
        }
        return true;
    }
    if (device == Device::Invalid || !player2HasJoined || IsOnlineGame()) {
        return false;
    }

    // With the override cleared, the options popup works out its default park from the home club
    // again when it next opens.
    GameSetup::Current().SetStadiumOverrideTeam(eTeam::None);
    if (UISession::MainUser() != nullptr) {
        Utils::SetPresenceMenus(PrimaryDevice());
        Utils::SetPresenceIdle(SecondaryDevice());
    }
    if (player2.madeSelection) {
        Player2Unselection();
    } else {
        // The flag has to fall before the calls below, because SideDrivenBy reads it while the
        // focus is set. The side then returns to the primary device, active only if player1 is
        // ready and it is the computer's turn.
        player2HasJoined = false;
        ActivateTeamSelector(player2, player1.madeSelection, PrimaryDevice());
        ShowUsers();
    }
    return true;
}

bool TeamSelectionPrefabVariables::HandleSelect(Device device) {
    // Online, both devices must have agreed on the clubs before either of them moves on.
    if (IsOnlineGame()) {
        return HandleStart(device);
    }
    // Offline no readiness is asked for: the clubs go forward as they stand, and a second press is
    // stopped by _hasHandedOver.
    AdvanceToChoosePitcher();
    return true;
}

bool TeamSelectionPrefabVariables::HandleStart(Device device) {
    if (!IsPlayer1Device(device)) {
        return false;
    }
    if (!player1.madeSelection) {
        Player1MakeSelection();
    } else if (!IsOnlineGame() && !player2HasJoined) {
        // START works as a switch only for a person playing alone offline. With an opponent or a
        // second person, a ready player's press is taken but changes nothing, and BACK is the way
        // to undo.
        Player1Unselection();
    }
    return true;
}

// With two people on one machine each turns his own page, index 0 or 1. Otherwise the primary
// player turns one page that both sides show.
bool TeamSelectionPrefabVariables::HandleActionOne(Device device) {
    const bool isPrimary = IsPlayer1Device(device);
    if (!player2HasJoined || IsOnlineGame()) {
        if (isPrimary) {
            ToggleStatsPanelPage(player1, &player2);
        }
        return isPrimary;
    }
    if (!isPrimary && device != SecondaryDevice()) {
        return false;
    }
    ToggleStatsPanelPage(isPrimary ? player1 : player2, isPrimary ? 0 : 1);
    return true;
}

bool TeamSelectionPrefabVariables::HandleActionTwo(Device device) {
    // The options popup answers its opener's device only, which is the primary one.
    if (device != PrimaryDevice() || _hasHandedOver) {
        return false;
    }
    // A popup that already exists is not made twice, but the screen's input is suspended in either
    // case.
    if (Popup_TeamSelectionOptionsVariables::CurrentInstance() == nullptr) {
        ShowTeamSelectionOptionsPopup();
    }
    Input().Suspend();
    return true;
}

bool TeamSelectionPrefabVariables::HandleLeftBumper(Device device) {
    if (!IsPlayer1Device(device) && (device != SecondaryDevice() || !player2HasJoined || IsOnlineGame())) {
        return false;
    }
    ToggleHomeAway();
    return true;
}

bool TeamSelectionPrefabVariables::HandleRightBumper(Device device) {
    if (_hasHandedOver) {
        return false;
    }
    // Offline one press of the primary device draws for both sides, ready or not. Other presses
    // reach the driven side alone, so a ready player online gets false.
    if (device == PrimaryDevice() && !IsOnlineGame()) {
        RandomizeTeam(player1);
        RandomizeTeam(player2);
        return true;
    }
    playerTeam* side = SideDrivenBy(device);
    if (side != nullptr) {
        RandomizeTeam(*side);
    }
    return side != nullptr;
}

void TeamSelectionPrefabVariables::RandomizeTeam(playerTeam& side) {
    const bool isExhibition = Screen().ScreenState() == eGameFlowContext::eExhibitionModeContext;
    JumpTo(side,
           engine::NamedRandom("team selection").Pick(isExhibition ? _teamID : eTeamExtension::GetAllNormalTeams()));
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eRandom);
}

void TeamSelectionPrefabVariables::ShowTeamSelectionOptionsPopup() {
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
    App::M().Popup().Data().View().OnValueChanged.Add(this, &TeamSelectionPrefabVariables::OnPopupCurrentViewChanged);
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::TeamSelectionOptions);
    auto* options = dynamic_cast<Popup_TeamSelectionOptionsVariables*>(popup);
    // A park already chosen for this match stays the one offered.
    if (options != nullptr && GameSetup::Current().StadiumOverrideTeam() == eTeam::None) {
        // The park follows whoever is at home, so the home side's club is looked up, not the left
        // one. A regular club stands for its own park; for another club the stadium from its team
        // info is cast to eTeam, the type the popup's field takes.
        const eTeam home = SelectedTeam(Screen().HomeTeam() == PlayingUser::Player1 ? player1 : player2);
        const eStadium stadium = SimulationDataManager::Instance()->GetVexaTeamInfo(home)->Stadium();
        options->DefaultStadiumSelection = eTeamExtension::IsRegular(home) ? home : static_cast<eTeam>(stadium);
    }
    popup->GetNode().SetActive(true);
}

void TeamSelectionPrefabVariables::OnPopupCurrentViewChanged(PopupUIView* value) {
    for (playerTeam* side : {&player1, &player2}) {
        side->Stepper().SetFocused(!App::M().Popup().open());
        // A direction held while a popup opens or closes must not go on counting as a repeat.
        side->stepperRepeating = false;
    }
    TeamSelectBaseVariables::OnPopupCurrentViewChanged(value);
}

void TeamSelectionPrefabVariables::HandlePopupClosed() {
    FocusDrivenSide();
}

void TeamSelectionPrefabVariables::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    MenuUIView::OnControllerLostDialogDisplayed(lostDevice, isShown);
    if (playerTeam* side = isShown ? nullptr : SideDrivenBy(lostDevice)) {
        side->Uniforms().Resume();
    }
}

void TeamSelectionPrefabVariables::OnProfileCollectionRefresh(const framework::ProfileUpdates& updates) {
    if (player2HasJoined && !IsOnlineGame() && !framework::DeviceExt::IsValid(SecondaryDevice())) {
        // Cleared first because Player2Unselection passes this flag on as the activation: still
        // true, it would hand the side to a controller that is gone.
        player2HasJoined = false;
        Player2Unselection();
        ShowUsers();
    }
}

}  // namespace game
