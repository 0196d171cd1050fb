// A graded sky with a sun, drifting clouds and, at night, stars.
@cull Off
@color _ZenithColor 0.2 0.46 0.88 1
@color _HorizonColor 0.76 0.88 0.98 1
@color _GroundColor 0.55 0.64 0.68 1
@color _CloudColor 1 1 1 1
@color _CloudShadeColor 0.72 0.79 0.9 1
@float _CloudCover 0.45
@float _CloudSpeed 1
@float _SunGlow 1
@float _Stars 0
@texture _Noise noise
#include "frame.glsl"
#include "screen.glsl"

#ifdef FRAGMENT
vec3 WithClouds(vec3 sky, vec3 ray) {
    vec2 place = ray.xz / (max(ray.y, 0.0) + 0.22) * 0.19 + uCameraPosition.w * _CloudSpeed * vec2(0.0011, 0.0004);
    vec4 coarse = textureLod(_Noise, place, 0.0);
    float density = coarse.r * 0.86 + textureLod(_Noise, place * 4.3, 0.0).g * 0.14;
    float threshold = mix(0.74, 0.3, _CloudCover);
    float cover = smoothstep(threshold, threshold + 0.07, density) * smoothstep(0.0, 0.1, ray.y);

    // A cloud is shaded where more of it lies above: towards the zenith in the plane of the clouds.
    float above = textureLod(_Noise, place - ray.xz * 0.014, 0.0).r;
    float shade = clamp((above - coarse.r) * 5.0 + (density - threshold) * 2.2, 0.0, 1.0);
    return mix(sky, mix(ToLinear(_CloudColor.rgb) * 1.25, ToLinear(_CloudShadeColor.rgb), shade), cover * _CloudColor.a);
}

float Stars(vec3 ray) {
    vec3 place = ray * 130.0;
    vec3 chance = fract(floor(place) * vec3(0.1031, 0.1130, 0.0973));
    chance += dot(chance, chance.yzx + 33.33);
    float brightness = max(fract((chance.x + chance.y) * chance.z) - 0.96, 0.0) * 25.0;
    return brightness * (1.0 - smoothstep(0.0, 0.25, length(fract(place) - 0.5))) * smoothstep(0.04, 0.3, ray.y);
}

void main() {
    vec4 near = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, 0.999, 1.0);
    vec3 ray = normalize(far.xyz / far.w - near.xyz / near.w);

    float haze = 1.0 - max(ray.y, 0.0);
    haze *= haze;
    vec3 sky = ToLinear(mix(_ZenithColor.rgb, _HorizonColor.rgb, haze * haze));
    float towardsSun = max(dot(ray, uSunDirection.xyz), 0.0);
    float glow = pow(towardsSun, 24.0) * 0.3 + smoothstep(0.9990, 0.9996, towardsSun) * 6.0;
    sky += uSunColor.rgb * glow * _SunGlow + Stars(ray) * _Stars;
    sky = WithClouds(sky, ray);
    oColor = vec4(Develop(mix(sky, ToLinear(_GroundColor.rgb), clamp(-ray.y * 12.0, 0.0, 1.0))), 1.0);
}
#endif
