/*
 * Brings the saved progress to a given state, from an empty profile to a finished bracket, and
 * checks which face the main menu's season tiles then show. The tests with progress share one
 * order: play or simulate, note the expected values, restart, boot to the main menu, then look
 * nodes up by path. The restart matters because the tiles must draw from what was saved, not from
 * objects left in memory. Layout checks compare rectangles of drawn text with the picture beside
 * it and put the language back to English afterwards.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"
#include "game/boot/records/global_data.h"
#include "game/data/teams/team_extension.h"
#include "game/localization/localization_manager.h"
#include "game/localization/system_language.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/season.h"
#include "game/ui/screens/season_hub/league_standings_row_info.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using enum eGameFlowContext;

/// The faces of the main menu's season tiles, drawn from the saved progress.
class SeasonTiles : public ScenarioTest {
protected:
    // A path that finds no node counts as not shown, just like an inactive node. When a node is
    // renamed in the scene, rename it here too, since a check that expects false would go on
    // passing with the old path.
    static bool IsShown(std::string_view path) {
        const engine::Node* node = engine::FindNode(path);
        return node != nullptr && node->IsActiveInHierarchy();
    }
    // The path must name an existing node with a label, as nothing is checked before the
    // dereference. The text is returned whether or not the node is visible.
    static std::string TextOf(std::string_view path) {
        return engine::FindNode(path)->GetComponent<engine::Label>()->Text();
    }

    /// Where a label's text is drawn, as its alignment places it in its box.
    static engine::UiRect DrawnText(const engine::Label& label) {
        const engine::UiRect box = label.WorldRect();
        // The printed size is in the label's local units, so it is scaled by world size over local
        // size. A text 80 wide in a local box of 200 that covers 100 in the world is 40 wide
        // there. The lower bound of 1 keeps an empty box from dividing by zero.
        const engine::Vec2 printed =
            label.PrintedSize() * box.Size() / glm::max(label.LocalRect().Size(), engine::Vec2(1.0f));
        // The alignment's numeric value becomes a share of the free width: 0 gives 0, 1 gives 0.5
        // and 2 gives 1. With a box 100 wide and a text 40 wide the left edge moves by 0, 30 or
        // 60. Vertically the text is taken as centred whatever the alignment.
        const float alignment = 0.5f * static_cast<float>(label.Alignment());
        const engine::Vec2 corner(box.min.x + (box.Size().x - printed.x) * alignment,
                                  box.Center().y - printed.y * 0.5f);
        return {corner, corner + printed};
    }

    /// The tile's title stays clear of the tile's picture in every language the game speaks.
    void ExpectTitleClearOfIcon(std::string_view tile, std::string_view titleKey) {
        engine::Label& title = *engine::FindNode(fmt::format("{}/Label", tile))->GetComponent<engine::Label>();
        const engine::Widget& icon =
            *engine::FindNode(fmt::format("{}/Art/Icon", tile))->GetComponent<engine::Widget>();
        for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::Spanish,
                                              SystemLanguage::German, SystemLanguage::Japanese}) {
            LocalizationManager::Instance()->SetOverrideLanguage(language);
            // The title is set by hand from its key, so the check does not depend on the tile
            // refreshing its own text. The frames that follow let the new text settle before it is
            // measured.
            title.SetText(engine::Localize(titleKey));
            RunFrames(3);
            // An expectation rather than an assertion, so one failing language neither hides the
            // others nor skips the return to English below.
            EXPECT_FALSE(DrawnText(title).Overlaps(icon.WorldRect()))
                << title.Text() << " runs into the picture in " << engine::EnumName(language);
        }
        LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::English);
        title.SetText(engine::Localize(titleKey));
        RunFrames(3);
    }
};

TEST_F(SeasonTiles, AFreshProfileShowsNoFace) {
    probe::BootToMainMenu(*this);
    for (const char* face :
         {"Franchise/TwoLogo", "Franchise/Transition", "Postseason/TwoLogo", "Postseason/Transition"}) {
        EXPECT_FALSE(IsShown(face)) << face;
    }
}

TEST_F(SeasonTiles, ARegularSeasonShowsTheStandingsOfTheUsersDivision) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    // Copied by value before the restart, because the franchise reference belongs to the session
    // that the restart ends.
    const std::vector<StandingsEntry> division = franchise.CurrentSeason()->GenerateStandings(
        eTeamExtension::GetLeague(eTeam::SOL))[static_cast<std::size_t>(eTeamExtension::GetDivision(eTeam::SOL))];

    Restart();
    probe::BootToMainMenu(*this);
    EXPECT_TRUE(IsShown("Franchise/Standings"));
    EXPECT_FALSE(IsShown("Franchise/TwoLogo"));
    EXPECT_FALSE(IsShown("Franchise/Transition"));
    const engine::Node& rows = *engine::FindNode("Franchise/Standings/Rows");
    // Must stop the test on a mismatch, since the loop uses the row number as an index into the
    // division.
    ASSERT_EQ(rows.ChildCount(), static_cast<int>(division.size()));
    for (int row = 0; row < rows.ChildCount(); ++row) {
        const auto* line = rows.Child(row).GetComponent<LeagueStandingsRowInfo>();
        EXPECT_EQ(line->data.Team(), division[row].Team());
        // Compared on each row, so the highlight must be on for the user's club and off for the
        // others.
        EXPECT_EQ(rows.Child(row).Find("Highlight")->IsActive(), division[row].Team() == eTeam::SOL);
    }
    ExpectTitleClearOfIcon("Franchise", "ContinueFranchiseLabel");
}

// The figures of the division's standings stand under the titles of their columns, which stay clear of the tile's
// picture; the tile showed the figures without saying what they were.
TEST_F(SeasonTiles, TheStandingsOfTheUsersDivisionStandUnderTheTitlesOfTheirColumns) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    probe::BootToMainMenu(*this);
    ASSERT_TRUE(IsShown("Franchise/Standings"));
    const engine::Node& rows = *engine::FindNode("Franchise/Standings/Rows");
    ASSERT_GT(rows.ChildCount(), 0);
    const engine::UiRect icon = engine::FindNode("Franchise/Art/Icon")->GetComponent<engine::Widget>()->WorldRect();
    const engine::UiRect title = DrawnText(*engine::FindNode("Franchise/Label")->GetComponent<engine::Label>());
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Japanese}) {
        LocalizationManager::Instance()->SetOverrideLanguage(language);
        RunFrames(3);
        // The first pair is spelt out so that the list's element type can be deduced; the bare
        // braces after it rely on that.
        for (const auto& [head, figure] : {std::pair{"W", "Wins"}, {"L", "Losses"}, {"GB", "GamesBack"}}) {
            const engine::Node* titled = engine::FindNode(fmt::format("Franchise/Standings/Head/{}", head));
            ASSERT_NE(titled, nullptr) << "no title over " << figure;
            const engine::Label& caption = *titled->GetComponent<engine::Label>();
            const engine::UiRect drawn = DrawnText(caption);
            ASSERT_FALSE(caption.Text().empty()) << head;
            EXPECT_FALSE(drawn.Overlaps(icon)) << caption.Text() << " in " << engine::EnumName(language);
            for (int row = 0; row < rows.ChildCount(); ++row) {
                const engine::UiRect cell = rows.Child(row).Find(figure)->GetComponent<engine::Widget>()->WorldRect();
                // Columns line up by the right edges of their boxes, within one unit: 412.4 over
                // 413.0 passes, 411.5 does not. The overlap check below uses the drawn text
                // instead.
                EXPECT_NEAR(caption.WorldRect().max.x, cell.max.x, 1.0f) << head << " over row " << row;
                EXPECT_FALSE(drawn.Overlaps(cell)) << head << " runs into row " << row;
            }
        }
    }
    LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::English);
    const engine::Node& last = rows.Child(rows.ChildCount() - 1);
    EXPECT_FALSE(DrawnText(*last.Find("Name")->GetComponent<engine::Label>()).Overlaps(title))
        << "the last club runs into the tile's title";
}

TEST_F(SeasonTiles, AFinishedRegularSeasonShowsHowItEnded) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = 30});
    // Filled by the call because its signature asks for it; only the returned answer is used here.
    bool wildCard = false;
    const bool advances = franchise.CurrentSeason()->UserWillAdvanceToPostseason(wildCard);
    const int year = franchise.CurrentSeason()->CurrentYear();

    Restart();
    probe::BootToMainMenu(*this);
    EXPECT_TRUE(IsShown("Franchise/Transition"));
    EXPECT_FALSE(IsShown("Franchise/TwoLogo"));
    EXPECT_FALSE(IsShown("Postseason/Transition"));
    const std::string subtitle = TextOf("Franchise/Transition/SubTitle");
    // The simulated result decides the branch. A club that is out has one exact sentence to match,
    // while for one that advances only the year must appear somewhere in the subtitle.
    if (!advances) {
        EXPECT_EQ(subtitle, fmt::format(fmt::runtime(engine::Localize("EndOfRegularSeasonYear")), year));
    } else {
        EXPECT_NE(subtitle.find(std::to_string(year)), std::string::npos) << subtitle;
    }
    ExpectTitleClearOfIcon("Franchise", "ContinueFranchiseLabel");
}

TEST_F(SeasonTiles, AStandAlonePostseasonShowsTheUsersSeries) {
    constexpr eTeam kUserClub{9};
    // An upper bound of 600 seconds counted in frames, for example 36,000 at 60 frames per second.
    constexpr int kFrameLimit = 600 * probe::kFramesPerSecond;
    probe::BootToMainMenu(*this);
    User& user = *Session::Current().MainUser();
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    std::shared_ptr<Postseason> postseason = user.GameProgress()->StandalonePostseason();
    postseason->Clear();
    probe::RunRoutine(*this, postseason->SetupRandom(kUserClub, GlobalData::kFullRosterSize, eRosterType::Original),
                      "the draw of the bracket", kFrameLimit);
    // Autosave is not turned on in this test, so the bracket is saved by hand, and before the
    // restart, for the tile to find it.
    user.SavePostseasonData();
    const std::shared_ptr<PostseasonSeries> series = postseason->GetUserSeries();
    ASSERT_NE(series, nullptr);
    const std::string away = eTeamExtension::GetCodeName(series->GetTeam(TeamSide::Away, 0));
    const std::string home = eTeamExtension::GetCodeName(series->GetTeam(TeamSide::Home, 0));

    Restart();
    probe::BootToMainMenu(*this);
    EXPECT_TRUE(IsShown("Postseason/TwoLogo"));
    EXPECT_FALSE(IsShown("Postseason/Transition"));
    EXPECT_FALSE(IsShown("Postseason/TwoLogo/Teams/Away/AwayRecord"));
    // The heading is fixed, so it holds only for a club whose first series carries this title;
    // changing kUserClub may call for another key.
    EXPECT_EQ(TextOf("Postseason/TwoLogo/Details/Top"), engine::Localize("NewsPaperALWC"));
    // The away club stands on the left, and both counts are 0 because no game of the user's series
    // has been simulated.
    EXPECT_EQ(TextOf("Postseason/TwoLogo/Details/Bottom"), away + " 0 - 0 " + home);
    ExpectTitleClearOfIcon("Postseason", "ContinuePostseasonLabel");
}

// Once the user's club is out and the bracket played to its champion, the tile says so in three lines, which push its
// title up towards the trophy.
TEST_F(SeasonTiles, AStandAlonePostseasonPlayedToItsChampionSaysSoClearOfTheTrophy) {
    constexpr eTeam kUserClub{9};
    constexpr int kFrameLimit = 600 * probe::kFramesPerSecond;
    probe::BootToMainMenu(*this);
    User& user = *Session::Current().MainUser();
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    std::shared_ptr<Postseason> postseason = user.GameProgress()->StandalonePostseason();
    postseason->Clear();
    probe::RunRoutine(*this, postseason->SetupRandom(kUserClub, GlobalData::kFullRosterSize, eRosterType::Original),
                      "the draw of the bracket", kFrameLimit);
    // Ends early once the season reports itself complete. Reaching the cap of 30 does not fail the
    // test; it only keeps the loop finite.
    for (int game = 0; game < 30 && !postseason->EntireSeasonComplete(); ++game) {
        probe::RunRoutine(*this, postseason->SimCurrentUserGame(), "the user's game", kFrameLimit);
    }
    // Runs however the loop ended, so the series without the user's club are also played before
    // the save.
    probe::RunRoutine(*this, postseason->SimRemainderOfPlayoffs(), "the rest of the bracket", kFrameLimit);
    user.SavePostseasonData();

    Restart();
    probe::BootToMainMenu(*this);
    // Stops here if the face is missing, as the title's position would then say nothing about the
    // finished bracket's layout.
    ASSERT_TRUE(IsShown("Postseason/Transition"));
    EXPECT_FALSE(IsShown("Postseason/TwoLogo"));
    ExpectTitleClearOfIcon("Postseason", "ContinuePostseasonLabel");
}

}  // namespace
}  // namespace game
