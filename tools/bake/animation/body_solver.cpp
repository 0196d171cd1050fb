/*
 * Poses a skeleton from the pelvis outwards: trunk, both legs, then the left arm and the right.
 * Joint positions and rotations are all held in the figure's frame, and a joint's position is
 * worked out from its parent's, so a parent must have its final pose before its children are
 * placed. Legs and arms share one two-bone solver and differ in how they choose the side that the
 * knee or elbow points to. A side's sign is -1 for left and +1 for right, and it mirrors angles
 * and picks channel values. WristFacing runs a whole solve on a changed copy of the pose to find
 * wrist angles for a later solve.
 */
#include "bake/animation/body_solver.h"

#include <algorithm>
#include <cmath>

#include "bake/animation/ground_path.h"

namespace bake {

using engine::Quat;
using engine::Vec3;

namespace {

const Vec3 kAxisX(1.0f, 0.0f, 0.0f);
const Vec3 kAxisY(0.0f, 1.0f, 0.0f);
const Vec3 kAxisZ(0.0f, 0.0f, 1.0f);
const Quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

// The longest distance from hip to ankle that the solver accepts before it sinks the hips or lifts
// the heel.
constexpr float kLegReach = 0.816f;
constexpr float kMaxNeckDegrees = 88.0f;
constexpr float kMaxWristDegrees = 65.0f;
/// A foot higher than this no longer pulls the hips down or keeps its toes on the ground.
constexpr float kAirborneHeight = 0.08f;

Quat About(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

// Products act from right to left: tilt first, then lean, then the turn, so lean and tilt follow
// the way the body faces. A positive lean tips the up axis towards +Z and a positive tilt tips it
// towards +X, the right side.
Quat Attitude(Vec3 leanTurnTilt) {
    return BearingRotation(leanTurnTilt.y) * About(kAxisX, leanTurnTilt.x) * About(kAxisZ, -leanTurnTilt.z);
}

// A vector too short to have a direction gives the fallback instead of a division by almost zero.
// The fallback is returned as it is, so it must be a unit vector already.
Vec3 Unit(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : fallback;
}

// The axis must have unit length for the projection to remove exactly the part along it.
Vec3 Perpendicular(Vec3 vector, Vec3 axis) {
    return Unit(vector - axis * glm::dot(vector, axis), kAxisY);
}

// Both vectors must have unit length. The clamp keeps a dot product that rounding has pushed past
// 1 from turning acos into NaN. Equal vectors give a zero angle, so their fallback axis has no
// effect.
Quat Arc(Vec3 from, Vec3 to) {
    return glm::angleAxis(std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f)), Unit(glm::cross(from, to), kAxisY));
}

/// The rotation that takes one pair of perpendicular unit vectors to another.
Quat Align(Vec3 fromA, Vec3 fromB, Vec3 toA, Vec3 toB) {
    const glm::mat3 from(fromA, fromB, glm::cross(fromA, fromB));
    const glm::mat3 to(toA, toB, glm::cross(toA, toB));
    // The third columns complete two orthonormal bases, for which the transpose is the inverse.
    // The product thus undoes the first basis and applies the second.
    return glm::normalize(glm::quat_cast(to * glm::transpose(from)));
}

// A quaternion and its negative are the same rotation, so the absolute value of w measures the
// shorter way round, at most 180 degrees. A turn of 120 degrees limited to 88 keeps its axis and
// goes 88 / 120, about 0.73, of the way.
Quat Limited(Quat rotation, float maxDegrees) {
    const float degrees = glm::degrees(2.0f * std::acos(std::min(std::abs(rotation.w), 1.0f)));
    return degrees > maxDegrees ? glm::slerp(kNoRotation, rotation, maxDegrees / degrees) : rotation;
}

/// The rotations of a limb's two bones that bring its end to `toEnd`, with the middle joint towards `pole`.
std::pair<Quat, Quat> BendLimb(Vec3 upperBone, Vec3 lowerBone, Vec3 bindPole, Vec3 toEnd, Vec3 pole) {
    const float upper = glm::length(upperBone);
    const float lower = glm::length(lowerBone);
    const Vec3 bindDirection = upperBone / upper;
    const Vec3 direction = Unit(toEnd, bindDirection);
    // The limb never closes below 0.12 and stays 2 mm short of straight, so the middle joint keeps
    // a side to bend to. A target out of reach is met in direction only.
    const float distance = std::clamp(glm::length(toEnd), 0.12f, upper + lower - 0.002f);
    // The law of cosines gives how far along the line to the target the middle joint lies. With
    // both bones 0.5 long and a distance of 0.6, along is 0.3 and the joint stands sqrt(0.25 -
    // 0.09) = 0.4 off the line.
    const float along = (upper * upper - lower * lower + distance * distance) / (2.0f * distance);
    const Vec3 outward = Perpendicular(pole, direction);
    const Vec3 middle = direction * along + outward * std::sqrt(std::max(upper * upper - along * along, 0.0f));
    const Vec3 hinge = glm::cross(direction, outward);
    const Vec3 bindHinge = glm::cross(bindDirection, bindPole);
    // Both bones start from the upper bone's bind direction, so the limb is taken to be straight
    // in the bind pose. The shared hinge keeps them bending in one plane.
    return {Align(bindDirection, bindHinge, glm::normalize(middle), hinge),
            Align(bindDirection, bindHinge, glm::normalize(direction * distance - middle), hinge)};
}

/// Swings a limb's pole outwards about the limb until its middle joint is clear of the ground.
Vec3 PoleAboveGround(Vec3 pole, Vec3 start, Vec3 toEnd, float boneLength, float outwardTurn) {
    constexpr float kClearance = 0.055f;
    constexpr int kMaxDegrees = 95;
    const Vec3 direction = Unit(toEnd, -kAxisY);
    const float half = glm::length(toEnd) / 2.0f;
    // Both bones are taken as equally long, which puts the middle joint straight out from the
    // middle of the line. The result is a quick estimate of its height, and BendLimb later works
    // with the real lengths.
    const float bulge = std::sqrt(std::max(boneLength * boneLength - half * half, 0.0f));
    Vec3 side = Perpendicular(pole, direction);
    // The pole turns one degree at a time, so it stops at the smallest turn that clears the
    // ground. If none does, the pole comes back turned by the full 95 degrees.
    for (int degrees = 0; degrees < kMaxDegrees && start.y + toEnd.y / 2.0f + side.y * bulge < kClearance; ++degrees) {
        side = About(direction, outwardTurn) * side;
    }
    return side;
}

/// `degrees` holds the twist about the forearm, then the bends about the thumb's and the palm's directions.
Quat WristRotation(Vec3 degrees, float side) {
    // The two bends are added as one vector whose length is the angle, so neither comes before the
    // other. With the axes at right angles, 30 and 40 degrees make a single bend of 50. The twist
    // is applied after it, and WristFacing splits its result in the same order.
    const Vec3 bend = kAxisZ * degrees.y + Rig::PalmDirection(side) * degrees.z;
    return About(Rig::FingerDirection(side), degrees.x) * About(Unit(bend, kAxisZ), glm::length(bend));
}

/// The part of a rotation that is about `axis`, in radians.
float TwistAbout(Quat rotation, Vec3 axis) {
    // Only the vector part along the axis counts, which drops any swing. Taking the sign of w out
    // makes a quaternion and its negative agree and keeps the result between -pi and pi.
    const float along = glm::dot(Vec3(rotation.x, rotation.y, rotation.z), axis);
    return 2.0f * std::atan2(along * std::copysign(1.0f, rotation.w), std::abs(rotation.w));
}

// Paired channels hold the left value in x and the right in y. The z is ignored here; Grip uses it
// for the right hand's distance along the bat.
float Pick(Vec3 leftAndRight, float sign) {
    return sign < 0.0f ? leftAndRight.x : leftAndRight.y;
}

Vec3 FootOf(const BodyPose& pose, float sign) {
    return pose[sign < 0.0f ? Channel::LeftFoot : Channel::RightFoot];
}

Vec3 AnkleOf(const BodyPose& pose, float sign) {
    return pose[sign < 0.0f ? Channel::LeftAnkle : Channel::RightAnkle];
}

// Fades evenly from 1 on the ground to 0 at the airborne height: a foot at 0.04 counts half. The
// fade keeps hips and toes from jumping as a foot leaves the ground.
float Groundedness(Vec3 foot) {
    return 1.0f - std::clamp(foot.y / kAirborneHeight, 0.0f, 1.0f);
}

}  // namespace

