#pragma once

#include <string>

#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

/// Where a cut-off man lines up.
struct CutoffData {
    eBaseType BaseToCutoff = eBaseType::ke_FirstBase;
    /// From the base towards the ball: a fraction or, above 1, per cent.
    float PercentDistanceFromBase = 0.0f;
    /// Who plays the ball.
    eDefensePosition PlayLocation = eDefensePosition::ke_Pitcher;

    /// The share of the line from the base to the ball at which he stands, whichever way the playbook wrote it.
    float ShareFromBase() const;
    std::string ToString() const;
};

}  // namespace game
