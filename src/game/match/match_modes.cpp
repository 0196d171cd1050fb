/*
 * Keeps one pointer to the modes for the whole program, null until Install and not owned here;
 * Installed returns it as it is, while Required throws on null.
 */
#include "game/match/match_modes.h"

#include <stdexcept>

#include <fmt/format.h>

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

MatchModes& MatchModes::Required(std::string_view asking) {
    if (g_matchModes == nullptr) [[unlikely]] {
        throw std::logic_error(fmt::format("{}, and the season has not installed the modes.", asking));
    }
    return *g_matchModes;
}

}  // namespace game
