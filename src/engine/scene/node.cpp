#include "engine/scene/node.h"

#include <algorithm>
#include <cstring>

#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The world matrix of a node whose own matrix, as ComposeMatrix makes it, has the bottom row (0, 0, 0, 1): the full
/// product of the two, bit for bit, without its multiplications by 1 and with the one by 0 done once. The terms of
/// the zeros are still added, since they decide the sign of a zero sum.
Mat4 PlaceInParent(const Mat4& parent, const Mat4& local) {
    const Vec4 zeroTerm = parent[3] * 0.0f;
    return {parent[0] * local[0][0] + parent[1] * local[0][1] + parent[2] * local[0][2] + zeroTerm,
            parent[0] * local[1][0] + parent[1] * local[1][1] + parent[2] * local[1][2] + zeroTerm,
            parent[0] * local[2][0] + parent[1] * local[2][1] + parent[2] * local[2][2] + zeroTerm,
            parent[0] * local[3][0] + parent[1] * local[3][1] + parent[2] * local[3][2] + parent[3]};
}

}  // namespace

void PoseSource::MoveOn() {
    ++_poseVersion;
}

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

void Node::SetTag(std::string tag) {
    World::Get().Retag(*this, std::move(tag));
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        LogError("\"{}\" cannot be put on layer {}", Path(), layer);
        return;
    }
    if (std::exchange(_layer, layer) != layer) {
        World::Get().NoteLayerChange();
    }
}

void Node::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Node* child : _children) {
        child->SetLayerRecursively(layer);
    }
}

std::string Node::Path() const {
    return _parent != nullptr ? _parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) != active) {
        World::Get().Refresh(*this);
    }
}

bool Node::IsPrototype() const {
    return World::SceneIdOf(*this) == World::kPrototypeScene;
}

Node& Node::Root() {
    return _parent != nullptr ? _parent->Root() : *this;
}

void Node::SetParent(Node* parent, bool keepWorldTransform) {
    if (parent == _parent) {
        return;
    }
    if (parent != nullptr && parent->IsInside(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot be put inside itself", Path()));
    }
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    Vec3 scale = WorldScale();
    World::Get().Move(*this, parent, World::SceneIdOf(*this));
    if (keepWorldTransform) {
        const Vec3 parentScale = parent != nullptr ? parent->WorldScale() : kOne;
        for (int axis = 0; axis < 3; ++axis) {
            scale[axis] = parentScale[axis] != 0.0f ? scale[axis] / parentScale[axis] : _localScale[axis];
        }
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(scale);
    }
    World::Get().Refresh(*this);
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = World::Get().SiblingsOf(*this);
    if (std::erase(siblings, this) > 0) {
        siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
        World::Get().NoteRearrangement(*this);
        World::Get().NoteContentChange(_parent);
    }
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsInside(ancestor));
}