// Members are initialised in the order of their declaration, so the rig reference must stay
// declared first: the index lookups and FindSide read it.
BodySolver::BodySolver(const Rig& rig)
    : _rig(rig),
      _pelvis(rig.IndexOf("joint_Pelvis")),
      _hipMaster(rig.IndexOf("joint_HipMaster")),
      _waist(rig.IndexOf("joint_TorsoA")),
      _chest(rig.IndexOf("joint_TorsoB")),
      _neck(rig.IndexOf("joint_Neck")),
      _upperNeck(rig.IndexOf("joint_Neck2")),
      _head(rig.IndexOf("joint_Head")),
      _left(FindSide(-1.0f, "LT")),
      _right(FindSide(1.0f, "RT")) {}

BodySolver::Side BodySolver::FindSide(float sign, const std::string& suffix) const {
    const auto find = [&](const std::string& name) { return _rig.IndexOf("joint_" + name + suffix); };
    // The values follow the order of the fields in Side. The indices are all plain ints, so a
    // changed field order would mix up joints without a compile error.
    Side side{sign,
              find("Hip"),
              find("Knee"),
              find("Foot"),
              find("Ball"),
              find("Clavicle"),
              find("Shoulder"),
              find("Elbow"),
              find("Hand"),
              find("Weapon"),
              {},
              {find("ThumbA"), find("ThumbB")}};
    // PoseHand goes through this list in order and reads each parent's rotation, so a finger's A
    // joint goes in before its B joint.
    for (const std::string finger : {"Index", "Fingers", "Ring", "Pinky"}) {
        side.knuckles.push_back(find(finger + "A"));
        side.knuckles.push_back(find(finger + "B"));
    }
    return side;
}

