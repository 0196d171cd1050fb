#pragma once

#include <any>
#include <array>
#include <map>
#include <string_view>

#include "engine/core/lifetime/event.h"
#include "engine/ui/input/key_navigation.h"

namespace engine {

struct Touch;

enum class ControlScheme { Mouse, Touch, Controller };

/// What the game decides for the kit. These defaults keep one plain selection for each device.
class UiInputHooks : public Trackable {
public:
    static constexpr int kDeviceCount = 6;

    /// Before the kit reads the pointer in a frame; true keeps it from doing so.
    virtual bool HandleUpdate() { return false; }
    /// The device whose selection the mouse moves.
    virtual int PointerDevice() const { return 0; }

    virtual Node* Selected(int device) const;
    /// Asks for a selection, with its notices.
    virtual void Select(Node* node, int device);
    /// Writes the selection without notices, as when it follows a finger.
    virtual void WriteSelection(Node* node, int device);
    virtual void CancelPendingSelection(int device) {}

    // Each comes before the kit's own handling; true means that it has been dealt with.
    virtual bool HandleNavigate(KeyNavigation& navigation, UiDirection direction, Node* target) { return false; }
    virtual bool HandleKey(KeyNavigation& navigation, Key key) { return false; }
    virtual bool HandleClick(KeyNavigation& navigation, Node* target, bool isValid) { return false; }
    virtual bool HandlePress(KeyNavigation& navigation, bool isPressed) { return false; }
    virtual bool HandleDirectionalInput(KeyNavigation& navigation, UiDirection direction);
    virtual void HandleControllerChange(KeyNavigation& navigation, int index) { navigation.StoreController(index); }

private:
    std::array<Ref<Node>, kDeviceCount> _selected;
};

/// One finger, or the mouse button, from its press to its release.
struct PointerRecord {
    /// In pixels from the bottom-left corner.
    Vec2 position{0.0f};
    Vec2 delta{0.0f};
    Vec2 totalDelta{0.0f};
    Ref<Node> last;
    Ref<Node> current;
    Ref<Node> pressed;
    bool mayClick = false;
    bool isDragging = false;
};

/// Turns the pointer into messages to the node under it. Each goes to the listeners here, and then to the described
/// methods of that name on the node's components: OnHover(bool), OnPress(bool), OnSelect(bool), OnClick(),
/// OnDoubleClick(), OnDragStart(), OnDrag(Vec2 pixels), OnDragOver(Node*), OnDragOut(Node*), OnDragEnd(),
/// OnDrop(Node*). A method may leave out its parameter.
class UiInput {
public:
    /// In pixels.
    static constexpr float kDragThreshold = 40.0f;
    static constexpr float kClickThreshold = 40.0f;
    static constexpr float kDoubleClickSeconds = 0.35f;

    static UiInput& Get();

    Event<Node*, bool> OnHover;
    Event<Node*, bool> OnPress;
    Event<Node*, bool> OnSelect;
    Event<Node*> OnClick;
    Event<Node*> OnDoubleClick;
    Event<Node*> OnDragStart;
    Event<Node*, Vec2> OnDrag;
    /// The second node is the one being dragged.
    Event<Node*, Node*> OnDragOver;
    Event<Node*, Node*> OnDragOut;
    Event<Node*, Node*> OnDrop;
    Event<Node*> OnDragEnd;

    /// Sends a message to an active node; null is ignored.
    static void Notify(Node* node, std::string_view method, const std::any& argument = {});
    /// The top-most node with an enabled `HitArea` at this pixel that is neither clipped away nor faded out.
    static Node* Raycast(Vec2 pixel);

    UiInputHooks& Hooks() { return _hooks ? *_hooks : _defaultHooks; }
    const UiInputHooks& Hooks() const { return _hooks ? *_hooks : _defaultHooks; }
    void SetHooks(UiInputHooks* hooks) { _hooks = hooks; }

    Node* Selected(int device) const { return Hooks().Selected(device); }
    void Select(Node* node, int device) { Hooks().Select(node, device); }
    void NotifySelect(Node* node, bool isSelected);

    ControlScheme Scheme() const { return _scheme; }
    void SetScheme(ControlScheme scheme) { _scheme = scheme; }
    /// Set by screens that move the selection themselves.
    bool IgnoresControllerInput() const { return _ignoresControllerInput; }
    void SetIgnoresControllerInput(bool ignores) { _ignoresControllerInput = ignores; }
    bool AllowsMultiTouch() const { return _allowsMultiTouch; }
    void SetAllowsMultiTouch(bool allows) { _allowsMultiTouch = allows; }

    /// The node that the pointer or the selection came to last.
    Node* Hovered() const { return _hovered; }
    void SetHovered(Node* node) { _hovered = node; }
    Node* UnderMouse() const { return _underMouse; }
    /// The pointer whose message is being sent; null at other times.
    const PointerRecord* CurrentPointer() const { return _currentPointer; }

    /// Sends the messages for this frame's touches, once a frame however often it is called, and moves the device's
    /// selection with them. Tells whether there were any.
    bool ProcessTouches(int device);
    /// True for the first caller of a frame.
    bool ClaimNavigation(int device);

    /// For the frame loop.
    void Update();

private:
    void ProcessTouch(const Touch& touch, int id, int device);
    void Press(PointerRecord& pointer, int device);
    void Move(PointerRecord& pointer);
    void Release(PointerRecord& pointer, int device, bool isCanceled);
    void Click(const PointerRecord& pointer, int device);
    void ProcessMouseHover();

    UiInputHooks _defaultHooks;
    Ref<UiInputHooks> _hooks;
    ControlScheme _scheme = ControlScheme::Mouse;
    bool _ignoresControllerInput = false;
    bool _allowsMultiTouch = true;
    Ref<Node> _hovered;
    Ref<Node> _underMouse;
    std::map<int, PointerRecord> _pointers;
    const PointerRecord* _currentPointer = nullptr;
    Ref<Node> _lastClicked;
    float _lastClickTime = 0.0f;
    int _touchFrame = -1;
    std::map<int, int> _navigationFrames;
};

}  // namespace engine
