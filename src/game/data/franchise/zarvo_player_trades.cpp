#include "game/data/franchise/zarvo_player_trades.h"

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

template <typename Self, typename Fields>
void PlayerTradeInfo::ListFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self._playerId);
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
    fields.MapKeepingLast("a"_id, "b"_id, _tradesDict, &PlayerTradeInfo::PlayerId);
}

void ZarvoPlayerTrades::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    fields.MapKeepingLast("a"_id, "b"_id, _tradesDict, &PlayerTradeInfo::PlayerId);
}

void ZarvoPlayerTrades::AddTradeInfo(int playerId, eTeam newTeam) {
    _tradesDict[playerId] = std::make_shared<PlayerTradeInfo>(playerId, newTeam);
}

const bool kPlayerTradesSaved = SavedRecordKinds::Add<PlayerTradeInfo, ZarvoPlayerTrades>();

}  // namespace game
