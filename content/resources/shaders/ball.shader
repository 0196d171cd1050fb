// The ball. Far from the camera it keeps a least size on the screen and takes a dark edge, so that it can be found
// against white clouds, the white of a uniform or the glare of the lights; close by it is plain leather.
@texture _MainTex white
@color _EmissionColor 0 0 0 1
@texture _EmissionMap white
// The least height on the screen, as a share of the screen's height.
@float _LeastScreenSize 0.009
@color _EdgeColor 0.22 0.1 0.09 1
#define DISPLACED
#include "surface.glsl"

// 1 while the ball is as small as it may be drawn, 0 once it is twice that.
VARYING float vFar;

#ifdef VERTEX
void Displace() {
    mat3x4 toWorld = ToWorld();
    vec3 centre = vec3(toWorld[0].w, toWorld[1].w, toWorld[2].w);
    float radius = 0.5 * length(vec3(toWorld[0].x, toWorld[1].x, toWorld[2].x));
    // The second row of a perspective camera's matrix is its up axis, scaled by the focal length.
    float focal = length(vec3(uViewProjection[0][1], uViewProjection[1][1], uViewProjection[2][1]));
    float depth = (uViewProjection * vec4(centre, 1.0)).w;
    float share = radius * focal / max(depth, 0.01);
    bool isPerspective = uCameraForward.w < 0.5 && share > 0.0;
    float growth = isPerspective ? max(1.0, _LeastScreenSize / share) : 1.0;
    vPosition = centre + (vPosition - centre) * growth;
    vFar = isPerspective ? clamp(2.0 - share * growth / _LeastScreenSize, 0.0, 1.0) : 0.0;
}
#endif

#ifdef FRAGMENT
void Shade(inout Surface surface) {
    vec3 toEye = normalize(uCameraPosition.xyz - vPosition);
    float facing = clamp(dot(surface.normal, toEye), 0.0, 1.0);
    float edge = smoothstep(0.7, 0.35, facing) * vFar;
    vec3 leather = texture(_MainTex, vUv).rgb;
    surface.albedo = mix(leather, _EdgeColor.rgb, edge);
    surface.emission = _EmissionColor.rgb * texture(_EmissionMap, vUv).rgb * (1.0 - edge);
    surface.gloss = 0.15;
}
#endif
