/*
 * Saves and loads a season's league games and their year through one shared field list, so that
 * the two directions cannot drift apart.
 */
#include "game/season/schedule/season_schedule.h"

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"
#include "game/season/franchise/franchise.h"

namespace game {

SeasonSchedule::SeasonSchedule(eSeasonType type) : _currentYear(Franchise::kCurrentYear) {
    // Only reserves room, the all-star game included; the list itself starts empty.
    _schedule.reserve(SeasonTypeExt::GetLength(type, true));
}

template <typename Self, typename Fields>
void SeasonSchedule::ListFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self._currentYear);
    fields.List("b"_id, "c"_id, self._schedule);
}

SeasonSchedule::SeasonSchedule(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

void SeasonSchedule::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

// Its initializer registers the type; the value itself carries nothing further.
const bool kSeasonScheduleSaved = SavedRecordKinds::Add<SeasonSchedule>();

}  // namespace game
