#include "engine/scene/world.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"

namespace engine {
namespace {

/// Out of line and apart from RunHook, so that the loops that call a hook on every component each frame stay small.
[[gnu::cold, gnu::noinline]] void ReportHookFailure(Component& component, const char* hookName) {
    LogCurrentException(
        fmt::format("{}::{} on \"{}\"", ClassName(typeid(component)), hookName, component.GetNode().Path()));
}

template <class Hook>
void RunHook(Component& component, const Hook& hook, const char* hookName) {
    try {
        std::invoke(hook, component);
    } catch (...) {
        ReportHookFailure(component, hookName);
    }
}

void SortByOrder(std::vector<Ref<Component>>& components) {
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    const auto order = [](const Ref<Component>& component) { return component->Order(); };
    // Mostly in order already; the sort would take a buffer from the heap to leave them as they are.
    if (!std::ranges::is_sorted(components, {}, order)) {
        std::ranges::stable_sort(components, {}, order);
    }
}

using ClonePair = std::pair<const Trackable*, Trackable*>;

class CloneContext final : public CopyContext {
public:
    /// Keeps the pairs of each original and its clone in the order of the originals' addresses, which serves the
    /// look-ups alone.
    explicit CloneContext(const std::vector<ClonePair>& pairs) : _clones(pairs) {
        std::ranges::sort(_clones, std::less{}, &ClonePair::first);
    }

