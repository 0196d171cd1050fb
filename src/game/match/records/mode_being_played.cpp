#include "game/match/records/mode_being_played.h"

namespace game {
namespace {

// Installed from a static initialiser in another file, so it must be set before any of them runs.
constinit const ModeBeingPlayed* g_modeBeingPlayed = nullptr;

}  // namespace

void ModeBeingPlayed::Install(const ModeBeingPlayed* mode) {
    g_modeBeingPlayed = mode;
}

eGameMode ModeBeingPlayed::Current() {
    return g_modeBeingPlayed != nullptr ? g_modeBeingPlayed->GameMode() : eGameMode::None;
}

}  // namespace game
