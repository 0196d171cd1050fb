// Helmets, gloves, guards and bands. A vertex's red is its brightness, its green picks one of the colours, and its
// blue marks the front of a helmet, where the second coordinates place the club's mark.
@color _HelmetMainColor 0.1 0.12 0.17 1
@color _HelmetFrontColor 0.1 0.12 0.17 1
@color _HelmetRimColor 0.1 0.12 0.17 1
@color _GloveOuterColor 0.9 0.9 0.9 1
@color _GloveInnerColor 0.2 0.2 0.2 1
@color _MittColor 0.56 0.33 0.17 1
@color _ElbowGuardColor 0.15 0.15 0.17 1
@color _ShinGuardColor 0.15 0.15 0.17 1
@color _CatcherGearColor1 0.1 0.12 0.17 1
@color _CatcherGearColor2 0.6 0.62 0.66 1
@color _CompressionSleeveColor 0.15 0.15 0.17 1
@color _WristTapeColor 0.95 0.95 0.95 1
@color _WristBandColor 0.95 0.95 0.95 1
@float _GlossOrMatte 1
@texture _DetailAlbedoMap clear
@skinned
#define TWO_TONE
#include "surface.glsl"

#ifdef FRAGMENT
void Shade(inout Surface surface) {
    const vec4 kLace = vec4(0.86, 0.7, 0.45, 1.0);
    vec4 dyes[15] = vec4[](vec4(1.0), _HelmetMainColor, _HelmetFrontColor, _HelmetRimColor, _GloveOuterColor,
                           _GloveInnerColor, _MittColor, _ElbowGuardColor, _ShinGuardColor, _CatcherGearColor1,
                           _CatcherGearColor2, _CompressionSleeveColor, _WristTapeColor, _WristBandColor, kLace);
    int dye = clamp(int(vColor.g * 15.0 + 0.5), 0, 14);
    // Pure black would show no shape.
    vec3 color = max(dyes[dye].rgb, 0.09);
    vec2 fromMark = abs(vUv2 - 0.5);
    vec4 mark = texture(_DetailAlbedoMap, vUv2);
    if (vColor.b > 0.5) {
        color = fromMark.x < 0.7 ? max(_HelmetFrontColor.rgb, 0.09) : color;
        color = mix(color, mark.rgb, mark.a * step(max(fromMark.x, fromMark.y), 0.49));
    }
    surface.albedo = color * vColor.r;
    surface.gloss = dye >= 1 && dye <= 3 ? mix(0.35, 0.85, _GlossOrMatte) : (dye >= 6 && dye <= 10 ? 0.4 : 0.1);
    surface.rim = 0.7;
}
#endif
