/*
 * Moves the two sides between choosing and ready and passes both choices on when the match can
 * proceed. A side becomes ready through SetReady, and whichever is second calls
 * AdvanceToChoosePitcher, which runs its hand-over once. madeSelection, player2HasJoined and
 * _hasHandedOver are the shared state, and SideDrivenBy reads the first two, so they must be set
 * before the focus is. The right side belongs to the computer, to a second person who presses
 * START, or to an online opponent whose messages arrive through the OnFriend methods.
 */
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/session.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/screens/preparation/teams/team_select_component.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "game/ui/screens/preparation/uniforms/uniform_model.h"
#include "game/ui/screens/preparation/uniforms/uniform_ui_controller.h"
#include "game/ui/steppers/ui_button_stepper.h"

namespace game {

void TeamSelectionPrefabVariables::ActivateTeamSelector(playerTeam& side, bool activate, Device device) {
    // Invalid means that the stepper and the key navigation keep the device they have.
    if (device != Device::Invalid) {
        side.Stepper().SetDevice(device);
        side.button->GetComponent<engine::KeyNavigation>()->SetController(engine::ToInt(device));
    }
    side.activated = activate;
    if (&side == &player2) {
        // The computer's uniform stays within reach of the pointer; an empty online seat has none.
        const bool isOccupied = activate || !IsOnlineGame();
        side.button->SetActive(isOccupied);
        MenuUtils::SetActive(P2JoinPrompt, !isOccupied);
        // Whoever takes the right side now sees the page that the left one shows: an opponent who arrives late, or
        // the computer after a second person has turned his own page and left. The opening page is shown silently
        // once the screen first refreshes.
        if (activate) {
            SetStatsPanelPage(_statsPage[0], player1, &player2, _isRefreshing);
        }
    }
    FocusDrivenSide();
    Input().Resume();
}

// Highlights the side that the primary device drives and wakes its uniforms. The right side is
// also lit for a joined player who is still choosing, so both can be lit at once.
void TeamSelectionPrefabVariables::FocusDrivenSide() {
    playerTeam* driven = SideDrivenBy(PrimaryDevice());
    if (driven != nullptr) {
        driven->Uniforms().Resume();
    }
    Screen().PlayPrefabAnim(eTeamSelectSide::Left, driven == &player1);
    Screen().PlayPrefabAnim(eTeamSelectSide::Right, driven == &player2 || (player2HasJoined && !player2.madeSelection));
}

// Changes the mark and the look, not who may step: callers follow it with ActivateTeamSelector or
// FocusDrivenSide, which need the new madeSelection.
void TeamSelectionPrefabVariables::SetReady(playerTeam& side, bool isReady) {
    using enum TeamSelectionView::PlayerState;
    Screen().SetPlayerState(isReady ? eReady : eTeamNav, side.Side());
    side.madeSelection = isReady;
    side.stepperRepeating = false;
    side.CaptionReady->SetActive(isReady);
    // The banner takes the place of the stepper, which a ready side no longer uses.
    if (auto* stepper = side.Stepper().GetNode().GetComponent<engine::Widget>()) {
        stepper->SetAlpha(isReady ? 0.0f : 1.0f);
    }
    if (isReady) {
        UISound::Play(UISound::SoundType::eSelect);
        ScreenParts::Play(side.CaptionReady, "show");
    }
}

void TeamSelectionPrefabVariables::Player1MakeSelection() {
    if (player1.madeSelection || _hasHandedOver) {
        return;
    }
    SetReady(player1, true);
    // After a fast run through the clubs the figure and the panel may still show an earlier one,
    // so they are brought up to date before the choice goes out.
    if (player1.stepDirty) {
        DressFigure(player1);
        UpdateSelectionInfo(player1, _teamID, false);
    }
    ActivateTeamSelector(player1, false);
    player1.Uniforms().Suspend();
    Screen().OnTeamSelectInFriendlyMode(GetSelectedTeamP1());

    // Ranked play goes on to a search. Otherwise a ready right side means the match can advance,
    // and a person alone offline now chooses for the computer. If an opponent is still choosing,
    // nothing happens here and Player2MakeSelection advances later.
    if (GameSetup::Current().GameMode() == eGameMode::Ranked) {
        Screen().SetPlayerReadyRanked(ChoiceOf(player1));
    } else if (player2.madeSelection) {
        AdvanceToChoosePitcher();
    } else if (!player2HasJoined && !IsOnlineGame()) {
        ActivateTeamSelector(player2, true, PrimaryDevice());
    }
}

void TeamSelectionPrefabVariables::CallOffTheRankedSearch() {
    if (player1.madeSelection && !_hasHandedOver) {
        Player1Unselection();
    }
}

void TeamSelectionPrefabVariables::Player2MakeSelection() {
    SetReady(player2, true);
    player2.Uniforms().Suspend();
    FocusDrivenSide();
    if (player1.madeSelection) {
        AdvanceToChoosePitcher();
    }
}

// An opponent keeps his own choice and the screen is just notified. The computer's club, chosen
// after player1 was ready, is undone as well. The activation at the end comes after madeSelection
// is false, so that the focus returns to the left side.
void TeamSelectionPrefabVariables::Player1Unselection() {
    if (player2HasJoined) {
        Screen().SetPlayerUnready(PlayingUser::Player1);
    } else {
        Player2Unselection();
    }
    if (GameSetup::Current().GameMode() == eGameMode::Ranked) {
        Screen().SetPlayerUnreadyRanked();
    }
    SetReady(player1, false);
    Screen().OnUnreadyInFriendlyMode();
    ActivateTeamSelector(player1, true);
}

void TeamSelectionPrefabVariables::Player2Unselection() {
    SetReady(player2, false);
    player2.Stepper().Input().Resume();
    // Without a joined player this switches the side off until player1 is ready again. Online the
    // stepper's device is left alone.
    ActivateTeamSelector(player2, player2HasJoined, IsOnlineGame() ? Device::Invalid : SecondaryDevice());
}

TeamSelectionData TeamSelectionPrefabVariables::ChoiceOf(const playerTeam& side) const {
    TeamSelectionData choice(side.player);
    choice.TeamData = TeamSelectComponent::CreateTeamDataEntry(-1, SelectedTeam(side));
    choice.UniformSelectedIndex = side.Uniforms().UniformType();
    if (&side == &player1) {
        choice.Device = PrimaryDevice();
    } else if (IsOnlineGame()) {
        choice.Device = Device::NetworkDevice;
    } else {
        choice.Device = player2HasJoined ? SecondaryDevice() : Device::Ai;
    }
    return choice;
}

void TeamSelectionPrefabVariables::AdvanceToChoosePitcher() {
    // The connection is tested first, so a failed attempt online leaves _hasHandedOver false and
    // can be repeated. std::exchange sets the flag and returns its old value, which stops a second
    // call.
    if ((IsOnlineGame() && !MultiplayerManager::IsConnected()) || std::exchange(_hasHandedOver, true)) {
        return;
    }
    // A reel that is still turning has not told the uniform model of its club yet.
    for (playerTeam* side : {&player1, &player2}) {
        UniformUIButtonStepperController& uniforms = side->Uniforms();
        // The uniform model must know the final club before the pending uniform is chosen, and
        // ChoiceOf reads that uniform afterwards. The figures are disposed of last.
        if (uniforms.Team() != SelectedTeam(*side)) {
            side->OnTeamValueChanged.Raise(uniforms.Side(), SelectedTeam(*side));
        }
        uniforms.Choose(side->pendingUniform);
    }
    Screen().SetBothPlayersReady(ChoiceOf(player1), ChoiceOf(player2));
    DisposePlayers();
}

void TeamSelectionPrefabVariables::WatchForSecondPlayer() {
    if (player2HasJoined || IsOnlineGame() || _hasHandedOver || GameSetup::Current().IsSeasonMode()) {
        return;
    }
    // The menus hear only the devices of their users, so the press that makes a second user is read here.
    const InputManagerAbstractionLayer& input = *InputManagerAbstractionLayer::Instance();
    // The lowest number wins: with device 0 as primary and START pressed on 1 and 2 together, 1
    // joins and the loop ends.
    for (int number = 0; number < engine::ToInt(Device::LocalUserCount); ++number) {
        const auto device = static_cast<Device>(number);
        if (device != PrimaryDevice() &&
            input.GetButtonDown(InputUtils::GetInputName(InputUtils::eInput::UI_Start, device))) {
            JoinAsSecondPlayer(device);
            return;
        }
    }
}

void TeamSelectionPrefabVariables::JoinAsSecondPlayer(Device device) {
    App::M().Device().SetSecondary(device);
    // A user already known on this device is kept, and a guest is made only where there is none.
    if (Session::Current().FindUser(device) == nullptr) {
        Session::Current().AddGuestUser(device, engine::Localize("Player_2"));
    }
    player2HasJoined = true;
    // A ready mark left on the right side is taken back, so that the newcomer chooses for himself.
    if (player2.madeSelection) {
        SetReady(player2, false);
    }
    ActivateTeamSelector(player2, true, device);
    ShowUsers();
    Screen().DispatchEvent(UIEventID::ePlayerJoined, device);
}

void TeamSelectionPrefabVariables::OnReceivedOnlineFriend() {
    player2HasJoined = true;
    JumpTo(player2, GameSetup::Current().GetTeamSelectTeamFromSide(eTeamSelectSide::Right));
    ActivateTeamSelector(player2, true, Device::NetworkDevice);
}

void TeamSelectionPrefabVariables::OnFriendReady(bool isReady) {
    if (isReady) {
        Player2MakeSelection();
    } else {
        Player2Unselection();
    }
}

void TeamSelectionPrefabVariables::OnFriendOpponentFocusChanged(eTeam team) {
    if (team != GetSelectedTeamP2() && !_hasHandedOver) {
        // The waiting uniform belonged to the former club. A message that repeats the present club
        // leaves it alone, as the test above fails.
        player2.pendingUniform = eUniformType::None;
        JumpTo(player2, team);
    }
}

void TeamSelectionPrefabVariables::OnFriendOpponentMadeSelection(eTeam team) {
    // The choice carries the club again, so the right side is brought to it before it is marked
    // ready.
    OnFriendOpponentFocusChanged(team);
    Player2MakeSelection();
}

void TeamSelectionPrefabVariables::OnFriendUniformChanged(eUniformType type) {
    // A uniform that arrives while the club is still changing, or before the screen refreshes,
    // would be applied to the wrong moment; it waits in pendingUniform, which
    // AdvanceToChoosePitcher also applies.
    if (player2.stepDirty || !_isRefreshing) {
        player2.pendingUniform = type;
    } else if (!_hasHandedOver) {
        player2.Uniforms().Choose(type);
    }
}

}  // namespace game
