#include "game/data/teams/zarvo_team_list.h"

#include <utility>

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

namespace {

/// The fields of the club list in the order of the file, for writing (const) and reading alike.
template <typename Version, typename Teams, typename Fields>
void ListTeamListFields(Version& version, Teams& teams, Fields& fields) {
    fields.Field("a"_id, version);
    fields.List("b"_id, "c"_id, teams);
}

}  // namespace

ZarvoTeamList::ZarvoTeamList(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListTeamListFields(_version, *_teams, fields);
    if (_teams->size() != kTeamCount) {
        IBufferDeserializer::ThrowCorrupt("Not a list of all teams", "b"_id);
    }
}

void ZarvoTeamList::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListTeamListFields(_version, std::as_const(*_teams), fields);
}

void ZarvoTeamList::SetTeam(eTeam team, std::shared_ptr<ZarvoTeam> roster) {
    _teams->at(engine::ToInt(team)) = std::move(roster);
}

const bool kZarvoTeamListSaved = SavedRecordKinds::Add<ZarvoTeamList>();

}  // namespace game
