#pragma once

#include <vector>

#include "engine/core/lifetime/event.h"
#include "game/ui/framework/elements/ui_element.h"

namespace engine {
class ScrollBar;
}  // namespace engine

namespace game {

class FakeScroll;

/// A vertical wheel of items, turned by up and down while it is the selection.
class ScrollManager : public UIElement {
public:
    engine::Event<engine::Node*> OnSelectionChanged;

    engine::Node* Selection() const { return _selection; }
    void SetSelection(engine::Node* item);
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ScrollManager);

    int ItemCount() const { return static_cast<int>(listItems.size()); }
    float HeightOfSlot(int slot) const;

    engine::Ref<engine::Node> scrollContainer;
    /// The share of the way to its slot that an item moves each frame.
    float scrollSpeed = 0.3f;
    /// The height between neighbouring slots of the wheel, in interface units.
    float distanceBetweenItems = 525.0f;
    int scrollOffset = 0;
    int selection = 0;
    /// The slot selected when the wheel starts, at most the last item.
    int defaultSelection = 2;
    std::vector<engine::Ref<engine::Node>> listItems;
    engine::Ref<engine::Node> _selection;
};

/// Slides some content, and a cursor beside it, after a swipe.
class MobileScrollView : public engine::Component {
public:
    struct MobileScrollData {
        ENGINE_DESCRIBED(MobileScrollData);

        /// How far the content slides at most, in interface units; a swipe across the screen's height slides it this
        /// far.
        float MaxmimumScrollValue = 0.0f;
        engine::Ref<engine::Node> ScrollCursor;
        engine::Ref<engine::Node> ScrollingObject;
        /// The cursor's height with the content slid all the way, in interface units.
        float MinimumCursorPosition = 0.0f;
        /// The cursor's height with the content at its start, in interface units.
        float MaximumCursorPosition = 0.0f;
    };

    MobileScrollData ScrollData;
    engine::Ref<FakeScroll> Input;
    /// The most units a frame.
    float ScrollingSpeed = 15.0f;
    /// Multiplies the slide that a swipe gives.
    float Sensibility = 1.0f;

    void ScrollCallback(engine::Vec2 vector);

    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(MobileScrollView);

    float _valueToSlide = 0.0f;
};

/// Lays its children out in columns as wide as their widgets, centred on its node.
class CenterChildren : public engine::Component {
public:
    void RepositionVariableSize(const std::vector<engine::Node*>& children) const;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(CenterChildren);

    engine::Vec2 padding{0.0f};
    /// Lays the children out again every frame.
    bool autoUpdate = true;
    /// 0 is one row.
    int columns = 0;
};

/// Scrolls its node's `ScrollView` as far down as the selection stands among the children.
class CenterListOnHover : public engine::Component {
public:
    void Reset();
    /// Stands in for the last child; ignored unless it lies below this node.
    void SetLastActiveChild(engine::Node* lastChild);
    /// Maps `s` from the range `from1` to `from2` onto `to1` to `to2`, kept within the latter; a range of no length
    /// maps everything onto `to1`.
    static float Remap(float s, float from1, float from2, float to1, float to2);
    static float RemapUnclamped(float s, float from1, float from2, float to1, float to2);

    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(CenterListOnHover);

    float ShareOfSelection() const;

    /// The share of the way to the selection that the view scrolls each frame.
    float scrollSpeed = 0.3f;
    /// In a template, 0 is the primary device and 1 the secondary one.
    int controllerIndex = 0;
    engine::Ref<engine::Node> lastActiveChild;
};

/// Glides a scroll bar to the highlighted one of a column of clubs, and makes that club a player's choice.
class CenterOnHover : public engine::Component {
public:
    void DisableButtons() const;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(CenterOnHover);

    engine::Ref<engine::Node> TeamSelectionManager;
    engine::Ref<engine::ScrollBar> scrollBar;
    std::vector<engine::Ref<engine::Node>> buttons;
    /// Whose choice the highlighted club becomes: 1 the first player's, any other the second's.
    int Player = 1;
    int currentPosition = 0;
    /// How much of the glide to the highlighted club each frame adds, as a share of the whole glide.
    float scrollSpeed = 0.2f;
    float lerpFrom = 0.0f;
    float lerpInterval = 1.0f;
};

/// Keeps the selected one of a row of buttons in view through a scroll bar.
class CenterButtonsOnHover : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> buttons;

    /// Follows the device of the first button from now on.
    void UpdateButtonControllerIndex();

    void OnEnable() override { UpdateButtonControllerIndex(); }
    void OnLateUpdate() override;

private:
    ENGINE_DESCRIBED(CenterButtonsOnHover);

    engine::Ref<engine::ScrollBar> scrollBar;
    engine::Ref<engine::Node> panelAnchorL;
    engine::Ref<engine::Node> panelAnchorR;
    /// The share of the way to the selected button that the bar moves each frame.
    float scrollSpeed = 0.4f;
    /// Nearer its target than this, as a share of its range, the bar stays where it is.
    float lerpThreshhold = 0.01f;
    float lastHoveredXPosition = 0.0f;
    int _controllerIndex = -1;
};

}  // namespace game
