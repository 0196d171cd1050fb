#pragma once

#include <array>

#include "game/data/players/positions.h"

namespace game {

/// The order of a club's four lineups. "NL" has no designated hitter; the hand is the opposing starter's.
ENGINE_ENUM(eDatabaseLineupOrder, NL_RightHanded = 0, FIRST = 0, NL_LeftHanded, AL_RightHanded, AL_LeftHanded, Count);
ENGINE_ENUM(eRosterSize, None = -1, Classic, Full, Count);
/// A `Mixed` designated hitter fields in a lineup without one; a `Pure` one never does.
ENGINE_ENUM(eDH, None = -1, No, Mixed, Pure, COUNT);
ENGINE_ENUM(eDLType, None = -1, DayToDay, DL_7_Day, DL_10_Day, DL_60_Day, Count);

inline constexpr std::array kLineupOrders = {eDatabaseLineupOrder::NL_RightHanded, eDatabaseLineupOrder::NL_LeftHanded,
                                             eDatabaseLineupOrder::AL_RightHanded, eDatabaseLineupOrder::AL_LeftHanded};
inline constexpr std::array kDisabledLists = {eDLType::DL_7_Day, eDLType::DL_10_Day, eDLType::DL_60_Day};
/// From the best to the worst.
inline constexpr std::array kMatchQualities = {ePositionMatchQuality::Exact, ePositionMatchQuality::Good,
                                               ePositionMatchQuality::Bad, ePositionMatchQuality::Awful,
                                               ePositionMatchQuality::Any};

namespace DatabaseLineupOrderExt {
bool IsValid(eDatabaseLineupOrder order);
bool UsesDH(eDatabaseLineupOrder order);
}  // namespace DatabaseLineupOrderExt

namespace RosterSizeExt {
bool IsValid(eRosterSize size);
int GetPlayerCount(eRosterSize size);
eRosterSize PlayerCountToRosterSize(int numPlayers);
}  // namespace RosterSizeExt

namespace DLTypeExt {
bool IsValid(eDLType list);
bool CountsAgainstActiveRoster(eDLType list);
bool CountsAgainstReserveRoster(eDLType list);
}  // namespace DLTypeExt

namespace DHExtensions {
bool IsValid(eDH role);
bool IsDh(eDH role);
}  // namespace DHExtensions

namespace PositionMatchQualityExt {
bool IsValid(ePositionMatchQuality quality);
}  // namespace PositionMatchQualityExt

}  // namespace game
