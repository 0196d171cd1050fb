/*
 * Builds the meshes of figures from cross-sections and curves, binds them to the rig and gives
 * them lean and heavy variants. A part starts as a Shell, Blob or Cord, may be deformed, joined or
 * given other UVs, and then goes through OnTrunk, OnArm, OnLeg or OnHead, which derive bone
 * weights and blend shapes from its positions. Until Finished runs, the weights hold indices into
 * the rig's joints; Mirrored relies on that, so Finished comes last.
 */
#include "bake/figures/sculptor.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/text/strings.h"

namespace bake {
namespace {

constexpr Vec3 kShoulder{0.195f, 1.375f, 0.0f};
constexpr float kArmDegrees = 45.0f;
// Straight down turned by kArmDegrees, (sin 45, -cos 45), so the two change together. Its unit
// length makes a dot product with it a distance.
constexpr Vec3 kDownArm{0.70711f, -0.70711f, 0.0f};
constexpr float kLegMiddle = 0.095f;
constexpr float kLeanShare = -0.45f;

float Bell(float value, float middle, float width) {
    return std::exp(-std::pow((value - middle) / width, 2.0f));
}

/// A smooth curve through evenly spaced values; `t` runs from 0 to 1.
template <class Value, class Pick>
auto Spline(const std::vector<Value>& values, float t, Pick pick) {
    const int last = static_cast<int>(values.size()) - 1;
    // The last span also takes t = 1, so the curve ends on the last value. With five values, t =
    // 0.6 gives index 2 and f = 0.4.
    const int index = std::min(static_cast<int>(t * last), last - 1);
    const float f = t * last - index;
    const auto at = [&](int offset) { return std::invoke(pick, values[std::clamp(index + offset, 0, last)]); };
    return at(0) + 0.5f * f *
                       (at(1) - at(-1) +
                        f * (2.0f * at(-1) - 5.0f * at(0) + 4.0f * at(1) - at(2) +
                             f * (3.0f * (at(0) - at(1)) + at(2) - at(-1))));
}

/// Gives a mesh every per-vertex list, so that any two can be joined.
MeshData Completed(MeshData mesh) {
    mesh.uvs2.resize(mesh.positions.size(), Vec2(-1.0f));
    mesh.colors.resize(mesh.positions.size(), engine::kWhite);
    return mesh;
}

}  // namespace

// Returns an offset, with no change of height. The belly is fullest at 1.07, where it alone adds
// 36% of the depth in front, 8% behind and 14% to the width.
Vec3 TrunkSwell(Vec3 point) {
    const float belly = Bell(point.y, 1.07f, 0.17f);
    const float all = engine::InverseLerp(1.46f, 1.36f, point.y);
    return {point.x * (0.08f * all + 0.14f * belly), 0.0f,
            point.z * (0.1f * all + (point.z > 0.0f ? 0.36f : 0.08f) * belly)};
}

Vec3 LegSwell(Vec3 point) {
    const float share = 0.2f * engine::InverseLerp(0.1f, 0.75f, point.y);
    // Measured from 0.0665, closer to the body's middle than the leg's axis, so the leg grows more
    // outwards than inwards.
    return Vec3(point.x - kLegMiddle * 0.7f, 0.0f, point.z) * share;
}

Vec3 ArmSwell(Vec3 point) {
    const float distance = DistanceDownArm(point);
    // Without its part along the arm the offset points straight out from the axis, so the arm
    // thickens but keeps its length.
    return (point - kShoulder - kDownArm * distance) * 0.2f * engine::InverseLerp(0.54f, 0.3f, distance);
}

Vec3 JawSwell(Vec3 point) {
    return Vec3(point.x * 0.14f, 0.0f, point.z * 0.03f) * Bell(point.y, 1.5f, 0.07f);
}

void AddBuildShapes(MeshData& mesh, Swell swell) {
    AddBlendShape(mesh, "Lean", [&](int, Vec3 point) { return point + swell(point) * kLeanShare; });
    AddBlendShape(mesh, "Heavy", [&](int, Vec3 point) { return point + swell(point); });
    for (engine::BlendShape& shape : mesh.blendShapes) {
        shape.normals.clear();
    }
}

MeshData FromArmSpace(MeshData mesh) {
    // Arm space's origin lands on the shoulder, and a point at y = -0.3 on its axis comes out 0.3
    // down the arm.
    return Placed(std::move(mesh), kShoulder, engine::AngleAxis(kArmDegrees, engine::kForward));
}

float DistanceDownArm(Vec3 point) {
    return engine::Dot(point - kShoulder, kDownArm);
}

Station StationAt(const Profile& profile, float along) {
    // The end stations are left out of the search, so there is always one below to blend from. The
    // profile needs at least two, in rising order.
    const auto above = std::ranges::find_if(profile.begin() + 1, profile.end() - 1,
                                            [&](const Station& each) { return each.along >= along; });
    const Station& below = *(above - 1);
    const float t = engine::InverseLerp(below.along, above->along, along);
    return {along, engine::Lerp(below.halfWidth, above->halfWidth, t), engine::Lerp(below.front, above->front, t),
            engine::Lerp(below.back, above->back, t), engine::Lerp(below.middle, above->middle, t)};
}

Station Grown(Station station, float margin) {
    return {station.along, station.halfWidth + margin, station.front + margin, station.back - margin, station.middle};
}

Profile Covering(const Profile& profile, float from, float to, float margin) {
    constexpr float kHem = 0.003f;
    // Each end starts 0.003 under the limb's surface and reaches the full margin 0.003 further on,
    // which closes the rim against the limb.
    Profile cover = {Grown(StationAt(profile, from), -kHem), Grown(StationAt(profile, from + kHem), margin)};
    for (const Station& station : profile) {
        // From 0.1 to 0.3, only stations strictly between 0.106 and 0.294 are kept, so none crowds
        // the hems at 0.103 and 0.297.
        if (station.along > from + 2.0f * kHem && station.along < to - 2.0f * kHem) {
            cover.push_back(Grown(station, margin));
        }
    }
    cover.push_back(Grown(StationAt(profile, to - kHem), margin));
    cover.push_back(Grown(StationAt(profile, to), -kHem));
    return cover;
}

MeshData Joined(std::initializer_list<MeshData> pieces) {
    MeshData whole;
    for (const MeshData& piece : pieces) {
        if (!piece.positions.empty()) {
            whole.Append(piece);
        }
    }
    return whole;
}

MeshData WithUv(MeshData mesh, const std::function<Vec2(Vec3, Vec2)>& place) {
    for (size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        mesh.uvs[vertex] = place(mesh.positions[vertex], mesh.uvs[vertex]);
    }
    return mesh;
}

MeshData WithUv(MeshData mesh, Vec2 spot) {
    std::ranges::fill(mesh.uvs, spot);
    return mesh;
}

// Weights and blend shapes stay as they were, so deform a part before binding it.
MeshData Deformed(MeshData mesh, const std::function<Vec3(Vec3, Vec2)>& move) {
    for (size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        mesh.positions[vertex] = move(mesh.positions[vertex], mesh.uvs[vertex]);
    }
    mesh.RecalculateNormals(true);
    return mesh;
}

/// Shells of so many columns or more go round a trunk or hips rather than a limb.
constexpr int kTrunkColumns = 20;

int Sculptor::Count(int nearest, int least) const {
    // One share per level, 0 to 3: a count of 16 becomes 16, 10, 6 and 3, unless `least` is
    // higher.
    constexpr float kShares[] = {1.0f, 0.62f, 0.38f, 0.2f};
    return std::max(least, engine::RoundToInt(nearest * kShares[_level]));
}

MeshData Sculptor::Shell(const Profile& profile, const ShellShape& shape) const {
    const int spans = static_cast<int>(profile.size()) - 1;
    // Rows fall on the stations for as long as layers of clothing must not cut through each other; at the farthest
    // level four are left, which still round a shoulder.
    const int rows = shape.rows > 0 ? Count(shape.rows, 3) : (_level <= 2 ? spans : std::min(spans, 4));
    // A trunk keeps three columns a side at the least, so that even the farthest one has rounded shoulders and is no
    // box.
    const int leastColumns = shape.columns >= kTrunkColumns ? 3 : 2;
    // Halving and doubling keeps the count even, so a full round has a column in the middle of the
    // front. Sixteen become 16, 10, 6 and 4.
    return Completed(Surface(2 * Count(shape.columns / 2, leastColumns), rows, [&](float u, float v) {
        const float along = Spline(profile, v, &Station::along);
        const Vec2 arc = shape.arcAt ? shape.arcAt(along) : shape.arc;
        const float angle = 2.0f * engine::kPi * engine::Lerp(arc.x, arc.y, u);
        Vec2 round(std::sin(angle), -std::cos(angle));
        // Length 1 in the norm of power `squareness`: 2 leaves the circle alone, while 4 pushes a
        // diagonal point from 0.71 to 0.84 on both axes, out towards the corner.
        round /= std::pow(std::pow(std::abs(round.x), shape.squareness) + std::pow(std::abs(round.y), shape.squareness),
                          1.0f / shape.squareness);
        const float front = Spline(profile, v, &Station::front);
        const float back = Spline(profile, v, &Station::back);
        return Vec3(Spline(profile, v, &Station::middle) + round.x * Spline(profile, v, &Station::halfWidth), along,
                    (front + back + round.y * (front - back)) / 2.0f);
    }));
}

MeshData Sculptor::Blob(Vec3 center, Vec3 radii, Vec3 degrees, int segments) const {
    return Completed(
        Placed(Ellipsoid(radii, Count(segments, 4), Count(segments * 2 / 3, 3)), center, engine::FromEuler(degrees)));
}

MeshData Sculptor::Cord(std::vector<Vec3> points, float startRadius, float endRadius, int sides) const {
    const int spans = static_cast<int>(points.size()) - 1;
    // The nearest level adds a ring halfway along each span, except on cords of five sides. At
    // least two points are needed, or there is no span to divide by.
    const int steps = _level == 0 && sides != 5 ? spans * 2 : spans;
    std::vector<Vec3> path;
    std::vector<float> radii;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        path.push_back(Spline(points, t, std::identity()));
        radii.push_back(engine::Lerp(startRadius, endRadius, t));
    }
    // One more ring, narrower and a little past the end, rounds off the tip.
    path.push_back(path.back() + engine::Normalized(path.back() - path[path.size() - 2]) * endRadius * 0.8f);
    radii.push_back(endRadius * 0.45f);
    MeshData cord = Tube(path, radii, Count(sides, 4));
    cord.RecalculateNormals(true);
    return Completed(std::move(cord));
}