// The hip master and the upper neck are left out, since SolveTrunk gives them the rotations of the
// pelvis and the neck.
std::vector<int> BodySolver::PosedJoints() const {
    std::vector<int> joints{_pelvis, _waist, _chest, _neck, _head};
    for (const Side* side : {&_left, &_right}) {
        joints.insert(joints.end(), {side->hip, side->knee, side->foot, side->ball, side->clavicle, side->shoulder,
                                     side->elbow, side->hand, side->weapon});
        joints.insert(joints.end(), side->knuckles.begin(), side->knuckles.end());
        joints.insert(joints.end(), side->thumb.begin(), side->thumb.end());
    }
    return joints;
}

// The rotation is the joint's own in the figure's frame, not relative to its parent. Children
// already placed don't follow a later change, so after turning a parent they must be placed again.
void BodySolver::Place(JointPoses& joints, int joint, Quat rotation) const {
    const RigJoint& bind = _rig.Joints()[joint];
    joints.positions[joint] = joints.positions[bind.parent] + joints.rotations[bind.parent] * bind.offset;
    joints.rotations[joint] = rotation;
}

JointPoses BodySolver::Solve(const BodyPose& pose) const {
    const std::size_t count = _rig.Joints().size();
    JointPoses joints{std::vector<Vec3>(count, Vec3(0.0f)), std::vector<Quat>(count, kNoRotation)};
    SolveTrunk(joints, pose);
    SolveLeg(joints, pose, _left);
    SolveLeg(joints, pose, _right);

    // The reach is measured from the shoulders, which hang on the chest, so the trunk has to be
    // solved first.
    BatPose bat = BatWithinReach(joints, pose);
    SolveArm(joints, pose, _left, bat);
    // The bat is in the left hand, so the right takes it wherever that has put it.
    bat.grip = joints.positions[_left.weapon] + bat.direction * pose[Channel::Grip].z;
    SolveArm(joints, pose, _right, bat);

    const Vec3 carried = glm::normalize(kAxisZ + Rig::FingerDirection(_left.sign) * 0.9f);
    // Lets the bat's -Y axis point between the hand's forward axis and its fingers. The next line
    // adds the shortest turn that brings that axis onto the wanted direction, so the bat doesn't
    // roll needlessly.
    const Quat loose = joints.rotations[_left.hand] * Arc(-kAxisY, carried);
    const Quat aimed = Arc(loose * -kAxisY, bat.direction) * loose;
    if (pose.gloved) {
        joints.positions[_left.weapon] =
            joints.positions[_left.hand] + joints.rotations[_left.hand] * Rig::GlovePocket(_left.sign);
    } else {
        // The left hand's share of the grip decides: 0 lets the bat hang loose in the hand, 1 aims
        // it fully.
        joints.rotations[_left.weapon] = glm::slerp(loose, aimed, pose[Channel::Grip].x);
    }
    return joints;
}

