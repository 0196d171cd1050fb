#include "game/season/schedule/season_schedule.h"

#include "game/season/franchise/franchise.h"

namespace game {

SeasonSchedule::SeasonSchedule(eSeasonType type) : _currentYear(Franchise::kCurrentYear) {
    _schedule.reserve(SeasonTypeExt::GetLength(type, true));
}

SeasonSchedule::SeasonSchedule(IBufferDeserializer& reader)
    : _schedule(reader.ReadList<std::shared_ptr<GameSchedule>>("b"_id, "c"_id)),
      _currentYear(reader.ReadInt32("a"_id)) {}

void SeasonSchedule::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _currentYear);
    writer.WriteList("b"_id, "c"_id, _schedule);
}

}  // namespace game
