#include "game/platform/trc_component.h"
#include "engine/input/key.h"
#include "game/match/presentation.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class PlatformPopup : public ScenarioTest {};

// The platform asks the match's presentation, which asks the popups: both answer alike, and only for an open popup
// that the model marks as the platform's.
TEST_F(PlatformPopup, CountsOnlyAnOpenPopupThatTheModelMarksAsThePlatforms) {
    probe::BootToMainMenu(*this);
    EXPECT_FALSE(TrcComponent::IsActive()) << "no popup is open";
    App::M().Popup().SetIsTrc(true);
    EXPECT_FALSE(TrcComponent::IsActive()) << "the mark alone, with no popup open";
    App::M().Popup().SetIsTrc(false);

    Press(engine::Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to quit");
    EXPECT_FALSE(TrcComponent::IsActive()) << "the question is the game's own";
    EXPECT_FALSE(Presentation::IsSystemPopupOpen());

    App::M().Popup().SetIsTrc(true);
    EXPECT_TRUE(TrcComponent::IsActive());
    EXPECT_TRUE(Presentation::IsSystemPopupOpen());
    App::M().Popup().SetIsTrc(false);
}

}  // namespace
}  // namespace game
