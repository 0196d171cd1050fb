#include "game/data/players/player_data_list.h"

#include <stdexcept>

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

PlayerDataList::PlayerDataList(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    fields.Map("a"_id, "b"_id, _playerDict);
    RatingsRevision::Changed();
}

void PlayerDataList::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    fields.Map("a"_id, "b"_id, _playerDict);
}

std::shared_ptr<PlayerData> PlayerDataList::GetPlayer(int id) const {
    auto player = TryGetPlayer(id);
    if (!player) {
        throw std::out_of_range(std::to_string(id));
    }
    return player;
}

const bool kPlayerDataListSaved = SavedRecordKinds::Add<PlayerDataList>();

}  // namespace game
