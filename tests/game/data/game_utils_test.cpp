/*
 * Pins down the results of a set of helper functions, grouped by what they need to run.
 * Arithmetic, formatting, record and random-number checks stand alone; node searches and file
 * handling run on the engine fixture; the player lists run on the database fixture. The file
 * checks share the user folder and the sorting check overwrites player statistics, so each sets up
 * its own starting state before it asserts anything.
 */
#include "game/data/game_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/data/players/player_data.h"
#include "support/game/database_test.h"

namespace game {
namespace {

// The first argument is the day asked about and the second the birth as a day number. Born on day
// 1156, the first of March 1903, a man asked about on 28 February 1923 is 19, and 20 a day later.
TEST(GameUtils, AgeCountsFromTheFirstOfJanuary1900AndWaitsForTheBirthday) {
    // Day 1155 is 28 February 1903, day 1156 the first of March.
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1900, 1, 1), 1), 0);
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1901, 1, 1), 366), 0);
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1923, 2, 28), 1155), 20);
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1923, 2, 28), 1156), 19);
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1923, 3, 1), 1156), 20);
    // The time of day plays no part: half past one on the birthday gives the same age as midnight.
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1923, 3, 1, 13, 30), 1156), 20);
}

TEST(GameUtils, PercentagesHaveThreeDecimalsAndNoLeadingZeroButAWholeOneHasTwo) {
    // The rows sit around the special case: 0.999 is just below one and loses its zero, 1.25 is
    // above and keeps its digit with three decimals, and exactly one alone gets two.
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {1.0f, "1.00"}, {0.999f, ".999"}, {0.5f, ".500"}, {0.0f, ".000"}, {1.25f, "1.250"}}) {
        EXPECT_EQ(Utils::GetPercentageFormat(value), text) << value;
    }
}

TEST(GameUtils, TheEasedBlendPassesTheMidpointAndFollowsItsSineBeyondTheEnds) {
    EXPECT_FLOAT_EQ(Utils::Slerp(2.0f, 6.0f, 0.0f), 2.0f);
    // The weight at 0.5 is one half, so 2 + (6 - 2) * 0.5 = 4. The input is not clamped: the last
    // check, at 2.0, returns to 2, where a clamped blend would stay at 6.
    EXPECT_FLOAT_EQ(Utils::Slerp(2.0f, 6.0f, 0.5f), 4.0f);
    EXPECT_FLOAT_EQ(Utils::Slerp(2.0f, 6.0f, 1.0f), 6.0f);
    // Half a period further on, the sine has come back to where it started.
    EXPECT_NEAR(Utils::Slerp(2.0f, 6.0f, 2.0f), 2.0f, 1e-5f);
}

TEST(GameUtils, AListWrittenIntoARecordReadsBackAndItsNamesAreNeverWrittenTwice) {
    Utils::SerializationRecord record;
    Utils::InitializeSerializedList(record, std::vector<int>{7, 9}, "count", "item");
    // Three entries for two items: the count, item0 and item1. The numbering starts at zero, which
    // is why item1 holds the 9.
    EXPECT_EQ(record.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(record.at("item1")), 9);

    // Starts longer than the stored list, so the check fails if reading appends or merely
    // overwrites the first two values.
    std::vector<int> read{1, 2, 3};
    Utils::InitializeDeserializedList(record, read, "count", "item");
    EXPECT_EQ(read, (std::vector<int>{7, 9}));

    // A second list under the same names would leave the first one's entries in place.
    EXPECT_THROW(Utils::InitializeSerializedList(record, std::vector<int>{4}, "count", "item"), std::invalid_argument);
    // The refused write has not touched the count, so the first list can still be read whole.
    EXPECT_EQ(std::any_cast<int>(record.at("count")), 2);

    Utils::SerializationRecord empty;
    Utils::InitializeSerializedList(empty, std::vector<std::string>{}, "n", "s");
    // An empty list has to clear its target too; the old entry must not survive.
    std::vector<std::string> none{"stale"};
    Utils::InitializeDeserializedList(empty, none, "n", "s");
    EXPECT_TRUE(none.empty());
}

