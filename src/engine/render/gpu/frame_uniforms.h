#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// The block "Frame" of frame.glsl, member for member; that file says what each holds. Colours are linear.
struct FrameUniforms {
    static constexpr int kMostCascades = 4;
    static constexpr int kMostExtraLights = 4;

    Mat4 viewProjection;
    Mat4 inverseViewProjection;
    std::array<Mat4, kMostCascades> shadowMatrices;
    Vec4 cameraPosition;
    Vec4 cameraForward;
    Vec4 sunDirection;
    Vec4 sunColor;
    Vec4 ambientSky;
    Vec4 ambientEquator;
    Vec4 ambientGround;
    Vec4 fogColor;
    Vec4 fogRange;
    Vec4 cascadeEnds;
    Vec4 cascadeTexels;
    Vec4 shadowInfo;
    Vec4 gradeGain;
    Vec4 gradeShape;
    std::array<Vec4, kMostExtraLights> lightPositions;
    std::array<Vec4, kMostExtraLights> lightColors;
};

}  // namespace engine
