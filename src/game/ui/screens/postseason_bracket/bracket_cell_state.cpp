#include "game/ui/screens/postseason_bracket/bracket_cell_state.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace game {

namespace {

constexpr float kCellThroughAlpha = 1.0f;
constexpr float kCellOutAlpha = 0.45f;
constexpr float kCellUndecidedAlpha = 0.35f;
constexpr float kCellDisabledAlpha = 0.2f;

float CellAlphaOf(std::string_view state) {
    if (state == "Active" || state == "Won") {
        return kCellThroughAlpha;
    }
    if (state == "Lost") {
        return kCellOutAlpha;
    }
    return state == "Inactive" ? kCellUndecidedAlpha : kCellDisabledAlpha;
}

}  // namespace

ENGINE_TYPE(BracketCellLook, engine::Component) {
    ENGINE_FIELD(wonMark);
    ENGINE_FIELD(undecidedMark);
}

void BracketCellLook::Set(engine::Node* cell, std::string_view state) {
    if (cell == nullptr) {
        return;
    }
    auto* animator = cell->GetComponent<engine::Animator>();
    if (animator != nullptr) {
        // "Disabled" is played as it stands; "Inactive" has no transition state of its own, and a cell already in
        // its state is left alone so that a redraw does not restart it.
        if (state == "Disabled") {
            animator->Play(std::string(state), 0);
        } else if (!animator->CurrentState(0).IsName(state)) {
            animator->Play(state == "Inactive" ? std::string(state) : "Transition_" + std::string(state), 0);
        }
    }
    if (auto* look = cell->GetComponent<BracketCellLook>()) {
        look->_state = state;
        // The animator's states give the look where there is one.
        if (animator == nullptr) {
            look->Apply(state);
        }
    }
}

void BracketCellLook::Apply(std::string_view state) {
    _state = state;
    if (auto* widget = GetNode().GetComponent<engine::Widget>()) {
        widget->SetAlpha(CellAlphaOf(state));
    }
    if (wonMark) {
        wonMark->SetActive(state == "Won");
    }
    if (undecidedMark) {
        undecidedMark->SetActive(state == "Inactive" || state == "Disabled");
    }
}

}  // namespace game
