#include "game/data/teams/zarvo_roster.h"

#include <algorithm>
#include <utility>

#include "engine/core/text/unicode.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

ZarvoRoster::ZarvoRoster(std::string name, std::shared_ptr<ZarvoTeamArray> teamList)
    : _name(std::move(name)), _saveDate(engine::DateTime::Now()), _teams(std::move(teamList)) {}

namespace {

/// The fields of a roster in the order of the file, for writing (const) and reading alike.
template <typename Name, typename Date, typename Teams, typename Fields>
void ListZarvoRosterFields(Name& name, Date& saveDate, Teams& teams, Fields& fields) {
    fields.Field("a"_id, name);
    fields.Field("b"_id, saveDate);
    fields.List("c"_id, "d"_id, teams);
}

}  // namespace

ZarvoRoster::ZarvoRoster(IBufferDeserializer& reader) : _teams(std::make_shared<ZarvoTeamArray>()) {
    FieldReader fields(reader);
    ListZarvoRosterFields(_name, _saveDate, *_teams, fields);
}

void ZarvoRoster::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    const ZarvoTeamArray noTeams;
    ListZarvoRosterFields(_name, _saveDate, _teams ? std::as_const(*_teams) : noTeams, fields);
}

namespace {

/// The fields of the user's rosters in the order of the file, for writing (const) and reading alike.
template <typename Rosters, typename Fields>
void ListRosterCollectionFields(Rosters& rosters, Fields& fields) {
    fields.List("a"_id, "b"_id, rosters);
}

}  // namespace

RosterCollection::RosterCollection(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListRosterCollectionFields(_userRosters, fields);
}

void RosterCollection::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListRosterCollectionFields(_userRosters, fields);
}

void RosterCollection::LoadRosterNames() {
    _rosterNames.clear();
    for (const auto& roster : _userRosters) {
        _rosterNames.push_back(roster->Name());
    }
    std::ranges::stable_sort(_rosterNames, engine::TextLess());
}

const bool kRostersSaved = SavedRecordKinds::Add<ZarvoRoster, RosterCollection>();

}  // namespace game
