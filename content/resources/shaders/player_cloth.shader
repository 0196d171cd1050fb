// A jersey or, with the keyword PANTS, a pair of pants, printed with the player's name and numbers. The second
// coordinates are the place on the body in metres, and the vertex's alpha is 1 in front. PANTS is a switch, so that
// jerseys and pants share one program.
@texture _MainTex white
@texture _BumpMap normal
@texture _Packed white
@texture_array _TextureArray
@float _TextureArrayIndex 0
@vector _TextureArrayUVOffset 0 0 0 0
@float _UVSet 0
@switch PANTS
@skinned
#define TWO_TONE
#include "surface.glsl"

#ifdef FRAGMENT
const float kPanelWidth = 0.6;
const float kSocksFrom = 0.625;
const float kSocksWidth = 0.125;

// Lays a square of the lettering panel, given by its middle and half its width, over the cloth.
vec3 Printed(vec3 cloth, vec2 offset, vec2 onPanel, float reach) {
    if (!HAS_TextureArray) {
        return cloth;
    }
    vec4 ink = texture(_TextureArray, vec3((onPanel + offset) / kPanelWidth + 0.5, _TextureArrayIndex));
    ink *= step(max(abs(offset.x), abs(offset.y)), reach);
    return cloth * (1.0 - ink.a) + ink.rgb;
}

void Shade(inout Surface surface) {
    vec2 uv = vUv;
    bool inFront = vColor.a > 0.5;
    vec3 cloth;
    if (PANTS) {
        if (_UVSet > 1.5 && uv.x > kSocksFrom && uv.x < kSocksFrom + kSocksWidth) {
            uv.x += kSocksWidth;
        }
        float leg = _TextureArrayUVOffset.x < 0.45 ? -0.11 : 0.11;
        cloth = Printed(texture(_MainTex, uv).rgb, vec2(leg - vUv2.x, vUv2.y - 0.8), vec2(0.22, -0.1), inFront ? 0.06 : -1.0);
    } else {
        bool onLeft = vUv2.x < 0.0;
        vec2 chest = vec2((onLeft ? -0.095 : 0.095) - vUv2.x, vUv2.y - (onLeft ? 1.175 : 1.27));
        cloth = Printed(texture(_MainTex, uv).rgb, inFront ? chest : vUv2 - vec2(0.0, 1.21),
                        inFront ? vec2(0.22, onLeft ? 0.22 : 0.06) : vec2(-0.08, 0.08), inFront ? 0.07 : 0.2);
    }
    surface.albedo = cloth * vColor.rgb;
    if (HAS_Packed) {
        surface.albedo *= texture(_Packed, uv).r;
    }
    if (HAS_BumpMap) {
        surface.normal = Bumped(surface.normal, texture(_BumpMap, uv).rgb, uv);
    }
    surface.rim = 0.7;
}
#endif
