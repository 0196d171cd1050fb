#pragma once

#include "game/data/record_map.h"
#include "game/data/teams/team.h"

namespace game {

/// The club to which a player has moved; `None` when he was released.
class PlayerTradeInfo : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.PlayerTradeInfo";

    PlayerTradeInfo(int playerId, eTeam team) : _playerId(playerId), _team(team) {}
    explicit PlayerTradeInfo(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;
    const ChangeMark* SavedMark() const override { return &_saved; }

    int PlayerId() const { return _playerId; }
    eTeam Team() const { return _team; }

private:
    /// The fields in the order of the file, for writing (`Self` const) and reading alike.
    template <typename Self, typename Fields>
    static void ListFields(Self& self, Fields& fields);

    int _playerId;
    eTeam _team;
    // A move is never changed, only replaced by the next one: the file's last bytes of it hold while it lasts.
    ChangeMark _saved;
};

/// The latest move of every player of a franchise who has changed clubs.
class ZarvoPlayerTrades : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.ZarvoPlayerTrades";

    ZarvoPlayerTrades() = default;
    explicit ZarvoPlayerTrades(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    void AddTradeInfo(int playerId, eTeam newTeam);
    std::shared_ptr<PlayerTradeInfo> TryGetTradeInfo(int playerId) const { return FindRecord(_tradesDict, playerId); }
    const PlayerTradeInfo* FindTradeInfo(int playerId) const { return RecordOrNull(_tradesDict, playerId); }
    void Clear() { _tradesDict.clear(); }

private:
    RecordMap<PlayerTradeInfo> _tradesDict;
};

}  // namespace game
