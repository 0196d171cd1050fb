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

/// What HashRuleState starts from when nothing comes before.
constexpr std::uint64_t kFirstRuleHash = 0xcbf29ce484222325;

/// A short fingerprint of that description. Given the fingerprint of earlier moments instead of the first one, it
/// covers them too, so that one fingerprint can stand for every frame of a play.
std::uint64_t HashRuleState(const game::BallGameModel& match, std::uint64_t earlier = kFirstRuleHash);

}  // namespace probe