Node* Node::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<Node*>(this);
    }
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (first == ".") {
        return Find(rest);
    }
    if (first == "..") {
        return _parent != nullptr ? _parent->Find(rest) : nullptr;
    }
    for (const Node* child : _children) {
        if (Node* found = child->_name == first ? child->Find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : _children) {
        if (Node* found = child->_name == name ? child : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::MovedLocally() const {
    _isWorldStale = true;
    if (!_isPulling) {
        MarkWorldDirty();
    }
}

void Node::MarkWorldDirty() const {
    if (_isWorldDirty) {
        return;
    }
    _isWorldDirty = true;
    // Most children are marked already: each is looked at before it is called.
    for (const Node* child : _children) {
        if (!child->_isWorldDirty) {
            child->MarkWorldDirty();
        }
    }
}

void Node::SetLocalPosition(const Vec3& position) {
    Posed();
    if (std::exchange(_localPosition, position) != position) {
        MovedLocally();
    }
}

void Node::SetLocalRotation(const Quat& rotation) {
    Posed();
    // Turns that are piled up frame after frame would otherwise drift into a scale.
    const Quat normalized = Normalized(rotation);
    // Most turns given in a frame are the one the node has already. Compared by their bits, so that a turn kept is
    // exactly the turn given; one that changes nothing moves nothing, and leaves every matrix found good as it is.
    if (std::memcmp(&normalized, &_localRotation, sizeof(Quat)) != 0) {
        _localRotation = normalized;
        MovedLocally();
    }
}

void Node::SetLocalScale(const Vec3& scale) {
    Posed();
    if (std::exchange(_localScale, scale) != scale) {
        MovedLocally();
    }
}

void Node::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    if (_poseSource != nullptr) {
        _poseVersion = _poseSource->PoseVersion();
    }
    // Figures are put back to the same pose frame after frame. One that the node has already, bit for bit, leaves
    // every matrix found good as it is, as a turn that changes nothing does.
    if (std::memcmp(&position, &_localPosition, sizeof(Vec3)) == 0 &&
        std::memcmp(&rotation, &_localRotation, sizeof(Quat)) == 0 &&
        std::memcmp(&scale, &_localScale, sizeof(Vec3)) == 0) {
        return;
    }
    _localPosition = position;
    _localRotation = rotation;
    _localScale = scale;
    MovedLocally();
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent != nullptr ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Node::LookAt(const Vec3& target, const Vec3& up) {
    if (const Vec3 direction = Normalized(target - Position()); direction != kZero) {
        SetRotation(LookRotation(direction, up));
    }
}

const Mat4& Node::WorkOutWorldMatrix() const {
    // Cleared first, so that a move made while the line is posed and read marks the node again.
    _isWorldDirty = _hasSeveralLineSources;
    const uint32_t pose = _lineSource != nullptr ? _lineSource->PoseVersion() : 0;
    Posed();
    const uint32_t parentVersion = _parent != nullptr ? _parent->WorldVersion() : 0;
    if (_isWorldStale || parentVersion != _parentVersion) {
        // Each product is written once, straight from its factors.
        if (_parent != nullptr) {
            _worldMatrix =
                PlaceInParent(_parent->_worldMatrix, ComposeMatrix(_localPosition, _localRotation, _localScale));
            _worldRotation = _parent->_worldRotation * _localRotation;
            _worldScale = _parent->_worldScale * _localScale;
        } else {
            _worldMatrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
            _worldRotation = _localRotation;
            _worldScale = _localScale;
        }
        _parentVersion = parentVersion;
        _isWorldStale = false;
        ++_worldVersion;
    }
    _checkedAtPose = pose;
    return _worldMatrix;
}

Vec3 Node::TransformPoint(const Vec3& local) const {
    return engine::TransformPoint(WorldMatrix(), local);
}

Vec3 Node::InverseTransformPoint(const Vec3& world) const {
    return InverseTransformVector(world - Position());
}

Vec3 Node::TransformVector(const Vec3& local) const {
    return engine::TransformVector(WorldMatrix(), local);
}

Vec3 Node::InverseTransformVector(const Vec3& world) const {
    return engine::TransformVector(InverseWorldMatrix(), world);
}

const Mat4& Node::InverseWorldMatrix() const {
    // Children placed in world space under a parent that stands still ask for the same inverse frame after frame.
    if (const uint32_t version = WorldVersion(); _inverseAtVersion != version) {
        _inverseWorldMatrix = Inverse(_worldMatrix);
        _inverseAtVersion = version;
    }
    return _inverseWorldMatrix;
}

void Node::SetPoseSource(PoseSource* source, int index) {
    _poseSource = source;
    _poseIndex = index;
    _poseVersion = source != nullptr ? source->PoseVersion() - 1 : 0;
    JoinLine();
}

void Node::JoinLine() {
    const PoseSource* above = _parent != nullptr ? _parent->_lineSource : nullptr;
    const bool hasSeveral = (_parent != nullptr && _parent->_hasSeveralLineSources) ||
                            (_poseSource != nullptr && above != nullptr && above != _poseSource);
    const PoseSource* line = hasSeveral ? nullptr : (_poseSource != nullptr ? _poseSource : above);
    // Below a node that keeps its line and is marked already, every node keeps its line and is marked: a figure's
    // joints, given their source one by one from the top, are walked once and not once for each joint above them.
    if (_isWorldDirty && hasSeveral == _hasSeveralLineSources && line == _lineSource) {
        return;
    }
    _hasSeveralLineSources = hasSeveral;
    _lineSource = line;
    _isWorldDirty = true;
    for (Node* child : _children) {
        child->JoinLine();
    }
}

void Node::PullPose() const {
    _poseVersion = _poseSource->PoseVersion();
    struct Pulling {
        const Node& node;
        explicit Pulling(const Node& pulled) : node(pulled) { node._isPulling = true; }
        ~Pulling() { node._isPulling = false; }
    } pulling(*this);
    _poseSource->PoseNode(const_cast<Node&>(*this));
}

Component* Node::AddComponent(std::string_view className) {
    std::unique_ptr<Component> made = CreateByName<Component>(className);
    if (!made) {
        throw std::logic_error(fmt::format("\"{}\" is no component", className));
    }
    Component* component = made.release();
    Attach(component);
    return component;
}

void Node::Attach(Component* component) {
    World::Get().Attach(*this, component);
}

}  // namespace engine
