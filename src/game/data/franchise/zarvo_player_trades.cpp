/*
 * Saves and loads the latest move of each player through one field list per type, so writing and
 * reading go through the same names in the same order. The reading constructors wrap their source
 * in a FieldReader, SerializeToBuffer wraps its target in a FieldWriter, and both pass it to that
 * list.
 */
#include "game/data/franchise/zarvo_player_trades.h"

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

/// The records by id, in the order of the file, for writing (const) and reading alike.
template <typename Trades, typename Fields>
void ListTradesFields(Trades& trades, Fields& fields) {
    fields.MapKeepingLast("a"_id, "b"_id, trades, &PlayerTradeInfo::PlayerId);
}

}  // namespace

template <typename Self, typename Fields>
void PlayerTradeInfo::ListFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self._playerId);
    // None lies within the range because a released player is stored with it.
    fields.InRange("b"_id, self._team, eTeam::None, eTeam::NL_Classics);
}

PlayerTradeInfo::PlayerTradeInfo(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

void PlayerTradeInfo::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

ZarvoPlayerTrades::ZarvoPlayerTrades(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListTradesFields(_tradesDict, fields);
}

void ZarvoPlayerTrades::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListTradesFields(_tradesDict, fields);
}

void ZarvoPlayerTrades::AddTradeInfo(int playerId, eTeam newTeam) {
    // Assignment replaces the player's earlier move, and code still holding the old shared record
    // keeps it unchanged.
    _tradesDict[playerId] = std::make_shared<PlayerTradeInfo>(playerId, newTeam);
}

const bool kPlayerTradesSaved = SavedRecordKinds::Add<PlayerTradeInfo, ZarvoPlayerTrades>();

}  // namespace game