std::vector<BoneInfluence> Sculptor::Influences(float at, const std::vector<JointStop>& stops) const {
    const auto next =
        std::ranges::find_if(stops.begin() + 1, stops.end() - 1, [&](const JointStop& stop) { return stop.at >= at; });
    const JointStop& previous = *(next - 1);
    // Two stops running with the same joint make a stretch that follows it alone.
    if (previous.joint == next->joint) {
        return {{_rig.IndexOf(next->joint), 1.0f}};
    }
    // In OnLeg a height of 0.49, midway from the knee's 0.42 to the hip's 0.56, gives each a half.
    const float share = engine::SmoothStep(0.0f, 1.0f, engine::InverseLerp(previous.at, next->at, at));
    return {{_rig.IndexOf(previous.joint), 1.0f - share}, {_rig.IndexOf(next->joint), share}};
}

MeshData Sculptor::Skinned(MeshData mesh, const std::function<float(Vec3)>& measure,
                           const std::vector<JointStop>& stops) const {
    mesh.boneWeights.clear();
    for (const Vec3& point : mesh.positions) {
        mesh.boneWeights.push_back(StrongestWeights(Influences(measure(point), stops)));
    }
    return mesh;
}

MeshData Sculptor::OnTrunk(MeshData mesh) const {
    const std::vector<JointStop> spine = {{0.99f, "joint_Pelvis"}, {1.11f, "joint_TorsoA"}, {1.27f, "joint_TorsoB"}};
    mesh.boneWeights.clear();
    for (const Vec3& point : mesh.positions) {
        // The shoulders follow the collar bones, and the seat the thighs.
        const float outwards = std::abs(point.x);
        const float shoulder = engine::InverseLerp(0.07f, 0.19f, outwards) * engine::InverseLerp(1.24f, 1.38f, point.y);
        const float thigh =
            0.6f * engine::InverseLerp(0.0f, 0.09f, outwards) * engine::InverseLerp(0.96f, 0.82f, point.y);
        std::vector<BoneInfluence> influences = Influences(point.y, spine);
        for (BoneInfluence& influence : influences) {
            // The spine gives up what the collar bone and thigh take, so the sum stays 1: a thigh
            // at 0.6 leaves it 0.4.
            influence.weight *= 1.0f - shoulder - thigh;
        }
        const std::string side = point.x < 0.0f ? "LT" : "RT";
        influences.push_back({_rig.IndexOf("joint_Clavicle" + side), shoulder});
        influences.push_back({_rig.IndexOf("joint_Hip" + side), thigh});
        mesh.boneWeights.push_back(StrongestWeights(influences));
    }
    AddBuildShapes(mesh, TrunkSwell);
    return mesh;
}

