// The passes of the glow around bright things: BRIGHT picks them out, BLUR spreads them along _Step, and with neither
// keyword the glow is laid over the picture and the corners are darkened.
@cull Off
@texture _MainTex black
@texture _GlowTex black
@vector _Step 0 0 0 0
@float _Threshold 0.85
@float _Intensity 0
@float _Vignette 0
#include "screen.glsl"

#ifdef FRAGMENT
vec3 Pair(vec2 offset) {
    return textureLod(_MainTex, vUv + offset, 0.0).rgb + textureLod(_MainTex, vUv - offset, 0.0).rgb;
}

void main() {
#if defined(BRIGHT)
    vec3 color = (Pair(_Step.xy) + Pair(vec2(-_Step.x, _Step.y))) * 0.25;
    oColor = vec4(color * smoothstep(_Threshold, 1.001, max(max(color.r, color.g), color.b)), 1.0);
#elif defined(BLUR)
    vec3 centre = textureLod(_MainTex, vUv, 0.0).rgb;
    oColor = vec4(centre * 0.227 + Pair(_Step.xy * 1.385) * 0.316 + Pair(_Step.xy * 3.231) * 0.0703, 1.0);
#else
    vec4 color = textureLod(_MainTex, vUv, 0.0);
    vec3 glow = min(textureLod(_GlowTex, vUv, 0.0).rgb * _Intensity, 1.0);
    float corner = smoothstep(0.3, 0.85, length(vUv - 0.5));
    oColor = vec4((color.rgb + glow * (1.0 - color.rgb)) * (1.0 - corner * _Vignette), color.a);
#endif
}
#endif
