#pragma once

#include "game/data/players/player_data.h"
#include "game/data/players/ratings_revision.h"
#include "game/data/record_map.h"

namespace game {

/// A franchise's own players, generated ones included.
class PlayerDataList : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.PlayerDataList";

    PlayerDataList() = default;
    explicit PlayerDataList(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    void Clear() {
        _playerDict.clear();
        Changed();
    }
    void AddPlayer(const std::shared_ptr<PlayerData>& player) {
        _playerDict[player->Id()] = player;
        Changed();
    }
    std::shared_ptr<PlayerData> RemovePlayer(int id) {
        Changed();
        return TakeRecord(_playerDict, id);
    }
    bool ContainsPlayerId(int id) const { return _playerDict.contains(id); }
    /// Throws `std::out_of_range` for an absent id.
    std::shared_ptr<PlayerData> GetPlayer(int id) const;
    std::shared_ptr<PlayerData> TryGetPlayer(int id) const { return FindRecord(_playerDict, id); }
    const PlayerData* FindPlayer(int id) const { return RecordOrNull(_playerDict, id); }
    /// Made anew whenever a player comes, goes or is replaced: the same value is the same records.
    std::uint64_t Identity() const { return _identity.Value(); }
    std::vector<int> GetPlayerIdCollection() const { return RecordIds(_playerDict); }

private:
    void Changed() {
        _identity = ListIdentity();
        RatingsRevision::Changed();
    }

    RecordMap<PlayerData> _playerDict;
    ListIdentity _identity;
};

}  // namespace game
