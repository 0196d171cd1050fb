/*
 * Answers what the rest of the game asks about the user's place in the schedule: which games are
 * theirs, when the next or last one is played, who meets in it and how its date reads on screen.
 * Questions about the coming game go through NextGame() and fall back to a neutral value when
 * there is none, so they can still be asked after the last game. The user's own games are picked
 * out of the league's schedule on first use and kept in _userSchedule.
 */
#include "engine/core/text/text_format.h"
#include "game/data/teams/team_extension.h"
#include "game/localization/ui_localization.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/records/schedule/schedule_utils.h"
#include "game/season/season.h"

namespace game {

std::shared_ptr<SeasonSchedule> Season::CurrentSchedule() const {
    const auto seasonal = Franchise::SeasonalData();
    return seasonal ? seasonal->CurrentSchedule() : nullptr;
}

// An empty list is the sign that it has not been built yet. Without a league schedule nothing is
// stored, so a later call tries again.
const ScheduledGames& Season::UserSchedule() const {
    if (_userSchedule.empty() && Initialized()) {
        if (const auto league = CurrentSchedule()) {
            _userSchedule = ScheduleUtils::GenerateGameSchedule(league->Schedule(), _userTeam, true);
        }
    }
    return _userSchedule;
}

std::shared_ptr<GameSchedule> Season::UserGameAt(int index) const {
    const ScheduledGames& games = UserSchedule();
    return index >= 0 && index < std::ssize(games) ? games[index] : nullptr;
}

// The All-Star game is added on top of the club's own count once it has a winner: 90 club games
// and a decided All-Star game give 91.
int Season::GamesPlayed() const {
    return Initialized() ? GetGamesPlayed(_userTeam) + (_allStarGameWinner != eLeague::None ? 1 : 0) : 0;
}

bool Season::NextIsAllStarGame() const {
    const auto game = NextGame();
    return game && game->IsAllStarGame();
}

eTeam Season::HomeTeam() const {
    const auto game = NextGame();
    return game ? game->HomeTeam() : eTeam::None;
}

eTeam Season::AwayTeam() const {
    const auto game = NextGame();
    return game ? game->AwayTeam() : eTeam::None;
}

eTeam Season::CurrentUserTeam() const {
    return NextIsAllStarGame() ? eTeamExtension::CorrespondingAllStar(_userTeam) : _userTeam;
}

engine::DateTime Season::TimeOfNextGame() const {
    const auto game = NextGame();
    return game ? game->Date() : engine::DateTime();
}

// Before the first game has been played, the date of the coming one stands in.
engine::DateTime Season::GetLastPlayedGameTime() const {
    const auto game = LastGame();
    return game ? game->Date() : TimeOfNextGame();
}

// A set _nextGameTimeOfDay overrides the schedule, and NextGame() is asked only when it is None.
// With neither at hand the answer is false.
bool Season::IsDayGame() const {
    const auto game = _nextGameTimeOfDay == eDayOrNight::None ? NextGame() : nullptr;
    return game ? game->IsDayGame() : _nextGameTimeOfDay == eDayOrNight::Day;
}

std::string Season::GetGamePrefixString(bool nextGame) const {
    const engine::DateTime date = nextGame ? TimeOfNextGame() : GetLastPlayedGameTime();
    return GetMonthDayString(date) + GetSuffixForDate(date) + date.ToString(", yyyy");
}

std::string Season::NextGameSuffixString() const {
    return TimeOfNextGame().ToString("    h:mm tt");
}

std::string Season::GetMonthDayString(engine::DateTime date) {
    using namespace UILocalization;
    // The entries are functions, called below to get the format in the current language. January
    // stands at index 0, hence Month() - 1: July, month 7, takes index 6.
    constexpr std::array kMonthFormats = {kCalendarMonthJanuary, kCalendarMonthFebruary, kCalendarMonthMarch,
                                          kCalendarMonthApril,   kCalendarMonthMay,      kCalendarMonthJune,
                                          kCalendarMonthJuly,    kCalendarMonthAugust,   kCalendarMonthSeptember,
                                          kCalendarMonthOctober, kCalendarMonthNovember, kCalendarMonthDecember};
    return engine::FormatText(kMonthFormats[date.Month() - 1](), date.Day());
}

// 11, 12 and 13 fall through to "th" with the rest, so only 21, 22, 23 and 31 share the endings of
// 1, 2 and 3.
std::string Season::GetSuffixForDate(engine::DateTime date) {
    switch (date.Day()) {
        case 1:
        case 21:
        case 31:
            return "st";
        case 2:
        case 22:
            return "nd";
        case 3:
        case 23:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace game
