/*
 * Keeps the injuries of one club as shared records and finds them by walking the list for a
 * player's id. Whether a method swaps the pointer or rewrites the record matters, because other
 * lists may hold the same object. ReplacePlayerInjury swaps the pointer, UpdateInprogressGame
 * rewrites the record, and copying the whole object makes new records that share nothing with the
 * old.
 */
#include "game/data/injuries/team_player_injuries.h"

#include <algorithm>

#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

TeamPlayerInjuries::TeamPlayerInjuries(const TeamPlayerInjuries& other) : _teamId(other._teamId) {
    for (const auto& injury : other._playerInjuries) {
        // A new record for each entry, so that later changes to the copy do not reach the season's
        // list, nor the other way round.
        _playerInjuries.push_back(std::make_shared<PlayerInjury>(*injury));
    }
    framework::Log::Info("TeamPlayerInjuries copied for {0}: {1}", _teamId, Count());
}

template <typename Self, typename Fields>
void TeamPlayerInjuries::ListFields(Self& self, Fields& fields) {
    fields.InRange("a"_id, self._teamId, eTeam::None, eTeam::Count);
    fields.List("b"_id, "c"_id, self._playerInjuries);
}

TeamPlayerInjuries::TeamPlayerInjuries(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

void TeamPlayerInjuries::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

std::shared_ptr<PlayerInjury> TeamPlayerInjuries::GetPlayerInjury(int playerId) const {
    // The projection calls Id through each pointer, so the list must hold no null entries. The
    // first match is returned.
    const auto found = std::ranges::find(_playerInjuries, playerId, &PlayerInjury::Id);
    return found == _playerInjuries.end() ? nullptr : *found;
}

// Puts the given pointer in the list and leaves the former record untouched, so others that hold
// it go on seeing the old injury.
void TeamPlayerInjuries::ReplacePlayerInjury(const std::shared_ptr<PlayerInjury>& fromGame) {
    const auto found = std::ranges::find(_playerInjuries, fromGame->Id(), &PlayerInjury::Id);
    if (found == _playerInjuries.end()) {
        _playerInjuries.push_back(fromGame);
    } else {
        *found = fromGame;
    }
}

void TeamPlayerInjuries::ClearPlayerInjury(int playerId) {
    const auto found = std::ranges::find(_playerInjuries, playerId, &PlayerInjury::Id);
    if (found != _playerInjuries.end()) {
        _playerInjuries.erase(found);
    }
}

void TeamPlayerInjuries::DoTeamTradeClearAndAdd(int playerIdToClear,
                                                const std::shared_ptr<PlayerInjury>& playerTradedToTeam) {
    framework::Log::Error(GetPlayerInjury(playerIdToClear) != nullptr,
                          "TeamPlayerInjuries.DoTeamTradeClearAndAdd {0} not found in {1}", playerIdToClear, _teamId);
    // Done before the incoming player is looked up, so that a record under the same id is gone by
    // then and is not reported as unexpected.
    ClearPlayerInjury(playerIdToClear);

    // Null means that the player who arrives brings no injury.
    if (playerTradedToTeam) {
        const int id = playerTradedToTeam->Id();
        framework::Log::Error(GetPlayerInjury(id) == nullptr,
                              "TeamPlayerInjuries.DoTeamTradeClearAndAdd {0} found in {1} unexpectedly", id, _teamId);
        ReplacePlayerInjury(playerTradedToTeam);
    }
}

// Shares the records and does not look for players already listed. Pass only players who are not,
// since lookups stop at the first match. The argument must not be this object's own list, as a
// vector cannot insert from itself.
void TeamPlayerInjuries::AppendItems(const InjuryRecords& list) {
    _playerInjuries.insert(_playerInjuries.end(), list.begin(), list.end());
}

void TeamPlayerInjuries::UpdateInprogressGame(const TeamPlayerInjuries& gameInjuries) {
    for (const auto& injury : gameInjuries._playerInjuries) {
        const auto kept = GetPlayerInjury(injury->Id());
        if (!kept) {
            _playerInjuries.push_back(injury);
        } else if (kept != injury) {
            // Rewritten in place, so every holder of the kept record sees the newer injury. An
            // entry that is already the same object is left out, which avoids a needless overwrite
            // warning and a fresh sort of the season's list.
            kept->SetPlayerInjury(*injury);
        }
    }
}

std::string TeamPlayerInjuries::ToString() const {
    return engine::EnumName(_teamId) + " Injuries: " + std::to_string(Count());
}

void TeamPlayerInjuries::Dump() const {
    framework::Log::Info("PlayerInjuries team: {0} Count: {1}", _teamId, Count());
    // The printed index is the place in the list, so entries that are passed over leave gaps in
    // the numbering.
    for (int index = 0; index < Count(); ++index) {
        const PlayerInjury& injury = *_playerInjuries[index];
        const auto player = PlayerDataManager::Instance()->GetPlayerData(injury.Id());
        if (player && injury.Id() > 0 && injury.InjuryType() != eInjury::None) {
            framework::Log::Info("  {0,2} {1,6} {2,32} {3,24} {4,16} returns: {5}", index, injury.Id(),
                                 player->DisplayName(), player->Team(), injury.InjuryType(),
                                 injury.DateOfReturn().ToString("MM/dd/yyyy"));
        }
    }
}

const bool kTeamPlayerInjuriesSaved = SavedRecordKinds::Add<TeamPlayerInjuries>();

}  // namespace game
