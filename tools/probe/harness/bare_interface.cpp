/*
 * Builds just enough of the game to show single interface templates. StartBareInterface creates
 * the managers, the interface root and the session, and ShowTemplate then hangs a template under
 * the node tagged as the menu layer, so the interface has to be started first.
 */
#include "probe/harness/bare_interface.h"

#include "engine/assets/template.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/localization/localization_manager.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/models/device_model.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/widgets/segment_ui_view.h"
#include "probe/harness/harness.h"

namespace probe {

using namespace game;

void StartBareInterface(Harness& harness) {
    engine::Node* managers = engine::CreateNode("Managers");
    managers->AddComponent<GlobalData>();
    managers->AddComponent<SimulationDataManager>();
    managers->AddComponent<PlayerDataManager>();
    managers->AddComponent<LocalizationManager>()->SetOverrideLanguage(SystemLanguage::English);
    UIManager::CreateRoot();
    Session::Current().RetrieveProfiles(Device::LocalPadDevice1);
    // The profiles arrive while frames run, so the primary device is set only once the session
    // reports ready.
    harness.RunUntil([] { return Session::Current().IsReady(); }, "the session");
    App::M().Device().SetPrimary(Device::LocalPadDevice1);
    MenuBackgroundManager::ActivateFirst(true);
    harness.RunSeconds(1.0f);
}

engine::Node& ShowTemplate(Harness& harness, std::string_view path) {
    engine::Node& screen = *engine::InstantiateTemplate(path, engine::FindWithTag(UITags::kMenuLayer));
    // A template without a menu controller is simply shown. The controller gets the view from the
    // same node, which is null if there is none.
    if (auto* controller = screen.GetComponent<MenuUIController>()) {
        controller->Init(screen.GetComponent<MenuUIView>(), nullptr, nullptr);
    }
    harness.RunSeconds(1.0f);
    return screen;
}

}  // namespace probe
