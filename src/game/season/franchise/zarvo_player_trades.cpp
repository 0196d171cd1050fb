/*
 * Keeps a traded player's id with his new team, and a map of these records by player id that is
 * saved as a record list and rebuilt from it.
 */
#include "game/season/franchise/zarvo_player_trades.h"

namespace game {

PlayerTradeInfo::PlayerTradeInfo(IBufferDeserializer& reader)
    : _playerId(reader.ReadInt32("a"_id)), _team(reader.ReadInRange("b"_id, eTeam::None, eTeam::NL_Classics)) {}

void PlayerTradeInfo::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _playerId);
    writer.Write("b"_id, _team);
}

ZarvoPlayerTrades::ZarvoPlayerTrades(IBufferDeserializer& reader) {
    for (const auto& trade : reader.ReadList<std::shared_ptr<PlayerTradeInfo>>("a"_id, "b"_id)) {
        // The key comes from the record itself, so of two records with the same id the later one
        // stays.
        _tradesDict[trade->PlayerId()] = trade;
    }
}

void ZarvoPlayerTrades::SerializeToBuffer(IBufferSerializer& writer) const {
    WriteRecordMap(writer, "a"_id, "b"_id, _tradesDict);
}

void ZarvoPlayerTrades::AddTradeInfo(int playerId, eTeam newTeam) {
    // A second trade of the same player replaces his first, so only the latest team is kept.
    _tradesDict[playerId] = std::make_shared<PlayerTradeInfo>(playerId, newTeam);
}

}  // namespace game
