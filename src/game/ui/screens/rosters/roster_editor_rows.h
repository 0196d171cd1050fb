#pragma once

#include <memory>
#include <vector>

#include "game/data/players/positions.h"
#include "game/data/roster/player_areas.h"
#include "game/ui/screens/rosters/rosters_player_data.h"

namespace game {

class CompleteRosterData;

/// How the roster editors make the records of their rows.
struct RosterEditorRows {
    using Records = std::vector<std::shared_ptr<RostersPlayerData>>;

    /// Everyone in the four lineups, on the staff or on a disabled list, once each, in that order.
    static std::vector<int> ActiveSide(const CompleteRosterData& roster);
    /// A row of a player at a position, with "J. Smith" as his name and his injury; the pitcher's batting slot and an
    /// empty slot have a label and no statistics.
    static std::shared_ptr<RostersPlayerData> FillPlayerData(int playerId, eZarvoTeamPosition position);
    /// A player of a club's roster as the reserves and swap players lists show him: a pitcher as a starter when he has
    /// a place on the staff and as a reliever otherwise, anyone else at his place in the lineups or his own position.
    static std::shared_ptr<RostersPlayerData> RosterRecord(const CompleteRosterData& roster, const PlayerPtr& player);
    /// Keeps the order of players who share a surname.
    static void SortByLastName(Records& records);
};

}  // namespace game
