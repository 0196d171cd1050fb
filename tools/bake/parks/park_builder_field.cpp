/*
 * Builds the field and what borders it: ground, mound, bases, wall, signs, foul poles, tarp and
 * dugout, with colliders for ground, wall and tarp. Small helpers make outlines in metres on the
 * ground, with the plate's point at the origin and the foul lines along +x and +z; the builder's
 * methods turn these into meshes and hand them to Add under a part's name. The wall's shape comes
 * from _ring, whose posts run from the left-field pole across the outfield to the right-field pole
 * and back behind the plate, and the styling from _plan. The wall signs also draw from _random, so
 * a change in the number of draws there shifts whatever is drawn later.
 */
#include <algorithm>
#include <array>

#include "bake/parks/park_builder.h"

namespace bake {
namespace {

// The infield's measures; shaders/field.shader draws the same shapes.
constexpr float kBasePath = 27.432f;
constexpr float kBaseWidth = 0.381f;
// Dirt reaches this far to both sides of a base line: the grass square inside the bases and the
// outer edge of the infield both start from it.
constexpr float kPathHalfWidth = 0.95f;
// At 13.04 m along both lines the rubber is 18.44 m from the plate's point, about 0.47 m behind
// the centre of the mound.
constexpr Vec2 kRubber{13.04f, 13.04f};
constexpr Vec2 kMoundCentre{12.71f, 12.71f};
constexpr float kMoundRadius = 2.74f;
constexpr float kInfieldArcRadius = 28.96f;
constexpr float kHomeCircleRadius = 3.96f;
constexpr float kBaseCircleRadius = 3.1f;

constexpr float kTrackWidth = 4.2f;
// The lower decks begin at this same depth (kFirstRowDepth), so a thicker wall would reach into
// the first row.
constexpr float kWallThickness = 0.4f;
constexpr float kPadWidth = 2.4f;
constexpr float kDugoutRailHeight = 0.95f;
/// How far signs stand off the wall.
constexpr float kSignDepth = -0.06f;
constexpr float kFeetPerMetre = 3.28084f;
constexpr Color kBaseWhite = Color::FromRgb(0xFAFAF5);

// Corners lie on the circle, so the straight edges cut a little inside it: with 24 corners at a
// radius of 3.96 m by about 3 cm. The first corner is not repeated at the end.
std::vector<Vec2> CircleOutline(Vec2 centre, float radius, int corners = 24) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        outline.push_back(centre + AtBearing(360.0f * static_cast<float>(i) / static_cast<float>(corners), radius));
    }
    return outline;
}

std::vector<Vec2> SquareOutline(float from, float to) {
    return {{from, from}, {to, from}, {to, to}, {from, to}};
}

/// The mound is drawn only in the views that show the pitcher from the plate, in which he stands this high on its
/// table; in the others it is hidden, and figures walk on flat ground.
constexpr float kMoundHeight = 0.26f;

// Spins a profile round the vertical axis, then replaces the normals, which makes the low mound
// look steeper than it is. The seeming slope is zero at 0.5 m and at the rim and greatest halfway,
// at 1.62 m, where the normal leans outwards by 0.42, or about 23 degrees; the real slope there is
// under 0.25.
MeshData Mound() {
    constexpr float kSeemingSlope = 0.42f;
    // Pairs of radius and height, from the rim to the axis. The rim ends 4 mm up, so that it does
    // not lie in the plane of the field.
    constexpr Vec2 kProfile[] = {{kMoundRadius, 0.004f}, {2.2f, 0.07f},        {1.6f, 0.17f},       {1.15f, 0.245f},
                                 {1.0f, kMoundHeight},   {0.5f, kMoundHeight}, {0.0f, kMoundHeight}};
    MeshData mound = Lathe(kProfile, 28);
    for (size_t i = 0; i < mound.positions.size(); ++i) {
        // Drops the height, which leaves the direction and distance from the axis. This holds only
        // while the mound still stands at the origin, so the move to its place comes last.
        const Vec3 outward = mound.positions[i] * Vec3(1, 0, 1);
        const float steepness =
            std::sin(engine::InverseLerp(0.5f, kMoundRadius, engine::Length(outward)) * engine::kPi);
        mound.normals[i] = engine::Normalized(engine::kUp + engine::Normalized(outward) * steepness * kSeemingSlope);
    }
    return Placed(mound, OnGround(kMoundCentre));
}

