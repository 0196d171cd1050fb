#pragma once

// Making, finding, cloning and destroying the nodes of the current run.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// An active node at its parent's origin, or a root of the active scene.
Node* CreateNode(std::string name, Node* parent = nullptr);

/// Clones a node of a scene or of a template, with all below it. The clone keeps the name and the local transform.
/// Described fields are copied, and references among the cloned objects point into the clone.
Node* Instantiate(const Node& original, Node* parent = nullptr);
/// The same, placed in world space before any hook runs.
Node* Instantiate(const Node& original, const Vec3& position, const Quat& rotation, Node* parent = nullptr);
/// The same, left inactive so that it can be set up before any hook runs.
Node* InstantiateInactive(const Node& original, Node* parent = nullptr);
Component* InstantiateComponent(const Component& original, Node* parent);

/// Clones the component's node, and returns the clone of the component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Node* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(original, parent));
}

/// At the end of the frame, or after so many game seconds. Null is ignored, and asking twice is harmless.
void Destroy(Node* node, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);
/// Runs the hooks and clears all references now. The memory lasts until the frame ends, so the caller may be a victim.
void DestroyNow(Node* node);
void DestroyNow(Component* component);

/// Takes the node's root out of its scene, so that no load destroys it.
void KeepAcrossLoads(Node& node);

// Searches see active nodes only, in the order of the hierarchy.

/// By name, or by a path whose first name may be at any depth; a leading '/' starts at the roots.
Node* FindNode(std::string_view nameOrPath);
Node* FindWithTag(std::string_view tag);
std::vector<Node*> FindAllWithTag(std::string_view tag);
/// The roots of all loaded scenes, inactive ones too.
const std::vector<Node*>& RootNodes();

template <class T>
T* FindComponent(bool includeInactive = false) {
    for (const Node* root : RootNodes()) {
        if (!includeInactive && !root->IsActive()) {
            continue;
        }
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> all;
    for (const Node* root : RootNodes()) {
        if (includeInactive || root->IsActive()) {
            const std::vector<T*> found = root->GetComponentsInChildren<T>(includeInactive);
            all.insert(all.end(), found.begin(), found.end());
        }
    }
    return all;
}

struct ObjectCounts {
    int nodes = 0;
    int components = 0;

    bool operator==(const ObjectCounts&) const = default;
};

/// What the loaded scenes hold, for finding leaks.
ObjectCounts CountObjects();

}  // namespace engine
