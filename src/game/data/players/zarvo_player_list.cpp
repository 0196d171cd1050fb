/*
 * Loads, saves and searches the players, held by id in a sorted map. The searches walk the whole
 * map in ascending id order, and that order decides which player comes first among equals. Lists
 * handed out share the records with the map instead of copying them.
 */
#include "game/data/players/zarvo_player_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text/unicode.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

/// The records by id, in the order of the file, for writing (const) and reading alike.
template <typename Players, typename Fields>
void ListPlayerListFields(Players& players, Fields& fields) {
    fields.MapKeepingLast("a"_id, "b"_id, players);
}

}  // namespace

ZarvoPlayerList::ZarvoPlayerList(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListPlayerListFields(_playerDict, fields);
    // The identity needs no renewal here, as the new list's member has just been given a fresh
    // one; only the global count has to move.
    RatingsRevision::Changed();
}

void ZarvoPlayerList::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListPlayerListFields(_playerDict, fields);
}

ZarvoPlayerList::Players ZarvoPlayerList::GetRawList() const {
    Players players;
    for (const auto& [id, player] : _playerDict) {
        players.push_back(player);
    }
    return players;
}

ZarvoPlayerList::Players ZarvoPlayerList::GetPlayersByLastInitial(std::string_view lastInitial) const {
    // The initial is a whole letter, not its first byte, which many accented capitals share.
    const std::string initial = engine::Characters(lastInitial, 0, 1);
    Players players = GetRawList();
    // Works on the copied list of pointers, so nothing leaves the map itself.
    std::erase_if(players, [&](const auto& player) { return !player->LastName().starts_with(initial); });
    // The stable sort keeps players with equal last names in id order: of two named Smith with ids
    // 40 and 12, 12 comes first.
    std::ranges::stable_sort(players, engine::TextLess(), &PlayerData::LastName);
    return players;
}

int ZarvoPlayerList::GetIDFromName(std::string_view firstName, std::string_view lastName) const {
    for (const auto& [id, player] : _playerDict) {
        // Both names must match exactly, case included. Where two players share a name, the lower
        // id is returned, as the walk meets it first.
        if (player->FirstName() == firstName && player->LastName() == lastName) {
            return id;
        }
    }
    return -1;
}

std::string ZarvoPlayerList::ToString() const {
    return "Count: " + std::to_string(_playerDict.size());
}

void ZarvoPlayerList::Dump() const {
    engine::LogInfo("PlayerList  dict: {}", _playerDict.size());
}

void ZarvoPlayerList::Dump(int id) const {
    engine::LogInfo("Dump: {}", id);
    // `GetPlayer` would throw for an absent id; this look-up gives null, which leads to the
    // message below.
    if (const auto player = TryGetPlayer(id)) {
        engine::LogInfo(" _playerDict: {}", player->ToString());
    } else {
        engine::LogInfo(" {} not found in _playerDict", id);
    }
}

const bool kZarvoPlayerListSaved = SavedRecordKinds::Add<ZarvoPlayerList>();

}  // namespace game
