/*
 * Reads the shared skeleton from JSON, finds its joints by name and converts it to the engine's
 * form with mirror partners and body roles. Joints are known by their index in file order, which
 * the conversion keeps, so parent indices stay valid. The static methods give hand directions in
 * the bind pose.
 */
#include "bake/animation/rig.h"

#include <algorithm>
#include <stdexcept>

#include "bake/generator.h"

namespace bake {

using engine::Vec3;

namespace {

// The sine and cosine of 45 degrees, so the directions built from it have unit length.
constexpr float kDiagonal = 0.70710678f;

/// The name of the same joint on the other side; empty on the centre line.
std::string OppositeName(const std::string& name) {
    // The inner right eyebrow is spelled with one n.
    if (name == "joint_EyebrowInnerLT") {
        return "joint_EyebrowInerRT";
    }
    if (name == "joint_EyebrowInerRT") {
        return "joint_EyebrowInnerLT";
    }
    // Swaps the last two letters: "joint_HandLT" gives "joint_HandRT", while "joint_Neck" gives an
    // empty name.
    const std::string stem = name.substr(0, name.size() - 2);
    if (name.ends_with("LT")) {
        return stem + "RT";
    }
    return name.ends_with("RT") ? stem + "LT" : std::string();
}

}  // namespace

Rig Rig::Load(Context& context) {
    const engine::Json file = context.ReadJson("animation/skeleton.json");
    Rig rig;
    for (const engine::Json& entry : file.At("joints").Items()) {
        RigJoint joint;
        joint.name = entry.At("name").AsString();
        const std::vector<engine::Json>& position = entry.At("position").Items();
        joint.position = {position.at(0).AsFloat(), position.at(1).AsFloat(), position.at(2).AsFloat()};
        joint.offset = joint.position;
        if (const std::string& parent = entry.At("parent").AsString(); !parent.empty()) {
            // Only joints already read can be found, so a child listed before its parent throws.
            // With the parent at y 1.0 and the child at 1.3, the offset's y is 0.3.
            joint.parent = rig.IndexOf(parent);
            joint.offset -= rig._joints[joint.parent].position;
        }
        rig._joints.push_back(std::move(joint));
    }
    return rig;
}

int Rig::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_joints, name, &RigJoint::name);
    if (found == _joints.end()) {
        throw std::runtime_error("The skeleton has no joint " + std::string(name));
    }
    return static_cast<int>(found - _joints.begin());
}

Vec3 Rig::PositionOf(std::string_view name) const {
    return _joints[IndexOf(name)].position;
}

engine::Skeleton Rig::ToSkeleton() const {
    engine::Skeleton skeleton;
    for (const RigJoint& joint : _joints) {
        const std::string opposite = OppositeName(joint.name);
        // A sided joint whose partner is absent makes IndexOf throw, so a lopsided skeleton fails
        // here.
        skeleton.joints.push_back({joint.name,
                                   joint.parent,
                                   {joint.offset, engine::kNoRotation},
                                   opposite.empty() ? engine::Skeleton::kNoJoint : IndexOf(opposite)});
    }
    skeleton.roles = {.spine = {IndexOf("joint_TorsoA"), IndexOf("joint_TorsoB")},
                      .neck = {IndexOf("joint_Neck")},
                      .head = IndexOf("joint_Head"),
                      .eyes = {IndexOf("joint_EyeLT"), IndexOf("joint_EyeRT")},
                      .leftFoot = IndexOf("joint_FootLT"),
                      .rightFoot = IndexOf("joint_FootRT"),
                      .leftHand = IndexOf("joint_HandLT"),
                      .rightHand = IndexOf("joint_HandRT")};
    return skeleton;
}

Vec3 Rig::FingerDirection(float side) {
    return {side * kDiagonal, -kDiagonal, 0.0f};
}

// At right angles to the fingers and turned inwards: for the left hand, side -1, x is positive.
Vec3 Rig::PalmDirection(float side) {
    return {-side * kDiagonal, -kDiagonal, 0.0f};
}

// For the right hand this comes to about (0.074, -0.138, 0.02): 15 cm along the fingers, 4.5 cm
// out of the palm and 2 cm forward.
Vec3 Rig::GlovePocket(float side) {
    return FingerDirection(side) * 0.15f + PalmDirection(side) * 0.045f + Vec3(0.0f, 0.0f, 0.02f);
}

}  // namespace bake
