#pragma once

#include <memory>

#include "game/data/team.h"
#include "game/match/team_side.h"

namespace engine {
class Bundle;
}  // namespace engine

namespace game {
class BallGameModel;
}  // namespace game

namespace probe {

class Harness;

struct MatchChoice {
    game::eTeam home = game::eTeam::HRB;
    game::eTeam away = game::eTeam::SOL;
    int innings = 9;
    bool isNight = false;
    int seed = 1;
    /// The side that the keyboard plays, if any.
    game::TeamSide userSide = game::TeamSide::None;
};

/// A match of computer against computer in the home club's park, without the game's menus and flow around it.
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
