#include "game/save/configured_match.h"

#include <stdexcept>

namespace game {
namespace {

// Installed from a static initialiser in another file, so it must be set before any of them runs.
constinit ConfiguredMatch* g_configuredMatch = nullptr;

}  // namespace

void ConfiguredMatch::Install(ConfiguredMatch* match) {
    g_configuredMatch = match;
}

ConfiguredMatch& ConfiguredMatch::Installed() {
    if (g_configuredMatch == nullptr) [[unlikely]] {
        throw std::logic_error("The match's configuration has not installed itself for the saved records.");
    }
    return *g_configuredMatch;
}

}  // namespace game
