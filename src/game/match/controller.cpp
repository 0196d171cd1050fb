/*
 * Binds a controller to its match when it is made.
 */
#include "game/match/controller.h"

#include "game/match/ball_game_model.h"

namespace game {

Controller::Controller(BallGameModel& match) : _match(&match) {}

}  // namespace game
