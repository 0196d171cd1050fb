/*
 * Holds the players by id and renews its identity whenever one is added or the list is cleared,
 * advancing the shared ratings revision with it. Readers that cache pointers or results compare
 * these values instead of the records.
 */
#pragma once

#include "game/data/players/player_data.h"
#include "game/data/players/ratings_revision.h"
#include "game/data/record_map.h"

namespace game {

/// The players of the game database.
class ZarvoPlayerList : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.ZarvoPlayerList";

    using Players = std::vector<std::shared_ptr<PlayerData>>;

    ZarvoPlayerList() = default;
    explicit ZarvoPlayerList(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    void SetVersion(std::string version) { _version = std::move(version); }
    void Clear() {
        _playerDict.clear();
        Changed();
    }
    void AddPlayer(const std::shared_ptr<PlayerData>& player) {
        // `player` must not be null, since its own id is the key. A player already under that id
        // is replaced.
        _playerDict[player->Id()] = player;
        Changed();
    }

    /// Throws `std::out_of_range` for an absent id.
    std::shared_ptr<PlayerData> GetPlayer(int id) const { return _playerDict.at(id); }
    std::shared_ptr<PlayerData> TryGetPlayer(int id) const { return FindRecord(_playerDict, id); }
    // Takes no share in the record, so the pointer must not be kept past a change of `Identity()`.
    const PlayerData* FindPlayer(int id) const { return RecordOrNull(_playerDict, id); }
    /// Made anew whenever a player comes or is replaced: the same value is the same records.
    std::uint64_t Identity() const { return _identity.Value(); }
    std::vector<int> GetPlayerIdCollections() const { return RecordIds(_playerDict); }
    Players GetRawList() const;
    Players GetPlayersByTeam(eTeam team) const;
    Players GetPlayersByLastInitial(std::string_view lastInitial) const;
    /// -1 when nobody has that name.
    int GetIDFromName(std::string_view firstName, std::string_view lastName) const;

    std::string ToString() const;
    void Dump() const;
    void Dump(int id) const;

private:
    void Changed() {
        // The assignment draws a new number of its own besides the temporary's: with 5 made so
        // far, the temporary takes 6 and `_identity` becomes 7. Gaps do no harm, because the
        // values are only compared for equality.
        _identity = ListIdentity();
        RatingsRevision::Changed();
    }

    std::string _version;
    RecordMap<PlayerData> _playerDict;
    ListIdentity _identity;
};

}  // namespace game
