/*
 * Builds the backdrop behind the centre-field wall in one of five kinds, and also palms, roof
 * lamps and light towers. The backdrops here are profiles of (depth, height) points that a section
 * sweeps across its width, and the end walls close a run with the same profile, so the two must
 * change together. Rough surfaces are jittered, mottled and turned outwards before they are added
 * to a named part. The random draws share the builder's one stream, so an extra draw changes what
 * is made after it.
 */
#include <algorithm>

#include "bake/parks/park_builder.h"

namespace bake {
namespace {

/// Where the backdrop begins behind the wall, as the first row of the stands does.
constexpr float kBackdropFront = 0.4f;

/// The way from the back of a section to the field, along the ground.
Vec3 TowardsField(const Section& section) {
    // Its length does not matter, since Facing looks only at the sign of a dot product.
    return section.At(0.5f, 0, 0) - section.At(0.5f, 1, 0);
}

/// A sheet over a section's width, from `profile(0)` to `profile(1)` in (depth, height), whose inner vertices stand
/// out towards the field by up to `roughness` metres. The edges stay true, so that neighbours meet.
MeshData RoughBand(const Section& section, int columns, int rows, const std::function<Vec2(float)>& profile,
                   float roughness, engine::RandomStream& random) {
    return Surface(columns, rows, [&](float u, float v) {
        const bool isEdge = u <= 0.0f || u >= 1.0f;
        // A smaller depth is nearer the field: from 0.4 with a roughness of 0.3 a vertex lands
        // between 0.1 and 0.4, and the limit below then keeps it at 0.2 or more. Only the side
        // edges stay put; the top and bottom rows move too.
        const Vec2 at = profile(v) - Vec2(isEdge ? 0.0f : random.Range(0.0f, roughness), 0);
        // Never out over the warning track.
        return section.At(u, std::max(at.x, 0.2f), at.y);
    });
}

/// Each vertex a shade of `color` between `darkest` and `lightest`, for leaves or stone that catch the light unevenly.
MeshData Mottled(MeshData mesh, Color color, float darkest, float lightest, engine::RandomStream& random) {
    // Colours the mesh already had are dropped. With colours of its own, it passes through
    // ParkBuilder::Add without being painted over.
    mesh.colors.clear();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        mesh.colors.push_back(Shaded(color, random.Range(darkest, lightest)));
    }
    return Faceted(mesh);
}

}  // namespace

void ParkBuilder::BuildBattersEye(std::span<const Section> run, float height) {
    // Ivy and terrace have heights of their own, so `height` is not passed to them.
    switch (_plan.battersEye) {
        case BattersEye::Lawn:
            BuildGarden(run, height, true);
            return;
        case BattersEye::Ivy:
            BuildIvyWall(run);
            return;
        case BattersEye::Rock:
            BuildRockFace(run, height);
            return;
        case BattersEye::Pines:
            BuildPineWood(run, height);
            return;
        case BattersEye::Terrace:
            BuildTerrace(run);
            return;
    }
}

void ParkBuilder::BuildIvyWall(std::span<const Section> run) {
    // A brick wall grown over with ivy stands right behind the fence and above it, with a lawn and hedges on top.
    constexpr float kHeight = 9.5f;
    constexpr float kTopDepth = 7.0f;
    constexpr float kLeafSize = 0.8f;
    const Color lawn = Shaded(_plan.grass, 0.75f);
    for (const Section& section : run) {
        // A section 12 metres wide gets 15 columns. The least of two leaves one inner line of
        // vertices to roughen even in a very narrow section.
        const int columns = std::max(2, engine::RoundToInt(section.WidthAt(kBackdropFront) / kLeafSize));
        const int rows = engine::RoundToInt(kHeight / kLeafSize);
        MeshData ivy =
            RoughBand(section, columns, rows, [](float v) { return Vec2(kBackdropFront, v * kHeight); }, 0.3f, _random);
        Add("Structure",
            Facing(Mottled(std::move(ivy), _plan.battersEyeColor, 0.62f, 1.15f, _random), TowardsField(section)));
        Add("Structure", section.Band({kBackdropFront, kHeight}, {kTopDepth, kHeight}), lawn);
        // Clipped hedges along the top, in one mottled run.
        MeshData hedge = RoughBand(
            section, std::max(2, columns / 2), 2,
            [](float v) { return engine::Lerp(Vec2(1.2f, kHeight), Vec2(1.2f, kHeight + 1.4f), v); }, 0.2f, _random);
        Add("Structure", Facing(Mottled(std::move(hedge), Shaded(_plan.battersEyeColor, 0.8f), 0.7f, 1.1f, _random),
                                TowardsField(section)));
        Add("Structure", section.Band({1.2f, kHeight + 1.4f}, {2.4f, kHeight + 1.4f}),
            Shaded(_plan.battersEyeColor, 0.9f));
        // The band runs from the top down, so v runs from 1 to 0 to match. In u it spans 0 to 2
        // whatever the section's width.
        Add("Facade", MappedTo(section.Band({kTopDepth, kHeight}, {kTopDepth, 0}), {0, 1}, {2, 0}), _plan.masonry);
    }
    BuildEndWalls(run, {{kBackdropFront, 0}, {kBackdropFront, kHeight}, {kTopDepth, kHeight}, {kTopDepth, 0}},
                  _plan.masonry);
}

