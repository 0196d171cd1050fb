/*
 * Builds a tree of prototype nodes from a template and resolves the references between them.
 * ReadPrototype has the template expanded, then runs PrototypeBuilder in two passes: Build makes
 * the nodes and components and sets each component's JSON aside, and ReadFields fills the
 * components from it. In the second pass a ComponentReadContext looks references up from the
 * component's own node, with ResolveNode finding the node and PickFromNode choosing the node
 * itself or one of its components. ResolveFromNode offers the same lookup to other callers.
 */
#include "engine/assets/template_reader.h"

#include <algorithm>

#include "engine/assets/template_expander.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The nodes of one level of a search, and of the level below it. A search up through many scopes reuses the same two
/// lists, rather than making a new one for every level of every scope.
struct SearchLevels {
    std::vector<Node*> level;
    std::vector<Node*> next;
};

/// The node of this name that lies highest in `scope`, leaving out the part that has been searched already.
Node* FindHighest(Node& scope, const Node* searched, std::string_view name, ReadContext& context,
                  SearchLevels& levels) {
    levels.level.assign(1, &scope);
    while (!levels.level.empty()) {
        levels.next.clear();
        Node* found = nullptr;
        // The whole level is looked through before an answer is given, because a second match at
        // the same depth is an error. A match further down is no conflict, as the search ends at
        // this level.
        for (Node* node : levels.level) {
            if (node->Name() == name && std::exchange(found, node) != nullptr) {
                context.Fail(fmt::format("\"#{}\" could be several nodes under \"{}\"", name, scope.Path()));
            }
            // Drops the child whose subtree an earlier, narrower search has covered, so climbing
            // does not visit those nodes again.
            std::ranges::remove_copy(node->Children(), std::back_inserter(levels.next), searched);
        }
        if (found != nullptr) {
            return found;
        }
        std::swap(levels.level, levels.next);
    }
    return nullptr;
}

Node& ResolveNode(Node& from, std::string_view path, ReadContext& context) {
    Node* node = nullptr;
    if (path.starts_with('#')) {
        // Without a slash this is the length of the path: "#Arm" gives 4, and the name is the 3
        // characters after the "#".
        const size_t slash = std::min(path.find('/'), path.size());
        const Node* searched = nullptr;
        SearchLevels levels;
        // Widens the search from the node to its parent, its grandparent and so on, so the match
        // under the closest ancestor wins. The exchange hands over the scope finished last and
        // notes the current one for the next round.
        for (Node* scope = &from; scope != nullptr && node == nullptr; scope = scope->Parent()) {
            node = FindHighest(*scope, std::exchange(searched, scope), path.substr(1, slash - 1), context, levels);
        }
        // The rest of the path is tried only below the node found. If it leads nowhere, the search
        // does not climb further but fails.
        if (node != nullptr && slash < path.size()) {
            node = node->Find(path.substr(slash + 1));
        }
    } else {
        node = path.starts_with('/') ? from.Root().Find(path.substr(1)) : from.Find(path);
    }
    if (node == nullptr) {
        context.Fail(fmt::format("there is no node \"{}\"", path));
    }
    return *node;
}

/// `choice` is empty, a class name, or a count among the components that fit.
Trackable* PickFromNode(Node& node, std::string_view choice, const ClassFilter& filter) {
    // Without a choice the node itself comes before its components, if the filter accepts it.
    if (choice.empty() && filter.accepts(&node)) {
        return &node;
    }
    int index = 0;
    for (Component* component : node.Components()) {
        // The order of the tests matters: the index moves on only for components that the filter
        // accepts. If the first and third of three fit, "1" picks the third.
        if (filter.accepts(component) &&
            (choice.empty() || choice == std::to_string(index++) || choice == ClassName(typeid(*component)))) {
            return component;
        }
    }
    return nullptr;
}

/// Reads the fields of one component.
class ComponentReadContext final : public AssetReadContext {
public:
    ComponentReadContext(AssetFile file, std::string origin, Node& node)
        : AssetReadContext(std::move(file), std::move(origin)), _node(node) {}

    Trackable* ResolveReference(std::string_view text, const ClassFilter& filter) override {
        // The part before any "#" or "@" decides: "lamp.json@Light" refers to another file, while
        // "Lamp@Light" is looked up in this tree.
        if (text.substr(0, text.find_first_of("#@")).ends_with(".json")) {
            return AssetReadContext::ResolveReference(text, filter);
        }
        return ResolveFromNode(_node, text, filter, *this);
    }

protected:
    void KeepReferred(std::shared_ptr<const Asset> referred) override {
        // The root's kept content holds the asset for the prototype, so ReadPrototype must have
        // called SetKept before fields are read.
        _node.Root().Kept()->items.push_back(std::move(referred));
    }

    std::vector<Trackable*> ResolveChildren(std::string_view text, const ClassFilter& filter) override {
        if (text != "*" && !text.ends_with("/*")) {
            Fail(fmt::format("expected a list or \"Parent/*\" but found \"{}\"", text));
        }
        std::vector<Trackable*> found;
        for (Node* child : ResolveNode(_node, text.substr(0, text.size() - 1), *this).Children()) {
            if (Trackable* match = PickFromNode(*child, "", filter)) {
                found.push_back(match);
            }
        }
        if (found.empty()) {
            Fail(fmt::format("\"{}\" holds no {}", text, ClassName(*filter.type)));
        }
        return found;
    }

private:
    Node& _node;
};

