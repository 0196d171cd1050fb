#pragma once

#include <string>
#include <string_view>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

/// The look of a bracket cell or of a league champion: "Active", "Inactive", "Won", "Lost" or "Disabled". The cell
/// fades with the state and lights its mark when its club went through: by its animator's states, or, for a template
/// without an animator, by itself.
class BracketCellLook : public engine::Component {
public:
    /// Plays the state on the cell's animator, if it has one (through its "Transition_" state, except for "Inactive"
    /// and "Disabled"), and gives the cell that look.
    static void Set(engine::Node* cell, std::string_view state);

    const std::string& State() const { return _state; }

private:
    ENGINE_DESCRIBED(BracketCellLook);

    void Apply(std::string_view state);

    std::string _state;
    /// Shown while the club is through.
    engine::Ref<engine::Node> wonMark;
    /// Shown while the place has no club yet.
    engine::Ref<engine::Node> undecidedMark;
};

}  // namespace game
