#include <gtest/gtest.h>

#include "game/boot/boot_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"
#include "support/linked_content.h"

namespace game {
namespace {

using engine::Key;

/// The real game over content in which the template of the exhibition's first screen is broken.
class DamagedScreen : private support::LinkedContent, public ScenarioTest {
protected:
    DamagedScreen() : ScenarioTest({.dataFolder = Location()}) {}

    static constexpr const char* kTemplate = "resources/UIPrefabs/TeamSelectionPrefab.json";

    void Damage(bool isMissing) const {
        if (isMissing) {
            Remove(kTemplate);
        } else {
            Replace(kTemplate, R"({"name": "TeamSelection", "children": [)");
        }
    }
};

TEST_F(DamagedScreen, AScreenThatCannotBeMadeTellsThePlayerAndLeadsBackToTheScreenBefore) {
    for (const bool isMissing : {true, false}) {
        SCOPED_TRACE(isMissing ? "missing" : "damaged");
        Damage(isMissing);
        // The screen's own components fail without it, and say so.
        ExpectError("The screen eTeamSelection");
        ExpectError("TeamSelectComponent failed");
        ExpectError("will never be considered done");
        probe::BootToMainMenu(*this);

        Press(Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
        RunSeconds(1.0f);
        EXPECT_NE(UIScreenFactory::Get(UIScreenID::eTile), nullptr);
        EXPECT_TRUE(App::M().Popup().open());

        // The message goes, and the menu answers again: the same way fails the same way.
        Press(Key::Enter);
        RunSeconds(1.0f);
        EXPECT_FALSE(App::M().Popup().open());
        Press(Key::Enter);
        RunUntil([] { return App::M().Popup().open(); }, "the message again");
        EXPECT_EQ(BootManager::GameFlow()->Current(), eGameFlowContext::eTileMainMenuContext);
        Restart();
    }
}

}  // namespace
}  // namespace game
