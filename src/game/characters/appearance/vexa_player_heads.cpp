/*
 * Loads player heads from bundles, one bundle for each head id, and shares each open bundle
 * through a global table. GetHeadAsync settles which id to load, the player's own or the generic
 * one, and GetHeadFromBundleAsync opens the bundle, loads the head and hands it to the callback. A
 * use count on the table's entry spans that whole load, and UnloadBundles closes just the entries
 * whose count is back at zero. HoldLoadedHeads and LetGoOfHeldHeads decide whether the table
 * itself keeps the heads alive in between.
 */
#include "game/characters/appearance/vexa_player_heads.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/assets/async_load.h"
#include "engine/assets/bundle.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/data/value_type.h"
#include "engine/core/global.h"
#include "engine/core/text/strings.h"
#include "framework/core/log.h"
#include "game/data/bundle_files.h"
#include "game/data/simulation_data_manager.h"

namespace game {

ENGINE_TYPE(PlayerHeadReferences, PlayerReferences) {
    ENGINE_FIELD(playerMeshList);
}

ENGINE_TYPE(VexaPlayerHeads, engine::Asset) {
    ENGINE_FIELD(playerID);
    ENGINE_FIELD(head);
    ENGINE_FIELD(playerHeadReferences);
}

namespace {
/// Hosts the loads, so that they end properly when a figure goes first.
struct HeadBundles : engine::Trackable {
    struct LoadedBundle {
        std::shared_ptr<engine::AsyncLoad> bundleRequest;
        // Weak, so that an open bundle alone does not keep alive a head that no figure wears.
        std::weak_ptr<VexaPlayerHeads> loaded;
        /// The loaded head, kept for the figures still to come while no figure wears it.
        std::shared_ptr<VexaPlayerHeads> held;
        // Counts the loads under way, not the figures that wear the head.
        int useCount = 0;
    };

