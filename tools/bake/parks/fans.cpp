/*
 * Makes the spectators of the stands, one skinned mesh for each look, plus a seat and a guide
 * mesh, and writes them all into one GLB. Remainders of the look's number pick skin, shirt, long
 * hair and cap, while a seeded stream varies girth and some colours. Parts are placed relative to
 * a joint, painted, tagged and bound to it before they join the mesh. An extra random draw changes
 * the later choices of that fan.
 */
#include "bake/common/mesh_builder.h"
#include "bake/generator.h"
#include "engine/core/random.h"
#include "engine/render/meshes/glb.h"

namespace bake {
namespace {

constexpr int kFanLooks = 16;

/// The joints of stadium/crowd/fan.json, where they rest.
enum FanBone { kFeet, kHips, kHead, kArmRight, kForearmRight, kArmLeft, kForearmLeft };
// FanBone indexes this table, and the bones join the mesh in its order, so the two must change
// together. Positions are in the mesh's space, not relative to a parent joint.
constexpr std::pair<const char*, Vec3> kFanBones[] = {
    {"Feet", {0, -1.2f, 0}},           {"Hips", {0, -0.95f, 0}},         {"joint_head", {0, -0.1f, 0}},
    {"ArmR", {0.42f, -0.25f, 0}},      {"ForearmR", {0.42f, -0.65f, 0}}, {"ArmL", {-0.42f, -0.25f, 0}},
    {"ForearmL", {-0.42f, -0.65f, 0}},
};

/// A colour of its own, or one of the club's; see shaders/fan.shader.
struct Cloth {
    Color color;
    bool isClubs = false;
    float which = 0;
};

class FanBuilder {
public:
    FanBuilder(int look, uint32_t seed) : _look(look), _random(seed) {}

    MeshData Build() {
        constexpr uint32_t kSkins[] = {0xF2C9A5, 0xE0AC80, 0xC68A5C, 0x96603C, 0x6B4228, 0xEBB894};
        constexpr uint32_t kShirts[] = {0xF4F4F0, 0xB8C0CC, 0xF4F4F0, 0x6FA3D8, 0xE8DFC8, 0x3C4452};
        const Cloth skin{Color::FromRgb(kSkins[_look % std::size(kSkins)])};
        const bool isSupporter = _look % 8 < 5;
        // Steps through the shirts by 2 and 3 in turn, so that shirt and skin do not move in step:
        // looks 0 to 3 take shirts 0, 2, 5 and 1.
        const Cloth shirt{Color::FromRgb(kShirts[_look * 5 / 2 % std::size(kShirts)]), isSupporter, _random.Value()};
        BuildBody(shirt, skin);
        BuildHead(skin);
        _mesh.name = "Fan" + std::to_string(_look);
        for (const auto& [name, position] : kFanBones) {
            _mesh.boneNames.emplace_back(name);
            // The joints rest unrotated and unscaled, so a move by the negated position is the
            // whole inverse of the rest pose.
            _mesh.bindPoses.push_back(engine::ComposeMatrix(-position, engine::kNoRotation, engine::kOne));
        }
        return _mesh;
    }

private:
    void Add(MeshData part, int bone, Vec3 offset, const Cloth& cloth) {
        part = Painted(Placed(std::move(part), kFanBones[bone].second + offset), cloth.color);
        // The texture coordinates hold no place in a picture: u says whether the colour is the
        // club's, v which one.
        part.uvs.assign(part.positions.size(), {cloth.isClubs ? 1.0f : 0.0f, cloth.which});
        _mesh.Append(BoundTo(std::move(part), bone));
    }

