/*
 * Registers the pool components' fields with the engine, fills the node pool when PrefabData is
 * created, and keeps a global cache of templates by resource path. The cache shares ownership of a
 * template from the first GetPrefab until DestroyPrefab.
 */
#include "utils/misc/object_pools.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace utils {
namespace {

struct PrefabCache {
    std::map<std::string, std::shared_ptr<engine::Template>> paths;
};

}  // namespace

ENGINE_TYPE(GameObjectPool, engine::Component) {
    ENGINE_FIELD(mo_SendBroadcastMessageEnabled);
}

ENGINE_TYPE(PrefabData, engine::Component) {
    ENGINE_FIELD(mto_PrefabList);
    ENGINE_FIELD(preloadCount);
}

void PrefabData::OnCreate() {
    ManagerSingleton::OnCreate();
    for (const engine::Node* prefab : mto_PrefabList) {
        // PreLoad counts idle copies first, so a template listed twice gets 30 copies at the
        // default count, not 60.
        GameObjectPool::Instance()->PreLoad(prefab, preloadCount);
    }
}

engine::Template* PrefabHelper::GetPrefab(const std::string& resourcePath) {
    auto& paths = engine::Global<PrefabCache>().paths;
    if (!paths.contains(resourcePath)) {
        // A failed lookup is stored as null too, which spares later calls the search.
        paths.emplace(resourcePath, engine::FindResource<engine::Template>(resourcePath));
    }
    return paths.at(resourcePath).get();
}

void PrefabHelper::DestroyPrefab(const engine::Template* prefab) {
    auto& paths = engine::Global<PrefabCache>().paths;
    const auto entry =
        std::find_if(paths.rbegin(), paths.rend(), [&](const auto& cached) { return cached.second.get() == prefab; });
    if (entry == paths.rend()) {
        engine::LogWarning("Prefab not found... you load this object without");
        return;
    }
    // A reverse iterator's base() lies one element further on, hence the step before it.
    paths.erase(std::next(entry).base());
}

}  // namespace utils
