#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/batting/substitutions/pitcher_substitution_utility.h"
#include "game/boot/records/sim_data_context.h"
#include "game/boot/records/substitution_thresholds.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/team_player_stats.h"
#include "support/engine_test.h"
#include "support/game/database_test.h"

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

// The last row is the highest limit, and a pitcher above it stays in even where an earlier row reaches higher.
TEST_F(PitcherSubstitution, APitcherFresherThanTheLastRowsLimitStaysIn) {
    auto& tuning = const_cast<SimDataContext&>(SimDataContext::Current());
    const auto staminaRows =
        std::exchange(tuning.StaminaSubThresholds, {{.StaminaPercentOfMax = 60.0f, .SubPercentChance = 100.0f},
                                                    {.StaminaPercentOfMax = 30.0f, .SubPercentChance = 100.0f}});
    const auto runRows = std::exchange(tuning.RunsAllowedThresholds, {});
    EXPECT_FALSE(PitcherSubstitutionUtility::ShouldPitcherSubstituteBasedOnRAT(40.0f, 100.0f, 0));
    EXPECT_TRUE(PitcherSubstitutionUtility::ShouldPitcherSubstituteBasedOnRAT(30.0f, 100.0f, 0));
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

/// Four men of one club, each rated alike on the four pitching ratings, as a simulated game hands them in.
class PitcherChoice : public support::DatabaseTest, public PitcherSubstitutionUtility::SimulatedRatings {
protected:
    PitcherChoice()
        : _tuning(const_cast<SimDataContext&>(SimDataContext::Current())),
          _savedInningsCheck(_tuning.PitcherSubInningsRemainingCheck),
          _savedLosingRuns(_tuning.PitcherSubLosingRunsMultiplier) {
        const std::vector<int> club = Players().GetPlayerIdsByTeam(eTeam::KNG);
        for (int place = 0; place < 4; ++place) {
            ids.push_back(club.at(static_cast<std::size_t>(place)));
        }
        _tuning.PitcherSubInningsRemainingCheck = 4.0f;
        _tuning.PitcherSubLosingRunsMultiplier = 1.0f;
    }
    ~PitcherChoice() override {
        _tuning.PitcherSubInningsRemainingCheck = _savedInningsCheck;
        _tuning.PitcherSubLosingRunsMultiplier = _savedLosingRuns;
    }

    float PitchingRating(int playerId, eAttributes) const override { return _ratings.at(playerId); }

    void Rate(int place, float rating) { _ratings[ids.at(place)] = rating; }
    void Rest(int place, float stamina) {
        auto& record = _records[ids.at(place)];
        if (!record) {
            record = std::make_shared<PlayerStats>();
            record->InitRecord(ids.at(place), 100000.0f);
            stats.AddPlayer(record);
        }
        record->SetSavedStamina(stamina);
    }
    PitcherSubstitutionUtility::Pitchers Staff(std::initializer_list<int> places) const {
        PitcherSubstitutionUtility::Pitchers staff;
        for (const int place : places) {
            staff.push_back({ids.at(place), -1});
        }
        return staff;
    }
    int Chosen(const PitcherSubstitutionUtility::Pitchers& candidates, const PitcherSubstitutionUtility::Pitchers& all,
               int deficit, int inning) const {
        const auto chosen =
            PitcherSubstitutionUtility::SelectSubstitutePitcher(candidates, all, stats, deficit, inning, this);
        return chosen ? chosen->Id() : -1;
    }
    /// The stamina for the innings from `inning` (from 0) to the end of the ninth, and one more.
    float ToFinishFrom(int inning) const {
        return static_cast<float>((10 - inning) * _tuning.AvgPitchesPerInning) *
               PitcherSubstitutionUtility::GetAvergePitchCost(GlobalData::Instance()->RosterSize());
    }

    std::vector<int> ids;
    TeamPlayerStats stats{0};

private:
    SimDataContext& _tuning;
    const float _savedInningsCheck;
    const float _savedLosingRuns;
    std::map<int, float> _ratings;
    std::map<int, std::shared_ptr<PlayerStats>> _records;
};

TEST_F(PitcherChoice, EarlyOrFarBehindOnlyTheArmsThatLastAreWeighedAndAGameLostGoesToTheWeakest) {
    // In the fourth inning, with six innings left, an arm that lasts has seven innings' worth.
    const float lasts = ToFinishFrom(3);
    Rate(0, 80.0f);
    Rest(0, lasts + 1.0f);
    Rate(1, 60.0f);
    Rest(1, lasts);
    Rate(2, 95.0f);
    Rest(2, lasts - 1.0f);
    Rate(3, 40.0f);
    Rest(3, 90000.0f);
    const auto candidates = Staff({0, 1, 2});
    const auto all = Staff({0, 1, 2, 3});

    // Late and level the best of them comes in, however tired.
    EXPECT_EQ(Chosen(candidates, all, 0, 6), ids[2]);
    // Early, the best of those who can last; seven down with six innings left, the weaker of them.
    EXPECT_EQ(Chosen(candidates, all, 5, 3), ids[0]);
    EXPECT_EQ(Chosen(candidates, all, 7, 3), ids[1]);
    // Nobody among them lasts: the freshest of the whole bullpen comes in.
    EXPECT_EQ(Chosen(Staff({2}), all, 7, 3), ids[3]);
    EXPECT_EQ(Chosen({}, {}, 7, 3), -1);

    // In the ninth an arm must last two innings' worth.
    const float twoInnings = ToFinishFrom(8);
    Rest(0, twoInnings);
    Rest(1, twoInnings * 0.75f);
    const auto finishers = PitcherSubstitutionUtility::FilterPitchersByStaminaToFinishGame(Staff({0, 1}), stats, 8);
    ASSERT_EQ(finishers.size(), 1u);
    EXPECT_EQ(finishers.front().PlayerId, ids[0]);
}

TEST_F(PitcherChoice, OfEquallyRatedArmsTheLaterIsChosenEitherWay) {
    for (int place = 0; place < 3; ++place) {
        Rate(place, 70.0f);
        Rest(place, 500.0f);
    }
    const auto staff = Staff({0, 1, 2});
    EXPECT_EQ(PitcherSubstitutionUtility::SelectPitcherByAggregate(staff, stats, true, this)->Id(), ids[2]);
    EXPECT_EQ(PitcherSubstitutionUtility::SelectPitcherByAggregate(staff, stats, false, this)->Id(), ids[2]);
    Rate(1, 71.0f);
    EXPECT_EQ(PitcherSubstitutionUtility::SelectPitcherByAggregate(staff, stats, true, this)->Id(), ids[1]);
    EXPECT_EQ(PitcherSubstitutionUtility::SelectPitcherByAggregate(staff, stats, false, this)->Id(), ids[2]);
    EXPECT_EQ(PitcherSubstitutionUtility::SelectPitcherByAggregate({}, stats, true, this), nullptr);
}

}  // namespace
}  // namespace game
