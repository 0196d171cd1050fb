/*
 * Turns roster data into the row records that the roster editors list. ActiveSide gathers the ids
 * of a club's active players, RosterRecord decides which position and rotation a player is shown
 * with, and FillPlayerData builds the record itself, including the label rows that stand for no
 * player. None of the functions keeps state, so a row is made afresh from the roster it is given.
 */
#include "game/ui/screens/rosters/roster_editor_rows.h"

#include <algorithm>
#include <set>

#include "engine/core/text/unicode.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/localization/ui_localization.h"
#include "game/ui/screens/rosters/substitution_base.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

std::vector<int> RosterEditorRows::ActiveSide(const CompleteRosterData& roster) {
    std::vector<int> ids;
    std::set<int> seen;
    // The set answers whether an id was met before, while the vector keeps the order of first
    // appearance: lineups with 12, 5 and then 5, 8 give 12, 5, 8. Ids without player data are
    // dropped.
    const auto collect = [&](int id) {
        if (PlayerDataManager::Instance()->GetPlayerData(id) && seen.insert(id).second) {
            ids.push_back(id);
        }
    };
    for (const auto& lineup : roster.Lineups()) {
        for (const auto& entry : lineup) {
            // Lineup entries with a negative id are passed over without a lookup.
            if (entry.PlayerId >= 0) {
                collect(entry.PlayerId);
            }
        }
    }
    for (const auto& pitcher : roster.Pitchers()) {
        collect(pitcher.PlayerId);
    }
    for (const auto* list : {&roster.DL_7Day(), &roster.DL_10Day(), &roster.DL_60Day()}) {
        for (const int id : *list) {
            collect(id);
        }
    }
    return ids;
}

std::shared_ptr<RostersPlayerData> RosterEditorRows::FillPlayerData(int playerId, eZarvoTeamPosition position) {
    // These two ids are markers and not players, so they are caught before ForPlayer and the
    // injury lookup.
    if (playerId == ZarvoTeam::kPitcherBatterEntryId || playerId == SubstitutionsBaseView::kEmptyLineupSlotPlayerId) {
        auto record = std::make_shared<RostersPlayerData>();
        record->PlayerId = playerId;
        record->Position = position;
        record->Enabled = true;
        record->EmptyStatsEntry = true;
        record->PlayerName = playerId == ZarvoTeam::kPitcherBatterEntryId ? UILocalization::kPitcherLineupLabel()
                                                                          : UILocalization::kEmptyLineupLabel();
        // Both name fields carry the label, so a row reads the same whichever of them it shows.
        record->PlayerFirstName = record->PlayerName;
        return record;
    }
    auto record = RostersPlayerData::ForPlayer(playerId, position);
    if (const auto injury = PlayerDataManager::Instance()->GetPlayerInjury(playerId)) {
        record->HasInjury = true;
        record->InjuryDesc = injury->GetDetailedName();
    }
    return record;
}

std::shared_ptr<RostersPlayerData> RosterEditorRows::RosterRecord(const CompleteRosterData& roster,
                                                                  const PlayerPtr& player) {
    eZarvoTeamPosition position = player->NaturalPosition();
    // Stays in place for fielders and for pitchers without a place on the staff; only a staff
    // entry replaces it.
    int rotation = ZarvoTeam::kReliefPitcherRotationPosition;
    if (ZarvoTeamPositionExt::IsPitcher(position)) {
        const auto staff = roster.Query.GetPitcherRosterInfo(player);
        // The place on the staff decides, not the natural position: a natural starter without a
        // staff entry is shown as a reliever.
        position = staff ? eZarvoTeamPosition::StartingPitcher : eZarvoTeamPosition::ReliefPitcher;
        if (staff) {
            rotation = staff->Rotation;
        }
    } else if (const auto batting = roster.Query.GetBatterRosterInfo(player);
               batting && batting->Position != eZarvoTeamPosition::BenchPlayer) {
        // A plain bench place names no position: his own is shown.
        position = batting->Position;
    }
    auto record = FillPlayerData(player->Id(), position);
    // Overwritten with the shown position, so that both fields agree. A fielder who is placed away
    // from his own position therefore does not carry that one in this record.
    record->NaturalPosition = position;
    record->PitcherRotation = rotation;
    record->LineupNumber = 0;
    record->ShowPForPitcher = false;
    return record;
}

// The records must not be null, as the name is read from each one; it is read by reference, so
// that comparing copies no strings.
void RosterEditorRows::SortByLastName(Records& records) {
    // As a dictionary orders them: "de Luz" among the D's and "Núñez" beside "Nunez", not after every plain Z.
    std::ranges::stable_sort(records, engine::TextLess(),
                             [](const auto& record) -> const std::string& { return record->PlayerLastName; });
}

}  // namespace game
