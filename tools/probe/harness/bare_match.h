#pragma once

#include <memory>

#include "probe/harness/match_choice.h"

namespace engine {
class Bundle;
}  // namespace engine

namespace game {
class BallGameModel;
}  // namespace game

namespace probe {

class Harness;

/// A match in the home club's park without the game's flow and screens around it, for tests of single plays.
class BareMatch {
public:
    /// Loads everything. The match stands still until Start, so there is time to subscribe to its events.
    BareMatch(Harness& harness, const MatchChoice& choice);

    void Start();
    const MatchChoice& Choice() const { return _choice; }
    bool IsOver() const;
    game::BallGameModel& Model() const;

private:
    MatchChoice _choice;
    std::shared_ptr<engine::Bundle> _park;
};

}  // namespace probe
