#include "game/match/match_modes.h"

namespace game {

namespace {

constinit MatchModes* g_matchModes = nullptr;

}  // namespace

void MatchModes::Install(MatchModes* modes) {
    g_matchModes = modes;
}

MatchModes* MatchModes::Installed() {
    return g_matchModes;
}

}  // namespace game
