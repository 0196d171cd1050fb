#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time/date_time.h"
#include "engine/scene/scene.h"

namespace engine {
class Renderer;
}

namespace utils {

/// Small helpers shared by the whole game. Walks visit a parent before its children, and inactive nodes too.
namespace Utilities {

/// Puts the node at the target's origin, unturned; its scale stays.
void AttachObjectToTarget(engine::Node& object, engine::Node& target);

template <class T>
T* CreateAndAttachToObject(const T& prefab, engine::Node& target) {
    T* copy = engine::Instantiate(prefab);
    AttachObjectToTarget(copy->GetNode(), target);
    return copy;
}

template <class ColliderType>
ColliderType* AddColliderObjectToGameObject(engine::Node& parent, std::string colliderObjectName, int layer) {
    engine::Node* node = engine::CreateNode(std::move(colliderObjectName), &parent);
    node->SetLayer(layer);
    return node->AddComponent<ColliderType>();
}

void GetRenderers(const engine::Node& root, std::vector<engine::Renderer*>& outRenderers);
/// Nodes without a renderer keep their layer.
void SetRenderLayer(engine::Node& root, int layer);
void EnableRender(engine::Node& root, bool enabled);

/// The renderers on a node and below it, as `GetRenderers` finds them, kept for one node at a time: they are looked for
/// again only when another node is asked about or its tree has changed since.
class KeptRenderers {
public:
    std::span<engine::Renderer* const> Of(const engine::Node& root);

private:
    engine::Ref<const engine::Node> _root;
    std::uint64_t _contentStamp = 0;
    std::vector<engine::Renderer*> _renderers;
};

/// As above, with the renderers kept.
void EnableRender(KeptRenderers& kept, const engine::Node& root, bool enabled);
engine::Bounds GetRenderBounds(const engine::Node& root);

/// These two leave the root out.
void CallOnChildGOs(const engine::Node& root, const std::function<void(engine::Node&)>& action);
template <class ComponentT, class Action>
void CallOnChildren(const engine::Node& root, Action action) {
    CallOnChildGOs(root, [&](engine::Node& node) {
        for (ComponentT* component : node.GetComponents<ComponentT>()) {
            action(*component);
        }
    });
}

float ToClampedPercent(float value, float max);
float ToClampedPercent(float value, float min, float max);
/// The clamped percent of the absolute value, with the value's sign.
float ToClampedSignedPercent(float value, float min, float max);
float PercentToRange(float percent, float rangeStart, float rangeEnd);
float MoveToTargetValue(float currentValue, float targetValue, float amount);
/// In degrees, the shorter way round; the result lies in [0, 360).
float MoveToTargetAngle(float currentValue, float targetValue, float amount);
/// 1 at both ends and 0 in the middle.
float Curve_LinearUpDown(float timePercent);

std::string GetTimeString_MMSS(float time);
/// Two bytes for each code unit, the low one first.
std::vector<std::uint8_t> GetBytes(std::u16string_view text);
std::u16string GetString(std::span<const std::uint8_t> bytes);

/// -1 when the element is not among the first `stopIndex`.
template <class T, class List>
int GetPositionOfElementInArray(const T& element, const List& array, int stopIndex = std::numeric_limits<int>::max()) {
    const auto end = std::begin(array) + engine::Clamp(stopIndex, 0, static_cast<int>(std::size(array)));
    const auto found = std::find(std::begin(array), end, element);
    return found == end ? -1 : static_cast<int>(found - std::begin(array));
}

/// Looks for the sub-sequence in order, gaps allowed. Gives `index` plus the number of elements that it took, or -1.
template <class List, class SubList>
int ContainsSubsequence(const List& elements, int index, const SubList& subSequence) {
    auto next = std::begin(elements);
    for (const auto& wanted : subSequence) {
        next = std::find(next, std::end(elements), wanted);
        if (next == std::end(elements)) {
            return -1;
        }
        ++next;
    }
    return index + static_cast<int>(std::distance(std::begin(elements), next));
}

template <class List, class SubList>
int ContainsSubsequence(const List& elements, const SubList& subSequence) {
    return ContainsSubsequence(elements, 0, subSequence);
}

template <class T>
void Swap(T& lhs, T& rhs) {
    std::swap(lhs, rhs);
}

/// An index drawn by weight. A draw of exactly 0, as when all weights are 0, gives the first.
std::size_t GetWeightedIndex(std::span<const float> weights);

template <class T>
T GetRandomElementFromArray(const std::vector<T>& array) {
    return array.at(static_cast<std::size_t>(engine::PlayRandom().Range(0, static_cast<int>(array.size()))));
}

template <class T>
T GetRandomElementFromArray(const std::vector<T>& array, const std::vector<float>& probabilities) {
    return array.at(std::min(GetWeightedIndex(probabilities), array.size() - 1));
}

/// Any element but the exception; when that is not in the array, any but the first.
template <class T>
T GetRandomElementFromArray(const std::vector<T>& array, const T& exception) {
    const int draw = engine::PlayRandom().Range(0, static_cast<int>(array.size()) - 1);
    return array.at(static_cast<std::size_t>(draw >= GetPositionOfElementInArray(exception, array) ? draw + 1 : draw));
}

bool RandomBool();
int RandomSign();

}  // namespace Utilities

namespace GameObjectTools {

void ChangeTransformToIndentity(engine::Node& node);

/// The first T of every descendant that has one. `skipInactive` leaves out inactive nodes with all below them.
template <class T>
std::vector<T*> GetAllComponentsInChildren(const engine::Node& parent, bool skipInactive = false) {
    std::vector<T*> found;
    for (const engine::Node* child : parent.Children()) {
        if (skipInactive && !child->IsActive()) {
            continue;
        }
        if (T* component = child->GetComponent<T>()) {
            found.push_back(component);
        }
        std::ranges::copy(GetAllComponentsInChildren<T>(*child, skipInactive), std::back_inserter(found));
    }
    return found;
}

template <class T>
void AddComponentOnAllChilds(const engine::Node& parent) {
    Utilities::CallOnChildGOs(parent, [](engine::Node& node) { node.AddComponent<T>(); });
}

}  // namespace GameObjectTools

namespace StringExtensions {

/// "MM:SS", or "MM:SS:hh" with hundredths.
std::string GetTimeString(float time, bool ignoreMS);

}  // namespace StringExtensions

namespace TypeExtensions {

/// Cuts off, towards zero, whatever follows so many decimals.
float Truncate(float value, int digits);
engine::DateTime Max(engine::DateTime lhs, engine::DateTime rhs);
std::string ToGenericTypeString(const std::type_info& type);

}  // namespace TypeExtensions

}  // namespace utils