void ParkBuilder::BuildRockFace(std::span<const Section> run, float height) {
    // A steep face of stone in ledges, banded as layered rock is, with plants on the ledges and on its top.
    constexpr float kTop = 14.0f;
    constexpr float kDepth = 11.0f;
    constexpr int kRows = 7;
    const Vec2 foot(kBackdropFront, height - 0.4f);
    const auto profile = [foot](float v) {
        // Ledges: each step rises steeply, then lies back.
        const float step = v * kRows;
        const float within = step - std::floor(step);
        // The climb ends at 1 / 1.6 = 0.625 of a step, and the rest is level while the depth goes
        // on. At v = 0.5 the step is 3.5, so the rise is (3 + 0.8) / 7 = 0.54 at a depth of 5.7.
        const float rise = (std::floor(step) + std::min(1.0f, within * 1.6f)) / kRows;
        return Vec2(engine::Lerp(foot.x, kDepth, v), engine::Lerp(foot.y, kTop, rise));
    };
    for (const Section& section : run) {
        Add("Structure", section.Band({foot.x, 0}, foot), Shaded(_plan.battersEyeColor, 0.7f));
        const int columns = std::max(2, engine::RoundToInt(section.WidthAt(kDepth) / 2.2f));
        // Two rows to a ledge sample each step at its start and its middle: the first row climbs
        // 0.8 of the step's height, the second the last 0.2.
        MeshData face = RoughBand(section, columns, kRows * 2, profile, 1.1f, _random);
        // Layers of paler and darker stone.
        for (Vec3& position : face.positions) {
            // Vertices near the foot keep their height, so the face still meets the band below it.
            // The random number is drawn for them all the same.
            position.y += _random.Range(-0.35f, 0.35f) * (position.y > foot.y + 0.5f ? 1.0f : 0.0f);
        }
        MeshData rock = Mottled(std::move(face), _plan.battersEyeColor, 0.78f, 1.08f, _random);
        for (size_t i = 0; i < rock.positions.size(); ++i) {
            // The sine follows height alone, so the layers run level from section to section and
            // repeat about every 4.8 metres, with a brightness from 0.8 to 1.04 on top of the
            // mottling.
            rock.colors[i] = Shaded(rock.colors[i], 0.92f + 0.12f * std::sin(rock.positions[i].y * 1.3f));
        }
        // The face leans back over more than ten metres of depth, so its outer side looks up on
        // the whole.
        Add("Structure", Facing(std::move(rock), engine::kUp));
        Add("Structure", section.Band({kDepth, kTop}, {kDepth, 0}), Shaded(_plan.battersEyeColor, 0.65f));
        const int plants = engine::RoundToInt(section.WidthAt(kDepth) / 6.0f);
        for (int i = 0; i < plants; ++i) {
            // Four fifths into a step is past 0.625, on the level part: ledge 3 gives v = 3.8 / 7
            // = 0.54 and a rise of 4 / 7. The clamp below guards the top, since 7.8 / 7 would lie
            // beyond it.
            const float v = (static_cast<float>(_random.Range(1, kRows)) + 0.8f) / kRows;
            const Vec2 ledge = profile(std::min(v, 1.0f));
            const Vec3 at = section.At(_random.Range(0.1f, 0.9f), ledge.x, ledge.y - 0.2f);
            if (_plan.setting == ParkSetting::Desert) {
                BuildDesertPlant(at, _random.Range(2.5f, 4.5f));
            } else {
                BuildTree("Structure", at, _random.Range(4.0f, 7.0f), true);
            }
        }
    }
    BuildEndWalls(run, {{foot.x, 0}, foot, {kDepth, kTop}, {kDepth, 0}}, Shaded(_plan.battersEyeColor, 0.7f));
}

