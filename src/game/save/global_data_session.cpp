// The steps of the global data's life that drive the session of local users, which it holds: each frame the session
// runs its tasks, and it is disposed of as the global data goes.

#include "game/boot/records/global_data.h"
#include "game/save/session.h"

namespace game {

void GlobalData::OnUpdate() {
    if (_session) {
        _session->Execute();
    }
}

void GlobalData::DoDestroy() {
    _session->Dispose();
}

}  // namespace game
