#pragma once

#include <memory>

namespace game {

class AIBatterConstants;
class AIPitcherConstants;
class AnimationConstants;
class AttributeEditorContext;
class BallPhysicsContext;
class BaseRoundingContext;
class BatConstants;
class BattingInputContext;
class CatchErrorConstants;
class DefensivePlaybookContext;
class DefensiveShiftingContext;
class DifficultyConstants;
class DifficultyContext;
class FieldDimensionConstants;
class FielderConstants;
class InfieldFlyRuleConstants;
class PositionStatsList;
class RankModeConstants;
class RunDownContext;
class RunningConstants;
class SharedNoDoubterCameraConstants;
class SwingContext;
class UmpireConstants;
class WedgeEditorContext;

/// The tuning of a match: the assets that the match scene names, and how long the end of a play must stand before
/// it counts (in seconds). The match holds it and registers each member under its own name, which is the key in the
/// match scene; the roles read it through the match's getters.
struct MatchTuning {
    std::shared_ptr<game::FieldDimensionConstants> _fieldDimensionConstants;
    std::shared_ptr<game::BatConstants> _batConstants;
    std::shared_ptr<game::BallPhysicsContext> _ballPhysicsContext;
    std::shared_ptr<game::BallPhysicsContext> _thrownBallPhysicsContext;
    std::shared_ptr<game::CatchErrorConstants> _catchErrorConstants;
    std::shared_ptr<game::BaseRoundingContext> _baseRoundingContext;
    std::shared_ptr<game::RunDownContext> _runDownContext;
    std::shared_ptr<game::DefensivePlaybookContext> _defensivePlaybook;
    std::shared_ptr<game::WedgeEditorContext> _wedgeEditor;
    std::shared_ptr<DefensiveShiftingContext> _defensiveShifting;
    std::shared_ptr<game::DifficultyContext> _difficultyContext;
    std::shared_ptr<game::RunningConstants> _runningConstants;
    std::shared_ptr<game::FielderConstants> _fielderConstants;
    std::shared_ptr<game::InfieldFlyRuleConstants> _infieldFlyRuleConstants;
    std::shared_ptr<game::AnimationConstants> _animationConstants;
    std::shared_ptr<AttributeEditorContext> _attributeContext;
    std::shared_ptr<BattingInputContext> _battingInputContext;
    std::shared_ptr<RankModeConstants> _rankModeConstants;
    std::shared_ptr<game::SwingContext> _swingContext;
    std::shared_ptr<SharedNoDoubterCameraConstants> _noDoubterCameraConstants;
    std::shared_ptr<AIPitcherConstants> _aiPitcherConstants;
    std::shared_ptr<game::AIBatterConstants> _aiBatterConstants;
    std::shared_ptr<game::PositionStatsList> _positionStatsList;
    std::shared_ptr<UmpireConstants> _umpireconstants;
    std::shared_ptr<DifficultyConstants> _difficultyConstants;
    /// How long a play that ended in the field with the bases empty is held before the next pitch.
    float _noRunnersOnResetDelay = 2.0f;
    /// The same with runners on.
    float _runnersOnResetDelay = 2.0f;
    /// How long a play that ended without fielding is held, where no other of these delays applies.
    float _battingModeResetDelay = 0.5f;
    /// The same after a no-doubter home run.
    float _battingModeResetDelayNoDoubter = 1.8f;
    /// The same after a home run.
    float _battingModeResetDelayHomeRun = 0.0f;
    /// The same after a walk.
    float _battingModeResetDelayWalk = 2.0f;
    /// The same after a strike-out.
    float _battingModeResetDelayOut = 2.0f;
    /// Real seconds from the end of a home run's play to the start of its sequence.
    float _playHomeRunSequenceDelay = 1.5f;
};

}  // namespace game
