/*
 * Boots the game to its main menu, walks by key presses and clicks to the roster file list, and
 * checks what a player would see there. The fixture reads the screen from two sides: which row the
 * primary device has selected, and which rows are drawn as focused. The tests that walk the list
 * compare the two after each key press, so a cursor and a highlight that drift apart are caught.
 * Screens change over several frames, so a key is pressed only after waiting for the screen, and
 * usually after a short settling time too.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "game/boot/boot_manager.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/screens/roster_files/manage_roster_list_menu_ui_view.h"
#include "game/ui/screens/roster_files/manage_roster_list_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/navbar_manager.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

class RosterFileListLook : public ScenarioTest {
protected:
    static User& MainUser() { return *Session::Current().MainUser(); }
    // Dereferences the factory's pointer without a check, so call it only after the list screen
    // has been reached.
    static ManageRosterListView& List() { return *UIScreenFactory::ManageRosterListViewInstance(); }

    void SaveRosterFile(const std::string& name) {
        bool isSaved = false;
        // The callback writes to a local by reference. The wait below keeps that local alive until
        // the save has reported back, and lets callers open the list knowing that the file exists.
        MainUser().SaveCurrentTeamListAsRoster(name, eRosterType::Original, [&] { isSaved = true; });
        RunUntil([&] { return isSaved; }, "the roster file " + name);
    }

    /// The rows that are drawn with the focus colour, by their place in the list.
    static std::vector<int> FocusedRows() {
        // Collects every lit row instead of stopping at the first. Compared with a one-element
        // vector, the result then fails both when no row is lit and when an old row stays lit
        // beside the new one.
        std::vector<int> focused;
        const auto& rows = List().Menu()->buttons;
        for (int index = 0; index < std::ssize(rows); ++index) {
            const auto* look = rows[index]->GetComponent<engine::Button>();
            // A row counts once it is more than halfway to the focus look: 0.7 is in, 0.3 is out.
            // Rows without a button component are skipped.
            if (look != nullptr && look->FocusAmount() > 0.5f) {
                focused.push_back(index);
            }
        }
        return focused;
    }

    static int SelectedRow() {
        // The selection can be null or a node outside the list. Both give -1, which equals no row
        // index, so a comparison with an expected row fails.
        const engine::Node* selected = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        const auto& rows = List().Menu()->buttons;
        const auto found = std::ranges::find(rows, selected);
        return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    }

    /// Whether an active label holds the text, whatever its case.
    static bool ShowsText(const std::string& text) {
        // Hidden labels are passed over, since text left on an inactive screen is not shown. The
        // match is on a part of the label, so a title inside a longer line counts too.
        return std::ranges::any_of(engine::FindComponents<engine::Label>(), [&text](const engine::Label* label) {
            return label->GetNode().IsActiveInHierarchy() &&
                   engine::ToUpper(label->Text()).find(engine::ToUpper(text)) != std::string::npos;
        });
    }
};

TEST_F(RosterFileListLook, FromTheHubTheTitleNamesTheListAndTheFocusFollowsTheCursorToEveryRow) {
    probe::BootToMainMenu(*this);
    SaveRosterFile("Custom Roster A");
    SaveRosterFile("Custom Roster B");
    // The cursor starts on the first row and goes down to rows copied from it.
    MainUser().SetActiveRosterName("Custom Roster B");
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    Press(Key::Down);
    Press(Key::Right);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageRosterListLoadDeleteContext);
    // Reaching the context is not enough: keys count only once the list takes input, and rows can
    // be compared only once the entries are filled.
    RunUntil([] { return List().InputEnabled() && !List().Entries().empty(); }, "the roster file list");
    RunSeconds(0.5f);

    EXPECT_TRUE(ShowsText(engine::Localize("ManageRosterListLoadDeleteTitle")));
    EXPECT_TRUE(ShowsText(engine::Localize("TitlebarManageRosters")));
    // The two saved files and one row that is there without them. The walk below needs exactly
    // three rows, so the test stops here if the count differs.
    ASSERT_EQ(List().Menu()->buttons.size(), 3u);
    // Each pair is the row expected now and the key pressed after checking it. The cursor is
    // checked at 0, 1, 2, 1, 0, which covers both directions; the last Up only ends the loop.
    for (const auto& [expected, next] : {std::pair{0, Key::Down}, std::pair{1, Key::Down}, std::pair{2, Key::Up},
                                         std::pair{1, Key::Up}, std::pair{0, Key::Up}}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(SelectedRow(), expected);
        EXPECT_EQ(FocusedRows(), std::vector<int>{expected});
        Press(next);
        // Gives the focus colour time to move over before the next check reads it.
        RunSeconds(0.3f);
    }
}

TEST_F(RosterFileListLook, AfterSavingANewFileTheFocusStillFollowsTheCursor) {
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    probe::JumpToScreen(*this, eManageRosterListSaveContext);
    RunUntil([] { return List().InputEnabled() && !List().Entries().empty(); }, "the roster file list");
    // The first Enter picks the row and raises the question; the second, sent only once the popup
    // is open, accepts it and leads back to the hub.
    Press(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    Press(Key::Down);
    Press(Key::Right);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageRosterListLoadDeleteContext);
    RunUntil([] { return List().InputEnabled() && !List().Entries().empty(); }, "the roster file list");
    RunSeconds(0.5f);
    ASSERT_EQ(List().Menu()->buttons.size(), 2u);
    // Saving remembered its "New Roster", which this list has not: the cursor starts on the first row all the same.
    ASSERT_TRUE(List().Entries().back().CurrentRoster());
    // Down from row 0, Up from row 1: the new file's row must light up, and the first row must
    // light up again afterwards.
    for (const int expected : {0, 1, 0}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(SelectedRow(), expected);
        EXPECT_EQ(FocusedRows(), std::vector<int>{expected});
        Press(expected == 0 ? Key::Down : Key::Up);
        RunSeconds(0.3f);
    }
}

TEST_F(RosterFileListLook, ADeleteAskedForAsTheFileListOpensIsAnsweredAndTheListLeft) {
    probe::BootToMainMenu(*this);
    SaveRosterFile("Custom Roster A");
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    Press(Key::Down);
    Press(Key::Right);
    // The hub tile is chosen once, before the loop. Each pass opens the list with Enter alone, so
    // it relies on the previous pass having returned to the hub with that tile still selected.
    for (const int framesIn : {0, 2, 5, 10, 20, 30, 40, 50, 60}) {
        SCOPED_TRACE(framesIn);
        Press(Key::Enter);
        probe::WaitForScreen(*this, eManageRosterListLoadDeleteContext);
        // The delete key at once, while the list comes in, and later.
        RunFrames(framesIn);
        Press(Key::Down);
        Press(Key::Z);
        RunSeconds(1.0f);
        const GenericPopupUIView* question = engine::FindComponent<GenericPopupUIView>();
        // Whether the question appears can depend on how early the key came. Escape is sent for it
        // only if it is showing; otherwise this Escape would leave the list and the next one would
        // act on the hub.
        if (question != nullptr && question->GetNode().IsActiveInHierarchy()) {
            Press(Key::Escape);
            RunSeconds(1.0f);
        }
        Press(Key::Escape);
        RunSeconds(1.0f);
        // An assert, because a pass that ends on another screen would make the following passes
        // meaningless.
        ASSERT_EQ(Observe("context"), std::to_string(engine::ToInt(eManageGlobalRostersHubContext)));
    }
}

// Picking the rosters of a new franchise, the prompts stand in the middle of the bar, as on every other screen.
TEST_F(RosterFileListLook, TheNewFranchisesRosterChoiceHasItsPromptsInTheMiddleOfTheBar) {
    probe::BootToMainMenu(*this);
    for (const Key key : {Key::Right, Key::Down, Key::Enter}) {
        Press(key);
        RunFrames(4);
    }
    probe::WaitForScreen(*this, eManageRosterlistNewFranchiseModeContext);
    RunSeconds(1.0f);
    int shown = 0;
    float left = 0.0f;
    float right = 0.0f;
    for (const NavbarVariables* item : engine::FindComponents<NavbarVariables>()) {
        if (!item->GetNode().IsActiveInHierarchy()) {
            continue;
        }
        const engine::UiRect rect = item->GetComponent<engine::Widget>()->WorldRect();
        // The first visible prompt sets both bounds; starting from 0 would pin the left edge
        // there. Prompts at 300 to 400 and 450 to 600 give 300 and 600, so their middle is 450.
        left = shown == 0 ? rect.min.x : std::min(left, rect.min.x);
        right = shown == 0 ? rect.max.x : std::max(right, rect.max.x);
        ++shown;
    }
    ASSERT_EQ(shown, 2) << "select and back";
    const engine::Node* bar = engine::FindNode("PromptBar");
    ASSERT_NE(bar, nullptr);
    const engine::UiRect foot = bar->GetComponent<engine::Widget>()->WorldRect();
    // The tolerance is one hundredth of the bar's width: 19.2 for a bar 1920 wide.
    EXPECT_NEAR((left + right) / 2.0f, foot.Center().x, foot.Size().x / 100.0f);
}

// A new franchise and a new postseason choose their rosters on the same list; the words beside it name the one that
// is being started.
TEST_F(RosterFileListLook, TheRosterChoiceNamesTheModeThatItStarts) {
    struct Start {
        const char* tile;
        eGameFlowContext list;
        const char* named;
    };
    constexpr Start kStarts[] = {{"NewFranchise", eManageRosterlistNewFranchiseModeContext, "new franchise"},
                                 {"NewPostseason", eManageRosterListPostSeasonRosterSelectContext, "new postseason"}};
    probe::BootToMainMenu(*this);
    // The game is booted once, so each pass must end with Escape back on the main menu, where the
    // next tile is clicked.
    for (const Start& start : kStarts) {
        RunSeconds(1.0f);
        probe::ClickNode(*this, start.tile);
        probe::WaitForScreen(*this, start.list);
        RunSeconds(1.0f);
        const engine::Node* hint = engine::FindNode("Hint");
        ASSERT_NE(hint, nullptr);
        const std::string& text = hint->GetComponent<engine::Label>()->Text();
        // Unlike ShowsText, this search is case-sensitive. The hint's full text is printed on
        // failure.
        EXPECT_NE(text.find(start.named), std::string::npos) << text;
        Press(Key::Escape);
        probe::WaitForScreen(*this, eTileMainMenuContext);
    }
}

// The list never grows past the rows asked for; the delete prompt stands only over a file of the user's own; and a
// rebuilt list puts the cursor back on the roster it rested on, found by name.
TEST_F(RosterFileListLook, RowsStopAtTheVisibleCountDeleteIsOnlyForOwnFilesAndARebuildKeepsTheRosterHighlighted) {
    probe::BootToMainMenu(*this);
    SaveRosterFile("Custom Roster A");
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    Press(Key::Down);
    Press(Key::Right);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageRosterListLoadDeleteContext);
    RunUntil([] { return List().InputEnabled() && !List().Entries().empty(); }, "the roster file list");
    RunSeconds(0.5f);
    ManageRosterListMenuUIView& menu = *List().Menu();
    const NavbarManager* bar = nullptr;
    // Inactive bars are ignored; if several are active, the last one found is used.
    for (const NavbarManager* one : engine::FindComponents<NavbarManager>()) {
        if (one->GetNode().IsActiveInHierarchy()) {
            bar = one;
        }
    }
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(menu.buttons.size(), 2u);
    for (const auto& [row, isUserFile] : {std::pair{0, false}, std::pair{1, true}, std::pair{0, false}}) {
        SCOPED_TRACE(row);
        ASSERT_EQ(SelectedRow(), row);
        // The prompt must be locked on row 0 and open on row 1, then locked again on the way back,
        // so a lock that is only ever released would fail.
        EXPECT_EQ(bar->IsLocked(InputUtils::eInput::UI_Action1), !isUserFile);
        Press(row == 0 ? Key::Down : Key::Up);
        RunSeconds(0.3f);
    }

    // Fourteen entries made in memory, with no files saved for them. Only index 3 is flagged as
    // current.
    std::vector<RosterData> many;
    for (int index = 0; index < 14; ++index) {
        many.emplace_back("File " + std::to_string(index), "File" + std::to_string(index), index == 3,
                          engine::DateTime(), eRosterGroupType::UserRosters);
    }
    // Fourteen go in with a limit of 12, so File 0 to File 11 remain and the default selection is
    // the flagged row 3.
    menu.Init(many, 12);
    RunFrames(2);
    ASSERT_EQ(menu.RosterDataList().size(), 12u);
    EXPECT_EQ(menu.RosterDataList().back()->Data()->RosterName(), "File 11");
    EXPECT_EQ(menu.DefaultSelection(), menu.RosterDataList()[3].Get());
    // Walking down stops at the last row shown.
    for (int step = 0; step < 14; ++step) {
        // Even from row 0, eleven presses reach row 11. Fourteen therefore leave at least three
        // that must neither wrap round nor leave the list.
        Press(Key::Down);
        RunFrames(2);
    }
    EXPECT_EQ(SelectedRow(), 11);
    // The selection has to be saved before Init rebuilds the rows. Row 11 differs from the default
    // row 3, so the final check tells a restored cursor from a reset one.
    menu.SaveButtonSelection(App::M().Device().Primary());
    menu.Init(many, 12);
    RunFrames(2);
    EXPECT_EQ(SelectedRow(), 11);
}

}  // namespace
}  // namespace game
