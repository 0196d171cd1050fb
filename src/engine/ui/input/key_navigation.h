#pragma once

#include <string>

#include "engine/core/data/enum.h"
#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace engine {

ENGINE_ENUM(UiDirection, None, Up, Down, Left, Right);
/// The directions in which the selection may leave a node; a stepper keeps left and right for itself.
ENGINE_ENUM(NavigationAxes, Both, Vertical, Horizontal, None);

/// Makes a node selectable by one device. Its neighbours are found by the game's hooks, unless it names them.
class KeyNavigation : public Component {
public:
    /// The index of the device whose selection it can be.
    int Controller() const { return _controller; }
    /// Goes through the hooks, which hand over the selection and then call `StoreController`.
    void SetController(int index);
    void StoreController(int index) { _controller = index; }

    /// How the peer knows this node; the node's name unless it was given.
    const std::string& NetworkName() const;
    void SetNetworkName(std::string name) { _networkName = std::move(name); }
    bool IsNetworked() const { return _isNetworked; }
    void SetNetworked(bool networked) { _isNetworked = networked; }

    bool StartsSelected() const { return _startsSelected; }
    void SetStartsSelected(bool selected) { _startsSelected = selected; }
    bool SelectsOnHover() const { return _selectsOnHover; }

    /// The named neighbour, if it is active.
    Node* Target(UiDirection direction) const;
    void SetTarget(UiDirection direction, Node* target);
    void SetClickTarget(Node* target) { _clickTarget = target; }
    bool MayLeave(UiDirection direction) const;

    /// Of all navigation components, only the first in a frame navigates for its device.
    void OnNavigate(UiDirection direction);
    void OnDirectionalInput(UiDirection direction);
    void OnKey(Key key);
    void OnClick();
    void OnPress(bool isPressed);

    void OnEnable() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(KeyNavigation);

    void SelectIfFirst();

    int _controller = 0;
    std::string _networkName;
    bool _isNetworked = false;
    bool _startsSelected = false;
    bool _selectsOnHover = true;
    bool _hasStarted = false;
    NavigationAxes _axes = NavigationAxes::Both;
    Ref<Node> _up;
    Ref<Node> _down;
    Ref<Node> _left;
    Ref<Node> _right;
    Ref<Node> _clickTarget;
};

}  // namespace engine
