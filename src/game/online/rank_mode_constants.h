#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"

namespace game {

/// The limits and delays of ranked play.
class RankModeConstants : public engine::Asset {
    ENGINE_DESCRIBED(RankModeConstants);

public:
    float NoRunnersOnResetDelayOnline() const { return _noRunnersOnResetDelayOnline; }
    float RunnersOnResetDelayOnline() const { return _runnersOnResetDelayOnline; }
    float ForfeitMessageDisplayTime() const { return _forfeitMessageDisplayTime; }
    int AutomaticPitchWarningTrigger() const { return _automaticPitchWarningTrigger; }
    float AutopitchingWarningDisplayTime() const { return _autopitchingWarningDisplayTime; }
    float DelayBeforeAutomaticPitch() const { return _delayBeforeAutomaticPitch; }
    int AutomaticPitchLimit() const { return _automaticPitchLimit; }

private:
    float _noRunnersOnResetDelayOnline = 1.0f;
    float _runnersOnResetDelayOnline = 3.0f;
    float _forfeitMessageDisplayTime = 5.0f;
    int _automaticPitchLimit = 7;
    int _automaticPitchWarningTrigger = 3;
    float _autopitchingWarningDisplayTime = 8.0f;
    float _delayBeforeAutomaticPitch = 8.0f;
};

}  // namespace game
