// The steps of the global data's life that make and drive the session of local users, which it holds: the session is
// made as the global data is, runs its tasks each frame, and is disposed of as the global data goes.

#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/global_data_events.h"
#include "game/boot/records/global_data_match.h"
#include "game/boot/records/global_data_peer.h"
#include "game/save/session.h"

namespace game {

void GlobalData::Init() {
    _lastGameStatistics = GlobalDataMatch::Installed().MakeGameStatistic();
    GlobalDataPeer::Installed().HearBootInvite(*this, true);
    _session = std::make_shared<game::Session>(_saveVersion);
    OnGlobalDataSessionMade().Raise(*this, *_session);
    engine::KeepAcrossLoads(GetNode());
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
