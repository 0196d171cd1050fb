#pragma once

// What all parts of a figure are made with. Parts are modelled on the rig's bind pose; limbs on the right side only.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/animation/rig.h"
#include "bake/common/mesh_builder.h"

namespace bake {

/// A cross-section of a shell, at a height along its axis.
struct Station {
    float along = 0.0f;
    float halfWidth = 0.0f;
    float front = 0.0f;
    float back = 0.0f;
    float middle = 0.0f;
};

/// Stations from the bottom up.
using Profile = std::vector<Station>;

struct ShellShape {
    int columns = 16;
    /// 2 is an ellipse; more is boxier.
    float squareness = 2.0f;
    /// The part of the way round that it covers: 0 and 1 are behind, 0.25 right and 0.5 in front.
    Vec2 arc{0.0f, 1.0f};
    /// 0 gives about one row to a station.
    int rows = 0;
    /// Where set, the arc at each height along, in place of `arc`.
    std::function<Vec2(float along)> arcAt;
};

/// From this place along a limb on, the joint has its full say.
struct JointStop {
    float at = 0.0f;
    std::string_view joint;
};

/// How a vertex moves on a heavy player; a lean one goes part of the way back.
using Swell = Vec3 (*)(Vec3);
Vec3 TrunkSwell(Vec3 point);
Vec3 LegSwell(Vec3 point);
Vec3 ArmSwell(Vec3 point);
Vec3 JawSwell(Vec3 point);
void AddBuildShapes(MeshData& mesh, Swell swell);

/// Arm space hangs from the right shoulder: x is the back of the hand, y runs up the arm and z forwards.
MeshData FromArmSpace(MeshData mesh);
float DistanceDownArm(Vec3 point);

/// The station at a height, between its neighbours.
Station StationAt(const Profile& profile, float along);
Station Grown(Station station, float margin);
/// A closed-off stretch of a profile, grown by a margin: a band or a sleeve over a limb.
Profile Covering(const Profile& profile, float from, float to, float margin);

MeshData Joined(std::initializer_list<MeshData> pieces);
MeshData WithUv(MeshData mesh, const std::function<Vec2(Vec3 position, Vec2 uv)>& place);
MeshData WithUv(MeshData mesh, Vec2 spot);
MeshData Deformed(MeshData mesh, const std::function<Vec3(Vec3 position, Vec2 uv)>& move);

/// Makes and skins shapes at one level of detail.
class Sculptor {
public:
    Sculptor(const Rig& rig, int level) : _rig(rig), _level(level) {}

    int Level() const { return _level; }
    /// Whether small things such as fingers, ears and laces are worth their triangles.
    bool IsDetailed() const { return _level <= 1; }
    Vec3 Joint(std::string_view name) const { return _rig.PositionOf(name); }
    /// A count of the nearest level, thinned for this one.
    int Count(int nearest, int least) const;

    MeshData Shell(const Profile& profile, const ShellShape& shape = {}) const;
    MeshData Blob(Vec3 center, Vec3 radii, Vec3 degrees = Vec3(0.0f), int segments = 10) const;
    /// A smooth tube through the points, with rounded ends.
    MeshData Cord(std::vector<Vec3> points, float startRadius, float endRadius, int sides = 6) const;

    MeshData Rigid(MeshData mesh, std::string_view joint) const {
        return BoundTo(std::move(mesh), _rig.IndexOf(joint));
    }
    MeshData Skinned(MeshData mesh, const std::function<float(Vec3)>& measure,
                     const std::vector<JointStop>& stops) const;
    /// These also add the lean and heavy shapes.
    MeshData OnTrunk(MeshData mesh) const;
    MeshData OnArm(MeshData mesh) const;
    MeshData OnLeg(MeshData mesh) const;
    MeshData OnHead(MeshData mesh) const;

    MeshData Mirrored(MeshData mesh) const;
    MeshData Pair(const MeshData& right) const { return Joined({right, Mirrored(right)}); }
    /// Names the mesh, and keeps only the bones that it uses.
    MeshData Finished(MeshData mesh, std::string_view name) const;

private:
    std::vector<BoneInfluence> Influences(float at, const std::vector<JointStop>& stops) const;

    const Rig& _rig;
    int _level;
};

}  // namespace bake
