#pragma once

#include "game/characters/figures/player.h"
#include "game/data/teams/team.h"

namespace game {

/// A coach of one club who stands in a coach's box while his side bats. He is dressed once, from a player of the
/// club's reserves, and takes no part in play: no behaviour drives him and nothing of the match waits for him.
class BaseCoach : public Player {
public:
    BaseCoach() { characterSetupState = eCharacterSetupState::Instantiated; }

    /// Puts on the uniform that the side wears in this match, and the looks of the club's `reserve`-th reserve player.
    void Dress(eTeam team, std::shared_ptr<game::UniformInfo> uniform, game::TeamSide side, int reserve);
    bool IsDressed() const { return _isDressed; }

    void SetAttachedItems(bool isSubstitution) override {}
    void OnCustomHeadLoadComplete(const std::shared_ptr<VexaPlayerHeads>& head, const std::any& param,
                                  bool success) override;

    // He takes no part in a match, so these throw.
    float GetMoveSpeed() const override;
    bool IsReadyToEndPlay() const override;
    eStateSyncedObjectType StateSyncedObjectType() const override;
    int StateSyncedObjectNumber() const override;
    int StateSyncSkipPerUpdate() const override;

    void OnCreate() override;
    void OnStart() override { SetCharacterSetupState(eCharacterSetupState::Initialized); }
    void OnDestroy() override {}

private:
    ENGINE_DESCRIBED(BaseCoach);

    bool _isDressed = false;
};

}  // namespace game
