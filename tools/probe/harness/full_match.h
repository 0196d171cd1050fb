#pragma once

#include "probe/harness/match_choice.h"

namespace game {
class BallGameModel;
}  // namespace game

namespace probe {

class Harness;

/// Boots the game and enters a match by the game's own flow, with its display, wipes and pause layer. Returns as soon
/// as the match exists, long before its first pitch.
game::BallGameModel& EnterFullMatch(Harness& harness, const MatchChoice& choice);

}  // namespace probe
