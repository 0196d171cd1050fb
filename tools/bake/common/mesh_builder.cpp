/*
 * Builds meshes from grids, rings, outlines and cube faces, and reworks finished ones. GridOf lays
 * out vertices and triangles for surfaces, lathes, lofts, strips and rounded boxes; a cylinder is
 * a tube, and a tube is a loft through rings placed along a path. Polygon and Prism cut outlines
 * into triangles by clipping ears. Throughout, a triangle a, b, c faces along cross(b - a, c - a),
 * and the order of corners, rings and outlines follows from that. Vertex attributes are parallel
 * lists, so whatever picks or drops vertices must treat them alike.
 */
#include "bake/common/mesh_builder.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace bake {
namespace {

using IndexList = std::vector<std::uint32_t>;

constexpr float kFullTurnRadians = 2.0f * std::numbers::pi_v<float>;
/// Relative to the size of the mesh.
constexpr float kLargestSimplifyError = 0.25f;

// Calls `position` once per vertex, row by row, in the order the vertices are stored. RoundedBox
// relies on that to collect its normals.
MeshData GridOf(int columns, int rows, const std::function<Vec3(int column, int row)>& position) {
    MeshData mesh;
    IndexList& indices = mesh.submeshes.emplace_back();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            // A row holds columns + 1 vertices: with 3 columns, vertex 5 has vertex 9 above it.
            const std::uint32_t above = here + columns + 1;
            mesh.positions.push_back(position(column, row));
            mesh.uvs.emplace_back(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
            // The last row and column only close the cells before them and start none of their
            // own.
            if (row < rows && column < columns) {
                indices.insert(indices.end(), {here, above, above + 1, here, above + 1, here + 1});
            }
        }
    }
    mesh.RecalculateNormals(true);
    return mesh;
}

Vec3 CentreOfRing(const std::vector<Vec3>& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vec3(0.0f)) / static_cast<float>(ring.size());
}

/// A fan that faces along cross(ring[i] - centre, ring[i + 1] - centre).
MeshData CapOfRing(const std::vector<Vec3>& ring, float v) {
    MeshData cap;
    cap.positions = ring;
    cap.positions.push_back(CentreOfRing(ring));
    cap.uvs.assign(cap.positions.size(), Vec2(0.5f, v));
    const auto count = static_cast<std::uint32_t>(ring.size());
    IndexList& indices = cap.submeshes.emplace_back();
    for (std::uint32_t i = 0; i < count; ++i) {
        // The centre was added last, so its index is `count`. The modulo closes the fan: a ring of
        // four ends with triangle 4, 3, 0.
        indices.insert(indices.end(), {count, i, (i + 1) % count});
    }
    cap.RecalculateNormals();
    return cap;
}

/// Negative when a closed mesh is inside out.
float SignedVolumeOf(const MeshData& mesh) {
    const IndexList indices = mesh.Triangles();
    // The sum for a closed mesh does not depend on this point, and one on the mesh keeps the terms
    // small. The mesh must have a vertex.
    const Vec3 origin = mesh.positions.front();
    float volume = 0.0f;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        volume += glm::dot(mesh.positions[indices[i]] - origin, glm::cross(mesh.positions[indices[i + 1]] - origin,
                                                                           mesh.positions[indices[i + 2]] - origin));
    }
    // This is six times the volume, which is enough for its sign.
    return volume;
}

/// Positive when a, b, c turn clockwise as seen from above.
float TurnFromAbove(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle, with the second coordinate taken as z: (0, 0), (0,
    // 1), (1, 1) gives 1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

std::vector<Vec2> ClockwiseFromAbove(std::span<const Vec2> outline) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    float area = 0.0f;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        // In a concave outline some triangles of this fan count negative, and the sum still comes
        // to twice the outline's signed area.
        area += TurnFromAbove(points[0], points[i], points[i + 1]);
    }
    if (area < 0.0f) {
        std::ranges::reverse(points);
    }
    return points;
}

bool IsEar(const std::vector<Vec2>& points, const IndexList& remaining, Vec2 a, Vec2 b, Vec2 c) {
    // A corner that bends inwards or runs straight has no triangle to cut off.
    if (TurnFromAbove(a, b, c) <= 0.0f) {
        return false;
    }
    return std::ranges::none_of(remaining, [&](std::uint32_t index) {
        const Vec2 p = points[index];
        // Compared by position rather than index, so another point at the same place as a corner
        // does not block the ear. Points on the triangle's edge count as inside.
        return p != a && p != b && p != c && TurnFromAbove(a, b, p) >= 0.0f && TurnFromAbove(b, c, p) >= 0.0f &&
               TurnFromAbove(c, a, p) >= 0.0f;
    });
}

