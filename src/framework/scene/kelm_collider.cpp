/*
 * Passes a contact on the collider's node first to the owning actor, if forwarding is on, and then
 * to the callback stored for that kind of contact. The six contact methods differ only in the
 * handler, callback table and slot that they hand to Relay, which does the work for them. The
 * rigid body component is separate: it looks up its body on creation and passes forces on to it.
 */
#include "framework/scene/kelm_collider.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/physics/rigid_body.h"

namespace framework {

ENGINE_TYPE(Kelm_Collider, engine::Component) {
    ENGINE_FIELD(mo_owner);
    ENGINE_FIELD(mb_ForwardEventsToOwner);
}

void Kelm_Collider::SetCollisionCallback(eCallbackType type, CollisionCallback callback) {
    // The enumerator's number is the slot, and a number past the array makes at throw
    // std::out_of_range. Setting an empty callback clears the slot.
    mto_CollisionCallback.at(static_cast<std::size_t>(type)) = std::move(callback);
}

void Kelm_Collider::SetTriggerCallback(eCallbackType type, TriggerCallback callback) {
    mto_TriggerCallback.at(static_cast<std::size_t>(type)) = std::move(callback);
}

// Null both for a collider without a relay beside it and for a relay without an owner.
const Kelm_GameObject* Kelm_Collider::OwnerOf(const engine::Collider& collider) {
    const auto* relay = collider.GetComponent<Kelm_Collider>();
    return relay != nullptr ? relay->GetOwner() : nullptr;
}

template <class Contact>
void Kelm_Collider::Relay(void (Kelm_GameObject::*handler)(Contact&),
                          const std::array<std::function<void(Contact&)>, 3>& callbacks, eCallbackType type,
                          Contact& contact) {
    // The flag alone decides here: an owner named without it is still found by OwnerOf but is
    // handed no contacts.
    if (mb_ForwardEventsToOwner) {
        ((*mo_owner).*handler)(contact);
    }
    // Calls a copy, so a callback may replace or clear its own slot while it runs without
    // destroying the function being executed. An empty slot is skipped.
    if (const auto callback = callbacks[static_cast<std::size_t>(type)]) {
        callback(contact);
    }
}

void Kelm_Collider::OnCollisionEnter(const engine::Collision& collision) {
    Relay(&Kelm_GameObject::HandleOnCollisionEnter, mto_CollisionCallback, eCallbackType::ke_Enter, collision);
}

void Kelm_Collider::OnCollisionExit(const engine::Collision& collision) {
    Relay(&Kelm_GameObject::HandleOnCollisionExit, mto_CollisionCallback, eCallbackType::ke_Exit, collision);
}

void Kelm_Collider::OnCollisionStay(const engine::Collision& collision) {
    Relay(&Kelm_GameObject::HandleOnCollisionStay, mto_CollisionCallback, eCallbackType::ke_Stay, collision);
}

void Kelm_Collider::OnTriggerEnter(engine::Collider& other) {
    Relay(&Kelm_GameObject::HandleOnTriggerEnter, mto_TriggerCallback, eCallbackType::ke_Enter, other);
}

void Kelm_Collider::OnTriggerExit(engine::Collider& other) {
    Relay(&Kelm_GameObject::HandleOnTriggerExit, mto_TriggerCallback, eCallbackType::ke_Exit, other);
}

void Kelm_Collider::OnTriggerStay(engine::Collider& other) {
    Relay(&Kelm_GameObject::HandleOnTriggerStay, mto_TriggerCallback, eCallbackType::ke_Stay, other);
}

ENGINE_TYPE(Kelm_RigidBody, engine::Component) {}

void Kelm_RigidBody::OnCreate() {
    // Looked up once and kept, so AddForce relies on this having run.
    mo_rigidBody = GetComponent<engine::RigidBody>();
}

void Kelm_RigidBody::AddForce(engine::Vec3 force) {
    mo_rigidBody->AddForce(force);
}

}  // namespace framework
