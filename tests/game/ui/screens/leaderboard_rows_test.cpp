#include "game/ui/screens/leaderboard/leaderboard_rows.h"

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ui/models/device_model.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A board's list as a screen's template lays it out: the first row stands in the template, the others are copied
/// from it below.
class LeaderboardRows : public EngineTest {
protected:
    explicit LeaderboardRows(const char* rowTemplate = "\"Rows/Row\"") {
        engine::ReadContext context("leaderboard rows");
        _template.Read(engine::Json::Parse(std::string(R"({
          "type": "Template", "name": "Board",
          "components": [{"type": "LeaderboardBaseVariables", "_rowTemplate": )") +
                                           rowTemplate + R"(}],
          "children": [
            {"name": "Rows", "children": [
              {"name": "Row",
               "components": [{"type": "LeaderboardRenderer", "rank": "Rank", "gamerTag": "Tag", "goldStrip": "Strip"},
                              {"type": "KeyNavigation"}, {"type": "HitArea"}],
               "children": [
                 {"name": "Rank", "components": [{"type": "Label"}]},
                 {"name": "Tag", "components": [{"type": "Label"}]},
                 {"name": "Strip", "components": [{"type": "Sprite"}]}]}]}]
        })"),
                       context);
        board = _template.Instantiate()->GetComponent<LeaderboardBaseVariables>();
    }

    static std::vector<LeaderboardData> Board(int entries) {
        std::vector<LeaderboardData> list;
        for (int index = 0; index < entries; ++index) {
            list.push_back(
                {.Rank = static_cast<std::uint32_t>(index + 1), .GamerTag = "Player " + std::to_string(index)});
        }
        return list;
    }

    void Show(const std::vector<LeaderboardData>& list) {
        board->InstantiateRows(list, kVisibleRows, Device::LocalPadDevice1);
    }

    /// How far below the first row each built row sits, in rows.
    std::vector<float> Places() const {
        const float top = board->Rows().front()->GetNode().LocalPosition().y;
        std::vector<float> places;
        for (const LeaderboardRenderer* row : board->Rows()) {
            places.push_back((top - row->GetNode().LocalPosition().y) / kRowOffset);
        }
        return places;
    }

    static constexpr int kVisibleRows = 15;
    static constexpr float kRowOffset = 80.0f;

    engine::Template _template;
    LeaderboardBaseVariables* board = nullptr;
};

TEST_F(LeaderboardRows, ALongBoardShowsItsFirstRowsAndANamelessEntryLeavesItsPlaceEmpty) {
    std::vector<LeaderboardData> list = Board(20);
    Show(list);
    EXPECT_EQ(std::ssize(board->Rows()), kVisibleRows);

    list[3].GamerTag.clear();
    board->DestroyInstantiatedRows();
    Show(list);
    const std::vector<float> expected = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    EXPECT_EQ(Places(), expected);
    EXPECT_EQ(board->Rows()[3]->Data()->GamerTag, "Player 4");
}

TEST_F(LeaderboardRows, ABoardOfOneKeepsAnEmptyHiddenRowBelowIt) {
    Show(Board(1));
    ASSERT_EQ(std::ssize(board->Rows()), 2);
    EXPECT_EQ(Places(), (std::vector<float>{0, 1}));
    EXPECT_TRUE(board->Rows()[0]->GetNode().IsActive());
    EXPECT_FALSE(board->Rows()[1]->GetNode().IsActive());
    EXPECT_FALSE(board->Rows()[1]->Data());
}

class LeaderboardWithoutARow : public LeaderboardRows {
protected:
    LeaderboardWithoutARow() : LeaderboardRows("null") {}
};

// A page that comes for a list without its row is reported and leaves the list as it was, and the list can still be
// cleared and switched.
TEST_F(LeaderboardWithoutARow, ReportsAPageAndKeepsNoRows) {
    ExpectError("This thing was null on the callback");
    Show(Board(3));
    EXPECT_TRUE(board->Rows().empty());
    board->DestroyInstantiatedRows();
    EXPECT_TRUE(board->Rows().empty());
    board->EnableLeaderboardRows(false);
}

}  // namespace
}  // namespace game
