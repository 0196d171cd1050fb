/*
 * Loads and saves the player records through one shared field list, so both directions keep the
 * same layout, and looks up records that the caller needs to exist.
 */
#include "game/data/players/player_data_list.h"

#include <stdexcept>

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

/// The records by id, in the order of the file, for writing (const) and reading alike.
template <typename Players, typename Fields>
void ListPlayerDataListFields(Players& players, Fields& fields) {
    fields.Map("a"_id, "b"_id, players);
}

}  // namespace

PlayerDataList::PlayerDataList(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListPlayerDataListFields(_playerDict, fields);
    // The map is filled without the private Changed(), so the ratings revision has to be moved on
    // here.
    RatingsRevision::Changed();
}

void PlayerDataList::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListPlayerDataListFields(_playerDict, fields);
}

std::shared_ptr<PlayerData> PlayerDataList::GetPlayer(int id) const {
    auto player = TryGetPlayer(id);
    if (!player) {
        throw std::out_of_range(std::to_string(id));
    }
    return player;
}

// Initialising this constant is what adds the list to the saved record kinds.
const bool kPlayerDataListSaved = SavedRecordKinds::Add<PlayerDataList>();

}  // namespace game
