/*
 * Declares the relay between a collider and the actor it belongs to, for actors whose colliders
 * sit on other nodes. Contacts flow outward through the overrides to the owner and the callbacks,
 * while the static lookups go the other way, from a collider that was hit to a component of its
 * actor. Both directions share the owner reference. The force component at the end is independent
 * of the relay.
 */
#pragma once

#include <array>
#include <functional>

#include "framework/scene/kelm_game_object.h"

namespace engine {
class RigidBody;
}

namespace framework {

/// Sits beside a collider and relays its contacts, first to an owning actor and then to callbacks.
class Kelm_Collider : public engine::Component, public engine::ContactListener {
public:
    // The numbers 0, 1 and 2 index the callback arrays, so a further kind needs larger arrays here
    // and in Relay's signature.
    enum class eCallbackType { ke_Enter, ke_Exit, ke_Stay };
    using eCollisionCallbackType = eCallbackType;
    using eTriggerCallbackType = eCallbackType;
    using CollisionCallback = std::function<void(const engine::Collision&)>;
    using TriggerCallback = std::function<void(engine::Collider&)>;

    engine::Collider* GetCollider() const { return GetComponent<engine::Collider>(); }
    Kelm_GameObject* GetOwner() const { return mo_owner; }
    void SetCollisionCallback(eCallbackType type, CollisionCallback callback);
    void SetTriggerCallback(eCallbackType type, TriggerCallback callback);

    /// The T on the collider's node, or else on the node of the actor that owns the collider.
    template <class T>
    static T* GetComponentFromCollider(const engine::Collider& collider) {
        // The collider's own node wins, and the owner is looked up only when that finds nothing. A
        // hand collider without a T but with a relay to its actor yields the actor's T; without a
        // relay or an owner the result stays null.
        T* own = collider.GetComponent<T>();
        const Kelm_GameObject* owner = own == nullptr ? OwnerOf(collider) : nullptr;
        return owner != nullptr ? owner->GetComponent<T>() : own;
    }

    template <class T>
    static T* GetComponentFromColliderChildren(const engine::Collider& collider) {
        // The same fallback, but each of the two searches also covers the nodes below. A match
        // under the collider therefore hides one under the owner.
        T* own = collider.GetComponentInChildren<T>();
        const Kelm_GameObject* owner = own == nullptr ? OwnerOf(collider) : nullptr;
        return owner != nullptr ? owner->GetComponentInChildren<T>() : own;
    }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    ENGINE_DESCRIBED(Kelm_Collider);

    static const Kelm_GameObject* OwnerOf(const engine::Collider& collider);
    template <class Contact>
    void Relay(void (Kelm_GameObject::*handler)(Contact&),
               const std::array<std::function<void(Contact&)>, 3>& callbacks, eCallbackType type, Contact& contact);

    engine::Ref<Kelm_GameObject> mo_owner;
    // Off by default, so naming an owner is not enough to make it receive contacts; the component
    // lookups work either way.
    bool mb_ForwardEventsToOwner = false;
    std::array<CollisionCallback, 3> mto_CollisionCallback;
    std::array<TriggerCallback, 3> mto_TriggerCallback;
};

/// Lets code push the rigid body of its node.
class Kelm_RigidBody : public engine::Component {
public:
    void AddForce(engine::Vec3 force);

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(Kelm_RigidBody);

    // Filled in OnCreate from the same node.
    engine::Ref<engine::RigidBody> mo_rigidBody;
};

}  // namespace framework