// The foot's channel says where the ball of the foot is, not the ankle. The ankle is found
// backwards from it, so a rising heel pivots on the ball and the footprint stays put.
Vec3 BodySolver::AnklePosition(const BodyPose& pose, const Side& side, float heel) const {
    const RigJoint& ball = _rig.Joints()[side.ball];
    const Quat foot = Attitude({heel, AnkleOf(pose, side.sign).x, 0.0f});
    return FootOf(pose, side.sign) + kAxisY * ball.position.y - foot * ball.offset;
}

// Lowers the wanted hips just enough for the grounded feet to be reached. The legs are measured
// with 20 degrees more heel than the pose asks for, since SolveLeg can lift the heel to gain
// length.
Vec3 BodySolver::PelvisPosition(const BodyPose& pose, Quat pelvis) const {
    constexpr float kMaxSink = 0.16f;
    constexpr float kSpareHeelDegrees = 20.0f;
    const Vec3 wanted = pose[Channel::Hips];
    float sink = 0.0f;
    for (const Side* side : {&_left, &_right}) {
        // The hip isn't placed yet, so its position comes from the bind pose, turned with the
        // pelvis.
        const Vec3 hip = wanted + pelvis * (_rig.Joints()[side->hip].position - _rig.Joints()[_pelvis].position);
        const Vec3 leg = hip - AnklePosition(pose, *side, AnkleOf(pose, side->sign).y + kSpareHeelDegrees);
        // The height the hip may have above the ankle at this horizontal distance. At 0.4 it is
        // sqrt(0.816² - 0.4²), about 0.71, so a hip 0.78 above the ankle sinks by about 0.07. A
        // footprint beyond reach gives 0, and the sink is then capped.
        const float height = std::sqrt(std::max(kLegReach * kLegReach - leg.x * leg.x - leg.z * leg.z, 0.0f));
        sink = std::max(sink, std::min(leg.y - height, kMaxSink) * Groundedness(FootOf(pose, side->sign)));
    }
    return wanted - kAxisY * sink;
}

void BodySolver::SolveTrunk(JointPoses& joints, const BodyPose& pose) const {
    const Quat pelvis = Attitude(pose[Channel::Pelvis]);
    const Quat chest = Attitude(pose[Channel::Chest]);
    // The pelvis, chest and head channels are each given in the figure's frame. The head is turned
    // into the chest's frame for the limit, because the neck bends only by the difference between
    // the two.
    const Quat head = chest * Limited(glm::inverse(chest) * Attitude(pose[Channel::Head]), kMaxNeckDegrees);
    joints.positions[_pelvis] = PelvisPosition(pose, pelvis);
    joints.rotations[_pelvis] = pelvis;
    Place(joints, _hipMaster, pelvis);
    Place(joints, _waist, glm::slerp(pelvis, chest, 0.55f));
    Place(joints, _chest, chest);
    Place(joints, _neck, glm::slerp(chest, head, 0.45f));
    Place(joints, _upperNeck, joints.rotations[_neck]);
    Place(joints, _head, head);
}

