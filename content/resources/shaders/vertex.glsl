// The vertex stage of everything that has a mesh: blend shapes, skinning and instancing.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec3 vPosition;  // in the world
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec2 vUv2;
VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec4 aColor;

#ifdef SKINNED
layout(location = 5) in uvec4 aBones;
layout(location = 6) in vec4 aWeights;
layout(std140) uniform Skin {
    mat3x4 uBones[MAX_BONES];
};
// How many bones move a vertex: 1, 2 or 4, or 0 for a mesh without bones, which follows its model matrix. A uniform,
// so that every count shares one program.
uniform int uSkinWeights;
#endif

#ifdef MORPHED
layout(location = 7) in vec3 aShapePosition0;
layout(location = 8) in vec3 aShapeNormal0;
layout(location = 9) in vec3 aShapePosition1;
layout(location = 10) in vec3 aShapeNormal1;
layout(location = 11) in vec3 aShapePosition2;
layout(location = 12) in vec3 aShapeNormal2;
layout(location = 13) in vec3 aShapePosition3;
layout(location = 14) in vec3 aShapeNormal3;
uniform vec4 uShapeWeights;
#endif

// A matrix to the world is given as its three upper rows.
#ifdef INSTANCED
layout(location = 7) in mat3x4 aModel;
#else
uniform mat3x4 uModel;
#endif

mat3x4 ToWorld() {
#if defined(SKINNED)
    if (uSkinWeights == 0) {
        return uModel;
    }
    if (uSkinWeights == 1) {
        return uBones[aBones.x];
    }
    if (uSkinWeights == 2) {
        return (uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y) / (aWeights.x + aWeights.y);
    }
    return uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y + uBones[aBones.z] * aWeights.z +
           uBones[aBones.w] * aWeights.w;
#elif defined(INSTANCED)
    return aModel;
#else
    return uModel;
#endif
}

#ifdef DISPLACED
// Written by a shader that defines DISPLACED; it may change vPosition and the other outputs.
void Displace();
#endif

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
#ifdef MORPHED
    position += mat4x3(aShapePosition0, aShapePosition1, aShapePosition2, aShapePosition3) * uShapeWeights;
    normal += mat4x3(aShapeNormal0, aShapeNormal1, aShapeNormal2, aShapeNormal3) * uShapeWeights;
#endif
    mat3x4 toWorld = ToWorld();
    vPosition = vec4(position, 1.0) * toWorld;

    // Dividing by the squared scale keeps normals upright on a stretched object.
    mat3 axes = mat3(toWorld);
    vec3 squaredScale = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
    vNormal = normalize((normal / max(squaredScale, 1e-12)) * axes);
    vUv = aUv;
    vUv2 = aUv2;
    vColor = aColor;
#ifdef DISPLACED
    Displace();
#endif
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
#endif
