#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/data/teams/team.h"
#include "game/ui/models/model.h"

namespace engine {
class Bundle;
class Material;
class Renderer;
class Texture;
}  // namespace engine

namespace game {

/// Downloaded pictures for one stadium's boards; any may be absent.
class AdUpdateAsset : public engine::Asset {
public:
    ENGINE_NESTED_ENUM(UpdateType, AdMaster, AdMasterCutout, AdPaddingMaster, AdPaddingMasterNight, Dugout1, Dugout2);
    static constexpr size_t kUpdateTypeCount = 6;

    static std::string GetBundleName(eTeam stadium);
    std::shared_ptr<engine::Texture> TextureOf(UpdateType type) const;

private:
    ENGINE_DESCRIBED(AdUpdateAsset);

    std::shared_ptr<engine::Texture> AdMasterTexture;
    std::shared_ptr<engine::Texture> AdMasterCutoutTexture;
    std::shared_ptr<engine::Texture> AdPaddingMasterTexture;
    std::shared_ptr<engine::Texture> AdPaddingMasterNightTexture;
    std::shared_ptr<engine::Texture> Dugout1Texture;
    std::shared_ptr<engine::Texture> Dugout2Texture;
};

/// Loads the stadium's downloaded adverts once, and hands them to its boards.
class InGameAdModel : public Model {
public:
    engine::Routine GetUpdatedAd(AdUpdateAsset::UpdateType adType, engine::Ref<engine::Renderer> renderer);
    void UnloadAds();

private:
    engine::Routine LoadAds(std::string path);
    void Apply(AdUpdateAsset::UpdateType adType, engine::Renderer& renderer);

    std::shared_ptr<engine::Bundle> _loadedBundle;
    std::array<std::shared_ptr<engine::Material>, AdUpdateAsset::kUpdateTypeCount> matCache;
    std::shared_ptr<AdUpdateAsset> _loadedAsset;
    eTeam _currentStadium = eTeam::None;
    /// Runs on the model, so that a board that goes away leaves no load half done.
    engine::RoutineHandle _loading;
};

/// On a board: asks for its downloaded picture.
class AdUpdater : public engine::Component {
public:
    void OnStart() override;

private:
    ENGINE_DESCRIBED(AdUpdater);

    AdUpdateAsset::UpdateType UpdateMaterial = AdUpdateAsset::UpdateType::AdMaster;
};

}  // namespace game
