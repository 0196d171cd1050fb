#include "game/data/teams/zarvo_team_list.h"

namespace game {

ZarvoTeamList::ZarvoTeamList(IBufferDeserializer& reader) : _version(reader.ReadString("a"_id)) {
    *_teams = reader.ReadList<std::shared_ptr<ZarvoTeam>>("b"_id, "c"_id);
    if (_teams->size() != kTeamCount) {
        IBufferDeserializer::ThrowCorrupt("Not a list of all teams", "b"_id);
    }
}

void ZarvoTeamList::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _version);
    writer.WriteList("b"_id, "c"_id, *_teams);
}

void ZarvoTeamList::SetTeam(eTeam team, std::shared_ptr<ZarvoTeam> roster) {
    _teams->at(engine::ToInt(team)) = std::move(roster);
}

}  // namespace game
