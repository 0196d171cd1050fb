/*
 * Runs the screen where a derby bracket of two, four or eight batters is arranged before play.
 * Entering the context gives its component to the screen view; the template's view, on starting,
 * has the controller build the model and slots, then routes input to it. Handlers change the model
 * or move the cursor, and callbacks registered with the model redraw the slots. Two indices steer
 * the logic: curHoverIndex, where -1 is the start button, and firstSwapBracketIndex, where -1
 * means no swap is pending. The screen also holds the global ignore-controller-input flag, which
 * has to be released on the way out.
 */
#include "game/ui/screens/derby/derby_select_batter_screen.h"

#include <algorithm>
#include "framework/context/gf_context_mgr.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/device.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/teams/team_assets.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_player_list.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/screens/derby/derby_choose_batter_popup.h"
#include "game/ui/screens/derby/derby_settings_models.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/theming/match_team_color.h"

namespace game {

namespace {

const auto kDerbySelectBatterEntry = GameFlowContextEntry::Of<DerbySelectBatterContext>(
    eGameFlowContext::eDerbySelectBatterContext, UIScreenID::eDerbySelectBatter);

using ControlType = HRDBracketSetupPlayerModelData::ControlType;
using SlotState = HRDBracketSetupPlayerModelData::BrakcetPlayerState;
using Hint = PromptManager::ButtonHint;

constexpr float kBannerWhooshDelay = 0.3f;

engine::Routine BannerWhoosh() {
    co_await engine::RealSeconds(kBannerWhooshDelay);
    engine::Global<engine::Audio>().Play("sfx_ui_woosh_banner_out");
}

// Plays a state on layer 0 unless the animator already rests in the idle one. The two names differ
// for hover: "Hover" is played but "HoverIdle" is tested, so a repeated call does not restart the
// animation once it has settled. A missing button or animator is skipped.
void PlayStartButton(engine::Node* button, std::string_view idle, std::string_view state) {
    auto* animator = button != nullptr ? button->GetComponent<engine::Animator>() : nullptr;
    if (animator == nullptr || animator->CurrentState(0).IsName(idle)) {
        return;
    }
    animator->Play(state, 0);
}

}  // namespace

// The parts of a slot that the code below reads are tested for null first, so a slot template may
// leave some of them out.
ENGINE_TYPE(HRD_BracketSetupPlayerSlotView, SegmentUIView) {
    ENGINE_FIELD(fullName);
    ENGINE_FIELD(tokenPlayer);
    ENGINE_FIELD(tokenAI);
    ENGINE_FIELD(controlLabel);
    ENGINE_FIELD(portrait);
    ENGINE_FIELD(portraitShadow);
    ENGINE_FIELD(button);
    ENGINE_FIELD(HR);
    ENGINE_FIELD(distance);
    ENGINE_FIELD(feetLabel);
    ENGINE_FIELD(stateAnimator);
    ENGINE_FIELD(matchTeamColor);
}

// The three playerSlotParents lists hold the slot anchors for brackets of three, two and one
// rounds. Init picks one list by the round count and creates no more slots than it has anchors.
ENGINE_TYPE(HRD_BracketSetupView, MenuUIView) {
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(messagebox);
    ENGINE_FIELD(promptBarSlot);
    ENGINE_FIELD(promptBarStart);
    ENGINE_FIELD(playerSlotParents_RD3);
    ENGINE_FIELD(playerSlotParents_RD2);
    ENGINE_FIELD(playerSlotParents_RD1);
    ENGINE_FIELD(_StartGameButton);
    ENGINE_FIELD(_StartGameButton_round1Arrows);
    ENGINE_FIELD(_StartGameButton_roundMultipleArrows);
    ENGINE_FIELD(bracketLayoutAnimator);
}

ENGINE_TYPE(HRDBracketSetupMenuUIController, MenuUIController) {}

ENGINE_TYPE(DerbySelectBatterView, MenuBaseView) {}

// ---- a slot ---------------------------------------------------------------------------------------------------------

void HRD_BracketSetupPlayerSlotView::OnCreate() {
    _animator = GetComponent<engine::Animator>();
}

// Pushes a whole record into the slot. Texts, portrait, tokens and flash are handled on each call,
// but the state triggers and the button change only when the record's state differs from
// currentState. A null record leaves the slot as it was.
void HRD_BracketSetupPlayerSlotView::UpdateViewBaseOnModel(
    const std::shared_ptr<HRDBracketSetupPlayerModelData>& record) {
    if (record == nullptr) {
        return;
    }
    if (fullName != nullptr) {
        fullName->SetText(record->firstName + " " + record->lastName);
    }
    // The shadow is set only together with the portrait, so both show the same photo. A record
    // without a photo keeps the previous picture.
    if (portrait != nullptr && record->photo != nullptr && portrait->GetTexture() != record->photo) {
        portrait->SetTexture(record->photo);
        if (portraitShadow != nullptr) {
            portraitShadow->SetTexture(record->photo);
        }
    }
    if (matchTeamColor != nullptr) {
        matchTeamColor->SetToTeam(record->team);
    }
    if (controlLabel != nullptr) {
        switch (record->control) {
            case ControlType::P2:
                controlLabel->SetText("P2");
                break;
            case ControlType::P1:
                // The person's mark is the icon beside the label; the label carries his number.
                controlLabel->SetText(std::to_string(record->humanNumber + 1));
                break;
            case ControlType::COM:
                controlLabel->SetText(engine::Localize("CPUName"));
                break;
            default:
                break;
        }
    }
    if (tokenPlayer != nullptr) {
        tokenPlayer->SetActive(record->doHumanPlayer);
    }
    if (tokenAI != nullptr) {
        tokenAI->SetActive(!record->doHumanPlayer);
    }
    // The human flag and the flash come before the state comparison below, so a change of control
    // or a flash still shows on a slot whose state stays the same.
    if (_animator != nullptr && _animator->GetNode().IsActiveInHierarchy()) {
        if (_animator->GetBool(isHumanPlayer) != record->doHumanPlayer) {
            _animator->SetBool(isHumanPlayer, record->doHumanPlayer);
        }
        if (record->doFlash) {
            _animator->SetTrigger(isFlash);
        }
    }
    // A redraw with an unchanged state ends here. Otherwise every text or control update would set
    // the hover trigger again on the slot under the cursor.
    if (record->state == currentState) {
        return;
    }
    if (_animator != nullptr) {
        // Clears the two rival triggers before setting the new one, so that going from normal to
        // hover and back in quick succession does not leave an older request pending beside the
        // latest.
        const auto fire = [this](std::string_view on, std::string_view off1, std::string_view off2) {
            _animator->ResetTrigger(off1);
            _animator->ResetTrigger(off2);
            _animator->SetTrigger(on);
        };
        if (record->doHover) {
            fire(isHovered, isNormal, isLocked);
        } else if (record->doLocked) {
            fire(isLocked, isNormal, isHovered);
        } else if (record->doNormal) {
            fire(isNormal, isLocked, isHovered);
        }
    }
    if (button != nullptr) {
        if (auto* widget = button->GetComponent<engine::Button>()) {
            // HOVER falls to the default and keeps whatever the button had. A slot that was
            // DISABLED therefore has to pass through NORMAL before it can be pressed again, which
            // SetAllSlotsNormal provides after a swap.
            switch (record->state) {
                case SlotState::NORMAL:
                    widget->SetInteractable(true);
                    break;
                case SlotState::DISABLED:
                    widget->SetInteractable(false);
                    break;
                default:
                    break;
            }
        }
    }
    currentState = record->state;
}

// ---- the template's script ------------------------------------------------------------------------------------------

void HRD_BracketSetupView::OnCreate() {
    if (_titleBarAnchor != nullptr) {
        App::V()
            .Segment()
            .Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor)
            ->Init("TitlebarDerbyModeBrackets", true);
    }
    if (GlobalData::IsValid()) {
        // The routine is started on the GlobalData instance and not on this view, so the delayed
        // sound is not tied to the view. Without GlobalData there is no sound.
        engine::StartRoutine(*GlobalData::Instance(), BannerWhoosh());
    }
    if (_songBarAnchor != nullptr) {
        App::V().Segment().Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
}

void HRD_BracketSetupView::OnStart() {
    using enum UIInputType;
    MenuUIView::OnStart();
    auto* controller = GetComponent<HRDBracketSetupMenuUIController>();
    if (controller == nullptr) {
        return;
    }
    DerbySelectBatterView* screen = UIScreenFactory::DerbySelectBatterView();
    // Init has to run before the selection is set at the end of this method: it builds the
    // buttons, subscribes to selection changes and leaves curHoverIndex at -1, so selecting the
    // start button neither sounds nor moves the cursor.
    controller->Init(this, screen != nullptr ? screen->Component() : nullptr, screen);
    Input().AddEventReceiver(SELECT, controller, &HRDBracketSetupMenuUIController::HandleSelectInput);
    Input().AddEventReceiver(BACK, controller, &HRDBracketSetupMenuUIController::HandleBackInput);
    Input().AddEventReceiver(ACTION_ONE, controller, &HRDBracketSetupMenuUIController::HandleControlInput);
    Input().AddEventReceiver(ACTION_TWO, controller, &HRDBracketSetupMenuUIController::HandleSwapInput);
    Input().AddEventReceiver(BUMPER_LEFT, controller, &HRDBracketSetupMenuUIController::HandleRandomizeInput);
    // Both axes share one handler, which tells them apart by the direction in the input state and
    // not by the input type.
    AddRepeatingDirectionalInputEventReceiver(ANALOG_VERTICAL, controller,
                                              &HRDBracketSetupMenuUIController::HandleDirectionalInput);
    AddRepeatingDirectionalInputEventReceiver(ANALOG_HORIZONTAL, controller,
                                              &HRDBracketSetupMenuUIController::HandleDirectionalInput);
    UIKitExtensions::SetSelectedObject(_StartGameButton, App::M().Device().Primary());
}

void HRD_BracketSetupView::OnDestroy() {
    // The flag lives in the global UI input, not in this view. If it stayed set after the view is
    // gone, later screens would inherit it.
    engine::UiInput::Get().SetIgnoresControllerInput(false);
    MenuUIView::OnDestroy();
}

void HRD_BracketSetupView::SetViewToRounds(int rounds) {
    if (bracketLayoutAnimator != nullptr) {
        // Any count other than 1 or 2 gets the three-round layout; the controller clamps the count
        // to 1 through 3 before calling.
        bracketLayoutAnimator->Play(rounds == 1 ? "1RoundLayout" : rounds == 2 ? "2RoundLayout" : "3RoundLayout");
    }
    SetStartButtonArrows(rounds == 1);
}

void HRD_BracketSetupView::SetStartButtonArrows(bool isOneRound) {
    if (_StartGameButton_round1Arrows != nullptr) {
        _StartGameButton_round1Arrows->SetActive(isOneRound);
    }
    if (_StartGameButton_roundMultipleArrows != nullptr) {
        _StartGameButton_roundMultipleArrows->SetActive(!isOneRound);
    }
}

void HRD_BracketSetupView::SetRegulationWarningVisible(bool visible) {
    if (messagebox != nullptr) {
        messagebox->SetBool(MSG_BOX_ANIM_SHOW, visible);
    }
}

// Reads the flag back from the animator, so there is no second copy of the warning's state to keep
// in step. Without a message box the answer is false.
bool HRD_BracketSetupView::IsWarningBoxShowing() const {
    return messagebox != nullptr && messagebox->GetBool(MSG_BOX_ANIM_SHOW);
}

// ---- the controller -------------------------------------------------------------------------------------------------

void HRDBracketSetupMenuUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                           UIScreenView* view) {
    View = dynamic_cast<HRD_BracketSetupView*>(element);
    if (View == nullptr) {
        return;
    }
    numberOfRounds = std::clamp(App::M().Settings().NumberOfRounds().GetValue(), 1, 3);
    // Each round halves the field, so the slots are a power of two: 1 round gives 2 slots, 2 give
    // 4 and 3 give 8.
    numberOfPlayerSlots = 1 << numberOfRounds;
    if (_model == nullptr) {
        _model = std::make_unique<HRDBracketSetupModel>();
        playerSlotViews.assign(static_cast<size_t>(numberOfPlayerSlots), {});
        const auto& anchors = numberOfRounds == 1   ? View->playerSlotParents_RD1
                              : numberOfRounds == 2 ? View->playerSlotParents_RD2
                                                    : View->playerSlotParents_RD3;
        for (int i = 0; i < numberOfPlayerSlots && i < static_cast<int>(anchors.size()); ++i) {
            auto* slot = App::V().Segment().Instantiate<HRD_BracketSetupPlayerSlotView>(
                eElementID::DerbyBracketPlayerSegment, anchors[static_cast<size_t>(i)], true);
            playerSlotViews[static_cast<size_t>(i)] = slot;
            // Before the first pitch there are no home runs or drives to show: their column gives its room to the
            // batter's name, which then keeps its full size.
            if (slot != nullptr && slot->HR != nullptr && slot->HR->GetNode().Parent() != nullptr) {
                slot->HR->GetNode().Parent()->SetActive(false);
            }
            // The model keeps this callback, so it captures a Ref and tests it before each redraw
            // instead of relying on a raw pointer to the slot.
            const engine::Ref<HRD_BracketSetupPlayerSlotView> slotRef = slot;
            _model->CreateNewPlayerModelToSlot(std::make_shared<HRDBracketSetupPlayerModelData>(),
                                               [slotRef](const HRDBracketSetupModel::Record& record) {
                                                   if (slotRef != nullptr) {
                                                       slotRef->UpdateViewBaseOnModel(record);
                                                   }
                                               });
        }
    }
    View->SetViewToRounds(numberOfRounds);
    // Rebuilt from scratch so that another Init does not list a button twice. Missing slots are
    // skipped and the start button goes last.
    View->buttons.clear();
    for (int i = 0; i < static_cast<int>(playerSlotViews.size()); ++i) {
        if (playerSlotViews[static_cast<size_t>(i)] == nullptr) {
            continue;
        }
        engine::Node& slotNode = playerSlotViews[static_cast<size_t>(i)]->GetNode();
        if (auto* id = slotNode.GetComponent<UIElementID>()) {
            // Gives the slots consecutive ids: index 0 gets DerbyBracketSlot1 and index 3 the id
            // three above it. The enum values for the slots must therefore stay contiguous.
            id->id = static_cast<eElementID>(engine::ToInt(eElementID::DerbyBracketSlot1) + i);
        }
        View->buttons.emplace_back(&slotNode);
    }
    if (View->_StartGameButton != nullptr) {
        View->buttons.emplace_back(View->_StartGameButton.Get());
    }
    const auto pool = ZarvoHomeRunDerbyPlayerList::GetHRDPlayerList();
    // Stops at the shorter of the two lists. A contestant without batter data is skipped, and that
    // slot keeps the blank record it was created with.
    for (int i = 0; i < _model->Count() && i < static_cast<int>(pool.size()); ++i) {
        const auto& contestant = pool[static_cast<size_t>(i)];
        if (contestant == nullptr || contestant->batterData == nullptr) {
            continue;
        }
        auto record = std::make_shared<HRDBracketSetupPlayerModelData>();
        const PlayerData& batter = *contestant->batterData;
        record->team = PlayerDataManager::Instance()->GetPlayerData(batter.Id())->Team();
        record->playerID = batter.Id();
        record->firstName = batter.FirstName();
        record->lastName = batter.LastName();
        record->state = SlotState::NORMAL;
        record->photo = TeamAssets::GetPlayerPicture(batter.Id(), i);
        // The first slot starts as the person's and the rest as the computer's. Its humanNumber 0
        // is drawn as "1", because the label adds one.
        record->control = i == 0 ? ControlType::P1 : ControlType::COM;
        record->humanNumber = i == 0 ? 0 : -1;
        // The node is activated before the model is updated, since the redraw sets the human flag
        // and the flash only on an animator that is active in the hierarchy.
        if (playerSlotViews[static_cast<size_t>(i)] != nullptr) {
            playerSlotViews[static_cast<size_t>(i)]->GetNode().SetActive(true);
        }
        _model->UpdatePlayerSlot(i, record);
    }
    MenuUIController::Init(element, component, view);
    View->SetControllerIndexForButtons(App::M().Device().Primary());
    engine::UiInput::Get().SetIgnoresControllerInput(true);
    if (UICameraController* camera = UIKitExtensions::GetController(App::M().Device().Primary())) {
        // Removing first keeps a repeated Init from subscribing twice, which would run the
        // selection handler twice for one change.
        camera->OnCurrentSelectionChanged.RemoveAll(this);
        camera->OnCurrentSelectionChanged.Add(this, &HRDBracketSetupMenuUIController::OnSelectionChanged);
    }
    // The swap has to be cleared before ChangeStartButtonState, which reads it to choose between
    // the normal and the locked look of the start button.
    firstSwapBracketIndex = -1;
    SetAllSlotsNormal();
    curHoverIndex = -1;
    ChangeStartButtonState(true);
    // The warning is for more than one slot under P1 control: one such slot is fine, two raise it.
    // The animator is touched only when the answer changes.
    const bool warn = std::ranges::count_if(*_model->GetBracketPlayerModelData(),
                                            [](const auto& record) { return record->control == ControlType::P1; }) > 1;
    if (warn != View->IsWarningBoxShowing()) {
        View->SetRegulationWarningVisible(warn);
    }
}

