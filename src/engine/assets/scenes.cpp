/*
 * Loads scene files, makes their roots in the World and keeps the list of loaded scenes. LoadScene
 * and UnloadScene only queue their work on AsyncLoad, while LoadSceneNow acts at once. A load
 * finds the asset, takes a new id, clears the other scenes if the mode asks for it, clones the
 * prototype and then has the World refresh the new roots. The id links the roots in the World to
 * their entry in the shared SceneList.
 */
#include "engine/assets/scenes.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/template_reader.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A scene's file: one prototype whose children become the roots.
class Scene : public Asset {
public:
    ~Scene() override { DestroyNow(_holder); }

    void Read(const Json& json, ReadContext& context) override {
        context.AllowOnly(json, {"type", "params", "nodes"});
        // ReadPrototype takes a single tree, so the "nodes" become the "children" of a holder.
        Json tree = json;
        tree.Remove("nodes");
        tree["children"] = json.At("nodes");
        ReadPrototype(tree, Name(), context, _holder);
    }

    /// The roots, before any of their hooks has run.
    std::vector<Node*> MakeRoots(int sceneId) const {
        World& world = World::Get();
        Node* holder = world.Clone(*_holder, nullptr);
        // The children are moved out before the holder is destroyed, or they would go with it.
        // `roots` is a copy, so it stays whole while they move.
        const std::vector<Node*> roots = holder->Children();
        for (Node* root : roots) {
            world.Move(*root, nullptr, sceneId);
            // A root without a kept object of its own takes over the holder's, which it would
            // otherwise lose here.
            if (root->Kept() == nullptr) {
                root->SetKept(holder->Kept());
            }
        }
        DestroyNow(holder);
        return roots;
    }

private:
    ENGINE_DESCRIBED(Scene);

    Ref<Node> _holder;
};

ENGINE_TYPE(Scene, Asset) {}

struct LoadedScene {
    int id;
    std::string name;
};

struct SceneList {
    std::vector<LoadedScene> loaded;
    // Counted up before use, so ids start at 1 and 0 stands for no loaded scene.
    int lastId = 0;
    Event<const std::string&, SceneMode> onLoaded;
};

const LoadedScene* FindLoadedScene(std::string_view name) {
    const std::vector<LoadedScene>& loaded = Global<SceneList>().loaded;
    const auto found = std::ranges::find(loaded, name, &LoadedScene::name);
    return found == loaded.end() ? nullptr : &*found;
}

std::string SceneNameById(int id) {
    const std::vector<LoadedScene>& loaded = Global<SceneList>().loaded;
    const auto found = std::ranges::find(loaded, id, &LoadedScene::id);
    return found == loaded.end() ? "" : found->name;
}

/// Also destroys the roots that the hooks make on the way.
template <class Condition>
void DestroySceneRoots(const Condition& isDoomed) {
    const auto isDoomedRoot = [&isDoomed](const Node* root) { return isDoomed(World::SceneIdOf(*root)); };
    // Hooks may add or destroy roots, so each pass walks a copy of the list, and passes repeat
    // until one destroys nothing. Only roots that are no longer alive count, or one that survives
    // DestroyNow would keep the loop going for ever.
    for (bool destroyedAny = true; destroyedAny;) {
        destroyedAny = false;
        for (Node* root : std::vector(RootNodes())) {
            if (root->IsAlive() && isDoomedRoot(root)) {
                DestroyNow(root);
                destroyedAny |= !root->IsAlive();
            }
        }
    }
    std::erase_if(Global<SceneList>().loaded, [&isDoomed](const LoadedScene& scene) { return isDoomed(scene.id); });
}

}  // namespace

bool CanLoadScene(std::string_view name) {
    try {
        // This loads the scene to find out; a bad file is logged and counts as a no.
        return FindAsset<Scene>(name) != nullptr;
    } catch (const ContentError& error) {
        LogError("{}", error.what());
        return false;
    }
}

std::shared_ptr<AsyncLoad> LoadScene(std::string name, SceneMode mode) {
    return AsyncLoad::Start([name = std::move(name), mode](AsyncLoad&) {
        try {
            LoadSceneNow(name, mode);
        } catch (const std::exception& error) {
            LogError("{}", error.what());
            throw;
        }
    });
}

void LoadSceneNow(std::string_view name, SceneMode mode) {
    // Found before anything is destroyed, so a missing or bad scene leaves the loaded ones alone.
    const std::shared_ptr<Scene> scene = FindAsset<Scene>(name);
    if (!scene) {
        throw ContentError(fmt::format("there is no scene \"{}\"", name));
    }
    SceneList& scenes = Global<SceneList>();
    // "levels/Intro" is listed as "Intro". Without a slash, npos + 1 is 0 and the whole name
    // stays.
    const LoadedScene loaded{++scenes.lastId, std::string(name.substr(name.rfind('/') + 1))};
    if (mode == SceneMode::Single) {
        DestroySceneRoots([](int sceneId) { return sceneId != World::kKeptScene; });
        World::Get().SetActiveSceneId(loaded.id);
    }
    // Listed before Refresh, so that hooks can already look up the scene's name.
    scenes.loaded.push_back(loaded);
    World::Get().Refresh(scene->MakeRoots(loaded.id));
    scenes.onLoaded.Raise(loaded.name, mode);
}

std::shared_ptr<AsyncLoad> UnloadScene(std::string name) {
    return AsyncLoad::Start([name = std::move(name)](AsyncLoad&) {
        const LoadedScene* scene = FindLoadedScene(name);
        if (scene == nullptr) {
            throw std::runtime_error(fmt::format("the scene \"{}\" is not loaded", name));
        }
        // Copied, since DestroySceneRoots erases the entry that `scene` points to.
        const int id = scene->id;
        DestroySceneRoots([id](int sceneId) { return sceneId == id; });
        if (World::Get().ActiveSceneId() == id) {
            const std::vector<LoadedScene>& rest = Global<SceneList>().loaded;
            // The scene that was loaded first among the rest takes over; with 0, ActiveSceneName
            // is empty.
            World::Get().SetActiveSceneId(rest.empty() ? 0 : rest.front().id);
        }
    });
}

std::string ActiveSceneName() {
    return SceneNameById(World::Get().ActiveSceneId());
}

Event<const std::string&, SceneMode>& OnSceneLoaded() {
    return Global<SceneList>().onLoaded;
}

}  // namespace engine
