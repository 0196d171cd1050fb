#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/screens/options/injuries_model.h"
#include "game/ui/screens/options/settings_models.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class ModelRegistry : public ScenarioTest {};

TEST_F(ModelRegistry, TheRegistrysInjuryStepperIsNotTheOneOfTheMatchSettings) {
    probe::BootToMainMenu(*this);
    InjuriesModel& registry = App::M().Injuries();
    InjuriesModel& settings = App::M().Settings().Injuries();
    ASSERT_NE(&registry, &settings);
    EXPECT_EQ(&App::M().Injuries(), &registry) << "made once";

    settings.SetValue(eInjurySetting::Off);
    registry.SetValue(eInjurySetting::Severe);
    EXPECT_EQ(registry.GetValue(), eInjurySetting::Severe);
    EXPECT_EQ(settings.GetValue(), eInjurySetting::Off);
}

}  // namespace
}  // namespace game
