#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// What makes a node of the interface reachable by the pointer and by directions. It has the rectangle of the node's
/// widget, unless it is given a size or a radius. A disabled one is not reachable.
class HitArea : public Component {
public:
    UiRect LocalRect() const;
    UiRect WorldRect() const;
    bool Contains(const Vec3& worldPoint) const;

    void SetSize(Vec2 size) { _size = size; }
    /// 0 unless it is a circle.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    ENGINE_DESCRIBED(HitArea);

    Vec2 _size{0.0f};
    float _radius = 0.0f;
    /// Added all round the widget's rectangle.
    Vec2 _margin{0.0f};
};

}  // namespace engine
