#pragma once

#include <array>

#include "engine/core/data/enum.h"
#include "game/data/teams/team.h"

namespace game {

ENGINE_ENUM(eSeasonType, Full, Half, Short);

/// `RegularPostSeason` is the one that follows a franchise's season.
ENGINE_ENUM(eSeasonKind, RegularSeason, RegularPostSeason, StandAlonePostSeason);

/// `None` leaves a game as it is scheduled.
ENGINE_ENUM(eDayOrNight, Day, Night, None);

/// How a club qualified within its league.
ENGINE_ENUM(ePostseasonSlot, None = -1, EastDivision, CentralDivision, WestDivision, WildCard1, WildCard2, Count);

inline constexpr std::array kBothLeagues = {eLeague::American, eLeague::National};
inline constexpr std::array kClubDivisions = {eDivision::East, eDivision::Central, eDivision::West};

/// A value for each of the ten places of a postseason, by league and then by slot.
template <class T>
using PostseasonSlots = std::array<std::array<T, static_cast<int>(ePostseasonSlot::Count)>, kBothLeagues.size()>;

namespace SeasonTypeExt {

constexpr int GetLength(eSeasonType type, bool includeAllStarGame) {
    constexpr std::array kSeasonLength = {162, 81, 52};
    return kSeasonLength.at(static_cast<int>(type)) + (includeAllStarGame ? 1 : 0);
}

}  // namespace SeasonTypeExt

namespace SeasonKindExt {

constexpr bool IsEitherPostSeason(eSeasonKind kind) {
    return kind != eSeasonKind::RegularSeason;
}

/// Part of a franchise.
constexpr bool IsRegular(eSeasonKind kind) {
    return kind == eSeasonKind::RegularSeason || kind == eSeasonKind::RegularPostSeason;
}

}  // namespace SeasonKindExt

namespace DivisionExt {

constexpr bool IsValid(eDivision division) {
    return division >= eDivision::East && division <= eDivision::AllStar;
}

constexpr bool IsValidNormal(eDivision division) {
    return division >= eDivision::East && division <= eDivision::West;
}

constexpr ePostseasonSlot GetPostseasonSlot(eDivision division) {
    return IsValidNormal(division) ? static_cast<ePostseasonSlot>(division) : ePostseasonSlot::Count;
}

}  // namespace DivisionExt

namespace PostseasonSlotExt {

constexpr bool IsValid(ePostseasonSlot slot) {
    return slot > ePostseasonSlot::None && slot < ePostseasonSlot::Count;
}

constexpr int ToInt(ePostseasonSlot slot) {
    return static_cast<int>(slot);
}

constexpr bool IsWildCardSlot(ePostseasonSlot slot) {
    return slot == ePostseasonSlot::WildCard1 || slot == ePostseasonSlot::WildCard2;
}

}  // namespace PostseasonSlotExt

}  // namespace game
