/*
 * Works out the size and place of the two batter's boxes in metres from home plate's pose and
 * measurements kept in feet and inches. The first constructor only unpacks the node; the second
 * does all the arithmetic, once, so a plate moved later is not followed.
 */
#include "game/batting/types/batter_boxes.h"

#include "engine/scene/node.h"
#include "game/batting/types/field_dimension_constants.h"
#include "utils/misc/constants.h"

namespace game {

BatterBoxes::BatterBoxes(const engine::Node& homePlate, const FieldDimensionConstants& dimensions)
    : BatterBoxes(homePlate.Position(), homePlate.Forward(), homePlate.Right(), dimensions) {}

BatterBoxes::BatterBoxes(engine::Vec3 homePosition, engine::Vec3 homeForward, engine::Vec3 homeRight,
                         const FieldDimensionConstants& dimensions) {
    using namespace utils::ConversionUtils;
    constexpr float kDegreesToThePitcher = 45.0f;
    const BatterBoxesConstants& box = dimensions.BatterBoxes();
    const engine::Quat turn = engine::AngleAxis(kDegreesToThePitcher, engine::kUp);
    // Half sizes, from feet: the default 2.4 by 2.0 becomes about 0.366 by 0.305 metres.
    _extents = engine::Vec2(box.Width(), box.Length()) * 0.5f * kFootToMeter;
    _forward = turn * homeForward;
    _right = turn * homeRight;
    // From inches, with the defaults: 23 + 8.5 / 2 = 27.25, about 0.692 metres.
    const float distanceFromHomeCenter = (box.DistanceToHome() + dimensions.Bases().HomeWidth() * 0.5f) * kInchToMeter;
    const engine::Vec3 side = _right * (distanceFromHomeCenter + _extents.x);
    const engine::Vec3 middle = homePosition + _forward * box.VerticalOffset() * kInchToMeter;
    _leftBoxPosition = middle - side;
    _rightBoxPosition = middle + side;
}

}  // namespace game
