/*
 * Small range tests and conversions for the roster enums. Several compare with the first and last
 * enumerators, so the order of declaration in the header is part of their logic.
 */
#include "game/data/roster/roster_enums.h"

#include "framework/core/log.h"
#include "game/data/roster_type.h"

namespace game {

bool DatabaseLineupOrderExt::IsValid(eDatabaseLineupOrder order) {
    return order >= eDatabaseLineupOrder::FIRST && order < eDatabaseLineupOrder::Count;
}

bool DatabaseLineupOrderExt::UsesDH(eDatabaseLineupOrder order) {
    return order == eDatabaseLineupOrder::AL_RightHanded || order == eDatabaseLineupOrder::AL_LeftHanded;
}

bool RosterSizeExt::IsValid(eRosterSize size) {
    return size == eRosterSize::Classic || size == eRosterSize::Full;
}

// Anything but Classic, None included, gives the full size of 25.
int RosterSizeExt::GetPlayerCount(eRosterSize size) {
    return size == eRosterSize::Classic ? kClassicRosterSize : kFullRosterSize;
}

// 16 gives Classic and 25 gives Full; 20, say, also gives Full, but with a warning.
eRosterSize RosterSizeExt::PlayerCountToRosterSize(int numPlayers) {
    if (numPlayers == kClassicRosterSize) {
        return eRosterSize::Classic;
    }
    if (numPlayers != kFullRosterSize) {
        framework::Log::Warning("PlayerCountToRosterSize bad player count {0}. Returning eRosterSize.Full", numPlayers);
    }
    return eRosterSize::Full;
}

bool DLTypeExt::IsValid(eDLType list) {
    return list >= eDLType::DayToDay && list < eDLType::Count;
}

// The list plays no part: a player on any of them leaves his active place free.
bool DLTypeExt::CountsAgainstActiveRoster(eDLType) {
    return false;
}

// True for DayToDay, DL_7_Day and DL_10_Day; false for DL_60_Day and None.
bool DLTypeExt::CountsAgainstReserveRoster(eDLType list) {
    return list >= eDLType::DayToDay && list <= eDLType::DL_10_Day;
}

bool DHExtensions::IsValid(eDH role) {
    return role >= eDH::No && role < eDH::COUNT;
}

bool DHExtensions::IsDh(eDH role) {
    return role == eDH::Mixed || role == eDH::Pure;
}

bool PositionMatchQualityExt::IsValid(ePositionMatchQuality quality) {
    return quality >= ePositionMatchQuality::Exact && quality < ePositionMatchQuality::COUNT;
}

}  // namespace game
