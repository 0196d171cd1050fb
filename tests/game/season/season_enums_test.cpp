/*
 * Pins down the lookups on season states, lengths, kinds, divisions and schedule template slots,
 * mostly with tables of expected answers. The tables also hold values outside the valid range,
 * because the lookups accept them and have to give a fixed answer there too. The tests share no
 * state, and each calls its lookups directly without a season or a database.
 */
#include <gtest/gtest.h>

#include "game/data/season_enums.h"
#include "game/season/records/schedule/team_template.h"
#include "game/season/season_state.h"

namespace game {
namespace {

TEST(SeasonStates, EachStateAnswersWhereTheUserStandsAndValuesPastTheLastCountAsBetweenSeasons) {
    struct Case {
        eSeasonState state;
        bool isValid;
        bool hasValidGame;
        bool isMidGame;
        bool isRegularSeason;
        bool isPostSeason;
        bool isTransition;
    };
    // The columns overlap. A state in the middle of a game also has a valid game and belongs to
    // the regular season or the postseason. From PostSeasonEliminated on, a value counts as
    // postseason and as transition at once, and that includes Count and 12, which IsValid refuses.
    // Code that needs a real state therefore has to ask IsValid as well.
    const Case cases[] = {
        {eSeasonState::None, false, false, false, false, false, false},
        {eSeasonState::NotInProgress, true, false, false, false, false, false},
        {eSeasonState::InSeason, true, true, false, true, false, false},
        {eSeasonState::InSeasonMidGame, true, true, true, true, false, false},
        {eSeasonState::SeasonFinished, true, false, false, false, false, true},
        {eSeasonState::InPostSeason, true, true, false, false, true, false},
        {eSeasonState::InPostSeasonMidGame, true, true, true, false, true, false},
        {eSeasonState::PostSeasonEliminated, true, false, false, false, true, true},
        {eSeasonState::PostSeasonFinished, true, false, false, false, true, true},
        {eSeasonState::AllSeasonsCompleted, true, false, false, false, true, true},
        {eSeasonState::Count, false, false, false, false, true, true},
        {static_cast<eSeasonState>(12), false, false, false, false, true, true},
    };
    for (const Case& check : cases) {
        // Failures print the number, as a value past the last enumerator has no name to show.
        const int value = static_cast<int>(check.state);
        EXPECT_EQ(SeasonStateExt::IsValid(check.state), check.isValid) << value;
        EXPECT_EQ(SeasonStateExt::HasValidGame(check.state), check.hasValidGame) << value;
        EXPECT_EQ(SeasonStateExt::IsMidGame(check.state), check.isMidGame) << value;
        EXPECT_EQ(SeasonStateExt::IsRegularSeason(check.state), check.isRegularSeason) << value;
        EXPECT_EQ(SeasonStateExt::IsPostSeason(check.state), check.isPostSeason) << value;
        EXPECT_EQ(SeasonStateExt::IsTransition(check.state), check.isTransition) << value;
    }
}

TEST(SeasonKinds, ASeasonLastsItsGamesAndTheAllStarGameIfAsked) {
    // The flag adds one game for the all-star game: 162 + 1 for a full season and 52 + 1 for a
    // short one, while the half season is asked for without it.
    EXPECT_EQ(SeasonTypeExt::GetLength(eSeasonType::Full, true), 163);
    EXPECT_EQ(SeasonTypeExt::GetLength(eSeasonType::Half, false), 81);
    EXPECT_EQ(SeasonTypeExt::GetLength(eSeasonType::Short, true), 53);

    EXPECT_FALSE(SeasonKindExt::IsEitherPostSeason(eSeasonKind::RegularSeason));
    EXPECT_TRUE(SeasonKindExt::IsEitherPostSeason(eSeasonKind::RegularPostSeason));
    EXPECT_TRUE(SeasonKindExt::IsEitherPostSeason(eSeasonKind::StandAlonePostSeason));
    EXPECT_TRUE(SeasonKindExt::IsRegular(eSeasonKind::RegularSeason));
    // RegularPostSeason is regular and a postseason at the same time, so the two questions are not
    // opposites.
    EXPECT_TRUE(SeasonKindExt::IsRegular(eSeasonKind::RegularPostSeason));
    EXPECT_FALSE(SeasonKindExt::IsRegular(eSeasonKind::StandAlonePostSeason));
}

TEST(SeasonDivisions, OnlyTheThreeClubDivisionsLeadToADivisionWinnersPlace) {
    struct Case {
        eDivision division;
        bool isValid;
        bool isValidNormal;
        ePostseasonSlot slot;
    };
    // AllStar is where the two validity checks part: it is a valid division but not a normal one,
    // and it leads to no place in the postseason. Count stands for no place, so a caller has to
    // rule it out before using the slot.
    const Case cases[] = {
        {eDivision::None, false, false, ePostseasonSlot::Count},
        {eDivision::East, true, true, ePostseasonSlot::EastDivision},
        {eDivision::Central, true, true, ePostseasonSlot::CentralDivision},
        {eDivision::West, true, true, ePostseasonSlot::WestDivision},
        {eDivision::AllStar, true, false, ePostseasonSlot::Count},
        {eDivision::Count, false, false, ePostseasonSlot::Count},
    };
    for (const Case& check : cases) {
        const int value = static_cast<int>(check.division);
        EXPECT_EQ(DivisionExt::IsValid(check.division), check.isValid) << value;
        EXPECT_EQ(DivisionExt::IsValidNormal(check.division), check.isValidNormal) << value;
        EXPECT_EQ(DivisionExt::GetPostseasonSlot(check.division), check.slot) << value;
    }
}

TEST(ScheduleTemplateSlots, ASlotNamesItsLeagueItsDivisionItsPlaceAndItsLeaguesAllStars) {
    struct Case {
        int slot;
        bool isAllStar;
        eLeague league;
        eDivision division;
        int place;
        eTeamTemplate allStars;
    };
    // The regular slots come in blocks of five for each division, the American League from 0 and
    // the National League from 15. Slot 9 gives 9 / 5 = 1, Central, and 9 % 5 = 4 as its place.
    // Slot 27 lies 12 past 15, which gives 12 / 5 = 2, West, and place 2.
    const Case cases[] = {
        {-1, false, eLeague::None, eDivision::None, 0, eTeamTemplate::NL_AllStar},
        {0, false, eLeague::American, eDivision::East, 0, eTeamTemplate::AL_AllStar},
        {9, false, eLeague::American, eDivision::Central, 4, eTeamTemplate::AL_AllStar},
        {12, false, eLeague::American, eDivision::West, 2, eTeamTemplate::AL_AllStar},
        {15, false, eLeague::National, eDivision::East, 0, eTeamTemplate::NL_AllStar},
        {27, false, eLeague::National, eDivision::West, 2, eTeamTemplate::NL_AllStar},
        {30, true, eLeague::American, eDivision::AllStar, 0, eTeamTemplate::AL_AllStar},
        {31, true, eLeague::National, eDivision::AllStar, 0, eTeamTemplate::NL_AllStar},
        {32, false, eLeague::None, eDivision::None, 0, eTeamTemplate::NL_AllStar},
    };
    for (const Case& check : cases) {
        const auto slot = static_cast<eTeamTemplate>(check.slot);
        EXPECT_EQ(eTeamTemplateExtension::IsAllStar(slot), check.isAllStar) << check.slot;
        // Regular means no more than not all-star, so -1 and 32 pass as regular although they have
        // no league and no division.
        EXPECT_EQ(eTeamTemplateExtension::IsRegular(slot), !check.isAllStar) << check.slot;
        EXPECT_EQ(eTeamTemplateExtension::GetLeague(slot), check.league) << check.slot;
        EXPECT_EQ(eTeamTemplateExtension::GetDivision(slot), check.division) << check.slot;
        // Place 0 is also the answer for slots that have no place, so it means the first of a
        // division only for a slot that belongs to one.
        EXPECT_EQ(eTeamTemplateExtension::GetDivisionSlot(slot), check.place) << check.slot;
        // A slot without a league falls to the National League's all-stars.
        EXPECT_EQ(eTeamTemplateExtension::CorrespondingAllStar(slot), check.allStars) << check.slot;
    }
}

}  // namespace
}  // namespace game
