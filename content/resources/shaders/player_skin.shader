// Face and arms. The packed map's red is scalp and brows and its green the gloss; the detail map is the beard.
@texture _MainTex white
@texture _BumpMap normal
@texture _Packed black
@texture _DetailAlbedoMap clear
@texture _DetailNormalMap normal
@color _DetailColor 0.27 0.2 0.15 1
@float _GlovedHand 0
@skinned
#define TWO_TONE
#define DISPLACED
#include "surface.glsl"

#ifdef VERTEX
// Fingers carry their side, -1 or 1, in the second coordinates. Those inside a mitt shrink to a point.
void Displace() {
    if (vUv2.y > 0.5 && vUv2.x * _GlovedHand > 0.5) {
        vPosition = vec3(0.0);
    }
}
#endif

#ifdef FRAGMENT
void Shade(inout Surface surface) {
    vec2 masks = texture(_Packed, vUv).rg;
    vec4 beard = texture(_DetailAlbedoMap, vUv);
    float hair = max(masks.r, beard.a);
    // A beard's strands are lighter and darker; the scalp's colour is even.
    float strands = beard.a > masks.r ? 0.6 + 0.55 * beard.r : 1.0;
    surface.albedo = mix(texture(_MainTex, vUv).rgb, _DetailColor.rgb * 0.85 * strands, hair);
    surface.gloss = masks.g * (1.0 - hair);
    // Light that has passed through the skin keeps a face warm under its cap.
    surface.emission = surface.albedo * vec3(0.36, 0.28, 0.24);
    surface.rim = 0.6;
}
#endif