    Trackable* Remap(Trackable* original) override {
        const auto found = std::ranges::lower_bound(_clones, original, std::less{}, &ClonePair::first);
        return found != _clones.end() && found->first == original ? found->second : original;
    }

private:
    std::vector<ClonePair> _clones;
};

/// How many nodes and components a tree holds.
std::size_t CountParts(const Node& node) {
    std::size_t count = 1 + node.Components().size();
    for (const Node* child : node.Children()) {
        count += CountParts(*child);
    }
    return count;
}

const Node& OutermostOf(const Node& node) {
    const Node* outermost = &node;
    while (outermost->Parent() != nullptr) {
        outermost = outermost->Parent();
    }
    return *outermost;
}

}  // namespace

World::~World() {
    DestroyAll();
}

World& World::Get() {
    return Global<World>();
}

Node* World::NewNode(std::string name, Node* parent, int sceneId) {
    if (parent != nullptr && !parent->IsAlive()) {
        throw NullReferenceError(fmt::format("\"{}\" cannot be made under a destroyed node", name));
    }
    auto* node = new Node(std::move(name));
    node->_parent = parent;
    node->_sceneId = sceneId;
    node->JoinLine();
    SiblingsOf(*node).push_back(node);
    NoteContentChange(node);
    return node;
}

Component* World::NewComponent(Node& node, const TypeInfo& type) {
    if (type.create == nullptr || !type.IsA(typeid(Component))) {
        throw std::logic_error(fmt::format("{} is no component that can be made", type.name));
    }
    auto* component = static_cast<Component*>(type.CastTo(typeid(Component), type.create()));
    component->_node = &node;
    node._components.push_back(component);
    NoteContentChange(&node);
    return component;
}

Node* World::CloneTree(const Node& original, Node* parent,
                       std::vector<std::pair<const Trackable*, Trackable*>>& pairs) {
    Node* clone = NewNode(original._name, parent, _activeSceneId);
    pairs.emplace_back(&original, clone);
    Retag(*clone, original._tag);
    clone->_layer = original._layer;
    clone->_active = original._active;
    clone->SetLocalPose(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
    clone->_kept = original._kept;
    for (const Component* component : original._components) {
        const TypeInfo* type = FindType(typeid(*component));
        if (type == nullptr) {
            LogError("{} on \"{}\" cannot be cloned: it needs an ENGINE_TYPE description",
                     ClassName(typeid(*component)), original.Path());
            continue;
        }
        pairs.emplace_back(component, NewComponent(*clone, *type));
    }
    for (const Node* child : original._children) {
        CloneTree(*child, clone, pairs);
    }
    return clone;
}

Node* World::Clone(const Node& original, Node* parent) {
    if (!original.IsAlive()) {
        throw NullReferenceError("a destroyed node cannot be cloned");
    }
    // The clone joins its parent last, since that may lie inside the original.
    std::vector<ClonePair> pairs;
    pairs.reserve(CountParts(original));
    Node* clone = CloneTree(original, nullptr, pairs);
    // A clone of a part may still refer to the rest of the tree, and to what the tree's file refers into.
    for (const Node* above = &original; clone->_kept == nullptr && above != nullptr; above = above->_parent) {
        clone->_kept = above->_kept;
    }
    CloneContext context(pairs);
    for (const auto& [from, to] : pairs) {
        if (typeid(*from) != typeid(Node)) {
            detail::CopyRecord(typeid(*from), detail::WholeObject(*to), detail::WholeObject(*from), context);
        }
    }
    if (parent != nullptr) {
        Move(*clone, parent, _activeSceneId);
    }
    return clone;
}

void World::UpdateActivity(Node& node, std::vector<Ref<Component>>& affected) {
    const bool isAllowed =
        node._parent != nullptr ? node._parent->_activeInHierarchy : node._sceneId != kPrototypeScene;
    const bool isActive = node._active && isAllowed && node.IsAlive();
    if (isActive == node._activeInHierarchy) {
        return;
    }
    node._activeInHierarchy = isActive;
    for (Component* component : node._components) {
        affected.emplace_back(component);
        if (!isActive && std::exchange(component->_hasHostedRoutines, false)) {
            StopAllRoutines(*component);
        }
    }
    for (Node* child : node._children) {
        UpdateActivity(*child, affected);
    }
}

void World::Refresh(std::span<Node* const> nodes) {
    const Scratch<Ref<Component>>::Lease affected(_affectedLists);
    for (Node* node : nodes) {
        UpdateActivity(*node, *affected);
    }
    SortByOrder(*affected);
    for (const Ref<Component>& component : *affected) {
        if (component) {
            Sync(*component);
        }
    }
}

void World::Refresh(Node& node) {
    Node* const nodes[] = {&node};
    Refresh(nodes);
}

void World::Attach(Node& node, Component* component) {
    if (!node.IsAlive()) {
        delete component;
        throw NullReferenceError(fmt::format("\"{}\" is destroyed and takes no component", node._name));
    }
    component->_node = &node;
    node._components.push_back(component);
    NoteContentChange(&node);
    Sync(*component);
}

void World::Sync(Component& component) {
    if (!component._isCreated && !component._isDying && component._node->_activeInHierarchy) {
        component._isCreated = true;
        RunHook(component, &Component::OnCreate, "OnCreate");
    }
    const bool shouldRun = component._isCreated && !component._isDying && component.IsActiveAndEnabled();
    if (shouldRun == component._isRunning) {
        return;
    }
    component._isRunning = shouldRun;
    if (shouldRun) {
        _arrivals.emplace_back(&component);
        RunHook(component, &Component::OnEnable, "OnEnable");
    } else {
        LeaveHookLists(component);
        RunHook(component, &Component::OnDisable, "OnDisable");
    }
}

std::vector<Node*>& World::SiblingsOf(const Node& node) {
    if (node._parent != nullptr) {
        return node._parent->_children;
    }
    return node._sceneId == kPrototypeScene ? _prototypes : _roots;
}

int World::SceneIdOf(const Node& node) {
    return node._parent != nullptr ? SceneIdOf(*node._parent) : node._sceneId;
}

void World::Move(Node& node, Node* parent, int sceneId) {
    if (!node.IsAlive() || (parent != nullptr && !parent->IsAlive())) {
        throw NullReferenceError(fmt::format("\"{}\" or its new parent is destroyed", node._name));
    }
    std::erase(SiblingsOf(node), &node);
    // A node that stood alone takes its tree along.
    if (node._parent != nullptr) {
        NoteRearrangement(node);
        NoteContentChange(node._parent);
    }
    // A node taken out of a tree read from a file still refers where the tree did.
    for (const Node* above = node._parent; node._kept == nullptr && above != nullptr; above = above->_parent) {
        node._kept = above->_kept;
    }
    node._parent = parent;
    node._sceneId = sceneId;
    node.JoinLine();
    node.MovedLocally();
    SiblingsOf(node).push_back(&node);
    NoteRearrangement(node);
    NoteContentChange(&node);
}

std::uint64_t World::RearrangementsOf(const Node& node) const {
    const auto found = _rearrangedAt.find(&OutermostOf(node));
    return found == _rearrangedAt.end() ? 0 : found->second;
}

void World::NoteRearrangement(const Node& node) {
    // A new stamp of all: a tree that another has just joined must not come to a stamp that it has had before.
    _rearrangedAt[&OutermostOf(node)] = ++_rearrangements;
}

void World::NoteContentChange(Node* node) {
    const std::uint64_t stamp = ++_contentChanges;
    for (; node != nullptr; node = node->_parent) {
        node->_contentStamp = stamp;
    }
}

void World::JoinHookLists(Component& component) {
    for (int which = 0; which < Component::kFrameHookCount; ++which) {
        if (component._hasFrameHook[which] && component._hookSlots[which] < 0) {
            component._hookSlots[which] = static_cast<int>(_hookLists[which].size());
            _hookLists[which].push_back(&component);
            _isUnsorted = true;
        }
    }
}

void World::LeaveHookLists(Component& component) {
    for (int which = 0; which < Component::kFrameHookCount; ++which) {
        if (const int slot = std::exchange(component._hookSlots[which], -1); slot >= 0) {
            _hookLists[which][slot] = nullptr;
            _isUnsorted = true;
        }
    }
}

void World::SortHookLists() {
    for (int which = 0; which < Component::kFrameHookCount; ++which) {
        std::vector<Component*>& list = _hookLists[which];
        std::erase(list, nullptr);
        std::ranges::stable_sort(list, {}, &Component::_order);
        for (size_t slot = 0; slot < list.size(); ++slot) {
            list[slot]->_hookSlots[which] = static_cast<int>(slot);
        }
    }
    _isUnsorted = false;
}

void World::RunStarts() {
    while (!_arrivals.empty()) {
        // The hooks may enable more, which arrive in the list that this one leaves.
        const Scratch<Ref<Component>>::Lease arrivals(_affectedLists);
        arrivals->swap(_arrivals);
        SortByOrder(*arrivals);
        for (const Ref<Component>& component : *arrivals) {
            if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
                RunHook(*component, &Component::OnStart, "OnStart");
            }
            if (component && component->_isRunning) {
                JoinHookLists(*component);
            }
        }
    }
}

// Put in each of its three callers, where the hook is known, so that each component's hook is called through its
// table at once and not by a pointer to a member that is looked at for every component.
[[gnu::always_inline]] inline void World::RunFrameHook(Component::FrameHook which, void (Component::*hook)(),
                                                       const char* hookName) {
    RunStarts();
    if (_isUnsorted) {
        SortHookLists();
    }
    for (Component* component : _hookLists[which]) {
        if (component != nullptr) {
            RunHook(*component, hook, hookName);
        }
    }
}

void World::RunFixedUpdates() {
    RunFrameHook(Component::kFixedUpdate, &Component::OnFixedUpdate, "OnFixedUpdate");
}

void World::RunUpdates() {
    RunFrameHook(Component::kUpdate, &Component::OnUpdate, "OnUpdate");
}

void World::RunLateUpdates() {
    RunFrameHook(Component::kLateUpdate, &Component::OnLateUpdate, "OnLateUpdate");
}

void World::Notify(const char* hookName, const std::function<void(Component&)>& hook) {
    const Scratch<Ref<Component>>::Lease components(_affectedLists);
    const Scratch<Component*>::Lease found(_componentLists);
    for (const Node* root : _roots) {
        found->clear();
        root->AppendComponentsInChildren(*found, false);
        components->insert(components->end(), found->begin(), found->end());
    }
    SortByOrder(*components);
    for (const Ref<Component>& component : *components) {
        if (component && component->_isCreated && component->_node->_activeInHierarchy) {
            RunHook(*component, hook, hookName);
        }
    }
}

void World::DestroyLater(Node* node, Component* component, float delaySeconds) {
    _doomed.push_back({node, component, delaySeconds > 0 ? Time::PreciseNow() + delaySeconds : 0.0});
}

void World::Retire(Component& component) {
    if (std::exchange(component._isDying, true)) {
        return;
    }
    Sync(component);
    if (component._isCreated) {
        RunHook(component, &Component::OnDestroy, "OnDestroy");
    }
}

void World::DestroyNow(Component& component) {
    if (component._isDying) {
        return;
    }
    Retire(component);
    // A hook may have destroyed the whole node.
    if (component.IsAlive()) {
        std::erase(component._node->_components, &component);
        NoteContentChange(component._node);
        component.Expire();
        _buriedComponents.emplace_back(&component);
    }
}

void World::DestroyNow(Node& node) {
    if (!node.IsAlive() || std::exchange(node._isDying, true)) {
        return;
    }
    // Hooks may add components, or rescue a child by moving it out.
    const Scratch<Component*>::Lease components(_componentLists);
    for (bool retiredAny = true; retiredAny && node.IsAlive();) {
        retiredAny = false;
        components->clear();
        node.AppendComponentsInChildren(*components, true);
        for (Component* component : *components) {
            if (!component->_isDying && component->_node->IsInside(node)) {
                Retire(*component);
                retiredAny = true;
            }
        }
    }
    if (node.IsAlive()) {
        std::erase(SiblingsOf(node), &node);
        NoteContentChange(node._parent);
        node._parent = nullptr;
        Bury(node);
        // Whatever reads a buried node meanwhile finds it a tree of its own, posed by nobody.
        node.JoinLine();
    }
}

std::span<Node* const> World::Tagged(std::string_view tag) const {
    const auto found = _tagged.find(tag);
    return found != _tagged.end() ? std::span<Node* const>(found->second) : std::span<Node* const>();
}

void World::Retag(Node& node, std::string tag) {
    if (tag == node._tag) {
        return;
    }
    if (node.IsAlive()) {
        if (!node._tag.empty()) {
            std::erase(_tagged.find(node._tag)->second, &node);
        }
        if (!tag.empty()) {
            _tagged[tag].push_back(&node);
        }
    }
    node._tag = std::move(tag);
}

void World::Bury(Node& node) {
    for (Component* component : node._components) {
        component->Expire();
        _buriedComponents.emplace_back(component);
    }
    for (Node* child : node._children) {
        Bury(*child);
    }
    node._activeInHierarchy = false;
    node._poseSource = nullptr;
    if (!node._tag.empty()) {
        std::erase(_tagged.find(node._tag)->second, &node);
    }
    node.Expire();
    _buriedNodes.emplace_back(&node);
    // No Ref reads through a buried node, so what its tree kept loaded may go now, and not at the end of the frame.
    node._kept = nullptr;
}

void World::FreeBuried() {
    SweepRoutines();
    // A destructor may drop a template, which buries more.
    while (!_buriedComponents.empty() || !_buriedNodes.empty()) {
        const std::vector<std::unique_ptr<Node>> nodes = std::exchange(_buriedNodes, {});
        for (const std::unique_ptr<Node>& node : nodes) {
            node->_components.clear();
            // A node made later in its place starts a tree of its own.
            _rearrangedAt.erase(node.get());
        }
        std::exchange(_buriedComponents, {}).clear();
    }
}

void World::RunDestruction() {
    const double now = Time::PreciseNow();
    for (size_t i = 0; i < _doomed.size(); ++i) {
        const Doomed doomed = _doomed[i];
        if (doomed.time > now) {
            continue;
        }
        if (doomed.node) {
            DestroyNow(*doomed.node);
        } else if (doomed.component) {
            DestroyNow(*doomed.component);
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.node && !doomed.component; });
    FreeBuried();
}

void World::DestroyAll() {
    // The newest go first, so that what has lasted since the start is there for the others' hooks.
    while (!_roots.empty() || !_prototypes.empty()) {
        DestroyNow(_roots.empty() ? *_prototypes.back() : *_roots.back());
    }
    DiscardRoutines();
    FreeBuried();
}

}  // namespace engine
