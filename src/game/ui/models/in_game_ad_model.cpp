/*
 * Puts downloaded pictures on a stadium's boards. Each `AdUpdater` asks the shared model when it
 * starts; the first request for a stadium drops the former one's adverts and loads the bundle,
 * while later requests wait for that load and use its result. The boards of one kind then share
 * one material through `matCache`. Where the bundle, the asset or a picture is missing, the board
 * is left as it was.
 */
#include "game/ui/models/in_game_ad_model.h"

#include "engine/assets/bundle.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/boot/records/global_data.h"
#include "game/data/teams/team_extension.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/content_model.h"
#include "game/ui/models/model_mgr.h"

namespace game {

ENGINE_TYPE(AdUpdateAsset, engine::Asset) {
    ENGINE_FIELD(AdMasterTexture);
    ENGINE_FIELD(AdMasterCutoutTexture);
    ENGINE_FIELD(AdPaddingMasterTexture);
    ENGINE_FIELD(AdPaddingMasterNightTexture);
    ENGINE_FIELD(Dugout1Texture);
    ENGINE_FIELD(Dugout2Texture);
}

ENGINE_TYPE(AdUpdater, engine::Component) {
    ENGINE_FIELD(UpdateMaterial);
}

// A code name "ABC" gives "ads/ads_abc".
std::string AdUpdateAsset::GetBundleName(eTeam stadium) {
    return "ads/ads_" + engine::ToLower(eTeamExtension::GetCodeName(stadium));
}

std::shared_ptr<engine::Texture> AdUpdateAsset::TextureOf(UpdateType type) const {
    // The order must match `UpdateType`, whose value is the index: `AdPaddingMaster` is 2 and
    // picks the third entry. A value out of range throws.
    return std::array{AdMasterTexture, AdMasterCutoutTexture, AdPaddingMasterTexture, AdPaddingMasterNightTexture,
                      Dugout1Texture,  Dugout2Texture}
        .at(engine::ToInt(type));
}

engine::Routine InGameAdModel::GetUpdatedAd(AdUpdateAsset::UpdateType adType, engine::Ref<engine::Renderer> renderer) {
    // A load that another board has begun has to end first, or this board would find the stadium
    // current but no asset yet.
    co_await _loading;
    if (!GlobalData::IsValid()) {
        co_return;
    }
    if (const eTeam stadium = GameSetup::Current().CurrentStadiumTeam(); stadium != _currentStadium) {
        UnloadAds();
        // Set after `UnloadAds`, which resets it, and before the path is checked, so that a
        // stadium without a download is looked up once and not for each board.
        _currentStadium = stadium;
        const std::string path = ContentModel::GetUpdateBundlePath(AdUpdateAsset::GetBundleName(stadium));
        if (path.empty()) {
            co_return;
        }
        _loading = engine::StartRoutine(*this, LoadAds(path));
        co_await _loading;
    }
    // The board may have been destroyed during the wait; its reference then reads as null.
    if (renderer) {
        Apply(adType, *renderer);
    }
}

// The path is taken by value, as the routine outlives the caller's string if the board goes away.
engine::Routine InGameAdModel::LoadAds(std::string path) {
    const std::shared_ptr<engine::AsyncLoad> load = engine::Bundle::OpenFileAsync(path);
    co_await engine::Loaded(load);
    _loadedBundle = load->bundle;
    if (!_loadedBundle) {
        co_return;
    }
    try {
        const auto assets = _loadedBundle->LoadAll<AdUpdateAsset>();
        _loadedAsset = assets.empty() ? nullptr : assets.front();
    } catch (const engine::ContentError& error) {
        // `_loadedAsset` stays null, so `Apply` changes nothing.
        engine::LogWarning("{}", error.what());
    }
}

void InGameAdModel::Apply(AdUpdateAsset::UpdateType adType, engine::Renderer& renderer) {
    const auto index = static_cast<size_t>(adType);
    // `UpdateMaterial` is a described field, so its value is checked before it indexes the cache
    // or reaches `TextureOf`.
    if (index >= matCache.size()) {
        return;
    }
    if (matCache[index]) {
        renderer.SetSharedMaterial(matCache[index]);
    } else if (_loadedAsset && _loadedAsset->TextureOf(adType)) {
        // The first board of a kind gives its own material to the cache; the next ones take it
        // over with the picture already set.
        matCache[index] = renderer.OwnMaterial();
        matCache[index]->SetMainTexture(_loadedAsset->TextureOf(adType));
    }
}

void InGameAdModel::UnloadAds() {
    // Stopped first, so that a running load cannot store its bundle after the fields have been
    // cleared.
    _loading.Stop();
    if (_loadedBundle) {
        std::exchange(_loadedBundle, nullptr)->Unload(true);
    }
    _loadedAsset = nullptr;
    matCache = {};
    _currentStadium = eTeam::None;
}

void AdUpdater::OnStart() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        StartRoutine(ModelMgr::Instance().InGameAd().GetUpdatedAd(UpdateMaterial, renderer));
    }
}

}  // namespace game
