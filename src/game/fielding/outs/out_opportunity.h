#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/fielding/outs/tag_data.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class Base;
class Baserunner;
class Fielder;
class ThrowLocation;

/// An estimate, at one instant, of whether and how a fielder can put a runner out at a base. Times are seconds from
/// that instant; infinity is never.
class OutOpportunity {
public:
    ENGINE_NESTED_ENUM(eOutType, None, ThrowToBase, RunToBase, TagRunner);

    /// At the base to which the runner is forced or heading.
    OutOpportunity(Baserunner& runner, game::Fielder& fielder);
    OutOpportunity(Baserunner& runner, game::Fielder& fielder, eBaseType targetBase, eOutType outType);
    virtual ~OutOpportunity() = default;

    void ComputeOutNow();

    // Every reading of the estimate, inside the class as well, goes through these, so that a derived opportunity
    // changes the computation by overriding them.
    virtual float RunnerLead() const { return _runnerLead; }
    virtual const engine::Ref<game::Fielder>& Fielder() const { return _fielder; }
    virtual const engine::Ref<Baserunner>& TargetRunner() const { return _targetRunner; }
    virtual bool ForceOut() const { return _forceOut; }
    virtual const engine::Ref<Base>& TargetBase() const { return _targetBase; }
    virtual bool OutcomeIsClose() const { return _outcomeIsClose; }
    virtual eOutType OutType() const { return _outType; }
    virtual const std::optional<TagInfo>& Tag() const { return _tag; }
    virtual float OutTime() const { return _outTime; }
    virtual float CatchAnimTime() const { return _catchAnimTime; }
    /// Negative when the defence is first.
    virtual float OutLeadTime() const { return _outLeadTime; }
    virtual float TimeFielderRunToBase() const { return _timeFielderRunToBase; }
    virtual float TimeFielderThrowToBase() const { return _timeFielderThrowToBase; }
    virtual float TimeRunnerToBase() const { return _timeRunnerToBase; }
    bool CanCreateTagOut(engine::Vec2 tagPosition) const;
    engine::Vec2 GetRunnerPositionAtTime(float elapsedTime) const;
    float GetFielderRunTime() const;
    virtual std::string ToString() const;

    static float GetRunnerToBaseTime(Baserunner& runner, Base& targetBase,
                                     std::optional<engine::Vec2> runnerPosition = std::nullopt);
    static float GetFielderRunTime(game::Fielder& fielder, Base& targetBase);
    static float GetFielderRunTime(game::Fielder& fielder, engine::Vec2 runPos, Base& targetBase);
    static float GetThrowTimeAtLocation(game::Fielder& thrower, Base& base, engine::Vec3& catchPosition);
    static float GetThrowTimeAtLocation(game::Fielder& thrower, engine::Vec2 throwerPosition, Base& base,
                                        engine::Vec3& catchPosition);
    static float GetThrowTimeWithThrowAnimTime(game::Fielder& thrower, Base& targetBase, engine::Vec3& catchPosition);
    static float GetThrowTimeWithThrowAnimTime(game::Fielder& thrower, engine::Vec2 throwerPosition, Base& targetBase,
                                               engine::Vec3& catchPosition);
    static float GetRunTimeAtLocation(const game::Fielder& catcher, const ThrowLocation& location);
    static float GetRunTimeAtLocation(const game::Fielder& catcher, engine::Vec3 location);
    /// For a throw from `catcher` to a receiver who is still on his way, until that one is on the base.
    static float CalculateLeadingThrowTimeToBase(game::Fielder& catcher, game::Fielder& receiver, Base& targetBase,
                                                 bool& canThrow);

    // Orders for sorting lists of opportunities: whether `a` comes first. A time that is not a number comes before
    // every other, so that each is a strict weak order.
    static bool CompareRunnerLead(const OutOpportunity& a, const OutOpportunity& b);
    static bool CompareOutLead(const OutOpportunity& a, const OutOpportunity& b);
    static bool CompareRunnerStartBase(const OutOpportunity& a, const OutOpportunity& b);
    /// Opportunities without a base are level with every other.
    static bool CompareRunnerArrivalTime(const OutOpportunity& a, const OutOpportunity& b);

    /// Marks the opening out of a double play.
    bool isSecondInDoublePlay = false;

protected:
    virtual float GetRunnerToBaseTime(engine::Vec2 runnerPosition) const;

private:
    void TimeThrow();
    bool TryTag();
    void ChooseWay();

    float _runnerLead = 0.0f;
    engine::Ref<game::Fielder> _fielder;
    engine::Ref<Baserunner> _targetRunner;
    bool _forceOut = false;
    engine::Ref<Base> _targetBase;
    bool _outcomeIsClose = false;
    eOutType _outType = eOutType::None;
    std::optional<TagInfo> _tag;
    float _outTime = 0.0f;
    float _catchAnimTime = 0.0f;
    float _outLeadTime = 0.0f;
    float _timeFielderRunToBase = 0.0f;
    float _timeFielderThrowToBase = 0.0f;
    float _timeRunnerToBase = 0.0f;
};

using OutOpportunities = std::vector<std::shared_ptr<OutOpportunity>>;

/// An opportunity that times the runner to the point at which he draws a throw out of a run-down.
class RunDownOutOpportunity : public OutOpportunity {
public:
    RunDownOutOpportunity(Baserunner& runner, game::Fielder& fielder, eBaseType targetBase,
                          float percentDistanceToBase);

    engine::Vec2 GetRunnerTargetByPercent(eBaseType startBase, eBaseType nextBase, float percentage);

    engine::Vec2 TargetPosition{0.0f};

protected:
    /// -1 once he has passed the point.
    float GetRunnerToBaseTime(engine::Vec2 runnerPosition) const override;

private:
    float _distToTarget = 0.0f;
    eBaseType _previousBase = eBaseType::ke_None;
};

}  // namespace game
