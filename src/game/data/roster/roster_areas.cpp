/*
 * Keeps a short list of player ids with the area recorded for each, searched from the front by id.
 * Lookups go through one search, which recording and forgetting on a match also use, so an id is
 * recorded at most once by them. Saving and loading share one field listing, which keeps both
 * sides in step.
 */
#include "game/data/roster/roster_areas.h"

#include <algorithm>

#include "framework/core/log.h"
#include "game/data/players/player_data.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

namespace {

/// The fields of the players' roster areas in the order of the file, for writing (const) and reading alike.
template <typename Areas, typename Fields>
void ListRosterAreasFields(Areas& areas, Fields& fields) {
    // The loop runs over the list's own size, so when reading, the count has to come first and
    // size the list.
    fields.Count("a"_id, areas);
    for (int index = 0; index < std::ssize(areas); ++index) {
        fields.Field("b"_id + index, areas[index].first);
        // The accepted range ends at Starter, which keeps Count out of a loaded list.
        fields.InRange("c"_id + index, areas[index].second, eRosterArea::None, eRosterArea::Starter);
    }
}

}  // namespace

RosterAreas::RosterAreas(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListRosterAreasFields(_areas, fields);
}

void RosterAreas::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListRosterAreasFields(_areas, fields);
}

std::string RosterAreas::ToString() const {
    return "Count: " + std::to_string(Count());
}

// The area is written even on a miss, as None. Only the return value tells a missing player from
// one stored with None.
bool RosterAreas::TryGet(const PlayerData& player, eRosterArea& area) const {
    const auto entry = std::ranges::find(_areas, player.Id(), &Entries::value_type::first);
    area = entry == _areas.end() ? eRosterArea::None : entry->second;
    return entry != _areas.end();
}

eRosterArea RosterAreas::Get(const PlayerData& player) const {
    return GetOrDefault(player, eRosterArea::None);
}

eRosterArea RosterAreas::GetOrDefault(const PlayerData& player, eRosterArea defaultArea) const {
    eRosterArea area = eRosterArea::None;
    return TryGet(player, area) ? area : defaultArea;
}

// The first record wins: with Bench stored, a call with Minors logs a warning, changes nothing and
// returns Bench. Forget him first to record another area.
eRosterArea RosterAreas::Set(const PlayerData& player, eRosterArea area) {
    eRosterArea stored = eRosterArea::None;
    if (TryGet(player, stored)) {
        framework::Log::Warning("RosterArea already set to {0,-7} for {1}. Ignoring {2}", stored, player.ToString(),
                                area);
        return stored;
    }
    _areas.emplace_back(player.Id(), area);
    framework::Log::Info("Setting RosterArea to {0,-7} for {1}", area, player.ToString());
    return eRosterArea::None;
}

bool RosterAreas::Forget(const PlayerData& player) {
    const bool hadValue = std::erase_if(_areas, [&](const auto& entry) { return entry.first == player.Id(); }) > 0;
    framework::Log::Info("Clearing RosterArea for {0}. Had value? {1}", player.ToString(), hadValue ? "True" : "False");
    return hadValue;
}

// The order matters: the entry is erased only after it was found and its area equals the goal.
bool RosterAreas::ForgetIfMatch(const PlayerData& player, eRosterArea goal) {
    eRosterArea area = eRosterArea::None;
    return TryGet(player, area) && area == goal && Forget(player);
}

// Defined for the effect of its initializer, which registers the class as a saved record kind
// during static initialization.
const bool kRosterAreasSaved = SavedRecordKinds::Add<RosterAreas>();

}  // namespace game
