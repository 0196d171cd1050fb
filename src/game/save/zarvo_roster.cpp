#include "game/save/zarvo_roster.h"

#include <algorithm>

#include "engine/core/text/unicode.h"

namespace game {

ZarvoRoster::ZarvoRoster(std::string name, std::shared_ptr<ZarvoTeamArray> teamList)
    : _name(std::move(name)), _saveDate(engine::DateTime::Now()), _teams(std::move(teamList)) {}

ZarvoRoster::ZarvoRoster(IBufferDeserializer& reader)
    : _name(reader.ReadString("a"_id)),
      _saveDate(reader.ReadDateTime("b"_id)),
      _teams(std::make_shared<ZarvoTeamArray>(reader.ReadList<std::shared_ptr<ZarvoTeam>>("c"_id, "d"_id))) {}

void ZarvoRoster::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _name);
    writer.WriteDateTime("b"_id, _saveDate);
    writer.WriteList("c"_id, "d"_id, _teams ? *_teams : ZarvoTeamArray());
}

RosterCollection::RosterCollection(IBufferDeserializer& reader)
    : _userRosters(reader.ReadList<std::shared_ptr<ZarvoRoster>>("a"_id, "b"_id)) {}

void RosterCollection::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.WriteList("a"_id, "b"_id, _userRosters);
}

void RosterCollection::LoadRosterNames() {
    _rosterNames.clear();
    for (const auto& roster : _userRosters) {
        _rosterNames.push_back(roster->Name());
    }
    std::ranges::stable_sort(_rosterNames, engine::TextLess());
}

}  // namespace game
