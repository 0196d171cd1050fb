#pragma once

#include "engine/assets/asset.h"
#include "engine/core/described.h"

namespace game {

/// The limits and delays of ranked play.
// TODO(online): the timers of the menus and of pauses, and the automatic pitch.
class RankModeConstants : public engine::Asset {
    ENGINE_DESCRIBED(RankModeConstants);

public:
    float NoRunnersOnResetDelayOnline() const { return _noRunnersOnResetDelayOnline; }
    float RunnersOnResetDelayOnline() const { return _runnersOnResetDelayOnline; }
    float ForfeitMessageDisplayTime() const { return _forfeitMessageDisplayTime; }
    int AutomaticPitchLimit() const { return _automaticPitchLimit; }

private:
    float _noRunnersOnResetDelayOnline = 1.0f;
    float _runnersOnResetDelayOnline = 3.0f;
    float _forfeitMessageDisplayTime = 5.0f;
    int _automaticPitchLimit = 7;
};

}  // namespace game