/// The ring moved inwards, with sharp corners.
std::vector<Vec2> Inset(const std::vector<WallPost>& posts, float distance) {
    // Gives one point for each post, in the same order, because BuildGround pairs inner[i] with
    // posts[i]. The ring has to run with the field on its right, since the offset below is the
    // right-hand normal of the direction of travel.
    std::vector<Vec2> inner;
    for (size_t i = 0; i < posts.size(); ++i) {
        // A pole stands closer to its corner than the track is wide, so its point would fold over.
        const auto isPole = [](size_t post) { return post == 0 || post == kOutfieldStretches; };
        // A pole takes the point of its neighbour on the foul side: post 0 that of the last post,
        // post kOutfieldStretches that of the next one. Two points of the result therefore
        // coincide there, and the track's triangles between them have no area on the inner side.
        const size_t post = isPole(i) ? (i == 0 ? posts.size() - 1 : i + 1) : i;
        size_t before = (post + posts.size() - 1) % posts.size();
        size_t after = (post + 1) % posts.size();
        // Seen from the foul side the pole is skipped here too: the corner behind it takes its
        // direction from the fence post beyond. The next line does the same for the pole at index
        // 0.
        before -= before == kOutfieldStretches ? 1 : 0;
        after += after == 0 ? 1 : 0;
        const Vec2 in = engine::Normalized(posts[post].point - posts[before].point);
        const Vec2 out = engine::Normalized(posts[after].point - posts[post].point);
        const Vec2 along = engine::Normalized(in + out);
        // Dividing by the cosine of half the turn keeps the full distance from both walls. At a
        // right angle the point moves 4.2 / 0.707 = 5.94 m along the diagonal and so lies 4.2 m
        // from each wall.
        inner.push_back(posts[post].point + Vec2(along.y, -along.x) * distance / engine::Dot(along, out));
    }
    return inner;
}

}  // namespace