void ParkBuilder::BuildPineWood(std::span<const Section> run, float height) {
    // A dark wood of tall pines on a bank of needles behind the wall: the trees themselves are the backdrop.
    const Vec2 foot(kBackdropFront, height - 0.4f);
    const Vec2 crest = foot + Vec2(14.0f, 3.0f);
    const Color bank = Shaded(_plan.battersEyeColor, 0.8f);
    for (const Section& section : run) {
        Add("Structure", section.Band({foot.x, 0}, foot), _plan.battersEyeColor);
        Add("Structure", section.Band(foot, crest), bank);
        Add("Structure", section.Band(crest, {crest.x, 0}), Shaded(_plan.masonry, 0.8f));
        for (const float row : {0.25f, 0.55f, 0.85f}) {
            const int trees = std::max(1, engine::RoundToInt(section.WidthAt(crest.x * row) / 3.2f));
            for (int i = 0; i < trees; ++i) {
                // Each tree keeps to the middle half of its own share, so neighbours in a row stay
                // at least half a share apart: with five trees the first stands between 0.05 and
                // 0.15, the second between 0.25 and 0.35.
                const float across = (static_cast<float>(i) + _random.Range(0.25f, 0.75f)) / static_cast<float>(trees);
                const Vec2 place = engine::Lerp(foot, crest, row);
                BuildTree("Structure", section.At(across, place.x, place.y - 0.3f),
                          _random.Range(5.0f, 6.5f) + 1.5f * row, true);
            }
        }
    }
    BuildEndWalls(run, {{foot.x, 0}, foot, crest, {crest.x, 0}}, bank);
}

void ParkBuilder::BuildTerrace(std::span<const Section> run) {
    // A dark block behind the wall with a glazed restaurant along its top and a roof that overhangs it.
    constexpr float kWindowsFrom = 7.0f;
    constexpr float kWindowsTo = 10.4f;
    constexpr float kRoof = 11.4f;
    constexpr float kDepth = 12.0f;
    const Color panels = _plan.battersEyeColor;
    constexpr float kGlass = kBackdropFront + 1.0f;
    for (const Section& section : run) {
        // The bands walk the outline in one direction: up the front, in and out around the glass,
        // over the roof and down the back. The end walls below repeat the same eight points.
        Add("Structure", section.Band({kBackdropFront, 0}, {kBackdropFront, kWindowsFrom}), panels);
        Add("Structure", section.Band({kBackdropFront, kWindowsFrom}, {kGlass, kWindowsFrom}), Shaded(panels, 1.3f));
        // A whole number of windows, so that none is cut at a section's edge: 10 metres give 3.
        const float windows = std::max(1.0f, std::round(section.WidthAt(kGlass) / 3.0f));
        Add("Suites", MappedTo(section.Band({kGlass, kWindowsFrom}, {kGlass, kWindowsTo}), {0, 0}, {windows, 1}));
        Add("Structure", section.Band({kGlass, kWindowsTo}, {kBackdropFront, kWindowsTo}), Shaded(panels, 0.8f));
        Add("Structure", section.Band({kBackdropFront, kWindowsTo}, {kBackdropFront, kRoof}), _plan.accent);
        Add("Structure", section.Band({kBackdropFront, kRoof}, {kDepth, kRoof}), Shaded(panels, 1.15f));
        Add("Facade", MappedTo(section.Band({kDepth, kRoof}, {kDepth, 0}), {0, 1}, {2, 0}), _plan.masonry);
        if (!section.IsWedge()) {
            BuildFlowerBed(section, {kBackdropFront + 0.1f, kWindowsFrom}, {kGlass - 0.1f, kWindowsFrom});
        }
    }
    BuildEndWalls(run,
                  {{kBackdropFront, 0},
                   {kBackdropFront, kWindowsFrom},
                   {kGlass, kWindowsFrom},
                   {kGlass, kWindowsTo},
                   {kBackdropFront, kWindowsTo},
                   {kBackdropFront, kRoof},
                   {kDepth, kRoof},
                   {kDepth, 0}},
                  panels);
}

