#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ball/ball_constants.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/field/mesh_edges_utils.h"
#include "game/ball/trajectory/dynamic_ballistic_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/fence_event.h"
#include "support/engine_test.h"
#include "utils/math/line_segment.h"

namespace game {
namespace {

/// A straight wall across the field, `distance` metres out along +z, its face towards home plate.
struct Wall {
    float distance = 10.0f;
    float height = 3.0f;
    float foot = 0.0f;  // the height of its bottom corners

    std::vector<engine::Vec3> Vertices() const {
        return {{-5.0f, foot, distance}, {5.0f, foot, distance}, {5.0f, height, distance}, {-5.0f, height, distance}};
    }
    // Wound so that the face looks back towards home plate, and a flat cap on top that is no wall at all.
    static std::vector<std::uint32_t> Triangles() { return {0, 2, 1, 0, 3, 2}; }
};

class FenceOutline : public EngineTest {
protected:
    FenceSimpleCollisionDetection& Fence() {
        if (_fence == nullptr) {
            _fence = engine::CreateNode("Park_Wall_Collider")->AddComponent<FenceSimpleCollisionDetection>();
        }
        return *_fence;
    }

    void Add(const Wall& wall) { Fence().AddMesh(wall.Vertices(), Wall::Triangles(), engine::Mat4(1.0f)); }

    /// A flight towards the wall, or from behind it back towards home plate.
    std::optional<TimeNormalCollision> Cross(engine::Vec3 from, engine::Vec3 velocity, bool isThrow) const {
        const DynamicBallisticTrajectory flight(from, velocity, engine::kZero, 0.0f, _constants);
        float takeOff = 0.0f;
        float landing = 0.0f;
        flight.Solve(0.0f, takeOff, landing, eAxisType::Y_AXIS);
        const engine::Vec3 end = flight.GetPositionAtTime(landing, true);
        const utils::LineSegment* closest = nullptr;
        return _fence->CrossTheFence({from.x, from.z}, {end.x, end.z}, flight, isThrow, closest);
    }

