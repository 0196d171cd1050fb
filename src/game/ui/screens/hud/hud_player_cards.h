#pragma once

#include <string>

#include "game/match/scoring/records/team_side.h"
#include "game/ui/screens/hud/hud_records.h"

namespace game {

class PlayerData;
class PlayerStats;

/// Puts together what the HUD's cards say of the current batter and pitcher.
class HUDPlayerCards {
public:
    static HUDCurrentBatterInformation Batter();
    static HUDCurrentPitcherInformation Pitcher();
    /// What a season mode shows of a player now: his season or postseason, with this game where it counts.
    static std::shared_ptr<PlayerStats> SeasonFigures(const PlayerData& player, TeamSide side, bool asBatter);
    /// Hits and at-bats, and the two most notable of the rest: "2 - 3 | HR | 3 RBI".
    static std::string TodaysLine(const PlayerStats& game);
};

}  // namespace game
