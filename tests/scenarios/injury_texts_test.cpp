/*
 * Checks the English wording of injuries against tables that each test sets for itself. The
 * fixture boots the game, swaps the shipped injury constants for a private copy and puts them back
 * at the end. Its Injury helper writes the wanted words into that copy and builds an injury from
 * them, whose description methods the tests then compare with literal strings. One test covers
 * which words appear, the other how lengths of absence are phrased.
 */
#include <gtest/gtest.h>

#include "game/boot/records/global_data.h"
#include "game/boot/records/sim_data_context.h"
#include "game/data/injuries/player_injury.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

// The day every test injury is given; the days left are counted from here.
const engine::DateTime kGameDay(2019, 6, 3);
constexpr eInjury kKind = eInjury::HamstringStrain;

/// The words of one kind of injury, as its tables give them.
struct Words {
    // The defaults spell the full case, "Hamstring" in detailed texts and "Leg" in general ones,
    // so a test overrides just the field it is about.
    eBodyPart part = eBodyPart::Hamstring;
    eBodyPart generalPart = eBodyPart::Leg;
    eInjuryType type = eInjuryType::Strain;
    bool sided = true;
};

/// The game's English texts, with the tables of one kind of injury set by each test.
class InjuryTexts : public ScenarioTest {
protected:
    InjuryTexts() {
        // Has to come first: the constants below are reached through the global data of the booted
        // game.
        probe::BootToMainMenu(*this);
        SimDataContext& tuning = *GlobalData::Instance()->SimDataContext();
        _shipped = tuning.InjuryTunables.InjuryConstants;
        // Copies the constants themselves, not just the pointer, so writes by the tests never
        // reach the shipped object kept in _shipped.
        tuning.InjuryTunables.InjuryConstants = std::make_shared<InjuryConstants>(*_shipped);
    }

    // Restores the shipped constants even when a fatal assertion ended the test early, since the
    // global data is not owned by the fixture.
    ~InjuryTexts() override { GlobalData::Instance()->SimDataContext()->InjuryTunables.InjuryConstants = _shipped; }

    // The tables hold one entry per kind, and each call overwrites that of kKind. Check an
    // injury's texts before making the next one.
    static PlayerInjury Injury(const Words& words, eBodySide side, float days = 12.0f) {
        InjuryConstants& constants = *GlobalData::Instance()->SimDataContext()->InjuryTunables.InjuryConstants;
        constants.ByInjuryBodyPart[kKind] = words.part;
        constants.ByInjuryBodyPartGeneral[kKind] = words.generalPart;
        constants.ByInjuryInjuryType[kKind] = words.type;
        constants.ByInjuryIsBodyPartSided[kKind] = words.sided;
        return {7, kKind, side, eInjurySeverity::Moderate, days, kGameDay};
    }

private:
    std::shared_ptr<InjuryConstants> _shipped;
};

TEST_F(InjuryTexts, EachTextNamesWhatTheKindsTablesGiveAndTheSideOnlyWhereItApplies) {
    struct Case {
        const char* what;
        Words words;
        eBodySide side;
        const char* shortGeneral;
        const char* general;
        const char* detailedName;
        const char* generalName;
        const char* detailed;
        const char* returning;
    };
    // With the defaults and a left side, general texts use the wide part ("Left Leg") and detailed
    // ones the exact part and type ("Left Hamstring Strain"), while the returning text never shows
    // a side. Without a body part the side goes too and the type stands alone: "Strain", not "Left
    // Strain".
    const Case cases[] = {
        {"every word, with a side",
         {},
         eBodySide::Left,
         "Left Leg",
         "C Ana Ruiz: Left Leg",
         "Left Hamstring Strain",
         "Left Hamstring",
         "C Ana Ruiz: Left Hamstring Strain",
         "Back after 12 days: Leg Strain"},
        {"every word, without a side",
         {},
         eBodySide::None,
         "Leg",
         "C Ana Ruiz: Leg",
         "Hamstring Strain",
         "Hamstring",
         "C Ana Ruiz: Hamstring Strain",
         "Back after 12 days: Leg Strain"},
        {"a side on a part that has none",
         {.sided = false},
         eBodySide::Right,
         "Leg",
         "C Ana Ruiz: Leg",
         "Hamstring Strain",
         "Hamstring",
         "C Ana Ruiz: Hamstring Strain",
         "Back after 12 days: Leg Strain"},
        {"no kind of injury",
         {.type = eInjuryType::None},
         eBodySide::Left,
         "Left Leg",
         "C Ana Ruiz: Left Leg",
         "Left Hamstring",
         "Left Hamstring",
         "C Ana Ruiz: Left Hamstring",
         "Back after 12 days: Leg"},
        {"no body part",
         {.part = eBodyPart::None, .generalPart = eBodyPart::None},
         eBodySide::Left,
         "Strain",
         "C Ana Ruiz: Strain",
         "Strain",
         "Strain",
         "C Ana Ruiz: Strain",
         "Back after 12 days: Strain"},
    };
    for (const Case& check : cases) {
        // Names the row in any failure message, as all rows share the same expectations.
        SCOPED_TRACE(check.what);
        const PlayerInjury injury = Injury(check.words, check.side);
        EXPECT_EQ(injury.GetShortGeneralDescription(), check.shortGeneral);
        EXPECT_EQ(injury.GetGeneralDescription("Ana Ruiz", eZarvoTeamPosition::Catcher), check.general);
        EXPECT_EQ(injury.GetDetailedName(), check.detailedName);
        EXPECT_EQ(injury.GetGeneralName(), check.generalName);
        EXPECT_EQ(injury.GetDetailedDescription("Ana Ruiz", eZarvoTeamPosition::Catcher), check.detailed);
        EXPECT_EQ(injury.GetReturningDescription(), check.returning);
    }
}

TEST_F(InjuryTexts, AnAbsenceOfUpToTwoDaysReadsAsADayAndTheDaysLeftAsARangeFromThree) {
    // The limit is inclusive: exactly 2.0 days still reads "a day", while 2.01 already reads "2
    // days", with the fraction dropped from the text.
    EXPECT_EQ(Injury({}, eBodySide::None, 2.0f).GetReturningDescription(), "Back after a day: Leg Strain");
    EXPECT_EQ(Injury({.type = eInjuryType::None}, eBodySide::None, 2.0f).GetReturningDescription(),
              "Back after a day: Leg");
    EXPECT_EQ(Injury({}, eBodySide::None, 2.01f).GetReturningDescription(), "Back after 2 days: Leg Strain");

    const PlayerInjury injury = Injury({}, eBodySide::None, 14.0f);
    struct Case {
        engine::DateTime day;
        const char* length;
        const char* shortLength;
    };
    // From 14 days, three or more left read as a range of two either side: 14 gives 12 to 16, and
    // after 11 days 3 gives 1 to 5. Two or one left are given exactly. After 20 days the injury is
    // overdue by 6, and the text stays at one day.
    const Case cases[] = {
        {kGameDay, "12 to 16 days", "12-16 d"},  {kGameDay.AddDays(11), "1 to 5 days", "1-5 d"},
        {kGameDay.AddDays(12), "2 days", "2 d"}, {kGameDay.AddDays(13), "1 day", "1 d"},
        {kGameDay.AddDays(20), "1 day", "1 d"},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.day.ToString());
        EXPECT_EQ(injury.GetDurationString(check.day), check.length);
        EXPECT_EQ(injury.GetShortDurationString(check.day), check.shortLength);
    }
}

}  // namespace
}  // namespace game
