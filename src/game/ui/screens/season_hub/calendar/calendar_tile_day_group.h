#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"
#include "game/data/teams/team.h"
#include "game/match/scoring/records/team_side.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season_state.h"
#include "game/season/standings/game_result.h"

namespace engine {
class Label;
class Node;
class Picture;
class Sprite;
class Widget;
}  // namespace engine

namespace game {

class CalendarDayVariable;
class Season;

/// The hub's calendar tile: four days from the user's next game, each drawn as a day of the calendar.
class CalendarTileDayGroupVariables : public engine::Component {
public:
    static constexpr int kNumDays = 4;

    void FormatSeasonCalendarObjects(const Season& season);
    int GetCalendarTileDisplayedDaysCount() const { return kNumDays; }
    void DetermineScreenState();
    const std::vector<engine::Ref<CalendarDayVariable>>& Days() const { return _dayVars; }

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(CalendarTileDayGroupVariables);

    /// The user's games of the season last formatted.
    ScheduledGames _schedule;
    eSeasonState _screenState = eSeasonState::NotInProgress;
    engine::Ref<engine::Node> _templateParent;
    engine::Ref<CalendarDayVariable> _dayTemplate;
    std::vector<engine::Ref<CalendarDayVariable>> _dayVars;
    std::vector<float> _dayXPositions;
};

/// A cell of a season tile's calendar, sized by its bounds widget.
template <class T>
class UISectionObject : public engine::Component {
public:
    virtual void SetObjectData(T obj) = 0;
    /// The box around the bounds widget and all below it, in its own space; empty without one.
    engine::UiRect ObjectBounds() const;
    float Width() const;
    float Height() const;
    void SetAlpha(float alpha);

protected:
    engine::Ref<engine::Widget> boundsWidget;
};

/// One day of a season tile's calendar, as a game played, a game to play, the current game or an empty day.
struct SeasonHubCalendarData {
    ENGINE_NESTED_ENUM(eCalendarObjectFormat, EmptyPast, EmptyFuture, GamePlayed, GameToPlay, CurrentGame);

    std::string DayLabel;
    std::string DateLabel;
    std::string TimeLabel;
    std::string ResultLabel;
    TeamSide Side = TeamSide::None;
    eTeam VersusTeam = static_cast<eTeam>(3);
    std::shared_ptr<GameSchedule> Game;
    std::optional<LWGameScore> Score;
    eCalendarObjectFormat Format = eCalendarObjectFormat::EmptyPast;
};

/// The colours of one look of a calendar cell.
struct SeasonHubCalendarColor {
    ENGINE_DESCRIBED(SeasonHubCalendarColor);

    SeasonHubCalendarData::eCalendarObjectFormat Format = SeasonHubCalendarData::eCalendarObjectFormat::EmptyPast;
    engine::Color LeftSectionColor;
    engine::Color RightSectionColor;
    engine::Color FontColor;
    engine::Color SelectedOutlineColor;
};

class SeasonHubCalendarObject : public UISectionObject<SeasonHubCalendarData> {
public:
    void SetObjectData(SeasonHubCalendarData objectData) override;

private:
    ENGINE_DESCRIBED(SeasonHubCalendarObject);

    void ApplyColors();

    SeasonHubCalendarData::eCalendarObjectFormat _calendarObjectFormat =
        SeasonHubCalendarData::eCalendarObjectFormat::EmptyPast;
    SeasonHubCalendarData _data;
    engine::Ref<engine::Label> dayLabel;
    engine::Ref<engine::Label> dateLabel;
    engine::Ref<engine::Label> timeLabel;
    engine::Ref<engine::Label> versusLabel;
    engine::Ref<engine::Label> resultLabel;
    engine::Ref<engine::Widget> outline;
    engine::Ref<engine::Widget> leftBacking;
    engine::Ref<engine::Widget> rightBacking;
    std::vector<SeasonHubCalendarColor> formatColors;
    engine::Ref<engine::Picture> versusTeamTex;
};

}  // namespace game
