/*
 * Carries numbered events from senders to a receiver through two sets of flags. Sending marks the
 * received set, ReceiveEvents turns that set into the current one, and checking reads only the
 * current one. The type of the event list guards both ends, so equal numbers from different
 * enumerations are not confused.
 */
#include "framework/scene/kelm_events.h"

#include "engine/core/data/named_debug_field.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "framework/core/errors.h"
#include "framework/core/game_hooks.h"

namespace framework {

ENGINE_TYPE(Kelm_EventListBase, engine::Component) {}

ENGINE_TYPE(Kelm_EventReceiver, engine::Component) {
    ENGINE_FIELD(mo_EventList);
    ENGINE_DEBUG_FIELD(sendVal);
    ENGINE_DEBUG_FIELD(checkVal);
}

ENGINE_TYPE(Kelm_EventSender, engine::Component) {
    ENGINE_FIELD(mi_EventToSend);
    ENGINE_FIELD(mo_EventList);
    ENGINE_FIELD(mo_DebugEventReceiver);
}

Kelm_EventListBase* Kelm_EventReceiver::po_EventList() const {
    // A list set in content takes precedence over one on the node; the result is null when there
    // is neither.
    return mo_EventList ? mo_EventList.Get() : GetComponent<Kelm_EventListBase>();
}

const std::type_info& Kelm_EventReceiver::GetEventType() const {
    const Kelm_EventListBase* list = po_EventList();
    if (list == nullptr) {
        throw InvalidOperationError("The event receiver of " + GetNode().Path() + " has no event list.");
    }
    return list->GetEventType();
}

void Kelm_EventReceiver::SendEvent(int event, const std::type_info& type) {
    if (type == GetEventType()) {
        mo_receivedEventFlags.SetFlag(event);
    }
}

bool Kelm_EventReceiver::CheckEvent(int event, const std::type_info& type) const {
    // The flag is tested first, so an event that is not set gives false without a list being
    // looked up, even where GetEventType would throw.
    return mo_eventFlags.GetFlag(event) && type == GetEventType();
}

void Kelm_EventReceiver::ReceiveEvents() {
    // Copy before clearing: an event raised after this call waits for the next one, and a current
    // event that was not raised again is gone after it.
    mo_eventFlags = mo_receivedEventFlags;
    mo_receivedEventFlags.ClearAllFlags();
}

void Kelm_EventSender::SendEventToEventReceiver(Kelm_EventReceiver& receiver) const {
    receiver.SendEvent(mi_EventToSend, receiver.GetEventType());
}

void Kelm_EventSender::OnUpdate() {
    if (mo_DebugEventReceiver && !IsGameFlowPaused()) {
        SendEventToEventReceiver(*mo_DebugEventReceiver);
    }
}

}  // namespace framework
