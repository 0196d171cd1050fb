#include <gtest/gtest.h>

#include "game/data/injuries/injury_tunables.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/roster_type.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Injuries = EngineTest;

const engine::DateTime kGameDay(2019, 6, 3);

PlayerInjury InjuryOf(float days, engine::DateTime date = kGameDay, int playerId = 7) {
    return {playerId, eInjury::HamstringStrain, eBodySide::Left, eInjurySeverity::Moderate, days, date};
}

TEST_F(Injuries, AHalfDayInjuryReturnsTheNextDay) {
    const PlayerInjury injury = InjuryOf(0.5f);
    EXPECT_FALSE(injury.CanReturn(kGameDay));
    EXPECT_TRUE(injury.CanReturn(kGameDay.AddDays(1)));
    EXPECT_EQ(injury.DaysUntilReturn(kGameDay), 1);
}

TEST_F(Injuries, TheLengthChoosesTheList) {
    InjuryTunables tunables;
    tunables.ThresholdDayToDay = 6;
    tunables.Threshold60DayDL = 55;
    struct Case {
        float days;
        eDLType list;
    };
    for (const Case& check : {Case{5.9f, eDLType::DayToDay}, Case{6, eDLType::DL_10_Day},
                              Case{54.9f, eDLType::DL_10_Day}, Case{55, eDLType::DL_60_Day}}) {
        EXPECT_EQ(InjuryOf(check.days).GetDesiredDL(tunables), check.list) << check.days;
    }
    tunables.Threshold60DayDL = tunables.ThresholdDayToDay;
    EXPECT_EQ(InjuryOf(6).GetDesiredDL(tunables), eDLType::DL_60_Day);
}

TEST_F(Injuries, TheExpectedLengthWidensWithTheDaysLeft) {
    struct Case {
        float days;
        int least;
        int most;
    };
    for (const Case& check :
         {Case{14, 12, 16}, Case{15, 11, 19}, Case{29, 25, 33}, Case{30, 22, 38}, Case{49, 41, 57}, Case{50, 38, 62}}) {
        int least = 0;
        int most = 0;
        InjuryOf(check.days).GetEstDurationDays(kGameDay, least, most);
        EXPECT_EQ(least, check.least) << check.days;
        EXPECT_EQ(most, check.most) << check.days;
    }
}

TEST_F(Injuries, TheSideTheNoticeAndTheTimeOfDayMakeNoDifference) {
    PlayerInjury seen(7, eInjury::HamstringStrain, eBodySide::Right, eInjurySeverity::Moderate, 12,
                      kGameDay.AddHours(19));
    seen.SetShownToUser(true);
    EXPECT_EQ(seen, InjuryOf(12));
    EXPECT_EQ(seen.Date(), kGameDay);
    EXPECT_FALSE(InjuryOf(12) == InjuryOf(12.01f));
}

TEST_F(Injuries, AnotherPlayersInjuryIsNotTakenOver) {
    PlayerInjury injury = InjuryOf(12);
    injury.SetPlayerInjury(InjuryOf(40, kGameDay, 8));
    EXPECT_EQ(injury, InjuryOf(12));
    injury.SetPlayerInjury(InjuryOf(40));
    EXPECT_EQ(injury.Days(), 40);
}

TEST_F(Injuries, AnInjuryOfNoKindIsReportedWhereverItIsMadeAndIsNeverTakenOver) {
    const PlayerInjury none(7, eInjury::None, eBodySide::None, eInjurySeverity::Minor, 40, kGameDay);
    const std::size_t reported = UnexpectedErrors().size();
    EXPECT_EQ(reported, 1u) << "made";
    const PlayerInjury copy(none);
    EXPECT_EQ(UnexpectedErrors().size(), reported + 1) << "copied, as a list is when it is cloned";

    PlayerInjury injury = InjuryOf(12);
    injury.SetPlayerInjury(copy);
    EXPECT_EQ(injury, InjuryOf(12));
    EXPECT_EQ(injury.InjuryType(), eInjury::HamstringStrain);
    ExpectError("has an injury of no kind");
}

TEST_F(Injuries, AClassicRosterKeepsInjuriesMinorWhenTheTuningSaysSo) {
    InjuryTunables tunables;
    tunables.For16ManRosterLimitAllowedToMinor = true;
    EXPECT_EQ(tunables.EffectiveSetting(eInjurySetting::Severe, kClassicRosterSize), eInjurySetting::Minor);
    EXPECT_EQ(tunables.EffectiveSetting(eInjurySetting::Medium, kClassicRosterSize), eInjurySetting::Minor);
    EXPECT_EQ(tunables.EffectiveSetting(eInjurySetting::Off, kClassicRosterSize), eInjurySetting::Off);
    EXPECT_EQ(tunables.EffectiveSetting(eInjurySetting::Severe, kFullRosterSize), eInjurySetting::Severe);
    tunables.For16ManRosterLimitAllowedToMinor = false;
    EXPECT_EQ(tunables.EffectiveSetting(eInjurySetting::Severe, kClassicRosterSize), eInjurySetting::Severe);
}

}  // namespace
}  // namespace game
