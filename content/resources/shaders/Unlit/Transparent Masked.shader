// A club's mark on a see-through card, without light: its texture's alpha cuts it out, and the mask trims it further.
@blend Alpha
@cull Off
@color _Color 1 1 1 1
@color _SpecColor 1 1 1 1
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
