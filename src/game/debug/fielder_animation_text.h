#pragma once

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// The name of the clip that a fielder's animator plays, shown over him while the match's switch is on.
class FielderAnimationText : public engine::Component {
    ENGINE_DESCRIBED(FielderAnimationText);

public:
    void OnUpdate() override;

private:
    engine::Ref<engine::Label> _label;
};

}  // namespace game
