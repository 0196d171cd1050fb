/*
 * Turns a roll and a table of chances into the spot a throw is aimed at. Areas are cells of a grid
 * numbered row by row, three to a row: the column gives the side, the row the height.
 * ThrowAnimAction picks a table with GetChances, draws an area from it, and has
 * UpdateTargetPosition turn that into a point. Nothing is kept between calls.
 */
#include "game/fielding/throwing/throw_area.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/math.h"
#include "framework/core/vector_ext.h"
#include "game/ball/types/ball_enums.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielder_constants.h"

namespace game {

namespace {
constexpr int kAreaColumns = 3;
constexpr float kWideThrowOffset = 0.5f;

bool IsArea(eThrowArea area) {
    // The area serves as an index, so None and Count, which are no cells of the grid, are shut
    // out.
    return area > eThrowArea::None && area < eThrowArea::Count;
}

float ChanceOf(const ThrowAreaChances& chances, eThrowArea area) {
    return IsArea(area) ? chances[static_cast<std::size_t>(engine::ToInt(area))] : 0.0f;
}
}  // namespace

eCatchSide ThrowAreaExtension::GetThrowTargetSide(eThrowArea area) {
    constexpr std::array kSides = {eCatchSide::Right, eCatchSide::Middle, eCatchSide::Left};
    // Area 5 is column 5 % 3 = 2, the left; UpdateTargetPosition puts it in row 5 / 3 = 1, medium
    // height.
    return IsArea(area) ? kSides[engine::ToInt(area) % kAreaColumns] : eCatchSide::Middle;
}

const ThrowAreaChances& ThrowAreaExtension::GetChances(const FielderConstants& tuning, eThrowVariability variability) {
    const ThrowVariabilityInfo& tables = tuning.ThrowVariability();
    if (variability == eThrowVariability::CloseOutFactor) {
        return tables.closeOutFactor;
    }
    return variability == eThrowVariability::AccuracyFactor ? tables.accuracyFactor : tables.distanceFactor;
}

float ThrowAreaExtension::GetDistanceChance(const FielderConstants& tuning, eThrowArea area) {
    return ChanceOf(tuning.ThrowVariability().distanceFactor, area);
}

float ThrowAreaExtension::GetAccuracyChance(const FielderConstants& tuning, eThrowArea area) {
    return ChanceOf(tuning.ThrowVariability().accuracyFactor, area);
}

float ThrowAreaExtension::GetCloseOutChance(const FielderConstants& tuning, eThrowArea area) {
    return ChanceOf(tuning.ThrowVariability().closeOutFactor, area);
}

eThrowArea ThrowAreaExtension::GetThrowArea(float rollValue, const ThrowAreaChances& chances) {
    float sum = 0.0f;
    // The first area whose running sum passes the roll wins: with 0.2, 0.3 and 0.5 a roll of 0.4
    // gives area 1. A roll that the total does not pass falls back to ChestCenter.
    for (std::size_t area = 0; area < chances.size(); ++area) {
        sum += chances[area];
        if (sum > rollValue) {
            return static_cast<eThrowArea>(area);
        }
    }
    return eThrowArea::ChestCenter;
}

eThrowArea ThrowAreaExtension::GetAccurateThrowArea(const ThrowAreaChances& chances) {
    // An entry above 1 cannot be a probability; it marks the area of an accurate throw, and the
    // first one counts.
    const auto found = std::ranges::find_if(chances, [](float chance) { return chance > 1.0f; });
    return found != chances.end() ? static_cast<eThrowArea>(found - chances.begin()) : eThrowArea::ChestCenter;
}

engine::Vec3 ThrowAreaExtension::UpdateTargetPosition(const FielderConstants& tuning, eThrowArea area,
                                                      engine::Vec2 targetPosition, engine::Vec2 currentPosition) {
    constexpr std::array kHeights = {eCatchHeight::High, eCatchHeight::Medium, eCatchHeight::Low, eCatchHeight::Ground};
    // The receiver's right is the thrower's left.
    const engine::Vec2 toHisRight =
        framework::Vector2Ext::Left(engine::Normalized(targetPosition - currentPosition)) * kWideThrowOffset;
    const engine::Vec2 point = targetPosition + toHisRight * static_cast<float>(AnimValue(GetThrowTargetSide(area)));
    return OnGround(point) +
           engine::kUp * tuning.GetAverageCatchHeight(IsArea(area) ? kHeights[engine::ToInt(area) / kAreaColumns]
                                                                   : eCatchHeight::Medium);
}

}  // namespace game
