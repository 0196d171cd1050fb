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
    // Each value is read through the property of its name; the asset's data sets them, these defaults stand for what it
    // leaves out.

    /// Seconds from the end of a play with nobody on base to the next, in a ranked match.
    float _noRunnersOnResetDelayOnline = 1.0f;
    /// The same with runners on base.
    float _runnersOnResetDelayOnline = 3.0f;
    /// Seconds that the notice of a forfeit shows.
    float _forfeitMessageDisplayTime = 5.0f;
    /// Pitches thrown for a player who let the clock run out, past which he forfeits.
    int _automaticPitchLimit = 7;
    /// Such pitches from which he is warned.
    int _automaticPitchWarningTrigger = 3;
    /// Seconds that the warning shows.
    float _autopitchingWarningDisplayTime = 8.0f;
    /// Seconds that a pitcher may wait before a pitch is thrown for him.
    float _delayBeforeAutomaticPitch = 8.0f;
};

}  // namespace game
