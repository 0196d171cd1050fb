#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/assets/asset.h"
#include "game/animation/helpers/def_anim_helper.h"

namespace game {

/// The players who have a delivery or a stance of their own, by id.
class SignaturePlayers : public engine::Asset {
    ENGINE_DESCRIBED(SignaturePlayers);

public:
    static const SignaturePlayers& Shipped();

    const std::map<int, std::array<DefAnimHelper::AnimType, 2>>& PitchingIdles() const { return _pitchingIdles; }
    const std::map<int, int>& BattingIdles() const { return _battingIdles; }

    void OnLoaded() override;

private:
    /// These have a windup and a stretch of their own.
    std::vector<int> _windupPitchers;
    /// These pitch from the stretch even with the bases empty.
    std::vector<int> _stretchPitchers;
    /// These have a batting stance of their own.
    std::vector<int> _batters;

    std::map<int, std::array<DefAnimHelper::AnimType, 2>> _pitchingIdles;
    std::map<int, int> _battingIdles;
};

}  // namespace game
