// The member of the configuration's container that draws on the screens: the notice that a file is in use. It stands
// with the start-up that shows it, so that the record stays beneath the screens.

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_root.h"
#include "game/boot/records/configuration_file.h"
#include "game/ui/framework/controllers/ui_manager.h"

namespace game {

void ConfigurationFileContainer::ShowOverlay() const {
    const engine::Node* overlay = engine::Instantiate(*_overlayTemplate, &UIManager::Instance()->UIRoot()->GetNode());
    overlay->GetComponentInChildren<engine::Label>()->SetText(
        fmt::format("Using Configuration File\nRosterServerType:{}\nAudio:{}\nDebug Menu:{}", _config.RosterServerType,
                    _config.disableAudio ? "Disabled" : "Enabled", _config.useDebug ? "Available" : "Unavailable"));
}

}  // namespace game
