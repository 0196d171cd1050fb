#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/scene/class_cast.h"

namespace engine {

class Component;

/// What a tree of nodes read from a file needs loaded while it, or any copy of it, lives: the templates that its
/// fields refer into. The prototype's root and the roots of its copies share one, so that more than one holder tells
/// that a copy lives.
struct KeptContent {
    std::vector<std::shared_ptr<const void>> items;
};
class Node;

/// Poses nodes only when somebody asks for their transform. It must clear itself from its nodes before it dies.
class PoseSource {
public:
    /// Writes the node's local transform, with SetLocalPose or the single setters.
    virtual void PoseNode(Node& node) = 0;

    uint32_t PoseVersion() const { return _poseVersion; }

protected:
    ~PoseSource() = default;

    /// Call it whenever the pose has moved on.
    void MoveOn();

private:
    uint32_t _poseVersion = 1;
};

/// An object of the scene: a named place in the hierarchy with a transform and components. The world owns all nodes;
/// scene.h makes, finds, clones and destroys them.
class Node final : public Trackable {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);
    /// 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    /// "Root/Child/Name".
    std::string Path() const;

    /// The node's own flag.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Whether the node belongs to a template, where no hook ever runs, and not to a scene.
    bool IsPrototype() const;
    /// Null but on the root of a prototype and of a copy; a clone shares the one of its original or of the nearest
    /// node above it that has one, and a node taken out of a tree the one of the tree.
    const std::shared_ptr<KeptContent>& Kept() const { return _kept; }
    void SetKept(std::shared_ptr<KeptContent> kept) { _kept = std::move(kept); }

    // Hierarchy

    Node* Parent() const { return _parent; }
    Node& Root();
    /// Null makes the node a root.
    void SetParent(Node* parent, bool keepWorldTransform = true);
    /// Copy the list before a loop that adds, moves or immediately destroys children.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    void SetSiblingIndex(int index);
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    /// A child by name, or a path of names, "." and "..". Inactive nodes are found too.
    Node* Find(std::string_view path) const;
    /// The first node of this name at any depth below this one.
    Node* FindDescendant(std::string_view name) const;
    /// Changes whenever a node joins, leaves or moves among the nodes below this one, or a component joins or leaves
    /// this node or one below it, and never comes back to a value that it has had: what is kept of a search through
    /// the tree holds while it stands.
    std::uint64_t ContentStamp() const { return _contentStamp; }

    // Transform. What is not called local is in world space.

    const Vec3& LocalPosition() const { return Posed()._localPosition; }
    const Quat& LocalRotation() const { return Posed()._localRotation; }
    const Vec3& LocalScale() const { return Posed()._localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(LocalRotation()); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const {
        WorldMatrix();
        return _worldRotation;
    }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless an ancestor is both turned and scaled unevenly.
    Vec3 WorldScale() const {
        WorldMatrix();
        return _worldScale;
    }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetForward(const Vec3& forward) { SetRotation(LookRotation(forward)); }
    void SetRight(const Vec3& right) { SetRotation(FromToRotation(kRight, right)); }
    void SetUp(const Vec3& up) { SetRotation(FromToRotation(kUp, up)); }
    /// Does nothing when the node already stands on the target.
    void LookAt(const Vec3& target, const Vec3& up = kUp);
    /// Turns about the node's own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(LocalRotation() * FromEuler(degrees)); }

    const Mat4& WorldMatrix() const {
        // A matrix found good stays good until the node or one above it moves, which marks it, or the pose of its
        // line moves on, which marks nothing: a reader then checks its own line of ancestors.
        const bool isGood = !_isWorldDirty && (_lineSource == nullptr || _checkedAtPose == _lineSource->PoseVersion());
        return isGood ? _worldMatrix : WorkOutWorldMatrix();
    }
    /// Changes whenever the world matrix may have.
    uint32_t WorldVersion() const {
        WorldMatrix();
        return _worldVersion;
    }
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Directions are only turned; vectors are scaled too.
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return Inverse(Rotation()) * world; }
    Vec3 TransformVector(const Vec3& local) const;
    Vec3 InverseTransformVector(const Vec3& world) const;

