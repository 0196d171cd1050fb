#include "game/ui/models/device_model.h"

#include <vector>

#include "engine/input/key.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "probe/harness/menu_walk.h"
#include "support/engine_test.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

class MenuDevices : public EngineTest {};

// Before the start screen has been passed nobody holds a device, yet a menu that needs one listens to the first pad.
TEST_F(MenuDevices, NobodyHoldsADeviceUntilOneIsSetAndOnlyAChangeIsAnnounced) {
    DeviceModel devices;
    EXPECT_EQ(devices.Primary(), Device::Invalid);
    EXPECT_EQ(devices.Secondary(), Device::Invalid);
    EXPECT_EQ(devices.Default(), Device::LocalPadDevice1);

    std::vector<Device> announced;
    const engine::Trackable ear;
    devices.Data().Primary().OnValueChanged.Add(&ear, [&announced](Device device) { announced.push_back(device); });
    devices.SetPrimary(Device::LocalPadDevice3);
    devices.SetPrimary(Device::LocalPadDevice3);
    EXPECT_EQ(devices.Default(), Device::LocalPadDevice3);
    EXPECT_EQ(announced, (std::vector<Device>{Device::LocalPadDevice3}));
}

class DevicesInTheMenus : public ScenarioTest {};

// Whoever plays from over the network, the local menus answer the main user's pad; and the second player of one
// match is nobody's once the main menu comes back.
TEST_F(DevicesInTheMenus, TheNetworkStandsForTheMainUsersPadAndTheMainMenuLetsTheSecondPlayerGo) {
    probe::BootToMainMenu(*this);
    DeviceModel& devices = App::M().Device();
    const Device mainPad = Session::Current().MainUser()->Device();
    devices.SetPrimary(Device::NetworkDevice);
    EXPECT_EQ(devices.Local(), mainPad);
    devices.SetPrimary(mainPad);
    EXPECT_EQ(devices.Local(), mainPad);

    devices.SetSecondary(Device::LocalPadDevice2);
    probe::JumpToScreen(*this, eSetFavoriteTeamContext);
    EXPECT_EQ(devices.Secondary(), Device::LocalPadDevice2);
    Press(Key::Escape);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(devices.Secondary(), Device::Invalid);
}

}  // namespace
}  // namespace game
