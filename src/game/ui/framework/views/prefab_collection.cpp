/*
 * Keeps prefabs in three indexes: by tag, by screen id and by element id. Add and Remove maintain
 * the tag index, while InitLookup fills the other two from a data asset. A search by id that
 * misses goes on to UIScreenFactory for a resource, but a search by tag simply comes back empty.
 */
#include "game/ui/framework/views/prefab_collection.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/ui/framework/views/ui_screen_factory.h"

namespace game {
namespace {

template <class Id>
engine::Node* FindPrefabOfId(const std::map<Id, engine::Ref<engine::Node>>& lookup, Id id) {
    // A listed id is answered from the list even if its reference is empty, which gives null
    // without a load. A loaded resource is not added to the list.
    const auto found = lookup.find(id);
    return found != lookup.end() ? found->second.Get() : UIScreenFactory::LoadPrefab(engine::EnumName(id));
}

}  // namespace

using UIScreenViewPrefab = UIScreenViewPrefabData::UIScreenViewPrefab;
using UIElementViewPrefab = UIScreenViewPrefabData::UIElementViewPrefab;

ENGINE_TYPE(UIScreenViewPrefab) {
    ENGINE_FIELD(screen);
    ENGINE_FIELD(prefab);
}

ENGINE_TYPE(UIElementViewPrefab) {
    ENGINE_FIELD(elementID);
    ENGINE_FIELD(prefab);
}

ENGINE_TYPE(UIScreenViewPrefabData, engine::Asset) {
    ENGINE_FIELD(Prefabs);
    ENGINE_FIELD(UIElementPrefabs);
    ENGINE_FIELD(MobilePrefabs);
    ENGINE_FIELD(MobileUIElementPrefabs);
}

ENGINE_TYPE(PrefabCollection, engine::Component) {}

void PrefabCollection::Add(engine::Node* prefab) {
    if (prefab != nullptr) {
        // The tag at this moment becomes the key, and Remove reads the tag again, so it must not
        // change in between. A prefab added twice needs two removals.
        _prefabs[prefab->Tag()].push_back(prefab);
    }
}

void PrefabCollection::Remove(engine::Node* prefab) {
    const auto list = prefab != nullptr ? _prefabs.find(prefab->Tag()) : _prefabs.end();
    if (list == _prefabs.end()) {
        return;
    }
    if (const auto found = std::ranges::find(list->second, prefab); found != list->second.end()) {
        list->second.erase(found);
    }
    if (list->second.empty()) {
        _prefabs.erase(list);
    }
}

void PrefabCollection::InitLookup(const UIScreenViewPrefabData* data) {
    if (data == nullptr) {
        return;
    }
    for (const UIScreenViewPrefab& entry : data->MobilePrefabs) {
        // If an id occurs twice, the later entry wins; a second call adds to the first.
        _prefabLookup[entry.screen] = entry.prefab;
    }
    for (const UIElementViewPrefab& entry : data->MobileUIElementPrefabs) {
        _elementPrefabLookup[entry.elementID] = entry.prefab;
    }
}

engine::Node* PrefabCollection::FindWithTag(std::string_view tag) const {
    const auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front().Get();
}

// The span points into the stored list, so do not hold it across an Add or Remove.
std::span<const engine::Ref<engine::Node>> PrefabCollection::FindAllWithTag(std::string_view tag) const {
    const auto found = _prefabs.find(tag);
    if (found == _prefabs.end()) {
        return {};
    }
    return found->second;
}

engine::Node* PrefabCollection::FindWithUIScreenID(UIScreenID id) const {
    return FindPrefabOfId(_prefabLookup, id);
}

engine::Node* PrefabCollection::FindWithUIElementID(eElementID id) const {
    return FindPrefabOfId(_elementPrefabLookup, id);
}

}  // namespace game
