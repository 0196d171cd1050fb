#pragma once

// The debug tools' own controls, a retained tree laid over the immediate-mode GUI: in every pass its owner lays the
// tree out completely and then renders it, so sizes always follow the current texts. Coordinates are pixels relative
// to the enclosing container, y downwards.

#include <string>

#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"

namespace game::debug {

/// What a control offers to its container.
class IControl {
public:
    virtual ~IControl() = default;

    virtual void Layout() = 0;
    virtual void Render() = 0;
    virtual float X() const = 0;
    virtual void SetX(float value) = 0;
    virtual float Y() const = 0;
    virtual void SetY(float value) = 0;
    virtual float Width() const = 0;
    virtual void SetWidth(float value) = 0;
    virtual float Height() const = 0;
    virtual void SetHeight(float value) = 0;
    virtual engine::Rect Rect() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool value) = 0;
    virtual bool HasFocus() const = 0;
    virtual void SetHasFocus(bool value) = 0;
};

/// Steps of a keyboard or pad through a page. The results tell whether the control used the step itself.
class INavigatable {
public:
    virtual ~INavigatable() = default;

    virtual void OnFocus() = 0;
    virtual void OnUnfocus() = 0;
    virtual bool OnUp() = 0;
    virtual bool OnDown() = 0;
    virtual bool OnLeft() = 0;
    virtual bool OnRight() = 0;
    virtual void OnEnter() = 0;
};

/// A rectangle, a visibility and a focus, and a name of its own by which the GUI knows it.
class BaseControl : public engine::Trackable, public IControl, public INavigatable {
public:
    BaseControl(float x, float y, float width, float height);

    void Layout() override {}
    /// Draws the control unless it is hidden; a focused control takes the GUI's keyboard focus.
    void Render() final;

    float X() const final { return _rect.x; }
    void SetX(float value) final { _rect.x = value; }
    float Y() const final { return _rect.y; }
    void SetY(float value) final { _rect.y = value; }
    float Width() const final { return _rect.width; }
    void SetWidth(float value) final { _rect.width = value; }
    float Height() const final { return _rect.height; }
    void SetHeight(float value) final { _rect.height = value; }
    engine::Rect Rect() const final { return _rect; }
    void SetRect(const engine::Rect& rect) { _rect = rect; }
    bool Visible() const final { return _visible; }
    void SetVisible(bool value) final { _visible = value; }
    bool HasFocus() const override { return _hasFocus; }
    void SetHasFocus(bool value) override { _hasFocus = value; }
    const std::string& Guid() const { return _guid; }

    /// Lets go of whatever the control holds. A disposed container is never laid out or drawn again.
    virtual void Dispose() {}

    void OnFocus() override { SetHasFocus(true); }
    void OnUnfocus() override { SetHasFocus(false); }
    bool OnUp() override { return false; }
    bool OnDown() override { return false; }
    bool OnLeft() override { return false; }
    bool OnRight() override { return false; }
    void OnEnter() override {}

protected:
    /// Draws the control itself.
    virtual void DoRender() = 0;

private:
    engine::Rect _rect;
    bool _visible = true;
    bool _hasFocus = false;
    std::string _guid;
};

}  // namespace game::debug
