// A full-screen sting: rays open, a title slams in, and confetti flies. The camera's view is two units high.
@texture _MainTex clear
@color _Color 0.1 0.4 0.8 1
@color _ShadeColor 0 0.1 0.2 1
@float _ClipTime 0
@float _Length 2.4
@blend Alpha
@cull Off
@depth_test Off
#define EXACT_COLOR
#include "surface.glsl"

#ifdef FRAGMENT
vec3 WithConfetti(vec3 color, vec2 place, float time) {
    vec2 cell = place * 7.0 / (0.5 + sqrt(time)) + vec2(0.0, time * time * 0.5);
    vec3 dice = fract(sin(dot(floor(cell), vec2(12.9898, 78.233)) + vec3(0.0, 1.7, 4.1)) * 43758.5);
    vec2 offset = fract(cell) - 0.25 - 0.5 * dice.xy;
    float angle = time * 7.0 * (dice.x - 0.5) + dice.y * 6.0;
    vec2 turned = abs(mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * offset);
    float scrap = step(dice.z, 0.4) * clamp((0.1 - max(turned.x, turned.y * 2.2)) * 60.0, 0.0, 1.0);
    return mix(color, dice.x > 0.5 ? vec3(1.0, 0.78, 0.16) : vec3(0.96), scrap);
}

void Shade(inout Surface surface) {
    const float kSlam = 0.42;
    vec2 place = vPosition.xy - uCameraPosition.xy;
    float radius = length(place);
    float sinceSlam = _ClipTime - kSlam;

    float rays = smoothstep(-0.05, 0.05, sin(atan(place.y, place.x) * 14.0 + _ClipTime * 2.2));
    vec3 color = mix(_Color.rgb * (0.78 + 0.22 * rays), _ShadeColor.rgb, smoothstep(0.1, 2.0, radius));
    if (sinceSlam > 0.0) {
        color += 0.5 * exp(-sinceSlam * 5.0) * (1.0 - smoothstep(0.0, 0.25, abs(radius - sinceSlam * 5.0)));
        color = WithConfetti(color, place, sinceSlam);
    }

    float falling = max(-sinceSlam, 0.0) / kSlam;
    float bounce = 0.07 * exp(-max(sinceSlam, 0.0) * 6.0) * sin(max(sinceSlam, 0.0) * 24.0);
    float scale = 1.0 + 5.0 * falling * falling - bounce + 0.03 * _ClipTime;
    vec2 uv = place / (vec2(2.7, 1.35) * scale) + 0.5;
    vec4 title = texture(_MainTex, clamp(uv, 0.002, 0.998));
    float glint = 1.0 - smoothstep(0.0, 0.07, abs(uv.x + 0.3 * uv.y - sinceSlam * 1.3 + 0.3));
    surface.albedo = mix(color, title.rgb + 0.35 * glint, title.a * (1.0 - falling));

    // A circle opens at the start, and a slanted edge wipes it all away at the end.
    float leaving = (_ClipTime - _Length + 0.3) / 0.3 * 6.0 - 3.0;
    surface.alpha = clamp((_ClipTime * 9.0 - radius) * 40.0, 0.0, 1.0) *
                    clamp((place.x + 0.35 * place.y - leaving) * 60.0, 0.0, 1.0);
}
#endif
