#pragma once

#include "game/match/records/game_mode.h"

namespace framework {
class BaseProfileCollection;
}  // namespace framework

namespace game {

class GameSetup;
class Session;
class User;

/// The interface exists before the global data does, and works without it. Each of these is null until it is there.
namespace UISession {

Session* Current();
User* MainUser();
framework::BaseProfileCollection* Profiles();
GameSetup* Setup();
eGameMode GameMode();
/// Connected to a peer, in an online game.
bool IsOnline();

}  // namespace UISession

}  // namespace game
