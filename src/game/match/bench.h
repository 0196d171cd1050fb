#pragma once

#include "framework/scene/kelm_game_object.h"
#include "game/match/scoring/records/team_side.h"

namespace game {

/// Tells the match where a side's dugout is.
class Bench : public framework::Kelm_GameObject {
public:
    void OnUpdate() override;
    void OnDisable() override;

    /// The side whose dugout this is.
    TeamSide Type = TeamSide::Home;

private:
    ENGINE_DESCRIBED(Bench);

    bool _registered = false;
};

}  // namespace game
