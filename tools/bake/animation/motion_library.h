#pragma once

#include <map>
#include <string>

#include "bake/animation/motion.h"

namespace bake {

class Context;

/// The key poses and motions written in content/animation/*.motion; docs/animation.md gives the notation.
class MotionLibrary {
public:
    /// Reads `common.motion` and then the folder's other scripts, in name order.
    static MotionLibrary Load(Context& context);

    /// Throws, naming `source` and the line, at anything that it does not understand.
    void Parse(const std::string& text, const std::string& source);

    /// A copy, for the caller to vary.
    KeyPose Pose(const std::string& name) const;
    Motion Get(const std::string& name) const;

private:
    class Parser;

    std::map<std::string, KeyPose> _poses;
    std::map<std::string, Motion> _motions;
};

}  // namespace bake
