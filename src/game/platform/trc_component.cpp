/*
 * Keeps the state of the platform's alerts in one global, and hands out its members by reference.
 */
#include "game/platform/trc_component.h"

#include "engine/core/global.h"
#include "game/match/presentation.h"

namespace game {

namespace {

struct PlatformAlertState {
    engine::Event<framework::Device> onDone;
    bool isBlocking = false;
};

}  // namespace

bool TrcComponent::IsActive() {
    // The popups are the screens' to tell.
    return Presentation::IsSystemPopupOpen();
}

engine::Event<framework::Device>& TrcComponent::onTrcDone() {
    return engine::Global<PlatformAlertState>().onDone;
}

bool& TrcComponent::IsTrcPopupBlocking() {
    return engine::Global<PlatformAlertState>().isBlocking;
}

void TrcComponent::OnTrcClosed(framework::Device userDevice) {
    // The event is emptied before it is raised, so a handler added during the call waits for the
    // next close.
    std::exchange(onTrcDone(), {}).Raise(userDevice);
}

}  // namespace game