// The camera controller's event holds this object as a listener, so it has to be taken off before
// the object goes.
void HRDBracketSetupMenuUIController::OnDestroy() {
    if (UICameraController* camera = UIKitExtensions::GetController(App::M().Device().Primary())) {
        camera->OnCurrentSelectionChanged.RemoveAll(this);
    }
    MenuUIController::OnDestroy();
}

// Does nothing until Init has built the model and the slots. After that, enabling the screen again
// drops a pending swap and puts the cursor on the first slot.
void HRDBracketSetupMenuUIController::OnEnable() {
    if (_model == nullptr || playerSlotViews.empty()) {
        return;
    }
    ClearSwap();
    SetAllSlotsNormal();
    SetCurrentNavKeyHighlight(0);
}

// The common gate for the button handlers: a fresh press from the primary device while input is
// not suspended. It does not look at popups, so the handlers test for those themselves.
bool HRDBracketSetupMenuUIController::Accepts(Device device, UIInputState state) const {
    return View != nullptr && _model != nullptr && !View->Input().Suspended() && state == UIInputState::DOWN &&
           framework::DeviceExt::IsPrimary(device);
}

void HRDBracketSetupMenuUIController::OnSelectionChanged(engine::Node* selection) {
    // The mouse, and a screen reader of the kit's selection, move the cursor too.
    if (View == nullptr || App::M().Popup().open() || selection == nullptr) {
        return;
    }
    if (selection == View->_StartGameButton.Get()) {
        if (curHoverIndex != -1) {
            // The start button has no hover of its own that would sound, as the slots' have.
            UISound::Play(UISound::SoundType::eHighlight);
            SetCurrentNavKeyHighlight(-1);
        }
        return;
    }
    // The slot already under the cursor is skipped, which ends the echo when
    // SetCurrentNavKeyHighlight itself changes the selection. The slot waiting to be swapped is
    // skipped too, so the mouse cannot put the cursor on it.
    for (int i = 0; i < static_cast<int>(playerSlotViews.size()); ++i) {
        if (playerSlotViews[static_cast<size_t>(i)] != nullptr &&
            &playerSlotViews[static_cast<size_t>(i)]->GetNode() == selection && i != curHoverIndex &&
            i != firstSwapBracketIndex) {
            SetCurrentNavKeyHighlight(i);
            return;
        }
    }
}

