#pragma once

#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace game {

class FieldDimensionConstants;

/// The two rectangles beside home plate inside which a batter may move.
class BatterBoxes {
public:
    BatterBoxes(const engine::Node& homePlate, const FieldDimensionConstants& dimensions);
    BatterBoxes(engine::Vec3 homePosition, engine::Vec3 homeForward, engine::Vec3 homeRight,
                const FieldDimensionConstants& dimensions);

    /// Half a box: x across the plate, y towards the pitcher.
    engine::Vec2 kExtents() const { return _extents; }
    void SetkExtents(engine::Vec2 extents) { _extents = extents; }
    /// Towards the pitcher.
    engine::Vec3 Forward() const { return _forward; }
    void SetForward(engine::Vec3 forward) { _forward = forward; }
    engine::Vec3 Right() const { return _right; }
    void SetRight(engine::Vec3 right) { _right = right; }
    /// The right-handed batter's.
    engine::Vec3 LeftBoxPosition() const { return _leftBoxPosition; }
    void SetLeftBoxPosition(engine::Vec3 position) { _leftBoxPosition = position; }
    engine::Vec3 RightBoxPosition() const { return _rightBoxPosition; }
    void SetRightBoxPosition(engine::Vec3 position) { _rightBoxPosition = position; }
    engine::Vec3 CenterFor(bool rightHanded) const { return rightHanded ? _leftBoxPosition : _rightBoxPosition; }

private:
    engine::Vec2 _extents;
    engine::Vec3 _forward;
    engine::Vec3 _right;
    engine::Vec3 _leftBoxPosition;
    engine::Vec3 _rightBoxPosition;
};

}  // namespace game
