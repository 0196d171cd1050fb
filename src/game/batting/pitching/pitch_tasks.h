#pragma once

#include "game/data/player_enums.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/abstract_tasks.h"

namespace game {

// The small tasks of the pitcher's tree.

/// Puts him in his set position, facing the catcher.
class PitchSetAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(PitchSetAnimAction);

public:
    void OnStart() override;

private:
    /// `Count` leaves the choice to the pitcher.
    ePitchingArmSlot _forceArmSlot = ePitchingArmSlot::Count;
    ePitchingWindup _forceWindup = ePitchingWindup::Count;
    Fielder::ePitchingMotionType _motionType = Fielder::ePitchingMotionType::Count;
};

/// Whether the intro is over, the screen is open and his controller has let him start.
class CanPitch : public AbstractFielderAction {
    ENGINE_DESCRIBED(CanPitch);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Whether the computer, and not a person, chooses his pitches.
class IsComputerPitching : public AbstractFielderConditional {
    ENGINE_DESCRIBED(IsComputerPitching);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Lets the computer manager change pitchers, and fails if he does.
class IsPitcherSubstitutionRequired : public engine::ConditionalTask {
    ENGINE_DESCRIBED(IsPitcherSubstitutionRequired);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Always succeeds: an injured pitcher is reported by his controller.
class IsPitcherInjurySubRequired : public AbstractFielderConditional {
    ENGINE_DESCRIBED(IsPitcherInjurySubRequired);
};

/// Slides him along the rubber to the spot of the coming pitch.
class PitcherStrafe : public AbstractFielderAction {
    ENGINE_DESCRIBED(PitcherStrafe);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Tells the match that the chosen pitch is coming, and charges it to his stamina.
class PitchAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(PitchAction);

public:
    void OnStart() override;
};

}  // namespace game
