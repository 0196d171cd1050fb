#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/meshes/mesh_data.h"

/// Shapes for generators. Each function gives a mesh with one submesh, normals and texture coordinates from 0 to 1;
/// place it with `Placed`, colour it with `Painted`, and join it to others with `MeshData::Append`.
namespace bake {

using engine::Color;
using engine::MeshData;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

/// The corners go clockwise as seen from the front: bottom-left, top-left, top-right, bottom-right.
MeshData Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
/// Centred on the origin, with hard edges.
MeshData Box(Vec3 size);
MeshData RoundedBox(Vec3 size, float radius, int cornerSteps = 3);
MeshData Ellipsoid(Vec3 radii, int segments = 16, int rings = 10);
/// Stands on the origin and is closed at both ends.
MeshData Cylinder(float bottomRadius, float topRadius, float height, int segments = 12);

/// A smooth sheet of `columns` by `rows` quads over u and v from 0 to 1. Seen from the front, u runs to the right and
/// v upwards. Its vertices go row by row, `columns + 1` to a row. Edges that meet are shaded as one surface.
MeshData Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& position);
/// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis.
MeshData Lathe(std::span<const Vec2> profile, int segments = 16);
/// Skins closed rings of equally many points. It faces outwards whichever way the rings run. The vertices go ring by
/// ring, with each ring's first point repeated at its end; those of the caps come last.
MeshData Loft(std::span<const std::vector<Vec3>> rings, bool capEnds = false);
/// A round tube along a path, with one radius for each point or a single one for all.
MeshData Tube(std::span<const Vec3> path, std::span<const float> radii, int segments = 8, bool capEnds = true);
/// A sheet between two lines of equally many points; seen from the front they run to the right with `upper` above.
/// Its u is the distance along `lower`, so that a texture repeats evenly.
MeshData Strip(std::span<const Vec3> lower, std::span<const Vec3> upper);
/// A flat (x, z) outline, convex or not, facing up. Its texture coordinates are its x and z.
MeshData Polygon(std::span<const Vec2> outline, float y = 0.0f);
/// An (x, z) outline raised into a block with hard edges and a roof.
MeshData Prism(std::span<const Vec2> outline, float bottom, float top);

MeshData Placed(MeshData mesh, Vec3 position, Quat rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f), Vec3 scale = Vec3(1.0f));
MeshData Painted(MeshData mesh, Color color);
/// Maps the texture coordinates from the unit square into a part of an atlas.
MeshData MappedTo(MeshData mesh, Vec2 uvMin, Vec2 uvMax);
/// Makes every vertex follow one bone.
MeshData BoundTo(MeshData mesh, int bone);
/// Gives each triangle its own vertices and a flat normal.
MeshData Faceted(const MeshData& mesh);
/// A coarser mesh of about so many triangles, with the same bones and blend shapes.
MeshData Simplified(const MeshData& mesh, int triangles);

/// Adds a blend shape that takes each vertex to `moved(index, position)`.
void AddBlendShape(MeshData& mesh, std::string name, const std::function<Vec3(int, Vec3)>& moved);

struct BoneInfluence {
    int bone = 0;
    float weight = 0.0f;
};

/// Keeps the four strongest influences and scales them to add up to one.
engine::BoneWeights StrongestWeights(std::vector<BoneInfluence> influences);

}  // namespace bake
