/*
 * Derives the length of a series and the place of each game from its level. The tables are the
 * single source: the wins needed give the greatest length, and the home pattern translates between
 * home or away and the two seats of a series.
 */
#include "game/season/postseason/postseason_level.h"

#include <array>

#include "framework/core/log.h"

namespace game {

namespace {

// Indexed by the level's number, so the entries must follow the order of the enum; `at` throws for
// a level outside the table.
constexpr std::array kWinsNeededByLevel = {1, 3, 4, 4};
constexpr std::array k1GameSeriesHomeGames = {true};
constexpr std::array k5GameSeriesHomeGames = {true, true, false, false, true};
constexpr std::array k7GameSeriesHomeGames = {true, true, false, false, false, true, true};

void CheckPostseasonLevel(ePostseasonLevel level) {
    framework::Log::Error(PostseasonLevelExt::IsValid(level), "Invalid ePostseasonLevel! {0}", level);
}

}  // namespace

int PostseasonLevelExt::WinsNeeded(ePostseasonLevel level) {
    CheckPostseasonLevel(level);
    return kWinsNeededByLevel.at(ToInt(level));
}

int PostseasonLevelExt::MaxLength(ePostseasonLevel level) {
    // The longest series has both clubs one win short before the deciding game: with 3 wins
    // needed, 2 + 2 + 1 = 5.
    return 2 * WinsNeeded(level) - 1;
}

std::span<const bool> PostseasonLevelExt::Pattern(ePostseasonLevel level) {
    CheckPostseasonLevel(level);
    switch (level) {
        case ePostseasonLevel::WildCardSeries:
            return k1GameSeriesHomeGames;
        case ePostseasonLevel::DivisionSeries:
            return k5GameSeriesHomeGames;
        default:
            return k7GameSeriesHomeGames;
    }
}

ePostseasonSeriesSide PostseasonLevelExt::GetTeamPostseasonSide(ePostseasonLevel level, TeamSide side, int gameNumber) {
    const std::span<const bool> pattern = Pattern(level);
    if (!TeamSideExt::IsValid(side) || gameNumber < 0 || gameNumber >= std::ssize(pattern)) {
        return ePostseasonSeriesSide::None;
    }
    // In a division series game 2 has `false` in the pattern, so the home side is `OtherTeam` and
    // the away side is the club with home-field advantage.
    return pattern[gameNumber] == (side == TeamSide::Home) ? ePostseasonSeriesSide::HomeFieldAdvantageTeam
                                                           : ePostseasonSeriesSide::OtherTeam;
}

TeamSide PostseasonLevelExt::GetTeamSide(ePostseasonLevel level, ePostseasonSeriesSide side, int gameNumber) {
    return side == GetTeamPostseasonSide(level, TeamSide::Home, gameNumber) ? TeamSide::Home : TeamSide::Away;
}

}  // namespace game
