#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/math.h"

namespace bake {

class Context;

/// What surrounds a park.
ENGINE_ENUM(ParkSetting, City, Harbor, Coast, Plains, Forest, Mountains, Desert);
ENGINE_ENUM(Mowing, Stripes, Diagonals, Checks, Diamonds, Rings, Rays, Waves, Arcs, Plaid);
ENGINE_ENUM(LandmarkShape, Box, Column, Ball, Hoop, Roof, Sail, Hull, Hill, Dome, Spire, Truss, Arch);
/// What the outer walls of the stands are made of.
ENGINE_ENUM(Facade, Arches, Glass, Columns, Brick);
/// The shape of the roofs over the upper deck and the bleachers.
ENGINE_ENUM(RoofShape, Canopy, Cantilever, Vaults, Gables, Sawtooth);
/// What stands behind the centre-field wall, where the batter picks up the pitch: a slope of lawn and trees, a wall of
/// ivy, a face of rock, a wood of pines, or a dark restaurant with a glazed front.
ENGINE_ENUM(BattersEye, Lawn, Ivy, Rock, Pines, Terrace);
/// How the floodlights stand: two legs with braces, one round pole, a slim mast with a tall bank, a tapering pylon, or
/// banks along the front of the grandstand's roof with masts only in the outfield.
ENGINE_ENUM(LightTowerBuild, Lattice, Pole, Mast, Pylon, Roof);
/// The seats of the stands: folding chairs, long benches of slats, high moulded buckets, or padded club seats between
/// dark armrests.
ENGINE_ENUM(SeatStyle, Chairs, Benches, Buckets, Club);
/// The glazing of the suites and the restaurant: one pane to a bay, tall panes between mullions, or glass behind a
/// balcony rail under a canopy.
ENGINE_ENUM(SuiteStyle, Panes, Mullions, Balconies);
/// What faces the walls round the field: padded panels, brick, painted boards, dressed stone, or ivy.
ENGINE_ENUM(WallFacing, Pads, Brick, Boards, Stone, Ivy);

/// One solid of a landmark, in metres from the middle of its foot, with -z towards the field.
struct LandmarkPiece {
    ENGINE_DESCRIBED(LandmarkPiece);

    LandmarkShape shape = LandmarkShape::Box;
    /// The middle of the piece's underside; of a ball or hoop, its centre.
    engine::Vec3 at = engine::kZero;
    /// A column's is its lower radius, height and upper radius; a hoop's its radius and thickness; a sail's its width,
    /// height and how far the wind fills it; a hull's its length, depth and beam. A hill and a dome stand on their
    /// middle with these radii; a spire is a pointed prism of that radius, height and number of sides; a truss a
    /// braced tower of that width at its foot, height and width at its head; an arch a half hoop of that radius, the
    /// thickness of its rib and its depth.
    engine::Vec3 size = engine::kOne;
    engine::Vec3 turn = engine::kZero;
    engine::Color color = engine::kWhite;
    /// Lit at night.
    bool glows = false;
    /// Each further copy is moved by `step` and turned by `spin` about `pivot`.
    int copies = 1;
    engine::Vec3 step = engine::kZero;
    engine::Vec3 spin = engine::kZero;
    engine::Vec3 pivot = engine::kZero;
};

/// One row of content/parks/parks.json. Lists run from left field to right field.
struct ParkPlan {
    ENGINE_DESCRIBED(ParkPlan);

    std::string code;
    /// To the left pole, left centre, centre, right centre and the right pole.
    std::array<float, 5> fence{};
    /// Straight walls between those five points, in place of a curve.
    bool angled = false;
    /// Of the four walls between them.
    std::array<float, 4> heights{};
    /// Rows of seats beyond the left and the right wall; none makes a garden.
    std::array<int, 2> bleachers{};
    std::array<bool, 2> upperBleachers{};
    /// How far from the plate the upper deck runs along the lines; none leaves a park of one deck.
    float upperDeckReach = 70.0f;
    /// Rows of the upper deck.
    int upperRows = 12;
    /// A third deck over the upper one, along the lines as far as half the upper deck's reach beyond the plate.
    bool thirdDeck = false;
    bool roof = true;
    RoofShape roofShape = RoofShape::Canopy;
    engine::Color roofColor = engine::Color::FromRgb(0xDCDFE3);
    /// A roof over the left and the right bleachers.
    std::array<bool, 2> bleacherRoofs{};
    Mowing mowing = Mowing::Stripes;
    /// The width of a pair of mown bands, and how strongly they differ (1 as most parks).
    float mowingWidth = 7.3f;
    float mowingStrength = 1.0f;
    /// A strip of clay from the plate to the mound.
    bool moundPath = false;
    engine::Color grass;
    engine::Color clay;
    /// The face of the field's wall when it is padded or boarded (brick and stone take the masonry's colour, ivy its
    /// leaves'); in every park also the wall's caps in foul ground and its back, the visitors' dugout and the fronts of
    /// the decks.
    engine::Color wall;
    engine::Color seats;
    engine::Color masonry;
    Facade facade = Facade::Arches;
    BattersEye battersEye = BattersEye::Lawn;
    /// Of the screen, the ivy, the rock or the restaurant's front.
    engine::Color battersEyeColor = engine::Color::FromRgb(0x173B2A);
    LightTowerBuild lightTowers = LightTowerBuild::Lattice;
    SeatStyle seatStyle = SeatStyle::Chairs;
    SuiteStyle suiteStyle = SuiteStyle::Panes;
    WallFacing wallFacing = WallFacing::Pads;
    ParkSetting setting = ParkSetting::City;
    std::string landmark;
    /// Degrees to the right of centre field.
    float landmarkBearing = 24.0f;

    // From the club and the landmark table.
    std::string name;
    std::string place;
    std::string nickname;
    engine::Color primary;
    engine::Color secondary;
    engine::Color accent;
    std::vector<LandmarkPiece> landmarkPieces;
};

std::vector<ParkPlan> ReadParkPlans(Context& context);

}  // namespace bake
