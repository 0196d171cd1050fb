#pragma once

#include <memory>
#include <string>

#include "game/data/players/handedness.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class PlayerData;
class PlayerStats;

/// Who stands in a row of a roster, and where he bats and plays.
struct LineupPlayerData {
    int PlayerId = 0;
    /// 0 or less shows none.
    int LineupNumber = 0;
    eZarvoTeamPosition Position = eZarvoTeamPosition::StartingPitcher;
    std::string PlayerName;
    /// Both are empty for a separator; a special slot has no last name.
    std::string PlayerFirstName;
    std::string PlayerLastName;
};

/// One entry of a roster list, with its statistics ready to be shown.
struct RostersPlayerData : LineupPlayerData {
    /// An enabled entry at a position, with the statistics of the current mode. Throws for an unknown player.
    static std::shared_ptr<RostersPlayerData> ForPlayer(int playerId, eZarvoTeamPosition position);
    static std::shared_ptr<RostersPlayerData> Separator();
    static std::string GetPositionText(bool isPitcher, bool showPForPitcher, int rotation, eZarvoTeamPosition position);

    /// Fills the statistics columns, the stamina and the innings of the year.
    void TakeStatistics(const PlayerStats& stats);
    /// Leaves out what belongs to one list only: the rotation slot, `ShowPForPitcher` and `DataIndex`.
    std::shared_ptr<RostersPlayerData> Copy() const;
    std::string GetPositionText(bool isPitcher) const {
        return GetPositionText(isPitcher, ShowPForPitcher, PitcherRotation, Position);
    }
    bool IsSeparator() const;
    bool IsOutOfPosition() const;
    /// The pitching order.
    int CompareTo(const RostersPlayerData* other) const;

    /// The row shows only the position and the name.
    bool EmptyStatsEntry = false;
    bool ForceBatterDisplay = false;
    int GamesPlayed = 0;
    eHandedness Handedness = eHandedness::Left;
    std::shared_ptr<PositionHistoryData> PositionHistory;
    int AtBats = 0;
    std::string Average = "-";
    int HomeRuns = 0;
    int RunsBattedIn = 0;
    int StolenBases = 0;
    eZarvoTeamPosition NaturalPosition = eZarvoTeamPosition::StartingPitcher;
    int GamesPlayedPitcher = 0;
    eHandedness ThrowSide = eHandedness::Left;
    /// What he has left, and what he has when rested.
    float StaminaMin = 0.0f;
    float StaminaMax = 0.0f;
    std::string InningsPitched = "0.0";
    float InningsPitchedCurrentYear = 0.0f;
    std::string EarnedRunAverage = "-";
    int StrikeOuts = 0;
    std::string WalksHitsInningsPitched = "-";
    int PitcherRotation = -1;
    bool ShowPForPitcher = false;
    bool HasInjury = false;
    std::string InjuryDesc;
    // A screen's own indices.
    int RosterIndex = -1;
    int DataIndex = 0;
    bool Enabled = false;
    bool IsPinchHitter = false;
    bool DisplayPitcherStats = false;
    bool DisplayLineupNumber = true;
    eBaseType CurrentBase = eBaseType::ke_FirstBase;
};

/// Three-way comparisons for sorting roster lists. A null second entry gives 1.
struct RostersPlayerDataExtension {
    /// Most innings first, then by name.
    static int PitchingCompareTo(const RostersPlayerData& first, const RostersPlayerData* second);
    /// By position, then by name.
    static int FieldingCompareTo(const RostersPlayerData& first, const RostersPlayerData* second);
};

}  // namespace game
