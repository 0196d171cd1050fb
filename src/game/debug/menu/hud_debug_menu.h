#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {
struct ConfigurationFile;
}  // namespace game

namespace game::debug {

/// A label that marks a build with the debug flag (or the scene's own `debug` switch) outside matches.
class HUDDebugMenu : public engine::Component {
    ENGINE_DESCRIBED(HUDDebugMenu);

public:
    void OnUpdate() override;
    void Init();

    /// Shows the debug menu's label without the configuration's debug flag.
    bool debug = false;

private:
    engine::Ref<engine::Label> debugMenuLabel;
};

/// A label that marks a configuration file which switches a debug option or log channel on, or points the roster
/// download away from the live server, outside matches.
class HUDEmbedMenu : public engine::Component {
    ENGINE_DESCRIBED(HUDEmbedMenu);

public:
    /// Whether the configuration switches anything on that a player's file would not: a true boolean other than the
    /// error channel, or a roster download that does not come from the external live server.
    static bool MarksConfiguration(const ConfigurationFile& config);

    void OnUpdate() override;
    void Init();

private:
    engine::Ref<engine::Label> embedMenuLabel;
};

}  // namespace game::debug