// The one place that moves the cursor: it releases the old slot, marks the new one, updates the
// start button and prompts, and brings the kit's selection in line. Valid targets run from -1 to
// the last slot, so -1 to 7 with eight slots; others are ignored.
void HRDBracketSetupMenuUIController::SetCurrentNavKeyHighlight(int target) {
    if (target < -1 || target >= numberOfPlayerSlots || _model == nullptr) {
        return;
    }
    if (curHoverIndex >= 0) {
        // The first slot of a pending swap goes back to DISABLED and not to NORMAL, so it stays
        // marked while the cursor looks for its partner.
        _model->SetPlayerSlotState(curHoverIndex,
                                   curHoverIndex == firstSwapBracketIndex ? SlotState::DISABLED : SlotState::NORMAL);
    }
    if (target == -1) {
        ChangeStartButtonState(true);
    } else {
        ChangeStartButtonState(false);
        _model->SetPlayerSlotState(target, SlotState::HOVER);
    }
    // Stored before the selection is changed below. A selection event raised by that call then
    // finds the cursor already in place and does not start another move.
    curHoverIndex = target;
    engine::Node* selected =
        target == -1 ? View->_StartGameButton.Get() : &playerSlotViews[static_cast<size_t>(target)]->GetNode();
    if (UIKitExtensions::GetSelectedObject(App::M().Device().Primary()) != selected) {
        UIKitExtensions::SetSelectedObject(selected, App::M().Device().Primary());
    }
}

