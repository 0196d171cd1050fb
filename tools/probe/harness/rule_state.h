#pragma once

#include <cstdint>
#include <string>

namespace game {
class BallGameModel;
}  // namespace game

namespace probe {

/// What decides the rest of a match at one moment, a line for each thing: the inning, the outs, the count and the
/// score, the ball, every fielder and runner with his place and what he is doing, and where each stream that play
/// draws from stands. Places are written exactly, so two runs that agree here play on alike. Looks and sounds are
/// left out: a drawn and an undrawn run of one seed describe the same.
std::string DescribeRuleState(const game::BallGameModel& match);

/// A short fingerprint of that description.
std::uint64_t HashRuleState(const game::BallGameModel& match);

}  // namespace probe
