/*
 * Describes the skeleton's types by their fields, checks a loaded skeleton's joint indices, and
 * answers questions about its hierarchy. The walks up the parents in IsWithin and RestInFigure
 * rely on the order that OnLoaded enforces.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace engine {

ENGINE_TYPE(JointPose) {
    ENGINE_FIELD(position);
    ENGINE_FIELD(rotation);
}

ENGINE_TYPE(Skeleton::Joint) {
    ENGINE_FIELD(name);
    ENGINE_FIELD(parent);
    ENGINE_FIELD(rest);
    ENGINE_FIELD(mirror);
}

ENGINE_TYPE(Skeleton::Roles) {
    ENGINE_FIELD(spine);
    ENGINE_FIELD(neck);
    ENGINE_FIELD(head);
    ENGINE_FIELD(eyes);
    ENGINE_FIELD(leftFoot);
    ENGINE_FIELD(rightFoot);
    ENGINE_FIELD(leftHand);
    ENGINE_FIELD(rightHand);
}

ENGINE_TYPE(Skeleton, Asset) {
    ENGINE_FIELD(joints);
    ENGINE_FIELD(roles);
}

// Solves y = position + rotation * x for x. The conjugate is the inverse only of a unit
// quaternion, so the rotation must be normalised.
JointPose JointPose::Inverse() const {
    const Quat back = glm::conjugate(rotation);
    return {back * -position, back};
}

void Skeleton::OnLoaded() {
    const auto check = [](int joint, int lowest, int count) {
        if (joint < lowest || joint >= count) {
            throw ContentError(fmt::format("{} is not the index of a joint that may stand here", joint));
        }
    };
    for (int joint = 0; joint < JointCount(); ++joint) {
        // A parent's index must be lower than the joint's own, so joint 0 can only be a root and
        // no chain of parents can loop.
        check(joints[joint].parent, kNoJoint, joint);
        check(joints[joint].mirror, kNoJoint, JointCount());
    }
    for (const int joint : {roles.head, roles.leftFoot, roles.rightFoot, roles.leftHand, roles.rightHand}) {
        check(joint, kNoJoint, JointCount());
    }
    // Unlike the single roles above, an entry in these lists may not be kNoJoint; a missing part
    // is an empty list.
    for (const std::vector<int>* group : {&roles.spine, &roles.neck, &roles.eyes}) {
        for (const int joint : *group) {
            check(joint, 0, JointCount());
        }
    }
}

Json Skeleton::ToJson() const {
    return WriteObject(*this);
}

int Skeleton::Find(std::string_view name) const {
    // Compares case and takes the first of equal names.
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? kNoJoint : static_cast<int>(found - joints.begin());
}

int Skeleton::JointOf(BodyPart part) const {
    switch (part) {
        case BodyPart::LeftFoot:
            return roles.leftFoot;
        case BodyPart::RightFoot:
            return roles.rightFoot;
        case BodyPart::LeftHand:
            return roles.leftHand;
        case BodyPart::RightHand:
            return roles.rightHand;
        default:
            return kNoJoint;
    }
}

// Indices fall on the way up, so the walk can stop once it reaches or passes the ancestor. With
// parents -1, 0, 1, 0, joint 3 steps to 0, which is not 1, so it is not within joint 1. A joint is
// within itself.
bool Skeleton::IsWithin(int joint, int ancestor) const {
    while (joint > ancestor) {
        joint = joints[joint].parent;
    }
    return joint == ancestor;
}

JointPose Skeleton::RestInFigure(int joint) const {
    return joint == kNoJoint ? JointPose() : RestInFigure(joints[joint].parent) * joints[joint].rest;
}

}  // namespace engine
