/*
 * Checks the menu model's bookkeeping: the labels and button records it gives for element ids, its
 * stack of open menus, the last button hit in each menu, and the flag for returning to the start.
 * Unknown is the id that stands for nothing: an empty stack and a menu without a hit both answer
 * with it, and it cannot be pushed. The tests call the model directly and run no frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "game/localization/ui_localization.h"
#include "game/ui/models/menu_model.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum eElementID;

class TheMenuModel : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so the stack, the hits and the flag start out
    // fresh.
    MenuModel menus;
};

TEST_F(TheMenuModel, OnlyTheMainMenusButtonsHaveLabelsAndRecords) {
    struct Case {
        eElementID id;
        std::string label;
    };
    const Case withRecords[] = {
        {MainMenu_Exhibition, UILocalization::kPlayLabel()},
        {MainMenu_ExhibitionLarge, UILocalization::kPlayLabel()},
        {MainMenu_ManageRosters, UILocalization::kManageRostersLabel()},
        {MainMenu_PostSeason, UILocalization::kFullPostSeasonLabel()},
        {MainMenu_HomeRunDerby_Switch, UILocalization::kHomeRunDerby()},
        {MainMenu_YouthProgram, UILocalization::kBall()},
        {MainMenu_Settings, UILocalization::kSettingsLabel()},
        {MainMenu_DerbyQuicklaunch, "TODO MainMenu_DerbyQuicklaunch"},
        {MainMenu_Pitching, "TODO MainMenu_Pitching"},
    };
    for (const Case& one : withRecords) {
        SCOPED_TRACE(engine::EnumName(one.id));
        EXPECT_EQ(menus.GetLocalization(one.id), one.label);
        const CommonButtonData* record = menus.GetCommonButtonData(one.id);
        // The record is read through the pointer below, so a missing one has to stop the test
        // here.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Uid, engine::ToInt(one.id));
        EXPECT_EQ(record->Label, one.label);
        EXPECT_FALSE(record->IsLocked);
        EXPECT_TRUE(record->IsVisible);
    }

    // The main menu itself has a label but no button; any other menu has neither.
    EXPECT_EQ(menus.GetLocalization(MainMenu), "TODO MainMenu");
    EXPECT_EQ(menus.GetCommonButtonData(MainMenu), nullptr);
    EXPECT_EQ(menus.GetLocalization(PauseMenu), "");
    EXPECT_EQ(menus.GetCommonButtonData(PauseMenu), nullptr);
}

TEST_F(TheMenuModel, TheStackRefusesNoMenuAndTheMenuOnTopButStacksAMenuThatComesBackLater) {
    EXPECT_EQ(menus.PopMenu(), Unknown);
    EXPECT_EQ(menus.GetTopMenu(), Unknown);

    EXPECT_FALSE(menus.PushMenu(Unknown));
    EXPECT_TRUE(menus.PushMenu(MainMenu));
    // Only the menu on top is compared, which is why MainMenu is refused here but accepted again
    // once PauseMenu lies over it.
    EXPECT_FALSE(menus.PushMenu(MainMenu));
    EXPECT_TRUE(menus.PushMenu(PauseMenu));
    EXPECT_TRUE(menus.PushMenu(MainMenu));

    std::vector<eElementID> popped;
    // Popping an empty stack gives Unknown, which ends the loop. As Unknown can never be pushed,
    // it cannot cut the loop short.
    for (eElementID top = menus.PopMenu(); top != Unknown; top = menus.PopMenu()) {
        popped.push_back(top);
    }
    EXPECT_EQ(popped, (std::vector{MainMenu, PauseMenu, MainMenu}));
    EXPECT_EQ(menus.GetTopMenu(), Unknown);
}

// Hits by id and hits by name are separate records, so setting the names leaves the id as it was.
// A second hit in the same menu replaces the first.
TEST_F(TheMenuModel, EachMenuRemembersOnlyItsLastHitButtonAndName) {
    EXPECT_EQ(menus.GetButtonHit(PauseMenu), Unknown);
    EXPECT_EQ(menus.GetButtonHitByName(PauseMenu), "");

    menus.SetButtonHit(PauseMenu, MainMenu_Settings);
    menus.SetButtonHit(PauseMenu, MainMenu_Controls);
    menus.SetButtonHitByName(PauseMenu, "first row");
    menus.SetButtonHitByName(PauseMenu, "second row");
    EXPECT_EQ(menus.GetButtonHit(PauseMenu), MainMenu_Controls);
    EXPECT_EQ(menus.GetButtonHitByName(PauseMenu), "second row");
    EXPECT_EQ(menus.GetButtonHit(MainMenu), Unknown) << "another menu's record";
}

TEST_F(TheMenuModel, OnlyAChangeOfTheReturnToTheStartIsAnnounced) {
    const engine::Trackable ear;
    std::vector<bool> heard;
    menus.OnReturningToStart.Add(&ear, [&heard](bool returning) { heard.push_back(returning); });

    menus.SetReturningToStart(true);
    menus.SetReturningToStart(true);
    EXPECT_TRUE(menus.ReturningToStart());
    menus.SetReturningToStart(false);
    menus.SetReturningToStart(false);
    EXPECT_FALSE(menus.ReturningToStart());
    // Four calls make two announcements, since setting the value already held is silent.
    EXPECT_EQ(heard, (std::vector{true, false}));
    // The model belongs to the fixture and outlives this body, while the listener writes to the
    // local list, so it is taken off before that list goes.
    menus.OnReturningToStart.RemoveAll(&ear);
}

}  // namespace
}  // namespace game
