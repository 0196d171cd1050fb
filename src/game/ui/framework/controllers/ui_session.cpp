/*
 * Gives the interface access to the session and the match setup that tolerates their absence.
 * `Current` and `Setup` test whether the global data exists and the other lookups build on them,
 * while the online test asks only the multiplayer manager.
 */
#include "game/ui/framework/controllers/ui_session.h"

#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/session.h"

namespace game {

Session* UISession::Current() {
    return GlobalData::IsValid() ? &GlobalData::Instance()->Session() : nullptr;
}

User* UISession::MainUser() {
    return Current() != nullptr ? Current()->MainUser() : nullptr;
}

framework::BaseProfileCollection* UISession::Profiles() {
    return Current() != nullptr ? Current()->ProfileCollection() : nullptr;
}

GameSetup* UISession::Setup() {
    return GlobalData::IsValid() ? &GameSetup::Current() : nullptr;
}

eGameMode UISession::GameMode() {
    // An enum has no null, so `None` stands for a missing setup.
    return Setup() != nullptr ? Setup()->GameMode() : eGameMode::None;
}

bool UISession::IsOnline() {
    return MultiplayerManager::IsConnected() && MultiplayerManager::IsOnlineGame();
}

}  // namespace game
