#include <gtest/gtest.h>

#include <string>

#include "game/data/player_data_manager.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using PlayerDataFacade = DatabaseTest;

// A data source that no mode sets: the records, figures and ratings refuse it by name, while the injuries, careers
// and trades, which only some modes keep, answer none as they do outside those modes.
TEST_F(PlayerDataFacade, AnUnknownDataSourceIsRefusedForRecordsAndAnswersNoneForWhatOnlyModesKeep) {
    const int id = Players().GetAllPlayerIds().front();
    constexpr auto kUnknown = static_cast<eDataSource>(7);
    Players().SetDataSource(kUnknown);

    const auto expectRefused = [](auto lookup, const char* name) {
        try {
            lookup();
            ADD_FAILURE() << name << " answered";
        } catch (const InvalidDataSourceException& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("DataSource ")) << message;
            EXPECT_TRUE(message.ends_with(" is not supported.")) << message;
        }
    };
    expectRefused([&] { Players().GetPlayerData(id); }, "the record");
    expectRefused([&] { Players().GetPlayerStats(id); }, "the figures");
    expectRefused([&] { Players().GetPlayerStatsRegularSeason(id); }, "the season's figures");
    expectRefused([&] { Players().GetPlayerBattingAttributes(id); }, "the batting ratings");
    expectRefused([&] { Players().GetPlayerPitchingAttributes(id); }, "the pitching ratings");
    expectRefused([&] { Players().GetPlayerFieldingAttributes(id); }, "the fielding ratings");

    EXPECT_EQ(Players().GetPlayerInjury(id), nullptr);
    EXPECT_EQ(Players().ClearPlayerInjury(id), nullptr);
    EXPECT_EQ(Players().GetPlayerProgress(id), nullptr);
    EXPECT_EQ(Players().GetPlayerTradeInfo(id), nullptr);
    EXPECT_TRUE(Players().GetAllInjuredPlayerIds().empty());

    Players().SetDataSource(eDataSource::Default);
    EXPECT_NE(Players().GetPlayerData(id), nullptr);
    EXPECT_EQ(Players().GetPlayerTradeInfo(id), nullptr) << "the database knows no trades";
}

}  // namespace
}  // namespace game