TEST(GameUtils, TheNormalDrawCentresOnItsMeanWithItsSpread) {
    // A fixed seed makes the draws the same on each run, so the tolerances below cannot fail by
    // chance from one run to the next.
    engine::SeedRandom(11);
    constexpr int kDraws = 20000;
    double sum = 0.0;
    double squares = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        const double draw = Utils::RandGaussian(5.0f, 2.0f);
        // Stops at the first bad draw, because a single infinity or NaN would spoil both sums and
        // hide where it came from.
        ASSERT_TRUE(std::isfinite(draw));
        sum += draw;
        squares += draw * draw;
    }
    const double mean = sum / kDraws;
    // With a spread of 2 over 20000 draws the mean has a standard error of about 0.014, so 0.05
    // allows roughly three and a half of them.
    EXPECT_NEAR(mean, 5.0, 0.05);
    // The spread is the root of the mean square less the square of the mean, which needs just the
    // two running sums.
    EXPECT_NEAR(std::sqrt(squares / kDraws - mean * mean), 2.0, 0.05);
}

class GameUtilsOnTheScene : public EngineTest {};

TEST_F(GameUtilsOnTheScene, ANodeIsFoundByNameDepthFirstAndParentsBeforeTheirChildren) {
    engine::Node* root = engine::CreateNode("Stand");
    engine::Node* first = engine::CreateNode("Row", root);
    engine::Node* deep = engine::CreateNode("Seat", first);
    // The inner call makes a second Row, so both Row and Seat have several candidates and the
    // search order decides the answer.
    engine::CreateNode("Seat", engine::CreateNode("Row", root));
    // This Seat is the nearest to the root. A search level by level would return it; going depth
    // first finds the one under the first Row.
    engine::CreateNode("Seat", root);

    EXPECT_EQ(Utils::GetTransformByName("Stand", *root), root);
    EXPECT_EQ(Utils::GetTransformByName("Row", *root), first);
    EXPECT_EQ(Utils::GetTransformByName("Seat", *root), deep) << "the first child's line comes before later children";
    EXPECT_EQ(Utils::GetTransformByName("seat", *root), nullptr) << "names match exactly";
    EXPECT_EQ(Utils::GetTransformByName("Stand", *first), nullptr) << "only the node and what is below it";
}

TEST_F(GameUtilsOnTheScene, TheProcessIdFileHoldsAnIdAndTellsAMissingFileFromAnEmptyOrABrokenOne) {
    // Removes a file that may be left over, so that the first read really meets a missing one,
    // which reads as -1.
    Utils::DeletePIDFile();
    EXPECT_EQ(Utils::ReadPIDFile(), -1);
    // Given -1, the function writes the id of the running process.
    Utils::CreatePIDFile(-1);
    EXPECT_EQ(Utils::ReadPIDFile(), Utils::MyProcessId());
    EXPECT_TRUE(Utils::IsMyProcess(Utils::ReadPIDFile()));
    Utils::CreatePIDFile(4321);
    EXPECT_EQ(Utils::ReadPIDFile(), 4321) << "a new file replaces the old one";
    EXPECT_FALSE(Utils::IsMyProcess(4321));

    // Written directly to get contents that CreatePIDFile would not produce. The name must be the
    // one ReadPIDFile opens, or the 4321 from above would still be read.
    const engine::Path file = engine::UserFolder() / "_serverPID.txt";
    engine::WriteTextFile(file, "");
    // An empty file gives 0, which keeps it apart from the -1 of a missing one.
    EXPECT_EQ(Utils::ReadPIDFile(), 0);
    engine::WriteTextFile(file, "812\r\n99\r\n");
    EXPECT_EQ(Utils::ReadPIDFile(), 812) << "the first line";
    engine::WriteTextFile(file, "not a number\n");
    EXPECT_THROW(Utils::ReadPIDFile(), std::runtime_error);
    Utils::CreatePIDFile(7);
    Utils::DeletePIDFile();
    EXPECT_EQ(Utils::ReadPIDFile(), -1);
    // Deleting when there is no file has to be harmless.
    Utils::DeletePIDFile();
}

TEST_F(GameUtilsOnTheScene, MakingAFileWriteableLeavesItsOtherPermissionsAsTheyWere) {
    namespace fs = std::filesystem;
    const engine::Path file = engine::UserFolder() / "locked.txt";
    engine::WriteTextFile(file, "kept");
    // By default permissions replaces the whole set, so the file starts with exactly these two
    // bits; the comparisons below then show that the owner's write bit is added and nothing else
    // changes.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    Utils::MakeWriteable(file);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Utils::MakeWriteable(file);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << "a writeable file stays as it is";
    EXPECT_EQ(engine::ReadTextFile(file), "kept");
}

class GameUtilsOnTheDatabase : public DatabaseTest {};

