#include "game/data/roster/roster_areas.h"

#include <algorithm>

#include "framework/core/log.h"
#include "game/data/players/player_data.h"

namespace game {

RosterAreas::RosterAreas(IBufferDeserializer& reader) {
    const int count = reader.ReadCount("a"_id);
    for (int index = 0; index < count; ++index) {
        const int playerId = reader.ReadInt32("b"_id + index);
        _areas.emplace_back(playerId, reader.ReadInRange("c"_id + index, eRosterArea::None, eRosterArea::Starter));
    }
}

void RosterAreas::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, Count());
    for (int index = 0; index < Count(); ++index) {
        writer.Write("b"_id + index, _areas[index].first);
        writer.Write("c"_id + index, _areas[index].second);
    }
}

std::string RosterAreas::ToString() const {
    return "Count: " + std::to_string(Count());
}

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

bool RosterAreas::ForgetIfMatch(const PlayerData& player, eRosterArea goal) {
    eRosterArea area = eRosterArea::None;
    return TryGet(player, area) && area == goal && Forget(player);
}

}  // namespace game
