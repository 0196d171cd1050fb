/*
 * Builds the surroundings of a park, from the paved concourse out to the hills, as coloured meshes
 * handed to Add. SceneryOf turns the setting into sizes, colours and counts; BuildLandscape lays
 * the ground from them, then runs the horizon, streets, skyline, woods and landmark steps in turn.
 * These steps share one _random, so a draw added or moved in an early step changes what the later
 * ones place. The sections in _ring must be there beforehand, because the paving follows their
 * outline.
 */
#include <algorithm>

#include "bake/common/noise.h"
#include "bake/parks/park_builder.h"

namespace bake {
namespace {

// Plots and rings are measured from here, whereas IsWater and the landmark's bearing work from the
// origin. A plot therefore has this centre added before it is tested against either.
constexpr Vec2 kParkCentre{36.0f, 36.0f};
// BuildStreets and FindPlot keep a gap round the point at this distance and BuildLandmark stands
// the pieces on it, so a change to how that point is found has to be made in all three.
constexpr float kLandmarkDistance = 235.0f;
constexpr float kHorizonEnd = 900.0f;
/// The concourse around the stands, from the middle of the park; a city park has a plaza beyond it.
constexpr float kConcourseEnd = 107.0f;
constexpr float kPlazaWidth = 16.0f;
/// The concourse reaches so far beyond the stands.
constexpr float kConcourseWidth = 7.0f;

/// What a setting puts around a park.
struct Scenery {
    Color ground;
    Color hills;
    Color peaks;
    // Scales the relief in BuildHorizon, which then divides by it again to choose between the hill
    // and peak colours, so it has to be above zero.
    float hillHeight;
    int buildings;
    float tallestBuilding;
    int trees;
    /// Where the hills begin, and where the water does beyond the outfield (0 for none).
    float hillsFrom;
    float shore;
    /// Blocks of streets around the park, and the most storeys that they have.
    int blocks;
    int storeys;
};

// The values follow the order of Scenery's fields, so a field added in the middle shifts those
// after it. City reads as hills of 60, 150 buildings with a tallest of 135, 60 trees, hills from
// 480, no shore, and 150 blocks with 12 storeys.
Scenery SceneryOf(ParkSetting setting) {
    const auto rgb = Color::FromRgb;
    switch (setting) {
        case ParkSetting::City:
            return {rgb(0x67884F), rgb(0x55785A), rgb(0x6D8A70), 60, 150, 135, 60, 480, 0, 150, 12};
        case ParkSetting::Harbor:
            return {rgb(0x628A55), rgb(0x4F7A5C), rgb(0x7C9272), 85, 70, 85, 60, 480, 165, 70, 5};
        case ParkSetting::Coast:
            return {rgb(0x7E9A5A), rgb(0x4C8A55), rgb(0x8FA66A), 100, 25, 45, 150, 430, 185, 0, 0};
        case ParkSetting::Plains:
            return {rgb(0x9DAA58), rgb(0x7FA04E), rgb(0xC9B85E), 62, 18, 38, 160, 520, 0, 14, 3};
        case ParkSetting::Forest:
            return {rgb(0x4A7A42), rgb(0x2E6240), rgb(0x4E8250), 130, 8, 30, 520, 360, 0, 0, 0};
        case ParkSetting::Mountains:
            return {rgb(0x63835A), rgb(0x4F6B6A), rgb(0xF4F8FC), 250, 16, 42, 260, 330, 0, 12, 4};
        case ParkSetting::Desert:
            return {rgb(0xD2A56C), rgb(0xB5653C), rgb(0xD98F58), 135, 14, 34, 40, 400, 0, 20, 3};
    }
    return {};
}

/// The colour of farmland at a point: a patchwork of crops, stubble and ploughed earth.
Color FieldColor(Vec2 point, const Noise& noise) {
    constexpr uint32_t kCrops[] = {0xC9B461, 0x7FA04E, 0x8A6A45, 0xA3B866, 0x6E9440, 0xB8A35A};
    // Sum and difference turn the grid by 45 degrees and stretch it by the root of two, so cells
    // of 85 by 60 here are about 60 by 42 on the ground.
    const Vec2 across(point.x + point.y, point.x - point.y);
    const int cell =
        static_cast<int>(std::floor(across.x / 85.0f)) * 7 + static_cast<int>(std::floor(across.y / 60.0f));
    // The cast to unsigned lets negative cells wrap in a defined way before the multiplication
    // scatters neighbours over the list. The point (100, 20) gives (120, 80), cell 1 * 7 + 1 = 8,
    // and from that crop 5.
    const uint32_t crop = kCrops[(static_cast<uint32_t>(cell) * 2654435761u >> 16) % std::size(kCrops)];
    return Shaded(Color::FromRgb(crop), 1.0f + 0.08f * noise.Smooth(point / 25.0f));
}

/// A sheet bellied out towards the field, narrower at its head, seen from both sides.
MeshData SailMesh(Vec3 size) {
    MeshData sail = Surface(6, 4, [size](float u, float v) {
        const float width = size.x * (1.0f - 0.25f * v);
        // The belly is zero at both side edges and deepest in the middle: all of size.z at half
        // height, 0.6 of it at head and foot. It goes to -z because BuildLandmark turns +z away
        // from the field.
        const float belly = size.z * std::sin(u * engine::kPi) * (0.6f + 0.4f * std::sin(v * engine::kPi));
        return Vec3((u - 0.5f) * width, v * size.y, -belly);
    });
    // The copy is taken before the flip, so that the front stays as it is and the back gets the
    // opposite facing.
    MeshData back = sail;
    back.Flip();
    sail.Append(back);
    return sail;
}

/// A boat's hull along x: a flat deck, sides that draw in to the keel and a pointed bow and stern.
MeshData HullMesh(Vec3 size) {
    const Vec2 half(size.x / 2, size.z / 2);
    const std::vector<Vec2> deck = {{-half.x, 0}, {-half.x * 0.8f, half.y}, {half.x * 0.7f, half.y},
                                    {half.x, 0},  {half.x * 0.7f, -half.y}, {-half.x * 0.8f, -half.y}};
    std::vector<Vec3> top;
    std::vector<Vec3> keel;
    for (const Vec2& corner : deck) {
        top.emplace_back(corner.x, size.y, corner.y);
        // The keel repeats the deck's six corners in the same order, so that the loft joins like
        // to like. A hull of 20 by 6 has half sizes of 10 and 3 at the deck, and 8.5 and 1.05 at
        // the keel.
        keel.emplace_back(corner.x * 0.85f, 0.0f, corner.y * 0.35f);
    }
    const std::vector<Vec3> rings[] = {keel, top};
    return Loft(rings, true);
}

/// A mound of lumpy ground or rock with a flat foot, in facets.
MeshData HillMesh(Vec3 radii) {
    MeshData hill = Ellipsoid(radii, 14, 8);
    for (Vec3& position : hill.positions) {
        // Lumps from the direction alone, so that the vertices where the sphere's seam meets move together.
        const Vec3 direction = engine::Normalized(position / radii);
        // The two waves add up to 0.18 at most, so a vertex stays between 0.82 and 1.18 of its
        // place on the ellipsoid.
        const float lump = 0.12f * std::sin(direction.x * 7.1f + direction.z * 3.3f) *
                               std::cos(direction.y * 5.3f - direction.z * 6.7f) +
                           0.06f * std::sin(direction.x * 17.0f - direction.y * 13.0f + direction.z * 11.0f);
        position *= 1.0f + lump;
        // Clamping comes after the lumps, which would otherwise push the flattened foot out of its
        // plane.
        position.y = std::max(position.y, 0.0f);
    }
    return Faceted(hill);
}

/// A dome on a flat foot.
MeshData DomeMesh(Vec3 radii) {
    MeshData dome = Ellipsoid(radii, 16, 10);
    for (Vec3& position : dome.positions) {
        position.y = std::max(position.y, 0.0f);
    }
    // The vertices pressed flat still carry the ellipsoid's normals, which would shade the foot as
    // if it were round.
    dome.RecalculateNormals();
    return dome;
}

/// A pointed prism with flat faces, as a crystal, a turret's roof or a spire is.
MeshData SpireMesh(Vec3 size) {
    // Here size.z is a number of sides and not a length: 4 gives a four-sided roof, and anything
    // below 3 falls back to six sides.
    const int sides = size.z >= 3.0f ? engine::RoundToInt(size.z) : 6;
    return Faceted(Cylinder(size.x, 0.0f, size.y, sides));
}

/// Four legs that go from `size.x` apart at the foot to `size.z` apart at the head, braced crosswise at each storey.
MeshData TrussMesh(Vec3 size) {
    const float radius = std::max(0.2f, 0.05f * size.x);
    const auto corner = [size](int index, float height) {
        const float half = engine::Lerp(size.x, size.z, height / size.y) / 2;
        // The corners run round the square and the index wraps, so leg 3 is braced to corner 4,
        // which is corner 0 again.
        const Vec2 signs[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        return Vec3(signs[index % 4].x * half, height, signs[index % 4].y * half);
    };
    MeshData truss;
    const auto bar = [&truss, radius](Vec3 from, Vec3 to) {
        const Vec3 path[] = {from, to};
        truss.Append(Tube(path, std::span(&radius, 1), 4, false));
    };
    // Storeys come out about as high as the foot is wide. A truss 10 wide and 42 high gets 4
    // storeys of 10.5; a low, wide one still gets one.
    const int storeys = std::max(1, engine::RoundToInt(size.y / std::max(2.0f, size.x)));
    for (int leg = 0; leg < 4; ++leg) {
        bar(corner(leg, 0), corner(leg, size.y));
        for (int storey = 0; storey < storeys; ++storey) {
            const float low = size.y * static_cast<float>(storey) / static_cast<float>(storeys);
            const float high = size.y * static_cast<float>(storey + 1) / static_cast<float>(storeys);
            bar(corner(leg, high), corner(leg + 1, high));
            // One diagonal on each side of each storey rises from this leg to the next one, and
            // meets the level bar at its far end.
            bar(corner(leg, low), corner(leg + 1, high));
        }
    }
    return truss;
}

/// A half hoop standing on its two feet, with a square rib.
MeshData ArchMesh(Vec3 size) {
    std::vector<Vec3> path;
    for (float degrees = 0; degrees <= 180.0f; degrees += 10.0f) {
        const float radians = degrees * engine::kDegToRad;
        path.emplace_back(size.x * std::cos(radians), size.x * std::sin(radians), 0.0f);
    }
    const float radius = size.y / 2;
    MeshData arch = Tube(path, std::span(&radius, 1), 4, true);
    // The tube is as deep as it is thick, so it is stretched along z to reach size.z: a thickness
    // of 2 and a depth of 6 give a factor of 3. A depth below the thickness leaves it unstretched.
    // size.y is a divisor and has to be above zero.
    return Faceted(
        Placed(std::move(arch), engine::kZero, engine::kNoRotation, Vec3(1, 1, std::max(size.z, size.y) / size.y)));
}

// What size means depends on the shape: extents for a box, the two radii with the height between
// them for a column, radii for a ball. Most shapes stand on the piece's point, but Ball and Hoop
// are centred on it.
MeshData PieceMesh(const LandmarkPiece& piece) {
    const Vec3 size = piece.size;
    switch (piece.shape) {
        case LandmarkShape::Box:
            // The box is made about its own middle, so it is raised by half its height to stand on
            // its foot.
            return Placed(Box(size), engine::kUp * (size.y / 2));
        case LandmarkShape::Column:
            return Cylinder(size.x, size.z, size.y, 14);
        case LandmarkShape::Ball:
            return Ellipsoid(size, 14, 8);
        case LandmarkShape::Roof:
            return Placed(
                Prism(std::vector<Vec2>{{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, -size.z / 2, size.z / 2),
                engine::kZero, engine::FromEuler(-90, 0, 0));
        case LandmarkShape::Sail:
            return SailMesh(size);
        case LandmarkShape::Hull:
            return HullMesh(size);
        case LandmarkShape::Hill:
            return HillMesh(size);
        case LandmarkShape::Dome:
            return DomeMesh(size);
        case LandmarkShape::Spire:
            return SpireMesh(size);
        case LandmarkShape::Truss:
            return TrussMesh(size);
        case LandmarkShape::Arch:
            return ArchMesh(size);
        case LandmarkShape::Hoop:
            // Hoop leaves the switch and is built below. Its radius is size.x and its tube's
            // radius size.y; the path ends at 360 degrees, on its first point, which closes the
            // ring.
            break;
    }
    std::vector<Vec3> path;
    for (float degrees = 0; degrees <= 360.0f; degrees += 12.0f) {
        path.push_back(engine::AngleAxis(degrees, engine::kForward) * engine::kUp * size.x);
    }
    return Tube(path, std::span(&size.y, 1), 5, false);
}

}  // namespace

void ParkBuilder::BuildLandscape() {
    const Scenery scenery = SceneryOf(_plan.setting);
    const Noise noise(_random.NextBits());
    MeshData land = Surface(120, 26, [&](float u, float v) {
        // Squaring v crowds the rings near the park, where detail shows. The sheet ends at 20 +
        // hillsFrom, so it overlaps the start of the hills by 20, and they begin lower, at -1,
        // which hides the seam.
        return OnGround(kParkCentre + AtBearing(360.0f * u, 20.0f + scenery.hillsFrom * v * v), -0.4f);
    });
    constexpr Color kPaving = Color::FromRgb(0xA7A39A);
    constexpr Color kSand = Color::FromRgb(0xDCCB9A);
    // The concourse is paved in a stone that goes with the park's own walls.
    const Color paving = Shaded(engine::Lerp(engine::Lerp(kPaving, _plan.masonry, 0.35f), scenery.ground, 0.2f), 0.88f);
    for (const Vec3& position : land.positions) {
        const Vec2 point(position.x, position.z);
        const float distance = engine::Distance(point, kParkCentre);
        Color dry = Shaded(scenery.ground, 1.0f + 0.2f * noise.Smooth(point / 70.0f));
        if (_plan.setting == ParkSetting::Plains && distance > kConcourseEnd) {
            dry = FieldColor(point, noise);
        } else if (scenery.shore > 0 && IsWater(point * 1.03f)) {
            dry = _plan.setting == ParkSetting::Coast ? kSand : Shaded(kPaving, 0.8f);
        }
        land.colors.push_back(IsWater(point) ? Color::FromRgb(0x2C7FB8) : dry);
    }
    Add("Landscape", land);

    // The concourse follows the outline of the stands, and a city's plaza lies round it; each is a ring of its own
    // on the land, so that its edges stay sharp.
    const std::vector<float> outline = StandsOutline();
    const auto ring = [&](float from, float to, const auto& colorAt) {
        MeshData paved = Surface(kOutlineBearings, 1, [&](float u, float v) {
            // At u = 1 the index equals the number of bearings and wraps to slot 0, so the last
            // edge of the ring meets the first.
            const float edge = outline[static_cast<size_t>(engine::RoundToInt(u * kOutlineBearings)) % outline.size()];
            // A ring from 0 starts 20 from the centre and runs out under the stands. Any other
            // starts at the outline plus its offset, so the plaza begins just where the concourse
            // ends, at 7, and goes on to 23.
            const float reach = engine::Lerp(from > 0 ? edge + from : 20.0f, edge + to, v);
            return OnGround(kParkCentre + AtBearing(360.0f * u, reach), -0.25f);
        });
        paved = Facing(std::move(paved), engine::kUp);
        for (const Vec3& position : paved.positions) {
            paved.colors.push_back(colorAt(Vec2(position.x, position.z)));
        }
        Add("Landscape", paved);
    };
    ring(0.0f, kConcourseWidth, [&](Vec2 point) { return Shaded(paving, 1.0f + 0.05f * noise.Smooth(point / 9.0f)); });
    // Of the counts in SceneryOf, 150 and 70 pass this test, so Harbor gets a plaza as well as
    // City.
    if (scenery.blocks > 40) {
        const Color plaza = Shaded(engine::Lerp(paving, scenery.ground, 0.3f), 0.95f);
        ring(kConcourseWidth, kConcourseWidth + kPlazaWidth, [plaza](Vec2) { return plaza; });
    }
    BuildHorizon();
    BuildStreets(scenery.blocks, scenery.storeys);
    BuildSkyline(scenery.buildings, scenery.tallestBuilding);
    BuildWoods(scenery.trees);
    BuildLandmark();
}

// Tries random cells of the grid and skips those that are too near the park, too far out, at the
// water or by the landmark. The attempts are capped at 20 for each block wanted, so crowded
// surroundings end with fewer blocks instead of a loop without end.
void ParkBuilder::BuildStreets(int blocks, int storeys) {
    // Blocks on a grid of streets, lower near the park and taller away from it.
    constexpr uint32_t kWalls[] = {0xB9735A, 0xD8C9B0, 0x9DA7B0, 0xC8B07E, 0xE3E1DA, 0x8B5E4B, 0xA9B8C4};
    constexpr float kStreet = 34.0f;
    constexpr float kStorey = 3.4f;
    constexpr float kWindowTile = 30.0f;
    // The grid and the blocks share this turn, so walls run along the streets. Blocks 20 to 27
    // wide on a pitch of 34 leave gaps of 7 to 14.
    const Quat turn = engine::FromEuler(0, 20.0f, 0);
    const Vec2 landmark = AtBearing(_plan.landmarkBearing, kLandmarkDistance);
    int built = 0;
    for (int attempt = 0; built < blocks && attempt < blocks * 20; ++attempt) {
        const Vec2 cell(static_cast<float>(_random.Range(-9, 10)), static_cast<float>(_random.Range(-9, 10)));
        const Vec3 turned = turn * Vec3(cell.x * kStreet, 0, cell.y * kStreet);
        const Vec2 plot = kParkCentre + Vec2(turned.x, turned.z);
        const float distance = engine::Distance(plot, kParkCentre);
        if (distance < kConcourseEnd + 22.0f || distance > 330.0f || IsWater(plot * 1.1f) ||
            engine::Distance(plot, landmark) < 45.0f) {
            continue;
        }
        ++built;
        // Runs from 0 at the concourse to 1 at a distance of 307. With 12 storeys, a plot at 207
        // gives 0.5, and a draw of 1.0 makes 6 floors; close to the park the minimum of 2 takes
        // over.
        const float nearness = std::clamp((distance - kConcourseEnd) / 200.0f, 0.0f, 1.0f);
        const int floors = std::max(2, engine::RoundToInt(storeys * nearness * _random.Range(0.5f, 1.2f)));
        const Vec3 size(_random.Range(20.0f, 27.0f), floors * kStorey, _random.Range(20.0f, 27.0f));
        const Color color = Color::FromRgb(_random.Pick(kWalls));
        MeshData block = Box(size);
        for (size_t corner = 0; corner < block.positions.size(); ++corner) {
            const Vec3 local = block.positions[corner] + size * 0.5f;
            // On a wall either x or z is constant, so their sum runs evenly along it and windows
            // keep their size whatever the size of the block.
            block.uvs[corner] = Vec2(local.x + local.z, local.y) / kWindowTile;
        }
        const Vec3 foot = OnGround(plot, -0.4f);
        Add("Buildings", Placed(block, foot + engine::kUp * (size.y / 2), turn), color);
        // A slab slightly wider than the block covers its top, which would otherwise show the
        // window picture.
        Add("Landscape", Placed(Box({size.x + 0.6f, 0.8f, size.z + 0.6f}), foot + engine::kUp * size.y, turn),
            Shaded(color, 0.7f));
    }
}

// Returns, for each bearing slot, how far the stands reach from the park's centre. Each section is
// sampled at 13 points along its back edge, and a slot keeps the farthest point that falls into
// it; a slot without one stays 0 until the widening below.
std::vector<float> ParkBuilder::StandsOutline() const {
    const float standsDepth = StandsDepth();
    constexpr int kSamples = 12;
    std::vector<float> outline(kOutlineBearings, 0.0f);
    for (const Section& section : _ring.sections) {
        for (int sample = 0; sample <= kSamples; ++sample) {
            const Vec3 point = section.At(static_cast<float>(sample) / kSamples, standsDepth, 0);
            const Vec2 away = Vec2(point.x, point.z) - kParkCentre;
            // Taking off 45 degrees puts zero on the diagonal between x and z, to match AtBearing,
            // with which BuildLandscape reads the slots back. A point straight along z from the
            // centre has bearing -45.
            const float bearing = std::atan2(away.x, away.y) / engine::kDegToRad - 45.0f;
            const int slot = engine::RoundToInt(bearing / 360.0f * kOutlineBearings);
            // Bearings run down to -225, and % keeps the sign in C++, so a full turn is added
            // before the second %. A bearing of -90 lands three quarters of the way through the
            // slots.
            float& reach =
                outline[static_cast<size_t>((slot % kOutlineBearings + kOutlineBearings) % kOutlineBearings)];
            reach = std::max(reach, engine::Length(away));
        }
    }
    // Each bearing takes the farthest of its neighbours, so that no corner of the stands stands on the grass.
    std::vector<float> widened(outline.size());
    for (size_t slot = 0; slot < outline.size(); ++slot) {
        for (int near = -2; near <= 2; ++near) {
            widened[slot] = std::max(widened[slot], outline[(slot + outline.size() + near) % outline.size()]);
        }
    }
    return widened;
}

// Water is what lies beyond a straight shoreline and within 50 degrees of the seaward direction,
// both seen from the origin. Callers scale the point up to keep a margin: at 155 straight out to a
// shore of 165 the land is dry, but times 1.1 it counts as 170.5 and is refused.
bool ParkBuilder::IsWater(Vec2 point) const {
    const bool hasSea = _plan.setting == ParkSetting::Harbor || _plan.setting == ParkSetting::Coast;
    const Vec2 seaward = AtBearing(_plan.landmarkBearing * 1.5f, 1.0f);
    return hasSea && engine::Dot(point, seaward) > SceneryOf(_plan.setting).shore &&
           engine::Angle(point, seaward) < 50.0f;
}

void ParkBuilder::BuildHorizon() {
    const Scenery scenery = SceneryOf(_plan.setting);
    const Noise noise(_random.NextBits());
    const MeshData smooth = Surface(150, 7, [&](float u, float v) {
        const Vec2 point = kParkCentre + AtBearing(360.0f * u, engine::Lerp(scenery.hillsFrom, kHorizonEnd, v));
        float relief = 0.55f + 0.75f * noise.Fractal(point / 210.0f, 3);
        if (_plan.setting == ParkSetting::Desert) {
            // Tablelands.
            relief = 0.15f * relief + engine::SmoothStep(0.0f, 0.62f, (relief - 0.5f) * 9.0f);
        }
        // The floor of 0.1 keeps low noise from digging pits, and the last factor lifts the hills
        // from nothing at the inner edge to full height two thirds of the way out.
        const float height = scenery.hillHeight * std::max(relief, 0.1f) * engine::SmoothStep(0.0f, 1.0f, v * 1.5f);
        // Over water the sheet sinks to -3, below the land sheet, until v reaches 0.8; beyond
        // that, hills at 0.4 of their height form a far shore.
        return OnGround(point, IsWater(point) && v < 0.8f ? -3.0f : height * (IsWater(point) ? 0.4f : 1.0f) - 1.0f);
    });
    MeshData hills = Faceted(smooth);
    for (const Vec3& position : hills.positions) {
        const float altitude = position.y / scenery.hillHeight;
        // The weight is 0 at 42 % of hillHeight and 1 at 62 %. For Mountains, at 250, that is from
        // 105 up to 155.
        hills.colors.push_back(engine::Lerp(scenery.hills, scenery.peaks, (altitude - 0.42f) * 5.0f));
    }
    Add("Landscape", hills);
}

// Draws plots until one is dry and more than 38 from the landmark. There is no limit on the tries,
// so the caller's range must contain such ground. The reach counts to both sides of bearing 0: 180
// is the full circle, 65 a wedge of 130 degrees.
Vec2 ParkBuilder::FindPlot(float bearingReach, float nearest, float farthest) {
    const Vec2 landmark = AtBearing(_plan.landmarkBearing, kLandmarkDistance);
    while (true) {
        const float bearing = _random.Range(-bearingReach, bearingReach);
        const Vec2 plot = kParkCentre + AtBearing(bearing, _random.Range(nearest, farthest));
        if (!IsWater(plot * 1.08f) && engine::Distance(plot, landmark) > 38.0f) {
            return plot;
        }
    }
}

void ParkBuilder::BuildSkyline(int count, float tallest) {
    constexpr uint32_t kWalls[] = {0xC9D3DD, 0x9DB4CC, 0xD8C9B0, 0xB98A72, 0x8296AE, 0xE3E1DA, 0x6F8FB0};
    // The metres that the picture of eight by eight windows covers.
    constexpr float kWindowTile = 30.0f;
    for (int i = 0; i < count; ++i) {
        // Most stand beyond the outfield, where the cameras look.
        const Vec2 plot = FindPlot(i % 3 == 0 ? 180.0f : 65.0f, 235.0f, 440.0f);
        const float rank = _random.Value();
        // Squaring the rank makes tall towers rare. In City a rank of 0.5 gives about 46, and 0.9
        // about 112.
        Vec3 size(_random.Range(18.0f, 34.0f), engine::Lerp(16.0f, tallest, rank * rank), _random.Range(18.0f, 30.0f));
        const Color color = Color::FromRgb(_random.Pick(kWalls));
        const Quat turn = engine::FromEuler(0, _random.Chance(0.7f) ? 20.0f : 55.0f, 0);
        // Whole eighths move the picture by whole windows, so buildings differ without a window
        // being cut by the shift.
        const Vec2 shift = Vec2(_random.Range(0, 8), _random.Range(0, 8)) / 8.0f;
        Vec3 foot = OnGround(plot, -0.4f);
        // The count is settled before size shrinks. A tower of 100 gets a second tier 22 high and
        // 0.62 as wide, set on the first.
        for (int storey = size.y > 70.0f ? 2 : 1; storey > 0; --storey) {
            MeshData block = Box(size);
            for (size_t corner = 0; corner < block.positions.size(); ++corner) {
                const Vec3 local = block.positions[corner] + size * 0.5f;
                block.uvs[corner] = shift + Vec2(local.x + local.z, local.y) / kWindowTile;
            }
            Add("Buildings", Placed(block, foot + engine::kUp * (size.y / 2), turn), color);
            foot.y += size.y;
            Add("Landscape", Placed(Box({size.x + 1, 1.6f, size.z + 1}), foot, turn), Shaded(color, 0.72f));
            size *= Vec3(0.62f, 0.22f, 0.62f);
        }
        // By now foot has climbed to the top of the last tier, so the mast stands on the roof. In
        // City it is 21.6 long.
        if (rank > 0.9f) {
            Add("Landscape", Placed(Cylinder(0.8f, 0.1f, tallest * 0.16f, 4), foot), kConcrete);
        }
    }
}

void ParkBuilder::BuildWoods(int count) {
    for (int i = 0; i < count; ++i) {
        // Half of the trees go all round and half within 80 degrees of bearing 0. Independently,
        // every third may stand as far out as 400, the others up to 230.
        const Vec2 plot = FindPlot(i % 2 == 0 ? 180.0f : 80.0f, kConcourseEnd + 6.0f, i % 3 == 0 ? 400.0f : 230.0f);
        BuildTree("Landscape", OnGround(plot, -0.4f), _random.Range(15.0f, 26.0f));
    }
}

// Picks the kind by the setting, then leaves the rest to the overload below, which callers can use
// directly when they need a certain kind.
void ParkBuilder::BuildTree(const std::string& part, Vec3 foot, float height) {
    const bool isAlpine = _plan.setting == ParkSetting::Forest || _plan.setting == ParkSetting::Mountains;
    BuildTree(part, foot, height, _random.Chance(isAlpine ? 0.8f : 0.15f));
}

void ParkBuilder::BuildTree(const std::string& part, Vec3 foot, float height, bool isConifer) {
    const Color leaves = engine::Lerp(Color::FromRgb(isConifer ? 0x1F5A38 : 0x3B8238),
                                      Color::FromRgb(isConifer ? 0x357548 : 0x79A83E), _random.Value());
    const Vec3 scale = Vec3(_random.Range(0.9f, 1.15f), 1.0f, _random.Range(0.9f, 1.15f)) * height;
    const Quat turn = engine::FromEuler(0, _random.Range(0.0f, 360.0f), 0);
    constexpr Vec2 kTrunk[] = {{0.04f, 0.0f}, {0.03f, 0.35f}};
    // Profile points are radius and height for a tree of height 1. The third point lies below the
    // second, so the upper tier overhangs the lower one. A tree 20 high has its lowest skirt at
    // 2.8, with a radius of 5.4 before the random stretch.
    constexpr Vec2 kConifer[] = {{0.27f, 0.14f}, {0.11f, 0.5f}, {0.19f, 0.48f}, {0.0f, 1.0f}};
    constexpr Vec2 kCrown[] = {{0.0f, 0.24f}, {0.29f, 0.36f}, {0.35f, 0.6f}, {0.23f, 0.88f}, {0.0f, 1.0f}};
    Add(part, Placed(Lathe(kTrunk, 3), foot, turn, scale), Color::FromRgb(0x5A4030));
    MeshData foliage = isConifer ? Lathe(kConifer, 6) : Lathe(kCrown, 6);
    for (const Vec3& position : foliage.positions) {
        // Shading uses the profile's own height, from 0 to 1, and so has to come before Placed
        // scales it. The tip gets 1.15, the foot of a conifer's foliage about 0.76.
        foliage.colors.push_back(Shaded(leaves, 0.7f + 0.45f * position.y));
    }
    Add(part, Placed(foliage, foot, turn, scale));
}

void ParkBuilder::BuildLandmark() {
    const Vec3 foot = OnGround(AtBearing(_plan.landmarkBearing, kLandmarkDistance), -0.4f);
    // Dropping the height keeps the landmark upright. Its +z points away from the origin, so the
    // -z side of the pieces faces the field.
    const Quat facing = engine::LookRotation(foot * Vec3(1, 0, 1));
    for (const LandmarkPiece& piece : _plan.landmarkPieces) {
        MeshData mesh = Placed(PieceMesh(piece), piece.at, engine::FromEuler(piece.turn));
        for (int copy = 0; copy < piece.copies; ++copy) {
            Add(piece.glows ? "LandmarkLights" : "Landmark", Placed(mesh, foot, facing), piece.color);
            // Each copy is made from the one before, so steps and spins add up. Moving the pivot
            // to the origin first makes the spin turn about it: four copies with a spin of 90 and
            // no step stand at 0, 90, 180 and 270 degrees.
            mesh = Placed(Placed(mesh, -piece.pivot), piece.pivot + piece.step, engine::FromEuler(piece.spin));
        }
    }
}

}  // namespace bake
