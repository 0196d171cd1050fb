/*
 * Loads the table of bindings, checks it, and answers which key or controller button stands for an
 * input. The lookups share `FirstControlOf`, which goes through the bindings in their listed
 * order, so that order decides the answer. `OnLoaded` refuses a bad table by throwing.
 */
#include "game/input/input_bindings.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {
namespace {

// The list to search is passed as a pointer to member, so one search serves keys, negative keys
// and buttons. A binding that names the input but has nothing in that list is passed over: if the
// first has only buttons and the second has keys, `KeyOf` gives the second's first key. `when`
// plays no part in the choice.
template <class Control>
std::optional<Control> FirstControlOf(const std::vector<InputBinding>& bindings, InputUtils::eInput input,
                                      std::vector<Control> InputBinding::* controls, bool onlyUnheld = false) {
    for (const InputBinding& binding : bindings) {
        if (onlyUnheld && binding.minimumHold > 0.0f) {
            continue;
        }
        if (std::ranges::count(binding.inputs, input) > 0 && !(binding.*controls).empty()) {
            return (binding.*controls).front();
        }
    }
    return std::nullopt;
}

}  // namespace

ENGINE_TYPE(InputBinding) {
    ENGINE_FIELD(inputs);
    ENGINE_FIELD(when);
    ENGINE_FIELD(keys);
    ENGINE_FIELD(negativeKeys);
    ENGINE_FIELD(buttons);
    ENGINE_FIELD(negativeButtons);
    ENGINE_FIELD(axes);
    ENGINE_FIELD(minimumHold);
}

ENGINE_TYPE(InputBindings, engine::Asset) {
    ENGINE_FIELD(deadZone);
    ENGINE_FIELD(bindings);
}

std::shared_ptr<InputBindings> InputBindings::Shipped() {
    return engine::LoadAsset<InputBindings>("input/bindings.json");
}

engine::Key InputBindings::KeyOf(InputUtils::eInput input) const {
    return FirstControlOf(bindings, input, &InputBinding::keys).value_or(engine::Key::None);
}

engine::Key InputBindings::NegativeKeyOf(InputUtils::eInput input) const {
    return FirstControlOf(bindings, input, &InputBinding::negativeKeys).value_or(engine::Key::None);
}

std::optional<engine::PadButton> InputBindings::ButtonOf(InputUtils::eInput input) const {
    return FirstControlOf(bindings, input, &InputBinding::buttons);
}

engine::Key InputBindings::UnheldKeyOf(InputUtils::eInput input) const {
    return FirstControlOf(bindings, input, &InputBinding::keys, true).value_or(engine::Key::None);
}

std::optional<engine::PadButton> InputBindings::UnheldButtonOf(InputUtils::eInput input) const {
    return FirstControlOf(bindings, input, &InputBinding::buttons, true);
}

void InputBindings::OnLoaded() {
    if (deadZone < 0.0f || deadZone >= 1.0f) {
        throw std::invalid_argument("deadZone must be at least 0 and below 1");
    }
    for (const InputBinding& binding : bindings) {
        // `NumInputs` equals `kInputCount`, so as an index it would lie one past the end of an
        // array with a slot for each input.
        if (std::ranges::count(binding.inputs, InputUtils::eInput::NumInputs) > 0) {
            throw std::invalid_argument("NumInputs is not an input");
        }
    }
}

}  // namespace game
