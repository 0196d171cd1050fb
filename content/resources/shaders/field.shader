// The playing field, drawn from its measures so that every edge stays sharp. Home plate's point is the origin.
@color _GrassColor 0.3 0.57 0.22 1
@color _SandColor 0.72 0.47 0.29 1
@color _ChalkColor 0.98 0.98 0.96 1
// Noise about one half: blades, clay grain, broad patches and scuffs.
@texture _Detail grey
// How worn the chalk is, how damp the clay, and how scuffed.
@float _GameTime 0
@float _Wetness 0
@float _LayerMask_C_Push 0
@float _Tile 1
// The width of a pair of mown bands, in metres, and how strongly the light and dark bands differ.
@float _MowWidth 7.3
@float _MowStrength 1
// The pattern of the mowing, the infield's lawn or path to the mound, and the track's bare clay are switches, so that the
// field and its track share one program. MOUND_LAWN is the path's absence, named by the park.
@switch MOW_WAVES
@switch MOW_ARCS
@switch MOW_PLAID
@switch MOW_CHECKS
@switch MOW_DIAMONDS
@switch MOW_DIAGONALS
@switch MOW_RINGS
@switch MOW_RAYS
@switch MOUND_PATH
@switch MOUND_LAWN
@switch TRACK
#include "surface.glsl"

#ifdef FRAGMENT
const float kBasePath = 27.432;
const float kPathHalfWidth = 0.95;

// 1 inside a shape whose signed distance is given, with an edge a pixel wide.
float Inside(float distance, float pixel) {
    return clamp(0.5 - distance / pixel, 0.0, 1.0);
}

float BoxDistance(vec2 place, vec2 halfSize) {
    vec2 over = abs(place) - halfSize;
    return max(over.x, over.y);
}

float Bands(float along, float pixel) {
    return clamp((abs(fract(along) - 0.5) - 0.25) / max(pixel, 0.012), -1.0, 1.0);
}

// From -1 to 1. `turned` is the place to the right of and out from the plate.
float Mown(vec2 place, vec2 turned, float pixel) {
    float kPair = 1.0 / _MowWidth;
    pixel *= kPair;
    if (MOW_WAVES) {
        return Bands((turned.x + 1.6 * sin(turned.y * 0.09)) * kPair, pixel);
    }
    if (MOW_ARCS) {
        return Bands(length(place) * kPair, pixel);
    }
    if (MOW_PLAID) {
        return 0.45 * (Bands(turned.x * kPair, pixel) + Bands(turned.y * kPair, pixel)) +
               0.35 * Bands(turned.x * kPair * 3.0 + 0.25, pixel * 3.0);
    }
    if (MOW_CHECKS) {
        return 0.6 * (Bands(place.x * kPair, pixel) + Bands(place.y * kPair, pixel));
    }
    if (MOW_DIAMONDS) {
        return 0.6 * (Bands(turned.x * kPair + 0.25, pixel) + Bands(turned.y * kPair, pixel));
    }
    if (MOW_DIAGONALS) {
        return Bands(turned.y * kPair, pixel);
    }
    if (MOW_RINGS) {
        return Bands(distance(place, vec2(12.71)) * kPair, pixel);
    }
    if (MOW_RAYS) {
        return Bands(atan(turned.x, turned.y + 22.0) * 10.0, pixel);
    }
    return Bands(turned.x * kPair, pixel);
}

// Negative on the clay. `folded` is the place mirrored onto the first-base side.
float ClayDistance(vec2 folded) {
    float skin = max(distance(folded, vec2(13.04)) - 28.96, -kPathHalfWidth - folded.y);
    float lawn = BoxDistance(folded - 0.5 * kBasePath, vec2(0.5 * kBasePath - kPathHalfWidth));
    float bases = min(distance(folded, vec2(kBasePath, 0.0)), distance(folded, vec2(kBasePath))) - 3.1;
    float circles = min(distance(folded, vec2(0.15)) - 3.96, distance(folded, vec2(12.71)) - 2.74);
    float onDeck = distance(folded, vec2(2.5, -9.0)) - 0.9;
    float clay = min(min(max(skin, -lawn), bases), min(circles, onDeck));
    if (MOUND_PATH) {
        // A strip of clay from the plate's circle to the mound, as the old parks had.
        float along = (folded.x + folded.y) * 0.70711;
        float path = max(abs(folded.x - folded.y) * 0.70711 - 0.9, max(2.0 - along, along - 16.0));
        clay = min(clay, path);
    }
    return clay;
}

