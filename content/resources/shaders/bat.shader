// A bat in two woods, with its maker's mark, tape and pine tar. v runs from the knob to the tip.
@color _BatColor1 0.91 0.81 0.61 1
@color _BatColor2 0.91 0.81 0.61 1
@color _BatGripColor 0.15 0.15 0.17 1
@texture _BrandLogo clear
@texture _BatGripAlbedo white
@texture _BatGripBumpMap normal
@texture _BatGripSpecularRAOGMaskBSmoothnessA white
@float _BatTapeOn 0
@float _PineTarStrength 0
@switch _PINETARON_ON
@switch _BATTAPEON_ON
#define TWO_TONE
#include "surface.glsl"

#ifdef FRAGMENT
void Shade(inout Surface surface) {
    vec3 wood = mix(_BatColor2.rgb, _BatColor1.rgb, step(0.5, vUv.y)) * (0.96 + 0.04 * sin(vUv.x * 75.4 + vUv.y * 9.0));
    vec2 onMark = vec2((vUv.y - 0.56) / 0.14, (vUv.x - 0.1) / 0.3);
    vec4 mark = texture(_BrandLogo, onMark);
    wood = mix(wood, mark.rgb, mark.a * step(max(abs(onMark.x - 0.5), abs(onMark.y - 0.5)), 0.5));
    surface.gloss = 0.55;
    if (_PINETARON_ON) {
        wood = mix(wood, vec3(0.24, 0.13, 0.06),
                   smoothstep(0.13, 0.04, abs(vUv.y - 0.38)) * mix(0.45, 0.85, _PineTarStrength));
    }
    if (_BATTAPEON_ON) {
        vec3 tape = _BatGripColor.rgb * texture(_BatGripAlbedo, vec2(vUv.x, vUv.y / 0.3)).rgb;
        wood = vUv.y > 0.03 && vUv.y < 0.3 ? tape : wood;
    }
    surface.albedo = wood;
}
#endif