// Makes two flat meshes that share the inset ring as their border: the field inside it and the
// track from there to the wall. The field is a fan about second base, so every inner point must be
// in a straight, free line from there.
void ParkBuilder::BuildGround() {
    const std::vector<Vec2> inner = Inset(_ring.posts, kTrackWidth);
    const size_t count = inner.size();
    MeshData field;
    MeshData track;
    field.submeshes.resize(1);
    track.submeshes.resize(1);
    field.positions = {OnGround({kBasePath, kBasePath})};
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t next = (i + 1) % count;
        field.positions.push_back(OnGround(inner[i]));
        // Vertex 0 is the fan's centre, hence the offset of one. With four points the last
        // triangle is {0, 4, 1}, which closes the ring.
        field.submeshes[0].insert(field.submeshes[0].end(), {0, i + 1, next + 1});
        // Even vertices are the inner edge and odd ones the foot of the wall; the indices below
        // rely on these pairs.
        track.positions.insert(track.positions.end(), {OnGround(inner[i]), OnGround(_ring.posts[i].point)});
        track.submeshes[0].insert(track.submeshes[0].end(),
                                  {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
    }
    field.normals.assign(field.positions.size(), engine::kUp);
    track.normals.assign(track.positions.size(), engine::kUp);
    Add("Field", field);
    Add("Track", track);
    Add("Mound", Mound());
    // Its own rubber, on the table, goes and comes with it.
    Add("MoundRubber",
        Placed(Box({0.61f, 0.07f, 0.15f}), OnGround(kRubber + 0.05f, kMoundHeight), engine::FromEuler(0, 45, 0)),
        kBaseWhite);

    // In foul ground along both lines, to be read from the stands.
    const MeshData logo = Quad({-4, 0, -2}, {-4, 0, 2}, {4, 0, 2}, {4, 0, -2});
    // Lies 3 mm over the field so that the two do not share a plane. It covers x from 12 to 20 and
    // z from -8 to -4, and the second one is the same turned along the other line.
    Add("FieldLogos", Placed(logo, {16.0f, 0.003f, -6.0f}));
    Add("FieldLogos", Placed(logo, {-6.0f, 0.003f, 16.0f}, engine::FromEuler(0, 90, 0)));
}

// Lays flat polygons that tell grass from dirt, from the lowest up: grass all round, the infield's
// dirt, the grass square between the bases, then the dirt circles. A new surface has to take its
// height from this order, or a ray meets the wrong one first.
void ParkBuilder::BuildGroundColliders() {
    // The surfaces lie a millimetre over one another, so that a ray from above meets the right one.
    constexpr float kLayer = 0.001f;
    constexpr float kGroundReach = 400.0f;
    Add("GrassCollider", Polygon(SquareOutline(-kGroundReach, kGroundReach), -3 * kLayer));
    // Starts and ends short of the base lines, so that the dirt below shows as a path along them.
    Add("GrassCollider", Polygon(SquareOutline(kPathHalfWidth, kBasePath - kPathHalfWidth), -kLayer));

    std::vector<Vec2> infield = {{-kPathHalfWidth, -kPathHalfWidth}};
    // Goes round the rubber in 20 steps of 7.39 degrees; the limit of 74 leaves room for rounding,
    // so that the last point at 73.9 is not lost. Both ends land at about -0.95 m across the foul
    // line, level with the corner at -kPathHalfWidth.
    for (float bearing = -73.9f; bearing < 74.0f; bearing += 73.9f / 10) {
        infield.push_back(kRubber + AtBearing(bearing, kInfieldArcRadius));
    }
    Add("DirtCollider", Polygon(infield, -2 * kLayer));
    Add("DirtCollider", Polygon(CircleOutline({0.15f, 0.15f}, kHomeCircleRadius)));
    // A flat disc, though the drawn mound rises 0.26 m.
    Add("DirtCollider", Polygon(CircleOutline(kMoundCentre, kMoundRadius)));
    for (const Vec2& base : {Vec2(kBasePath, 0), Vec2(kBasePath, kBasePath), Vec2(0, kBasePath)}) {
        Add("DirtCollider", Polygon(CircleOutline(base, kBaseCircleRadius)));
    }
}

// First and third base are moved in by half a base's width so that they lie on the fair side of
// the line, while second base is centred on the corner of the square.
void ParkBuilder::BuildBases() {
    constexpr float kInside = kBaseWidth / 2;
    // A little larger than the rules have them, to be seen from the high cameras.
    const MeshData bag = RoundedBox({kBaseWidth * 1.15f, 0.14f, kBaseWidth * 1.15f}, 0.045f, 2);
    for (const Vec2& base : {Vec2(kBasePath, kInside), Vec2(kBasePath, kBasePath), Vec2(kInside, kBasePath)}) {
        Add("Bases", Placed(bag, OnGround(base)), kBaseWhite);
    }
    // The point is at the origin, with the two 0.305 m edges along the foul lines and the front
    // edge, 0.43 m wide, towards the mound.
    const std::vector<Vec2> plate = {{0, 0}, {0.305f, 0}, {0.458f, 0.153f}, {0.153f, 0.458f}, {0, 0.305f}};
    constexpr float kRimScale = 1.12f;
    // Scaling works from the plate's point, which would push the rim out to one side only. This
    // shift keeps the spot (0.19, 0.19) where it is: 0.19 * 1.12 - 0.0228 = 0.19. The rim is also
    // half as high as the plate, so it shows only as a border.
    const Vec3 rimShift = OnGround(Vec2(0.19f) * (1.0f - kRimScale));
    Add("Bases", Placed(Prism(plate, 0.0f, 0.008f), rimShift, engine::kNoRotation, Vec3(kRimScale, 1, kRimScale)),
        kDarkSteel);
    Add("Bases", Prism(plate, 0.0f, 0.016f), kBaseWhite);
    // The shift of 0.05 on both axes is 0.07 m along the diagonal, about half the box's depth,
    // which brings its near edge to kRubber. The turn of 45 degrees sets it square to the plate.
    Add("Bases", Placed(Box({0.61f, 0.07f, 0.15f}), OnGround(kRubber + 0.05f), engine::FromEuler(0, 45, 0)),
        kBaseWhite);
}

// Draws the wall of each section that has a width at its foot; wedges are passed over. The strips
// go up the front, back over the top and down behind, and this order is what turns each one
// outwards.
void ParkBuilder::BuildWall() {
    constexpr float kCapHeight = 0.16f;
    for (const Section& section : _ring.sections) {
        if (section.IsWedge()) {
            continue;
        }
        const float left = section.isDugout ? kDugoutRailHeight : section.wallHeights[0];
        const float right = section.isDugout ? kDugoutRailHeight : section.wallHeights[1];
        // Takes two edges, each as a depth behind the wall's front and a drop from its top, so
        // that a wall of unequal ends keeps a cap of even height. The first edge stops at the
        // ground, which lets kFloatMax stand for the foot.
        const auto face = [&](float fromDepth, float fromDrop, float toDepth, float toDrop) {
            return Quad(section.At(0, fromDepth, std::max(left - fromDrop, 0.0f)),
                        section.At(0, toDepth, left - toDrop), section.At(1, toDepth, right - toDrop),
                        section.At(1, fromDepth, std::max(right - fromDrop, 0.0f)));
        };
        // Whole pads only, so that the pattern ends cleanly at each joint: 10 m gives 4 pads of
        // 2.5 m, and a very narrow section still gets one.
        const float pads = std::max(1.0f, std::round(section.WidthAt(0) / kPadWidth));
        // A pad runs the wall's height; brick, boards, stone and leaves keep their own size however high the wall.
        const float courses =
            _plan.wallFacing == WallFacing::Pads ? 1.0f : std::max(1.0f, std::round((left + right) / 2 / kPadWidth));
        Add("Wall", MappedTo(face(0, engine::kFloatMax, 0, kCapHeight), {0, 0}, {pads, courses}), WallColor());
        const Color cap = section.zone == ParkZone::Foul ? Shaded(_plan.wall, 0.7f) : kLineYellow;
        Add("Structure", face(0, kCapHeight, 0, 0), cap);
        Add("Structure", face(0, 0, kWallThickness, 0), cap);
        Add("Structure", face(kWallThickness, 0, kWallThickness, std::min(left, right)), Shaded(_plan.wall, 0.6f));
    }
}

// Ivy takes the batter's eye's own colour where that is ivy too, so that the two match; stone is
// halfway between the masonry and a fixed pale tone.
Color ParkBuilder::WallColor() const {
    switch (_plan.wallFacing) {
        case WallFacing::Brick:
            return _plan.masonry;
        case WallFacing::Stone:
            return engine::Lerp(_plan.masonry, Color::FromRgb(0xC9C2B4), 0.5f);
        case WallFacing::Ivy:
            return _plan.battersEye == BattersEye::Ivy ? _plan.battersEyeColor : Color::FromRgb(0x3E6E2C);
        case WallFacing::Pads:
        case WallFacing::Boards:
            return _plan.wall;
    }
    return _plan.wall;
}

// Joins each post to the next in one closed strip without thickness, wedges and caps left out.
void ParkBuilder::BuildWallCollider() {
    // Each post's foot and top are shared by both its faces: the fence finds a wall's height by vertex index.
    MeshData wall;
    wall.submeshes.resize(1);
    const auto count = static_cast<uint32_t>(_ring.posts.size());
    for (uint32_t i = 0; i < count; ++i) {
        const WallPost& post = _ring.posts[i];
        const uint32_t next = (i + 1) % count;
        // Vertex 2 * i is the foot of post i and 2 * i + 1 its top. Splitting or reordering them
        // would break the lookup by index.
        wall.positions.insert(wall.positions.end(), {OnGround(post.point), OnGround(post.point, post.height)});
        wall.submeshes[0].insert(wall.submeshes[0].end(),
                                 {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
    }
    wall.RecalculateNormals();
    Add("WallCollider", wall);
}

// Writes the distance from the plate in feet, centred at `across`, which is a share of the
// section's width. The section must have a width at the wall, since the digits' step is divided by
// it.
void ParkBuilder::BuildDistanceSign(const Section& section, float across) {
    constexpr float kDigitWidth = 0.85f;
    constexpr float kDigitHeight = 1.7f;
    // Measures to the end of the section nearer the number: 0.3 reads the left end and 0.7 the
    // right. A wall 122 m away gives 400.26 and is written as 400.
    const float feet = engine::Length(section.At(across < 0.5f ? 0.0f : 1.0f, 0, 0)) * kFeetPerMetre;
    const std::string digits = std::to_string(engine::RoundToInt(feet));
    const float step = kDigitWidth / section.WidthAt(0);
    // Centred on the lower end of the wall: at 3 m the digits run from 0.65 to 2.35 m.
    const float bottom = std::min(section.wallHeights[0], section.wallHeights[1]) / 2 - kDigitHeight / 2;
    float left = across - step * static_cast<float>(digits.size()) / 2;
    for (const char digit : digits) {
        // The picture holds the ten digits in a row, each a tenth of its width.
        const float u = static_cast<float>(digit - '0') / 10;
        const MeshData quad =
            section.Band({kSignDepth, bottom}, {kSignDepth, bottom + kDigitHeight}, left, left + step);
        Add("Distances", MappedTo(quad, {u, 0}, {u + 0.1f, 1}));
        left += step;
    }
}

// Hands out the stretches of wall in order of rank: distance signs, then the park's name beside
// the batter's eye, then adverts on what is left.
void ParkBuilder::BuildWallSigns() {
    constexpr int kStretchesBetweenSigns = kOutfieldStretches / 4;
    const auto isDistanceSign = [](int stretch) {
        return stretch < kOutfieldStretches &&
               (stretch % kStretchesBetweenSigns == 0 || stretch == kOutfieldStretches - 1);
    };
    // Without the wedges an index below kOutfieldStretches means the outfield. The pointers reach
    // into _ring.sections, which must not change while they are used.
    std::vector<const Section*> stretches;
    for (const Section& section : _ring.sections) {
        if (!section.IsWedge()) {
            stretches.push_back(&section);
        }
    }
    // To either side of the batter's eye the park's own name, as over the screen in centre field, across two
    // stretches of the wall, so that the batting view shows whose park it is.
    std::vector<bool> named(stretches.size(), false);
    const auto isFreeForName = [&](int stretch) {
        return stretch >= 0 && stretch < kOutfieldStretches && !isDistanceSign(stretch) &&
               stretches[stretch]->zone != ParkZone::BattersEye && !stretches[stretch]->isDugout &&
               stretches[stretch]->WidthAt(0) > 4.0f;
    };
    const float signShare = kNameSignPicture.y / (kNameSignPicture.y + kScreenPicture.y);
    // Looks at pairs of neighbours with the batter's eye directly before or after them. At the end
    // of the outfield, where no stretch follows the pair, the test falls back on the pair's own
    // second half, which cannot be free if it is the eye.
    for (int stretch = 0; stretch + 1 < kOutfieldStretches; ++stretch) {
        const bool eyeBefore = stretch > 0 && stretches[stretch - 1]->zone == ParkZone::BattersEye;
        const bool eyeAfter =
            stretches[stretch + 2 < kOutfieldStretches ? stretch + 2 : stretch + 1]->zone == ParkZone::BattersEye;
        if ((!eyeBefore && !eyeAfter) || !isFreeForName(stretch) || !isFreeForName(stretch + 1)) {
            continue;
        }
        const float room = std::min({stretches[stretch]->wallHeights[0], stretches[stretch]->wallHeights[1],
                                     stretches[stretch + 1]->wallHeights[0], stretches[stretch + 1]->wallHeights[1]});
        const float width = stretches[stretch]->WidthAt(0) + stretches[stretch + 1]->WidthAt(0);
        // Low on the wall, so that a high wall does not lift it out of the batting view.
        const float height = std::min(width * 0.9f * kNameSignPicture.y / kNameSignPicture.x, room - 0.7f);
        // Half of the 0.7 m taken off the height, so that at least as much wall shows above the
        // sign as below it.
        const float bottom = 0.35f;
        const float length = height * kNameSignPicture.x / kNameSignPicture.y;
        // The board's ends, in shares of each stretch, and where the picture is split between the two.
        const float leftWidth = stretches[stretch]->WidthAt(0);
        const float start = (width - length) / 2;
        // The sign is centred on the pair, not on the joint. For widths of 10 and 12 m and a sign
        // of 12 m it starts at 5 m, so the left stretch carries 5/12 of the picture and the right
        // one the rest, up to 7 m.
        const float split = (leftWidth - start) / length;
        Add("NameSign", MappedTo(stretches[stretch]->Band({kSignDepth, bottom}, {kSignDepth, bottom + height},
                                                          start / leftWidth, 1.0f),
                                 {0, 1 - signShare}, {split, 1}));
        Add("NameSign",
            MappedTo(stretches[stretch + 1]->Band({kSignDepth, bottom}, {kSignDepth, bottom + height}, 0.0f,
                                                  (start + length - leftWidth) / stretches[stretch + 1]->WidthAt(0)),
                     {split, 1 - signShare}, {1, 1}));
        // Both halves are barred to adverts, and the extra step keeps the second one from starting
        // another pair.
        named[stretch] = named[stretch + 1] = true;
        ++stretch;
    }

    int advert = _random.Range(0, kAdvertGrid * kAdvertGrid);
    for (int stretch = 0; stretch < static_cast<int>(stretches.size()); ++stretch) {
        const Section& section = *stretches[stretch];
        const bool isOutfield = stretch < kOutfieldStretches;
        if (isDistanceSign(stretch)) {
            BuildDistanceSign(section, stretch == kOutfieldStretches - 1 ? 0.7f : 0.3f);
            continue;
        }
        const float width = section.WidthAt(0);
        const bool isFree = section.zone != ParkZone::BattersEye && !section.isDugout && width > 4.0f;
        // Leaves gaps between adverts: every third stretch in the outfield and every second one
        // elsewhere stays bare.
        if (!isFree || named[stretch] || (isOutfield ? stretch % 3 == 1 : stretch % 2 == 1)) {
            continue;
        }
        const float room = std::min(section.wallHeights[0], section.wallHeights[1]);
        // Boards are four times as long as high. With 10 m of width and 3 m of wall the height is
        // min(2.25, 2.3) = 2.25, so the board is 9 m long and spans shares 0.05 to 0.95.
        const float height = std::min(width * 0.9f / 4, room - 0.7f);
        const float half = height * 2 / width;
        const float bottom = (room - height) / 2;
        const MeshData board =
            section.Band({kSignDepth, bottom}, {kSignDepth, bottom + height}, 0.5f - half, 0.5f + half);
        Add("Adverts", WithAdvert(board, advert));
        advert += 5;
    }
}

void ParkBuilder::BuildFoulPoles() {
    constexpr float kHeight = 24.0f;
    for (const Vec3& foot : {Vec3(_plan.fence[4], 0, 0), Vec3(0, 0, _plan.fence[0])}) {
        // Points from the line into the field, so that the wing of the pole hangs over fair
        // ground.
        const Vec3 fair = foot.x > 0 ? engine::kForward : engine::kRight;
        Add("Structure", Placed(Cylinder(0.24f, 0.16f, kHeight, 8), foot), kLineYellow);
        Add("Structure", Placed(Cylinder(0.06f, 0.06f, kHeight - 6, 4), foot + fair * 0.9f + engine::kUp * 6.0f),
            kLineYellow);
        // The step of 0.75 is exact in binary, so y reaches 24 and there are 25 rungs. Each is 0.9
        // m long and runs from the pole to the thin rod.
        for (float y = 6.0f; y <= kHeight; y += 0.75f) {
            Add("Structure", Placed(Box(Vec3(0.1f) + fair * 0.8f), foot + fair * 0.45f + engine::kUp * y), kLineYellow);
        }
    }
}

void ParkBuilder::BuildTarp() {
    // Between the end of the dugout and the corner of the wall, whose foot runs 17 m behind the first-base line.
    constexpr float kFrom = 28.0f;
    constexpr float kTo = 35.0f;
    constexpr float kRadius = 0.4f;
    // Leaves 0.1 m between the roll and the foot of the wall: the axis is at 16.5 m and the back
    // at 16.9 m.
    constexpr float kBehindTheLine = 17.0f - kRadius - 0.1f;
    const std::array ends{Vec3(kFrom, kRadius, -kBehindTheLine), Vec3(kTo, kRadius, -kBehindTheLine)};
    Add("Tarp", Tube(ends, std::array{kRadius, kRadius}, 16), Color::FromRgb(0x3B5F86));
    // What the ball meets is a block round it: a ball rolling in at its foot comes back off its front.
    Add("TarpCollider", Placed(Box(Vec3(kTo - kFrom, 2.0f * kRadius, 2.0f * kRadius)),
                               Vec3((kFrom + kTo) / 2.0f, kRadius, -kBehindTheLine)));
    // The straps that hold it rolled.
    for (float x = kFrom + 1.0f; x < kTo; x += 2.5f) {
        // Straps sit at x = 29, 31.5 and 34, a little thicker than the roll so that they show.
        const std::array strap{Vec3(x, kRadius, -kBehindTheLine), Vec3(x + 0.12f, kRadius, -kBehindTheLine)};
        Add("Tarp", Tube(strap, std::array{kRadius + 0.015f, kRadius + 0.015f}, 16), kDarkSteel);
    }
}

// Built about its own origin and not placed here: depth runs towards -z and the front is left open
// but for the posts.
void ParkBuilder::BuildDugout(const std::string& part, Color color) {
    // About the middle of its front, with the field towards +z.
    constexpr float kLength = 18.0f;
    constexpr float kDepth = 4.1f;
    constexpr float kHeight = 2.7f;
    const auto block = [&](Vec3 size, Vec3 centre, Color paint) { Add(part, Placed(Box(size), centre), paint); };
    block({kLength + 0.4f, 0.35f, kDepth + 0.2f}, {0, kHeight, -kDepth / 2}, color);
    block({kLength + 0.5f, 0.12f, 0.3f}, {0, kHeight + 0.2f, 0}, _plan.accent);
    block({kLength, 0.1f, kDepth}, {0, 0, -kDepth / 2 - 0.1f}, kDarkSteel);
    block({kLength, kHeight + 1.2f, 0.3f}, {0, kHeight / 2 + 0.5f, -kDepth + 0.1f}, Shaded(kConcrete, 0.8f));
    block({kLength - 3, 0.12f, 0.6f}, {0, 0.55f, -kDepth + 0.8f}, Color::FromRgb(0xA9743F));
    block({kLength - 3, 0.5f, 0.1f}, {0, 1.05f, -kDepth + 0.45f}, Color::FromRgb(0xA9743F));
    // Stands on the bench, whose top is at 0.61 m; the extra centimetre keeps the faces apart.
    Add(part, Placed(Cylinder(0.25f, 0.25f, 0.6f, 10), {kLength / 2 - 2.2f, 0.62f, -kDepth + 0.8f}),
        Color::FromRgb(0xF07A1A));
    for (const float side : {-1.0f, 1.0f}) {
        block({0.3f, kHeight + 1.0f, kDepth - 0.2f}, {side * kLength / 2, kHeight / 2 + 0.5f, -kDepth / 2 - 0.1f},
              kConcrete);
    }
    for (float x = -6.0f; x <= 6.0f; x += 3.0f) {
        block({0.12f, kHeight, 0.12f}, {x, kHeight / 2, -0.2f}, kDarkSteel);
    }
}

}  // namespace bake
