#pragma once

#include "engine/core/lifetime/event.h"
#include "game/characters/figures/player.h"
#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"

namespace game {

/// The figure that shows a team's uniform, on one of its players, on the screens that set up a game.
class TeamSelectUniformModel : public Player {
public:
    ENGINE_NESTED_ENUM(eTeamSelectModelType, Unknown = -1, PlayerOne = 1, PlayerTwo);

    TeamSelectUniformModel() { characterSetupState = eCharacterSetupState::Instantiated; }

    /// Which person's club this figure shows.
    eTeamSelectModelType teamSelectModelType = eTeamSelectModelType::Unknown;
    /// It is kept at the height of the player's head.
    engine::Ref<engine::Node> playerCamera;

    /// Raised when an update is done, just before the figure is shown again.
    engine::Event<> OnUniformModelLoaded;

    void UpdateModel(eTeam team, eUniform uniform, game::TeamSide teamSide);
    void UpdateHead(game::TeamSide side, eTeam team);
    void UpdatePlayerData(game::TeamSide side, eTeam team);
    void UpdateUniformInfo(eTeam team, eUniform uniform, game::TeamSide teamSide);
    void UpdateTeamUniform(eTeam team, eUniform uniform, game::TeamSide teamSide);
    void ApplyTeamUniformAsset(const TeamUniformAsset& asset, bool isAway);

    void OnCustomHeadLoadComplete(const std::shared_ptr<VexaPlayerHeads>& head, const std::any& param,
                                  bool success) override;
    void SetAttachedItems(bool isSubstitution) override {}

    // He takes no part in a match, so these throw.
    float GetMoveSpeed() const override;
    bool IsReadyToEndPlay() const override;
    eStateSyncedObjectType StateSyncedObjectType() const override;
    int StateSyncedObjectNumber() const override;
    int StateSyncSkipPerUpdate() const override;

    void OnCreate() override;
    void OnStart() override { SetCharacterSetupState(eCharacterSetupState::Initialized); }
    void OnDestroy() override {}

protected:
    Purpose GetPurpose() const override { return Purpose::TeamSelect; }

private:
    ENGINE_DESCRIBED(TeamSelectUniformModel);

    ePlayPosition ShownPosition() const;
    void UpdateModelComplete();

    /// Where the camera stands, from the figure's head joint.
    engine::Vec3 _playerCameraOffset{0.0f, -1.2f, -6.0f};
    int playerIdLoaded = -1;
};

}  // namespace game
