#pragma once

#include "engine/scene/component.h"

namespace engine {
class Panel;
}  // namespace engine

namespace game {

/// The backdrop that screens ask for when they have none of their own.
class CommonBackground : public engine::Component {
public:
    engine::Node* Background() const { return _background; }
    engine::Panel* UiPanel() const;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

private:
    ENGINE_DESCRIBED(CommonBackground);

    void SetVisible(bool isVisible);

    engine::Ref<engine::Node> _background;
};

}  // namespace game