    /// `index` is for the source's own use, such as the joint that this node is. A value written to the transform
    /// holds until the source's version next changes.
    void SetPoseSource(PoseSource* source, int index = -1);
    PoseSource* GetPoseSource() const { return _poseSource; }
    int PoseIndex() const { return _poseIndex; }

    // Components. A search matches base classes and interfaces too, and goes depth first from this node.

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        component->template AdoptClass<T>();
        Attach(component);
        return component;
    }

    /// Throws when no described component has this class name.
    Component* AddComponent(std::string_view className);
    const std::vector<Component*>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (T* match = ClassCast<T>(component)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing != nullptr ? existing : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// Without `includeInactive`, descendants whose own flag is off are skipped, with all below them.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = GetComponent<T>();
        for (size_t i = 0; found == nullptr && i < _children.size(); ++i) {
            if (includeInactive || _children[i]->_active) {
                found = _children[i]->GetComponentInChildren<T>(includeInactive);
            }
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        AppendComponentsInChildren(found, includeInactive);
        return found;
    }

    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->GetComponentInParent<T>();
    }

private:
    friend class World;

    explicit Node(std::string name);

    const Node& Posed() const {
        if (_poseSource != nullptr && _poseVersion != _poseSource->PoseVersion()) {
            PullPose();
        }
        return *this;
    }
    void PullPose() const;
    /// Marks the world matrix to be worked out again, with those of all below the node.
    void MovedLocally() const;
    /// A node marked has all below it marked too, so the marking stops at the first one that already is.
    void MarkWorldDirty() const;
    const Mat4& WorkOutWorldMatrix() const;
    const Mat4& InverseWorldMatrix() const;
    /// Takes the pose source of the line above, for this node and all below it, after a change of parent or of pose
    /// source; their world matrices are then worked out again at their next reading.
    void JoinLine();
    void Attach(Component* component);

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (Component* component : _components) {
            if (T* match = ClassCast<T>(component)) {
                found.push_back(match);
            }
        }
    }

    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
        AppendComponents(found);
        for (const Node* child : _children) {
            if (includeInactive || child->_active) {
                child->AppendComponentsInChildren(found, includeInactive);
            }
        }
    }

    Node* _parent = nullptr;
    PoseSource* _poseSource = nullptr;
    mutable uint32_t _poseVersion = 0;
    mutable uint32_t _worldVersion = 0;
    /// The parent's world version when the world transform was last worked out.
    mutable uint32_t _parentVersion = 0;
    mutable bool _isWorldStale = true;
    /// While the pose source poses this node: a pose pulled marks nothing below, since the source's new version
    /// already tells its line.
    mutable bool _isPulling = false;
    /// Set when the node or one above it has moved since the world matrix was last found good: a change of a local
    /// transform, a parent or a pose source. A node that is not marked has no marked ancestor.
    mutable bool _isWorldDirty = true;
    /// The one pose source that poses the node or one of its ancestors, null for none. A line posed by two sources
    /// has none here, stays marked and has its world matrix checked at every reading.
    const PoseSource* _lineSource = nullptr;
    bool _hasSeveralLineSources = false;
    /// The line source's version when the world matrix was last found good.
    mutable uint32_t _checkedAtPose = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _isDying = false;
    int _poseIndex = -1;
    int _layer = 0;
    /// The scene that a root belongs to.
    int _sceneId = 0;
    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale = kOne;
    mutable Quat _worldRotation = kNoRotation;
    /// The product of the local scales from the root down, worked out with the world matrix.
    mutable Vec3 _worldScale = kOne;
    mutable Mat4 _worldMatrix{1.0f};
    /// The inverse of the world matrix of this world version; a world version is never 0 once worked out.
    mutable Mat4 _inverseWorldMatrix{1.0f};
    mutable uint32_t _inverseAtVersion = 0;
    std::uint64_t _contentStamp = 0;
    std::vector<Node*> _children;
    std::vector<Component*> _components;
    std::string _name;
    std::string _tag;
    std::shared_ptr<KeptContent> _kept;
};

}  // namespace engine

// The searches above need the whole of Component wherever they are used.
#include "engine/scene/component.h"
