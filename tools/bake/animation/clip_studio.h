#pragma once

#include <map>
#include <memory>
#include <string>

#include "bake/animation/body_solver.h"
#include "bake/animation/motion_library.h"
#include "engine/animation/animation_clip.h"

namespace bake {

/// Records motions as clips, and measures the clips that it has made.
class ClipStudio {
public:
    ClipStudio(const Rig& rig, const MotionLibrary& library);

    const MotionLibrary& Library() const { return _library; }

    /// Each returns the clip's name. A name is recorded once.
    std::string Record(const Motion& motion);
    std::string Record(const std::string& motionName);
    /// For a figure that code moves: the steps without the root motion.
    std::string RecordInPlace(Motion motion);
    /// A clip that only holds some joints at these Euler angles.
    std::string RecordExpression(const std::string& name, const std::map<std::string, engine::Vec3>& joints);

    const engine::AnimationClip& Clip(const std::string& name) const;
    float EventTime(const std::string& clip, const std::string& eventName) const;
    /// Relative to the root.
    engine::Vec3 JointAt(const std::string& clip, const std::string& joint, float time) const;
    const engine::ClipSet& Clips() const { return _clips; }

private:
    std::shared_ptr<engine::AnimationClip> Sample(const Motion& motion) const;

    const Rig& _rig;
    const MotionLibrary& _library;
    BodySolver _solver;
    engine::Skeleton _skeleton;
    engine::ClipSet _clips;
};

}  // namespace bake
