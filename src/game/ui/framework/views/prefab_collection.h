#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "framework/core/singleton.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/records/element_id.h"

namespace game {

/// Lists the templates of screens and elements that are not simply files named after their ids.
class UIScreenViewPrefabData : public engine::Asset {
public:
    struct UIScreenViewPrefab {
        ENGINE_DESCRIBED(UIScreenViewPrefab);

        UIScreenID screen{};
        engine::Ref<engine::Node> prefab;
    };

    struct UIElementViewPrefab {
        ENGINE_DESCRIBED(UIElementViewPrefab);

        /// The element that the template below makes.
        eElementID elementID{};
        engine::Ref<engine::Node> prefab;
    };

    std::vector<UIScreenViewPrefab> Prefabs;
    std::vector<UIElementViewPrefab> UIElementPrefabs;
    // Only these two are read.
    std::vector<UIScreenViewPrefab> MobilePrefabs;
    std::vector<UIElementViewPrefab> MobileUIElementPrefabs;

private:
    ENGINE_DESCRIBED(UIScreenViewPrefabData);
};

/// The templates by tag, screen id and element id. An id that no list names stands for the resource
/// UIPrefabs/<the id's name>.json, which is loaded when it is first asked for.
class PrefabCollection : public framework::ManagerSingleton<PrefabCollection> {
public:
    void Add(engine::Node* prefab);
    void Remove(engine::Node* prefab);
    void InitLookup(const UIScreenViewPrefabData* data);

    engine::Node* FindWithTag(std::string_view tag) const;
    std::span<const engine::Ref<engine::Node>> FindAllWithTag(std::string_view tag) const;
    engine::Node* FindWithUIScreenID(UIScreenID id) const;
    engine::Node* FindWithUIElementID(eElementID id) const;

private:
    ENGINE_DESCRIBED(PrefabCollection);

    std::map<std::string, std::vector<engine::Ref<engine::Node>>, std::less<>> _prefabs;
    std::map<UIScreenID, engine::Ref<engine::Node>> _prefabLookup;
    std::map<eElementID, engine::Ref<engine::Node>> _elementPrefabLookup;
};

}  // namespace game
