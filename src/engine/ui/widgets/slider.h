#pragma once

#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/scene/call.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic;
class Widget;

ENGINE_ENUM(BarDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A value from 0 to 1, shown along the node's own widget by a filled foreground and a thumb.
class ProgressBar : public Component {
public:
    /// Raised, with the bound calls, once when the bar starts and then on every change.
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    Graphic* Foreground() const { return _foreground; }

    void OnStart() override;
    void OnLateUpdate() override;

protected:
    /// The share of the track that the thumb covers; 0 leaves the thumb its own size and lets it overhang.
    virtual float ThumbShare() const { return 0.0f; }
    float ValueAt(Vec2 pixel) const;

private:
    ENGINE_DESCRIBED(ProgressBar);

    int Axis() const;
    bool IsReversed() const;
    void ReportChange();

    float _value = 1.0f;
    BarDirection _direction = BarDirection::LeftToRight;
    Ref<Graphic> _foreground;
    Ref<Widget> _thumb;
    std::vector<Call> _onChange;
    bool _hasStarted = false;
};

/// A bar that follows the pointer while it is pressed. Its node needs a `HitArea`.
class Slider : public ProgressBar {
public:
    Event<> OnDragFinished;

    void OnPress(bool isPressed);
    void OnUpdate() override;
    void OnDisable() override { _isHeld = false; }

private:
    ENGINE_DESCRIBED(Slider);

    bool _isHeld = false;
};

/// A slider whose thumb shows how much of something is in view.
class ScrollBar : public Slider {
public:
    float BarSize() const { return _barSize; }
    void SetBarSize(float share) { _barSize = Clamp01(share); }

protected:
    float ThumbShare() const override;

private:
    ENGINE_DESCRIBED(ScrollBar);

    float _barSize = 1.0f;
};

}  // namespace engine
