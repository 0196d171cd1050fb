// The notice on the screens that a configuration file is in use. It stands with the start-up that shows it, which
// installs it at start, so that the record stays beneath the screens.

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_root.h"
#include "game/boot/records/configuration_file.h"
#include "game/ui/framework/controllers/ui_manager.h"

namespace game {

namespace {

/// Puts the overlay over the interface's root, with the file's server, sound and debug menu.
class ConfigurationNotice final : public ConfigurationFileContainer::Overlay {
public:
    engine::Node* Show(const engine::Node& overlayTemplate, const ConfigurationFile& config) const override {
        engine::Node* overlay = engine::Instantiate(overlayTemplate, &UIManager::Instance()->UIRoot()->GetNode());
        overlay->GetComponentInChildren<engine::Label>()->SetText(fmt::format(
            "Using Configuration File\nRosterServerType:{}\nAudio:{}\nDebug Menu:{}", config.RosterServerType,
            config.disableAudio ? "Disabled" : "Enabled", config.useDebug ? "Available" : "Unavailable"));
        return overlay;
    }
};

constinit ConfigurationNotice g_configurationNotice;
[[maybe_unused]] const bool kConfigurationNoticeInstalled =
    (ConfigurationFileContainer::Install(&g_configurationNotice), true);

}  // namespace

}  // namespace game
