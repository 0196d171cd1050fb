#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/scene/custom_message.h"
#include "framework/scene/kelm_events.h"
#include "framework/scene/kelm_game_object.h"

namespace framework {

/// Calls a method by name on a target node, once in every frame in whose fixed steps something stayed in its trigger.
class Kelm_TriggerZone : public engine::Component, public engine::ContactListener {
public:
    engine::Collider* GetCollider() const { return GetComponent<engine::Collider>(); }
    bool IsTriggered() const { return mb_IsTriggered; }

    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnTriggerStay(engine::Collider& /*other*/) override { mb_IsTriggeredThisFrame = true; }

    engine::Node* po_MessageTarget() const { return mo_MessageTarget.Get(); }
    void Setpo_MessageTarget(engine::Node* target) { mo_MessageTarget = target; }
    const std::string& psz_Message() const { return msz_Message; }
    void Setpsz_Message(std::string message) { msz_Message = std::move(message); }

private:
    ENGINE_DESCRIBED(Kelm_TriggerZone);

    engine::Ref<engine::Node> mo_MessageTarget;
    std::string msz_Message;
    bool mb_IsTriggered = false;
    bool mb_IsTriggeredThisFrame = false;
    bool mb_FixedUpdateHappened = false;
};

/// The base of a value that a Kelm_PropertyZone hands to its visitors.
class Kelm_Property : public engine::Component {
public:
    virtual void SetProperty(const Kelm_Property& property) = 0;
    /// Whether both are of exactly the same class.
    virtual bool IsEqual(const Kelm_Property& property) const { return typeid(*this) == typeid(property); }
    void TryApplyProperty(const Kelm_Property& property);

private:
    ENGINE_DESCRIBED(Kelm_Property);
};

/// A zone that passes on the components that were on or below its node when it was created, in every fixed step for
/// which a visitor stays inside.
template <class Carried>
class Kelm_CarryingZone : public Kelm_GameObject {
public:
    void OnCreate() override {
        const std::vector<Carried*> found = GetComponentsInChildren<Carried>();
        _carried.assign(found.begin(), found.end());
    }

protected:
    const std::vector<engine::Ref<Carried>>& CarriedComponents() const { return _carried; }

private:
    std::vector<engine::Ref<Carried>> _carried;
};

class Kelm_EventSenderTriggerZone : public Kelm_CarryingZone<Kelm_EventSender> {
public:
    const std::vector<engine::Ref<Kelm_EventSender>>& pto_EventSender() const { return CarriedComponents(); }
    void HandleOnTriggerStay(engine::Collider& other) override;

private:
    ENGINE_DESCRIBED(Kelm_EventSenderTriggerZone);
};

class Kelm_CustomMessageZone : public Kelm_CarryingZone<Kelm_CustomMessage> {
public:
    const std::vector<engine::Ref<Kelm_CustomMessage>>& pto_CustomMessage() const { return CarriedComponents(); }
    void HandleOnTriggerStay(engine::Collider& other) override;

private:
    ENGINE_DESCRIBED(Kelm_CustomMessageZone);
};

class Kelm_PropertyZone : public Kelm_CarryingZone<Kelm_Property> {
public:
    const std::vector<engine::Ref<Kelm_Property>>& pto_Property() const { return CarriedComponents(); }
    void HandleOnTriggerStay(engine::Collider& other) override;

private:
    ENGINE_DESCRIBED(Kelm_PropertyZone);
};

}  // namespace framework
