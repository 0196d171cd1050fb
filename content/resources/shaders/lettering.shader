// Names and numbers. The glyphs are white in a black outline; the main texture holds the colours of the two.
@blend Alpha
@cull Off
@texture _Glyphs clear
@texture _MainTex white
#define EXACT_COLOR
#include "surface.glsl"

#ifdef FRAGMENT
void Shade(inout Surface surface) {
    vec4 glyph = texture(_Glyphs, vUv);
    surface.albedo = mix(textureLod(_MainTex, vec2(0.75, 0.5), 0.0).rgb, textureLod(_MainTex, vec2(0.25, 0.5), 0.0).rgb, glyph.r);
    surface.alpha = glyph.a;
}
#endif
