#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

/// Visits the active nodes in the order of the hierarchy until `visit` gives a node.
template <class Visit>
Node* SearchActive(const std::vector<Node*>& nodes, const Visit& visit) {
    for (Node* node : nodes) {
        if (!node->IsActiveInHierarchy()) {
            continue;
        }
        if (Node* found = visit(*node)) {
            return found;
        }
        if (Node* found = SearchActive(node->Children(), visit)) {
            return found;
        }
    }
    return nullptr;
}

/// Whether the search of the hierarchy reaches the node: it and every node above it are active, up to a root of a
/// scene.
bool IsReached(const Node& node) {
    const Node* above = &node;
    for (; above->Parent() != nullptr; above = above->Parent()) {
        if (!above->IsActiveInHierarchy()) {
            return false;
        }
    }
    return above->IsActiveInHierarchy() && !above->IsPrototype();
}

/// Where the search of the hierarchy meets a node that it reaches: the places of the node's root among the roots and
/// of each node below it among its siblings, from the top. A node met earlier has a place that sorts first.
std::vector<std::size_t> PlaceInHierarchy(const Node& node) {
    std::vector<std::size_t> place;
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        const std::vector<Node*>& siblings = at->Parent() != nullptr ? at->Parent()->Children() : RootNodes();
        place.push_back(static_cast<std::size_t>(std::ranges::find(siblings, at) - siblings.begin()));
    }
    std::ranges::reverse(place);
    return place;
}

/// The nodes of the tag that the search reaches, in the order in which it meets them.
std::vector<Node*> ReachedWithTag(std::string_view tag) {
    std::vector<Node*> found;
    for (Node* node : World::Get().Tagged(tag)) {
        if (IsReached(*node)) {
            found.push_back(node);
        }
    }
    if (found.size() > 1) {
        std::vector<std::pair<std::vector<std::size_t>, Node*>> placed;
        for (Node* node : found) {
            placed.emplace_back(PlaceInHierarchy(*node), node);
        }
        std::ranges::sort(placed);
        std::ranges::transform(placed, found.begin(), [](const auto& entry) { return entry.second; });
    }
    return found;
}

void AddCounts(const std::vector<Node*>& nodes, ObjectCounts& counts) {
    for (const Node* node : nodes) {
        ++counts.nodes;
        counts.components += static_cast<int>(node->Components().size());
        AddCounts(node->Children(), counts);
    }
}

}  // namespace

Node* CreateNode(std::string name, Node* parent) {
    World& world = World::Get();
    Node* node = world.NewNode(std::move(name), parent, world.ActiveSceneId());
    world.Refresh(*node);
    return node;
}

Node* Instantiate(const Node& original, Node* parent) {
    Node* clone = World::Get().Clone(original, parent);
    World::Get().Refresh(*clone);
    return clone;
}

Node* Instantiate(const Node& original, const Vec3& position, const Quat& rotation, Node* parent) {
    Node* clone = World::Get().Clone(original, parent);
    clone->SetPosition(position);
    clone->SetRotation(rotation);
    World::Get().Refresh(*clone);
    return clone;
}

Node* InstantiateInactive(const Node& original, Node* parent) {
    Node* clone = World::Get().Clone(original, parent);
    World::SetDormantActive(*clone, false);
    return clone;
}

Component* InstantiateComponent(const Component& original, Node* parent) {
    const std::vector<Component*>& siblings = original.GetNode().Components();
    const auto index = static_cast<size_t>(std::ranges::find(siblings, &original) - siblings.begin());
    Node* clone = World::Get().Clone(original.GetNode(), parent);
    Component* component = clone->Components().at(index);
    World::Get().Refresh(*clone);
    return component;
}

void Destroy(Node* node, float delaySeconds) {
    if (node != nullptr) {
        World::Get().DestroyLater(node, nullptr, delaySeconds);
    }
}

void Destroy(Component* component, float delaySeconds) {
    if (component != nullptr) {
        World::Get().DestroyLater(nullptr, component, delaySeconds);
    }
}

void DestroyNow(Node* node) {
    if (node != nullptr) {
        World::Get().DestroyNow(*node);
    }
}

void DestroyNow(Component* component) {
    if (component != nullptr) {
        World::Get().DestroyNow(*component);
    }
}

void KeepAcrossLoads(Node& node) {
    if (!node.IsPrototype() && World::SceneIdOf(node) != World::kKeptScene) {
        World::Get().Move(node.Root(), nullptr, World::kKeptScene);
    }
}

Node* FindNode(std::string_view nameOrPath) {
    const bool startsAtRoots = nameOrPath.starts_with('/');
    nameOrPath.remove_prefix(startsAtRoots ? 1 : 0);
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : nameOrPath.substr(slash + 1);
    return SearchActive(RootNodes(), [&](Node& node) -> Node* {
        if (node.Name() != first || (startsAtRoots && node.Parent() != nullptr)) {
            return nullptr;
        }
        Node* found = node.Find(rest);
        return found != nullptr && found->IsActiveInHierarchy() ? found : nullptr;
    });
}

Node* FindWithTag(std::string_view tag) {
    // Untagged nodes are in no list: every node that the search reaches bears the empty tag until it is given one.
    if (tag.empty()) {
        return SearchActive(RootNodes(), [](Node& node) { return node.Tag().empty() ? &node : nullptr; });
    }
    const std::vector<Node*> found = ReachedWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> FindAllWithTag(std::string_view tag) {
    if (!tag.empty()) {
        return ReachedWithTag(tag);
    }
    std::vector<Node*> found;
    SearchActive(RootNodes(), [&](Node& node) -> Node* {
        if (node.Tag().empty()) {
            found.push_back(&node);
        }
        return nullptr;
    });
    return found;
}

const std::vector<Node*>& RootNodes() {
    return World::Get().Roots();
}

ObjectCounts CountObjects() {
    ObjectCounts counts;
    AddCounts(RootNodes(), counts);
    return counts;
}

}  // namespace engine
