#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Animator;

/// Where a camera stands and what it sees.
struct CameraView {
    Vec3 position{0.0f};
    Quat rotation = kNoRotation;
    float fieldOfView = 40.0f;
};

/// Several things that one camera keeps in its picture. A virtual camera that looks at this node frames them all.
class TargetGroup : public Component {
    ENGINE_DESCRIBED(TargetGroup);

public:
    struct Member {
        ENGINE_DESCRIBED(Member);

        Ref<Node> target;
        float radius = 1.0f;
    };

    std::vector<Member> members;
};

/// A shot that a `CameraBrain` can show. It stands at its node, or at an offset from what it follows, and turns to what
/// it looks at. Of the enabled ones, the brain shows the one of highest priority, the last enabled among equals.
class VirtualCamera : public Component {
    ENGINE_DESCRIBED(VirtualCamera);

public:
    int priority = 10;
    Ref<Node> follow;
    Ref<Node> lookAt;

    Vec3 followOffset{0.0f};     ///< In world space.
    Vec3 followAxes{1.0f};       ///< The share of the target's position that is followed along each axis.
    float followDamping = 0.0f;  ///< Roughly the seconds that the camera takes to catch up.
    Vec3 lookOffset{0.0f};       ///< In world space.
    float lookDamping = 0.0f;

    /// Vertical, in degrees. When the shot zooms out to keep its subjects in the picture, this is its closest.
    float fieldOfView = 40.0f;

    /// Above `fieldOfView`, it lets the shot zoom out as far as this.
    float widestFieldOfView = 0.0f;

    /// The share of the picture's height and width that the subjects may fill.
    float framing = 0.7f;

    /// Above 0, what is followed is one of the subjects too, with this radius.
    float followedRadius = 0.0f;

    /// The camera that shows when this one is chosen.
    virtual VirtualCamera* Resolve() { return this; }

    /// Moves the shot on by `seconds`, or puts it straight where it belongs when it has just come on.
    CameraView Track(float seconds, float aspect, bool snap);

    /// The enabled camera that a brain should show, if any.
    static VirtualCamera* Foremost();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Subject {
        Vec3 position{0.0f};
        float radius = 0.0f;
    };

    /// Puts what the camera frames in `_subjects`.
    void GatherSubjects();
    void Aim(const std::vector<Subject>& subjects, float seconds, float aspect, bool snap);

    /// Kept from frame to frame, so that tracking takes nothing from the heap.
    std::vector<Subject> _subjects;
    Vec3 _velocity{0.0f};
    float _zoomedFieldOfView = 0.0f;
};

/// Shows the virtual camera that belongs to the state of an animator's first layer.
class StateDrivenCamera : public VirtualCamera {
    ENGINE_DESCRIBED(StateDrivenCamera);

public:
    struct Instruction {
        ENGINE_DESCRIBED(Instruction);

        std::string state;
        Ref<VirtualCamera> camera;
    };

    /// A state without an instruction keeps the camera that shows.
    VirtualCamera* Resolve() override;

private:
    Ref<Animator> _animator;
    std::vector<Instruction> _instructions;
    /// The hash of each instruction's state, in their order, worked out at the first choice rather than at every one:
    /// the instructions are content, read once with the camera.
    std::vector<int> _stateHashes;
    Ref<VirtualCamera> _chosen;
    /// The full path and short name hashes of the state that `_chosen` was last chosen for.
    std::optional<std::pair<int, int>> _chosenFor;
};

}  // namespace engine
