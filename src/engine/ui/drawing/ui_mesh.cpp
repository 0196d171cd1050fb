/*
 * Builds a widget's triangles and cuts them to a half-plane or a sector. Begin empties the list
 * and sets the scale and pixel phase that the shapes after it are measured by. Quads go in
 * directly, while a shape is built from nested outlines joined by bands, with transparency at the
 * outermost one making the smooth edge. The cuts rewrite everything added so far, so they come
 * after the drawing that they are to limit.
 */
#include "engine/ui/drawing/ui_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/ui/text/glyph_page.h"

namespace engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;
constexpr int kMostCornerSteps = 16;
constexpr int kSoftEdgeSteps = 4;

UiVertex MixVertices(const UiVertex& a, const UiVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
}

/// Puts the shape's edge, moved outwards by `grow`, in place of what `outline` held. Every outline of one shape has the
/// same number of points.
void TraceOutline(const UiShape& shape, const UiGradient& colors, int steps, float grow, float alpha,
                  std::vector<UiVertex>& outline) {
    constexpr std::array<Vec2, 4> kCornerSigns{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    const Vec2 size = shape.rect.Size();
    // An outline moved in further than the shape is deep collapses to the middle rather than
    // turning inside out.
    const Vec2 half = glm::max(size * 0.5f + grow, Vec2(0.0f));
    const float radius = std::clamp(shape.radius + grow, 0.0f, std::min(half.x, half.y));
    outline.clear();
    for (std::size_t corner = 0; corner < kCornerSigns.size(); ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float turn = steps == 0 ? 0.0f : static_cast<float>(step) / static_cast<float>(steps);
            // The points run counter-clockwise from the right side of the top-right corner; corner
            // 1 at step 0 is a quarter turn, straight up.
            const float angle = (static_cast<float>(corner) + turn) * kQuarterTurn;
            const float reach = steps == 0 ? 0.0f : radius;
            const Vec2 offset = kCornerSigns[corner] * (half - reach) + Vec2(std::cos(angle), std::sin(angle)) * reach;
            const Vec2 upright = shape.rect.Center() + offset;
            // The middle stays put: a slant of 10 moves the top edge 5 to the right and the bottom
            // edge 5 to the left. The colour is taken at the upright point, so the gradient leans
            // with the shape.
            const Vec2 slanted = upright + Vec2(shape.slant * offset.y / size.y, 0.0f);
            outline.push_back({slanted, GlyphPage::kWhiteUv, colors.At(shape.rect, upright) * Vec4(1, 1, 1, alpha)});
        }
    }
}

}  // namespace

Vec4 UiGradient::At(const UiRect& rect, Vec2 point) const {
    // Points outside take the colour of the nearest edge, as the outlines grown beyond the
    // rectangle need. The least size keeps an empty rectangle from dividing by zero.
    const Vec2 t = glm::clamp((point - rect.min) / glm::max(rect.Size(), Vec2(1e-4f)), 0.0f, 1.0f);
    return glm::mix(glm::mix(bottomLeft, bottomRight, t.x), glm::mix(topLeft, topRight, t.x), t.y);
}

void UiMesh::Begin(float pixelsPerUnit, std::optional<Vec2> pixelPhase) {
    _triangles.clear();
    _pixelsPerUnit = pixelsPerUnit;
    _pixelPhase = pixelPhase;
}

Vec2 UiMesh::SnapToPixel(Vec2 point) const {
    if (!_pixelPhase) {
        return point;
    }
    // Rounds in screen pixels, then takes the phase off again: at 2 pixels per unit and phase
    // 0.25, 1.0 becomes (floor(2.76) - 0.25) / 2 = 0.875. The 0.51 sends halves up even when
    // rounding error leaves them slightly short.
    return (glm::floor(point * _pixelsPerUnit + *_pixelPhase + 0.51f) - *_pixelPhase) / _pixelsPerUnit;
}

void UiMesh::AddQuad(UiTexture texture, const UiRect& rect, const UiRect& uv, const UiGradient& colors, float shear) {
    const UiVertex bottomLeft{rect.min, uv.min, colors.bottomLeft};
    const UiVertex bottomRight{{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, colors.bottomRight};
    const UiVertex topLeft{{rect.min.x + shear, rect.max.y}, {uv.min.x, uv.max.y}, colors.topLeft};
    const UiVertex topRight{{rect.max.x + shear, rect.max.y}, uv.max, colors.topRight};
    _triangles.push_back({texture, {bottomLeft, topLeft, topRight}});
    _triangles.push_back({texture, {bottomLeft, topRight, bottomRight}});
}

// Pairs the points by index, so both outlines must have the same number of them; the last pair
// joins back to the first.
void UiMesh::AddBand(const Outline& outer, const Outline& inner) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        _triangles.push_back({nullptr, {outer[i], inner[i], inner[next]}});
        _triangles.push_back({nullptr, {outer[i], inner[next], outer[next]}});
    }
}

