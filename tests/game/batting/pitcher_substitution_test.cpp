#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/batting/substitutions/pitcher_substitution_utility.h"
#include "game/boot/records/sim_data_context.h"
#include "game/boot/records/substitution_thresholds.h"
#include "game/data/stats/team_player_stats.h"
#include "support/engine_test.h"

namespace game {
namespace {

using PitcherSubstitution = EngineTest;

TEST_F(PitcherSubstitution, WithoutStaminaLimitsNoPitcherIsTakenOutHoweverTiredOrHit) {
    auto& tuning = const_cast<SimDataContext&>(SimDataContext::Current());
    ASSERT_FALSE(tuning.StaminaSubThresholds.empty());
    const auto rows = std::exchange(tuning.StaminaSubThresholds, {});
    for (const float stamina : {0.0f, 10.0f, 100.0f}) {
        EXPECT_FALSE(PitcherSubstitutionUtility::ShouldPitcherSubstituteBasedOnRAT(stamina, 100.0f, 12)) << stamina;
    }
    tuning.StaminaSubThresholds = rows;
}

// Runs allowed bring the stamina limit nearer (the last row reached counts) and can make a change certain or
// impossible; chances of 100 and below nothing keep the draw out of it.
TEST_F(PitcherSubstitution, RunsAllowedRaiseTheStaminaBelowWhichThePitcherComesOut) {
    auto& tuning = const_cast<SimDataContext&>(SimDataContext::Current());
    const auto staminaRows =
        std::exchange(tuning.StaminaSubThresholds, {{.StaminaPercentOfMax = 30.0f, .SubPercentChance = 100.0f}});
    const auto runRows = std::exchange(tuning.RunsAllowedThresholds,
                                       {{.RunsAllowed = 0},
                                        {.RunsAllowed = 3, .StaminaMultiplier = 2.0f},
                                        {.RunsAllowed = 5, .StaminaMultiplier = 3.0f},
                                        {.RunsAllowed = 8, .StaminaMultiplier = 3.0f, .ProbabilityMultiplier = -1.0f}});
    struct Case {
        float stamina;
        int runs;
        bool comesOut;
    };
    for (const Case& check :
         {Case{40.0f, 0, false}, Case{30.0f, 0, true}, Case{40.0f, 2, false}, Case{40.0f, 4, true},
          Case{61.0f, 4, false}, Case{85.0f, 5, true}, Case{95.0f, 6, false}, Case{10.0f, 9, false}}) {
        EXPECT_EQ(PitcherSubstitutionUtility::ShouldPitcherSubstituteBasedOnRAT(check.stamina, 100.0f, check.runs),
                  check.comesOut)
            << check.stamina << "% after " << check.runs << " runs";
    }
    tuning.StaminaSubThresholds = staminaRows;
    tuning.RunsAllowedThresholds = runRows;
}

// The bar is lowered until two have passed, and each bar lists again whom a higher one let through. A man without a
// record of the game is told, and is never fresh enough; one without stamina to have is never fresh at all.
TEST_F(PitcherSubstitution, TheFreshestAreFoundBarByBarAsEachMansRecordOfTheGameStandsNow) {
    auto& tuning = const_cast<SimDataContext&>(SimDataContext::Current());
    const auto bars = std::exchange(tuning.StaminaFilterThresholds, {85.0f, 65.0f, 45.0f});
    TeamPlayerStats stats(0);
    const auto record = [&](int id, float max, float saved) {
        auto made = std::make_shared<PlayerStats>();
        made->InitRecord(id, max);
        made->SetSavedStamina(saved);
        stats.AddPlayer(made);
        return made;
    };
    const auto ids = [](const PitcherSubstitutionUtility::Pitchers& pitchers) {
        std::vector<int> listed;
        for (const auto& pitcher : pitchers) {
            listed.push_back(pitcher.PlayerId);
        }
        return listed;
    };
    const auto first = record(11, 100.0f, 90.0f);
    const auto second = record(12, 50.0f, 35.0f);   // 70%
    const auto third = record(13, 200.0f, 100.0f);  // 50%
    record(14, 0.0f, 0.0f);
    const PitcherSubstitutionUtility::Pitchers bullpen = {{14, -1}, {13, -1}, {12, -1}, {11, -1}};
    // As a simulated game does, each choice lists into the room the last one left, and must write it over whole.
    PitcherSubstitutionUtility::Pitchers room;
    const auto filter = [&](const PitcherSubstitutionUtility::Pitchers& pitchers) {
        PitcherSubstitutionUtility::FilterPitchersByStaminaThreshold(pitchers, stats, room);
        EXPECT_EQ(ids(room), ids(PitcherSubstitutionUtility::FilterPitchersByStaminaThreshold(pitchers, stats)));
        return ids(room);
    };
    const auto freshest = [&](const PitcherSubstitutionUtility::Pitchers& pitchers) {
        return ids(PitcherSubstitutionUtility::SelectPitchersWithHighestStaminaPercentage(pitchers, stats));
    };

    EXPECT_EQ(filter(bullpen), (std::vector{11, 12, 11}));
    EXPECT_EQ(freshest(bullpen), std::vector{11});

    // Between two choices the records change: the game goes on with the staminas they have then.
    first->SetSavedStamina(40.0f);
    third->SetSavedStamina(180.0f);
    EXPECT_EQ(filter(bullpen), (std::vector{13, 13, 12}));
    EXPECT_EQ(freshest(bullpen), std::vector{13});
    second->SetSavedStamina(45.0f);
    EXPECT_EQ(freshest(bullpen), (std::vector{13, 12}));

    // Nobody above the lowest bar: all three bars are tried, and whoever passed the last is left.
    third->SetSavedStamina(80.0f);
    second->SetSavedStamina(20.0f);
    EXPECT_EQ(filter(bullpen), std::vector<int>{});
    third->SetSavedStamina(92.0f);
    EXPECT_EQ(filter(bullpen), std::vector{13});

    ExpectError("Failed to find stat record for player id: 15");
    EXPECT_EQ(filter({{15, -1}, {13, -1}}), std::vector{13});
    EXPECT_EQ(freshest({{15, -1}, {14, -1}}), (std::vector{15, 14}));
    tuning.StaminaFilterThresholds = bars;
}

// A hand-made staff may be longer than any roster: its men are weighed as a short one's, each by his own record.
TEST_F(PitcherSubstitution, AStaffLongerThanAnyRosterIsWeighedManByMan) {
    auto& tuning = const_cast<SimDataContext&>(SimDataContext::Current());
    const auto bars = std::exchange(tuning.StaminaFilterThresholds, {85.0f, 65.0f, 45.0f});
    TeamPlayerStats stats(0);
    PitcherSubstitutionUtility::Pitchers staff;
    for (int id = 100; id < 140; ++id) {
        auto made = std::make_shared<PlayerStats>();
        made->InitRecord(id, 100.0f);
        made->SetSavedStamina(static_cast<float>(id - 50));  // 50% to 89%, the freshest last
        stats.AddPlayer(made);
        staff.push_back({id, -1});
    }
    std::swap(staff[5], staff[38]);  // 138 stands sixth, 105 near the end
    const auto ids = [](const PitcherSubstitutionUtility::Pitchers& pitchers) {
        std::vector<int> listed;
        for (const auto& pitcher : pitchers) {
            listed.push_back(pitcher.PlayerId);
        }
        return listed;
    };

    EXPECT_EQ(ids(PitcherSubstitutionUtility::FilterPitchersByStaminaThreshold(staff, stats)),
              (std::vector{138, 136, 137, 139}));
    EXPECT_EQ(ids(PitcherSubstitutionUtility::SelectPitchersWithHighestStaminaPercentage(staff, stats)),
              std::vector{139});
    tuning.StaminaFilterThresholds = bars;
}

}  // namespace
}  // namespace game
