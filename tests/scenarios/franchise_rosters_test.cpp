#include <string>
#include <vector>

#include "game/boot/boot_manager.h"
#include "game/data/roster/roster_utils.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/roster_files/manage_roster_list_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using enum eGameFlowContext;

class FranchiseRosters : public ScenarioTest {
protected:
    static User& MainUser() { return *Session::Current().MainUser(); }
    static ManageRosterListView& List() { return *UIScreenFactory::ManageRosterListViewInstance(); }

    void SaveRosterFile(const std::string& name) {
        bool isSaved = false;
        MainUser().SaveCurrentTeamListAsRoster(name, eRosterType::Original, [&] { isSaved = true; });
        RunUntil([&] { return isSaved; }, "the roster file " + name);
    }

    /// The list is up once its rows have been filled and its input is on.
    void WaitForList(eGameFlowContext context) {
        probe::WaitForScreen(*this, context);
        RunUntil([] { return List().InputEnabled() && !List().Entries().empty(); }, "the roster file list");
    }

    std::vector<std::string> ListedFiles() {
        std::vector<std::string> names;
        for (const RosterData& entry : List().Entries()) {
            names.push_back(entry.RosterFileName());
        }
        return names;
    }

    static std::string Highlighted() {
        const engine::Node* node = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        const auto* row = node != nullptr ? node->GetComponent<RosterDataRenderer>() : nullptr;
        return row != nullptr && row->Data() ? row->Data()->RosterFileName() : "nothing";
    }
};

TEST_F(FranchiseRosters, TheRosterFileListLoadsAndDeletesByControllerWhatTheHighlightRestsOn) {
    probe::BootToMainMenu(*this);
    SaveRosterFile("Custom Roster A");
    SaveRosterFile("Custom Roster B");
    probe::JumpToScreen(*this, eManageRosterListLoadDeleteContext);
    WaitForList(eManageRosterListLoadDeleteContext);
    const std::string original = List().Entries().front().RosterFileName();
    ASSERT_EQ(ListedFiles(), (std::vector<std::string>{original, "Custom Roster A", "Custom Roster B"}));
    EXPECT_EQ(Highlighted(), original);

    // The shipped roster cannot be deleted; the press leaves everything as it was.
    Press(PadButton::West);
    RunSeconds(0.5f);
    EXPECT_FALSE(App::M().Popup().open());

    // Only the highlight, never a touch, has marked the second file: it is the one that loads.
    Press(PadButton::Down);
    Press(PadButton::Down);
    ASSERT_EQ(Highlighted(), "Custom Roster B");
    Press(PadButton::South);
    RunUntil([] { return BootManager::GameFlow()->Current() != eManageRosterListLoadDeleteContext; },
             "the list to close");
    EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), "Custom Roster B");
    EXPECT_EQ(MainUser().Options()->RosterType(), eRosterType::Current);

    // Back in the list the file in use is highlighted and marked; deleting it returns the game to the shipped roster.
    probe::JumpToScreen(*this, eManageRosterListLoadDeleteContext);
    WaitForList(eManageRosterListLoadDeleteContext);
    EXPECT_TRUE(List().Entries().back().CurrentRoster());
    ASSERT_EQ(Highlighted(), "Custom Roster B");
    Press(PadButton::West);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to delete");
    Press(PadButton::South);
    RunUntil([this] { return ListedFiles().size() == 2; }, "the list without the file");
    EXPECT_EQ(ListedFiles(), (std::vector<std::string>{original, "Custom Roster A"}));
    EXPECT_TRUE(List().Entries().front().CurrentRoster());
    EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), "");

    // The list takes presses again after the deletion, and back leaves it.
    RunSeconds(1.0f);
    Press(PadButton::East);
    RunUntil([] { return BootManager::GameFlow()->Current() != eManageRosterListLoadDeleteContext; },
             "the list to close");
}

TEST_F(FranchiseRosters, SavingIntoANewFileByKeyboardNamesItAndMakesItTheActiveRoster) {
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eManageRosterListSaveContext);
    WaitForList(eManageRosterListSaveContext);
    ASSERT_EQ(List().Entries().size(), 1u);
    Press(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    Press(Key::Enter);
    RunUntil([] { return MainUser().RosterNames().size() == 1; }, "the new file");
    const std::string name = MainUser().RosterNames().front();
    EXPECT_TRUE(name.starts_with(RosterUtils::CustomRosterPrefix));
    EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), name);
}

}  // namespace
}  // namespace game
