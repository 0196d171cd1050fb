#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/debug/menu/base_control.h"

namespace game::debug {

/// Holds children, lays them out and draws them in list order inside a clipping group at its own rectangle.
class Container : public BaseControl {
public:
    using ControlPtr = std::shared_ptr<BaseControl>;

    Container(float x, float y);

    const std::vector<ControlPtr>& Controls() const;
    void SetControls(std::vector<ControlPtr> controls);

    void Add(ControlPtr control);
    void Add(std::initializer_list<ControlPtr> controls);
    /// Throws std::out_of_range for an index outside 0 to the number of children, and changes nothing.
    void Insert(size_t index, ControlPtr control);
    /// Takes the control out and disposes it, also when it was no child.
    void Remove(const ControlPtr& control);
    void Remove(const BaseControl* control);
    void RemoveAll();

    /// Lays out every child, places them, then fits itself around them.
    void Layout() override;
    void Dispose() override;
    bool IsDisposed() const { return _disposed; }

protected:
    void DoRender() override;
    /// Places the children.
    virtual void DoLayout() {}
    /// Fits the rectangle around every child, visible or not.
    virtual void UpdateRect();
    /// A child has come in at this place, or gone from it, since the children were last read.
    virtual void OnInserted(size_t /*index*/) {}
    virtual void OnRemoved(size_t /*index*/) {}

private:
    std::vector<ControlPtr> _controls;
    bool _disposed = false;
};

}  // namespace game::debug
