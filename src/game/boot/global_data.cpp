/*
 * Makes the session from the described save version, runs it on every update and disposes of it on
 * destruction, while the match configuration is made only when it is first asked for.
 */
#include "game/boot/global_data.h"

#include "engine/core/registry.h"
#include "game/match/setup/game_setup.h"
#include "game/save/session.h"

namespace game {

ENGINE_TYPE(GlobalData, engine::Component) {
    type.Field("SaveVersion", &GlobalData::_saveVersion);
}

GameSetup& GlobalData::GameSetup() {
    if (!_gameSetup) {
        _gameSetup = std::make_shared<game::GameSetup>();
    }
    return *_gameSetup;
}

void GlobalData::Init() {
    _session = std::make_shared<game::Session>(_saveVersion);
}

void GlobalData::OnUpdate() {
    if (_session) {
        _session->Execute();
    }
}

void GlobalData::DoDestroy() {
    _session->Dispose();
}

}  // namespace game
