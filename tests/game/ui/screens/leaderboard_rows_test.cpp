#include "game/ui/screens/leaderboard/leaderboard_rows.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/teams/team_extension.h"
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

// An empty board hides the row of the template and announces no new rows.
TEST_F(LeaderboardRows, AnEmptyBoardHidesTheFirstRowAndAnnouncesNoRows) {
    int changes = 0;
    engine::Trackable owner;
    board->OnRowsChanged.Add(&owner, [&changes] { ++changes; });
    Show(Board(2));
    ASSERT_EQ(changes, 1);
    board->DestroyInstantiatedRows();
    Show({});
    ASSERT_EQ(std::ssize(board->Rows()), 1);
    EXPECT_FALSE(board->Rows().front()->GetNode().IsActive());
    EXPECT_EQ(changes, 1);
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

/// A ranked board's row, with the club of the player's heart and his six figures.
class LeaderboardRowWithClub : public EngineTest {
protected:
    LeaderboardRowWithClub() {
        engine::ReadContext context("leaderboard row");
        _template.Read(engine::Json::Parse(R"({
          "type": "Template", "name": "Row",
          "components": [{"type": "LeaderboardRenderer", "rank": "Rank", "gamerTag": "Tag", "goldStrip": "Strip",
                          "icon": "Club", "stat": ["S0", "S1", "S2", "S3", "S4", "S5"]}],
          "children": [
            {"name": "Rank", "components": [{"type": "Label"}]},
            {"name": "Tag", "components": [{"type": "Label"}]},
            {"name": "Strip", "components": [{"type": "Sprite"}]},
            {"name": "Club", "components": [{"type": "Sprite"}]},
            {"name": "S0", "components": [{"type": "Label"}]}, {"name": "S1", "components": [{"type": "Label"}]},
            {"name": "S2", "components": [{"type": "Label"}]}, {"name": "S3", "components": [{"type": "Label"}]},
            {"name": "S4", "components": [{"type": "Label"}]}, {"name": "S5", "components": [{"type": "Label"}]}]
        })"),
                       context);
        row = _template.Instantiate()->GetComponent<LeaderboardRenderer>();
        club = row->GetNode().Find("Club")->GetComponent<engine::Sprite>();
    }

    engine::Template _template;
    LeaderboardRenderer* row = nullptr;
    engine::Sprite* club = nullptr;
};

// The club drawn is the player's own choice while it is one of the teams up to the game's own; no choice, or one past
// it, draws the game's own team, and only a choice shows a hidden icon.
TEST_F(LeaderboardRowWithClub, DrawsTheChosenClubOrTheGamesOwnTeam) {
    struct Case {
        std::int64_t favTeam;
        bool shownBefore;
        eTeam drawn;
        bool shown;
    };
    constexpr std::int64_t kThirdClub = 3;
    constexpr std::int64_t kHighWordSet = std::int64_t{1} << 32;
    const Case kCases[] = {
        {kThirdClub, false, static_cast<eTeam>(kThirdClub), true},
        {kHighWordSet + kThirdClub, false, static_cast<eTeam>(kThirdClub), true},
        {engine::ToInt(eTeam::Zarvo) + 5, false, eTeam::Zarvo, true},
        {-1, false, eTeam::Zarvo, false},
        {-1, true, eTeam::Zarvo, true},
    };
    for (const Case& test : kCases) {
        club->GetNode().SetActive(test.shownBefore);
        row->SetData({.Rank = 2, .FavTeam = test.favTeam, .GamerTag = "Fan"});
        EXPECT_EQ(club->SpriteName(), eTeamExtension::GetCodeName(test.drawn)) << test.favTeam;
        EXPECT_EQ(club->GetNode().IsActive(), test.shown) << test.favTeam;
    }
}

// A row without a rank is nobody's: it keeps what it showed.
TEST_F(LeaderboardRowWithClub, IgnoresARecordWithoutARank) {
    row->SetData({.Rank = 4, .GamerTag = "Ranked", .Wins = 7});
    row->SetData({.Rank = 0, .GamerTag = "Unranked", .Wins = 9});
    EXPECT_EQ(row->Data()->GamerTag, "Ranked");
    EXPECT_EQ(row->Stat()[0]->Text(), "7");
}

}  // namespace
}  // namespace game
