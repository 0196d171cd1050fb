// What is the same for everything that one camera draws, and the last steps of every pixel.

layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uInverseViewProjection;
    mat4 uShadowMatrices[4];
    vec4 uCameraPosition;  // w: game time in seconds
    vec4 uCameraForward;   // w: 1 for an orthographic camera
    vec4 uSunDirection;    // towards the sun; w: strength of its shadows
    vec4 uSunColor;
    vec4 uAmbientSky;
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uFogColor;
    vec4 uFogRange;        // start, 1 / length, thickest
    vec4 uCascadeEnds;
    vec4 uCascadeTexels;   // the size of a shadow texel in metres
    vec4 uShadowInfo;      // texel size in the map (x, y), distance at which shadows end
    vec4 uGradeGain;       // exposure times tint; w: 1 to tone map
    vec4 uGradeShape;      // saturation, contrast
    vec4 uLightPositions[4];  // a direction when w is 0, else a point with w = 1 / range
    vec4 uLightColors[4];
};

// A gamma of two is close enough to a display's, and costs one multiplication.
vec3 ToLinear(vec3 color) {
    return color * color;
}

vec3 ToDisplay(vec3 color) {
    return sqrt(max(color, 0.0));
}

// Leaves the mid tones alone, so that a club's colour stays its colour, and rolls the highlights off towards white.
vec3 ToneMap(vec3 color) {
    const float knee = 0.66;
    const float room = 1.0 - knee;
    float peak = max(max(color.r, color.g), max(color.b, knee));
    float mapped = 1.0 - room * room / (peak - knee + room);
    float bleach = 1.0 - 1.0 / (0.25 * (peak - mapped) + 1.0);
    return mix(color * (mapped / peak), vec3(mapped), bleach);
}

// From linear light to the graded colour on the screen.
vec3 Develop(vec3 light) {
    light *= uGradeGain.rgb;
    vec3 color = ToDisplay(mix(light, ToneMap(light), uGradeGain.w));
    color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, uGradeShape.x);
    return clamp((color - 0.5) * uGradeShape.y + 0.5, 0.0, 1.0);
}

vec3 Fogged(vec3 light, vec3 position) {
    float thickness = clamp((distance(position, uCameraPosition.xyz) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    return mix(light, uFogColor.rgb, thickness * uFogRange.z);
}

vec2 Tiled(vec2 uv, vec4 tiling) {
    return uv * tiling.xy + tiling.zw;
}
