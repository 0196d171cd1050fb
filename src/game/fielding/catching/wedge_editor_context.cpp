/*
 * Divides the field into sectors in two separate ways. Wedge and WedgeEditorContext hold edges
 * drawn in an editor and turn them into field directions for the geometric tests.
 * CatchFielderSelector instead takes a list of angles from the AI manager, lays them end to end
 * round the plate and collects the fielders of each sector that the ball comes down or lands in.
 * The two share only the angle measurement in GetProperAngle.
 */
#include "game/fielding/catching/wedge_editor_context.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "framework/core/debug_ext.h"
#include "framework/core/log.h"
#include "framework/core/vector_ext.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/data/players/positions.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/shortcuts.h"
#include "utils/containers/time_range.h"

namespace game {

using framework::Vector2Ext::Cross;

namespace {
/// Metres: far enough to run past any fence.
constexpr float kDebugWedgeEdgeLength = 100.0f;
}  // namespace

// The field edges are not registered, so they have to be worked out again from these two after
// loading.
ENGINE_TYPE(Wedge) {
    ENGINE_FIELD(_leftEdge);
    ENGINE_FIELD(_rightEdge);
    ENGINE_FIELD(_positions);
}

ENGINE_TYPE(WedgeEditorContext, engine::Asset) {
    ENGINE_FIELD(_debugFieldWedges);
    ENGINE_FIELD(_firstBounceDistance);
    ENGINE_FIELD(_minWedgeAngle);
    ENGINE_FIELD(_maxNumOfWedges);
    ENGINE_FIELD(_wedges);
    ENGINE_FIELD(_colors);
}

// The edge setters do not do this. After SetLeftEdge or SetRightEdge, UpdateGameEdges must be
// called, or the tests go on using the old edges.
Wedge::Wedge(engine::Vec2 left, engine::Vec2 right) : _leftEdge(left), _rightEdge(right) {
    UpdateGameEdges();
}

// The point must lie on the right edge's side of the left edge and on the left edge's side of the
// right one. With edges (0, 1) and (1, 0), the point (1, 1) passes both, while (1, -1) fails the
// second. The dot products reject points behind either edge, which is why a wedge may not open
// wider than 90 degrees.
bool Wedge::InBetween(engine::Vec2 point) const {
    const float opening = engine::Sign(Cross(_gameLeftEdge, _gameRightEdge));
    return opening == engine::Sign(Cross(_gameLeftEdge, point)) &&
           opening != engine::Sign(Cross(_gameRightEdge, point)) && engine::Dot(point, _gameLeftEdge) > 0.0f &&
           engine::Dot(point, _gameRightEdge) > 0.0f;
}

bool Wedge::CrossOver(engine::Vec2 startPos, engine::Vec2 endPos) const {
    const auto isAhead = [&](engine::Vec2 point) {
        // A point at a right angle to an edge still counts here, unlike in InBetween.
        return engine::Dot(_gameLeftEdge, point) >= 0.0f && engine::Dot(_gameRightEdge, point) >= 0.0f;
    };
    // The operands are swapped in the second product, so a path from outside the left edge to
    // outside the right one gives equal signs.
    return isAhead(startPos) && isAhead(endPos) &&
           engine::Sign(Cross(_gameLeftEdge, startPos)) == engine::Sign(Cross(endPos, _gameRightEdge));
}

void Wedge::UpdateGameEdges() {
    _gameLeftEdge = engine::Normalized(ConvertEditorToField(_leftEdge));
    _gameRightEdge = engine::Normalized(ConvertEditorToField(_rightEdge));
}

engine::Vec2 Wedge::ConvertEditorToField(engine::Vec2 edge) {
    const engine::Vec2 turned = WedgeEditorContext::EditorToFieldVectorConversion(edge);
    // Swapping the axes mirrors the turned vector, so the sense of rotation is reversed between
    // editor and field.
    return {turned.y, turned.x};
}

engine::Vec2 WedgeEditorContext::EditorToFieldVectorConversion(engine::Vec2 direction) {
    constexpr float kHalfRootTwo = 0.70710677f;
    // A turn of 135 degrees counter-clockwise that keeps the length: straight down, (0, -1),
    // becomes about (0.71, 0.71).
    return kHalfRootTwo * engine::Vec2(-direction.x - direction.y, direction.x - direction.y);
}

float WedgeEditorContext::GetProperAngle(engine::Vec2 from, engine::Vec2 to) {
    // From (1, 0) to (0, -1) the cross product is -1 and the plain angle 90, which gives 270.
    return Cross(from, to) < 0.0f ? 360.0f - engine::Angle(from, to) : engine::Angle(from, to);
}

// Solves for where the line through both points meets the circle of _firstBounceDistance round the
// origin, and returns the crossing nearer to the end point. From (10, 0) to (50, 0) with a
// distance of 30, the factors are 0.5 and -1, giving (30, 0) and (-30, 0), and the first is
// chosen. The factor is not limited to the track, so the result can lie beyond either end.
engine::Vec2 WedgeEditorContext::GetTrajBounceDistanceIntersection(engine::Vec2 firstBouncePoint,
                                                                   engine::Vec2 endPoint) const {
    const engine::Vec2 track = endPoint - firstBouncePoint;
    const float a = engine::SqrLength(track);
    const float b = 2.0f * engine::Dot(track, firstBouncePoint);
    const float discriminant =
        b * b - 4.0f * a * (engine::SqrLength(firstBouncePoint) - _firstBounceDistance * _firstBounceDistance);
    // Guards the square root and the division below. A line that misses the circle and two equal
    // points both give the origin.
    if (discriminant < 0.0f || a == 0.0f) {
        return engine::Vec2(0.0f);
    }
    const engine::Vec2 first = firstBouncePoint + track * ((-b + std::sqrt(discriminant)) / (2.0f * a));
    const engine::Vec2 second = firstBouncePoint + track * ((-b - std::sqrt(discriminant)) / (2.0f * a));
    return engine::Distance(first, endPoint) < engine::Distance(second, endPoint) ? first : second;
}

void WedgeEditorContext::OnLoaded() {
    // Only logged; loading goes on with the wedges there are.
    if (_wedges.size() <= 1) {
        framework::Log::Error("It's strongly recommended that you have more than 1 wedge!");
    }
    for (Wedge& wedge : _wedges) {
        wedge.UpdateGameEdges();
    }
}

std::vector<Fielder*> CatchFielderSelector::GetFielderWithCatches(const BallGameModel& match) {
    return match.FielderCollection()->FindAll([](const Fielder& fielder) { return fielder.HasCatches(); });
}

std::vector<Fielder*> CatchFielderSelector::GetFielderListForCatches(const BallGameModel& match,
                                                                     const std::vector<Fielder*>& fielders,
                                                                     const VozazeziSubTrajectory& trajectory,
                                                                     float catchableHeight) {
    const std::vector<CatchWedge>& wedges = AIManager::Instance()->CatchWedges();
    // Without sectors there is nothing to narrow down, so the whole list is returned.
    if (wedges.empty()) {
        return fielders;
    }

    const std::optional<utils::TimeRange> tooHigh =
        CatchSolver::GetOutOfReachMaximumHeight(catchableHeight, trajectory);
    // The range counts from the start of the segment. If the ball is never too high, this is the
    // point where the segment starts.
    const engine::Vec2 comesDown =
        Ground(trajectory.GetPosition(trajectory.StartTime() + (tooHigh ? tooHigh->MaxTime() : 0.0f)));
    const engine::Vec2 lands = Ground(trajectory.EndPosition());
    std::vector<Fielder*> chosen;
    engine::Vec2 edge = framework::Vector2Ext::Rotate(Ground(match.StrikeZoneCollider()->GetNode().Forward()),
                                                      AIManager::kWedgesStartAngle);
    for (const CatchWedge& wedge : wedges) {
        // Each sector begins where the last one ended, so their order matters: angles of 30 and 40
        // cover 0 to 30 and 30 to 70 degrees from the start. The edge moves on even for sectors
        // that are skipped below.
        const engine::Vec2 previous = std::exchange(edge, framework::Vector2Ext::Rotate(edge, wedge._angle));
        for (const engine::Vec2& drawn : {previous, edge}) {
            framework::DebugExt::DrawLine(engine::kZero, OnGround(drawn * kDebugWedgeEdgeLength));
        }
        // Measured round from the edge that the turn starts at: the signs of the two cross products alone would also
        // take in the sector straight across the plate.
        const auto holds = [&](engine::Vec2 point) {
            // A negative angle turns clockwise, so the sector is measured from its new edge
            // instead. At -30, a point 10 degrees counter-clockwise of that edge is inside.
            return wedge._angle >= 0.0f ? WedgeEditorContext::GetProperAngle(previous, point) < wedge._angle
                                        : WedgeEditorContext::GetProperAngle(edge, point) < -wedge._angle;
        };
        // Either point is enough, so a ball that drops into one sector and lands in another brings
        // in the fielders of both.
        if (!holds(comesDown) && !holds(lands)) {
            continue;
        }
        for (const eDefensePosition position : wedge._catchFieldersPosition) {
            Fielder* fielder = match.GetFielder(position);
            // A position can be listed in several sectors; its fielder is added once, at his first
            // mention.
            if (std::ranges::find(chosen, fielder) == chosen.end()) {
                chosen.push_back(fielder);
            }
        }
    }
    return chosen;
}

}  // namespace game