void BodySolver::SolveLeg(JointPoses& joints, const BodyPose& pose, const Side& side) const {
    constexpr float kMaxHeelDegrees = 70.0f;
    // Placed only to learn where the hip is; the rotation is replaced once the thigh is solved.
    Place(joints, side.hip, kNoRotation);
    const Vec3 hip = joints.positions[side.hip];
    const float bearing = AnkleOf(pose, side.sign).x;
    const float grounded = Groundedness(FootOf(pose, side.sign));

    // A leg that is too short for its footprint rises onto the ball of the foot.
    float heel = AnkleOf(pose, side.sign).y;
    float raise = 0.0f;
    const auto stretch = [&](float degrees) { return glm::distance(hip, AnklePosition(pose, side, degrees)); };
    // Lifts the heel by half degrees until the leg is long enough, and stops early at the limit or
    // where more lift would take the ankle farther from the hip again.
    while (heel + raise < kMaxHeelDegrees && stretch(heel + raise) > kLegReach &&
           stretch(heel + raise + 0.5f) < stretch(heel + raise)) {
        raise += 0.5f;
    }
    heel += raise * grounded;

    const Vec3 toAnkle = AnklePosition(pose, side, heel) - hip;
    const Vec3 direction = Unit(toAnkle, -kAxisY);
    // The knee's hinge follows the foot more than the pelvis, 1 to 0.6, so the knee points roughly
    // where the toes do even when the hips are turned away.
    const Vec3 hinge = joints.rotations[_pelvis] * kAxisX * 0.6f + BearingRotation(bearing) * kAxisX;
    const Vec3 pole =
        About(direction, -side.sign * Pick(pose[Channel::Knees], side.sign)) * glm::cross(direction, hinge);
    const auto [thigh, shin] = BendLimb(_rig.Joints()[side.knee].offset, _rig.Joints()[side.foot].offset, kAxisZ,
                                        toAnkle, PoleAboveGround(pole, hip, toAnkle, kLegReach / 2.0f, -side.sign));
    Place(joints, side.hip, thigh);
    Place(joints, side.knee, shin);
    Place(joints, side.foot, Attitude({heel, bearing, 0.0f}));
    // A grounded foot takes the heel's lift back out at the ball, so the toes lie flat: a heel of
    // 30 gives 0, or 15 when half grounded. A negative heel, with the toes up, is left alone.
    Place(joints, side.ball, Attitude({heel - std::clamp(heel, 0.0f, kMaxHeelDegrees) * grounded, bearing, 0.0f}));
}

BodySolver::BatPose BodySolver::BatWithinReach(const JointPoses& joints, const BodyPose& pose) const {
    constexpr float kGripReach = kArmReach + 0.06f;
    const Vec3 aim = pose[Channel::BatAim];
    BatPose bat{pose[Channel::Bat], Attitude({-aim.y, aim.x, 0.0f}) * kAxisZ};
    // Pulling the grip towards one shoulder can take it out of the other's reach, so the sides
    // take turns three times. The left comes last because its hand is the one that holds the bat.
    for (int pass = 0; pass < 3; ++pass) {
        for (const Side* side : {&_right, &_left}) {
            const Vec3 fromChest = _rig.Joints()[side->shoulder].position - _rig.Joints()[_chest].position;
            const Vec3 shoulder = joints.positions[_chest] + joints.rotations[_chest] * fromChest;
            const Vec3 arm = bat.grip + bat.direction * (side == &_right ? pose[Channel::Grip].z : 0.0f) - shoulder;
            const float excess = std::max(glm::length(arm) - kGripReach, 0.0f);
            // The pull is scaled by the hand's share of the grip, so a hand off the bat has no
            // say. An arm 0.65 long exceeds 0.606 by 0.044, and a half grip moves the bat by
            // 0.022.
            bat.grip -= Unit(arm, kAxisZ) * excess * Pick(pose[Channel::Grip], side->sign);
        }
    }
    return bat;
}

