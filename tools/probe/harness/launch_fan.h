#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/materials/image.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/data/teams/team.h"

namespace engine {
class Bundle;
}  // namespace engine

namespace game {
class BallConstants;
class BallPhysicsContext;
class FenceSimpleCollisionDetection;
class HitConstants;
}  // namespace game

namespace probe {

/// Batted balls of every kind in every direction, solved in one park as a match would, with what each should be.
class LaunchFan {
public:
    enum class Kind { Grounder, Liner, Drive, BounceOver, LineDrive, PoleFly };
    enum class Call { Fair, Foul, Either };

    struct Shot {
        Kind kind;
        float mph;
        float elevation;
        /// Degrees from the first-base line towards third.
        float bearing;
        Call call;
        std::shared_ptr<const game::VozazeziTrajectory> path;
        game::eFoulTrigger foul = game::eFoulTrigger::None;
    };

    /// Loads the park by day; the shots are solved at once.
    explicit LaunchFan(game::eTeam club);
    ~LaunchFan();

    const std::vector<Shot>& Shots() const { return _shots; }
    /// What is wrong with the shots, one line each.
    std::vector<std::string> Problems() const;
    /// The park seen from above, its outline and every path, coloured by what became of it.
    engine::Image Plot(int size) const;

private:
    void Shoot(Kind kind, float mph, float elevation, float bearing, Call call);
    std::shared_ptr<const game::VozazeziTrajectory> Solve(float mph, float elevation, float bearing, float lift) const;
    void AimAtThePoles();

    std::string _code;
    std::shared_ptr<engine::Bundle> _park;
    std::shared_ptr<game::BallConstants> _ball;
    std::shared_ptr<game::BallPhysicsContext> _batted;
    std::shared_ptr<game::BallPhysicsContext> _thrown;
    std::shared_ptr<game::HitConstants> _hits;
    game::FenceSimpleCollisionDetection* _fence = nullptr;
    std::vector<Shot> _shots;
};

}  // namespace probe
