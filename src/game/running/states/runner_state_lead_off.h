#pragma once

#include "game/match/scoring/records/base_type.h"
#include "game/running/states/runner_state.h"

namespace game {

/// A man on base before the pitch. On a base that he has just reached he stands a moment before he takes his lead.
class RunnerStateLeadOff : public RunnerState {
    ENGINE_DESCRIBED(RunnerStateLeadOff);

public:
    bool In() override;
    bool Execute() override;
    void Out() override;

private:
    void UpdateCountdown();

    /// How far off the base, towards the next one, the runner takes his lead.
    float _leadOffDist = 3.48f;
    std::optional<float> _leadoffAnimCountdown;
    bool _forceRootMotionOffUntilInLeadoffIdle = false;
    eBaseType _onBase = eBaseType::ke_None;
};

}  // namespace game