// Shows the start button as hovered or not, each in a normal and a locked form; the locked one is
// used while a swap is pending. It also shows the prompt bar that fits the cursor, so exactly one
// of the two is active when both exist.
void HRDBracketSetupMenuUIController::ChangeStartButtonState(bool cursorOnStart) {
    const bool swap = firstSwapBracketIndex != -1;
    if (!swap) {
        PlayStartButton(View->_StartGameButton, cursorOnStart ? "HoverIdle" : "Normal",
                        cursorOnStart ? "Hover" : "Normal");
    } else {
        PlayStartButton(View->_StartGameButton, cursorOnStart ? "Locked_HoverIdle" : "Locked_Init",
                        cursorOnStart ? "Locked_Hover" : "Locked_Init");
    }
    if (View->promptBarSlot != nullptr) {
        View->promptBarSlot->GetNode().SetActive(!cursorOnStart);
    }
    if (View->promptBarStart != nullptr) {
        View->promptBarStart->GetNode().SetActive(cursorOnStart);
        View->promptBarStart->LockPrompt(Hint::b_L1, swap);
        View->promptBarStart->LockPrompt(Hint::button_1, swap);
    }
}

// Works out where a direction leads without moving anything; no value means the input has no
// effect. With several rounds the slots form two columns around the start button: of eight, 0 to 3
// are on the left and 4 to 7 on the right. With one round the two slots lie side by side, and up
// leads to the start button.
std::optional<int> HRDBracketSetupMenuUIController::NavigationTarget(UIInputState direction) const {
    const int n = numberOfPlayerSlots;
    const int h = n / 2;
    const int cursor = curHoverIndex;
    const int swap = firstSwapBracketIndex;
    const bool vertical = direction == UIInputState::UP || direction == UIInputState::DOWN;
    if (vertical) {
        const bool up = direction == UIInputState::UP;
        const auto step = [&](int from) {
            if (numberOfRounds == 1) {
                if (up) {
                    return -1;
                }
                if (from == -1) {
                    // Coming down from the start button lands on slot 0, or on slot 1 when slot 0
                    // is waiting to be swapped.
                    return swap == 0 ? 1 : 0;
                }
                return from;
            }
            if (from == -1) {
                return -1;
            }
            int target = from + (up ? -1 : 1);
            // Without the clamp, up from slot 0 would give -1, which means the start button; with
            // several rounds that is reached sideways only.
            target = std::clamp(target, 0, n - 1);
            // Keeps the cursor in its column. With eight slots, down from 3 would give 4, the top
            // of the right column, so it is put back to 3; up from 4 is likewise held at 4.
            if (!up && from == h - 1) {
                target = h - 1;
            }
            if (up && from == h) {
                target = h;
            }
            return target;
        };
        int target = step(cursor);
        // Steps over the slot waiting to be swapped. With the cursor on 0 and the swap on 1, down
        // gives 2. With the cursor on 2 and the swap on 3, the second step stays at 3, so there is
        // no target.
        if (swap != -1 && target == swap) {
            target = step(target);
            if (target == swap) {
                return std::nullopt;
            }
        }
        if (target == cursor) {
            // At the end of a column the cursor's own slot is returned, so the input counts as
            // handled and the slot is highlighted again without a sound. With one round, or on the
            // start button, it counts as unhandled.
            return numberOfRounds == 1 || cursor == -1 ? std::nullopt : std::optional(target);
        }
        return target;
    }
    const bool right = direction == UIInputState::RIGHT;
    if (direction != UIInputState::LEFT && !right) {
        return std::nullopt;
    }
    int target = cursor;
    // The start button is a stop between the top slots of the two columns. With eight slots, right
    // leads from 0 to the button and then to 4, and left goes back the same way.
    if (numberOfRounds > 1 && cursor == -1) {
        target = right ? h : 0;
    } else if (numberOfRounds > 1 && ((right && cursor == 0) || (!right && cursor == h))) {
        target = -1;
    } else if (cursor == -1) {
        return std::nullopt;
    } else if (!right && cursor >= h) {
        // Below the top row, a sideways move crosses straight to the same row of the other column:
        // with eight slots, right from 1 gives 5 and left from 6 gives 2. With one round it simply
        // joins slots 0 and 1.
        target = cursor - h;
    } else if (right && cursor < h) {
        target = cursor + h;
    } else {
        return std::nullopt;
    }
    // Unlike a vertical move, a sideways one does not look for a slot beyond the locked one; it is
    // refused.
    if (swap != -1 && target == swap) {
        return std::nullopt;
    }
    return target;
}

