#pragma once

#include "engine/core/data/enum.h"

namespace engine {

ENGINE_ENUM(BlendMode, Opaque, Alpha, Premultiplied, Additive, Multiply);
ENGINE_ENUM(CullMode, Back, Front, Off);

/// How a material's pixels meet those already drawn.
struct DrawState {
    static constexpr int kOpaqueQueue = 2000;
    /// From here on things are drawn after the sky, from far to near.
    static constexpr int kFirstBlendedQueue = 2500;
    static constexpr int kBlendedQueue = 3000;

    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    /// Pulls a surface in front of another in the same plane: 1 for a mark on the ground, 2 for one on top of that.
    float depthOffset = 0.0f;
    /// Lower queues are drawn first.
    int queue = kOpaqueQueue;

    /// Also sets the queue and depth writing that suit the mode.
    void SetBlend(BlendMode mode) {
        blend = mode;
        depthWrite = mode == BlendMode::Opaque;
        queue = depthWrite ? kOpaqueQueue : kBlendedQueue;
    }

    bool operator==(const DrawState&) const = default;
};

}  // namespace engine
