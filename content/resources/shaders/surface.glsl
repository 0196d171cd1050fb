// Lights a surface. A shader includes this file and writes Shade(); see docs/rendering.md.
#include "frame.glsl"
#include "vertex.glsl"

// Colours are as a paint program shows them.
struct Surface {
    vec3 albedo;
    float alpha;
    vec3 normal;      // in the world
    float gloss;      // 0 for cloth, 1 for a polished helmet
    vec3 emission;
    float occlusion;  // scales the ambient light
    float rim;        // scales a figure's rim light
    float cutoff;     // with ALPHA_CUT, a lower alpha is not drawn
};

void Shade(inout Surface surface);

#ifdef FRAGMENT
out vec4 oColor;

uniform highp sampler2DShadow uShadowMap;
// 0 for a surface that takes no shadows. A uniform, so that shadowed and unshadowed draws share one program.
uniform int uShadowCascades;
uniform float uSunMask;
uniform vec4 uLightMask;

// Bends a normal by a texel of a normal map whose green points along v.
vec3 Bumped(vec3 normal, vec3 texel, vec2 uv) {
    vec3 acrossY = cross(dFdy(vPosition), normal);
    vec3 acrossX = cross(normal, dFdx(vPosition));
    vec3 tangent = acrossY * dFdx(uv.x) + acrossX * dFdy(uv.x);
    vec3 bitangent = acrossY * dFdx(uv.y) + acrossX * dFdy(uv.y);
    float scale = -inversesqrt(max(max(dot(tangent, tangent), dot(bitangent, bitangent)), 1e-30));
    vec3 bend = texel * 2.0 - 1.0;
    return normalize((tangent * bend.x + bitangent * bend.y) * scale + normal * bend.z);
}

float SunVisibility(vec3 normal) {
    if (uShadowCascades == 0) {
        return 1.0;
    }
    float depth = dot(vPosition - uCameraPosition.xyz, uCameraForward.xyz);
    mat4 toMap = uShadowMatrices[0];
    float texel = uCascadeTexels.x;
    for (int cascade = 1; cascade < uShadowCascades; ++cascade) {
        if (depth > uCascadeEnds[cascade - 1]) {
            toMap = uShadowMatrices[cascade];
            texel = uCascadeTexels[cascade];
        }
    }
    // Looking from a little above the surface keeps it from shading itself; the more it slants, the higher.
    float slant = length(cross(normal, uSunDirection.xyz));
    vec3 lifted = vPosition + (normal * (1.5 * slant) + uSunDirection.xyz * 0.5) * texel;
    vec3 place = (toMap * vec4(lifted, 1.0)).xyz;
    vec3 spread = vec3(uShadowInfo.xy * 0.6, 0.0);
    vec3 across = vec3(-spread.x, spread.y, 0.0);
    float lit = texture(uShadowMap, place + spread) + texture(uShadowMap, place - spread) +
                texture(uShadowMap, place + across) + texture(uShadowMap, place - across);
    float fade = clamp((uShadowInfo.z - depth) / (0.1 * uShadowInfo.z), 0.0, 1.0);
    return mix(1.0, lit * 0.25, uSunDirection.w * fade);
}

vec3 Ambient(vec3 direction) {
    return mix(uAmbientEquator.rgb, direction.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb, abs(direction.y));
}

float Diffuse(float facing) {
#ifdef TWO_TONE
    // A soft step between the lit and the shaded side, with a little roundness left in the lit one.
    return smoothstep(-0.02, 0.3, facing) * (0.56 + 0.4 * facing);
#else
    return max(facing, 0.0);
#endif
}

vec3 Reflected(Surface surface, vec3 albedo, vec3 toEye, vec3 toLight) {
    float sharpness = 6.0 + 150.0 * surface.gloss * surface.gloss;
    float aligned = max(dot(surface.normal, normalize(toLight + toEye)), 0.0);
    float highlight = pow(aligned, sharpness) * surface.gloss * surface.gloss * 0.9;
    return (albedo + highlight) * Diffuse(dot(surface.normal, toLight));
}

vec3 Lit(Surface surface) {
    vec3 albedo = ToLinear(surface.albedo);
    vec3 toEye = normalize(mix(uCameraPosition.xyz - vPosition, -uCameraForward.xyz, uCameraForward.w));
    float sun = SunVisibility(normalize(gl_FrontFacing ? vNormal : -vNormal)) * uSunMask;
    vec3 light = albedo * Ambient(surface.normal) * surface.occlusion;
    light += Reflected(surface, albedo, toEye, uSunDirection.xyz) * uSunColor.rgb * sun;

#ifdef EXTRA_LIGHTS
    for (int i = 0; i < EXTRA_LIGHTS; ++i) {
        vec4 place = uLightPositions[i];
        vec3 toLight = place.w > 0.0 ? place.xyz - vPosition : place.xyz;
        float reach = max(1.0 - length(toLight) * place.w, 0.0);
        vec3 color = uLightColors[i].rgb * (reach * reach * uLightMask[i]);
        light += Reflected(surface, albedo, toEye, normalize(toLight)) * color;
    }
#endif

    float grazing = 1.0 - clamp(dot(surface.normal, toEye), 0.0, 1.0);
    float edge = grazing * grazing * grazing;
    float mirror = surface.gloss * surface.gloss * (0.03 + 0.45 * edge);
    light += Ambient(reflect(-toEye, surface.normal)) * mirror * surface.occlusion;
#ifdef TWO_TONE
    float rim = smoothstep(0.5, 0.92, grazing) * (0.6 + 0.4 * surface.normal.y) * surface.rim;
    light += (uAmbientSky.rgb * 0.6 + uSunColor.rgb * (0.08 + 0.14 * sun)) * (albedo * 0.8 + 0.2) * rim;
#endif
    return light + ToLinear(surface.emission);
}

void main() {
#if !defined(SHADOW_PASS) || defined(ALPHA_CUT)
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    Surface surface = Surface(vec3(1.0), 1.0, normal, 0.0, vec3(0.0), 1.0, 1.0, 0.5);
    Shade(surface);
#endif
#ifdef ALPHA_CUT
    if (surface.alpha < surface.cutoff) {
        discard;
    }
#endif
#ifndef BLENDED
#define SURFACE_ALPHA 1.0
#else
#define SURFACE_ALPHA surface.alpha
#endif

#if defined(SHADOW_PASS)
    oColor = vec4(1.0);
#elif defined(EXACT_COLOR)
    oColor = vec4(surface.albedo, SURFACE_ALPHA);
#elif defined(UNLIT)
    oColor = vec4(Develop(Fogged(ToLinear(surface.albedo) + ToLinear(surface.emission), vPosition)), SURFACE_ALPHA);
#else
    oColor = vec4(Develop(Fogged(Lit(surface), vPosition)), SURFACE_ALPHA);
#endif
}
#endif