bool HRDBracketSetupMenuUIController::HandleDirectionalInput(UIElement*, Device device, UIInputType,
                                                             UIInputState state) {
    if (View == nullptr || View->Input().Suspended() || !framework::DeviceExt::IsPrimary(device) ||
        App::M().Popup().open()) {
        return false;
    }
    const auto target = NavigationTarget(state);
    if (!target.has_value()) {
        return false;
    }
    nextHoverIndex = *target;
    if (nextHoverIndex != curHoverIndex) {
        UISound::Play(UISound::SoundType::eHighlight);
    }
    SetCurrentNavKeyHighlight(nextHoverIndex);
    return true;
}

// Starts the derby from the start button, or opens the batter choice for the slot under the
// cursor.
bool HRDBracketSetupMenuUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                        UIInputState state) {
    if (!Accepts(device, state) || App::M().Popup().open()) {
        return false;
    }
    if (curHoverIndex == -1) {
        // A pending swap blocks the start. The button only plays its locked click, and the press
        // is reported as unhandled.
        if (firstSwapBracketIndex != -1) {
            PlayStartButton(View->_StartGameButton, "", "Locked_Click");
            return false;
        }
        StartDerby(device);
        return true;
    }
    OpenChooseBatter(curHoverIndex);
    return true;
}

