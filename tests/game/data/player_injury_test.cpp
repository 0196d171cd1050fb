/*
 * These tests cover a player's injury as a value, the mappings between its enums, and the random
 * draw that decides kind, severity and days. The value tests build injuries through one helper and
 * ask for the return date, list, expected length, text and equality. The draw tests first build
 * tuning with just the weights and day ranges they need, then make a draw from tuning, setting and
 * roster size. Since the draw is random, they put all the weight on one kind and check the result
 * exactly or against a range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/data/injuries/injury_draw.h"
#include "game/data/injuries/injury_tunables.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/roster_type.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Injuries = EngineTest;

const engine::DateTime kGameDay(2019, 6, 3);

// The defaults give two injuries the same player, kind and date, so tests that compare them differ
// only in what they pass.
PlayerInjury InjuryOf(float days, engine::DateTime date = kGameDay, int playerId = 7) {
    return {playerId, eInjury::HamstringStrain, eBodySide::Left, eInjurySeverity::Moderate, days, date};
}

// Half a day still costs the whole game day, because the man is not back at its start, and the
// days left are rounded up from 0.5 to 1.
TEST_F(Injuries, AHalfDayInjuryReturnsTheNextDay) {
    const PlayerInjury injury = InjuryOf(0.5f);
    EXPECT_FALSE(injury.CanReturn(kGameDay));
    EXPECT_TRUE(injury.CanReturn(kGameDay.AddDays(1)));
    EXPECT_EQ(injury.DaysUntilReturn(kGameDay), 1);
}

TEST(InjuryPlaces, WhereAManStoodMapsOntoTheFieldAndTheBattingOrderAndEachMomentOntoItsSide) {
    struct Place {
        eInjuryPosition injured;
        eDefensePosition fielding;
        eOffensePosition batting;
    };
    const Place places[] = {
        {eInjuryPosition::Batter, eDefensePosition::ke_None, eOffensePosition::None},
        {eInjuryPosition::Runner, eDefensePosition::ke_None, eOffensePosition::None},
        {eInjuryPosition::Pitcher, eDefensePosition::ke_Pitcher, eOffensePosition::PitcherOrDH},
        {eInjuryPosition::Catcher, eDefensePosition::ke_Catcher, eOffensePosition::Catcher},
        {eInjuryPosition::Shortstop, eDefensePosition::ke_Shortstop, eOffensePosition::Shortstop},
        {eInjuryPosition::RightField, eDefensePosition::ke_RightField, eOffensePosition::RightField},
        {eInjuryPosition::None, eDefensePosition::ke_Count, eOffensePosition::None},
    };
    for (const Place& place : places) {
        EXPECT_EQ(InjuryPositionExt::ToOffensivePosition(place.injured), place.batting)
            << engine::EnumName(place.injured);
        // Batter and runner have no place in the field, so their rows are checked in one direction
        // only. The way back from no fielding place cannot tell the two apart and gives None, as
        // the line after the loop checks.
        if (place.fielding != eDefensePosition::ke_None) {
            EXPECT_EQ(InjuryPositionExt::ToInjuryPosition(place.fielding), place.injured)
                << engine::EnumName(place.fielding);
        }
    }
    EXPECT_EQ(InjuryPositionExt::ToInjuryPosition(eDefensePosition::ke_None), eInjuryPosition::None);

    const std::vector<eInjurySimEvent> offense = {
        eInjurySimEvent::RunnerSprintsIntoBase, eInjurySimEvent::RunnerSlidesIntoBase,
        eInjurySimEvent::BatterStrike,          eInjurySimEvent::BatterFoul,
        eInjurySimEvent::BatterHitByPitch,      eInjurySimEvent::RunnerTagged,
        eInjurySimEvent::BatterSprinting,       eInjurySimEvent::RunnerSprinting};
    // The loop runs one value past each end of the events. Whatever is not in the offense list
    // counts as defense, the value -1 and Count included, so exactly one of the two answers is
    // true for each value.
    for (int value = -1; value <= engine::ToInt(eInjurySimEvent::Count); ++value) {
        const auto event = static_cast<eInjurySimEvent>(value);
        const bool isOffense = std::ranges::find(offense, event) != offense.end();
        EXPECT_EQ(InjurySimEventExt::IsOffense(event), isOffense) << value;
        EXPECT_EQ(InjurySimEventExt::IsDefense(event), !isOffense) << value;
    }
    EXPECT_EQ(InjurySimEventExt::ToPosition(eInjurySimEvent::Pitch), eZarvoTeamPosition::StartingPitcher);
    EXPECT_EQ(InjurySimEventExt::ToPosition(eInjurySimEvent::CatcherFoul), eZarvoTeamPosition::Catcher);
    // The pitch and the catcher's foul each belong to one position, while an infielder's throw
    // could come from several, so it maps to None.
    EXPECT_EQ(InjurySimEventExt::ToPosition(eInjurySimEvent::InfielderThrow), eZarvoTeamPosition::None);
    EXPECT_EQ(InjurySeverityExt::ToInjurySetting(eInjurySeverity::Moderate), eInjurySetting::Medium);
    EXPECT_EQ(InjurySeverityExt::ToInjurySetting(eInjurySeverity::None), eInjurySetting::None);
}

TEST_F(Injuries, TheLengthChoosesTheList) {
    InjuryTunables tunables;
    tunables.ThresholdDayToDay = 6;
    tunables.Threshold60DayDL = 55;
    struct Case {
        float days;
        eDLType list;
    };
    // Both thresholds belong to the longer list. With 6 and 55, an injury of 5.9 days is day to
    // day, one of exactly 6 goes on the 10-day list, and one of exactly 55 on the 60-day list.
    for (const Case& check : {Case{5.9f, eDLType::DayToDay}, Case{6, eDLType::DL_10_Day},
                              Case{54.9f, eDLType::DL_10_Day}, Case{55, eDLType::DL_60_Day}}) {
        EXPECT_EQ(InjuryOf(check.days).GetDesiredDL(tunables), check.list) << check.days;
    }
    // With both thresholds at 6, an injury of 6 days meets both, and the 60-day list must win.
    // Testing the lower threshold first would give the 10-day list.
    tunables.Threshold60DayDL = tunables.ThresholdDayToDay;
    EXPECT_EQ(InjuryOf(6).GetDesiredDL(tunables), eDLType::DL_60_Day);
}

TEST_F(Injuries, TheExpectedLengthWidensWithTheDaysLeft) {
    struct Case {
        float days;
        int least;
        int most;
    };
    // The cases sit on both sides of each step in the margin: 2 days either way at 14, 4 from 15
    // to 29, 8 from 30 to 49, and 12 at 50. So 29 days gives 25 to 33, while 30 gives 22 to 38.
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
    // Equality ignores the body side and whether the user has seen the notice. The nineteen hours
    // are already gone from the stored date, as the next check shows, so they cannot make a
    // difference either.
    EXPECT_EQ(seen, InjuryOf(12));
    EXPECT_EQ(seen.Date(), kGameDay);
    // The days are compared without a tolerance, so even a hundredth of a day makes two injuries
    // different.
    EXPECT_FALSE(InjuryOf(12) == InjuryOf(12.01f));
}

TEST_F(Injuries, TheDebugLineNamesTheKindTheSeverityAndTheReturnOrTheDaysLeft) {
    const PlayerInjury injury = InjuryOf(2.5f);
    // Two and a half days from the start of June 3 end at noon on June 5. Called without a date,
    // the line shows that moment.
    EXPECT_EQ(injury.ToString(), "Injury: 7 HamstringStrain (Moderate) 6/5/2019 12:00:00 PM");
    // A day later 1.5 days are left, printed rounded up as 2. Once the return has passed the count
    // stops at 0 and does not go negative, and an explicit nullopt leaves the ending out
    // altogether.
    EXPECT_EQ(injury.ToString(kGameDay.AddDays(1)), "Injury: 7 HamstringStrain (Moderate) days: 2");
    EXPECT_EQ(injury.ToString(kGameDay.AddDays(3)), "Injury: 7 HamstringStrain (Moderate) days: 0") << "back already";
    EXPECT_EQ(injury.ToString(std::nullopt), "Injury: 7 HamstringStrain (Moderate)");
}

// An update is taken only when it carries the same player id. The injury of player 8 leaves that
// of player 7 as it was, while the longer one with the matching id replaces the days.
TEST_F(Injuries, AnotherPlayersInjuryIsNotTakenOver) {
    PlayerInjury injury = InjuryOf(12);
    injury.SetPlayerInjury(InjuryOf(40, kGameDay, 8));
    EXPECT_EQ(injury, InjuryOf(12));
    injury.SetPlayerInjury(InjuryOf(40));
    EXPECT_EQ(injury.Days(), 40);
}

TEST_F(Injuries, AnInjuryOfNoKindIsReportedWhereverItIsMadeAndIsNeverTakenOver) {
    const PlayerInjury none(7, eInjury::None, eBodySide::None, eInjurySeverity::Minor, 40, kGameDay);
    // The count is taken after the first object is made, so the copy's own report can be told
    // apart from it. Copying reports again, and code that copies lists of such injuries repeats
    // the error for each copy.
    const std::size_t reported = UnexpectedErrors().size();
    EXPECT_EQ(reported, 1u) << "made";
    const PlayerInjury copy(none);
    EXPECT_EQ(UnexpectedErrors().size(), reported + 1) << "copied, as a list is when it is cloned";

    PlayerInjury injury = InjuryOf(12);
    // The copy has the same player id and more days, so its missing kind is the one thing that can
    // keep it from being taken over.
    injury.SetPlayerInjury(copy);
    EXPECT_EQ(injury, InjuryOf(12));
    EXPECT_EQ(injury.InjuryType(), eInjury::HamstringStrain);
    ExpectError("has an injury of no kind");
}

TEST_F(Injuries, AClassicRosterKeepsInjuriesMinorWhenTheTuningSaysSo) {
    InjuryTunables tunables;
    tunables.For16ManRosterLimitAllowedToMinor = true;
    // The flag lowers Severe and Medium to Minor, but it must not raise Off, or injuries would
    // happen in a game that has them switched off. A full roster keeps its setting even with the
    // flag on.
    EXPECT_EQ(tunables.EffectiveSetting(eInjurySetting::Severe, kClassicRosterSize), eInjurySetting::Minor);
    EXPECT_EQ(tunables.EffectiveSetting(eInjurySetting::Medium, kClassicRosterSize), eInjurySetting::Minor);
    EXPECT_EQ(tunables.EffectiveSetting(eInjurySetting::Off, kClassicRosterSize), eInjurySetting::Off);
    EXPECT_EQ(tunables.EffectiveSetting(eInjurySetting::Severe, kFullRosterSize), eInjurySetting::Severe);
    tunables.For16ManRosterLimitAllowedToMinor = false;
    EXPECT_EQ(tunables.EffectiveSetting(eInjurySetting::Severe, kClassicRosterSize), eInjurySetting::Severe);
}

/// Tuning in which only one kind can happen, always at its worst, with the given day ranges for each severity.
InjuryTunables OneSevereKind(utils::RangeFloat minorDays, utils::RangeFloat severeDays) {
    constexpr eInjury kKind = eInjury::HamstringStrain;
    auto constants = std::make_shared<InjuryConstants>();
    const std::size_t kinds = utils::EnumTools::IValues<eInjury>().size();
    // The lists are indexed by the kind's integer value, so each needs an entry for every kind,
    // even though a single one gets weights and ranges.
    constants->ByInjuryAllowed.assign(kinds, {true, true, true, true});
    constants->ByInjurySeverityWeights.assign(kinds, {});
    constants->ByInjurySeverityDurationRanges.assign(kinds, {});
    constants->ByInjurySeverityWeights[engine::ToInt(kKind)][eInjurySeverity::Severe] = 1;
    constants->ByInjurySeverityDurationRanges[engine::ToInt(kKind)][eInjurySeverity::Minor] = minorDays;
    constants->ByInjurySeverityDurationRanges[engine::ToInt(kKind)][eInjurySeverity::Severe] = severeDays;
    InjuryTunables tunables;
    // This flag changes the severity that is drawn, unlike the one in the test above, which
    // changes the setting before the draw.
    tunables.For16ManRosterLimitSeverityToMinor = true;
    tunables.InjuryConstants = constants;
    return tunables;
}

TEST_F(Injuries, OnAClassicRosterEveryInjuryIsMinorAndOverWithinADayWhenTheTuningSaysSo) {
    struct Case {
        const char* what;
        int rosterSize;
        utils::RangeFloat minorDays;
        eInjurySeverity severity;
        float fewestDays;
        float mostDays;
    };
    // The kind has only a severe weight, so a Minor result can come only from the roster rule.
    // That rule takes the low end of the minor range, held to 0.9 of a day: a range from 0.5 gives
    // 0.5, and one from 2.0 gives 0.9. Least and most are equal there because nothing is left to
    // chance.
    const Case cases[] = {
        {"a minor range from half a day lasts half a day",
         kClassicRosterSize,
         {0.5f, 3.0f},
         eInjurySeverity::Minor,
         0.5f,
         0.5f},
        {"a minor range from two days lasts 0.9 of one",
         kClassicRosterSize,
         {2.0f, 5.0f},
         eInjurySeverity::Minor,
         0.9f,
         0.9f},
        {"a full roster draws its severity and days",
         kFullRosterSize,
         {0.5f, 3.0f},
         eInjurySeverity::Severe,
         60.0f,
         90.0f},
    };
    for (const Case& check : cases) {
        const InjuryTunables tunables = OneSevereKind(check.minorDays, {60.0f, 90.0f});
        // The setting is Severe because a kind with only a severe weight cannot be drawn under a
        // milder one.
        const InjuryDraw draw(tunables, eInjurySetting::Severe, check.rosterSize);
        const auto drawn = draw.SelectInjuryType(eInjuryPosition::Batter,
                                                 [](eInjury kind) { return kind == eInjury::HamstringStrain ? 1 : 0; });
        // This has to be a fatal check, since the lines below read through the optional.
        ASSERT_TRUE(drawn.has_value()) << check.what;
        EXPECT_EQ(drawn->kind, eInjury::HamstringStrain) << check.what;
        EXPECT_EQ(drawn->severity, check.severity) << check.what;
        EXPECT_GE(drawn->days, check.fewestDays) << check.what;
        EXPECT_LE(drawn->days, check.mostDays) << check.what;
    }
}

/// Tuning in which every kind is allowed under every setting, lasts two to four days and is drawn with the
/// severity weights given.
InjuryTunables EveryKindWeighing(const std::vector<int>& severityWeights) {
    auto constants = std::make_shared<InjuryConstants>();
    const std::size_t kinds = utils::EnumTools::IValues<eInjury>().size();
    constants->ByInjuryAllowed.assign(kinds, {true, true, true, true});
    // The weights are given in order of severity, minor first and severe last.
    constants->ByInjurySeverityWeights.assign(kinds, IntListByInjurySeverity(severityWeights));
    EnumFloatRangeListByInjurySeverity days;
    for (const eInjurySeverity severity :
         {eInjurySeverity::Minor, eInjurySeverity::Moderate, eInjurySeverity::Severe}) {
        days[severity] = {2.0f, 4.0f};
    }
    constants->ByInjurySeverityDurationRanges.assign(kinds, days);
    InjuryTunables tunables;
    tunables.InjuryConstants = constants;
    return tunables;
}

TEST_F(Injuries, AKindIsDrawnOnlyWhereThePositionAndTheSettingAllowIt) {
    constexpr eInjury kArmKind = eInjury::UlnarLigamentSurgery;
    constexpr eInjury kLegKind = eInjury::HamstringStrain;
    // With weight on minor alone, the severity is possible under both settings tried here, so a
    // draw that comes back empty does so because of the position or the allowed flags.
    InjuryTunables tunables = EveryKindWeighing({1, 0, 0});
    // The tunables hold the constants through a shared pointer, so changes made through this
    // reference reach each draw built from them below.
    InjuryConstants& constants = *tunables.InjuryConstants;
    constants.IsPitcherOnlyInjury[kArmKind] = true;
    constants.IsPositionOnlyInjury[kLegKind] = true;
    // No kind but the leg injury is possible for anybody under the setting Medium.
    constants.ByInjuryAllowed[engine::ToInt(eInjury::AnkleSprain)] = {true, true, false, true};

    struct Case {
        eInjury kind;
        eInjuryPosition position;
        eInjurySetting setting;
        bool isDrawn;
    };
    // The last two rows differ in the setting alone, which ties the refusal to the third flag of
    // the ankle's list, the one for Medium.
    const Case cases[] = {
        {kArmKind, eInjuryPosition::Pitcher, eInjurySetting::Severe, true},
        {kArmKind, eInjuryPosition::Catcher, eInjurySetting::Severe, false},
        {kArmKind, eInjuryPosition::Batter, eInjurySetting::Severe, false},
        {kArmKind, eInjuryPosition::Runner, eInjurySetting::Severe, false},
        {kLegKind, eInjuryPosition::Pitcher, eInjurySetting::Severe, false},
        {kLegKind, eInjuryPosition::SecondBase, eInjurySetting::Severe, true},
        {kLegKind, eInjuryPosition::Runner, eInjurySetting::Severe, true},
        {eInjury::AnkleSprain, eInjuryPosition::Batter, eInjurySetting::Severe, true},
        {eInjury::AnkleSprain, eInjuryPosition::Batter, eInjurySetting::Medium, false},
    };
    for (const Case& check : cases) {
        const InjuryDraw draw(tunables, check.setting, kFullRosterSize);
        // All the weight lies on the kind under test. When that kind is barred nothing else can
        // take its place, and the draw must answer empty instead of falling back to another kind.
        const auto drawn =
            draw.SelectInjuryType(check.position, [&](eInjury kind) { return kind == check.kind ? 1 : 0; });
        EXPECT_EQ(drawn.has_value(), check.isDrawn)
            << engine::EnumName(check.kind) << " " << engine::EnumName(check.position) << " "
            << engine::EnumName(check.setting);
        if (drawn) {
            EXPECT_EQ(drawn->kind, check.kind);
        }
    }
}

TEST_F(Injuries, UnderTheSettingMinorEveryInjuryIsMinorWhateverItsSeverityWeights) {
    // By these weights a minor injury would come about once in 101 draws, so fifty minor ones in a
    // row show that the setting rules out the rest and that luck does not.
    const InjuryTunables mostlySevere = EveryKindWeighing({1, 50, 50});
    const InjuryDraw minor(mostlySevere, eInjurySetting::Minor, kFullRosterSize);
    const auto anyKind = [](eInjury kind) { return kind == eInjury::KneeSprain ? 1 : 0; };
    for (int draw = 0; draw < 50; ++draw) {
        const auto drawn = minor.SelectInjuryType(eInjuryPosition::Shortstop, anyKind);
        ASSERT_TRUE(drawn.has_value());
        EXPECT_EQ(drawn->severity, eInjurySeverity::Minor);
        EXPECT_GE(drawn->days, 2.0f);
        EXPECT_LE(drawn->days, 4.0f);
    }

    // A kind that can only be severe cannot happen at all under Minor, nor under Medium.
    const InjuryTunables onlySevere = EveryKindWeighing({0, 0, 1});
    for (const eInjurySetting setting : {eInjurySetting::Minor, eInjurySetting::Medium}) {
        const InjuryDraw draw(onlySevere, setting, kFullRosterSize);
        EXPECT_FALSE(draw.SelectInjuryType(eInjuryPosition::Shortstop, anyKind).has_value())
            << engine::EnumName(setting);
    }
    // The same tuning gives an injury under Severe, so the empty answers above come from the
    // setting and not from the tuning.
    const InjuryDraw severe(onlySevere, eInjurySetting::Severe, kFullRosterSize);
    EXPECT_EQ(severe.SelectInjuryType(eInjuryPosition::Shortstop, anyKind)->severity, eInjurySeverity::Severe);
}

}  // namespace
}  // namespace game
