#include "game/data/global_settings.h"

namespace game {
namespace {

// Installed from a static initialiser in another file, so it must be set before any of them runs.
constinit const GlobalSettings* g_globalSettings = nullptr;

}  // namespace

void GlobalSettings::Install(const GlobalSettings* settings) {
    g_globalSettings = settings;
}

const GlobalSettings* GlobalSettings::Installed() {
    return g_globalSettings;
}

}  // namespace game