MeshData Sculptor::OnArm(MeshData mesh) const {
    // Moved into body space first, as DistanceDownArm and ArmSwell measure there; a mesh already
    // in body space would be turned twice.
    mesh = Skinned(FromArmSpace(std::move(mesh)), DistanceDownArm,
                   {{-0.07f, "joint_ClavicleRT"},
                    {0.05f, "joint_ShoulderRT"},
                    {0.235f, "joint_ShoulderRT"},
                    {0.345f, "joint_ElbowRT"},
                    {0.49f, "joint_ElbowRT"},
                    {0.575f, "joint_HandRT"}});
    AddBuildShapes(mesh, ArmSwell);
    return mesh;
}

MeshData Sculptor::OnLeg(MeshData mesh) const {
    mesh = Skinned(std::move(mesh), [](Vec3 point) { return point.y; },
                   {{0.05f, "joint_FootRT"},
                    {0.14f, "joint_KneeRT"},
                    {0.42f, "joint_KneeRT"},
                    {0.56f, "joint_HipRT"},
                    {0.78f, "joint_HipRT"},
                    {0.98f, "joint_Pelvis"}});
    AddBuildShapes(mesh, LegSwell);
    return mesh;
}

MeshData Sculptor::OnHead(MeshData mesh) const {
    mesh = Rigid(std::move(mesh), "joint_Head");
    AddBuildShapes(mesh, JawSwell);
    return mesh;
}

