/*
 * Runs the two-press swap of players in a roster list. The first press picks a row, kept in
 * _selectedRow; a second press on the same row calls the swap off, and one on another row
 * exchanges the two players. OnStartLineupSwap and OnFinishLineupSwap are told of the start and
 * the end. SwapPositions exchanges only the positions and leaves the players in their rows.
 * LineupModel supplies the lineup types to choose from.
 */
#include "game/ui/screens/rosters/player_swap_behavior.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/text_table.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

ENGINE_TYPE(PlayerSwapBehavior, MenuUIView) {
    ENGINE_FIELD(Prompts);
    ENGINE_FIELD(_triggerAnimators);
}

void PlayerSwapBehavior::OnStart() {
    MenuUIView::OnStart();
    Input().AddEventReceiver(UIInputType::SELECT, this, &PlayerSwapBehavior::HandleSelectInput);
    UnlockTriggerPrompts();
}

// Only the press counts, not the release. A press from a device that doesn't navigate this node
// finds no selection and swaps nothing, yet is still reported as handled.
bool PlayerSwapBehavior::HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (state != UIInputState::DOWN) {
        return false;
    }
    const engine::Node* selection =
        NavigationDevice(&GetNode()) == device ? UIKitExtensions::GetSelectedObject(device) : nullptr;
    if (auto* row = selection != nullptr ? selection->GetComponent<RosterRowInfo>() : nullptr) {
        RequestSwap(row);
    }
    return true;
}

void PlayerSwapBehavior::SetSelectedRow(RosterRowInfo* row) {
    if (_selectedRow) {
        _selectedRow->SetSwapping(false);
    }
    _selectedRow = row;
    if (row != nullptr) {
        row->SetSwapping(true);
    }
}

// The argument goes unused: the row acted on is CurrentHighlightedRow.
void PlayerSwapBehavior::RequestSwap(RosterRowInfo* /*row*/) {
    RosterRowInfo* second = CurrentHighlightedRow;
    RosterRowInfo* first = _selectedRow;
    if (second == nullptr || IsSwitchingPosition()) {
        return;
    }
    if (first == nullptr) {
        if (CanStartSwap(second)) {
            UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric, true);
            // The pick takes no press of its own until the swap ends; the keys' select still calls it off.
            MenuUtils::EnableAllButtonsForObject(&second->GetNode(), false);
            SetSelectedRow(second);
            OnStartLineupSwap();
        }
    } else if (first == second) {
        CancelSwap();
    } else if (CanFinishSwap(second)) {
        // Numbers stay with the rows while the players change places: with A at 2 and B at 5, B
        // takes 2 in the first row and A takes 5 in the second. The shared pointer keeps A at hand
        // for the second Redraw, whatever the first one does to first->data.
        const std::shared_ptr<RostersPlayerData> moving = first->data;
        std::swap(moving->LineupNumber, second->data->LineupNumber);
        std::swap(moving->DisplayLineupNumber, second->data->DisplayLineupNumber);
        first->Redraw(second->data);
        second->Redraw(moving);
        // Has to precede SetSelectedRow(nullptr), since it reads the data of _selectedRow.
        PlaySwapSound();
        // The rows' new players are the news here; only a change of positions flashes the rows.
        first->SetSelectable(true);
        SetSelectedRow(nullptr);
        OnFinishLineupSwap(first, second);
    }
}

void PlayerSwapBehavior::CancelSwap() {
    ClearSelection(true);
    // Null rows tell the hook that nothing was exchanged.
    OnFinishLineupSwap(nullptr, nullptr);
    UnlockTriggerPrompts();
}

void PlayerSwapBehavior::ClearSelection(bool wasCanceled) {
    // Held locally because SetSelectedRow(nullptr) empties the member while PlaySwapped() still
    // needs the row.
    const RosterRowInfo* row = _selectedRow;
    if (row == nullptr) {
        framework::Log::Warning("Tried to complete or cancel a roster menu swap, but there was no selected row!");
        return;
    }
    MenuUtils::PlayUnlessCurrent(&row->GetNode(), "HighlightOff");
    row->SetSelectable(true);
    SetSelectedRow(nullptr);
    if (wasCanceled) {
        return;
    }
    row->PlaySwapped();
    if (CurrentHighlightedRow) {
        CurrentHighlightedRow->PlaySwapped();
    }
}

// Needs both a selected and a highlighted row, so it has to run before ClearSelection() drops the
// former.
void PlayerSwapBehavior::SwapPositions() const {
    std::swap(CurrentHighlightedRow->data->Position, _selectedRow->data->Position);
    CurrentHighlightedRow->Redraw(CurrentHighlightedRow->data);
    _selectedRow->Redraw(_selectedRow->data);
    PlaySwapSound();
}

void PlayerSwapBehavior::PlaySwapSound() const {
    // Judged after the exchange; one player out of position is enough for the warning sound.
    const bool isOutOfPosition =
        _selectedRow->data->IsOutOfPosition() || CurrentHighlightedRow->data->IsOutOfPosition();
    UISound::Play(UISound::SoundType::eSelect,
                  isOutOfPosition ? UISound::SoundEvent::eWarning : UISound::SoundEvent::eGeneric, true);
}

void PlayerSwapBehavior::SetSwapType(SwapType swapType) {
    _swapType = swapType;
    PlayOnTriggers(swapType == SwapType::None ? "Unlock" : "Lock");
}

void PlayerSwapBehavior::PlayOnTriggers(std::string_view state) const {
    for (const engine::Node* prompt : _triggerAnimators) {
        MenuUtils::PlayUnlessCurrent(prompt, state);
    }
}

LineupModel::LineupModel()
    : StepperModel(
          {eLineupType::RHwDH, eLineupType::RHnoDH, eLineupType::LHwDH, eLineupType::LHnoDH, eLineupType::Rotation}) {}

std::vector<CommonButtonData> LineupModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    for (const eLineupType type : Data().Values) {
        const int value = engine::ToInt(type);
        // The keys count from one: a type of value 0 takes its label from LineupFilterType1, while
        // its Uid stays 0.
        choices.push_back({.Uid = value, .Label = engine::Localize(fmt::format("LineupFilterType{}", value + 1))});
    }
    return choices;
}

}  // namespace game
