#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/input/key.h"
#include "game/input/input_utils.h"

namespace game {

/// A match has the input while it is being played; its menus and popups take it back.
ENGINE_ENUM(eInputScope, Always, Menus, Play);

/// Keys and controller parts that drive some logical inputs.
struct InputBinding {
    std::vector<InputUtils::eInput> inputs;
    /// Where the binding applies: always, in the menus only or in play only.
    eInputScope when = eInputScope::Always;
    /// These give 1, and the negative ones -1.
    std::vector<engine::Key> keys;
    std::vector<engine::Key> negativeKeys;
    std::vector<engine::PadButton> buttons;
    std::vector<engine::PadButton> negativeButtons;
    std::vector<engine::PadAxis> axes;
    /// However short the press, the inputs stay held for this many seconds.
    float minimumHold = 0.0f;

    ENGINE_DESCRIBED(InputBinding);
};

/// Which key and which part of a controller does what.
class InputBindings : public engine::Asset {
public:
    static std::shared_ptr<InputBindings> Shipped();

    /// The key and the button that prompts show for an input: those of its first binding that has one.
    engine::Key KeyOf(InputUtils::eInput input) const;
    /// The key that drives an axis the other way.
    engine::Key NegativeKeyOf(InputUtils::eInput input) const;
    std::optional<engine::PadButton> ButtonOf(InputUtils::eInput input) const;
    /// The same among the bindings that do not hold a short press: a quick tap of these can be let go in time.
    engine::Key UnheldKeyOf(InputUtils::eInput input) const;
    std::optional<engine::PadButton> UnheldButtonOf(InputUtils::eInput input) const;

    /// The share of a stick's or trigger's travel that counts as rest.
    float deadZone = 0.2f;
    std::vector<InputBinding> bindings;

    void OnLoaded() override;

private:
    ENGINE_DESCRIBED(InputBindings);
};

}  // namespace game
