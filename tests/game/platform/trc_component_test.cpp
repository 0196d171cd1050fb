#include "game/platform/trc_component.h"

#include <string>
#include <vector>

#include "engine/core/lifetime/trackable.h"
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

// The match intro and the play reset both wait for the same alert: each is called once, in the order it asked, and
// the next alert starts with nobody waiting.
TEST(PlatformAlert, EveryWaiterResumesOnceInTheOrderItAskedWhenTheAlertCloses) {
    engine::Trackable intro;
    engine::Trackable playReset;
    std::vector<std::string> resumed;
    TrcComponent::onTrcDone().Add(&intro, [&resumed](framework::Device device) {
        resumed.push_back("intro " + std::to_string(static_cast<int>(device)));
    });
    TrcComponent::onTrcDone().Add(&playReset, [&resumed](framework::Device device) {
        resumed.push_back("reset " + std::to_string(static_cast<int>(device)));
    });

    TrcComponent::OnTrcClosed(framework::Device::LocalPadDevice2);
    EXPECT_EQ(resumed, (std::vector<std::string>{"intro 1", "reset 1"}));
    EXPECT_TRUE(TrcComponent::onTrcDone().IsEmpty());

    TrcComponent::OnTrcClosed(framework::Device::LocalPadDevice1);
    EXPECT_EQ(resumed.size(), 2U) << "nobody waits for the next alert";
}

}  // namespace
}  // namespace game
