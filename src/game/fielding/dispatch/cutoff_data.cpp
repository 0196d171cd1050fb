/*
 * Brings both ways of writing a cut-off distance to one share of the line, and formats the data as
 * text.
 */
#include "game/fielding/dispatch/cutoff_data.h"

#include <fmt/format.h>

#include "engine/core/data/enum.h"

namespace game {

namespace {
constexpr float kPercentOfTheLine = 100.0f;
}  // namespace

float CutoffData::ShareFromBase() const {
    // Both 30 and 0.3 give 0.3, while exactly 1 means the whole line and not one per cent.
    return PercentDistanceFromBase > 1.0f ? PercentDistanceFromBase / kPercentOfTheLine : PercentDistanceFromBase;
}

std::string CutoffData::ToString() const {
    return fmt::format("CutoffData : BaseToCutoff: {} PercentDistanceFromBase: {} PlayLocation: {}", BaseToCutoff,
                       PercentDistanceFromBase, PlayLocation);
}

}  // namespace game
