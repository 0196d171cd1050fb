#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct TypeInfo;

/// Owns the nodes of a run and calls their components' hooks. For the engine's own use: the game uses scene.h.
class World {
public:
    /// The scene ids of roots that no scene holds.
    static constexpr int kPrototypeScene = -1;
    static constexpr int kKeptScene = -2;

    World() = default;
    World(const World&) = delete;
    ~World();

    static World& Get();

    // Building. What these make stays dormant until it is passed to Refresh.

    Node* NewNode(std::string name, Node* parent, int sceneId);
    Component* NewComponent(Node& node, const TypeInfo& type);
    Node* Clone(const Node& original, Node* parent);
    /// Sets the node's own flag without running any hook.
    static void SetDormantActive(Node& node, bool active) { node._active = active; }
    /// Runs the hooks that a change of these nodes' flags or parents calls for, by the components' order.
    void Refresh(std::span<Node* const> nodes);
    void Refresh(Node& node);

    void Attach(Node& node, Component* component);
    /// Runs the hooks that a change of the component's flag calls for.
    void Sync(Component& component);
    void Reorder() { _isUnsorted = true; }
    void Move(Node& node, Node* parent, int sceneId);
    /// Tells of the moves of nodes to another parent or to another place among their siblings, of which no hook
    /// tells, by the tree that they happen in: the stamp changes with every move into, out of or inside the tree that
    /// holds the node, and with nothing that happens in other trees. 0 for a tree in which nothing has moved.
    std::uint64_t RearrangementsOf(const Node& node) const;
    /// The node has moved among its siblings.
    void NoteRearrangement(const Node& node);
    /// The children or components of the node have changed: it and all above it take a new content stamp.
    void NoteContentChange(Node* node);
    /// Changes with every change of content anywhere, a node's new parent among them, and with every new layer of a
    /// node, and never comes back to a value that it has had: what is kept of the nodes' parents and layers holds
    /// while it stands.
    std::uint64_t ArrangementStamp() const { return _contentChanges + _layerChanges; }
    void NoteLayerChange() { ++_layerChanges; }

    const std::vector<Node*>& Roots() const { return _roots; }
    /// The living nodes that bear the tag, of scenes and templates alike, in no order. None for the empty tag.
    std::span<Node* const> Tagged(std::string_view tag) const;
    /// Gives the node its tag, for Node::SetTag.
    void Retag(Node& node, std::string tag);
    std::vector<Node*>& SiblingsOf(const Node& node);
    static int SceneIdOf(const Node& node);
    int ActiveSceneId() const { return _activeSceneId; }
    void SetActiveSceneId(int sceneId) { _activeSceneId = sceneId; }

    void DestroyLater(Node* node, Component* component, float delaySeconds);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);

    // The frame.

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();
    /// Calls a hook on every created component of an active node.
    void Notify(const char* hookName, const std::function<void(Component&)>& hook);
    void DestroyAll();

private:
    /// Lists for walks that the hooks they call may start again, one for each walk under way and kept with its room
    /// when the walk ends, so that walks in the steady state take nothing from the heap.
    template <class T>
    class Scratch {
    public:
        /// A cleared list, the walk's own until the lease ends.
        class Lease {
        public:
            explicit Lease(Scratch& scratch) : _scratch(scratch), _list(scratch.Take()) {}
            Lease(const Lease&) = delete;
            Lease& operator=(const Lease&) = delete;
            ~Lease() {
                _list.clear();
                --_scratch._inUse;
            }
            std::vector<T>& operator*() const { return _list; }
            std::vector<T>* operator->() const { return &_list; }

        private:
            Scratch& _scratch;
            std::vector<T>& _list;
        };

    private:
        std::vector<T>& Take() {
            if (_inUse == _lists.size()) {
                _lists.push_back(std::make_unique<std::vector<T>>());
            }
            return *_lists[_inUse++];
        }

        /// Held by pointer, so that a list stays where it is while a walk inside takes another.
        std::vector<std::unique_ptr<std::vector<T>>> _lists;
        std::size_t _inUse = 0;
    };

    struct Doomed {
        Ref<Node> node;
        Ref<Component> component;
        double time;
    };

    void RunFrameHook(Component::FrameHook which, void (Component::*hook)(), const char* hookName);
    void SortHookLists();
    void JoinHookLists(Component& component);
    void LeaveHookLists(Component& component);
    void UpdateActivity(Node& node, std::vector<Ref<Component>>& affected);
    void Retire(Component& component);
    void Bury(Node& node);
    void FreeBuried();
    Node* CloneTree(const Node& original, Node* parent, std::vector<std::pair<const Trackable*, Trackable*>>& pairs);

    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view tag) const { return std::hash<std::string_view>()(tag); }
    };

    std::vector<Node*> _roots;
    std::vector<Node*> _prototypes;
    /// The nodes of each tag, so that a search by tag looks at them alone and not at the whole hierarchy. A node
    /// leaves its list when it is buried, and a dead node joins none.
    std::unordered_map<std::string, std::vector<Node*>, TagHash, std::equal_to<>> _tagged;
    int _activeSceneId = 0;
    /// Enabled, and yet to start or to join the hook lists.
    std::vector<Ref<Component>> _arrivals;
    /// A component that leaves a list leaves a null, so that a list can change while it is walked.
    std::vector<Component*> _hookLists[Component::kFrameHookCount];
    bool _isUnsorted = false;
    /// The last stamp given, and the stamps by the outermost node of their tree: only of trees in which something has
    /// moved, and kept while the node lives, so that a node that stands alone again and again takes nothing from the
    /// heap. An entry of a node that has joined another tree is not read until it stands alone again.
    std::uint64_t _rearrangements = 0;
    std::unordered_map<const Node*, std::uint64_t> _rearrangedAt;
    /// The last content stamp given.
    std::uint64_t _contentChanges = 0;
    std::uint64_t _layerChanges = 0;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Component>> _buriedComponents;
    std::vector<std::unique_ptr<Node>> _buriedNodes;
    Scratch<Ref<Component>> _affectedLists;
    Scratch<Component*> _componentLists;
};

}  // namespace engine