/// Makes all nodes and components first and reads fields after, so that a reference may point forward. It keeps the
/// components' fields by taking them out of the tree that it is given.
class PrototypeBuilder {
public:
    explicit PrototypeBuilder(AssetFile file) : _file(std::move(file)) {}

    /// `above` is the path of the node's parent, null for the root.
    void Build(Node& node, Json& json, const std::string* above = nullptr) {
        // A node without a "name" keeps the one it was made with: the default name for the root,
        // "Node" for the others.
        node.SetName(json.Get("name", node.Name().c_str()));
        // The path as the node gives it, made from its parent's, so that a deep tree is not walked up for every node.
        const std::string path = above != nullptr ? *above + "/" + node.Name() : node.Name();
        ReadContext context(_file.FullName());
        const ReadContext::Scope scope(context, path);
        ReadNode(node, json, context);
        if (Json* components = json.Find("components")) {
            for (Json& component : components->Items()) {
                AddComponent(node, component, context);
            }
        }
        if (Json* children = json.Find("children")) {
            for (Json& childJson : children->Items()) {
                Node* child = World::Get().NewNode("Node", &node, World::kPrototypeScene);
                // Set before Build reads the child, so a layer is inherited down the tree until a
                // node writes its own.
                child->SetLayer(node.Layer());
                Build(*child, childJson, &path);
            }
        }
    }

    void ReadFields() {
        for (auto& [component, json] : _components) {
            // The context gets its own copy of the origin, which is why the key can be removed
            // below, before ReadRecord sees the JSON.
            ComponentReadContext context(_file, json.At(kOriginKey).AsString(), component->GetNode());
            const ReadContext::Scope nodeScope(context, component->GetNode().Path());
            const ReadContext::Scope typeScope(context, json.At("type").AsString());
            json.Remove(kOriginKey);
            // Through a reference to a polymorphic object, typeid gives the class of the object
            // itself, so the fields of the derived component are read rather than those of
            // Component.
            const Component& whole = *component;
            detail::ReadRecord(typeid(whole), detail::WholeObject(whole), json, context);
        }
    }

private:
    static void ReadNode(Node& node, const Json& json, ReadContext& context) {
        context.AllowOnly(
            json, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
        std::string tag;
        bool active = true;
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        ReadMember(tag, json, "tag", context);
        ReadMember(active, json, "active", context);
        ReadMember(position, json, "position", context);
        ReadMember(rotation, json, "rotation", context);
        // A single number scales all axes alike: 2 means the same as 2 on each of the three.
        if (const Json* uniform = json.Find("scale"); uniform != nullptr && uniform->IsNumber()) {
            scale = Vec3(uniform->AsFloat());
        } else {
            ReadMember(scale, json, "scale", context);
        }
        // No default is set here, because the node already has its parent's layer.
        if (const Json* layer = json.Find("layer")) {
            node.SetLayer(ReadLayer(*layer, context));
        }
        node.SetTag(std::move(tag));
        node.SetLocalPose(position, rotation, scale);
        World::SetDormantActive(node, active);
    }

    void AddComponent(Node& node, Json& json, ReadContext& context) {
        std::string name;
        ReadMember(name, json, "type", context);
        const TypeInfo* type = FindType(name);
        if (type == nullptr || type->create == nullptr || !type->IsA(typeid(Component))) {
            context.Fail(fmt::format("type: \"{}\" is no known kind of component", name));
        }
        // Leaves a moved-from entry in the expanded tree, so Build can go over a tree only once.
        _components.emplace_back(World::Get().NewComponent(node, *type), std::move(json));
    }

    AssetFile _file;
    std::vector<std::pair<Component*, Json>> _components;
};

}  // namespace

void ReadPrototype(const Json& json, const std::string& defaultName, ReadContext& context, Ref<Node>& root) {
    const auto* assetContext = dynamic_cast<AssetReadContext*>(&context);
    // A context that is not tied to an asset still gives its file name for messages, but no
    // source.
    const AssetFile file = assetContext != nullptr ? assetContext->GetFile() : AssetFile(nullptr, context.File());
    // Comes before the root is made, so a failure in the expansion leaves `root` untouched.
    Json expanded = ExpandTemplate(json, file);
    root = World::Get().NewNode(defaultName, nullptr, World::kPrototypeScene);
    root->SetKept(std::make_shared<KeptContent>());
    PrototypeBuilder builder(file);
    builder.Build(*root, expanded);
    builder.ReadFields();
}

Trackable* ResolveFromNode(Node& from, std::string_view text, const ClassFilter& filter, ReadContext& context) {
    // "Arm/Hand@Collider" splits into the path "Arm/Hand" and the choice "Collider". Without an
    // "@" the choice is empty and the first fit is taken.
    const size_t at = text.find('@');
    Node& node = ResolveNode(from, text.substr(0, at), context);
    Trackable* target = PickFromNode(node, at == std::string_view::npos ? "" : text.substr(at + 1), filter);
    if (target == nullptr) {
        context.Fail(fmt::format("\"{}\" has no {}", text, ClassName(*filter.type)));
    }
    return target;
}

}  // namespace engine