// Gathers the settings and the bracket into a DerbyData and raises it to whoever listens for the
// start of a derby.
void HRDBracketSetupMenuUIController::StartDerby(Device device) {
    UISound::Play(UISound::SoundType::eSelect);
    SettingsModels& settings = App::M().Settings();
    GameSetup::Current().SetStadiumOverrideTeam(settings.Stadium().GetValue());
    GameSetup::Current().SetGameMode(eGameMode::Derby);
    const auto batters = _model->GetBracketPlayerModelData();
    auto data = std::make_shared<DerbyData>(DerbyGame::ConstantsForANewDerby(), numberOfRounds,
                                            static_cast<float>(settings.RoundTime().GetValue()), batters.get());
    // Set before the event is raised, so listeners receive the data complete.
    data->musicOn = settings.Music().GetValue();
    engine::UiInput::Get().SetIgnoresControllerInput(false);
    DerbyGame::Events().DerbyContextStart.Raise(data);
    if (BladeScreenWipe* wipe = BladeScreenWipe::Instance()) {
        wipe->WipeScreenToStateWithDelay(0.0f, BladeScreenWipe::eWipeState::Closed);
    }
    // With input suspended, Accepts refuses further presses, so a second press during the wipe
    // cannot start another derby.
    View->Input().Suspend();
}

