#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class HitArea;
class Panel;
class UiRoot;
class Widget;

/// A visible widget or a hit area, with what its ancestors pass down to it.
struct WalkedWidget {
    /// One of these two is set.
    const Widget* widget = nullptr;
    const HitArea* hitArea = nullptr;

    int sortingOrder = 0;
    int panelDepth = 0;
    int depth = 0;
    float alpha = 1.0f;
    /// From the nearest button at or above it.
    float focus = 0.0f;
    float brightness = 1.0f;
    /// What entrances do to its picture; the offset is in world space.
    float entranceAlpha = 1.0f;
    Vec3 entranceOffset{0.0f};
    /// The innermost panels that cut it off.
    const Panel* clip = nullptr;
    const Panel* mask = nullptr;

    bool IsClippedAt(const Vec3& worldPoint) const;
};

/// Everything below a root, from back to front.
std::vector<WalkedWidget> WalkWidgets(const UiRoot& root);
/// The same, in place of what `items` held, so that a caller that walks every picture keeps the list's room.
void WalkWidgets(const UiRoot& root, std::vector<WalkedWidget>& items);

/// The next panel above this one that clips, or null.
const Panel* OuterClip(const Panel& panel);

}  // namespace engine