    BallConstants _constants;
    FenceSimpleCollisionDetection* _fence = nullptr;
};

TEST_F(FenceOutline, AWallOnTheGroundGivesItsFootOnceWithTheHeightOfItsTop) {
    Add({});
    // Of the five edges of the two triangles, the shared diagonal among them, only the foot lies on the ground.
    ASSERT_EQ(Fence().BorderEdges().size(), 1u);
    const utils::LineSegment& foot = Fence().BorderEdges().front();
    EXPECT_EQ(foot.Height, (std::vector{3.0f, 3.0f}));
    EXPECT_NEAR(foot.Normal.y, -1.0f, 1e-5f);

    // A foot just off the ground is no foot; one at the very limit still is.
    Add({.distance = 20.0f, .foot = 0.71f});
    EXPECT_EQ(Fence().BorderEdges().size(), 1u);
    Add({.distance = 30.0f, .foot = FenceSimpleCollisionDetection::kMaxHeight});
    EXPECT_EQ(Fence().BorderEdges().size(), 2u);

    // Flat ground alone makes no wall.
    const std::vector<engine::Vec3> ground{{-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f}};
    Fence().AddMesh(ground, std::vector<std::uint32_t>{0, 2, 1}, engine::Mat4(1.0f));
    EXPECT_EQ(Fence().BorderEdges().size(), 2u);
}

TEST_F(FenceOutline, TheOutlineIsReadFromTheWallsBelowItsNodeWhereTheyStand) {
    const auto wallMesh = [] {
        engine::MeshData data;
        data.positions = Wall{.distance = 0.0f}.Vertices();
        data.submeshes = {Wall::Triangles()};
        return std::make_shared<engine::Mesh>(std::move(data));
    };
    const auto place = [&](const char* name, engine::Node* parent, float distance) {
        engine::Node* node = engine::CreateNode(name);
        node->SetParent(parent, false);
        node->SetPosition({0.0f, 0.0f, distance});
        return node;
    };
    engine::Node* left = place("LeftField", &Fence().GetNode(), 100.0f);
    left->AddComponent<engine::MeshCollider>()->SetMesh(wallMesh());
    place("Bullpen", left, 90.0f)->AddComponent<engine::MeshRenderer>()->SetSharedMesh(wallMesh());
    engine::Node* scoreboard = place("Scoreboard", &Fence().GetNode(), 120.0f);
    scoreboard->AddComponent<engine::MeshCollider>()->SetMesh(wallMesh());
    scoreboard->SetActive(false);

    // Built twice, as a park entered again would be: the second reading replaces the first.
    Fence().Init();
    Fence().Init();
    std::vector<float> feet;
    for (const utils::LineSegment& edge : Fence().BorderEdges()) {
        EXPECT_EQ(edge.Vertices2D[0].y, edge.Vertices2D[1].y);
        feet.push_back(edge.Vertices2D[0].y);
    }
    EXPECT_EQ(feet, (std::vector{100.0f, 90.0f}));
}

TEST_F(FenceOutline, ABattedBallMeetsTheWallFromEitherSideAndAThrowOnlyFromTheField) {
    Add({});
    const std::optional<TimeNormalCollision> out = Cross({0.0f, 1.0f, 0.0f}, {0.0f, 8.0f, 20.0f}, false);
    ASSERT_TRUE(out);
    EXPECT_NEAR(out->Time, 0.5f, 1e-4f);
    EXPECT_EQ(out->Height, 3.0f);
    EXPECT_TRUE(Cross({0.0f, 1.0f, 0.0f}, {0.0f, 8.0f, 20.0f}, true));

    // Back from the seats: a batted ball still meets the outline, a throw passes the wall's back.
    EXPECT_TRUE(Cross({0.0f, 1.0f, 20.0f}, {0.0f, 8.0f, -20.0f}, false));
    EXPECT_FALSE(Cross({0.0f, 1.0f, 20.0f}, {0.0f, 8.0f, -20.0f}, true));

    // A ball that lands short of the wall, or flies past its end, does not cross it.
    EXPECT_FALSE(Cross({0.0f, 1.0f, 0.0f}, {0.0f, 3.0f, 5.0f}, false));
    EXPECT_FALSE(Cross({0.0f, 1.0f, 0.0f}, {20.0f, 8.0f, 20.0f}, false));
}

TEST(MeshEdges, TheRimOfTheFacesTurnedTowardsADirectionLeavesOutEdgesTheyShareAndFacesSeenEdgeOn) {
    // A wall facing home plate, a side wall at its right end that turns along +x, and a flat cap between them.
    const std::vector<engine::Vec3> vertices{{-5.0f, 0.0f, 10.0f}, {5.0f, 0.0f, 10.0f}, {5.0f, 3.0f, 10.0f},
                                             {-5.0f, 3.0f, 10.0f}, {5.0f, 0.0f, 15.0f}, {5.0f, 3.0f, 15.0f}};
    const std::vector<std::uint32_t> triangles{0, 2, 1, 0, 3, 2, 1, 2, 5, 1, 5, 4, 3, 2, 5};
    const auto rim = [&](engine::Vec2 direction) {
        std::vector<std::pair<int, int>> ends;
        for (const utils::LineSegment& edge :
             MeshEdgesUtils::GetBorderEdges(vertices, triangles, engine::Mat4(1.0f), direction)) {
            ends.emplace_back(edge.VertexIndex[0], edge.VertexIndex[1]);
        }
        return ends;
    };

    // Looking out along +z the side wall is seen edge-on: the front wall alone, less its diagonal.
    EXPECT_EQ(rim({0.0f, 1.0f}), (std::vector<std::pair<int, int>>{{2, 1}, {1, 0}, {0, 3}, {3, 2}}));
    // At an angle both walls count, and the corner post they share is no rim.
    EXPECT_EQ(rim({1.0f, 1.0f}), (std::vector<std::pair<int, int>>{{1, 0}, {0, 3}, {3, 2}, {2, 5}, {5, 4}, {4, 1}}));
}

TEST(MeshEdges, ABallStandingStillMayMeetEveryEdgeAndAMovingOneOnlyThoseAhead) {
    const std::vector<utils::LineSegment> edges{utils::LineSegment({-5.0f, 10.0f}, {5.0f, 10.0f}),
                                                utils::LineSegment({-5.0f, -10.0f}, {5.0f, -10.0f})};
    const auto candidates = [&](engine::Vec2 end, engine::Vec2 velocity) {
        return MeshEdgesUtils::GetAllPossibleCrossingEdges({0.0f, 0.0f}, end, velocity, edges).size();
    };
    EXPECT_EQ(candidates({0.0f, 0.0f}, {0.0f, 0.0f}), 2u);
    // Short of the wall ahead, yet headed for it; the one behind is out of the way.
    EXPECT_EQ(candidates({0.0f, 5.0f}, {0.0f, 1.0f}), 1u);
}

TEST(MeshEdges, ATrackCrossesAnEdgeAtItsFirstMeetingAfterItsStart) {
    // Held back by drag, the ball runs out along +z to 20 m and comes back: z = z0 + 20 t - 5 t^2.
    const BallConstants constants;
    const utils::LineSegment wall({-5.0f, 10.0f}, {5.0f, 10.0f});
    const auto crossing = [&](engine::Vec3 from, engine::Vec3 velocity) {
        const DynamicBallisticTrajectory flight(from, velocity, engine::kZero, 0.5f, constants);
        return MeshEdgesUtils::Get2DIntersectionTime({from.x, from.z}, flight, wall);
    };

    // Out through the wall's line at 2 - sqrt 2 and back through it at 2 + sqrt 2: the way out counts.
    EXPECT_NEAR(crossing({0.0f, 1.0f, 0.0f}, {0.0f, 8.0f, 20.0f}).value_or(-1.0f), 0.5858f, 1e-3f);
    // Starting on the line is no crossing; coming back to it is.
    EXPECT_NEAR(crossing({0.0f, 1.0f, 10.0f}, {0.0f, 8.0f, 20.0f}).value_or(-1.0f), 4.0f, 1e-3f);
    // The line is met beyond the end of the edge, or never.
    EXPECT_FALSE(crossing({8.0f, 1.0f, 0.0f}, {0.0f, 8.0f, 20.0f}));
    EXPECT_FALSE(crossing({0.0f, 1.0f, 0.0f}, {0.0f, 8.0f, 0.0f}));
}

}  // namespace
}  // namespace game
