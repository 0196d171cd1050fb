#pragma once

#include <string>

#include "engine/core/data/enum.h"

namespace game {

class PositionHistoryData;

// The values 1 to 8 are the same eight fielders in all three kinds of position.

/// A player's natural position, or his place in a lineup.
ENGINE_ENUM(eZarvoTeamPosition, None = -1, StartingPitcher, Catcher, FirstBase, SecondBase, ThirdBase, Shortstop,
            LeftField, CenterField, RightField, DesignatedHitter, OutFielder, ReliefPitcher, BenchPlayer, Count);

/// The nine roles of the batting order.
ENGINE_ENUM(eOffensePosition, None = -1, PitcherOrDH, Catcher, FirstBase, SecondBase, ThirdBase, Shortstop, LeftField,
            CenterField, RightField, Count);

/// The nine places on the field.
ENGINE_ENUM(eDefensePosition, ke_None = -1, ke_Pitcher, ke_Catcher, ke_FirstBase, ke_SecondBase, ke_ThirdBase,
            ke_Shortstop, ke_LeftField, ke_CenterField, ke_RightField, ke_Count);

ENGINE_ENUM(ePositionMatchQuality, Exact, Good, Bad, Awful, Any, COUNT);
ENGINE_ENUM(eDefensePositionHistory, None, Primary, Secondary, Count);
ENGINE_ENUM(eListSide, None = -1, Right, Left, Count);

/// Classes, labels and conversions of roster positions, and the rules by which one may fill another.
class ZarvoTeamPositionExt {
public:
    static bool IsValid(eZarvoTeamPosition position);
    static bool IsPitcher(eZarvoTeamPosition position);
    static bool IsCatcher(eZarvoTeamPosition position);
    static bool IsFielder(eZarvoTeamPosition position);
    static bool IsInFielder(eZarvoTeamPosition position);
    static bool IsOutFielder(eZarvoTeamPosition position);
    static bool IsStarter(eZarvoTeamPosition position, bool useDH);

    static eOffensePosition GetStartingOffensivePosition(eZarvoTeamPosition position, bool useDH);
    static eDefensePosition GetDefensivePosition(eZarvoTeamPosition position);
    static eZarvoTeamPosition GetPitcherPosition(int rotation);
    static std::string GetPositionShortName(eZarvoTeamPosition position);
    static int GetSortValue(eZarvoTeamPosition position);

    /// Whether a player whose natural position is `lhs` may fill `rhs`.
    static bool IsQualityMatch(eZarvoTeamPosition lhs, eZarvoTeamPosition rhs, ePositionMatchQuality quality);
    static bool IsQualityMatch(eZarvoTeamPosition lhs, const PositionHistoryData& lhHistory, eZarvoTeamPosition rhs,
                               ePositionMatchQuality quality);
};

/// Labels and conversions of batting roles.
class eOffensePositionExt {
public:
    static bool IsValid(eOffensePosition position);
    static eDefensePosition GetDefensePosition(eOffensePosition position);
    static std::string GetPositionShortName(eOffensePosition position, bool useDh);
};

/// Validity and log text of a player's history at one position.
class DefensePositionHistoryExt {
public:
    static bool IsValid(eDefensePositionHistory history);
    static std::string DebugString(eDefensePositionHistory history, eDefensePosition position);
};

}  // namespace game
