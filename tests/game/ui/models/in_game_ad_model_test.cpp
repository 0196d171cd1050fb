#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/io/global_storage.h"
#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/in_game_ad_model.h"
#include "support/engine_test.h"

namespace game {
namespace {

using UpdateType = AdUpdateAsset::UpdateType;

constexpr const char* kPicture = "stadium/textures/wall_boards.png";

std::string ZipOf(const std::map<std::string, std::string>& entries) {
    const engine::TemporaryFolder folder;
    zip_t* zip = zip_open((folder / "zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, text] : entries) {
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    return engine::ReadTextFile(folder / "zip");
}

/// The boards of a park whose download holds a picture for its main adverts and none for its dugouts.
class ParkBoards : public EngineTest {
protected:
    ParkBoards() {
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        GameSetup::Current().SetStadiumOverrideTeam(kPark);
        const std::optional<engine::Path> path = framework::GlobalStorage::PathOf(AdUpdateAsset::GetBundleName(kPark));
        engine::WriteTextFile(
            *path, ZipOf({{"Ads/Boards.json",
                           fmt::format(R"({{"type": "AdUpdateAsset", "AdMasterTexture": "{}"}})", kPicture)}}));
    }

    /// A board with a picture of the scene's own, which starts in the next frame.
    static engine::MeshRenderer& Board(AdUpdateAsset::UpdateType updateType) {
        engine::Node& node = *engine::CreateNode("Board");
        auto& renderer = *node.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(engine::Material::Create("unlit"));
        engine::Reflected::Of(*node.AddComponent<AdUpdater>()).FindField("UpdateMaterial").Set(updateType);
        return renderer;
    }

    static constexpr eTeam kPark = eTeam::HRB;
};

// The first board of a kind sets up the material with the park's picture and every later one shares it; a board whose
// picture the download lacks keeps the scene's. Once the adverts are let go, the next board reads the download again.
TEST_F(ParkBoards, BoardsOfAKindShareTheDownloadedPictureUntilTheAdvertsAreLetGo) {
    engine::MeshRenderer& first = Board(UpdateType::AdMaster);
    engine::MeshRenderer& second = Board(UpdateType::AdMaster);
    engine::MeshRenderer& dugout = Board(UpdateType::Dugout1);
    const std::shared_ptr<engine::Material> dugoutMaterial = dugout.SharedMaterial();
    RunFrames(10);

    const auto picture = engine::LoadAsset<engine::Texture>(kPicture);
    EXPECT_EQ(first.SharedMaterial()->MainTexture(), picture);
    EXPECT_EQ(second.SharedMaterial(), first.SharedMaterial());
    EXPECT_EQ(dugout.SharedMaterial(), dugoutMaterial);
    EXPECT_EQ(dugout.SharedMaterial()->MainTexture(), nullptr);

    App::M().InGameAd().UnloadAds();
    engine::MeshRenderer& later = Board(UpdateType::AdMaster);
    RunFrames(10);
    EXPECT_NE(later.SharedMaterial(), first.SharedMaterial());
    EXPECT_EQ(later.SharedMaterial()->MainTexture(), engine::LoadAsset<engine::Texture>(kPicture));
}

TEST_F(ParkBoards, AParkWithoutADownloadKeepsItsOwnPictures) {
    GameSetup::Current().SetStadiumOverrideTeam(eTeam::SOL);
    engine::MeshRenderer& board = Board(UpdateType::AdMaster);
    const std::shared_ptr<engine::Material> own = board.SharedMaterial();
    RunFrames(10);
    EXPECT_EQ(board.SharedMaterial(), own);
    EXPECT_EQ(board.SharedMaterial()->MainTexture(), nullptr);
}

}  // namespace
}  // namespace game