// Needs the shoulder's position but not its rotation, so it can be called again with a better
// wrist target and simply replaces the first result.
void BodySolver::BendArm(JointPoses& joints, const Side& side, Vec3 wrist, float elbowLift) const {
    const Quat chest = joints.rotations[_chest];
    const Vec3 toWrist = wrist - joints.positions[side.shoulder];
    const Vec3 direction = Unit(toWrist, -kAxisY);

    // The elbow's side is carried along with the hand from a neutral reach, so that it never flips.
    const Vec3 neutral = chest * glm::normalize(Vec3(side.sign * 0.45f, -0.35f, 0.8f));
    const Vec3 neutralPole = chest * Vec3(side.sign * 0.12f, -0.9f, -0.46f);
    // The swing from the neutral reach to the real one also carries the pole, which starts down
    // and back. A positive lift then turns the elbow outwards and up on either side.
    const Vec3 pole = About(direction, side.sign * elbowLift) * (Arc(neutral, direction) * neutralPole);
    const auto [upperArm, forearm] =
        BendLimb(_rig.Joints()[side.elbow].offset, _rig.Joints()[side.hand].offset, -kAxisZ, toWrist,
                 PoleAboveGround(pole, joints.positions[side.shoulder], toWrist, kArmReach / 2.0f, side.sign));
    Place(joints, side.shoulder, upperArm);
    Place(joints, side.elbow, forearm);
}

void BodySolver::SolveArm(JointPoses& joints, const BodyPose& pose, const Side& side, const BatPose& bat) const {
    constexpr float kShrugDegreesPerMetre = 36.0f;
    const Quat chest = joints.rotations[_chest];
    const Vec3 fingers = Rig::FingerDirection(side.sign);
    const float grip = Pick(pose[Channel::Grip], side.sign);
    const float elbowLift = Pick(pose[Channel::Elbows], side.sign);
    const Vec3 offset = pose[side.sign < 0.0f ? Channel::LeftHand : Channel::RightHand];

    // A hand on the bat has no useful offset of its own, so a fixed forward reach of 0.35 takes
    // its place as the grip grows. That reach swings the clavicle 0.35 * 36 * 0.8, about 10
    // degrees, forward.
    const Vec3 shrug = glm::mix(offset, Vec3(0.0f, 0.0f, 0.35f), grip) * kShrugDegreesPerMetre;
    Place(joints, side.clavicle,
          chest * About(kAxisZ, side.sign * std::max(shrug.y, 0.0f)) * About(kAxisY, -side.sign * shrug.z * 0.8f));
    Place(joints, side.shoulder, kNoRotation);
    const Vec3 freeWrist = joints.positions[side.shoulder] + chest * offset;
    // This first bend puts the wrist itself on the grip. It is needed for the forearm's direction,
    // from which the hand's rotation is worked out below.
    BendArm(joints, side, glm::mix(freeWrist, bat.grip, grip), elbowLift);

    const Vec3 wrist = pose[side.sign < 0.0f ? Channel::LeftPalm : Channel::RightPalm];
    Quat hand = joints.rotations[side.elbow] * WristRotation(wrist, side.sign);
    if (grip > 0.0f) {
        // The knuckles lead the swing, which keeps the grip steady when arm and bat are in line.
        const Vec3 leading = BearingRotation(pose[Channel::BatAim].x) * -kAxisX;
        const Vec3 knuckles = Perpendicular(joints.rotations[side.elbow] * fingers * 0.85f + leading, bat.direction);
        // The hand's Z axis is laid along the bat, so the fist closes round it, while the knuckles
        // stay at right angles to it.
        hand = glm::slerp(hand, Align(fingers, kAxisZ, knuckles, bat.direction), grip);
        // It is the weapon joint, not the wrist, that has to meet the grip. With the hand's
        // rotation now known, the wrist is set back by that offset and the arm is bent a second
        // time.
        const Vec3 wristOnBat = bat.grip - hand * _rig.Joints()[side.weapon].offset;
        BendArm(joints, side, glm::mix(freeWrist, wristOnBat, grip), elbowLift);
    }
    PoseHand(joints, side, hand, std::lerp(Pick(pose[Channel::Fingers], side.sign), 1.0f, grip));
}

