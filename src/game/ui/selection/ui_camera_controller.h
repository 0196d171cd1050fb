#pragma once

#include <span>

#include "engine/core/lifetime/event.h"
#include "engine/scene/node.h"
#include "game/ui/framework/elements/ui_input.h"

namespace game {

/// One device's selection: the node of the current menu or popup that its user points at.
class UICameraController : public engine::Trackable {
public:
    engine::Event<engine::Node*> OnCurrentSelectionChanged;

    engine::Node* CurrentSelection() const { return _currentSelection; }
    /// Sends no notices, to the node or to the peer. Null and click blockers are refused.
    void SetCurrentSelection(engine::Node* value);
    /// Waits to be applied at the end of the frame.
    engine::Node* NextSelection() const { return _nextSelection; }
    void SetNextSelection(engine::Node* value) { _nextSelection = value; }
    void MoveNextSelection();
    void PushSelection() { _savedSelection = _currentSelection; }
    void PopSelection() { SetCurrentSelection(_savedSelection); }

    /// The neighbour, among the buttons of the selection's view, of a node or of the selection itself. Null at the
    /// edge; a node that is not one of those buttons is its own neighbour.
    engine::Node* GetSelection(UIInputState state, engine::Node* selection = nullptr) const;
    /// The nearest reachable candidate within 45 degrees of the direction.
    static engine::Node* GetNeighbor(std::span<engine::Node* const> candidates, const engine::Node& go,
                                     UIInputState state);
    /// In degrees; negative when the second point lies below the first.
    static float AngleTo(engine::Vec3 vec1, engine::Vec3 vec2, engine::Vec3 direction);

    int GetMenuNeighborsCount() const;
    int GetPopupNeighborsCount() const;
    /// Screens call it when their buttons change. Neighbours are found afresh for each press, so nothing goes stale.
    void Reset() {}

    /// Whether the pointer has been dealt with for this frame. Also shows the selection afresh on the cancel key.
    bool HandleUpdate(int idx);

private:
    std::vector<engine::Node*> ViewButtons() const;

    engine::Ref<engine::Node> _currentSelection;
    engine::Ref<engine::Node> _savedSelection;
    engine::Ref<engine::Node> _nextSelection;
};

}  // namespace game
