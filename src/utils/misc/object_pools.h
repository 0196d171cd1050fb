#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/call.h"
#include "engine/scene/scene.h"
#include "framework/core/singleton.h"

namespace engine {
class Template;
}

namespace utils {

/// Reuses copies of templates, be they nodes or components with their nodes. It has no limit and destroys nothing.
template <class T>
class ObjectPool {
public:
    /// Exactly `count` active copies; the most recently returned idle ones come first.
    std::vector<T*> Spawn(const T* prefab, int count) {
        std::vector<T*> spawned;
        while (std::ssize(spawned) < count && IsAvailablePreloaded(prefab)) {
            spawned.push_back(Reuse(*prefab));
        }
        AppendCopies(prefab, count - static_cast<int>(spawned.size()), true, spawned);
        return spawned;
    }

    T* SpawnOne(const T& prefab) { return Spawn(&prefab, 1).front(); }

    /// Tops the idle copies up to `count`, and returns those that it had to make.
    std::vector<T*> PreLoad(const T* prefab, int count) {
        std::vector<T*> created;
        AppendCopies(prefab, count - IdleCount(prefab), false, created);
        return created;
    }

    bool Unspawn(T* object) {
        if (object == nullptr) {
            return false;
        }
        const auto copy = std::ranges::find_if(_used, [&](const Copy& used) { return used.object.Get() == object; });
        if (copy == _used.end()) {
            engine::LogError("PoolManager - Unspawn objectToDestroy not found in used objects");
            return false;
        }
        _unused.push_back(*copy);
        _used.erase(copy);
        NodeOf(*object).SetActive(false);
        return true;
    }

    bool IsAvailablePreloaded(const T* prefab) const { return IdleCount(prefab) > 0; }

    /// Whether a reused copy, with all below it, is told "OnSpawned".
    bool mo_SendBroadcastMessageEnabled = false;

private:
    struct Copy {
        bool IsOf(const T* original) const { return object && original != nullptr && prefab.Get() == original; }

        engine::Ref<const T> prefab;
        engine::Ref<T> object;
    };

    static engine::Node& NodeOf(T& object) {
        if constexpr (std::is_same_v<T, engine::Node>) {
            return object;
        } else {
            return object.GetNode();
        }
    }

    int IdleCount(const T* prefab) const {
        return static_cast<int>(std::ranges::count_if(_unused, [&](const Copy& copy) { return copy.IsOf(prefab); }));
    }

    T* Reuse(const T& prefab) {
        const auto newest =
            std::find_if(_unused.rbegin(), _unused.rend(), [&](const Copy& copy) { return copy.IsOf(&prefab); });
        T* object = newest->object;
        _used.push_back(*newest);
        _unused.erase(std::next(newest).base());
        NodeOf(*object).SetActive(true);
        if (mo_SendBroadcastMessageEnabled) {
            engine::CallByNameInChildren(NodeOf(*object), "OnSpawned");
        }
        return object;
    }

    void AppendCopies(const T* prefab, int count, bool active, std::vector<T*>& copies) {
        for (int i = 0; prefab != nullptr && i < count; ++i) {
            T* object = engine::Instantiate(*prefab);
            NodeOf(*object).SetActive(active);
            (active ? _used : _unused).push_back({prefab, object});
            copies.push_back(object);
        }
    }

    std::vector<Copy> _used;
    std::vector<Copy> _unused;
};

class GameObjectPool : public framework::ManagerSingleton<GameObjectPool>, public ObjectPool<engine::Node> {
    ENGINE_DESCRIBED(GameObjectPool);
};

template <class T>
class ComponentPool : public framework::ManagerSingleton<ComponentPool<T>>, public ObjectPool<T> {};

/// Fills the GameObjectPool, which must be created first, from a list of templates.
class PrefabData : public framework::ManagerSingleton<PrefabData> {
public:
    void OnCreate() override;

private:
    ENGINE_DESCRIBED(PrefabData);

    std::vector<engine::Ref<engine::Node>> mto_PrefabList;
    int preloadCount = 30;
};

/// A cache of the templates among the resources, by path.
namespace PrefabHelper {

/// Null, now and later, for a path without a template.
engine::Template* GetPrefab(const std::string& resourcePath);
/// Lets go of a template that came from GetPrefab.
void DestroyPrefab(const engine::Template* prefab);

}  // namespace PrefabHelper

}  // namespace utils