void ParkBuilder::BuildPalm(Vec3 foot, float height) {
    constexpr int kFronds = 6;
    constexpr float kFrondLength = 3.8f;
    const float lean = _random.Range(0.0f, 360.0f);
    const Vec3 sideways = engine::FromEuler(0, lean, 0) * Vec3(0, 0, 1);
    std::vector<Vec3> trunk;
    for (int step = 0; step <= 4; ++step) {
        const float t = static_cast<float>(step) / 4.0f;
        // The lean grows with the square of the height, so the trunk leaves the ground upright: it
        // is 0.06 at the first step, 0.225 halfway and 0.9 at the top.
        trunk.push_back(foot + engine::kUp * (height * t) + sideways * (0.9f * t * t));
    }
    // One radius for each of the five points above, from foot to crown.
    const float radii[] = {0.26f, 0.2f, 0.17f, 0.15f, 0.14f};
    Add("Structure", Tube(trunk, radii, 4, false), Shaded(Color::FromRgb(0x8A7358), _random.Range(0.85f, 1.05f)));
    const Vec3 crown = trunk.back();
    const Color green = Shaded(Color::FromRgb(0x3E8A3A), _random.Range(0.85f, 1.1f));
    for (int frond = 0; frond < kFronds; ++frond) {
        // Fronds are 60 degrees apart, and with 12 either way neighbours keep at least 36 between
        // them.
        const float bearing = lean + 360.0f * static_cast<float>(frond) / kFronds + _random.Range(-12.0f, 12.0f);
        const Quat turn = engine::FromEuler(0, bearing, 0);
        const float rise = _random.Range(0.4f, 0.9f);
        // Up and out from the crown, then drooping, narrowing to its tip.
        MeshData leaf = Surface(3, 1, [&](float u, float v) {
            const float along = u * kFrondLength;
            // With a rise of 0.8 the frond passes 0.13 at a third of its length, -0.27 at two
            // thirds and -1.2 at the tip, so it lifts first and then falls.
            const float droop = 1.5f * rise * u - 2.4f * u * u;
            // Half the width: about 0.38 at the crown, 0.63 a third of the way along and 0.06 at
            // the tip, where the sine is zero.
            const float half = 0.7f * std::sin(engine::kPi * (0.15f + 0.85f * u)) * (1.0f - 0.5f * u) + 0.06f;
            return crown + turn * Vec3((v - 0.5f) * 2.0f * half, droop, along);
        });
        Add("Structure", leaf, green);
        leaf.Flip();
        Add("Structure", leaf, Shaded(green, 0.8f));
    }
}

void ParkBuilder::BuildRoofLamps(const Section& section, Vec2 eaves) {
    constexpr float kTiltDegrees = -34.0f;
    // Sections less than 5 metres wide at the eaves come out below 3 and get no lamps.
    const float width = std::min(10.0f, section.WidthAt(eaves.x) * 0.6f);
    if (width < 3.0f) {
        return;
    }
    const Vec2 bank(width, 1.8f);
    // Points away from the field, because a Panel looks along -z: turned this way, its lamps face
    // the field.
    const Vec3 away = section.At(0.5f, 1, 0) - section.At(0.5f, 0, 0);
    const Quat tilted = engine::LookRotation(away) * engine::FromEuler(kTiltDegrees, 0, 0);
    const Vec3 centre = section.At(0.5f, eaves.x + 0.8f, eaves.y - 1.2f);
    Add("Structure", Placed(Box(Vec3(bank + 0.4f, 0.6f)), centre, tilted), kDarkSteel);
    Add("Lamps", MappedTo(Panel(centre + tilted * Vec3(0, 0, -0.35f), bank, tilted), {0, 0}, bank / 1.5f));
    Add("Flares", Panel(centre + tilted * Vec3(0, 0, -1.5f), bank * Vec2(2.2f, 5.0f), tilted));
}

