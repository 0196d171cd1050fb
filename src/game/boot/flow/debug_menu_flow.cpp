/*
 * Keeps a single unowned pointer to the debug menu's flow, where a later Install replaces the
 * earlier one.
 */
#include "game/boot/flow/debug_menu_flow.h"

namespace game {

namespace {

// Constant initialization sets the null before any dynamic initializer runs, so it cannot
// overwrite an early Install.
constinit DebugMenuFlow* g_debugMenuFlow = nullptr;

}  // namespace

void DebugMenuFlow::Install(DebugMenuFlow* flow) {
    g_debugMenuFlow = flow;
}

DebugMenuFlow* DebugMenuFlow::Installed() {
    return g_debugMenuFlow;
}

}  // namespace game
