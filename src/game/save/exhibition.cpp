#include "game/save/exhibition.h"

#include "game/data/teams/zarvo_roster.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

namespace {

constexpr int kMostInnings = 99;

/// The exhibition's own fields, after those of every saved mode, in the order of the file, for writing (const) and
/// reading alike.
template <typename Settings, typename Roster, typename Fields>
void ListExhibitionFields(Settings& settings, Roster& roster, Fields& fields) {
    fields.InRange("a"_id, settings.userTeam, eTeam::None, eTeam::NL_Classics);
    fields.Field("b"_id, settings.isMercy);
    fields.Object("c"_id, roster);
    fields.InRange("d"_id, settings.rosterType, eRosterType::Invalid, eRosterType::Custom);
    fields.Field("e"_id, settings.rosterSize);
    fields.InRange("f"_id, settings.numberOfInnings, 1, kMostInnings);
    // Kept once an exhibition has been set up on the team selection; a file from before one was has none.
    fields.IfPresent("g"_id, settings.userPlaysHome);
}

}  // namespace

Exhibition::Exhibition(IBufferDeserializer& reader) : AutosaveGameType(reader) {
    FieldReader fields(reader);
    ListExhibitionFields(_settings, ActiveRoster, fields);
}

void Exhibition::SerializeToBuffer(IBufferSerializer& writer) const {
    AutosaveGameType::SerializeToBuffer(writer);
    FieldWriter fields(writer);
    ListExhibitionFields(_settings, ActiveRoster, fields);
}

const bool kExhibitionSaved = SavedRecordKinds::Add<Exhibition>();

}  // namespace game