// Expects a clockwise outline. A square gives 3, 0, 1 and then 1, 2, 3.
IndexList ClipEars(const std::vector<Vec2>& points) {
    IndexList remaining(points.size());
    std::iota(remaining.begin(), remaining.end(), 0u);
    IndexList triangles;
    std::size_t at = 0;
    // The misses count corners tried since the last change. A full round without an ear ends the
    // loop, so an outline that crosses itself returns the triangles found so far instead of
    // looping forever.
    for (std::size_t misses = 0; remaining.size() >= 3 && misses < remaining.size();) {
        const std::size_t count = remaining.size();
        at %= count;
        const std::uint32_t a = remaining[(at + count - 1) % count];
        const std::uint32_t b = remaining[at];
        const std::uint32_t c = remaining[(at + 1) % count];
        // A repeated point spans no area and could never be an ear, so it is dropped without a
        // triangle.
        if (points[a] == points[b]) {
            remaining.erase(remaining.begin() + at);
            misses = 0;
        } else if (IsEar(points, remaining, points[a], points[b], points[c])) {
            triangles.insert(triangles.end(), {a, b, c});
            remaining.erase(remaining.begin() + at);
            misses = 0;
        } else {
            ++misses;
        }
        // After a cut this skips the next corner, which spreads the triangles around the outline
        // instead of fanning them from one point.
        ++at;
    }
    return triangles;
}

template <typename T>
void PickValues(std::vector<T>& values, const IndexList& picks) {
    // An empty list means the mesh lacks this attribute, and it has to stay empty.
    if (values.empty()) {
        return;
    }
    std::vector<T> picked;
    for (const std::uint32_t index : picks) {
        picked.push_back(values[index]);
    }
    values = std::move(picked);
}

// Makes vertex i a copy of old vertex picks[i]; a pick may repeat. The submeshes still hold old
// numbers afterwards, so the caller has to renumber them.
void PickVertices(MeshData& mesh, const IndexList& picks) {
    // Taken before the positions are replaced, because the picks refer to the old numbering and
    // the blend shapes have to be spread to match it.
    const std::size_t vertexCount = mesh.positions.size();
    PickValues(mesh.positions, picks);
    PickValues(mesh.normals, picks);
    PickValues(mesh.uvs, picks);
    PickValues(mesh.uvs2, picks);
    PickValues(mesh.colors, picks);
    PickValues(mesh.boneWeights, picks);
    for (engine::BlendShape& shape : mesh.blendShapes) {
        shape = shape.Spread(vertexCount);
        PickValues(shape.positions, picks);
        PickValues(shape.normals, picks);
    }
}

// Numbers vertices by first use: indices 7, 2, 7 become 0, 1, 0 with picks 7, 2. The map is shared
// by the submeshes, so a vertex they have in common stays one vertex.
void DropUnusedVertices(MeshData& mesh) {
    std::vector<int> renumbered(mesh.positions.size(), -1);
    IndexList picks;
    for (IndexList& indices : mesh.submeshes) {
        for (std::uint32_t& index : indices) {
            if (renumbered[index] < 0) {
                renumbered[index] = static_cast<int>(picks.size());
                picks.push_back(index);
            }
            index = renumbered[index];
        }
    }
    PickVertices(mesh, picks);
}

/// Calls `face(normal, right, up)` for the six sides of a cube.
void ForEachCubeFace(const std::function<void(Vec3, Vec3, Vec3)>& face) {
    for (const Vec3& normal :
         {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0)}) {
        // On the top and bottom the y axis is parallel to the normal and the cross product would
        // be zero, so z serves as up.
        const Vec3 up = normal.y == 0.0f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        face(normal, glm::cross(normal, up), up);
    }
}

}  // namespace

// Corners run clockwise as seen from the front, starting at the one with uv (0, 0).
MeshData Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    MeshData mesh;
    mesh.positions = {a, b, c, d};
    mesh.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.submeshes = {{0, 1, 2, 0, 2, 3}};
    mesh.RecalculateNormals();
    return mesh;
}

