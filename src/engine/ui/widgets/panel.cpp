/*
 * Registers the panel's fields by name and shifts content under a window that stays put.
 */
#include "engine/ui/widgets/panel.h"

#include "engine/core/data/registry.h"
#include "engine/render/materials/texture.h"

namespace engine {

ENGINE_TYPE(Panel, Widget) {
    type.Field("sortingOrder", &Panel::_sortingOrder);
    type.Field("clip", &Panel::_clips);
    type.Field("clipOffset", &Panel::_clipOffset);
    type.Field("clipTexture", &Panel::_clipTexture);
}

void Panel::MoveContent(Vec2 distance) {
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(distance, 0.0f));
    // `LocalRect` adds this offset, so it must take back what the node just moved.
    _clipOffset -= distance;
}

}  // namespace engine
