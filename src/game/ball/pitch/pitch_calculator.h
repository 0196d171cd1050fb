#pragma once

#include <memory>

#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/data/players/ai_pitch_type.h"

namespace game {

class Fielder;
class PitchConstants;

/// Creates the match's pitches and owns their tuning.
class PitchCalculator : public framework::ManagerSingleton<PitchCalculator> {
    ENGINE_DESCRIBED(PitchCalculator);

public:
    /// The one tuning of pitches, in the menus as in a match: the calculator lives with the game's database, whose
    /// template names the tuning, since a season simulates its games in the menus.
    const std::shared_ptr<game::PitchConstants>& PitchConstants() const { return _pitchConstants; }

    /// Defined with the pitching (batting/pitching/pitcher_pitches.cpp), which asks it of the pitcher on the mound.
    std::shared_ptr<PitchData> GetRandomPitch(PitchSpeedType type, const Fielder& pitcher) const;
    /// How long after the release a drop pitch starts to dive.
    float CalculateDropPitchStartTime(engine::Vec3 start, engine::Vec3 ballVelocity) const;

private:
    std::shared_ptr<game::PitchConstants> _pitchConstants;
};

}  // namespace game
