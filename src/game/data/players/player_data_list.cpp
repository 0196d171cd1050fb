#include "game/data/players/player_data_list.h"

#include <stdexcept>

namespace game {

PlayerDataList::PlayerDataList(IBufferDeserializer& reader)
    : _playerDict(ReadRecordMap<PlayerData>(reader, "a"_id, "b"_id)) {}

void PlayerDataList::SerializeToBuffer(IBufferSerializer& writer) const {
    WriteRecordMap(writer, "a"_id, "b"_id, _playerDict);
}

std::shared_ptr<PlayerData> PlayerDataList::GetPlayer(int id) const {
    auto player = TryGetPlayer(id);
    if (!player) {
        throw std::out_of_range(std::to_string(id));
    }
    return player;
}

}  // namespace game
