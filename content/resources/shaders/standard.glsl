// The properties and the surface that the general-purpose shaders share.
@color _Color 1 1 1 1
@texture _MainTex white
@texture _DetailAlbedoMap grey
@texture _BumpMap normal
@float _Glossiness 0.1
@float _Rim 1
@float _Cutoff 0.5
@color _EmissionColor 0 0 0 1
@texture _EmissionMap white
#include "surface.glsl"

#ifdef FRAGMENT
void Shade(inout Surface surface) {
    vec2 uv = Tiled(vUv, _MainTexTiling);
    vec4 color = _Color * vColor;
    if (HAS_MainTex) {
        color *= texture(_MainTex, uv);
    }
    if (HAS_DetailAlbedoMap) {
        color.rgb *= 2.0 * texture(_DetailAlbedoMap, Tiled(vUv, _DetailAlbedoMapTiling)).rgb;
    }
    if (HAS_BumpMap) {
        surface.normal = Bumped(surface.normal, texture(_BumpMap, uv).rgb, uv);
    }
#ifdef _EMISSION
    surface.emission = _EmissionColor.rgb * texture(_EmissionMap, uv).rgb;
#endif
    surface.albedo = color.rgb;
    surface.alpha = color.a;
    surface.gloss = _Glossiness;
    surface.rim = _Rim;
    surface.cutoff = _Cutoff;
}
#endif
