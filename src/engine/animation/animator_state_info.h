#pragma once

#include <string>
#include <string_view>

#include "engine/core/hash.h"

namespace engine {

/// The stable hash by which animators know parameters, states and tags. The empty name is 0.
constexpr int AnimatorHash(std::string_view name) {
    return name.empty() ? 0 : NameHash(name);
}

/// A snapshot of a state as it plays; all zero where no state plays.
struct AnimatorStateInfo {
    int fullPathHash = 0;   ///< Of "Base Layer.Batter.Swing".
    int shortNameHash = 0;  ///< Of "Swing".
    int tagHash = 0;
    float normalizedTime = 0.0f;  ///< Keeps growing past 1, looping or not.
    float length = 0.0f;          ///< Seconds that one lap takes at the state's speed.
    float speed = 0.0f;
    bool loop = false;

    /// By full path or by short name.
    bool IsName(std::string_view name) const {
        return fullPathHash != 0 && (AnimatorHash(name) == fullPathHash || AnimatorHash(name) == shortNameHash);
    }
    bool IsTag(std::string_view tag) const { return AnimatorHash(tag) == tagHash; }
};

/// What names the state that a layer plays and the one it fades to, for questions asked in every frame that need
/// nothing else of either: the same hashes as the two snapshots give, all zero where no state plays.
struct AnimatorStateNames {
    int currentFullPathHash = 0;
    int currentTagHash = 0;
    int nextFullPathHash = 0;  ///< Zero outside a fade.
    int nextTagHash = 0;

    /// Whether the state or the one it fades to has it; as with the snapshots, 0 holds outside a fade.
    bool HasTag(int tag) const { return currentTagHash == tag || nextTagHash == tag; }
    bool HasFullPath(int fullPath) const { return currentFullPathHash == fullPath || nextFullPathHash == fullPath; }
};

/// A clip event as it is fired.
struct AnimationEvent {
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
    float time = 0.0f;        ///< Seconds of clip time.
    AnimatorStateInfo state;  ///< The state that fired it, at the moment of the event.
};

}  // namespace engine