MeshData Box(Vec3 size) {
    const Vec3 half = size * 0.5f;
    MeshData mesh;
    ForEachCubeFace([&](Vec3 normal, Vec3 right, Vec3 up) {
        // Faces do not share vertices, so each keeps its own flat normal and the edges stay sharp.
        mesh.Append(Quad((normal - right - up) * half, (normal - right + up) * half, (normal + right + up) * half,
                         (normal + right - up) * half));
    });
    return mesh;
}

// Takes the box shrunk by the radius and pushes its surface out again along rounded normals. Needs
// at least one corner step, which is a divisor, and a radius of at most half the shortest side.
// Beyond that the core is 0 and the radius alone sets the thickness.
MeshData RoundedBox(Vec3 size, float radius, int cornerSteps) {
    const Vec3 core = glm::max(size * 0.5f - radius, Vec3(0.0f));
    const int cells = 2 * cornerSteps + 1;
    // Each half of a face's grid lines fans out around one rounded edge.
    const auto sideOf = [&](int line) { return line <= cornerSteps ? -1.0f : 1.0f; };
    const auto leanOf = [&](int line) {
        return static_cast<float>(line <= cornerSteps ? line - cornerSteps : line - cornerSteps - 1) / cornerSteps;
    };
    MeshData mesh;
    ForEachCubeFace([&](Vec3 normal, Vec3 right, Vec3 up) {
        std::vector<Vec3> normals;
        MeshData face = GridOf(cells, cells, [&](int column, int row) {
            normals.push_back(glm::normalize(normal + right * leanOf(column) + up * leanOf(row)));
            return (normal + right * sideOf(column) + up * sideOf(row)) * core + normals.back() * radius;
        });
        // These replace the normals worked out per face. Neighbouring faces arrive at the same
        // normal along their common edge, so no seam shows in the shading.
        face.normals = normals;
        mesh.Append(face);
    });
    return mesh;
}

MeshData Ellipsoid(Vec3 radii, int segments, int rings) {
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = std::numbers::pi_v<float> * ring / rings;
        // Runs from the bottom pole to the top one, the direction in which Lathe faces outwards.
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    MeshData mesh = Lathe(profile, segments);
    // On a unit sphere a position is its own normal, so this must happen before the radii are
    // applied.
    mesh.normals = mesh.positions;
    return Placed(std::move(mesh), Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), radii);
}

MeshData Cylinder(float bottomRadius, float topRadius, float height, int segments) {
    // Stands on the origin and rises along y.
    return Tube(std::array{Vec3(0.0f), Vec3(0.0f, height, 0.0f)}, std::array{bottomRadius, topRadius}, segments);
}

MeshData Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& position) {
    return GridOf(columns, rows, [&](int column, int row) {
        return position(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
    });
}

// Turns a profile of (radius, height) points around the y axis, starting at -z. A profile listed
// from bottom to top faces outwards, and one listed from top to bottom faces inwards.
MeshData Lathe(std::span<const Vec2> profile, int segments) {
    return GridOf(segments, static_cast<int>(profile.size()) - 1, [&](int column, int row) {
        // The modulo puts the last column exactly on the first, which closes the seam, while its u
        // still reaches 1.
        const float angle = kFullTurnRadians * (column % segments) / segments;
        return Vec3(profile[row].x * std::sin(angle), profile[row].y, -profile[row].x * std::cos(angle));
    });
}

// Skins the rings in order. The result faces outwards whichever way the rings turn or follow each
// other.
MeshData Loft(std::span<const std::vector<Vec3>> rings, bool capEnds) {
    const auto fitsFirst = [&](const auto& ring) { return ring.size() >= 3 && ring.size() == rings.front().size(); };
    if (rings.size() < 2 || !std::ranges::all_of(rings, fitsFirst)) {
        throw std::invalid_argument("a loft needs two or more rings of equally many points");
    }
    const int points = static_cast<int>(rings.front().size());
    MeshData sides = GridOf(points, static_cast<int>(rings.size()) - 1,
                            [&](int column, int row) { return rings[row][column % points]; });
    MeshData lastCap = CapOfRing(rings.back(), 1.0f);
    // Both caps are fans of the same turn, so one must be flipped for them to face away from each
    // other.
    lastCap.Flip();
    MeshData closed = sides;
    closed.Append(CapOfRing(rings.front(), 0.0f));
    closed.Append(lastCap);

    // Only a closed mesh has a signed volume, so the caps are built for this test even when they
    // are not wanted in the result.
    const bool insideOut = SignedVolumeOf(closed) < 0.0f;
    MeshData mesh = std::move(capEnds ? closed : sides);
    if (insideOut) {
        mesh.Flip();
    }
    return mesh;
}

// Needs at least two path points, with neighbours apart from each other, and at least one radius.
MeshData Tube(std::span<const Vec3> path, std::span<const float> radii, int segments, bool capEnds) {
    std::vector<std::vector<Vec3>> rings;
    Vec3 side(0.0f);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // An inner point takes its direction from the points on both sides, so its ring tilts
        // halfway into the bend. The ends have a single neighbour to go by.
        const Vec3 along = glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        if (i == 0) {
            // The starting side must not be parallel to the path, so a path that sets out nearly
            // along z starts from y instead.
            side = std::abs(along.z) < 0.9f ? Vec3(0, 0, -1) : Vec3(0, 1, 0);
        }
        // Carrying the last ring's side forward keeps the tube from twisting.
        side = glm::normalize(side - along * glm::dot(side, along));
        const Vec3 across = glm::cross(side, along);
        // A shorter list of radii repeats its last entry, so one radius gives an even tube.
        const float radius = radii[std::min(i, radii.size() - 1)];
        std::vector<Vec3>& ring = rings.emplace_back();
        // The first point is not repeated at the end, as Loft closes the ring itself.
        for (int segment = 0; segment < segments; ++segment) {
            const float angle = kFullTurnRadians * segment / segments;
            ring.push_back(path[i] + (side * std::cos(angle) + across * std::sin(angle)) * radius);
        }
    }
    return Loft(rings, capEnds);
}

