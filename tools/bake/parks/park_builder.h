#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/parks/wall_ring.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"

namespace bake {

/// The crowd is cut into so many meshes, so that what is out of view is not drawn.
inline constexpr int kCrowdSectors = 8;
/// The adverts' picture is a grid of this many each way.
inline constexpr int kAdvertGrid = 4;
inline constexpr float kScoreboardDistance = 152.7f;
inline constexpr int kOutlineBearings = 120;
/// How far behind the wall the stands of two decks of the usual rows reach.
inline constexpr float kUsualStandsDepth = 34.0f;
/// The picture of the name sign holds the sign at its top and, below it, what the screen shows before a match.
inline constexpr Vec2 kNameSignPicture{1024.0f, 128.0f};
inline constexpr Vec2 kScreenPicture{1024.0f, 432.0f};

inline constexpr Color kConcrete = Color::FromRgb(0xB9B6AE);
inline constexpr Color kDarkSteel = Color::FromRgb(0x2A3140);
inline constexpr Color kLineYellow = Color::FromRgb(0xFFD21F);

/// Builds the meshes of one park: one for each material or collider of content/parks/stadium.json.
class ParkBuilder {
public:
    ParkBuilder(const ParkPlan& plan, uint32_t seed) : _plan(plan), _ring(plan), _random(seed) {}

    std::vector<MeshData> Build();

private:
    /// A bank of seats behind the wall.
    struct Deck {
        Vec2 Back() const;

        /// The depth and height of its front edge.
        Vec2 front;
        int rows = 0;
        float rise = 0;
    };

    void Add(const std::string& part, const MeshData& mesh, Color color = engine::kWhite);

    // park_builder_field.cpp
    void BuildGround();
    void BuildGroundColliders();
    void BuildBases();
    void BuildWall();
    void BuildWallCollider();
    void BuildWallSigns();
    void BuildDistanceSign(const Section& section, float across);
    void BuildFoulPoles();
    void BuildDugout(const std::string& part, Color color);
    /// The rolled tarp that lies along the wall in foul ground past first base, which a ball may strike, and the block
    /// that stands for it in the ball's collisions.
    void BuildTarp();

    /// The tint of the wall's facing: the park's wall colour on pads and boards, its masonry on brick and stone, the
    /// green of leaves on ivy.
    Color WallColor() const;

    // park_builder_stands.cpp
    void BuildStands();
    void BuildLowerDeck(std::span<const Section> run, const Deck& deck);
    /// Sections nearer the plate than `coveredReach` carry another deck, so they have no roof of their own.
    Deck BuildUpperDeck(std::span<const Section> run, const Deck& lower, int rows, float rise,
                        float coveredReach = 0.0f);
    /// How far the deepest stands reach behind the wall.
    float StandsDepth() const;
    void BuildSeats(const Section& section, const Deck& deck);
    /// A roof over a deck that has none above it: the bleachers, or the only deck of a small park.
    void BuildLowerRoof(std::span<const Section> run, const Deck& deck);
    /// A roof from the top of the back wall at `crown` (depth, height) that reaches so far towards the field.
    void BuildRoof(const Section& section, Vec2 crown, float reach, int index);
    void BuildFans(const Section& section, const Deck& deck);
    /// A tile, in metres, shows the arcade of the facade on them in place of a plain paint.
    void BuildEndWalls(std::span<const Section> run, const std::vector<Vec2>& profile, Color color,
                       Vec2 facadeTile = Vec2(0));
    void BuildGarden(std::span<const Section> run, float height, bool isBattersEye);
    // park_builder_backdrop.cpp
    /// What stands behind the centre-field wall, after the park's plan.
    void BuildBattersEye(std::span<const Section> run, float height);
    void BuildIvyWall(std::span<const Section> run);
    void BuildRockFace(std::span<const Section> run, float height);
    void BuildPineWood(std::span<const Section> run, float height);
    void BuildTerrace(std::span<const Section> run);
    void BuildFlowerBed(const Section& section, Vec2 front, Vec2 back);
    void BuildDesertPlant(Vec3 foot, float height);
    /// A palm of a coast park: a leaning, curving trunk under a crown of drooping fronds.
    void BuildPalm(Vec3 foot, float height);
    void BuildLightTower(Vec2 place, float height, LightTowerBuild build);
    /// A bank of lamps hung under the front edge of a roof, aimed down at the field.
    void BuildRoofLamps(const Section& section, Vec2 eaves);
    void BuildScoreboardFrame();
    void BuildFlag(Vec3 foot, Color color);

    // park_builder_surroundings.cpp
    void BuildLandscape();
    void BuildHorizon();
    void BuildSkyline(int count, float tallest);
    void BuildWoods(int count);
    void BuildTree(const std::string& part, Vec3 foot, float height);
    void BuildTree(const std::string& part, Vec3 foot, float height, bool isConifer);
    void BuildLandmark();
    /// Blocks of houses and offices on a grid of streets around the park.
    void BuildStreets(int blocks, int storeys);
    bool IsWater(Vec2 point) const;
    /// How far the stands reach from the middle of the park at each of `kOutlineBearings` bearings.
    std::vector<float> StandsOutline() const;
    /// A random dry place outside the stands and clear of the landmark.
    Vec2 FindPlot(float bearingReach, float nearest, float farthest);

    const ParkPlan& _plan;
    WallRing _ring;
    engine::RandomStream _random;
    engine::OrderedMap<std::string, MeshData> _parts;
    /// Neighbours follow one another.
    std::vector<MeshData> _fans;
};

inline Color Shaded(Color color, float brightness) {
    return (color * brightness).WithAlpha(1.0f);
}

/// The mesh turned, if need be, so that it looks along `direction` on the whole.
MeshData Facing(MeshData mesh, Vec3 direction);

/// An upright quad about `centre` that looks along -z once turned.
MeshData Panel(Vec3 centre, Vec2 size, Quat rotation);

/// Shows one cell of the adverts' picture.
MeshData WithAdvert(MeshData quad, int advert);

}  // namespace bake
