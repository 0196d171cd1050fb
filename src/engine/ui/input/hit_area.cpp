/*
 * Works out the region of a node that a pointer can hit: a circle if a radius is set, else an
 * explicit size, else the widget's rectangle plus the margin.
 */
#include "engine/ui/input/hit_area.h"

#include "engine/core/data/registry.h"
#include "engine/ui/widget.h"

namespace engine {

ENGINE_TYPE(HitArea, Component) {
    type.Field("size", &HitArea::_size);
    type.Field("radius", &HitArea::_radius);
    type.Field("margin", &HitArea::_margin);
}

UiRect HitArea::LocalRect() const {
    if (_radius > 0.0f) {
        return UiRect{}.Grown(Vec2(_radius));
    }
    const Widget* widget = GetComponent<Widget>();
    if (widget == nullptr || _size != Vec2(0.0f)) {
        return UiRect{}.Grown(_size * 0.5f);
    }
    return widget->LocalRect().Grown(_margin);
}

UiRect HitArea::WorldRect() const {
    return ConvertRect(LocalRect(), GetNode(), nullptr);
}

bool HitArea::Contains(const Vec3& worldPoint) const {
    // The test runs in the node's own space with z dropped, so the radius counts in local units.
    const Vec2 point(GetNode().InverseTransformPoint(worldPoint));
    return _radius > 0.0f ? Length(point) <= _radius : LocalRect().Contains(point);
}

}  // namespace engine
