#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace framework {

/// The base of every scene actor: helpers for where its node stands and faces, and handlers for contacts.
class Kelm_GameObject : public engine::Component, public engine::ContactListener {
public:
    engine::Node& Transform() const { return GetNode(); }
    engine::Node& GetTransform() const { return GetNode(); }

    engine::Vec3 GetPosition() const { return GetNode().Position(); }
    void SetPosition(engine::Vec3 position) { GetNode().SetPosition(position); }
    /// Asked of every actor many times a frame, so it is written here, to be inlined where it is asked.
    engine::Vec2 GetXZPosition() const {
        const engine::Vec3 position = GetPosition();
        return {position.x, position.z};
    }
    /// These two keep the height.
    void SetPosition_XZ(engine::Vec3 position);
    void SetPosition_XZ(engine::Vec2 position);

    engine::Vec3 GetTransform_Forward() const { return GetNode().Forward(); }
    engine::Vec3 GetTransform_Up() const { return GetNode().Up(); }
    engine::Vec3 GetTransform_Right() const { return GetNode().Right(); }
    engine::Quat GetTransform_Rotation() const { return GetNode().Rotation(); }
    engine::Quat GetRotation() const { return GetNode().Rotation(); }
    engine::Vec3 GetTransform_Scale() const { return GetNode().LocalScale(); }
    /// The facing at the end of the last frame that was not paused; zero before the first one.
    engine::Vec3 GetTransform_ForwardLastFrame() const;
    /// The y component of the rotation's quaternion; not an angle.
    float GetOrientation() const { return GetRotation().y; }

    void SetTransform(const engine::Node& other);
    void SetRotation(engine::Quat rotation) { GetNode().SetRotation(rotation); }
    /// Upright, turned about the vertical.
    void SetRotation(float degrees) { SetRotation(engine::AngleAxis(degrees, engine::kUp)); }
    void SetScale(engine::Vec3 scale) { GetNode().SetLocalScale(scale); }
    void SetTransform_Up(engine::Vec3 direction) { GetNode().SetUp(engine::Normalized(direction)); }

    void FaceDirection(engine::Vec3 direction) { GetNode().SetForward(direction); }
    /// A direction with next to no length on the ground changes nothing.
    virtual void FaceDirection_XZ(engine::Vec3 direction);
    void FaceTarget(const Kelm_GameObject& target) { FaceTarget(target.GetPosition()); }
    void FaceTarget(engine::Vec3 point);
    void UpFaceTarget(engine::Vec3 point);
    void TurnTowardTarget(engine::Vec3 point, engine::Vec3 rotationAxis, float degrees);
    void TurnTowardDirection(engine::Vec3 direction, engine::Vec3 rotationAxis, float degrees);

    /// These two act on the whole node.
    virtual void Destroy();
    virtual void SetActive(bool active) { GetNode().SetActive(active); }
    virtual void Kelm_Reset() {}

    virtual void HandleOnCollisionEnter(const engine::Collision& /*collision*/) {}
    virtual void HandleOnCollisionExit(const engine::Collision& /*collision*/) {}
    virtual void HandleOnCollisionStay(const engine::Collision& /*collision*/) {}
    virtual void HandleOnTriggerEnter(engine::Collider& /*other*/) {}
    virtual void HandleOnTriggerExit(engine::Collider& /*other*/) {}
    virtual void HandleOnTriggerStay(engine::Collider& /*other*/) {}

    /// Logs only when the actor's debug switch is on.
    void GameObjectDebug(std::string_view text) const;

    void OnApplicationQuit() override { mb_IsQuitting = true; }
    /// Records the facing. An override calls this one too.
    void OnLateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override { HandleOnCollisionEnter(collision); }
    void OnCollisionExit(const engine::Collision& collision) override { HandleOnCollisionExit(collision); }
    void OnCollisionStay(const engine::Collision& collision) override { HandleOnCollisionStay(collision); }
    void OnTriggerEnter(engine::Collider& other) override { HandleOnTriggerEnter(other); }
    void OnTriggerExit(engine::Collider& other) override { HandleOnTriggerExit(other); }
    void OnTriggerStay(engine::Collider& other) override { HandleOnTriggerStay(other); }

protected:
    static void OutputString(std::string_view text);

    bool mb_Debug = false;
    bool mb_IsQuitting = false;

private:
    ENGINE_DESCRIBED(Kelm_GameObject);

    /// Kept as the turn, which costs only a copy in every frame: the facing is worked out from it on the far fewer
    /// frames that ask for it.
    std::optional<engine::Quat> _rotationLastFrame;
};

}  // namespace framework
