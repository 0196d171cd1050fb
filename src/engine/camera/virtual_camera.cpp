/*
 * Works out where a virtual camera stands, where it looks and how wide it sees. `Foremost` picks
 * the enabled camera of highest priority and lets it name another in its place, as the
 * state-driven kind does from its animator. `Track` moves the node after its target, gathers the
 * subjects and aims at them, in that order, since the angles are measured from the new position.
 * Velocity, zoom and the last choice carry over between steps.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/enabled_set.h"

namespace engine {
namespace {

// Narrowing is slower than widening, so subjects that spread apart are caught soon and the picture
// closes in gently.
constexpr float kZoomInSeconds = 0.9f;
constexpr float kZoomOutSeconds = 0.25f;

/// However the shot lags, a subject never gets nearer to the edge than this share of the picture.
constexpr float kOutermostFraming = 0.92f;
// Short of 90, where looking straight up or down leaves yaw without a meaning.
constexpr float kSteepestPitch = 89.0f;

/// The share of the way that a lagging value covers in one step.
float CatchUp(float dampingSeconds, float seconds) {
    // After `dampingSeconds` the share is 1 - e^-3, about 95 percent. Two half steps cover as much
    // as one whole step, so the lag behind a fixed goal doesn't depend on the frame rate.
    constexpr float kTimeConstantsToSettle = 3.0f;
    return dampingSeconds > 0.0f ? 1.0f - std::exp(-kTimeConstantsToSettle * seconds / dampingSeconds) : 1.0f;
}

/// Yaw and downward pitch, in degrees.
Vec2 Bearing(Vec3 direction) {
    // Yaw 0 looks along +z and grows toward +x: (1, 0, 0) gives 90 and 0, and (0, -1, 1) gives 0
    // and 45.
    return Vec2(std::atan2(direction.x, direction.z), std::atan2(-direction.y, std::hypot(direction.x, direction.z))) *
           kRadToDeg;
}

Quat LevelRotation(Vec2 bearing) {
    return FromEuler(Clamp(bearing.y, -kSteepestPitch, kSteepestPitch), bearing.x, 0.0f);
}

}  // namespace

ENGINE_TYPE(TargetGroup::Member) {
    ENGINE_FIELD(target);
    ENGINE_FIELD(radius);
}

ENGINE_TYPE(TargetGroup, Component) {
    ENGINE_FIELD(members);
}

ENGINE_TYPE(VirtualCamera, Component) {
    ENGINE_FIELD(priority);
    ENGINE_FIELD(follow);
    ENGINE_FIELD(lookAt);
    ENGINE_FIELD(followOffset);
    ENGINE_FIELD(followAxes);
    ENGINE_FIELD(followDamping);
    ENGINE_FIELD(lookOffset);
    ENGINE_FIELD(lookDamping);
    ENGINE_FIELD(fieldOfView);
    ENGINE_FIELD(widestFieldOfView);
    ENGINE_FIELD(framing);
    ENGINE_FIELD(followedRadius);
}

void VirtualCamera::OnEnable() {
    EnabledSet<VirtualCamera>::Join(this);
}

void VirtualCamera::OnDisable() {
    EnabledSet<VirtualCamera>::Leave(this);
}

VirtualCamera* VirtualCamera::Foremost() {
    VirtualCamera* foremost = nullptr;
    EnabledSet<VirtualCamera>::ForEach([&](VirtualCamera& camera) {
        // On equal priority the one visited later wins.
        if (foremost == nullptr || camera.priority >= foremost->priority) {
            foremost = &camera;
        }
    });
    // Null also when the winner resolves to none; the next in priority isn't tried.
    return foremost != nullptr ? foremost->Resolve() : nullptr;
}

CameraView VirtualCamera::Track(float seconds, float aspect, bool snap) {
    Node& node = GetNode();
    if (snap) {
        _velocity = kZero;
    }
    // An axis with factor 0 ignores the target and takes the offset as a world coordinate: a
    // target at (3, 2, 4) with axes (1, 0, 1) and offset (0, 5, -8) gives (3, 5, -4).
    const Vec3 place = follow ? follow->Position() * followAxes + followOffset : node.Position();
    if (follow && IsFinite(place)) {
        const bool lags = !snap && followDamping > 0.0f;
        node.SetPosition(lags ? SmoothDamp(node.Position(), place, _velocity, followDamping, seconds) : place);
    }
    GatherSubjects();
    if (!_subjects.empty()) {
        Aim(_subjects, seconds, aspect, snap);
    }
    const bool zooms = !_subjects.empty() && widestFieldOfView > fieldOfView;
    return {node.Position(), node.Rotation(), zooms ? _zoomedFieldOfView : fieldOfView};
}

void VirtualCamera::GatherSubjects() {
    std::vector<Subject>& subjects = _subjects;
    subjects.clear();
    const auto add = [&](const Ref<Node>& target, Vec3 offset, float radius) {
        // One position that isn't finite would spoil the angles for all the subjects, so it is
        // left out like a missing target.
        if (target && IsFinite(target->Position())) {
            subjects.push_back({target->Position() + offset, radius});
        }
    };
    // A group replaces its own node as a subject: only its members count, even if there are none.
    if (const TargetGroup* group = lookAt ? lookAt->GetComponent<TargetGroup>() : nullptr) {
        for (const TargetGroup::Member& member : group->members) {
            add(member.target, lookOffset, member.radius);
        }
    } else {
        add(lookAt, lookOffset, 0.0f);
    }
    if (followedRadius > 0.0f) {
        add(follow, kZero, followedRadius);
    }
}

// Turns toward the subjects, then fits the field of view to the rotation actually reached. Needs
// at least one subject.
void VirtualCamera::Aim(const std::vector<Subject>& subjects, float seconds, float aspect, bool snap) {
    Node& node = GetNode();
    const Vec3 eye = node.Position();

    // Aim at the middle of the angles that the subjects span. The first subject's bearing, which the others' yaws are
    // measured from, is worked out only once.
    const Vec2 firstBearing = Bearing(subjects.front().position - eye);
    const float firstYaw = firstBearing.x;
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    for (const Subject& subject : subjects) {
        Vec2 bearing = &subject == &subjects.front() ? firstBearing : Bearing(subject.position - eye);
        // Unwraps the yaw around the first: 170 and -170 become 170 and 190, whose middle is 180
        // and not 0.
        bearing.x = firstYaw + DeltaAngle(firstYaw, bearing.x);
        // The angle that the radius takes up: 1 at a distance of 10 is about 5.7 degrees.
        const float size = std::atan2(subject.radius, Distance(subject.position, eye)) * kRadToDeg;
        low = glm::min(low, bearing - size);
        high = glm::max(high, bearing + size);
    }
    const Vec2 wanted = (low + high) / 2.0f;
    const Vec2 present = Bearing(node.Forward());
    const float share = snap ? 1.0f : CatchUp(lookDamping, seconds);
    const Quat rotation = LevelRotation({LerpAngle(present.x, wanted.x, share), Lerp(present.y, wanted.y, share)});
    node.SetRotation(rotation);

    // The tangent of half the vertical angle that would just hold them all.
    float reach = 0.0f;
    // Measured from the rotation just set and not the wanted one, so an aim that lags behind asks
    // for a wider field.
    for (const Subject& subject : subjects) {
        constexpr float kNearestDepth = 0.01f;
        const Vec3 local = Inverse(rotation) * (subject.position - eye);
        // Widths are divided by the aspect to compare with heights: x 4 and y 1 at aspect 2,
        // without a radius, make 2, which at depth 10 is a reach of 0.2.
        const float extent =
            std::max((std::abs(local.x) + subject.radius) / aspect, std::abs(local.y) + subject.radius);
        // The least depth keeps the divisor positive for subjects beside or behind the eye.
        reach = std::max(reach, extent / std::max(local.z, kNearestDepth));
    }
    const auto fieldFor = [&](float fill) {
        // A reach of 0.2 at `fill` 0.5 gives 2 * atan(0.4), about 43.6 degrees before the clamp; a
        // smaller fill gives a wider field. The inner max keeps the bounds in order when the
        // widest field is below the plain one.
        return Clamp(2.0f * std::atan(reach / fill) * kRadToDeg, fieldOfView, std::max(widestFieldOfView, fieldOfView));
    };
    const float ideal = fieldFor(framing);
    const float zoomShare =
        snap ? 1.0f : CatchUp(ideal > _zoomedFieldOfView ? kZoomOutSeconds : kZoomInSeconds, seconds);
    // The lagging zoom is overruled as soon as a subject would pass the outermost share, as far as
    // the widest field allows.
    _zoomedFieldOfView = std::max(Lerp(_zoomedFieldOfView, ideal, zoomShare), fieldFor(kOutermostFraming));
}

ENGINE_TYPE(StateDrivenCamera::Instruction) {
    ENGINE_FIELD(state);
    ENGINE_FIELD(camera);
}

ENGINE_TYPE(StateDrivenCamera, VirtualCamera) {
    ENGINE_FIELD(_animator);
    ENGINE_FIELD(_instructions);
}

VirtualCamera* StateDrivenCamera::Resolve() {
    // During a transition the state being entered decides, so the camera changes as the transition
    // starts.
    const AnimatorStateInfo state = _animator->IsInTransition() ? _animator->NextState() : _animator->CurrentState();
    if (_stateHashes.size() != _instructions.size()) {
        _stateHashes.clear();
        for (const Instruction& instruction : _instructions) {
            _stateHashes.push_back(AnimatorHash(instruction.state));
        }
        // Forgetting the last choice forces a match against the new hashes.
        _chosenFor.reset();
    }
    // The state of the last choice chooses what it chose, for as long as it lasts.
    const std::pair names(state.fullPathHash, state.shortNameHash);
    // Stores the new names and compares the old ones in one go. The chosen camera is still
    // resolved each time, since its own choice may have changed.
    if (std::exchange(_chosenFor, names) == names) {
        return _chosen ? _chosen->Resolve() : nullptr;
    }
    // What AnimatorStateInfo::IsName tells, from the hashes: by full path or by short name. The last one wins.
    for (std::size_t index = 0; index < _instructions.size(); ++index) {
        const int hash = _stateHashes[index];
        // Without a match `_chosen` stays, so a state that has no instruction keeps the previous
        // camera.
        if (state.fullPathHash != 0 && (hash == state.fullPathHash || hash == state.shortNameHash)) {
            _chosen = _instructions[index].camera;
        }
    }
    return _chosen ? _chosen->Resolve() : nullptr;
}

}  // namespace engine