    void BuildBody(const Cloth& shirt, const Cloth& skin) {
        const float girth = _random.Range(0.92f, 1.12f);
        constexpr Vec2 kTorso[] = {{0.35f, 0.0f}, {0.37f, 0.3f}, {0.41f, 0.62f}, {0.33f, 0.79f}, {0.0f, 0.87f}};
        Add(Placed(Lathe(kTorso, 8), engine::kZero, engine::kNoRotation, {girth, 1, 0.6f}), kHips, engine::kZero,
            shirt);

        // The trousers stretch from the floor to the hips as he stands up.
        const int firstOfTrousers = _mesh.VertexCount();
        constexpr Vec2 kTrousers[] = {{0.31f, 0.0f}, {0.34f, 0.28f}};
        Add(Placed(Lathe(kTrousers, 8), engine::kZero, engine::kNoRotation, {girth, 1, 0.58f}), kFeet, engine::kZero,
            {Color::FromRgb(_look % 3 == 0 ? 0xA8936C : 0x3A4C6E)});
        // The upper ring, at -1.2 + 0.28 = -0.92, lies above the limit of -1.1 and follows the
        // hips; the lower one, at -1.2, stays with the feet.
        for (int i = firstOfTrousers; i < _mesh.VertexCount(); ++i) {
            _mesh.boneWeights[i].bones[0] = _mesh.positions[i].y > kFanBones[kFeet].second.y + 0.1f ? kHips : kFeet;
        }

        for (const int arm : {kArmRight, kArmLeft}) {
            Add(Ellipsoid({0.14f, 0.28f, 0.14f}, 6, 4), arm, {0, -0.17f, 0}, shirt);
            // `arm + 1` is the forearm, which holds only while the enum lists each forearm right
            // after its arm.
            Add(Ellipsoid({0.1f, 0.25f, 0.1f}, 6, 4), arm + 1, {0, -0.16f, 0}, skin);
            Add(Ellipsoid(Vec3(0.11f), 6, 4), arm + 1, {0, -0.42f, 0}, skin);
        }
    }

    void BuildHead(const Cloth& skin) {
        constexpr uint32_t kHairs[] = {0x2A1C14, 0x5A3A20, 0xC9A050, 0x1A1614, 0x9A4A24, 0xBDB8B0};
        const Cloth hair{Color::FromRgb(_random.Pick(kHairs))};
        Add(Ellipsoid({0.25f, 0.29f, 0.25f}, 8, 6), kHead, {0, 0.26f, 0}, skin);
        for (const float side : {-1.0f, 1.0f}) {
            Add(Box({0.05f, 0.06f, 0.04f}), kHead, {side * 0.095f, 0.28f, 0.225f}, {Color::FromRgb(0x241A16)});
        }
        Add(Box({0.12f, 0.035f, 0.04f}), kHead, {0, 0.13f, 0.21f}, {Color::FromRgb(0x8A3C34)});
        if (_look % 3 == 1) {
            Add(Ellipsoid({0.31f, 0.38f, 0.2f}, 8, 4), kHead, {0, 0.2f, -0.1f}, hair);
        }
        // Looks 0, 1, 5, 6, 10, 11 and 15 wear one; 1 and 10 also have the long hair under it.
        const bool wearsCap = _look % 5 < 2;
        const Cloth top = wearsCap ? Cloth{engine::kWhite, true, _random.Value()} : hair;
        Add(Ellipsoid({0.265f, 0.19f, 0.265f}, 8, 4), kHead, {0, 0.42f, -0.02f}, top);
        if (wearsCap) {
            Add(Ellipsoid({0.22f, 0.035f, 0.2f}, 8, 2), kHead, {0, 0.39f, 0.24f}, top);
        }
    }

    int _look;
    engine::RandomStream _random;
    MeshData _mesh;
};

}  // namespace

BAKE_GENERATOR(fans) {
    std::vector<MeshData> meshes;
    for (int look = 0; look < kFanLooks; ++look) {
        // The seed comes from the look's own number, so one fan's draws do not disturb another's.
        meshes.push_back(FanBuilder(look, context.Seed(std::to_string(look))).Build());
    }
    // For seats that are laid out by hand.
    meshes.push_back(
        Painted(Quad({1.4f, -1.4f, 0}, {1.4f, 1.4f, 0}, {-1.4f, 1.4f, 0}, {-1.4f, -1.4f, 0}), engine::kGray));
    meshes.back().name = "Seat";
    meshes.push_back(Polygon(std::vector<Vec2>{{0, -1}, {4, 0}, {0, 1}}));
    meshes.back().name = "Guide";
    context.WriteResource("stadium/crowd/fans.glb", engine::EncodeGlb(meshes));
}

}  // namespace bake