float ChalkDistance(vec2 folded, vec2 turned) {
    vec2 inBox = vec2(abs(turned.x) - 0.978, turned.y - 0.216);
    float box = BoxDistance(inBox, vec2(0.61, 0.915));
    float line = max(abs(folded.y - 0.05) - 0.05, 1.6 - folded.x);
    float catcher = max(abs(BoxDistance(turned + vec2(0.0, 1.0), vec2(0.55, 1.4))) - 0.035, turned.y + 0.7);
    float lane = max(abs(folded.y + 0.8) - 0.035, abs(vPosition.x - 19.2) - 5.4);
    float coach = max(abs(BoxDistance(folded - vec2(24.4, -7.0), vec2(3.0, 2.4))) - 0.04, -7.2 - folded.y);
    return min(min(abs(box) - 0.038, line), min(catcher, min(lane, coach)));
}

// The groundskeepers' work on the clay: a darker, damp clay packed firm at the plate and on the mound, the skin dragged
// in rings about the mound, and the lanes that runners tread between the bases left paler.
vec3 Groomed(vec2 place, vec2 folded, float pixel, float grain, float wobble) {
    const float kDragRing = 1.3;
    float home = distance(folded, vec2(0.15)) - 3.96;
    float mound = distance(folded, vec2(12.71)) - 2.74;
    float firm = clamp(0.5 - (min(home, mound) + 0.35) / 0.6, 0.0, 1.0);
    // The drag's rings waver, and blur away where a pixel is wider than they are.
    float ring = (distance(place, vec2(13.04)) + 1.5 * wobble) * (6.2832 / kDragRing);
    float dragged = sin(ring) * clamp(1.5 - 3.0 * pixel / kDragRing, 0.0, 1.0);
    float lane = clamp(1.0 - abs(folded.y) / 0.7, 0.0, 1.0) * clamp(folded.x - 4.5, 0.0, 1.0) *
                 clamp(25.5 - folded.x, 0.0, 1.0);
    float dry = 1.0 + 0.07 * lane * (0.6 + 0.8 * grain) + 0.022 * dragged * (1.0 - firm);
    return mix(vec3(dry), vec3(0.88, 0.83, 0.8), firm);
}

void Shade(inout Surface surface) {
    vec2 place = vPosition.xz;
    vec2 turned = vec2(place.x - place.y, place.x + place.y) * 0.70711;
    vec2 folded = vec2(max(place.x, place.y), min(place.x, place.y));
    float pixel = max(fwidth(folded.y), 0.004);
    vec4 fine = texture(_Detail, place * (0.23 * _Tile)) - 0.5;
    vec4 broad = texture(_Detail, turned * 0.021) - 0.5;

    // Play churns the clay most around the plate.
    float traffic = 0.35 + clamp(1.3 - length(turned) * 0.45, 0.0, 1.0);
    vec3 clay = _SandColor.rgb * (1.0 + 0.2 * fine.g + 0.12 * broad.b + 0.08 * broad.r);
    clay *= 1.0 - _Wetness * (0.07 + 0.1 * broad.a) + _LayerMask_C_Push * traffic * (0.3 * fine.a + 0.03);
    vec3 ground = clay;
    if (!TRACK) {
        clay *= Groomed(place, folded, pixel, fine.b, broad.g);
        vec3 grass =
            _GrassColor.rgb * (1.0 + 0.3 * fine.r + 0.1 * broad.r + 0.065 * _MowStrength * Mown(place, turned, pixel));
        grass.r *= 1.0 + 0.22 * broad.b;
        float toClay = ClayDistance(folded) + 0.05 * fine.r;
        // The turf's edge throws a little shade on the clay.
        clay *= 1.0 - 0.14 * clamp(1.0 + toClay * 6.0, 0.0, 1.0);
        ground = mix(grass, clay, Inside(toClay, pixel + 0.015));
    }
    float wear = _GameTime * (traffic - 0.25) * clamp(0.6 + 2.5 * fine.b, 0.0, 1.0);
    float chalk = Inside(ChalkDistance(folded, turned), pixel) * clamp(0.95 + 0.4 * fine.g - wear, 0.0, 1.0);
    surface.albedo = mix(ground, _ChalkColor.rgb, chalk);
}
#endif
