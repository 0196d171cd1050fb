/*
 * Checks the rules behind the roster rows as plain functions and records, without nodes, a
 * database or a sign-in. They cover which indicator and which position text a row gets, what a
 * copied record keeps, and how lists are ordered. The comparison tests build small records with
 * Row and read the resulting order as ids through SortedIds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/players/positions.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/roster_editor_rows.h"
#include "game/ui/screens/rosters/rosters_player_data.h"

namespace game {
namespace {

// A bound belongs to the stronger step on both sides: -5.0 is already Down3 and -4.9 is Down2,
// while 2.5 is Up2 and 2.4 is Up1. No change at all counts as Up1.
TEST(RatingChange, PicksTheIndicatorByTheSizeOfTheChangeWithTheBoundsGoingDown) {
    struct Case {
        float percent;
        std::string_view state;
    };
    for (const Case& test : {Case{-7.0f, "Down3"}, Case{-5.0f, "Down3"}, Case{-4.9f, "Down2"}, Case{-2.5f, "Down2"},
                             Case{-2.4f, "Down1"}, Case{-0.1f, "Down1"}, Case{0.0f, "Up1"}, Case{2.4f, "Up1"},
                             Case{2.5f, "Up2"}, Case{4.9f, "Up2"}, Case{5.0f, "Up3"}, Case{12.0f, "Up3"}}) {
        EXPECT_EQ(AttributeDelta::StateOf(test.percent), test.state) << test.percent;
    }
}

TEST(RosterRowPosition, StartersRelieversAndThePlainPitcherLabel) {
    using enum eZarvoTeamPosition;
    struct Case {
        bool isPitcher;
        bool showPForPitcher;
        int rotation;
        eZarvoTeamPosition position;
        std::string_view text;
    };
    // For pitchers the slot decides, not the position: 1 and 5 read "SP", while 6, -1 and 0 read
    // "RP", the last even with StartingPitcher. The plain "P" outranks the slot, and a fielder
    // ignores both the flag and the slot.
    for (const Case& test : {Case{true, false, 1, StartingPitcher, "SP"}, Case{true, false, 5, StartingPitcher, "SP"},
                             Case{true, false, 6, ReliefPitcher, "RP"}, Case{true, false, -1, ReliefPitcher, "RP"},
                             Case{true, false, 0, StartingPitcher, "RP"}, Case{true, true, 3, StartingPitcher, "P"},
                             Case{false, true, 3, Catcher, "C"}, Case{false, false, -1, Shortstop, "SS"}}) {
        EXPECT_EQ(
            RostersPlayerData::GetPositionText(test.isPitcher, test.showPForPitcher, test.rotation, test.position),
            test.text)
            << engine::EnumName(test.position) << " in slot " << test.rotation;
    }
}

// Copy is selective: identity, figures and the enabled flag carry over, while the slot returns to
// -1, the list index to 0 and the plain pitcher label to off.
TEST(RosterRowRecord, ACopyKeepsTheFiguresButNotTheRotationSlot) {
    RostersPlayerData starter;
    starter.PlayerId = 41;
    starter.PitcherRotation = 2;
    starter.ShowPForPitcher = true;
    starter.DataIndex = 7;
    starter.StrikeOuts = 88;
    starter.EarnedRunAverage = "3.12";
    starter.Enabled = true;

    const auto copy = starter.Copy();
    EXPECT_EQ(copy->PlayerId, 41);
    EXPECT_EQ(copy->StrikeOuts, 88);
    EXPECT_EQ(copy->EarnedRunAverage, "3.12");
    EXPECT_TRUE(copy->Enabled);
    EXPECT_EQ(copy->PitcherRotation, -1);
    EXPECT_FALSE(copy->ShowPForPitcher);
    EXPECT_EQ(copy->DataIndex, 0);
    EXPECT_EQ(copy->GetPositionText(true), "RP") << "a copied starter reads as a reliever";
}

// Fills just the fields that the comparisons below look at; the rest keep their defaults.
RostersPlayerData Row(int id, std::string first, std::string last, float innings, eZarvoTeamPosition position) {
    RostersPlayerData row;
    row.PlayerId = id;
    row.PlayerFirstName = std::move(first);
    row.PlayerLastName = std::move(last);
    row.InningsPitchedCurrentYear = innings;
    row.Position = position;
    return row;
}

// Takes the rows by value, so the caller's list keeps its order. The three-way result becomes a
// less-than for the sort, which does not keep equal rows in order, so the comparison itself has to
// settle ties.
std::vector<int> SortedIds(std::vector<RostersPlayerData> rows,
                           int (*compare)(const RostersPlayerData&, const RostersPlayerData*)) {
    std::ranges::sort(rows, [compare](const RostersPlayerData& first, const RostersPlayerData& second) {
        return compare(first, &second) < 0;
    });
    std::vector<int> ids;
    for (const RostersPlayerData& row : rows) {
        ids.push_back(row.PlayerId);
    }
    return ids;
}

TEST(RosterRowOrder, PitchersByInningsThenByNameThenById) {
    using enum eZarvoTeamPosition;
    const std::vector<RostersPlayerData> staff = {
        Row(4, "Odell", "Brask", 40.0f, ReliefPitcher), Row(1, "Tam", "Quill", 120.5f, StartingPitcher),
        Row(3, "Abe", "Brask", 40.0f, ReliefPitcher), Row(2, "Abe", "Brask", 40.0f, ReliefPitcher),
        Row(5, "Lio", "Arden", 40.0f, StartingPitcher)};
    // The 120.5 innings put 1 first. The other four tie at 40, so Arden comes before Brask, Abe
    // before Odell, and the two Abe Brasks go by id, 2 before 3.
    EXPECT_EQ(SortedIds(staff, &RostersPlayerDataExtension::PitchingCompareTo), (std::vector{1, 5, 2, 3, 4}));
    // A record compared with null gives 1, so it ranks after nothing at all.
    EXPECT_EQ(RostersPlayerDataExtension::PitchingCompareTo(staff[0], nullptr), 1);
}

TEST(RosterRowOrder, FieldersByPositionWithEveryPitcherSharingTheLastPlace) {
    using enum eZarvoTeamPosition;
    const std::vector<RostersPlayerData> roster = {
        Row(1, "Cy", "Voss", 0.0f, StartingPitcher), Row(2, "Ned", "Hale", 0.0f, Shortstop),
        Row(3, "Bo", "Akers", 0.0f, ReliefPitcher), Row(4, "Ira", "Penn", 0.0f, Catcher),
        Row(5, "Jo", "Dane", 0.0f, FirstBase)};
    // Catcher, first base and shortstop give 4, 5, 2. Starter and reliever share one place, so
    // their names decide and Akers, 3, comes before Voss, 1.
    EXPECT_EQ(SortedIds(roster, &RostersPlayerDataExtension::FieldingCompareTo), (std::vector{4, 5, 2, 3, 1}));
    EXPECT_EQ(RostersPlayerDataExtension::FieldingCompareTo(roster[0], nullptr), 1);
}

TEST(RosterListOrder, SurnamesGoAsInADictionaryAndNamesakesKeepTheirOrder) {
    const auto row = [](int id, std::string lastName) {
        auto record = std::make_shared<RostersPlayerData>();
        record->PlayerId = id;
        record->PlayerLastName = std::move(lastName);
        return record;
    };
    // Comparing bytes would put the lower-case "de Luz" and the accented "Ávila" behind "Zuniga".
    // Here case and accent do not push them back, and the two Bakers stay in the order they came,
    // 3 before 6.
    RosterEditorRows::Records records = {row(1, "Zuniga"), row(2, "de Luz"), row(3, "Baker"),
                                         row(4, "Ávila"),  row(5, "Diaz"),   row(6, "Baker")};
    RosterEditorRows::SortByLastName(records);
    std::vector<int> order;
    for (const auto& record : records) {
        order.push_back(record->PlayerId);
    }
    EXPECT_EQ(order, (std::vector<int>{4, 3, 6, 2, 5, 1}));
}

}  // namespace
}  // namespace game