void ParkBuilder::BuildLightTower(Vec2 place, float height, LightTowerBuild build) {
    // The local +z points away from (35, 35), so the lamps, which look along -z, face that point,
    // and the supports, set around z = 1.2, stand behind them.
    const Quat facing = engine::LookRotation(OnGround(place - Vec2(35.0f)));
    const Color steel = Color::FromRgb(0x8E97A3);
    Vec2 bank{12.0f, 6.0f};
    switch (build) {
        case LightTowerBuild::Lattice:
            for (const float side : {-1.0f, 1.0f}) {
                Add("Structure",
                    Placed(Cylinder(0.6f, 0.35f, height, 6), OnGround(place) + facing * Vec3(side * 2.2f, 0, 1.2f)),
                    steel);
            }
            for (float y = 14.0f; y < height - 3; y += 4.0f) {
                const float lean = engine::RoundToInt(y / 4) % 2 == 0 ? 42.0f : -42.0f;
                // A brace of 5.9 tilted by 42 degrees spans 5.9 * 0.743 = 4.4, the gap between the
                // legs at 2.2 on either side.
                Add("Structure",
                    Placed(Box({5.9f, 0.25f, 0.25f}), OnGround(place, y) + facing * Vec3(0, 0, 1.2f),
                           facing * engine::FromEuler(0, 0, lean)),
                    steel);
            }
            break;
        case LightTowerBuild::Pole:
            // One round pole, wide at its foot, with a bar under the bank.
            Add("Structure", Placed(Cylinder(1.1f, 0.5f, height, 8), OnGround(place) + facing * Vec3(0, 0, 1.2f)),
                Color::FromRgb(0xC9CED6));
            Add("Structure",
                Placed(Box({8.0f, 0.5f, 0.5f}), OnGround(place, height - 3.8f) + facing * Vec3(0, 0, 1.2f), facing),
                steel);
            bank = {10.0f, 5.0f};
            break;
        case LightTowerBuild::Mast:
        case LightTowerBuild::Roof:
            // A slim mast that carries a tall, narrow bank of lamps.
            Add("Structure", Placed(Cylinder(0.55f, 0.3f, height, 6), OnGround(place) + facing * Vec3(0, 0, 1.2f)),
                _plan.secondary);
            // Raised only after the mast is built: the bank's centre sits 3 above the mast's top,
            // and half of its 9 metres, 4.5, reaches back down past it.
            height += 3.0f;
            bank = {6.0f, 9.0f};
            break;
        case LightTowerBuild::Pylon: {
            // Four legs that lean in to a narrow head, braced at each storey.
            const Color painted = Shaded(_plan.primary, 0.9f);
            const Vec3 head = OnGround(place, height - 2.0f) + facing * Vec3(0, 0, 1.2f);
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                const Vec3 foot = OnGround(place) + facing * Vec3(corner.x * 3.2f, 0, 1.2f + corner.y * 3.2f);
                const Vec3 top = head + facing * Vec3(corner.x * 0.9f, 0, corner.y * 0.9f);
                const Vec3 leg[] = {foot, top};
                const float radius = 0.3f;
                Add("Structure", Tube(leg, std::span(&radius, 1), 4, false), painted);
            }
            for (float y = 8.0f; y < height - 4; y += 8.0f) {
                // Follows the legs, whose spread narrows from 3.2 at the ground to 0.9 at height -
                // 2, so the braces meet them. In a tower of 34 metres the brace at 8 has a half
                // width of 2.6.
                const float half = engine::Lerp(3.2f, 0.9f, y / (height - 2.0f));
                Add("Structure",
                    Placed(Box({2 * half, 0.3f, 2 * half}), OnGround(place, y) + facing * Vec3(0, 0, 1.2f), facing),
                    painted);
            }
            bank = {14.0f, 5.0f};
            break;
        }
    }
    // Common to all the builds: `bank` and `height` now hold what the case above chose.
    const Quat tilted = facing * engine::FromEuler(-16, 0, 0);
    const Vec3 centre = OnGround(place, height);
    Add("Structure", Placed(Box(Vec3(bank + 0.6f, 0.8f)), centre, tilted), kDarkSteel);
    // A cell of the lamps' picture is a lamp of one and a half metres.
    Add("Lamps", MappedTo(Panel(centre + tilted * Vec3(0, 0, -0.5f), bank, tilted), {0, 0}, bank / 1.5f));
    Add("Flares", Panel(centre + tilted * Vec3(0, 0, -2.0f), bank * Vec2(3.4f, 4.6f), tilted));
}

}  // namespace bake