void UiMesh::AddShape(const UiShape& requested, const UiGradient& colors) {
    if (requested.rect.Size().x <= 0.0f || requested.rect.Size().y <= 0.0f) {
        return;
    }
    const float pixel = 1.0f / _pixelsPerUnit;
    UiShape shape = requested;
    shape.rect.min = SnapToPixel(shape.rect.min);
    // A thin shape whose two sides snap to the same place still keeps one pixel.
    shape.rect.max = glm::max(SnapToPixel(shape.rect.max), shape.rect.min + pixel);

    const bool isSoft = shape.softness > pixel;
    const float halfEdge = std::max(shape.softness, pixel) * 0.5f;
    const float cornerPixels = (shape.radius + (isSoft ? halfEdge : 0.0f)) * _pixelsPerUnit;
    // Steps grow with the root of the radius in pixels: 16 pixels give ceil(4 * 1.2) = 5. A hard
    // shape without a radius gets 0, hence square corners.
    const int steps = std::min(static_cast<int>(std::ceil(std::sqrt(cornerPixels) * 1.2f)), kMostCornerSteps);
    const auto trace = [&](float grow, float alpha, Outline& outline) {
        TraceOutline(shape, colors, steps, grow, alpha, outline);
    };

    auto& [edge, next, inner] = _outlines;
    trace(halfEdge, 0.0f, edge);
    const int edgeSteps = isSoft ? kSoftEdgeSteps : 1;
    for (int step = 1; step <= edgeSteps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(edgeSteps);
        // The fade straddles the true edge: with a softness of 8 it runs from 4 outside, clear, to
        // 4 inside, full; the first of its four steps lies at 2 outside with alpha 0.16.
        trace(halfEdge * (1.0f - 2.0f * t), glm::smoothstep(0.0f, 1.0f, t), next);
        AddBand(edge, next);
        // The outline just reached becomes the outer side of the next band, so after the loop
        // `edge` is the innermost, at full alpha.
        std::swap(edge, next);
    }

    if (shape.stroke > 0.0f) {
        const float stroke = std::max(std::round(shape.stroke * _pixelsPerUnit), 1.0f) * pixel;
        const Outline& solid = next;
        // With a stroke of 3 and a pixel of 1, the solid part ends 2.5 inside and the fade after
        // it 3.5 inside, centred on 3. The minimum keeps a thin stroke's solid part from ending
        // outside where it began.
        trace(std::min(halfEdge - stroke, -halfEdge), 1.0f, next);
        AddBand(edge, solid);
        trace(-stroke - halfEdge, 0.0f, inner);
        AddBand(solid, inner);
        return;
    }
    // The outline is convex, so a fan from the centre fills it.
    const UiVertex center{shape.rect.Center(), GlyphPage::kWhiteUv, colors.At(shape.rect, shape.rect.Center())};
    for (std::size_t i = 0; i < edge.size(); ++i) {
        _triangles.push_back({nullptr, {center, edge[(i + 1) % edge.size()], edge[i]}});
    }
}

void UiMesh::KeepHalfPlane(Vec2 point, Vec2 normal) {
    std::vector<UiTriangle>& kept = _kept;
    kept.clear();
    for (const UiTriangle& triangle : _triangles) {
        // Cutting one corner off a triangle leaves four corners, the most that there can be.
        std::array<UiVertex, 4> polygon;
        std::size_t count = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const UiVertex& from = triangle.corners[i];
            const UiVertex& to = triangle.corners[(i + 1) % 3];
            const float fromDistance = glm::dot(from.position - point, normal);
            const float toDistance = glm::dot(to.position - point, normal);
            if (fromDistance >= 0.0f) {
                polygon[count++] = from;
            }
            if ((fromDistance >= 0.0f) != (toDistance >= 0.0f)) {
                // The signs differ, so the divisor is never zero; distances of 3 and -1 cut at 3 /
                // 4 of the way.
                polygon[count++] = MixVertices(from, to, fromDistance / (fromDistance - toDistance));
            }
        }
        for (std::size_t i = 2; i < count; ++i) {
            kept.push_back({triangle.texture, {polygon[0], polygon[i - 1], polygon[i]}});
        }
    }
    std::swap(_triangles, kept);
}

void UiMesh::KeepSector(Vec2 center, float turns, bool clockwise) {
    const float side = clockwise ? 1.0f : -1.0f;
    const float angle = turns * 4.0f * kQuarterTurn;
    // Points back into the sweep from its end line: a clockwise quarter gives (0, 1), which keeps
    // the upper part of the right half.
    const Vec2 beforeEnd(-side * std::cos(angle), std::sin(angle));

    UiMesh secondHalf;
    // A slice of more than half a turn is not convex and no series of cuts on one mesh gives it,
    // so the far half is cut from a copy, taken before the first cut.
    secondHalf._triangles = _triangles;
    KeepHalfPlane(center, {side, 0.0f});
    if (turns <= 0.5f) {
        KeepHalfPlane(center, beforeEnd);
        return;
    }
    secondHalf.KeepHalfPlane(center, {-side, 0.0f});
    secondHalf.KeepHalfPlane(center, beforeEnd);
    _triangles.insert(_triangles.end(), secondHalf._triangles.begin(), secondHalf._triangles.end());
}

}  // namespace engine
