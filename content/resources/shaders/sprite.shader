// Widgets, particles, trails and marks on the field: see-through, and exactly in their own colours.
@blend Alpha
@cull Off
@color _Color 1 1 1 1
@texture _MainTex white
@texture _MaskTex white
#define EXACT_COLOR
#include "surface.glsl"

#ifdef FRAGMENT
void Shade(inout Surface surface) {
    vec4 color = _Color * vColor;
    if (HAS_MainTex) {
        color *= texture(_MainTex, Tiled(vUv, _MainTexTiling));
    }
    if (HAS_MaskTex) {
        color.a *= texture(_MaskTex, vUv2).a;
    }
    surface.albedo = color.rgb;
    surface.alpha = color.a;
}
#endif
