/*
 * Turns a custom roster, and the collection of a user's rosters, into record fields and back. The
 * field ids used for writing must match those used for reading, or saved files no longer load as
 * they were written.
 */
#include "game/save/zarvo_roster.h"

#include <algorithm>

#include "engine/core/text/unicode.h"
#include "game/save/format/record_fields.h"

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
    // A null team list is written as an empty one, so a roster read back has a list even if it was
    // saved without one.
    writer.WriteList("c"_id, "d"_id, _teams ? *_teams : ZarvoTeamArray());
}

namespace {

/// The fields of the user's rosters in the order of the file, for writing (const) and reading alike.
template <typename Rosters, typename Fields>
void ListRosterCollectionFields(Rosters& rosters, Fields& fields) {
    fields.List("a"_id, "b"_id, rosters);
}

}  // namespace

// Leaves the names empty; they are there only once LoadRosterNames has run.
RosterCollection::RosterCollection(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListRosterCollectionFields(_userRosters, fields);
}

void RosterCollection::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListRosterCollectionFields(_userRosters, fields);
}

// Copies the names, so they survive when the rosters are cleared after a save. Names that compare
// equal keep the order of the list.
void RosterCollection::LoadRosterNames() {
    _rosterNames.clear();
    for (const auto& roster : _userRosters) {
        _rosterNames.push_back(roster->Name());
    }
    std::ranges::stable_sort(_rosterNames, engine::TextLess());
}

}  // namespace game