TEST_F(GameUtilsOnTheDatabase, AClubsPlayersSortByTheirPlayedAndSimulatedTotalsAndKeepTheirOrderOnTies) {
    const std::vector<int> ids = Players().GetPlayerIdsByTeam(eTeam::KNG);
    // Four are needed so that the first, second, third and last player are different men.
    ASSERT_GE(ids.size(), 4u);
    for (const int id : ids) {
        // Both totals are cleared for each player because the sort adds them; shipped home runs
        // would otherwise upset the expected order.
        Players().GetPlayerStats(id)->SetPlayerStat(eStats::HomeRuns, eStatUpdateMode::eNormal, 0);
        Players().GetPlayerStats(id)->SetPlayerStat(eStats::HomeRuns, eStatUpdateMode::eSimulated, 0);
    }
    // The last player leads on his simulated games alone; the second and the third tie.
    Players().GetPlayerStats(ids[1])->SetPlayerStat(eStats::HomeRuns, eStatUpdateMode::eNormal, 3);
    // Three simulated home runs tie with the three played ones of the man before him, so the two
    // kinds must weigh the same.
    Players().GetPlayerStats(ids[2])->SetPlayerStat(eStats::HomeRuns, eStatUpdateMode::eSimulated, 3);
    Players().GetPlayerStats(ids.back())->SetPlayerStat(eStats::HomeRuns, eStatUpdateMode::eSimulated, 9);

    const auto idsOf = [](const std::vector<std::shared_ptr<PlayerStats>>& records) {
        std::vector<int> order;
        for (const auto& record : records) {
            order.push_back(record->Id());
        }
        return order;
    };
    const std::vector<int> descending =
        idsOf(Utils::GetTeamPlayerListSortedByStat(eTeam::KNG, eStats::HomeRuns, false));
    // Fatal on a mismatch, since the next check reads four entries from the front.
    ASSERT_EQ(descending.size(), ids.size());
    EXPECT_EQ((std::vector<int>(descending.begin(), descending.begin() + 4)),
              (std::vector<int>{ids.back(), ids[1], ids[2], ids[0]}));
    const std::vector<int> ascending = idsOf(Utils::GetTeamPlayerListSortedByStat(eTeam::KNG, eStats::HomeRuns, true));
    EXPECT_EQ(ascending.front(), ids[0]);
    // The totals end in 3, 3 and 9. The tied men stand in the same order as in the descending
    // list, so one list is not simply the other reversed.
    EXPECT_EQ((std::vector<int>(ascending.end() - 3, ascending.end())), (std::vector<int>{ids[1], ids[2], ids.back()}));
}

TEST_F(GameUtilsOnTheDatabase, FreeAgentsAndLegendsAreEveryPlayerOfTheirKindsInIdOrder) {
    const auto kindsOf = [](const std::vector<std::shared_ptr<PlayerData>>& players) {
        std::vector<ePlayerDataType> kinds;
        for (const auto& player : players) {
            kinds.push_back(player->PlayerType());
        }
        return kinds;
    };
    // Counts straight from the database, independently of the functions under test. Right kinds
    // alone would not show that nobody was left out; the matching totals do.
    const auto countOf = [&](std::initializer_list<ePlayerDataType> kinds) {
        return std::ranges::count_if(Players().GetAllPlayerIds(), [&](int id) {
            return std::ranges::count(kinds, Players().GetPlayerData(id)->PlayerType()) > 0;
        });
    };
    const auto inIdOrder = [](const std::vector<std::shared_ptr<PlayerData>>& players) {
        return std::ranges::is_sorted(players, {}, [](const auto& player) { return player->Id(); });
    };

    const auto freeAgents = Utils::GetFreeAgentPlayersData();
    EXPECT_FALSE(freeAgents.empty());
    EXPECT_EQ(std::ranges::count(kindsOf(freeAgents), ePlayerDataType::FreeAgent), freeAgents.size());
    EXPECT_EQ(freeAgents.size(), countOf({ePlayerDataType::FreeAgent}));
    EXPECT_TRUE(inIdOrder(freeAgents));

    const auto legends = Utils::GetLegendPlayersData();
    const auto kinds = kindsOf(legends);
    // Each player has one kind, so the two counts add up to the size just when no third kind has
    // slipped in.
    EXPECT_EQ(std::ranges::count(kinds, ePlayerDataType::AlumniLegend) +
                  std::ranges::count(kinds, ePlayerDataType::AlumniModern),
              legends.size());
    EXPECT_EQ(legends.size(), countOf({ePlayerDataType::AlumniLegend, ePlayerDataType::AlumniModern}));
    EXPECT_TRUE(inIdOrder(legends));
}

}  // namespace
}  // namespace game