// Seeds the popup's model with the slot's present batter, then creates the popup. The choice comes
// back through that same model when HandlePopupViewChanged sees the popup close.
void HRDBracketSetupMenuUIController::OpenChooseBatter(int slot) {
    const auto records = _model->GetBracketPlayerModelData();
    const int playerId = (*records)[static_cast<size_t>(slot)]->playerID;
    App::M().HRDBracketChooseBatter().InitBatterModelData(playerId, slot, numberOfPlayerSlots);
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::DerbyBracketChooseBatter);
    if (popup == nullptr) {
        return;
    }
    // Released only once the popup exists, so a failed creation leaves this screen's hold on the
    // flag as it was. The hold is taken again when the popup closes.
    engine::UiInput::Get().SetIgnoresControllerInput(false);
    if (auto* panel = popup->GetComponentInChildren<PlayerInfoPlanelHRDBatterSelect>(true)) {
        panel->UpdateAndRedraw(playerId);
    }
    // Activated last, after the panel has been redrawn for the current batter.
    popup->GetNode().SetActive(true);
}

// Called for opening and closing alike. _popupWasOpen remembers an opening, so the work below runs
// once per close and not for a change with no popup before it.
void HRDBracketSetupMenuUIController::HandlePopupViewChanged(PopupUIView* popup) {
    MenuUIController::HandlePopupViewChanged(popup);
    const bool open = App::M().Popup().open();
    if (open) {
        // Noted while the popup is still open, because by the time the close is handled there is
        // no open popup left to ask.
        controllerDisconnectWasOpen = App::M().Popup().IsControllerDisconnectPopupOpen();
        _popupWasOpen = true;
        return;
    }
    if (!_popupWasOpen) {
        return;
    }
    _popupWasOpen = false;
    engine::UiInput::Get().SetIgnoresControllerInput(true);
    // Only the choose-batter popup hands a batter back; any other popup that closes leaves the slot alone.
    if (!controllerDisconnectWasOpen && curHoverIndex >= 0) {
        UISound::Play(UISound::SoundType::eSelect);
        FillSlot(curHoverIndex, App::M().HRDBracketChooseBatter().Data().playerID);
        // Comes after FillSlot has fetched the new portrait, so the clearing follows the
        // replacement of the old one.
        TeamAssets::UnloadUnusedPortraits();
    }
    controllerDisconnectWasOpen = false;
    if (curHoverIndex >= 0) {
        // Same index, but not idle: it marks the slot as hovered again and takes the kit's
        // selection back if the popup had moved it.
        SetCurrentNavKeyHighlight(curHoverIndex);
    }
}

// Replaces the batter in a slot. An id with no player data leaves the slot unchanged.
void HRDBracketSetupMenuUIController::FillSlot(int slot, int playerId) {
    const auto player = PlayerDataManager::Instance()->GetPlayerData(playerId);
    if (player == nullptr) {
        return;
    }
    // The update takes the names and the photo by pointer, so they are kept in locals that last
    // through the call.
    const std::string first = player->FirstName();
    const std::string last = player->LastName();
    const auto photo = TeamAssets::GetPlayerPicture(player->Id(), slot);
    _model->UpdatePlayerSlot(slot, player->Id(), &first, &last, engine::ToInt(player->Team()), &photo,
                             ControlType::NONE, SlotState::NONE);
}

void HRDBracketSetupMenuUIController::ClearSwap() {
    firstSwapBracketIndex = -1;
}

void HRDBracketSetupMenuUIController::SetAllSlotsNormal() {
    for (int i = 0; i < _model->Count(); ++i) {
        _model->SetPlayerSlotState(i, SlotState::NORMAL);
    }
}

// Covers the slot prompt bar only; the same two prompts on the start button's bar are locked in
// ChangeStartButtonState.
void HRDBracketSetupMenuUIController::LockSwapHints(bool locked) {
    if (View->promptBarSlot != nullptr) {
        View->promptBarSlot->LockPrompt(Hint::b_L1, locked);
        View->promptBarSlot->LockPrompt(Hint::button_1, locked);
    }
}

// Moves the slot under the cursor on to its next control type. The start button has no control
// type, so a cursor at -1 is refused.
bool HRDBracketSetupMenuUIController::HandleControlInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!Accepts(device, state) || curHoverIndex < 0 || App::M().Popup().open()) {
        return false;
    }
    const auto records = _model->GetBracketPlayerModelData();
    if ((*records)[static_cast<size_t>(curHoverIndex)]->state == SlotState::HOVER) {
        _model->IncreasePlayerSlotControlType(curHoverIndex);
        SetCurrentNavKeyHighlight(curHoverIndex);
    }
    // Numbers the person's slots again, in slot order, and redraws them all.
    const auto numbered = _model->GetBracketPlayerModelData();
    // The redraw pairs records and views by index, so it runs only when both lists have the same
    // length.
    if (static_cast<int>(numbered->size()) == static_cast<int>(playerSlotViews.size())) {
        for (size_t i = 0; i < numbered->size(); ++i) {
            if (playerSlotViews[i] != nullptr) {
                playerSlotViews[i]->UpdateViewBaseOnModel((*numbered)[i]);
            }
        }
    }
    engine::Global<engine::Audio>().Play("sfx_ui_ready");
    const bool warn =
        std::ranges::count_if(*numbered, [](const auto& record) { return record->control == ControlType::P1; }) > 1;
    if (warn != View->IsWarningBoxShowing()) {
        View->SetRegulationWarningVisible(warn);
    }
    return true;
}

