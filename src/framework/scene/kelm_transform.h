#pragma once

#include "engine/scene/node.h"

namespace framework {

/// A snapshot of a node's world position and rotation and its local scale.
struct Kelm_Transform {
    Kelm_Transform() = default;
    explicit Kelm_Transform(const engine::Node& node)
        : pv3_Position(node.Position()), po_Rotation(node.Rotation()), pv3_LocalScale(node.LocalScale()) {}

    void Apply(engine::Node& node) const {
        node.SetPosition(pv3_Position);
        node.SetRotation(po_Rotation);
        node.SetLocalScale(pv3_LocalScale);
    }

    engine::Vec3 pv3_Position = engine::kZero;
    engine::Quat po_Rotation{0, 0, 0, 0};
    engine::Vec3 pv3_LocalScale = engine::kZero;
};

/// A snapshot of a node's transform relative to its parent. A node converts to one, so either can be blended.
struct Kelm_LocalTransform {
    Kelm_LocalTransform() = default;
    Kelm_LocalTransform(const engine::Node& node)
        : localPosition(node.LocalPosition()), localRotation(node.LocalRotation()), localScale(node.LocalScale()) {}

    void Apply(engine::Node& node) const { node.SetLocalPose(localPosition, localRotation, localScale); }

    /// Becomes the blend of the two; the fraction is clamped.
    void Lerp(const Kelm_LocalTransform& start, const Kelm_LocalTransform& end, float percent) {
        Lerp(*this, start, end, percent);
    }

    /// Writes the blend into `result`, which may be one of the two.
    static void Lerp(Kelm_LocalTransform& result, const Kelm_LocalTransform& start, const Kelm_LocalTransform& end,
                     float percent) {
        result.localPosition = engine::Lerp(start.localPosition, end.localPosition, percent);
        result.localRotation = engine::Lerp(start.localRotation, end.localRotation, percent);
        result.localScale = engine::Lerp(start.localScale, end.localScale, percent);
    }

    engine::Vec3 localPosition = engine::kZero;
    engine::Quat localRotation{0, 0, 0, 0};
    engine::Vec3 localScale = engine::kZero;
};

}  // namespace framework