Vec3 BodySolver::WristFacing(BodyPose pose, Channel palm, Vec3 facing) const {
    const float weight = std::min(glm::length(facing), 1.0f);
    const Side& side = palm == Channel::LeftPalm ? _left : _right;
    // The copy loses its wrist angles and its grip, so the solved hand lies in line with the
    // forearm and the angles can be measured from there.
    pose[palm] = Vec3(0.0f);
    pose[Channel::Grip] = Vec3(0.0f);
    const JointPoses joints = Solve(pose);

    // Reaching straight at the ball, the fingers point up above the waist and down below it.
    const Quat relaxed = joints.rotations[side.hand];
    const Vec3 fingers = Rig::FingerDirection(side.sign);
    const Vec3 normal = Unit(facing, kAxisZ);
    const Vec3 pointing = Perpendicular(relaxed * fingers + kAxisY * (joints.positions[side.hand].y - 0.7f), normal);
    // The turn the wrist must add to the relaxed hand for the palm to face the wanted way.
    const Quat wrist = glm::inverse(relaxed) * Align(fingers, Rig::PalmDirection(side.sign), pointing, normal);

    const float twist = TwistAbout(wrist, fingers);
    // Undoing the twist on the left leaves the bend, matching the order in WristRotation. Only the
    // bend is limited; the twist is kept whole.
    Quat bend = Limited(glm::angleAxis(-twist, fingers) * wrist, kMaxWristDegrees);
    // Of the two equal quaternions, the one with positive w gives an angle of at most 180 degrees,
    // so the bend isn't read as the long way round.
    bend = bend.w < 0.0f ? -bend : bend;
    const Vec3 turn = glm::axis(bend) * glm::angle(bend);
    // Twist, bend about Z and bend about the palm's direction, in the order that the palm channels
    // use. A facing of length 0.5 halves all three angles.
    return glm::degrees(Vec3(twist, turn.z, glm::dot(turn, Rig::PalmDirection(side.sign)))) * weight;
}

void BodySolver::PoseHand(JointPoses& joints, const Side& side, Quat hand, float curl) const {
    constexpr float kKnuckleDegrees = 78.0f;
    constexpr float kThumbDegrees = 26.0f;
    const Vec3 fingers = Rig::FingerDirection(side.sign);

    // The forearm takes part of the hand's twist, which spares the skin of the wrist.
    const float twist = TwistAbout(glm::inverse(joints.rotations[side.elbow]) * hand, fingers);
    // The sine keeps the forearm steady where the twist jumps from 180 to -180 degrees, as it is 0
    // on both sides. The hand's rotation is given in the figure's frame, so this doesn't turn the
    // hand.
    joints.rotations[side.elbow] *= glm::angleAxis(0.8f * std::sin(twist), fingers);
    Place(joints, side.hand, hand);
    Place(joints, side.weapon, hand);

    const auto bend = [&](const std::vector<int>& chain, Quat rotation) {
        for (const int joint : chain) {
            // Each joint adds the same bend to its parent's, so bends build up along a finger: at
            // a curl of 0.5 the first joint turns 39 degrees and a joint hanging from it 78
            // against the hand.
            Place(joints, joint, joints.rotations[_rig.Joints()[joint].parent] * rotation);
        }
    };
    bend(side.knuckles, About(glm::cross(fingers, Rig::PalmDirection(side.sign)), curl * kKnuckleDegrees));
    bend(side.thumb, About(glm::cross(kAxisZ, Rig::PalmDirection(side.sign)), curl * kThumbDegrees));
}

}  // namespace bake
