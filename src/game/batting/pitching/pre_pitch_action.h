#pragma once

#include "game/batting/pitching/ai_pitch_data.h"
#include "game/characters/figures/abstract_tasks.h"

namespace game {

class PitchingAttributes;

/// Chooses the computer's next pitch from the pitcher's ratings and repertoire, the count and the difficulty.
class PrePitchAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(PrePitchAction);

public:
    void OnStart() override { PrePitch(); }

private:
    struct GroupWeights {
        float curve;
        float fast;
        float medium;
        float slow;
    };

    void PrePitch();
    eAiPitchType NextPitchType(const PitchingAttributes& ratings);
    GroupWeights WeighGroups(const PitchingAttributes& ratings) const;
    eAiPitchType ChoosePitchType(const PitchingAttributes& ratings);
    eZoneDifficulty ChooseBand(const PitchingAttributes& ratings) const;
    bool ThrowInZone(eAiPitchType type) const;

    /// None after a curving pitch.
    PitchSpeedType lastPitchSpeed = PitchSpeedType::None;
};

}  // namespace game