MeshData Sculptor::Mirrored(MeshData mesh) const {
    const auto reflect = [](std::vector<Vec3>& vectors) {
        for (Vec3& vector : vectors) {
            vector.x = -vector.x;
        }
    };
    reflect(mesh.positions);
    reflect(mesh.normals);
    for (engine::BlendShape& shape : mesh.blendShapes) {
        reflect(shape.positions);
        reflect(shape.normals);
    }
    for (std::vector<std::uint32_t>& indices : mesh.submeshes) {
        // Reflection turns triangles inside out; reversing the list makes a, b, c into c, b, a and
        // faces them outwards again.
        std::ranges::reverse(indices);
    }
    for (engine::BoneWeights& weights : mesh.boneWeights) {
        for (std::uint16_t& bone : weights.bones) {
            // A name without RT comes out the same, so the pelvis keeps its share on both sides.
            bone = static_cast<std::uint16_t>(_rig.IndexOf(engine::Replace(_rig.Joints()[bone].name, "RT", "LT")));
        }
    }
    return mesh;
}

MeshData Sculptor::Finished(MeshData mesh, std::string_view name) const {
    mesh.name = fmt::format("{}_LOD{}", name, _level);
    for (engine::BoneWeights& weights : mesh.boneWeights) {
        for (size_t slot = 0; slot < weights.bones.size(); ++slot) {
            if (weights.weights[slot] <= 0.0f) {
                // An unused slot must not pull its bone into the mesh's list.
                weights.bones[slot] = 0;
                continue;
            }
            const RigJoint& joint = _rig.Joints()[weights.bones[slot]];
            weights.bones[slot] =
                static_cast<std::uint16_t>(std::ranges::find(mesh.boneNames, joint.name) - mesh.boneNames.begin());
            // A joint not yet listed gets the list's size, which is the index it then takes. The
            // bind pose goes in at the same time, so both lists keep one order.
            if (weights.bones[slot] == mesh.boneNames.size()) {
                mesh.boneNames.push_back(joint.name);
                mesh.bindPoses.push_back(engine::ComposeMatrix(-joint.position, engine::kNoRotation, engine::kOne));
            }
        }
    }
    return mesh;
}

}  // namespace bake
