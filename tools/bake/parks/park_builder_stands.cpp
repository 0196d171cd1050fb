/*
 * Builds what rises behind the wall: decks with seats and fans, roofs, gardens, the scoreboard's
 * frame and flags, and sets out the light towers. BuildStands groups the ring's sections into runs
 * of one zone and gives each run its decks or its garden. Shapes are profiles of depth behind the
 * wall and height, which Section::Band stretches across a section; the order of the two edges sets
 * the side it shows: upwards faces the field, backwards the sky, downwards the outside, forwards
 * the ground. Decks are built from the bottom up, each starting from the one below. BuildFans
 * gathers the fans in _fans, and they are added as parts only after all decks are done.
 */
#include <algorithm>

#include "bake/parks/park_builder.h"
#include "game/stadium/crowd/seat_layout.h"

namespace bake {
namespace {

constexpr float kSeatWidth = 0.85f;
constexpr float kRowDepth = 1.25f;
constexpr float kAisleHalfWidth = 0.45f;
constexpr float kFanSize = 1.75f;
constexpr float kFanLeanDegrees = 24.0f;
// The same as the wall's thickness, so the seats begin where the wall's top ends.
constexpr float kFirstRowDepth = 0.4f;
constexpr float kLowerRise = 0.5f;
constexpr float kUpperRise = 0.75f;
constexpr int kGrandstandRows = 16;
constexpr int kUpperRows = 12;
constexpr int kThirdRows = 9;
constexpr float kThirdRise = 0.85f;
/// How far the third deck runs along the lines, as a share of the upper deck's reach.
constexpr float kThirdDeckShare = 0.6f;
/// Where the upper deck begins, behind the wall: the back of the lower deck less the lip's overhang.
constexpr float kUpperDeckStart = kFirstRowDepth + kGrandstandRows * kRowDepth - 1.8f;
constexpr int kRowsOverDugout = 3;
/// Where the fans look; the crowd's manager has the same point.
constexpr Vec3 kFocalPoint{12.0f, 0.0f, 12.0f};

/// Calls `use` for each longest run of neighbouring sections that `belongs` accepts. The list is no ring.
template <class Belongs, class Use>
void ForEachRun(std::span<const Section> sections, const Belongs& belongs, const Use& use) {
    // `use` gets runs of at least one section, and isn't called at all if none belongs. A run that
    // crosses the end of the list comes out as two, which is why BuildStands turns the list first.
    for (auto start = sections.begin(); (start = std::find_if(start, sections.end(), belongs)) != sections.end();) {
        const auto end = std::find_if_not(start, sections.end(), belongs);
        use(std::span(start, end));
        start = end;
    }
}

float HighestWall(std::span<const Section> run) {
    float height = 0;
    for (const Section& section : run) {
        // A section counts by its lower end, and the highest of these wins: ends of 3 and 5 m
        // count as 3. An empty run gives 0.
        height = std::max(height, std::min(section.wallHeights[0], section.wallHeights[1]));
    }
    return height;
}

/// How far each shape of roof reaches over the seats, in metres.
float RoofReach(RoofShape shape) {
    switch (shape) {
        case RoofShape::Canopy:
            return 6.0f;
        case RoofShape::Cantilever:
            return 13.0f;
        case RoofShape::Vaults:
        case RoofShape::Gables:
            return 9.0f;
        case RoofShape::Sawtooth:
            return 10.0f;
    }
    return 6.0f;
}

/// Both faces of a thin part, since it is seen from above and from below.
MeshData TwoSided(MeshData mesh) {
    // The copy has to be taken before the mesh grows.
    MeshData back = mesh;
    back.Flip();
    mesh.Append(back);
    return mesh;
}

// The forward axis points away from the plate, so parts with a smaller local z are nearer the
// viewer.
Quat FacingPlate(Vec2 place) {
    return engine::LookRotation(OnGround(place));
}

}  // namespace

// The picture is seen from local -z, so a panel turned with its forward axis away from the plate
// shows its face to the field.
MeshData Panel(Vec3 centre, Vec2 size, Quat rotation) {
    const Vec2 half = size * 0.5f;
    return Placed(Quad({-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}), centre,
                  rotation);
}

// The edge behind the last row, not that row's seats: 16 rows with a rise of 0.5 reach 20 m back
// and 8 m up from the front.
Vec2 ParkBuilder::Deck::Back() const {
    return front + Vec2(kRowDepth, rise) * static_cast<float>(rows);
}

// Sets up all stands in order: foul ground, batter's eye, both sides of the outfield, then the
// crowd and the light towers. It works on a copy of the sections, since _ring has to keep its own
// order.
void ParkBuilder::BuildStands() {
    // Begin where the left-field stands do, so that no run is cut in two.
    std::vector<Section> sections = _ring.sections;
    // Finds the last foul section from the back; its base() is the section after it, which becomes
    // the first of the list. Without any foul section base() is the beginning, and the list stays
    // as it is.
    const auto foulEnd = std::ranges::find(sections.rbegin(), sections.rend(), ParkZone::Foul, &Section::zone);
    std::ranges::rotate(sections, foulEnd.base());
    const auto forZone = [&sections](ParkZone zone, const auto& use) {
        ForEachRun(sections, [zone](const Section& section) { return section.zone == zone; }, use);
    };

    forZone(ParkZone::Foul, [this](std::span<const Section> run) {
        // One height for the whole run, 0.2 m over its highest wall, so that the rows join from
        // section to section.
        const Deck lower{{kFirstRowDepth, HighestWall(run) + 0.2f}, kGrandstandRows, kLowerRise};
        BuildLowerDeck(run, lower);
        // Goes by the middle of the section's front. A reach of zero accepts nothing, so a park
        // without an upper deck gets none.
        const auto isNear = [this](const Section& section) {
            return engine::Length(section.At(0.5f, 0, 0)) < _plan.upperDeckReach;
        };
        // A third deck sits over the middle of the upper one, nearer the plate.
        const float thirdReach = _plan.thirdDeck ? _plan.upperDeckReach * kThirdDeckShare : 0.0f;
        // BuildUpperDeck makes the same test with the same reach to leave out its back wall and
        // roof. If the two differed, there would be gaps or walls inside the third deck.
        const auto isNearer = [thirdReach](const Section& section) {
            return engine::Length(section.At(0.5f, 0, 0)) < thirdReach;
        };
        ForEachRun(run, isNear, [&](std::span<const Section> near) {
            // The upper deck is returned to serve as the lower one of the third, so it has to be
            // built first.
            const Deck upper = BuildUpperDeck(near, lower, _plan.upperRows, kUpperRise, thirdReach);
            ForEachRun(near, isNearer,
                       [&](std::span<const Section> nearer) { BuildUpperDeck(nearer, upper, kThirdRows, kThirdRise); });
        });
        // A park of one deck roofs it over instead.
        if (_plan.roof && _plan.upperDeckReach <= 0) {
            BuildLowerRoof(run, lower);
        }
    });
    forZone(ParkZone::BattersEye, [this](std::span<const Section> run) { BuildBattersEye(run, HighestWall(run)); });
    for (const int side : {0, 1}) {
        forZone(side == 0 ? ParkZone::LeftField : ParkZone::RightField, [&](std::span<const Section> run) {
            // No rows means a planted slope in place of stands.
            if (_plan.bleachers[side] == 0) {
                BuildGarden(run, HighestWall(run), false);
                return;
            }
            const Deck lower{{kFirstRowDepth, HighestWall(run) + 0.2f}, _plan.bleachers[side], kLowerRise};
            BuildLowerDeck(run, lower);
            // The upper bleachers keep to the corner, which leaves the view open.
            const size_t corner = run.size() * 2 / 3;
            // The left-field run begins at its corner and the right-field run ends there, hence
            // first and last. A run of 9 sections gets 6 with an upper deck. A roof is considered
            // only where the side has no upper bleachers.
            if (_plan.upperBleachers[side]) {
                BuildUpperDeck(side == 0 ? run.first(corner) : run.last(corner), lower, kUpperRows, kUpperRise);
            } else if (_plan.bleacherRoofs[side]) {
                BuildLowerRoof(run, lower);
            }
        });
    }

    // Cuts the fans into kCrowdSectors parts of about equal number, in the order they were seated,
    // so neighbours mostly share a part. With 1000 fans and 10 sectors, fan 250 goes to part 2.
    // Seats added after this loop would stay without fans. If there are none, the division is not
    // reached.
    for (size_t fan = 0; fan < _fans.size(); ++fan) {
        Add("Crowd" + std::to_string(fan * kCrowdSectors / _fans.size()), _fans[fan]);
    }

    // Deeper stands push the towers back along the lines. Lights on the roof stand in for the towers there.
    const bool isRoofLit = _plan.lightTowers == LightTowerBuild::Roof && _plan.roof && _plan.upperDeckReach > 0;
    // Lamps on the roof replace only the towers along the lines. The two behind the outfield are
    // still built, as masts.
    const LightTowerBuild build = isRoofLit ? LightTowerBuild::Mast : _plan.lightTowers;
    // How much deeper the stands are than the usual ones; the towers move out by this and grow by
    // half of it.
    const float pushed = StandsDepth() - kUsualStandsDepth;
    for (const Vec2& place : {Vec2(22, -56 - pushed), Vec2(76, -47 - pushed)}) {
        if (!isRoofLit) {
            BuildLightTower(place, 46 + pushed / 2, build);
            // Swapping the coordinates mirrors the place across the line from the plate to centre
            // field.
            BuildLightTower({place.y, place.x}, 46 + pushed / 2, build);
        }
    }
    BuildLightTower(AtBearing(-36, _plan.fence[1] + 36), 44, build);
    BuildLightTower(AtBearing(36, _plan.fence[3] + 36), 44, build);
}

// Lays, from front to back, the front wall, the rows, a flat concourse and a parapet, then the
// outside wall down to the ground, and closes both ends of the run. BuildLowerRoof works out the
// same parapet with its own numbers, so a change here has to be made there too.
void ParkBuilder::BuildLowerDeck(std::span<const Section> run, const Deck& deck) {
    constexpr float kConcourseDepth = 4.0f;
    const Vec2 back = deck.Back();
    const Vec2 parapet(back.x + kConcourseDepth, back.y + 1.3f);
    for (const Section& section : run) {
        Deck own = deck;
        if (section.isDugout) {
            // Leaves out the three front rows, which starts the deck 3.75 m further back and 1.5 m
            // higher at a rise of 0.5. The rows that are left end at the same back edge, so the
            // concourse still fits.
            own = {deck.front + Vec2(kRowDepth, deck.rise) * float{kRowsOverDugout}, deck.rows - kRowsOverDugout,
                   deck.rise};
        } else {
            Add("Structure", section.Band({deck.front.x, 0}, deck.front), Shaded(_plan.wall, 0.55f));
        }
        BuildSeats(section, own);
        Add("Structure", section.Band(back, {parapet.x, back.y}), kConcrete);
        Add("Structure", section.Band({parapet.x, back.y}, parapet), _plan.primary);
        // This strip begins at the top, so the picture's v runs from 1 to 0 to stand upright.
        Add("Facade", MappedTo(section.Band(parapet, {parapet.x, 0}), {0, 1}, {1, 0}), _plan.masonry);
    }
    BuildEndWalls(run, {{deck.front.x, 0}, deck.front + Vec2(0, 0.9f), back + Vec2(0, 1.3f), parapet, {parapet.x, 0}},
                  _plan.masonry);
}

// The depth from the wall to the back of the highest deck, used to keep the light towers clear.
// With 12 upper rows it is 18.6 + 15 = 33.6 m, and a third deck adds 11.25 - 1.8 for 43.05 m. The
// 1.8 m is the overhang that BuildUpperDeck gives its lip and front, and must follow it.
float ParkBuilder::StandsDepth() const {
    const float upper = kUpperDeckStart + static_cast<float>(_plan.upperRows) * kRowDepth;
    return _plan.thirdDeck ? upper - 1.8f + kThirdRows * kRowDepth : std::max(upper, kUsualStandsDepth);
}

// Sets a deck on the back of `lower` and returns it, so that another can go on top. Sections
// nearer the plate than coveredReach get seats but no back wall, roof or flag, as the deck above
// takes their place; a reach of zero covers nothing.
ParkBuilder::Deck ParkBuilder::BuildUpperDeck(std::span<const Section> run, const Deck& lower, int rows, float rise,
                                              float coveredReach) {
    constexpr float kRibbonHeight = 1.7f;
    const Vec2 concourse = lower.Back();
    // The front edge hangs 2 m over the last rows below, 3.4 m above their back. The suites are
    // set back under it, 1.5 m behind that edge.
    const Vec2 lip = concourse + Vec2(-2.0f, 3.4f);
    const Vec2 suites(concourse.x + 1.5f, lip.y);
    // The first row begins 0.2 m behind the lip and 0.4 m below the top of the ribbon, which
    // serves as its parapet.
    const Deck deck{lip + Vec2(0.2f, kRibbonHeight - 0.4f), rows, rise};
    const Vec2 back = deck.Back();
    const Vec2 crown = back + Vec2(0, _plan.roof ? 4.2f : 2.0f);
    const Vec2 eaves = crown + Vec2(-RoofReach(_plan.roofShape), 0.9f);
    int index = _random.Range(0, kAdvertGrid * kAdvertGrid);
    for (const Section& section : run) {
        // Windows are about 3 m wide, rounded to a whole number so that none is cut at a joint; a
        // narrow section still has one.
        const float windows = std::max(1.0f, std::round(section.WidthAt(suites.x) / 3.0f));
        Add("Suites", MappedTo(section.Band({suites.x, concourse.y}, suites), {0, 0}, {windows, 1}));
        Add("Structure", section.Band(suites, lip), kDarkSteel);
        Add("Structure", section.Band(lip, lip + Vec2(0, kRibbonHeight)), _plan.primary);
        Add("Structure", section.Band(lip + Vec2(0, kRibbonHeight), deck.front), _plan.accent);
        // The board is 1.4 m high and four times as long, so half its length is 2.8 m. It is hung
        // only if it leaves some edge free, which takes a section wider than about 5.8 m at the
        // lip.
        if (const float half = (kRibbonHeight - 0.3f) * 2 / section.WidthAt(lip.x); half < 0.48f) {
            const MeshData board = section.Band(lip + Vec2(-0.08f, 0.15f), lip + Vec2(-0.08f, kRibbonHeight - 0.15f),
                                                0.5f - half, 0.5f + half);
            Add("Ribbon", WithAdvert(board, index * 7));
        }
        BuildSeats(section, deck);
        // Under a deck above, this one's back is the next one's concourse.
        if (engine::Length(section.At(0.5f, 0, 0)) < coveredReach) {
            continue;
        }
        if (_plan.roof) {
            // Under the roof the top row backs onto the open arches of the upper concourse.
            const float bays = std::max(1.0f, std::round(section.WidthAt(back.x) / (crown.y - back.y)));
            // One picture for each bay, with the bays about as wide as the wall is high, so the
            // arches keep their shape.
            Add("Facade", MappedTo(section.Band(back, crown), {0, 0}, {bays, 1}), Shaded(_plan.masonry, 0.8f));
        } else {
            Add("Structure", section.Band(back, crown), Shaded(_plan.masonry, 0.8f));
        }
        // Two storeys of arcade: v runs from 2 at the crown to 0 at the ground.
        Add("Facade", MappedTo(section.Band(crown, {crown.x, 0}), {0, 2}, {2, 0}), _plan.masonry);
        if (_plan.roof) {
            // BuildRoof works out the eaves again from the crown and this reach, with the same
            // rise of 0.9. The lamps below hang from the eaves computed here, so the two have to
            // agree.
            BuildRoof(section, crown, crown.x - eaves.x, index);
            if (_plan.lightTowers == LightTowerBuild::Roof && !section.IsWedge()) {
                BuildRoofLamps(section, eaves);
            }
        }
        const Color flags[] = {_plan.primary, _plan.accent, _plan.secondary};
        const bool isFlagOnRoof = _plan.roof && _plan.roofShape != RoofShape::Canopy;
        // The index moves on only here, past the jump for covered sections, so flag colours and
        // raised bays alternate along the sections that are open to the sky.
        BuildFlag(section.At(0.5f, crown.x, crown.y + (isFlagOnRoof ? 1.0f : 0.0f)), flags[index++ % 3]);
    }
    // The ends show the same arcade as the outside, in bays about as wide as those round the back.
    BuildEndWalls(run,
                  {{suites.x, 0}, suites, lip, lip + Vec2(0, kRibbonHeight + 0.4f), back + Vec2(0, 1.5f), {back.x, 0}},
                  _plan.masonry, Vec2(5.0f, crown.y / 2));
    return deck;
}

// Roofs a single deck from a wall behind its concourse. Used for foul stands without an upper deck
// and for bleachers that have none.
void ParkBuilder::BuildLowerRoof(std::span<const Section> run, const Deck& deck) {
    // Over the back two thirds of the rows, on a wall that rises from the concourse behind them.
    constexpr float kHeadroom = 5.5f;
    const Vec2 back = deck.Back();
    const Vec2 parapet(back.x + 4.0f, back.y + 1.3f);
    const Vec2 crown(parapet.x, back.y + kHeadroom);
    // Measured from the crown, less the front third of the rows. With 16 rows that is 24 - 6.67 =
    // 17.33 m, so the eaves stand 6.67 m behind the front.
    const float reach = crown.x - deck.front.x - (back.x - deck.front.x) / 3;
    int index = 0;
    // Behind the only deck of a small park, under its roof, are the boxes.
    const bool withSuites = run.front().zone == ParkZone::Foul;
    for (const Section& section : run) {
        if (withSuites) {
            const float windows = std::max(1.0f, std::round(section.WidthAt(parapet.x) / 3.0f));
            Add("Suites", MappedTo(section.Band(parapet, crown), {0, 0}, {windows, 1}));
        } else {
            // The back of the concourse shows its openings under the roof.
            const float bays = std::max(1.0f, std::round(section.WidthAt(parapet.x) / (crown.y - parapet.y)));
            Add("Facade", MappedTo(section.Band(parapet, crown), {0, 0}, {bays, 1}), Shaded(_plan.masonry, 0.85f));
        }
        // The outer side of the same wall, which carries on the facade that BuildLowerDeck ends at
        // the parapet.
        Add("Facade", MappedTo(section.Band(crown, parapet), {0, 1}, {1, 0}), _plan.masonry);
        BuildRoof(section, crown, reach, index++);
    }
}

// Adds the roof of one section, from the crown at its back to eaves `reach` metres nearer the
// field. `index` is the section's place along the stands and sets which bays are raised or take
// the other colour.
void ParkBuilder::BuildRoof(const Section& section, Vec2 crown, float reach, int index) {
    const Color underside = Shaded(kConcrete, 0.8f);
    const Color fascia = _plan.secondary;
    const Vec2 eaves = crown + Vec2(-reach, 0.9f);
    constexpr float kThickness = 0.7f;
    // The narrow wedges behind the corners carry a plain slab, whatever the shape of the rest.
    const RoofShape shape = section.IsWedge() ? RoofShape::Canopy : _plan.roofShape;
    switch (shape) {
        case RoofShape::Canopy:
            Add("Structure", section.Band(crown, eaves), Shaded(kConcrete, 0.9f));
            Add("Structure", section.Band(eaves, eaves + Vec2(0, kThickness)), fascia);
            Add("Structure", section.Band(eaves + Vec2(0, kThickness), crown), _plan.roofColor);
            return;
        case RoofShape::Cantilever:
        case RoofShape::Sawtooth: {
            // A slab held from masts at the back; the saw-tooth lifts every other bay.
            const bool isRaised = shape == RoofShape::Sawtooth && index % 2 == 1;
            // In a saw-tooth roof bays with an odd index rise 2 m higher at the front than the
            // even ones; a cantilever rises only slightly.
            const Vec2 front = eaves + Vec2(0, shape == RoofShape::Sawtooth ? (isRaised ? 3.2f : 1.2f) : 0.5f);
            const Vec2 lift(0, kThickness);
            Add("Structure", section.Band(crown, front), underside);
            Add("Structure", section.Band(front, front + lift), fascia);
            Add("Structure", section.Band(front + lift, crown + lift), _plan.roofColor);
            if (shape == RoofShape::Sawtooth) {
                // The glazed ends of the raised bays.
                for (const float side : {0.0f, 1.0f}) {
                    const float edge = side == 0.0f ? 0.002f : 0.998f;
                    // A triangle, since its first and last corners coincide. It fills the step
                    // between the raised roof's edge and that of a low bay. In a low bay the two
                    // edges are the same line, so it has no area.
                    MeshData end = Quad(section.At(edge, crown.x, crown.y + kThickness),
                                        section.At(edge, front.x, front.y + kThickness),
                                        section.At(edge, front.x, eaves.y + 1.2f + kThickness),
                                        section.At(edge, crown.x, crown.y + kThickness));
                    Add("Structure", TwoSided(end), Shaded(_plan.roofColor, 0.75f));
                }
                return;
            }
            // Only the cantilever gets this far. Its mast stands just behind the crown, and the
            // tie runs from the head of it down to near the slab's front edge.
            const Vec3 foot = section.At(0.5f, crown.x + 0.6f, crown.y);
            const Vec3 head = foot + engine::kUp * 9.0f;
            Add("Structure", Placed(Cylinder(0.35f, 0.25f, 9.0f, 5), foot), kDarkSteel);
            const Vec3 tie[] = {head, section.At(0.5f, front.x + 1.0f, front.y + kThickness)};
            const float radius = 0.12f;
            Add("Structure", Tube(tie, std::span(&radius, 1), 4, false), kDarkSteel);
            return;
        }
        case RoofShape::Vaults: {
            // A barrel vault over each bay, so that the edge scallops along the stands.
            constexpr float kRise = 2.6f;
            constexpr int kColumns = 6;
            const auto vault = [&](float lift) {
                // Here u runs across the bay and v from the crown to the eaves. The sine is zero
                // at both sides, so neighbouring bays meet at the same height, and the arch rises
                // 1.3 m at the back and the full 2.6 m at the front. `lift` is captured by value
                // because the outer call has returned before Surface uses it.
                return [&section, crown, eaves, lift](float u, float v) {
                    const Vec2 at = engine::Lerp(crown, eaves, v);
                    return section.At(u, at.x, at.y + lift + kRise * std::sin(u * engine::kPi) * (0.5f + 0.5f * v));
                };
            };
            // One metre of depth, taken from back to front, gives the direction the front edge has
            // to face.
            const Vec3 towardsField = section.At(0.5f, 0, 0) - section.At(0.5f, 1, 0);
            Add("Structure", Facing(Surface(kColumns, 1, vault(kThickness)), engine::kUp), _plan.roofColor);
            Add("Structure", Facing(Surface(kColumns, 1, vault(0)), -engine::kUp), underside);
            MeshData edge = Surface(kColumns, 1, [&](float u, float v) {
                // Follows the arch at its full height, as both surfaces do at v = 1, so it closes
                // the gap between them.
                return section.At(u, eaves.x, eaves.y + v * kThickness + kRise * std::sin(u * engine::kPi));
            });
            Add("Structure", Facing(std::move(edge), towardsField), fascia);
            return;
        }
        case RoofShape::Gables: {
            // A pitched roof over each bay, its gable looking at the field.
            const float ridge = crown.y + kThickness + std::min(section.WidthAt(crown.x), 20.0f) * 0.28f;
            const Vec3 backLeft = section.At(0, crown.x, crown.y + kThickness);
            const Vec3 backRight = section.At(1, crown.x, crown.y + kThickness);
            const Vec3 frontLeft = section.At(0, eaves.x, crown.y + kThickness);
            const Vec3 frontRight = section.At(1, eaves.x, crown.y + kThickness);
            const Vec3 backTop = section.At(0.5f, crown.x, ridge);
            const Vec3 frontTop = section.At(0.5f, eaves.x, ridge);
            Add("Structure", TwoSided(Quad(backLeft, frontLeft, frontTop, backTop)), _plan.roofColor);
            Add("Structure", TwoSided(Quad(frontRight, backRight, backTop, frontTop)), Shaded(_plan.roofColor, 0.85f));
            Add("Structure", section.Band(crown, {eaves.x, crown.y}), underside);
            MeshData gable;
            gable.positions = {frontLeft, frontTop, frontRight};
            gable.uvs = {{0, 0}, {0.5f, 1}, {1, 0}};
            gable.submeshes = {{0, 1, 2}};
            gable.RecalculateNormals();
            Add("Structure", TwoSided(gable), index % 2 == 0 ? fascia : _plan.primary);
            Add("Structure", TwoSided(section.Band({eaves.x, crown.y}, {eaves.x, crown.y + kThickness})), fascia);
            return;
        }
    }
}

// Draws the rows as one slanting sheet whose picture shows the seats, adds the aisles and then
// seats the fans on the same deck.
void ParkBuilder::BuildSeats(const Section& section, const Deck& deck) {
    const Vec2 back = deck.Back();
    MeshData slope = section.Band(deck.front, back);
    const Vec3 middle = section.At(0.5f, 0, 0);
    const Vec3 across = engine::Normalized(section.At(1, back.x, 0) - section.At(0, back.x, 0));
    for (size_t i = 0; i < slope.positions.size(); ++i) {
        const Vec3& corner = slope.positions[i];
        // Counts seats sideways from the section's middle and rows upwards from its front, so one
        // repeat of the picture is one seat in one row. On 16 rows v ends at 16.
        slope.uvs[i] = {engine::Dot(corner - middle, across) / kSeatWidth, (corner.y - deck.front.y) / deck.rise};
    }
    Add("Seats", slope);

    // Half an aisle runs up each side.
    const Vec3 lift(0, 0.06f, 0);
    for (const float side : {0.0f, 1.0f}) {
        const Vec3 foot = section.At(side, deck.front.x, deck.front.y) + lift;
        const Vec3 head = section.At(side, back.x, back.y) + lift;
        // The strip keeps inside its section: from 0 to 0.45 m at the left side and from -0.45 to
        // 0 at the right. Together with its neighbour's it makes an aisle of 0.9 m.
        const Vec3 left = across * (side == 0.0f ? 0.0f : -kAisleHalfWidth);
        const Vec3 right = left + across * kAisleHalfWidth;
        Add("Structure", Quad(foot + left, head + left, head + right, foot + right), kConcrete);
    }
    BuildFans(section, deck);
}

// Lets SeatLayout place the seats in metres, then bends them onto the section and adds a panel for
// each to _fans. The random draws come in a fixed order for each seat, so one more or fewer
// changes all fans after it.
void ParkBuilder::BuildFans(const Section& section, const Deck& deck) {
    const float firstDepth = deck.front.x + kRowDepth / 2;
    // How much wider each row is than the one in front.
    const float widening = section.WidthAt(firstDepth + kRowDepth) - section.WidthAt(firstDepth);
    game::SeatLayout layout;
    // Both half aisles are taken off first: 10 m leaves 9.1 m, or 11 seats.
    layout.seatsInRow = engine::RoundToInt((section.WidthAt(firstDepth) - 2 * kAisleHalfWidth) / kSeatWidth);
    layout.numberOfRows = deck.rows;
    layout.spaceBetweenSeats = kSeatWidth;
    layout.spaceBetweenRows = kRowDepth;
    layout.changeInHeight = deck.rise;
    layout.seatingDirection = game::SeatLayout::eSeatDirection::Center;
    // The number of rows it takes to gain one seat's width: at 0.3 m a row 0.85 / 0.3 is rounded
    // up to 3. Sections with nearly parallel sides get 0, which also avoids dividing by almost
    // nothing.
    layout.rowsPerExpansion = std::abs(widening) < 0.01f ? 0 : engine::CeilToInt(kSeatWidth / widening);
    layout.XOffset = 0;
    layout.YOffset = deck.front.y + deck.rise / 2;
    // The layout's z runs against the depth, so the sign is turned here and turned back for each
    // seat.
    layout.ZOffset = -firstDepth;

    for (const game::SeatLayout::Seat& seat : layout.LayOutSeats()) {
        const float depth = -seat.position.z;
        const float sideways = seat.position.x + _random.Range(-0.14f, 0.14f);
        const float size = kFanSize * _random.Range(0.92f, 1.08f);
        // Changes metres from the middle into a share of the width at that depth: 2 m to the side
        // in a row of 10 m is 0.7.
        const Vec3 foot = section.At(0.5f + sideways / section.WidthAt(depth), depth, seat.position.y - 0.1f);
        // The height is dropped, so each fan turns on the spot and the lean below is the same for
        // all.
        const Vec3 away = (foot - kFocalPoint) * Vec3(1, 0, 1);
        // Leaning back, the fans still fill the stands for a camera that looks down on them.
        const Quat pose = engine::LookRotation(away) * engine::FromEuler(kFanLeanDegrees, 0, 0);
        // The colour carries three dice for the shader: which fan, whether the seat is taken, and a shade.
        _fans.push_back(Painted(Panel(foot + pose * engine::kUp * (size / 2), Vec2(size), pose),
                                {_random.Value(), _random.Value(), _random.Value(), 1.0f}));
    }
}

// Closes both ends of a run with a wall cut to `profile`, whose points are depth and height. The
// run must hold at least one section. A facadeTile with a positive x makes it a facade and sets
// the size of one repeat.
void ParkBuilder::BuildEndWalls(std::span<const Section> run, const std::vector<Vec2>& profile, Color color,
                                Vec2 facadeTile) {
    const bool isFacade = facadeTile.x > 0;
    for (const bool isLeft : {true, false}) {
        const Section& section = isLeft ? run.front() : run.back();
        // The outline is first laid flat on the ground; the loop below then reads x as depth and z
        // as height to stand it up at the section's end. The normals from the flat shape no longer
        // fit after that.
        MeshData wall = Polygon(profile);
        for (Vec2& uv : wall.uvs) {
            uv = isFacade ? uv / facadeTile : uv;
        }
        for (Vec3& position : wall.positions) {
            // Just inside the end, so that two runs that meet do not share a plane.
            position = section.At(isLeft ? 0.004f : 0.996f, position.x, position.z);
        }
        wall.RecalculateNormals();
        const char* part = isFacade ? "Facade" : "Structure";
        Add(part, wall, color);
        // Added a second time the other way round, so that the wall is seen from both sides.
        wall.Flip();
        Add(part, wall, color);
    }
}

// Builds a planted slope behind the wall with a screen at its back. Over a 3 m wall a garden
// climbs from 2.6 to 6.1 m and its screen ends at 7.1 m, while the batter's eye has a shorter
// slope and a screen up to 11 m whatever the wall's height.
void ParkBuilder::BuildGarden(std::span<const Section> run, float height, bool isBattersEye) {
    const Color lawn = Shaded(_plan.grass, isBattersEye ? 0.62f : 0.9f);
    const Color screen = isBattersEye ? _plan.battersEyeColor : Color::FromRgb(0x173B2A);
    const Vec2 foot(kFirstRowDepth, height - 0.4f);
    const Vec2 crest = foot + (isBattersEye ? Vec2(13.0f, 2.5f) : Vec2(20.0f, 3.5f));
    const Vec2 top(crest.x, isBattersEye ? 11.0f : crest.y + 1.0f);
    for (const Section& section : run) {
        Add("Structure", section.Band({foot.x, 0}, foot), screen);
        Add("Structure", section.Band(foot, crest), lawn);
        Add("Wall", MappedTo(section.Band(crest, top), {0, 0}, {2, 1}), isBattersEye ? screen : _plan.masonry);
        Add("Structure", section.Band(top, {top.x, 0}), Shaded(_plan.masonry, 0.8f));
        // One tree for about 3.5 m of width at the crest. A narrow section can get none, and then
        // the division below is not reached.
        const int trees = engine::RoundToInt(section.WidthAt(crest.x) / 3.5f);
        for (int i = 0; i < trees; ++i) {
            // Keeps trees off the lower part of the slope, where the flower bed lies between 0.1
            // and 0.2. The same value makes those further up taller, by up to 1.7 m.
            const float t = _random.Range(0.45f, 0.85f);
            const Vec2 place = engine::Lerp(foot, crest, t);
            const float across = (static_cast<float>(i) + 0.5f) / static_cast<float>(trees);
            // Sunk by 0.3 m so that the foot does not hover over the slope.
            const Vec3 at = section.At(across, place.x, place.y - 0.3f);
            if (_plan.setting == ParkSetting::Desert) {
                BuildDesertPlant(at, _random.Range(3.0f, 4.5f) + 2 * t);
            } else if (_plan.setting == ParkSetting::Coast && (isBattersEye || i % 3 == 0)) {
                BuildPalm(at, _random.Range(5.5f, 7.5f) + 2 * t);
            } else {
                BuildTree("Structure", at, _random.Range(4.5f, 6.0f) + 2 * t);
            }
        }
        if (!isBattersEye && !section.IsWedge()) {
            BuildFlowerBed(section, engine::Lerp(foot, crest, 0.1f), engine::Lerp(foot, crest, 0.2f));
        }
    }
    BuildEndWalls(run, {{foot.x, 0}, foot, crest, {crest.x, 0}}, screen);
}

void ParkBuilder::BuildDesertPlant(Vec3 foot, float height) {
    // In a desert park the slopes hold red boulders and tall cactuses with an arm or two.
    const Color stone = Shaded(Color::FromRgb(0xB5653C), _random.Range(0.8f, 1.1f));
    // Somewhat under half of the plants are boulders, which ignore the height asked for.
    if (_random.Chance(0.45f)) {
        const Vec3 size(_random.Range(2.0f, 3.4f), _random.Range(1.2f, 2.2f), _random.Range(1.8f, 3.0f));
        Add("Structure", Faceted(Placed(Ellipsoid(size, 7, 4), foot + engine::kUp * (size.y * 0.3f))), stone);
        return;
    }
    const Color green = Shaded(Color::FromRgb(0x4F7A3A), _random.Range(0.85f, 1.1f));
    const float radius = 0.35f + 0.04f * height;
    Add("Structure", Placed(Cylinder(radius, radius * 0.8f, height, 6), foot), green);
    for (const float side : {-1.0f, 1.0f}) {
        // The left arm is always there; the right one is dropped four times in ten.
        if (side > 0 && _random.Chance(0.4f)) {
            continue;
        }
        // An arm ends at most at 0.55 + 0.35 = 0.9 of the height, so it stays below the top of the
        // trunk.
        const float elbow = height * _random.Range(0.35f, 0.55f);
        const float reach = radius * 2.4f;
        const Vec3 path[] = {foot + Vec3(0, elbow, 0), foot + Vec3(side * reach, elbow + 0.3f, 0),
                             foot + Vec3(side * reach, elbow + height * 0.35f, 0)};
        const float radii[] = {radius * 0.7f, radius * 0.7f, radius * 0.6f};
        Add("Structure", Tube(path, radii, 5, true), green);
    }
}

// `front` and `back` are depth and height on the garden's slope. The bed stops short of both sides
// of the section by 12 percent of its width.
void ParkBuilder::BuildFlowerBed(const Section& section, Vec2 front, Vec2 back) {
    // Low clumps on a bed of soil that follows the slope, in the club's colours between green leaves.
    constexpr Vec2 kDome[] = {{1.0f, -0.3f}, {0.8f, 0.65f}, {0.0f, 1.0f}};
    constexpr float kSpacing = 0.95f;
    constexpr float kEnds = 0.12f;
    const Vec2 lift(0, 0.03f);
    Add("Structure", section.Band(front + lift, back + lift, kEnds, 1.0f - kEnds), Color::FromRgb(0x4E3626));
    // Pale colours read as stones from afar, so the most vivid of the club's colours is planted.
    const auto vividness = [](Color color) {
        // The gap between the strongest and the weakest channel: grey and white give 0, a pure red
        // 1. On a tie the earlier colour stays, beginning with the primary.
        return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
    };
    Color flowers = _plan.primary;
    for (const Color color : {_plan.secondary, _plan.accent}) {
        flowers = vividness(color) > vividness(flowers) ? color : flowers;
    }
    const Color leaves = Color::FromRgb(0x2F6B2E);
    // Made once at unit size and scaled for each clump. Its edge reaches below its origin, which
    // hides the gap on the slope.
    const MeshData dome = Lathe(kDome, 5);
    const Vec2 middle = engine::Lerp(front, back, 0.5f);
    // The bed covers 0.76 of the width, so a section 10 m wide gets 7.6 / 0.95 = 8 clumps.
    const int clumps = engine::RoundToInt(section.WidthAt(middle.x) * (1.0f - 2 * kEnds) / kSpacing);
    for (int i = 0; i < clumps; ++i) {
        const float across = kEnds + (1.0f - 2 * kEnds) * (static_cast<float>(i) + 0.5f) / static_cast<float>(clumps);
        // Clumps take turns between a front and a back row, and every third one is leaves.
        const Vec2 place = engine::Lerp(front, back, i % 2 == 0 ? 0.32f : 0.68f);
        const float size = _random.Range(0.65f, 0.85f);
        const Color color = i % 3 == 2 ? leaves : flowers;
        Add("Structure",
            Placed(dome, section.At(across, place.x, place.y), engine::kNoRotation, Vec3(size, size * 0.7f, size)),
            Shaded(color, _random.Range(0.85f, 1.1f)));
    }
}

void ParkBuilder::BuildScoreboardFrame() {
    // The panels of stadium/scoreboard.json hang a little in front of it.
    constexpr Vec2 kScreenSize{48.0f, 20.0f};
    constexpr float kCentreHeight = 27.0f;
    const Vec2 place = AtBearing(0, kScoreboardDistance);
    const Quat facing = FacingPlate(place);
    // Places parts from the screen's centre, 27 m up, with x along the board, y up and z away from
    // the plate. Parts are layered by z: the frame's front is at 0.8, the dark border at 0.6 and
    // the screen at 0.5.
    const auto at = [&](float x, float y, float z) { return OnGround(place, kCentreHeight) + facing * Vec3(x, y, z); };
    const float top = kScreenSize.y / 2;
    Add("Structure", Placed(Box(Vec3(kScreenSize + 2.0f, 2.0f)), at(0, 0, 1.8f), facing), _plan.primary);
    // The sign and the screen share one picture: the sign across its top, the screen below.
    const float signShare = kNameSignPicture.y / (kNameSignPicture.y + kScreenPicture.y);
    Add("Structure", Panel(at(0, 0, 0.6f), kScreenSize + 0.4f, facing), Color::FromRgb(0x060B16));
    Add("NameSign", MappedTo(Panel(at(0, 0, 0.5f), kScreenSize, facing), {0, 0}, {1, 1 - signShare}));
    Add("Structure", Placed(Box({33.0f, 5.0f, 1.6f}), at(0, top + 3.3f, 1.8f), facing), _plan.secondary);
    Add("NameSign", MappedTo(Panel(at(0, top + 3.3f, 0.7f), {32.0f, 4.0f}, facing), {0, 1 - signShare}, {1, 1}));
    for (const float x : {-20.0f, -7.0f, 7.0f, 20.0f}) {
        // The legs reach from the ground to the centre of the screen, where the frame hides their
        // tops.
        Add("Structure", Placed(Box({1.4f, kCentreHeight, 1.4f}), at(x, -kCentreHeight / 2, 2.0f), facing), kDarkSteel);
    }
    for (const float side : {-1.0f, 1.0f}) {
        BuildFlag(at(side * 23.5f, top + 1, 1.8f), _plan.accent);
        BuildFlag(at(side * 19.5f, top + 1, 1.8f), _plan.secondary);
    }
    int advert = _random.Range(0, kAdvertGrid * kAdvertGrid);
    Add("Structure", Placed(Box({kScreenSize.x + 2, 3.6f, 1.6f}), at(0, -top - 2.8f, 1.8f), facing), kDarkSteel);
    for (const float x : {-18.0f, -6.0f, 6.0f, 18.0f}) {
        // Four boards 11.4 m wide at steps of 12 m leave gaps of 0.6 m and fit the 50 m beam.
        Add("Ribbon", WithAdvert(Panel(at(x, -top - 2.8f, 0.7f), {11.4f, 2.85f}, facing), advert++));
    }
}

// Adds a pole of 5 m and a pennant that streams the same way on all flags, towards +x and -z; the
// random phase alone makes each ripple its own.
void ParkBuilder::BuildFlag(Vec3 foot, Color color) {
    constexpr float kHeight = 5.0f;
    Add("Structure", Placed(Cylinder(0.08f, 0.05f, kHeight, 4), foot), engine::kWhite);
    const float phase = _random.Range(0.0f, 6.0f);
    MeshData pennant = Surface(4, 1, [&](float u, float v) {
        // Grows with the distance from the pole, so the pennant stays fixed to it at u = 0.
        const float ripple = 0.25f * u * std::sin(u * 7.0f + phase);
        const Vec3 tip = Vec3(2.0f * u + ripple, 0, -2.0f * u + ripple);
        // The pennant narrows from 1.5 m at the pole to 0.15 m at its tip, which also hangs 0.3 m
        // lower.
        return foot + tip + engine::kUp * (kHeight - 0.8f + (v - 0.5f) * 1.5f * (1.0f - 0.9f * u) - 0.3f * u * u);
    });
    Add("Structure", pennant, color);
    pennant.Flip();
    Add("Structure", pennant, color);
}

}  // namespace bake
