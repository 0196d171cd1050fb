#pragma once

#include "engine/core/lifetime/event.h"
#include "engine/scene/component.h"
#include "game/input/input_utils.h"

namespace game {

/// Touch widgets update before whatever reads the inputs that they write.
inline constexpr int kTouchWidgetOrder = -100;

/// Writes an input of controller 0, which is the one that all touch widgets stand in for.
void WriteTouchInput(InputUtils::eInput input, float power);
float ReadTouchAxis(InputUtils::eInput input);
/// Whether something is held down and the pointer is on this widget.
bool IsFingerOn(const engine::Node& widget);

/// The base of the touch widgets that send inputs.
class MobileInputListener : public engine::Component {
public:
    static constexpr int kDefaultOrder = kTouchWidgetOrder;

    engine::Event<> InputSent;

private:
    ENGINE_DESCRIBED(MobileInputListener);
};

/// Keeps its content active only while the player uses the mouse or a finger, and what stands for a key or a button
/// only while he does not: a hint that can be clicked is drawn as the button it is rather than as a key cap. The
/// content goes with this component's own node when that is hidden.
class PointerOnlyContent : public engine::Component {
public:
    static constexpr int kDefaultOrder = 2 * kTouchWidgetOrder;

    /// For what speaks to someone on a controller of his own, whom the first person's mouse does not concern.
    void KeepToKeysAndButtons() {
        _keepsToKeysAndButtons = true;
        OnUpdate();
    }

    void OnEnable() override { OnUpdate(); }
    void OnDisable() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(PointerOnlyContent);

    engine::Ref<engine::Node> _content;
    engine::Ref<engine::Node> _keysAndButtons;
    bool _keepsToKeysAndButtons = false;
};

}  // namespace game
