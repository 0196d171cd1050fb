#pragma once

#include "game/data/season_enums.h"
#include "game/season/records/schedule/game_schedule.h"

namespace game {

/// Every game of the league in one season, the all-star game included.
class SeasonSchedule : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.SeasonSchedule";

    explicit SeasonSchedule(eSeasonType type = eSeasonType::Full);
    explicit SeasonSchedule(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    const ScheduledGames& Schedule() const { return _schedule; }
    ScheduledGames& Schedule() { return _schedule; }
    int CurrentYear() const { return _currentYear; }
    void SetCurrentYear(int year) { _currentYear = year; }

private:
    /// The fields in the order of the file, for writing (`Self` const) and reading alike.
    template <typename Self, typename Fields>
    static void ListFields(Self& self, Fields& fields);

    ScheduledGames _schedule;
    int _currentYear;
};

}  // namespace game
