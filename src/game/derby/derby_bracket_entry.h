#pragma once

#include <memory>
#include <string>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/trackable.h"
#include "game/data/teams/team.h"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

/// One slot of the derby's bracket as the set-up screen arranges it: the batter, who bats for him, and how the slot
/// is drawn. The list of slots becomes the derby's contestants.
class HRDBracketSetupPlayerModelData : public engine::Trackable {
public:
    ENGINE_NESTED_ENUM(ControlType, NONE = -1, COM, P1, P2);
    ENGINE_NESTED_ENUM(BrakcetPlayerState, NONE = -1, NORMAL, HOVER, DISABLED, SELECTED);

    int humanNumber = 0;
    int playerID = 0;
    std::string firstName;
    std::string lastName;
    eTeam team{};
    std::shared_ptr<engine::Texture> photo;
    ControlType control = ControlType::NONE;
    BrakcetPlayerState state = BrakcetPlayerState::NONE;
    bool doHover = false;
    bool doLocked = false;
    bool doNormal = false;
    bool doHumanPlayer = false;
    bool doFlash = false;
};

}  // namespace game
