// A seat's fan: one cell of the crowd camera's picture. The vertex colour holds three dice: which fan, whether the
// seat is taken, and a shade.
@texture _MainTex clear
@float _RowCount 8
@float _FanCount 64
@float _UVIncrement 0.125
@float _CrowdDensity 1
@float _TimeOfDay 0
@cull Off
#define ALPHA_CUT
#define DISPLACED
#include "surface.glsl"

#ifdef VERTEX
void Displace() {
    float fan = floor(vColor.r * 0.999 * _FanCount);
    vec2 cell = vec2(mod(fan, _RowCount), floor((fan + 0.5) / _RowCount));
    vec2 inCell = vec2(fract(vColor.b * 8.0) > 0.5 ? 1.0 - vUv.x : vUv.x, vUv.y);
    vUv = (cell + inCell * 0.98 + 0.01) * _UVIncrement;
    // Even a full house has gaps.
    if (vColor.g > _CrowdDensity * 0.9) {
        vPosition = vec3(0.0);
    }
}
#else
void Shade(inout Surface surface) {
    vec4 fan = texture(_MainTex, vUv);
    // The picture is cleared to black, which its smaller copies blend in.
    surface.albedo = fan.rgb / max(fan.a, 0.05) * (0.72 + 0.26 * vColor.b) * (1.0 - 0.1 * _TimeOfDay);
    surface.alpha = fan.a;
    surface.cutoff = 0.4;
    surface.normal = vec3(0.0, 1.0, 0.0);
}
#endif
