/*
 * Packs league, division and place into one slot number and gets them back by division and
 * remainder. The order of the enumerators is therefore part of the arithmetic, as is the numbering
 * of the league and division enums they are cast to. The all-star values lie after the thirty
 * clubs and are handled apart.
 */
#pragma once

#include "engine/core/data/enum.h"
#include "game/data/teams/team.h"

namespace game {

/// A place in a schedule template: a league, a division, and one of its five slots.
ENGINE_ENUM(eTeamTemplate, None = -1, ALE0, ALE1, ALE2, ALE3, ALE4, ALC0, ALC1, ALC2, ALC3, ALC4, ALW0, ALW1, ALW2,
            ALW3, ALW4, NLE0, NLE1, NLE2, NLE3, NLE4, NLC0, NLC1, NLC2, NLC3, NLC4, NLW0, NLW1, NLW2, NLW3, NLW4,
            AL_AllStar = 30, NormalTeamCount = 30, NL_AllStar = 31, Count = 32);

namespace eTeamTemplateExtension {

inline constexpr int kSlotsPerDivision = 5;
inline constexpr int kSlotsPerLeague = 15;

constexpr bool IsAllStar(eTeamTemplate slot) {
    return slot == eTeamTemplate::AL_AllStar || slot == eTeamTemplate::NL_AllStar;
}

constexpr bool IsRegular(eTeamTemplate slot) {
    // Also true for None and Count, so it does not prove that a slot is a club; `IsClub` does.
    return !IsAllStar(slot);
}

constexpr bool IsClub(eTeamTemplate slot) {
    // NormalTeamCount shares the value 30 with AL_AllStar, so this bound shuts out both all-star
    // slots.
    return slot > eTeamTemplate::None && slot < eTeamTemplate::NormalTeamCount;
}

constexpr eLeague GetLeague(eTeamTemplate slot) {
    if (IsAllStar(slot)) {
        return slot == eTeamTemplate::AL_AllStar ? eLeague::American : eLeague::National;
    }
    // NLC3 is 23, and 23 / 15 gives league 1.
    return IsClub(slot) ? static_cast<eLeague>(static_cast<int>(slot) / kSlotsPerLeague) : eLeague::None;
}

constexpr eDivision GetDivision(eTeamTemplate slot) {
    if (IsClub(slot)) {
        // The remainder comes first: for 23 it leaves 8 within the league, and 8 / 5 gives
        // division 1.
        return static_cast<eDivision>(static_cast<int>(slot) % kSlotsPerLeague / kSlotsPerDivision);
    }
    return IsAllStar(slot) ? eDivision::AllStar : eDivision::None;
}

constexpr int GetDivisionSlot(eTeamTemplate slot) {
    // Zero is also a real first place, so check `IsClub` where the difference matters.
    return IsClub(slot) ? static_cast<int>(slot) % kSlotsPerDivision : 0;
}

constexpr eTeamTemplate CorrespondingAllStar(eTeamTemplate slot) {
    // None and Count have no league and so fall to the National League's team.
    return GetLeague(slot) == eLeague::American ? eTeamTemplate::AL_AllStar : eTeamTemplate::NL_AllStar;
}

}  // namespace eTeamTemplateExtension

}  // namespace game
