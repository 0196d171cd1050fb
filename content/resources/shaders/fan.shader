// A live fan, shaded only enough to look round: the seats light the picture. Where u is 1 he wears the club's
// colours, and v decides which.
@color _Color 0 0 1 1
@color _ColorAlternate 1 0 0 1
@float _Percent 0.5
#define EXACT_COLOR
#include "surface.glsl"

#ifdef FRAGMENT
void Shade(inout Surface surface) {
    vec3 cloth = mix(vColor.rgb, vUv.y < _Percent ? _Color.rgb : _ColorAlternate.rgb, vUv.x);
    surface.albedo = cloth * (0.82 + 0.24 * dot(surface.normal, vec3(0.3, 0.75, 0.55))) + 0.03;
}
#endif
