/*
 * Fills one day cell of the calendar and reacts to a click on it. SetData sorts the day into
 * blank, without a game, played or still to play, sets the widgets for that case and ends by
 * choosing an animator state through PlayLook. The state is recorded at once but played only at
 * the end of the frame, by a routine that runs outside the cell. Choose passes the click to the
 * calendar that contains the cell, using the date stored by the last SetData.
 */
#include "game/ui/screens/season_hub/calendar/calendar_day.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/scene/node.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/calendar/calendar_variables.h"

namespace game {

namespace {

constexpr int kCalendarDayLookLayer = 1;
constexpr int kCalendarHoursOnTheClock = 12;

// The animator is tested after the wait and not before, because the cell can be destroyed in the
// meantime. The state is a bare pointer that is read only after the wait, so it must outlive the
// frame; the string literals passed in this file do.
engine::Routine PlayCalendarDayLook(engine::Ref<engine::Animator> animator, const char* state) {
    co_await engine::EndOfFrame();
    if (!animator) {
        framework::Log::Warning("CalendarDayVariable.DelayedAnim _animator is invalid");
        co_return;
    }
    animator->Play(state, kCalendarDayLookLayer);
}

}  // namespace

ENGINE_TYPE(CalendarDayVariable, engine::Component) {
    ENGINE_FIELD(_gameDayGroup);
    ENGINE_FIELD(_dayNumber);
    ENGINE_FIELD(_teamIcon);
    ENGINE_FIELD(_gameInfo);
    ENGINE_FIELD(_gameVS);
    ENGINE_FIELD(_animator);
    type.Method("Choose", &CalendarDayVariable::Choose);
}

// Year and time of day are ignored: a cell for 5 May matches a next game on 5 May at 19:05. A
// missing date or missing next game gives false.
bool CalendarDayData::IsNextUnplayedGame() const {
    if (!GameDate || !NextUnplayedGame) {
        return false;
    }
    const engine::DateTime next = NextUnplayedGame->Date();
    return GameDate->Month() == next.Month() && GameDate->Day() == next.Day();
}

// Cells can be filled again, so each path sets the enabled and shown states it depends on instead
// of trusting what the previous day left behind. The hit area and the button are both optional.
void CalendarDayVariable::SetData(const CalendarDayData& data) {
    _data = data;
    engine::HitArea* area = GetComponent<engine::HitArea>();
    engine::Button* button = GetComponent<engine::Button>();
    if (data.IsBlankDay()) {
        SetShown(_gameDayGroup.Get(), false);
        if (area != nullptr) {
            area->SetEnabled(false);
        }
        if (button != nullptr) {
            button->SetInteractable(false);
        }
        PlayLook("GameHide");
        return;
    }
    SetShown(_gameDayGroup.Get(), true);
    if (area != nullptr) {
        area->SetEnabled(true);
    }
    if (button != nullptr) {
        button->SetInteractable(true);
        button->SetState(engine::ButtonLook::Normal, true);
    }
    SetLabel(_dayNumber.Get(), data.GameDate->Day());

    if (!data.HasGameScheduled()) {
        SetLabel(_gameInfo.Get(), "");
        SetLabel(_gameVS.Get(), "");
        SetShown(_teamIcon.Get(), false);
        PlayLook("GameNone");
        return;
    }

    const GameSchedule& game = *data.ScheduledGame;
    SetShown(_teamIcon.Get(), true);
    // The user's club does not itself play in an all-star game, so it is swapped for its all-star
    // counterpart before the sides are compared.
    const eTeam perspective =
        game.IsAllStarGame() ? eTeamExtension::CorrespondingAllStar(data.UserTeam) : data.UserTeam;
    const TeamSide userSide = game.GetPlayerSide(perspective);
    // The logo is the other team's: a user on the home side sees the away team, and any other side
    // sees the home team.
    const eTeam opponent = userSide != TeamSide::Home ? game.HomeTeam() : game.AwayTeam();
    SetPicture(_teamIcon.Get(), ClubLogo(opponent));

    if (data.Played()) {
        const LWGameScore& score = *data.GameScore;
        const TeamSide winner = score.WinningSide();
        const TeamSide loser = winner == TeamSide::Home ? TeamSide::Away : TeamSide::Home;
        // The winner's runs come first whichever side the user is on. A 3 to 5 defeat is given as
        // 5 and 3, and only the mark below tells that it was lost.
        SetLabel(_gameInfo.Get(), engine::FormatText(engine::Localize("CalendarScoreFormat"), score.GetTeamRuns(winner),
                                                     score.GetTeamRuns(loser)));
        SetLabel(_gameVS.Get(),
                 engine::Localize(userSide == winner ? "CalendarWinAbbreviation" : "CalendarLoseAbbreviation"));
        PlayLook("GamePast");
        return;
    }

    const engine::DateTime start = game.Date();
    // Turns the 24-hour start into a 12-hour one: 19 becomes 7, while 12 gives remainder 0 and is
    // therefore kept as 12.
    const int hour =
        start.Hour() % kCalendarHoursOnTheClock == 0 ? start.Hour() : start.Hour() % kCalendarHoursOnTheClock;
    const std::string minute = fmt::format("{:02}", start.Minute());
    const bool away = perspective == game.AwayTeam();
    SetLabel(_gameInfo.Get(), engine::FormatText(engine::Localize(away ? "CalendarUnplayedAwayGameInfoFormat"
                                                                       : "CalendarUnplayedHomeGameInfoFormat"),
                                                 hour, minute));
    SetLabel(_gameVS.Get(), engine::Localize(away ? "CalendarUnplayedAwayGameVS" : "CalendarUnplayedHomeGameVS"));
    PlayLook(data.IsNextUnplayedGame() ? "GameToday" : "GameFuture");
}

// Does nothing for a cell outside a calendar, a blank day, or a calendar that is unfocused or has
// its input suspended. The focused date is set before the click is reported, so the handler
// already finds the new day in focus.
void CalendarDayVariable::Choose() {
    auto* calendar = GetNode().GetComponentInParent<CalendarVariables>();
    if (calendar != nullptr && _data.GameDate && calendar->focused() && !calendar->Input().Suspended()) {
        calendar->SetFocusedDate(*_data.GameDate, false);
        calendar->OnCalendarDayClicked(*this);
    }
}

void CalendarDayVariable::PlayLook(const char* state) {
    _lookState = state;
    // Started on the data manager and not on this cell, so the routine does not depend on the cell
    // to run it.
    SimulationDataManager::Instance()->StartRoutine(PlayCalendarDayLook(_animator, state));
}

}  // namespace game
