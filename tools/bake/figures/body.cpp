/*
 * Shapes the body and clothes of a figure as skinned meshes. A part usually starts as a `Profile`,
 * a list of cross-sections that `Shell` turns into a surface, and is then attached through
 * `OnArm`, `OnLeg` or `OnTrunk`; parts whose texture follows their height get it before that step,
 * while y still runs along the profile. Limbs are made for the right side and then mirrored.
 * Neighbouring parts overlap by small amounts, so a change to one profile can open a gap beside
 * another. The sculptor's level decides which details are made.
 */
#include "bake/figures/body.h"

#include <algorithm>
#include <cmath>

#include "bake/figures/head.h"

namespace bake {
namespace {

constexpr float kWrist = 0.55f;
/// The second coordinates of the right hand's fingers, by which the skin shader tucks them into a glove.
constexpr Vec2 kFingerMark{1.0f, 1.0f};
// Heights along the arm, negative towards the hand. `SleeveProfile` and the sleeve's texture in
// `Jersey` both use these two, which keeps the cloth fitted to the shape.
constexpr float kSleeveEnd = -0.19f;
constexpr float kSleeveTop = 0.058f;

/// Tells the cloth shader where on the body a vertex lies, and whether in front, so that it can print numbers there.
MeshData Printable(MeshData mesh) {
    for (size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        // Positions are read as they are at this moment, so call this once the mesh has its final
        // place across the body. The second coordinates and colours must already be as many as the
        // positions.
        mesh.uvs2[vertex] = Vec2(mesh.positions[vertex]);
        mesh.colors[vertex].a = mesh.positions[vertex].z > 0.0f ? 1.0f : 0.0f;
    }
    return mesh;
}

// Squeezes u into the cloth's strip of the texture with 0.005 spare at either side, and replaces v
// by the height: a point at 1.005 gets 0.985. The mesh must still stand at its true height.
MeshData InPantsCloth(MeshData mesh) {
    return WithUv(std::move(mesh), [](Vec3 point, Vec2 uv) {
        return Vec2(0.005f + uv.x * (pants_map::kClothWidth - 0.01f), point.y * 0.98f);
    });
}

MeshData Finger(const Sculptor& sculptor, const std::string& name, float radius) {
    const std::string joints[] = {"joint_" + name + "ART", "joint_" + name + "BRT", "joint_" + name + "CRT"};
    const Vec3 root = sculptor.Joint(joints[0]);
    const Vec3 tip = sculptor.Joint("joint_" + name + "DRT");
    const Vec3 direction = engine::Normalized(tip - root);
    // Measures how far a point lies along the straight line from root to tip, which is the scale
    // for the skinning keys below.
    const auto reach = [&](Vec3 point) { return engine::Dot(point - root, direction); };
    const float middle = reach(sculptor.Joint(joints[1]));
    const float last = reach(sculptor.Joint(joints[2]));
    const MeshData finger =
        sculptor.Cord({root - direction * 0.02f, root + direction * 0.008f, sculptor.Joint(joints[1]),
                       sculptor.Joint(joints[2]), tip - direction * 0.004f},
                      radius * 1.2f, radius * 0.9f, 5);
    // Two keys with the same bone mark the stretch that follows it alone. What lies between is the
    // bend: 0.024 long about the middle joint and 0.02 about the last.
    return sculptor.Skinned(finger, reach,
                            {{-0.015f, "joint_HandRT"},
                             {0.012f, joints[0]},
                             {middle - 0.012f, joints[0]},
                             {middle + 0.012f, joints[1]},
                             {last - 0.01f, joints[1]},
                             {last + 0.01f, joints[2]}});
}

}  // namespace

const Profile& ArmProfile() {
    static const Profile kArm = {
        {-0.662f, 0.004f, 0.036f, -0.036f}, {-0.645f, 0.016f, 0.048f, -0.047f}, {-0.595f, 0.022f, 0.047f, -0.043f},
        {-0.548f, 0.024f, 0.031f, -0.031f}, {-0.49f, 0.031f, 0.035f, -0.035f},  {-0.42f, 0.042f, 0.045f, -0.045f},
        {-0.355f, 0.048f, 0.051f, -0.05f},  {-0.29f, 0.044f, 0.043f, -0.049f},  {-0.235f, 0.049f, 0.054f, -0.051f},
        {-0.16f, 0.054f, 0.061f, -0.057f},  {-0.1f, 0.05f, 0.054f, -0.054f}};
    return kArm;
}

// Heights are above the ground. The lowest station, at 0.985, lies behind the belt, which covers
// 0.972 to 1.008 and so hides where jersey and trousers meet.
const Profile& TrunkProfile() {
    static const Profile kTrunk = {{0.985f, 0.143f, 0.098f, -0.094f}, {1.025f, 0.162f, 0.117f, -0.112f},
                                   {1.09f, 0.16f, 0.119f, -0.11f},    {1.16f, 0.173f, 0.125f, -0.113f},
                                   {1.23f, 0.193f, 0.134f, -0.121f},  {1.3f, 0.212f, 0.136f, -0.128f},
                                   {1.36f, 0.238f, 0.118f, -0.123f},  {1.41f, 0.226f, 0.088f, -0.104f},
                                   {1.44f, 0.145f, 0.062f, -0.084f},  {1.458f, 0.058f, 0.042f, -0.066f}};
    return kTrunk;
}

// The fifth number moves a section sideways; 0.095 is also where `Shoes` puts the foot. Stations
// run from the bottom up, and `Pants` removes the first four by their place in the list, so adding
// or removing one down here means changing that count too.
const Profile& TrouserLegProfile() {
    static const Profile kLeg = {{0.07f, 0.046f, 0.05f, -0.046f, 0.095f},  {0.105f, 0.056f, 0.062f, -0.058f, 0.095f},
                                 {0.2f, 0.058f, 0.057f, -0.062f, 0.095f},  {0.34f, 0.071f, 0.064f, -0.083f, 0.095f},
                                 {0.43f, 0.064f, 0.067f, -0.068f, 0.095f}, {0.49f, 0.069f, 0.077f, -0.066f, 0.095f},
                                 {0.56f, 0.076f, 0.082f, -0.075f, 0.096f}, {0.68f, 0.089f, 0.099f, -0.093f, 0.098f},
                                 {0.8f, 0.096f, 0.108f, -0.11f, 0.096f},   {0.89f, 0.09f, 0.106f, -0.12f, 0.086f},
                                 {0.97f, 0.07f, 0.08f, -0.085f, 0.075f}};
    return kLeg;
}

const Profile& SleeveProfile() {
    // Begins slightly above the hem and narrower than the arm there, which turns the cloth's edge
    // inwards and leaves no open gap around the arm.
    static const Profile kSleeve = {{kSleeveEnd + 0.004f, 0.048f, 0.052f, -0.052f},
                                    {kSleeveEnd, 0.065f, 0.071f, -0.068f},
                                    {-0.11f, 0.073f, 0.079f, -0.077f},
                                    {-0.04f, 0.085f, 0.09f, -0.09f},
                                    {0.005f, 0.068f, 0.08f, -0.082f, -0.004f},
                                    {0.04f, 0.04f, 0.054f, -0.056f, -0.018f},
                                    {kSleeveTop, 0.0f, 0.0f, 0.0f, -0.03f}};
    return kSleeve;
}

// The margin is added to each radius, so that the same fingers can be made thicker to cover the
// bare ones.
MeshData Fingers(const Sculptor& sculptor, float margin) {
    // Away from the camera the fingers close into one mitten, which even the farthest figure keeps so that its arm
    // does not end in a point.
    if (!sculptor.IsDetailed()) {
        return sculptor.Rigid(FromArmSpace(sculptor.Blob({0.0f, -0.66f, 0.0f}, Vec3(0.022f, 0.055f, 0.045f) + margin)),
                              "joint_HandRT");
    }
    return Joined({Finger(sculptor, "Thumb", 0.015f + margin), Finger(sculptor, "Index", 0.0125f + margin),
                   Finger(sculptor, "Fingers", 0.0125f + margin), Finger(sculptor, "Ring", 0.012f + margin),
                   Finger(sculptor, "Pinky", 0.011f + margin)});
}

MeshData Arms(const Sculptor& sculptor) {
    MeshData fingers = Fingers(sculptor, 0.0f);
    // Marked before the fingers are joined to the arm, so that the arm's own vertices do not get
    // the mark.
    std::ranges::fill(fingers.uvs2, kFingerMark);
    MeshData arm = WithUv(Joined({sculptor.OnArm(sculptor.Shell(ArmProfile(), {.columns = 12})), fingers}), kPlainSkin);
    if (sculptor.Level() < 3) {
        // Copied because `AddBlendShape` works on the same mesh while the function below reads the
        // normals.
        const std::vector<Vec3> normals = arm.normals;
        AddBlendShape(arm, "Gloves", [&](int vertex, Vec3 point) {
            // Draws the skin past the wrist inwards by 0.004 along its normals, so that it stays
            // beneath a glove. The rest of the arm does not move.
            return point - normals[vertex] * (DistanceDownArm(point) > kWrist ? 0.004f : 0.0f);
        });
    }
    MeshData left = sculptor.Mirrored(arm);
    // Mirroring keeps the mark, so the left hand's is changed to (-1, 1) to tell the hands apart.
    // The exact comparison works because the mark is only ever copied, not calculated.
    std::ranges::replace(left.uvs2, kFingerMark, kFingerMark * Vec2(-1.0f, 1.0f));
    return Joined({arm, left});
}

MeshData Jersey(const Sculptor& sculptor, float padding) {
    using namespace jersey_map;
    Profile trunk = TrunkProfile();
    for (Station& station : trunk) {
        // Padding pushes out the front alone. It grows between heights 1.0 and 1.12 and fades from
        // 1.38 to 1.46, so that hem and collar keep their fit; at 1.41 the second factor is 0.05 /
        // 0.08 = 0.625.
        station.front += padding * engine::InverseLerp(1.0f, 1.12f, station.along) *
                         engine::InverseLerp(1.46f, 1.38f, station.along);
    }
    const MeshData body = WithUv(sculptor.Shell(trunk, {.columns = 24, .squareness = 2.5f}), [](Vec3 point, Vec2 uv) {
        return Vec2(
            uv.x, engine::Lerp(kTrunkBottomV + 0.005f, 0.995f, engine::InverseLerp(kTrunkBottom, kTrunkTop, point.y)));
    });
    // Mapped before `OnArm`, while y is still the place along the sleeve: the hem goes to the
    // bottom of the sleeve's part of the texture and the shoulder to its top.
    const MeshData sleeve = WithUv(sculptor.Shell(SleeveProfile(), {.columns = 14}), [](Vec3 point, Vec2 uv) {
        return kSleeve.Min() + kSleeve.Size() * Vec2(uv.x, engine::InverseLerp(kSleeveEnd, kSleeveTop, point.y));
    });
    MeshData jersey = Joined({sculptor.OnTrunk(Printable(body)), sculptor.Pair(sculptor.OnArm(sleeve))});
    if (sculptor.IsDetailed()) {
        // These fill out the cloth over a raised shoulder.
        for (const float side : {-1.0f, 1.0f}) {
            // Added after joining, so that trunk and sleeve move together where they meet. The
            // push is 0.015 outwards at the shoulder point and fades to nothing 0.1 away: halfway,
            // at 0.05, it is 0.0075.
            AddBlendShape(jersey, side < 0.0f ? "CorrectiveLeft" : "CorrectiveRight", [&](int, Vec3 point) {
                return point +
                       Vec3(side, 0.0f, 0.0f) * 0.015f *
                           engine::InverseLerp(0.1f, 0.0f, engine::Distance(point, {side * 0.19f, 1.28f, 0.0f}));
            });
        }
    }
    return jersey;
}

MeshData Undershirt(const Sculptor& sculptor) {
    const Profile collar = {
        {1.43f, 0.064f, 0.052f, -0.07f}, {1.468f, 0.06f, 0.049f, -0.068f}, {1.471f, 0.05f, 0.04f, -0.058f}};
    const MeshData neck = sculptor.OnTrunk(sculptor.Shell(collar, {.columns = 12}));
    // The coarsest figure handled here keeps the collar but goes without the undershirt's sleeves.
    if (sculptor.Level() == 3) {
        return WithUv(neck, jersey_map::kUndershirt);
    }
    // This stretch of the arm, made 0.005 thicker, shows from -0.262 up to the jersey's hem at
    // -0.19 and runs on for 0.03 beneath it.
    return WithUv(Joined({neck, sculptor.Pair(sculptor.OnArm(sculptor.Shell(
                                    Covering(ArmProfile(), -0.262f, -0.16f, 0.005f), {.columns = 12})))}),
                  jersey_map::kUndershirt);
}

MeshData Pants(const Sculptor& sculptor, bool showsSocks) {
    const Profile seat = {{0.795f, 0.0f, 0.01f, -0.02f},
                          {0.825f, 0.11f, 0.058f, -0.082f},
                          {0.885f, 0.168f, 0.098f, -0.118f},
                          {0.945f, 0.167f, 0.113f, -0.12f},
                          {1.005f, 0.151f, 0.106f, -0.101f}};
    // The seat goes round both legs, so each half takes the outer half of a leg's cloth.
    const MeshData hips = InPantsCloth(WithUv(sculptor.Shell(seat, {.columns = 20, .squareness = 2.4f}),
                                              [](Vec3, Vec2 uv) { return Vec2(0.5f - std::abs(uv.x - 0.5f), 0.0f); }));
    Profile leg = TrouserLegProfile();
    MeshData sock;
    if (showsSocks) {
        // Cuts the trouser leg off below the knee. The two new stations come before the one at
        // 0.43, which keeps the heights rising, and the narrow first one turns the hem in against
        // the sock.
        leg.erase(leg.begin(), leg.begin() + 4);
        leg.insert(leg.begin(), {{0.372f, 0.048f, 0.046f, -0.058f, 0.095f}, {0.385f, 0.068f, 0.067f, -0.078f, 0.095f}});
        // The sock reaches up to 0.4, past the trousers' new lower end at 0.372, so that the two
        // overlap by 0.028.
        const Profile calf = {{0.06f, 0.036f, 0.042f, -0.042f, 0.095f},
                              {0.15f, 0.036f, 0.038f, -0.04f, 0.095f},
                              {0.24f, 0.047f, 0.044f, -0.057f, 0.095f},
                              {0.33f, 0.057f, 0.051f, -0.071f, 0.095f},
                              {0.4f, 0.055f, 0.052f, -0.064f, 0.095f}};
        sock = sculptor.OnLeg(WithUv(sculptor.Shell(calf, {.columns = 12}),
                                     [](Vec3 point, Vec2) { return Vec2(pants_map::kSockU, point.y / 0.41f); }));
    }
    return Joined({sculptor.OnTrunk(hips),
                   Printable(sculptor.Pair(sculptor.OnLeg(InPantsCloth(sculptor.Shell(leg, {.columns = 14}))))),
                   sculptor.Pair(sock)});
}

MeshData Belt(const Sculptor& sculptor) {
    const Profile strap = {
        {0.972f, 0.162f, 0.114f, -0.114f}, {0.975f, 0.166f, 0.117f, -0.117f}, {1.008f, 0.158f, 0.113f, -0.108f}};
    const MeshData buckle =
        sculptor.IsDetailed()
            ? WithUv(sculptor.Blob({0.0f, 0.99f, 0.114f}, {0.024f, 0.018f, 0.007f}, Vec3(0.0f), 8), pants_map::kBuckle)
            : MeshData();
    return sculptor.OnTrunk(
        Joined({WithUv(sculptor.Shell(strap, {.columns = 20, .squareness = 2.4f}), pants_map::kBelt), buckle}));
}

MeshData Shoes(const Sculptor& sculptor) {
    // Modelled standing on its heel: "front" is the underside, and "back" minus the height.
    const Profile upper = {{-0.072f, 0.0f, -0.035f, -0.05f},  {-0.06f, 0.034f, -0.012f, -0.098f},
                           {-0.01f, 0.044f, -0.01f, -0.112f}, {0.05f, 0.047f, -0.01f, -0.102f},
                           {0.125f, 0.052f, -0.01f, -0.068f}, {0.185f, 0.041f, -0.012f, -0.054f},
                           {0.212f, 0.0f, -0.022f, -0.032f}};
    Profile sole = upper;
    for (Station& station : sole) {
        // The sole follows the upper's outline, a little longer and wider. It rises from the
        // ground to 0.024, while the upper starts at about 0.01, so the two overlap.
        station = {station.along * 1.025f, station.halfWidth * 1.09f, 0.0f, -0.024f};
    }
    const auto lay = [&](const Profile& profile, int columns) {
        // A quarter turn about the x axis lays the profile down: its length now runs forward along
        // z, and its back becomes the top.
        return Placed(sculptor.Shell(profile, {.columns = columns, .squareness = 2.8f}), {0.095f, 0.0f, 0.0f},
                      engine::AngleAxis(90.0f, engine::kRight));
    };
    MeshData shoe = WithUv(lay(upper, 10), pants_map::kShoe);
    if (sculptor.IsDetailed()) {
        shoe =
            Joined({shoe, WithUv(Joined({lay(sole, 8), sculptor.Blob({0.095f, 0.085f, 0.085f}, {0.02f, 0.007f, 0.042f},
                                                                     {24.0f, 0.0f, 0.0f}, 6)}),
                                 pants_map::kSole)});
    }
    return sculptor.Pair(
        sculptor.Skinned(shoe, [](Vec3 point) { return point.z; }, {{0.09f, "joint_FootRT"}, {0.16f, "joint_BallRT"}}));
}

}  // namespace bake