    std::map<int, LoadedBundle> unloadList;
    /// The shipped list of heads, read at the first head asked for and kept until the bundles are closed.
    std::optional<std::string> headList;
};

const std::string& ShippedHeadList() {
    std::optional<std::string>& list = engine::Global<HeadBundles>().headList;
    if (!list) {
        list = SimulationDataManager::Instance()->PhoneAHeadList();
    }
    return *list;
}

std::string HeadBundleName(int headId) {
    return fmt::format("heads/head{}", headId);
}

}  // namespace

// The reference stays good only as long as this object or another owner keeps the mesh.
const PlayerMesh& PlayerHeadReferences::GetPlayerMesh(Group group) const {
    const auto found = std::ranges::find(playerMeshList, group, &PlayerMesh::playerRendererGroupType);
    if (found == playerMeshList.end()) {
        throw std::out_of_range(fmt::format("The head has no {}", group));
    }
    return **found;
}

// Whole words are compared, so that an id is not found inside a longer one: in "12,112" the id 12
// is listed and 11 is not.
bool VexaPlayerHeads::IsListed(std::string_view headList, int headId) {
    return std::ranges::count(engine::SplitWords(engine::Replace(headList, ",", " ")), std::to_string(headId)) > 0;
}

engine::Routine VexaPlayerHeads::GetHeadAsync(int headId, HeadLoadCallback callback, int genericHeadId) {
    const bool hasBundle = headId == genericHeadId || IsListed(ShippedHeadList(), headId) ||
                           BundleFiles::HasUpdateBundle(HeadBundleName(headId));
    // The use count comes down at the very end of the routine. A load cut short would leave its
    // entry counted, and UnloadBundles would then pass over it.
    co_await engine::StartRoutine(engine::Global<HeadBundles>(),
                                  GetHeadFromBundleAsync(hasBundle ? headId : genericHeadId, std::move(callback)));
}

engine::Routine VexaPlayerHeads::GetHeadFromBundleAsync(int headId, HeadLoadCallback callback) {
    auto& unloadList = engine::Global<HeadBundles>().unloadList;
    // A second request for the same id joins the opening already under way instead of opening the
    // file again.
    if (!unloadList.contains(headId)) {
        unloadList[headId].bundleRequest =
            engine::Bundle::OpenFileAsync(BundleFiles::GetBundlePath(HeadBundleName(headId)));
    }
    // Counted before the first wait, so that UnloadBundles cannot erase the entry while the file
    // is still opening.
    ++unloadList[headId].useCount;
    const std::shared_ptr<engine::AsyncLoad> request = unloadList[headId].bundleRequest;
    co_await engine::Loaded(request);
    // The failed entry goes, so that the next request for this head tries the file again.
    if (!request->bundle) {
        unloadList.erase(headId);
        callback(nullptr);
        co_return;
    }
    // A downloaded bundle names its head as it likes: the head is the first that it holds.
    const std::shared_ptr<engine::AsyncLoad> load =
        engine::AsyncLoad::Start([bundle = request->bundle](engine::AsyncLoad& loading) {
            if (!bundle->IsOpen()) {
                return;
            }
            try {
                const std::vector<std::shared_ptr<VexaPlayerHeads>> heads = bundle->LoadAll<VexaPlayerHeads>();
                loading.asset = heads.empty() ? nullptr : heads.front();
            } catch (const engine::ContentError& error) {
                // A broken head is as good as none: the figure is finished without it.
                framework::Log::Error("{0}", error.what());
            }
        });
    co_await engine::Loaded(load);
    const std::shared_ptr<VexaPlayerHeads> head = load->GetAsset<VexaPlayerHeads>();
    // The table may have changed during the wait. The head is noted only on the entry that still
    // has this request, never on one made later for the same id.
    if (const auto open = unloadList.find(headId); open != unloadList.end() && open->second.bundleRequest == request) {
        open->second.loaded = head;
    }
    callback(head);
    // The use lasts one frame beyond the callback, so an UnloadBundles in between leaves the
    // bundle open.
    co_await engine::NextFrame();
    const auto entry = unloadList.find(headId);
    if (entry == unloadList.end()) {
        framework::Log::Error(
            "Made it to the end of GetHeadAsync without finding an unload entry for head {0}. We might've leaked a "
            "bundle.",
            headId);
        co_return;
    }
    entry->second.useCount = std::max(entry->second.useCount - 1, 0);
}

void VexaPlayerHeads::HoldLoadedHeads() {
    for (auto& [headId, loaded] : engine::Global<HeadBundles>().unloadList) {
        // A head that has already gone gives null here, so nothing is held for it.
        loaded.held = loaded.loaded.lock();
    }
}

void VexaPlayerHeads::LetGoOfHeldHeads() {
    for (auto& [headId, loaded] : engine::Global<HeadBundles>().unloadList) {
        loaded.held = nullptr;
    }
}

void VexaPlayerHeads::UnloadBundles() {
    engine::Global<HeadBundles>().headList.reset();
    // With one entry at count 0 and another at 1, the first is closed and erased with its held
    // head, and the second waits for a later call.
    std::erase_if(engine::Global<HeadBundles>().unloadList, [](const auto& entry) {
        const HeadBundles::LoadedBundle& loaded = entry.second;
        if (loaded.useCount == 0 && loaded.bundleRequest->bundle) {
            loaded.bundleRequest->bundle->Unload(true);
        }
        return loaded.useCount == 0;
    });
}

void VexaPlayerHeads::OnLoaded() {
    if (!playerHeadReferences) {
        return;
    }
    // GetPlayerMesh returns the first match, so a second mesh for the same group would never be
    // found.
    std::set<PlayerReferences::Group> groups;
    for (const std::shared_ptr<PlayerMesh>& mesh : playerHeadReferences->GetPlayerMeshList()) {
        if (!groups.insert(mesh->playerRendererGroupType).second) {
            throw std::invalid_argument(
                fmt::format("The head brings two meshes for {}", mesh->playerRendererGroupType));
        }
    }
}

std::string VexaPlayerHeads::GetAssetPath(int headId) {
    return fmt::format("Assets/Characters/Players/Heads/{}.asset", headId);
}

}  // namespace game
