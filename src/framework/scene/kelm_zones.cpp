/*
 * Turns physics stays into effects: a named call on a target node, or events, messages and
 * properties handed to whatever is inside. The trigger zone gathers stays over the fixed steps and
 * acts once in the late update. The carrying zones act at once in each stay, offering each
 * component they carry to each matching component of the visitor.
 */
#include "framework/scene/kelm_zones.h"

#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/call.h"
#include "framework/scene/kelm_collider.h"

namespace framework {

ENGINE_TYPE(Kelm_TriggerZone, engine::Component) {
    ENGINE_FIELD(mo_MessageTarget);
    ENGINE_FIELD(msz_Message);
}

ENGINE_TYPE(Kelm_Property, engine::Component) {}
ENGINE_TYPE(Kelm_EventSenderTriggerZone, Kelm_GameObject) {}
ENGINE_TYPE(Kelm_CustomMessageZone, Kelm_GameObject) {}
ENGINE_TYPE(Kelm_PropertyZone, Kelm_GameObject) {}

void Kelm_TriggerZone::OnFixedUpdate() {
    // One unpaused step is enough to mark the frame, however many run in it.
    mb_FixedUpdateHappened |= !IsGameFlowPaused();
}

void Kelm_TriggerZone::OnLateUpdate() {
    // A frame without an unpaused fixed step has no news about stays, so the previous answer of
    // IsTriggered is kept and nothing is called.
    if (!std::exchange(mb_FixedUpdateHappened, false)) {
        return;
    }
    // Taking and clearing the mark together makes two stays in one frame cause one call, and a
    // frame whose steps saw no stay end the triggered state.
    mb_IsTriggered = std::exchange(mb_IsTriggeredThisFrame, false);
    if (mb_IsTriggered && mo_MessageTarget) {
        engine::CallByName(*mo_MessageTarget, msz_Message);
    }
}

void Kelm_Property::TryApplyProperty(const Kelm_Property& property) {
    // With the default IsEqual, SetProperty receives only its own class and can cast the argument
    // to it.
    if (IsEqual(property)) {
        SetProperty(property);
    }
}

void Kelm_EventSenderTriggerZone::HandleOnTriggerStay(engine::Collider& other) {
    // This lookup falls back on the collider's owner, whereas the two zones below ask only the
    // collider itself.
    if (auto* receiver = Kelm_Collider::GetComponentFromCollider<Kelm_EventReceiver>(other)) {
        for (const auto& sender : CarriedComponents()) {
            sender->SendEventToEventReceiver(*receiver);
        }
    }
}

void Kelm_CustomMessageZone::HandleOnTriggerStay(engine::Collider& other) {
    for (Kelm_CustomMessage* visitor : other.GetComponents<Kelm_CustomMessage>()) {
        for (const auto& message : CarriedComponents()) {
            visitor->TrySendCustomMessage(*message);
        }
    }
}

void Kelm_PropertyZone::HandleOnTriggerStay(engine::Collider& other) {
    for (Kelm_Property* visitor : other.GetComponents<Kelm_Property>()) {
        for (const auto& property : CarriedComponents()) {
            visitor->TryApplyProperty(*property);
        }
    }
}

}  // namespace framework
