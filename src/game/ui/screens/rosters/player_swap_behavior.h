#pragma once

#include <vector>

#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/models/stepper_model.h"

namespace game {

class PromptManager;
class RosterRowInfo;

/// The base of the screens on which one row is picked and then another, and the two exchange either their players or
/// their positions. A subclass that overrides a hook calls this one's.
class PlayerSwapBehavior : public MenuUIView {
public:
    enum class SwapType { None, Player, Position };

    engine::Ref<PromptManager> Prompts;
    /// The subclass keeps it on the row that the user is at.
    engine::Ref<RosterRowInfo> CurrentHighlightedRow;

    /// The first half of the swap that is under way.
    RosterRowInfo* SelectedRow() const { return _selectedRow; }
    void SetSelectedRow(RosterRowInfo* row);
    bool IsSwitchingPlayer() const { return _swapType == SwapType::Player; }
    bool IsSwitchingPosition() const { return _swapType == SwapType::Position; }

    virtual bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    /// One step of an exchange of players, on the highlighted row. Batting slots stay with the rows.
    virtual void RequestSwap(RosterRowInfo* row);
    virtual void CancelSwap();
    void ClearSelection(bool wasCanceled);
    /// Of the selected and the highlighted row; the swap stays under way.
    void SwapPositions() const;

    virtual bool CanStartSwap(RosterRowInfo* row) { return true; }
    virtual bool CanFinishSwap(RosterRowInfo* row) { return true; }
    virtual void OnStartLineupSwap() { SetSwapType(SwapType::Player); }
    /// Both rows are null after a cancel.
    virtual void OnFinishLineupSwap(RosterRowInfo* swap1, RosterRowInfo* swap2) { SetSwapType(SwapType::None); }
    virtual void OnStartFieldingSwap() { SetSwapType(SwapType::Position); }
    virtual void OnFinishFieldingSwap() { SetSwapType(SwapType::None); }

    void LockTriggerPrompts() const { PlayOnTriggers("Lock"); }
    void UnlockTriggerPrompts() const { PlayOnTriggers("Unlock"); }

    void OnStart() override;

protected:
    engine::Ref<RosterRowInfo> _selectedRow;
    SwapType _swapType = SwapType::None;

private:
    ENGINE_DESCRIBED(PlayerSwapBehavior);

    void SetSwapType(SwapType swapType);
    void PlayOnTriggers(std::string_view state) const;
    void PlaySwapSound() const;

    std::vector<engine::Ref<engine::Node>> _triggerAnimators;
};

/// The hand is the opposing starter's.
ENGINE_ENUM(eLineupType, LHnoDH, LHwDH, RHnoDH, RHwDH, Rotation, Count);

/// Which of a club's lineups the roster screens show.
class LineupModel : public StepperModel<eLineupType> {
public:
    LineupModel();

    std::vector<CommonButtonData> GetCommonDataArray() override;
};

}  // namespace game