// Takes two presses: the first marks a slot, the second exchanges it with the slot under the
// cursor. The cursor cannot come to rest on the marked slot in between, so the two indices differ.
bool HRDBracketSetupMenuUIController::HandleSwapInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!Accepts(device, state) || curHoverIndex < 0 || App::M().Popup().open()) {
        return false;
    }
    if (firstSwapBracketIndex == -1) {
        // Set before the cursor moves on, so that SetCurrentNavKeyHighlight leaves this slot
        // DISABLED and not NORMAL.
        firstSwapBracketIndex = curHoverIndex;
        // Wraps round, so marking the last slot sends the cursor to the first: with eight slots,
        // (7 + 1) % 8 is 0.
        SetCurrentNavKeyHighlight((curHoverIndex + 1) % numberOfPlayerSlots);
        LockSwapHints(true);
    } else {
        engine::Global<engine::Audio>().Play("sfx_ui_swap_home");
        _model->SwapBracketPosition(firstSwapBracketIndex, curHoverIndex);
        // The swap is cleared and all slots made normal before the highlight returns. In another
        // order the marked slot would stay locked, or the cursor's slot would lose its hover.
        ClearSwap();
        SetAllSlotsNormal();
        SetCurrentNavKeyHighlight(curHoverIndex);
        LockSwapHints(false);
    }
    ChangeStartButtonState(false);
    return true;
}

// Shuffles the bracket, from a slot or from the start button. It is refused during a swap, whose
// stored index would otherwise point at a different batter afterwards.
bool HRDBracketSetupMenuUIController::HandleRandomizeInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!Accepts(device, state) || firstSwapBracketIndex != -1 || App::M().Popup().open()) {
        return false;
    }
    engine::Global<engine::Audio>().Play("sfx_ui_random");
    _model->RandomizeBracket();
    SetAllSlotsNormal();
    // All slots have just been made normal, so the cursor is forgotten and the highlight starts at
    // slot 0 with no old slot to release.
    curHoverIndex = -1;
    SetCurrentNavKeyHighlight(0);
    return true;
}

// Back has two meanings: with no swap pending it leaves the screen, and during a swap it cancels
// the swap and stays.
bool HRDBracketSetupMenuUIController::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (View == nullptr || !View->focused() || state != UIInputState::DOWN || App::M().Popup().open()) {
        return false;
    }
    if (firstSwapBracketIndex == -1) {
        UISound::Play(UISound::SoundType::eBack);
        engine::UiInput::Get().SetIgnoresControllerInput(false);
        if (OwningComponent() != nullptr) {
            OwningComponent()->ContextMgr().RequestContextBackTransition({}, {}, device);
        }
        App::M().Settings().launchSettingsWithDefault = false;
        // Stops further input here while the transition back is under way.
        View->Input().Suspend();
        return true;
    }
    if (curHoverIndex >= 0) {
        // Cancelling restores the look only. The model's order has not been touched yet, because
        // the exchange happens on the second press.
        ClearSwap();
        SetAllSlotsNormal();
        SetCurrentNavKeyHighlight(curHoverIndex);
        LockSwapHints(false);
    }
    ChangeStartButtonState(false);
    return true;
}

// ---- context --------------------------------------------------------------------------------------------------------

DerbySelectBatterContext::DerbySelectBatterContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                   std::string_view uiLayerName, UIScreenID uiScreenId)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<DerbySelectBatterComponent>();
}

DerbySelectBatterComponent::DerbySelectBatterComponent()
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 1, 1}, framework::GFContextRunScope::eRunWhenEntered) {}

// Prefers the view's own primary device and falls back to the application's when the view does not
// exist.
Device DerbySelectBatterComponent::GetDevice() {
    DerbySelectBatterView* view = UIScreenFactory::DerbySelectBatterView();
    return view != nullptr ? view->PrimaryDevice() : App::M().Device().Primary();
}

// Gives the view this component first, because the controller's Init later takes it from there and
// the back transition is requested through it. There is nothing to wait for, so a finished task is
// returned.
framework::GFAsyncTaskPtr DerbySelectBatterComponent::Enter(std::uint32_t actionTaskUid) {
    if (DerbySelectBatterView* view = UIScreenFactory::DerbySelectBatterView()) {
        view->SetComponent(this);
    }
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    return DoneTask();
}

framework::GFAsyncTaskPtr DerbySelectBatterComponent::Leave(std::uint32_t actionTaskUid) {
    // Releases the flag whichever way the context is left, also when neither the start nor the
    // back handler has done so.
    engine::UiInput::Get().SetIgnoresControllerInput(false);
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    return DoneTask();
}

}  // namespace game
