/*
 * Fills the uniforms that describe light for one camera's picture, and lays out its shadow
 * cascades. Find starts from empty state, ranks the active lights into one sun and a few extras,
 * adds ambient light, fog and grading, and fits cascades last, because they need the chosen sun.
 * The layer masks are asked for afterwards and read the same lists, so they belong to the latest
 * Find. Lights are held by plain pointer and must outlive that use.
 */
#include "engine/render/gpu/scene_lights.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

#include "engine/core/time/clocks.h"
#include "engine/render/active_set.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effect.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/material.h"

namespace engine {
namespace {

/// Where each cascade ends, as a share of the shadow distance, for one to four cascades.
constexpr float kCascadeEnds[][FrameUniforms::kMostCascades] = {
    {1.0f}, {0.17f, 1.0f}, {0.08f, 0.3f, 1.0f}, {0.06f, 0.17f, 0.45f, 1.0f}};
/// How far towards the sun, beyond a cascade, things still cast shadows into it.
constexpr float kShadowCasterReach = 150.0f;
/// Leaves the filter room at the edge of a tile.
constexpr float kCascadeMargin = 1.02f;
// The side of one cascade's tile, not of the whole texture: four tiles of 4096 make a texture 8192
// wide and high.
constexpr int kSmallestShadowMap = 256;
constexpr int kLargestShadowMap = 4096;
/// The sky is far brighter to look at than the light that it sheds.
constexpr float kSkyAmbientShare = 0.6f;

/// The same curve as the shaders use.
Vec4 LinearLight(const Color& color, float intensity = 1.0f) {
    // The intensity multiplies after squaring, so doubling it doubles the light: 0.5 at intensity
    // 2 gives 0.25 * 2 = 0.5.
    return Vec4(color.r * color.r, color.g * color.g, color.b * color.b, 0.0f) * intensity;
}

/// Higher for a light that has a better claim to be drawn.
auto RankOfLight(const Light& light, const Vec3& eye) {
    const bool directional = light.kind == LightKind::Directional;
    // Falls from 1 at the light towards 0 far off: with range 10, it is 0.5 at distance 10 and
    // 0.25 at 30. The range must be above 0, which ChooseLights sees to before ranking.
    const float nearness = directional ? 1.0f : light.range / (light.range + Distance(eye, light.GetNode().Position()));
    // Compared part by part, so a directional light that casts shadows outranks a brighter one
    // that does not.
    return std::tuple(directional, directional && light.castShadows, light.intensity * nearness);
}

}  // namespace

SceneLights::SceneLights(const Camera& camera, const RenderQuality& quality, const Material& sky) {
    Find(camera, quality, sky);
}

void SceneLights::Find(const Camera& camera, const RenderQuality& quality, const Material& sky) {
    // Parts that a picture may leave unset, such as fog and shadows, fall back to these defaults
    // instead of keeping the last picture's values.
    _frame = FrameUniforms{};
    _sun = nullptr;
    _extras.clear();
    _cascades.clear();
    _shadowTextureSize = glm::ivec2(0);
    _frame.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    _frame.inverseViewProjection = glm::inverse(_frame.viewProjection);
    _frame.cameraPosition = Vec4(camera.GetNode().Position(), Time::Now());
    _frame.cameraForward = Vec4(camera.GetNode().Forward(), camera.orthographic ? 1.0f : 0.0f);
    ChooseLights(camera);
    SetAmbientAndFog(sky);
    SetGrading(camera);
    if (_sun != nullptr && _sun->castShadows && camera.drawShadows && !camera.overlay) {
        FitCascades(camera, quality);
    }
}

float SceneLights::SunMaskFor(int layer) const {
    return _sun != nullptr && _sun->layerMask.Contains(layer) ? 1.0f : 0.0f;
}

// Part i of the mask answers for extra light i in the frame's arrays. Parts without a light stay
// 0.
Vec4 SceneLights::LightMaskFor(int layer) const {
    Vec4 mask(0.0f);
    for (int index = 0; index < ExtraLightCount(); ++index) {
        mask[index] = _extras[index]->layerMask.Contains(layer) ? 1.0f : 0.0f;
    }
    return mask;
}

void SceneLights::ChooseLights(const Camera& camera) {
    std::vector<Light*>& lights = _lights;
    Global<ActiveSet<Light>>().MembersInto(lights);
    std::erase_if(lights, [&](const Light* light) {
        return (light->layerMask & camera.layerMask) == 0 || light->intensity <= 0.0f || light->range <= 0.0f;
    });
    const Vec3 eye = camera.GetNode().Position();
    std::ranges::sort(lights, std::greater(), [&](const Light* light) { return RankOfLight(*light, eye); });

    // Stands when no directional light is left: straight up, with a shadow strength of 0.
    _frame.sunDirection = Vec4(kUp, 0.0f);
    for (const Light* light : lights) {
        const bool directional = light->kind == LightKind::Directional;
        const Node& node = light->GetNode();
        // Directional lights sort first, so the best of them becomes the sun; further ones compete
        // for the extra slots like other lights.
        if (directional && _sun == nullptr) {
            _sun = light;
            _frame.sunDirection = Vec4(-node.Forward(), light->shadowStrength);
            _frame.sunColor = LinearLight(light->color, light->intensity);
        } else if (ExtraLightCount() < FrameUniforms::kMostExtraLights) {
            // The last part tells the kinds apart: 0 for a direction, otherwise the inverse of the
            // range, which is above 0. The slot is the list's size before the push below, which
            // keeps it in step with LightMaskFor.
            _frame.lightPositions[_extras.size()] =
                directional ? Vec4(-node.Forward(), 0.0f) : Vec4(node.Position(), 1.0f / light->range);
            _frame.lightColors[_extras.size()] = LinearLight(light->color, light->intensity);
            _extras.push_back(light);
        }
    }
}

void SceneLights::SetAmbientAndFog(const Material& sky) {
    const RenderSettings& settings = Global<RenderSettings>();
    const float intensity = settings.ambientIntensity;
    if (settings.ambientMode == AmbientMode::Skybox) {
        const Color horizon = sky.GetColor("_HorizonColor");
        // Mixed before squaring, 70% of the way to the horizon: a zenith of 0.2 and a horizon of
        // 0.8 give 0.62, then about 0.38 before the intensity.
        _frame.ambientSky =
            LinearLight(Lerp(sky.GetColor("_ZenithColor"), horizon, 0.7f), intensity * kSkyAmbientShare);
        _frame.ambientEquator = LinearLight(horizon, intensity * kSkyAmbientShare);
        _frame.ambientGround = LinearLight(sky.GetColor("_GroundColor"), intensity * kSkyAmbientShare);
    } else {
        const bool flat = settings.ambientMode == AmbientMode::Flat;
        _frame.ambientSky = LinearLight(settings.ambientSkyColor, intensity);
        _frame.ambientEquator = flat ? _frame.ambientSky : LinearLight(settings.ambientEquatorColor, intensity);
        _frame.ambientGround = flat ? _frame.ambientSky : LinearLight(settings.ambientGroundColor, intensity);
    }
    if (settings.fog && settings.fogEnd > settings.fogStart) {
        _frame.fogColor = LinearLight(settings.fogColor);
        // Holds the inverse of the fog's length, so 50 to 250 gives 0.005. The test above keeps
        // the divisor positive.
        _frame.fogRange = {settings.fogStart, 1.0f / (settings.fogEnd - settings.fogStart), settings.fogStrength, 0.0f};
    }
}

void SceneLights::SetGrading(const Camera& camera) {
    // The fourth part is the tone mapping switch, so a camera without an enabled PostProcess has
    // it on.
    _frame.gradeGain = Vec4(1.0f);
    _frame.gradeShape = Vec4(1.0f);
    const PostProcess* look = camera.GetComponent<PostProcess>();
    if (look != nullptr && look->IsEnabled()) {
        _frame.gradeGain = Vec4(Vec3(LinearLight(look->tint, look->exposure)), look->toneMapping ? 1.0f : 0.0f);
        _frame.gradeShape = {look->saturation, look->contrast, 0.0f, 0.0f};
    }
}

void SceneLights::FitCascades(const Camera& camera, const RenderQuality& quality) {
    const float distance = std::min(quality.shadowDistance, camera.farClip);
    // Leaves the cascades empty and the texture size 0, which DrawShadows takes as no shadows.
    if (distance <= std::max(camera.nearClip, 0.0f)) {
        return;
    }
    const int count = Clamp(quality.shadowCascades, 1, FrameUniforms::kMostCascades);
    const int resolution = Clamp(quality.shadowResolution, kSmallestShadowMap, kLargestShadowMap);
    // One cascade takes 1 by 1 tiles, two take 2 by 1, three or four take 2 by 2. AddCascade
    // divides by this size, so it is set first.
    _shadowTextureSize = glm::ivec2(count > 1 ? 2 : 1, count > 2 ? 2 : 1) * resolution;
    _frame.shadowInfo = Vec4(1.0f / Vec2(_shadowTextureSize), distance, 0.0f);

    float from = camera.nearClip;
    for (int index = 0; index < count; ++index) {
        // Only the first three ends can come from the quality settings; the last stays at 1, so
        // the cascades reach the full distance.
        const bool isSplitByQuality = count == 4 && quality.fourCascadeSplits && index < count - 1;
        const float end = isSplitByQuality ? (*quality.fourCascadeSplits)[index] : kCascadeEnds[count - 1][index];
        // Never ends before it starts: with a near clip of 10 and a distance of 100, a first end
        // of 6 becomes 10.
        const float to = std::max(from, distance * end);
        const Vec2 corner = Vec2(index % 2, index / 2) * static_cast<float>(resolution);
        AddCascade(camera, from, to,
                   {corner.x, corner.y, static_cast<float>(resolution), static_cast<float>(resolution)});
        from = to;
    }
}

void SceneLights::AddCascade(const Camera& camera, float from, float to, const Rect& pixels) {
    // The smallest sphere around this stretch of the view. Its size does not change as the camera turns, and its
    // centre is snapped to whole texels, so the edges of shadows stay still.
    const float toCorner = std::hypot(1.0f, camera.Aspect());
    const float nearRadius = camera.HalfHeightAt(from) * toCorner;
    const float farRadius = camera.HalfHeightAt(to) * toCorner;
    // Puts the centre equally far from the near and far corners. From 0 to 10 with radii 0 and 5,
    // this is 25 / 20 = 1.25, so the middle is 6.25 and both corners lie 6.25 away. For wide views
    // the middle stops at the far end, where the far radius alone decides. The lower bound avoids
    // dividing by zero for an empty stretch.
    const float widening = (farRadius * farRadius - nearRadius * nearRadius) / std::max(2.0f * (to - from), 1e-3f);
    const float middle = std::min(0.5f * (from + to) + widening, to);
    const float radius = std::hypot(to - middle, farRadius) * kCascadeMargin;
    const float texel = 2.0f * radius / pixels.width;

    // Rotation only: without the camera's or sun's position in it, the texel grid stays fixed in
    // the world while the camera moves.
    const Mat4 toLight = glm::mat4_cast(Inverse(_sun->GetNode().Rotation()));
    const Vec3 inWorld = camera.GetNode().Position() + camera.GetNode().Forward() * middle;
    const Vec3 center = glm::floor(TransformPoint(toLight, inWorld) / texel) * texel;
    const Mat4 viewProjection =
        glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                        center.z - radius - kShadowCasterReach, center.z + radius) *
        toLight;

    const Vec2 textureSize(_shadowTextureSize);
    // Takes clip space from -1..1 to this tile's share of the texture, and depth to 0..1. For the
    // second of two tiles, x is centred on 0.75 with scale 0.25, so it runs from 0.5 to 1.
    const Mat4 toTile = ComposeMatrix(Vec3(pixels.Center() / textureSize, 0.5f), kNoRotation,
                                      Vec3(0.5f * pixels.Size() / textureSize, 0.5f));
    const int index = static_cast<int>(_cascades.size());
    // Shaders look shadows up through the tile's matrix, while the cascade keeps the plain one, as
    // the viewport places the tile when casters are drawn.
    _frame.shadowMatrices[index] = toTile * viewProjection;
    _frame.cascadeEnds[index] = to;
    _frame.cascadeTexels[index] = texel;
    _cascades.push_back({viewProjection, pixels});
}

}  // namespace engine
