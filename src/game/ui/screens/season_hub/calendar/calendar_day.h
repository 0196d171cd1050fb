#pragma once

#include <memory>
#include <optional>

#include "engine/core/time/date_time.h"
#include "engine/scene/component.h"
#include "game/data/teams/team.h"
#include "game/season/standings/game_result.h"

namespace engine {
class Animator;
class Label;
class Node;
class Picture;
}  // namespace engine

namespace game {

class GameSchedule;

/// One day of the calendar: its date, the user's game on it, the season's next game and the result once played.
struct CalendarDayData {
    std::optional<engine::DateTime> GameDate;
    std::shared_ptr<GameSchedule> ScheduledGame;
    std::shared_ptr<GameSchedule> NextUnplayedGame;
    std::optional<LWGameScore> GameScore;
    eTeam UserTeam = eTeam::None;

    bool Played() const { return GameScore.has_value(); }
    bool IsBlankDay() const { return !GameDate.has_value(); }
    bool HasGameScheduled() const { return ScheduledGame != nullptr; }
    /// The day falls on the month and day of the season's next game.
    bool IsNextUnplayedGame() const;
};

/// A day cell of the calendar and of the hub's strip: the day's number, the opponent's logo, and the score with the
/// win or loss mark, or the start time and home or away.
class CalendarDayVariable : public engine::Component {
public:
    const CalendarDayData& Data() const { return _data; }
    void SetData(const CalendarDayData& data);
    /// What a click on the cell is bound to: the calendar around it simulates to the day.
    void Choose();
    /// The state that the cell's animator was last told to show.
    const char* LookState() const { return _lookState; }

private:
    ENGINE_DESCRIBED(CalendarDayVariable);

    void PlayLook(const char* state);

    engine::Ref<engine::Node> _gameDayGroup;
    engine::Ref<engine::Label> _dayNumber;
    engine::Ref<engine::Picture> _teamIcon;
    engine::Ref<engine::Label> _gameInfo;
    engine::Ref<engine::Label> _gameVS;
    engine::Ref<engine::Animator> _animator;
    CalendarDayData _data;
    const char* _lookState = "GameHide";
};

}  // namespace game
