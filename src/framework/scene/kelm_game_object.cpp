/*
 * Places and turns an actor's node and remembers how it was turned on the last unpaused frame. The
 * facing helpers each work out a direction and end in FaceDirection, which sets the node's
 * forward. OnLateUpdate keeps the record that GetTransform_ForwardLastFrame reads, so what that
 * returns depends on whether it is asked before or after the late update.
 */
#include "framework/scene/kelm_game_object.h"

#include <cstring>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/core/game_hooks.h"
#include "utils/math/vector_tools.h"
#include "utils/misc/constants.h"

namespace framework {

using engine::Vec2;
using engine::Vec3;

namespace {

/// Told apart by their bits, so that a turn is kept exactly as it was given.
bool IsSameTurn(const engine::Quat& a, const engine::Quat& b) {
    // Stricter than comparing numbers: 0.0 and -0.0 count as different, which merely costs one
    // more copy of the turn.
    return std::memcmp(&a, &b, sizeof(engine::Quat)) == 0;
}

}  // namespace

ENGINE_TYPE(Kelm_GameObject, engine::Component) {
    ENGINE_FIELD(mb_Debug);
}

void Kelm_GameObject::SetPosition_XZ(Vec3 position) {
    SetPosition(Vector3Ext::WithY(position, GetPosition().y));
}

void Kelm_GameObject::SetPosition_XZ(Vec2 position) {
    // The height that the conversion gives does not matter, as the other overload puts the actor's
    // own in its place.
    SetPosition_XZ(Vector2Ext::ToVector3XZ(position));
}

void Kelm_GameObject::SetTransform(const engine::Node& other) {
    utils::VectorTools::ApplyTransform(GetNode(), other);
}

void Kelm_GameObject::FaceDirection_XZ(Vec3 direction) {
    const Vec3 flat = Vector3Ext::WithY(direction, 0.0f);
    // The limit applies to the squared length, which saves a square root. A direction of (0, 5, 0)
    // flattens to zero and leaves the facing as it was.
    if (engine::SqrLength(flat) > utils::GamelibConstants::kf_AlmostZero) {
        FaceDirection(flat);
    }
}

void Kelm_GameObject::FaceTarget(Vec3 point) {
    // The height difference is replaced by the y of the present forward. A level actor at the
    // origin, asked to face (3, 7, 4), gets the direction (3, 0, 4).
    const Vec3 direction = Vector3Ext::WithY(point - GetPosition(), GetTransform_Forward().y);
    // A point straight above or below a level actor leaves no direction to face.
    if (!engine::Approximately(direction, engine::kZero)) {
        FaceDirection(direction);
    }
}

void Kelm_GameObject::UpFaceTarget(Vec3 point) {
    // Here y comes from the up vector instead: for an upright actor at the origin the point (3, 7,
    // 4) gives (3, 1, 4).
    FaceDirection(Vector3Ext::WithY(point - GetPosition(), GetTransform_Up().y));
}

void Kelm_GameObject::TurnTowardTarget(Vec3 point, Vec3 rotationAxis, float degrees) {
    TurnTowardDirection(point - GetPosition(), rotationAxis, degrees);
}

void Kelm_GameObject::TurnTowardDirection(Vec3 direction, Vec3 rotationAxis, float degrees) {
    FaceDirection(utils::VectorTools::TurnToward(GetTransform_Forward(), direction, rotationAxis, degrees));
}

void Kelm_GameObject::OnLateUpdate() {
    // An actor that has not turned keeps the turn that it has, paused or not: only one that has turned asks.
    const engine::Quat rotation = GetRotation();
    if (_rotationLastFrame && IsSameTurn(*_rotationLastFrame, rotation)) {
        return;
    }
    // A turn made during a pause is not recorded until the first late update after it, so the
    // record still holds the facing from before the pause.
    if (!IsGameFlowPaused()) {
        _rotationLastFrame = rotation;
    }
}

Vec3 Kelm_GameObject::GetTransform_ForwardLastFrame() const {
    return _rotationLastFrame ? *_rotationLastFrame * engine::kForward : engine::kZero;
}

void Kelm_GameObject::Destroy() {
    engine::Destroy(&GetNode());
}

void Kelm_GameObject::GameObjectDebug(std::string_view text) const {
    if (mb_Debug) {
        OutputString(text);
    }
}

void Kelm_GameObject::OutputString(std::string_view text) {
    engine::LogInfo("{0}\n", text);
}

}  // namespace framework
