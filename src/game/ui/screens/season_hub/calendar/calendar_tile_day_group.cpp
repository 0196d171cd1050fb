/*
 * Builds the strip of days on the season hub's calendar tile and fills the single calendar objects
 * of the hub. For the strip, OnCreate reduces the cells laid out in the tile to one hidden
 * template and a list of positions, and FormatSeasonCalendarObjects later copies that template
 * once per day, so it needs OnCreate to have run. The season state decides which date the strip
 * starts on, and each copy is filled through its own SetData. SeasonHubCalendarObject works apart
 * from the strip: it takes prepared data, shows the widgets that suit its format and then colours
 * them.
 */
#include "game/ui/screens/season_hub/calendar/calendar_tile_day_group.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/ui/screens/main_menu/tile_main_menu_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/calendar/calendar_day.h"

namespace game {

ENGINE_TYPE(CalendarTileDayGroupVariables, engine::Component) {}

ENGINE_TYPE(SeasonHubCalendarColor) {
    ENGINE_FIELD(Format);
    ENGINE_FIELD(LeftSectionColor);
    ENGINE_FIELD(RightSectionColor);
    ENGINE_FIELD(FontColor);
    ENGINE_FIELD(SelectedOutlineColor);
}

ENGINE_TYPE(SeasonHubCalendarObject, engine::Component) {
    ENGINE_FIELD(boundsWidget);
    ENGINE_FIELD(dayLabel);
    ENGINE_FIELD(dateLabel);
    ENGINE_FIELD(timeLabel);
    ENGINE_FIELD(versusLabel);
    ENGINE_FIELD(resultLabel);
    ENGINE_FIELD(outline);
    ENGINE_FIELD(leftBacking);
    ENGINE_FIELD(rightBacking);
    ENGINE_FIELD(formatColors);
    ENGINE_FIELD(versusTeamTex);
}

void CalendarTileDayGroupVariables::OnCreate() {
    // The tile's template lays out its day cells; their places are kept and the first becomes the one to copy.
    for (CalendarDayVariable* day : GetComponentsInChildren<CalendarDayVariable>()) {
        // Recorded before the cell may be destroyed below, so the places of the removed cells are
        // kept too, in the order in which the children are returned.
        _dayXPositions.push_back(day->GetNode().LocalPosition().x);
        if (!_dayTemplate) {
            _dayTemplate = day;
        } else {
            engine::DestroyNow(&day->GetNode());
        }
    }
    if (_dayTemplate) {
        _templateParent = _dayTemplate->GetNode().Parent();
        _dayTemplate->GetNode().SetActive(false);
    }
}

// Only the season state is kept; the postseason state is required by the call but dropped
// afterwards.
void CalendarTileDayGroupVariables::DetermineScreenState() {
    eSeasonState postseason = eSeasonState::None;
    TileMainMenuView::DetermineTileStates(_screenState, postseason);
    framework::Log::Info("CalendarTileDayGroupVariables DetermineScreenState() ScreenState: {0}", _screenState);
}

// Rebuilds the strip from scratch. The old copies go first, so a missing template, an empty
// schedule or a season state without a case below leaves the strip empty and not out of date.
void CalendarTileDayGroupVariables::FormatSeasonCalendarObjects(const Season& season) {
    DetermineScreenState();
    _schedule = season.UserSchedule();
    const ScheduledGames& schedule = _schedule;
    for (const engine::Ref<CalendarDayVariable>& day : _dayVars) {
        if (day) {
            engine::DestroyNow(&day->GetNode());
        }
    }
    _dayVars.clear();
    if (!_dayTemplate || schedule.empty()) {
        return;
    }

    const int played = season.GamesPlayed();
    engine::DateTime start;
    switch (_screenState) {
        case eSeasonState::InSeason:
        case eSeasonState::InSeasonMidGame:
            // The number of games played doubles as the index of the next game. After 4 games the
            // strip starts on the day of index 4; with all 30 of 30 played the index is held at
            // 29, the last one.
            start = schedule.at(std::min(played, static_cast<int>(schedule.size()) - 1))->Date();
            break;
        case eSeasonState::SeasonFinished:
            // Once the season is over the strip ends, not starts, on the last game played: going
            // back kNumDays - 1 days puts that game's day in the last cell. The clamp keeps the
            // index at 0 when nothing has been played.
            start = schedule.at(std::clamp(played - 1, 0, static_cast<int>(schedule.size()) - 1))
                        ->Date()
                        .AddDays(-(kNumDays - 1));
            break;
        default:
            return;
    }

    engine::Node& templateNode = _dayTemplate->GetNode();
    // Switched on while it is copied so that the copies start out active, and hidden again after
    // the loop.
    templateNode.SetActive(true);
    for (int index = 0; index < kNumDays; ++index) {
        engine::Node* copy = engine::Instantiate(templateNode, _templateParent.Get());
        const engine::Vec3 place = templateNode.LocalPosition();
        // If the layout had fewer cells than there are days, the extra copies fall back to the
        // template's own position.
        const float x = index < static_cast<int>(_dayXPositions.size()) ? _dayXPositions[index] : place.x;
        copy->SetLocalPosition({x, place.y, place.z});
        auto* day = copy->GetComponent<CalendarDayVariable>();
        _dayVars.emplace_back(day);

        CalendarDayData data;
        const engine::DateTime date = start.AddDays(index).Date();
        data.GameDate = date;
        // Takes the first game on the same month and day; a later one on that day is passed over.
        // Days without a game keep the empty defaults and carry only their date.
        for (std::size_t i = 0; i < schedule.size(); ++i) {
            const engine::DateTime gameDate = schedule[i]->Date();
            if (gameDate.Month() == date.Month() && gameDate.Day() == date.Day()) {
                data.ScheduledGame = schedule[i];
                data.NextUnplayedGame = season.NextGame();
                // Relies on the schedule being in playing order: with 4 games played, indexes 0 to
                // 3 have a score and index 4 does not.
                if (static_cast<int>(i) < played) {
                    data.GameScore = season.GetGameScore(static_cast<int>(i));
                }
                data.UserTeam = season.ChosenUserTeam();
                break;
            }
        }
        // Must come before the hit area is switched off, because SetData switches it on for every
        // day that has a date.
        day->SetData(data);
        // The strip's days only show; a click on them is a click on the calendar tile around them.
        if (auto* area = copy->GetComponent<engine::HitArea>()) {
            area->SetEnabled(false);
        }
    }
    templateNode.SetActive(false);
}

template <class T>
engine::UiRect UISectionObject<T>::ObjectBounds() const {
    // Without a bounds widget the rectangle is a default one, just as Width and Height give 0, so
    // an object that is not wired up can still be measured.
    return boundsWidget ? engine::WidgetBounds(boundsWidget->GetNode(), boundsWidget->GetNode()) : engine::UiRect();
}

template <class T>
float UISectionObject<T>::Width() const {
    return boundsWidget ? static_cast<float>(boundsWidget->Width()) : 0.0f;
}

template <class T>
float UISectionObject<T>::Height() const {
    return boundsWidget ? static_cast<float>(boundsWidget->Height()) : 0.0f;
}

template <class T>
void UISectionObject<T>::SetAlpha(float alpha) {
    if (boundsWidget) {
        boundsWidget->SetAlpha(alpha);
    }
}

// The template's member functions are defined in this source file, so they exist for other files
// only through this explicit instantiation. Another data type needs a line of its own here, or its
// use will fail to link.
template class UISectionObject<SeasonHubCalendarData>;

// The data and format are stored before the season is checked, so after a failure the object holds
// the new data while its widgets keep their earlier look. The parameter has been moved from by
// then; read _data from there on.
void SeasonHubCalendarObject::SetObjectData(SeasonHubCalendarData objectData) {
    using enum SeasonHubCalendarData::eCalendarObjectFormat;
    _data = std::move(objectData);
    _calendarObjectFormat = _data.Format;
    const auto franchise = Franchise::OfMainUser();
    if (!franchise || !franchise->CurrentSeason()) {
        framework::Log::Error("Season Data, or Season Hub Calendar Object is null.");
        return;
    }
    SetLabel(dayLabel.Get(), _data.DayLabel);
    SetLabel(dateLabel.Get(), _data.DateLabel);
    SetLabel(timeLabel.Get(), _data.TimeLabel);
    SetLabel(resultLabel.Get(), _data.ResultLabel);
    // With no opposing team the old picture stays in place, so it is the format that must hide it
    // further down.
    if (_data.VersusTeam != eTeam::None) {
        SetPicture(versusTeamTex.Get(), ClubLogo(_data.VersusTeam));
    }
    SetShown(dayLabel.Get(), true);
    SetShown(dateLabel.Get(), true);

    const bool played = _calendarObjectFormat == GamePlayed;
    // The current game is a game to play that also gets the outline, so it shows its time like the
    // others. A format that is neither played nor to play shows only the day and date labels.
    const bool toPlay = _calendarObjectFormat == GameToPlay || _calendarObjectFormat == CurrentGame;
    SetShown(timeLabel.Get(), toPlay);
    SetShown(resultLabel.Get(), played);
    SetShown(versusTeamTex.Get(), played || toPlay);
    SetShown(versusLabel.Get(), played || toPlay);
    SetShown(outline.Get(), _calendarObjectFormat == CurrentGame);
    if ((played || toPlay) && _data.Game) {
        // When the opponent is the home team the user is travelling, and the label takes the "at"
        // form.
        SetLabel(versusLabel.Get(),
                 engine::Localize(_data.Game->HomeTeam() == _data.VersusTeam ? "SeasonHubCalendarObjectAtVs"
                                                                             : "SeasonHubCalendarObjectVS"));
    }
    // Replaces the result label set above with the formatted score; if a played game comes without
    // a score, the label supplied in the data stays.
    if (played && _data.Score) {
        const TeamSide winner = _data.Score->WinningSide();
        const TeamSide other = winner == TeamSide::Home ? TeamSide::Away : TeamSide::Home;
        // The winner's runs come first, and the user's side only picks the win or loss text: a
        // user who loses 2 to 7 gets the loss format with 7 and 2.
        SetLabel(resultLabel.Get(),
                 engine::FormatText(engine::Localize(winner == _data.Side ? "SeasonHubCalendarObjectScoreFormatW"
                                                                          : "SeasonHubCalendarObjectScoreFormatL"),
                                    _data.Score->GetTeamRuns(winner), _data.Score->GetTeamRuns(other)));
    }
    ApplyColors();
}

// The first entry for the current format wins and later duplicates are ignored. Widgets that are
// not set are skipped. If no entry matches, the colours stay as they were and an error is logged.
void SeasonHubCalendarObject::ApplyColors() {
    for (const SeasonHubCalendarColor& colors : formatColors) {
        if (colors.Format != _calendarObjectFormat) {
            continue;
        }
        for (engine::Label* label :
             {dayLabel.Get(), dateLabel.Get(), timeLabel.Get(), versusLabel.Get(), resultLabel.Get()}) {
            if (label != nullptr) {
                label->SetColor(colors.FontColor);
            }
        }
        if (leftBacking) {
            leftBacking->SetColor(colors.LeftSectionColor);
        }
        if (rightBacking) {
            rightBacking->SetColor(colors.RightSectionColor);
        }
        if (outline) {
            outline->SetColor(colors.SelectedOutlineColor);
        }
        return;
    }
    framework::Log::Error("Error, Could not find a color format associated with calendar object format: {0}",
                          _calendarObjectFormat);
}

}  // namespace game
