#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/data/teams/team.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Panel;
class Picture;
class Texture;
}  // namespace engine

namespace game {

/// The cut-out pictures of one team.
class StandeeData : public engine::Asset {
public:
    std::vector<std::shared_ptr<engine::Texture>> StandeeTextures;

private:
    ENGINE_DESCRIBED(StandeeData);
};

/// Shows a cut-out of a player of the team that matters now. All standees share the pictures that were loaded last.
class StandeeManager : public SegmentUIView {
public:
    static constexpr std::string_view StandeeDataPath = "Assets/UI/StandeeAssets";
    static constexpr std::string_view StandeeDataUpdatesPath = "Assets/UpdatedBundles/standees";
    static constexpr std::string_view StandeeAssetBaseName = "Standee";

    static std::string GetStandeeBundlePath(eTeam team);
    static std::string GetStandeeAssetPath(eTeam team, bool update);
    static eTeam GetTeamFromStandeeDataFilename(std::string_view filename);

    /// Shows the favourite team in every mode.
    void OverrideGameMode(bool overrideMode) { _forceFavorite = overrideMode; }

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_DESCRIBED(StandeeManager);

    void StartUpdate();
    static engine::Routine UpdateStandee(engine::Ref<StandeeManager> segment);
    static engine::Routine LoadStandeeContext(eTeam team);
    eTeam PickTeam() const;
    void ShowPicture(eTeam team, const StandeeData& pictures) const;

    engine::Ref<engine::Picture> standee;
    engine::Ref<engine::Panel> standeeSilhouette;
    engine::Ref<engine::Picture> standeeDropShadow;
    /// Shows the favourite club's player whatever the mode.
    bool _forceFavorite = false;
    /// The handlers that OnDisable ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
