#pragma once

namespace game {

/// A request to a character's animator: fire a trigger, or fade to a state.
struct AnimData {
    /// Of the trigger when `IsTransition`, else of the state's full path.
    int Hash = 0;
    bool IsTransition = false;
    float BlendTime = 0.0f;

    static constexpr AnimData State(int hash, float blendTime) { return {hash, false, blendTime}; }
    static constexpr AnimData Trigger(int hash) { return {hash, true, 0.0f}; }
};

}  // namespace game
