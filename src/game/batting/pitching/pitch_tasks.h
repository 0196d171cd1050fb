#pragma once

#include <string_view>

#include "game/characters/figures/abstract_tasks.h"
#include "game/data/players/player_enums.h"
#include "game/fielding/fielder.h"

namespace game {

// The small tasks of the pitcher's tree.

/// A task's last result and the one before it, so that a change can be traced when the task ends.
class ResultTrace {
public:
    void Start() { _previous = _last; }
    engine::TaskStatus Note(engine::TaskStatus result) { return _last = result; }
    /// Writes "`name` previous -> last" when the result has changed.
    void End(std::string_view name) const;
    engine::TaskStatus Last() const { return _last; }
    void Clear() { _last = engine::TaskStatus::Inactive; }

private:
    engine::TaskStatus _last = engine::TaskStatus::Inactive;
    engine::TaskStatus _previous = engine::TaskStatus::Inactive;
};

/// Puts him in his set position, facing the catcher.
class PitchSetAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(PitchSetAnimAction);

public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override { return lastResult = engine::TaskStatus::Success; }
    void OnEnd() override;
    /// With his tree's reset.
    void Reset() override;

private:
    /// `Count` leaves the choice to the pitcher.
    ePitchingArmSlot _forceArmSlot = ePitchingArmSlot::Count;
    /// `Count` leaves the windup to the pitcher.
    ePitchingWindup _forceWindup = ePitchingWindup::Count;
    /// `Count` leaves the choice between windup and stretch to the pitcher.
    Fielder::ePitchingMotionType _motionType = Fielder::ePitchingMotionType::Count;
    engine::TaskStatus lastResult = engine::TaskStatus::Inactive;
};

/// Whether the intro is over, the screen is open and his controller has let him start.
class CanPitch : public AbstractFielderAction {
    ENGINE_DESCRIBED(CanPitch);

public:
    void OnStart() override { _result.Start(); }
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { _result.End("CanPitch.OnEnd() "); }

private:
    ResultTrace _result;
};

/// Whether the computer, and not a person, chooses his pitches.
class IsComputerPitching : public AbstractFielderConditional {
    ENGINE_DESCRIBED(IsComputerPitching);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Lets the computer manager change pitchers, and fails if he does.
class IsPitcherSubstitutionRequired : public AbstractFielderConditional {
    ENGINE_DESCRIBED(IsPitcherSubstitutionRequired);

public:
    void OnStart() override { _result.Start(); }
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { _result.End("IsPitcherSubstitutionRequired.OnEnd() "); }

private:
    ResultTrace _result;
};

/// Always succeeds: an injured pitcher is reported by his controller.
class IsPitcherInjurySubRequired : public AbstractFielderConditional {
    ENGINE_DESCRIBED(IsPitcherInjurySubRequired);

public:
    void OnStart() override { _result.Start(); }
    engine::TaskStatus OnUpdate() override { return _result.Note(engine::TaskStatus::Success); }
    void OnEnd() override { _result.End("IsPitcherInjurySubRequired.OnEnd() "); }

private:
    ResultTrace _result;
};

/// Slides him along the rubber to the spot of the coming pitch.
class PitcherStrafe : public AbstractFielderAction {
    ENGINE_DESCRIBED(PitcherStrafe);

public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    /// The spot as it was when he set off: a later change of the tree's target waits for the next slide.
    engine::Vec3 _moveTarget{0.0f};
};

/// Tells the match that the chosen pitch is coming, and charges it to his stamina.
class PitchAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(PitchAction);

public:
    void OnStart() override;
};

}  // namespace game
