#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/roster_type.h"

namespace game {

/// Collects the choices of a team selection that is made of plain buttons and steppers.
class TeamSelectionManager : public engine::Component {
public:
    std::string Player1Team;
    std::string Player2Team;
    int rosterSize = kFullRosterSize;
    int numInningsSelected = 9;
    bool useMercyRule = true;
    bool isDayGame = true;
    int controlScheme = 0;

    void SetTeam(bool isPlayerOne, std::string code) { (isPlayerOne ? Player1Team : Player2Team) = std::move(code); }
    void OnStart() override;

private:
    ENGINE_DESCRIBED(TeamSelectionManager);
};

/// The code of the team that a button stands for.
class TeamSelectionID : public engine::Component {
public:
    std::string TeamID;

private:
    ENGINE_DESCRIBED(TeamSelectionID);
};

/// Writes a team's code into the manager when its node is pointed at.
class TeamSelectionSetTeam : public engine::Component {
public:
    void OnHover(bool isOver) const;

private:
    ENGINE_DESCRIBED(TeamSelectionSetTeam);

    engine::Ref<TeamSelectionManager> manager;
    std::string team;
    /// The club becomes the first player's choice rather than the second's.
    bool isPlayerOne = true;
};

}  // namespace game