MeshData Strip(std::span<const Vec3> lower, std::span<const Vec3> upper) {
    if (lower.size() < 2 || lower.size() != upper.size()) {
        throw std::invalid_argument("a strip needs two lines of equally many points");
    }
    MeshData mesh = GridOf(static_cast<int>(lower.size()) - 1, 1,
                           [&](int column, int row) { return row == 0 ? lower[column] : upper[column]; });
    float distance = 0.0f;
    for (std::size_t i = 1; i < lower.size(); ++i) {
        // Makes u the length along the lower line, so a texture repeats evenly: points 2 apart get
        // 0, 2, 4.
        distance += glm::distance(lower[i - 1], lower[i]);
        mesh.uvs[i].x = distance;
        // The upper row is stored after the lower one. It takes the same u, which keeps the
        // texture upright even where that line is longer or shorter.
        mesh.uvs[lower.size() + i].x = distance;
    }
    return mesh;
}

// Makes a flat face at height y that looks up, whichever way the outline turns.
MeshData Polygon(std::span<const Vec2> outline, float y) {
    MeshData mesh;
    // The uvs are the outline's own points, so a texture is mapped in mesh units. They also feed
    // the positions and the triangles below, which keeps the three in one order.
    mesh.uvs = ClockwiseFromAbove(outline);
    for (const Vec2& point : mesh.uvs) {
        mesh.positions.emplace_back(point.x, y, point.y);
    }
    mesh.normals.assign(mesh.positions.size(), Vec3(0.0f, 1.0f, 0.0f));
    mesh.submeshes = {ClipEars(mesh.uvs)};
    return mesh;
}

// Adds walls to a Polygon at the top. The bottom stays open.
MeshData Prism(std::span<const Vec2> outline, float bottom, float top) {
    MeshData mesh = Polygon(outline, top);
    // Must be turned the same way as in Polygon. Seen from outside a wall, the next point of a
    // clockwise outline is on the left, which makes the walls face outwards.
    const std::vector<Vec2> points = ClockwiseFromAbove(outline);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 right = points[i];
        const Vec2 left = points[(i + 1) % points.size()];
        mesh.Append(
            Quad({left.x, bottom, left.y}, {left.x, top, left.y}, {right.x, top, right.y}, {right.x, bottom, right.y}));
    }
    return mesh;
}

MeshData Placed(MeshData mesh, Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // Scaling the rotation's columns applies the scale first, along the mesh's own axes, then the
    // rotation and last the move.
    mesh.Transform(engine::Mat4(engine::Vec4(turn[0] * scale.x, 0.0f), engine::Vec4(turn[1] * scale.y, 0.0f),
                                engine::Vec4(turn[2] * scale.z, 0.0f), engine::Vec4(position, 1.0f)));
    return mesh;
}

