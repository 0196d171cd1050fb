/*
 * Classifies roster positions, converts them between the three kinds of position, labels them and
 * decides whether a player may fill a place. The conversions are plain casts that rely on the
 * values 1 to 8 meaning the same fielders in each enumeration. The matching rules widen from Exact
 * to Any, and one form also weighs the positions a player has played.
 */
#include "game/data/players/positions.h"

#include <array>
#include <limits>

#include "game/data/players/position_history_data.h"

namespace game {
namespace {

constexpr int kReliefRotationSlot = -1;

/// The eight positions that have the same number in every kind of position.
bool IsFieldingSlot(eZarvoTeamPosition position) {
    return position >= eZarvoTeamPosition::Catcher && position <= eZarvoTeamPosition::RightField;
}

// Positions that are in neither group also match each other, such as DesignatedHitter and
// BenchPlayer.
bool InSameGroup(eZarvoTeamPosition lhs, eZarvoTeamPosition rhs) {
    return ZarvoTeamPositionExt::IsInFielder(lhs) == ZarvoTeamPositionExt::IsInFielder(rhs) &&
           ZarvoTeamPositionExt::IsOutFielder(lhs) == ZarvoTeamPositionExt::IsOutFielder(rhs);
}

}  // namespace

bool ZarvoTeamPositionExt::IsValid(eZarvoTeamPosition position) {
    return position > eZarvoTeamPosition::None && position < eZarvoTeamPosition::Count;
}

bool ZarvoTeamPositionExt::IsPitcher(eZarvoTeamPosition position) {
    return position == eZarvoTeamPosition::StartingPitcher || position == eZarvoTeamPosition::ReliefPitcher;
}

bool ZarvoTeamPositionExt::IsCatcher(eZarvoTeamPosition position) {
    return position == eZarvoTeamPosition::Catcher;
}

bool ZarvoTeamPositionExt::IsFielder(eZarvoTeamPosition position) {
    return !IsPitcher(position) && position != eZarvoTeamPosition::DesignatedHitter &&
           position != eZarvoTeamPosition::BenchPlayer;
}

// The catcher counts as an infielder here, so rules that treat him apart must test IsCatcher
// first.
bool ZarvoTeamPositionExt::IsInFielder(eZarvoTeamPosition position) {
    return position >= eZarvoTeamPosition::Catcher && position <= eZarvoTeamPosition::Shortstop;
}

bool ZarvoTeamPositionExt::IsOutFielder(eZarvoTeamPosition position) {
    // OutFielder is 10, outside the range from LeftField to RightField, and needs its own test.
    return (position >= eZarvoTeamPosition::LeftField && position <= eZarvoTeamPosition::RightField) ||
           position == eZarvoTeamPosition::OutFielder;
}

// Pitchers are not starters by this test, with or without a designated hitter.
bool ZarvoTeamPositionExt::IsStarter(eZarvoTeamPosition position, bool useDH) {
    return IsFieldingSlot(position) || (useDH && position == eZarvoTeamPosition::DesignatedHitter);
}

eOffensePosition ZarvoTeamPositionExt::GetStartingOffensivePosition(eZarvoTeamPosition position, bool useDH) {
    if (IsFieldingSlot(position)) {
        return static_cast<eOffensePosition>(position);
    }
    // One batting role is shared: with the designated hitter in use he takes it and pitchers get
    // None, otherwise either kind of pitcher takes it.
    const bool bats = useDH ? position == eZarvoTeamPosition::DesignatedHitter : IsPitcher(position);
    return bats ? eOffensePosition::PitcherOrDH : eOffensePosition::None;
}

eDefensePosition ZarvoTeamPositionExt::GetDefensivePosition(eZarvoTeamPosition position) {
    if (IsFieldingSlot(position)) {
        return static_cast<eDefensePosition>(position);
    }
    // OutFielder names no single place on the field, so it becomes ke_None like the designated
    // hitter and the bench.
    return IsPitcher(position) ? eDefensePosition::ke_Pitcher : eDefensePosition::ke_None;
}

// Only -1 means relief; any other number, negative or not, gives a starting pitcher.
eZarvoTeamPosition ZarvoTeamPositionExt::GetPitcherPosition(int rotation) {
    return rotation == kReliefRotationSlot ? eZarvoTeamPosition::ReliefPitcher : eZarvoTeamPosition::StartingPitcher;
}

std::string ZarvoTeamPositionExt::GetPositionShortName(eZarvoTeamPosition position) {
    // Indexed by the enumerator's value, so the labels must follow its order. Both kinds of
    // pitcher read "P" and a bench player has an empty label.
    constexpr std::array kLabels{"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "OF", "P", ""};
    return IsValid(position) ? kLabels[engine::ToInt(position)] : "";
}

// Fielders sort as 1 to 8 and the designated hitter as 9. The rest share the largest int, so they
// come last and tie with each other.
int ZarvoTeamPositionExt::GetSortValue(eZarvoTeamPosition position) {
    return IsStarter(position, true) ? engine::ToInt(position) : std::numeric_limits<int>::max();
}

bool ZarvoTeamPositionExt::IsQualityMatch(eZarvoTeamPosition lhs, eZarvoTeamPosition rhs,
                                          ePositionMatchQuality quality) {
    // Any accepts every pair, and a value outside the enumeration's real qualities accepts none.
    if (quality < ePositionMatchQuality::Exact || quality >= ePositionMatchQuality::Any) {
        return quality == ePositionMatchQuality::Any;
    }
    if (lhs == rhs || quality == ePositionMatchQuality::Exact) {
        return lhs == rhs;
    }
    // From Good upwards a starting and a relief pitcher may replace each other, but a pitcher
    // never matches a non-pitcher, even at Awful.
    if (IsPitcher(lhs) || IsPitcher(rhs)) {
        return IsPitcher(lhs) && IsPitcher(rhs);
    }
    // A catcher for FirstBase fails at Good but passes at Bad, where he counts as an infielder.
    if (quality == ePositionMatchQuality::Good && (IsCatcher(lhs) || IsCatcher(rhs))) {
        return false;
    }
    // A shortstop for LeftField fails at Bad, since the groups differ, and passes at Awful.
    return quality == ePositionMatchQuality::Awful || InSameGroup(lhs, rhs);
}

bool ZarvoTeamPositionExt::IsQualityMatch(eZarvoTeamPosition lhs, const PositionHistoryData& lhHistory,
                                          eZarvoTeamPosition rhs, ePositionMatchQuality quality) {
    const bool usesHistory = quality >= ePositionMatchQuality::Good && quality <= ePositionMatchQuality::Awful;
    // Exact and Any ignore history, and pitchers have none stored, so these cases take the plain
    // rules.
    if (!usesHistory || lhs == rhs || IsPitcher(lhs) || IsPitcher(rhs)) {
        return IsQualityMatch(lhs, rhs, quality);
    }
    // Two catchers have already matched above. Any other pairing with a catcher is refused, even
    // at Awful, which is stricter than the plain rules.
    if (IsCatcher(lhs) || IsCatcher(rhs)) {
        return false;
    }
    // Good and Bad act alike here. A shortstop who has played second base may fill it at Good, and
    // one who has not may do so only at Awful, through the shared group.
    return lhHistory.HasAnyHistoryAtPosition(GetDefensivePosition(rhs)) ||
           (quality == ePositionMatchQuality::Awful && InSameGroup(lhs, rhs));
}

bool eOffensePositionExt::IsValid(eOffensePosition position) {
    return position > eOffensePosition::None && position < eOffensePosition::Count;
}

// PitcherOrDH becomes ke_Pitcher even when a designated hitter bats, because the cast knows
// nothing of that rule.
eDefensePosition eOffensePositionExt::GetDefensePosition(eOffensePosition position) {
    return static_cast<eDefensePosition>(position);
}

std::string eOffensePositionExt::GetPositionShortName(eOffensePosition position, bool useDh) {
    // The shared role would otherwise be labelled "P", the label at index 0.
    if (position == eOffensePosition::PitcherOrDH && useDh) {
        return "DH";
    }
    return IsValid(position) ? ZarvoTeamPositionExt::GetPositionShortName(static_cast<eZarvoTeamPosition>(position))
                             : "";
}

// None is a valid history, meaning the position was not played, unlike None in the position
// enumerations.
bool DefensePositionHistoryExt::IsValid(eDefensePositionHistory history) {
    return history >= eDefensePositionHistory::None && history < eDefensePositionHistory::Count;
}

// Primary and secondary give the same label, so the text does not tell them apart.
std::string DefensePositionHistoryExt::DebugString(eDefensePositionHistory history, eDefensePosition position) {
    if (history != eDefensePositionHistory::Primary && history != eDefensePositionHistory::Secondary) {
        return "";
    }
    return ZarvoTeamPositionExt::GetPositionShortName(static_cast<eZarvoTeamPosition>(position));
}

}  // namespace game
