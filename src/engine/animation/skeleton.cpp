#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/core/data/registry.h"

namespace engine {

ENGINE_TYPE(JointPose) {
    type.Field("position", &JointPose::position);
    type.Field("rotation", &JointPose::rotation);
}

ENGINE_TYPE(Skeleton::Joint) {
    type.Field("name", &Joint::name);
    type.Field("parent", &Joint::parent);
    type.Field("rest", &Joint::rest);
    type.Field("mirror", &Joint::mirror);
}

ENGINE_TYPE(Skeleton::Roles) {
    type.Field("spine", &Roles::spine);
    type.Field("neck", &Roles::neck);
    type.Field("head", &Roles::head);
    type.Field("eyes", &Roles::eyes);
    type.Field("leftFoot", &Roles::leftFoot);
    type.Field("rightFoot", &Roles::rightFoot);
    type.Field("leftHand", &Roles::leftHand);
    type.Field("rightHand", &Roles::rightHand);
}

ENGINE_TYPE(Skeleton, Asset) {
    type.Field("joints", &Skeleton::joints);
    type.Field("roles", &Skeleton::roles);
}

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
        check(joints[joint].parent, kNoJoint, joint);
        check(joints[joint].mirror, kNoJoint, JointCount());
    }
    for (const int joint : {roles.head, roles.leftFoot, roles.rightFoot, roles.leftHand, roles.rightHand}) {
        check(joint, kNoJoint, JointCount());
    }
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