MeshData Painted(MeshData mesh, Color color) {
    mesh.colors.assign(mesh.positions.size(), color);
    return mesh;
}

MeshData MappedTo(MeshData mesh, Vec2 uvMin, Vec2 uvMax) {
    for (Vec2& uv : mesh.uvs) {
        // Expects uvs from 0 to 1: 0.25 mapped to the range 0.5 to 1 becomes 0.625.
        uv = uvMin + uv * (uvMax - uvMin);
    }
    return mesh;
}

MeshData BoundTo(MeshData mesh, int bone) {
    mesh.boneWeights.assign(mesh.positions.size(), StrongestWeights({{bone, 1.0f}}));
    return mesh;
}

MeshData Faceted(const MeshData& mesh) {
    MeshData faceted = mesh;
    // Gives each triangle corner a vertex of its own, so that no normal is shared between faces.
    PickVertices(faceted, mesh.Triangles());
    std::uint32_t next = 0;
    for (IndexList& indices : faceted.submeshes) {
        // The vertices now lie in the order of Triangles, so counting on through the submeshes
        // gives the new indices. This relies on Triangles listing the submeshes in their order.
        std::iota(indices.begin(), indices.end(), next);
        next += indices.size();
    }
    faceted.RecalculateNormals();
    return faceted;
}

MeshData Simplified(const MeshData& mesh, int triangles) {
    MeshData coarse = mesh;
    // Nothing to remove. This also keeps an empty mesh from reaching the division below.
    if (triangles >= mesh.TriangleCount()) {
        return coarse;
    }
    const float share = static_cast<float>(triangles) / mesh.TriangleCount();
    for (IndexList& indices : coarse.submeshes) {
        // Submeshes shrink by the same share, rounded down to whole triangles: 60 indices at 0.37
        // give 22, then 21.
        const auto target = static_cast<std::size_t>(indices.size() * share) / 3 * 3;
        // Works in place and returns the new index count. It stops early at the error limit, so
        // more triangles than asked for can remain.
        indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &mesh.positions[0].x,
                                        mesh.positions.size(), sizeof(Vec3), target, kLargestSimplifyError, 0,
                                        nullptr));
    }
    // Has to wait until the last submesh is done, as they index the same vertices.
    DropUnusedVertices(coarse);
    return coarse;
}

// `moved` gets a vertex's number and position and returns its new position, not an offset.
void AddBlendShape(MeshData& mesh, std::string name, const std::function<Vec3(int, Vec3)>& moved) {
    MeshData before;
    before.positions = mesh.positions;
    before.submeshes = mesh.submeshes;
    MeshData after = before;
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        after.positions[i] = moved(i, mesh.positions[i]);
    }
    // Both sets of normals are worked out the same way, so their difference comes from the
    // movement alone. The mesh's own normals may have been set by other means.
    before.RecalculateNormals(true);
    after.RecalculateNormals(true);

    engine::BlendShape shape{std::move(name), {}, {}};
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        shape.positions.push_back(after.positions[i] - before.positions[i]);
        shape.normals.push_back(after.normals[i] - before.normals[i]);
    }
    mesh.blendShapes.push_back(std::move(shape));
}

engine::BoneWeights StrongestWeights(std::vector<BoneInfluence> influences) {
    engine::BoneWeights result;
    std::erase_if(influences, [](const BoneInfluence& influence) { return influence.weight <= 0.0f; });
    // Strongest first, and the lower bone on a tie, so the order of the input does not affect
    // which influences are kept.
    std::ranges::sort(influences, {}, [](const BoneInfluence& each) { return std::pair(-each.weight, each.bone); });
    // Keeps as many as a vertex has slots for.
    influences.resize(std::min(influences.size(), result.bones.size()));
    float total = 0.0f;
    for (const BoneInfluence& influence : influences) {
        total += influence.weight;
    }
    for (std::size_t i = 0; i < influences.size(); ++i) {
        result.bones[i] = static_cast<std::uint16_t>(influences[i].bone);
        // Scales what is left to a sum of one: 0.6 and 0.2 become 0.75 and 0.25. With no influence
        // left the loop does not run, so the zero total is never divided by.
        result.weights[i] = influences[i].weight / total;
    }
    return result;
}

}  // namespace bake
