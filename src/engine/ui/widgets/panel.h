#pragma once

#include <memory>

#include "engine/ui/widget.h"

namespace engine {

class Texture;

/// A container that is ordered as a whole and can cut off what lies below it. Its depth and sorting order add to those
/// of the panel around it. A disabled panel hides all below it.
class Panel : public Widget {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool Clips() const { return _clips; }
    void SetClips(bool clips) { _clips = clips; }
    /// Moves the panel's rectangle, and not its children, away from the node.
    Vec2 ClipOffset() const { return _clipOffset; }
    void SetClipOffset(Vec2 offset) { _clipOffset = offset; }
    /// Stretched over the rectangle, its alpha cuts out the panel's content.
    const std::shared_ptr<Texture>& ClipTexture() const { return _clipTexture; }
    void SetClipTexture(std::shared_ptr<Texture> texture) { _clipTexture = std::move(texture); }

    /// Moves the content while the window on it stays where it is.
    void MoveContent(Vec2 distance);

    UiRect LocalRect() const override { return Widget::LocalRect().Moved(_clipOffset); }

private:
    ENGINE_DESCRIBED(Panel);

    int _sortingOrder = 0;
    bool _clips = false;
    Vec2 _clipOffset{0.0f};
    std::shared_ptr<Texture> _clipTexture;
};

}  // namespace engine
