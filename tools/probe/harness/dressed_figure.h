#pragma once

#include <memory>
#include <string_view>

#include "game/characters/figures/player.h"
#include "game/data/players/player_data.h"
#include "game/data/teams/uniform.h"

namespace probe {

/// A player who is dressed as in a match, but outside one, for pictures and checks.
class DressedFigure : public game::Player {
public:
    /// Enough for the services to start, or for a figure to become complete.
    static constexpr int kDressingFrames = 5;

    /// Brings in the database, the uniforms, the catalogue and the lettering; they are ready two frames later.
    static void CreateServices();
    /// He is complete a few frames later.
    static DressedFigure* Create(std::shared_ptr<game::PlayerData> player, game::eUniform uniform,
                                 game::ePlayPosition position);

    bool IsComplete() const { return GetCharacterSetupState() == eCharacterSetupState::Complete; }
    /// Holds a moment of one of the clips in animation/figures.clips.
    void Pose(std::string_view clip, float seconds);
    void Remove();
    /// The bat in his hands, if he is a batter.
    engine::Node* HeldBat() const { return _heldBat; }

    void SetAttachedItems(bool isSubstitution) override;
    std::shared_ptr<engine::AnimatorGraph> GetRuntimeAnimationController() override;
    float GetMoveSpeed() const override { return 0.0f; }
    bool IsReadyToEndPlay() const override { return true; }
    game::eStateSyncedObjectType StateSyncedObjectType() const override {
        return game::eStateSyncedObjectType::Fielder;
    }
    int StateSyncedObjectNumber() const override { return 0; }
    int StateSyncSkipPerUpdate() const override { return 0; }

private:
    bool IsMirrored() const;

    engine::Node* _heldBat = nullptr;
};

}  // namespace probe
