#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
class Material;
}  // namespace engine

namespace game {

struct PebbleRadialLocation {
    ENGINE_DESCRIBED(PebbleRadialLocation);

    engine::Ref<engine::Node> trans;
    /// How far from the marker the pebbles fall.
    float radius = 0.0f;
    /// Drops each pebble onto the dirt.
    bool pebbleShaping = false;
};

/// Holds the inputs of the field's shader and writes each change to all its materials. It also scatters pebbles.
class FieldManager : public engine::Component {
public:
    ENGINE_NESTED_ENUM(DebugMode, None, Tint, Normals, Heights);

    engine::Color secure_SandColor() const { return SandColor; }
    void SetSecure_SandColor(engine::Color value) { Change(SandColor, value); }
    engine::Color secure_OuterSandColor() const { return OuterSandColor; }
    void SetSecure_OuterSandColor(engine::Color value) { Change(OuterSandColor, value); }
    engine::Color secure_ChalkColor() const { return ChalkColor; }
    void SetSecure_ChalkColor(engine::Color value) { Change(ChalkColor, value); }
    float GameTime() const { return _GameTime; }
    void SetGameTime(float value) { Change(_GameTime, value, "_GameTime"); }
    float secure_ChalkBaseNormal() const { return ChalkBaseNormal; }
    void SetSecure_ChalkBaseNormal(float value) { Change(ChalkBaseNormal, value, "_ChalkBaseNormal"); }
    float secure_Wetness() const { return Wetness; }
    void SetSecure_Wetness(float value) { Change(Wetness, value, "_Wetness"); }
    float secure_WetnessSharpenEdges() const { return WetnessSharpenEdges; }
    void SetSecure_WetnessSharpenEdges(float value) { Change(WetnessSharpenEdges, value, "_WetnessSharpenEdges"); }
    float secure_wetContrast() const { return _wetContrast; }
    void SetSecure_wetContrast(float value) { Change(_wetContrast, value, "_wetContrast"); }
    float secure_wetSaturation() const { return _wetSaturation; }
    void SetSecure_wetSaturation(float value) { Change(_wetSaturation, value, "_wetSaturation"); }
    float secure_LayerMask_A_Push() const { return _LayerMask_A_Push; }
    void SetSecure_LayerMask_A_Push(float value) { Change(_LayerMask_A_Push, value, "_LayerMask_A_Push"); }
    float secure_LayerMask_B_Push() const { return _LayerMask_B_Push; }
    void SetSecure_LayerMask_B_Push(float value) { Change(_LayerMask_B_Push, value, "_LayerMask_B_Push"); }
    float secure_LayerMask_C_Push() const { return _LayerMask_C_Push; }
    void SetSecure_LayerMask_C_Push(float value) { Change(_LayerMask_C_Push, value, "_LayerMask_C_Push"); }
    float secure_BlendContrast() const { return _BlendContrast; }
    void SetSecure_BlendContrast(float value) { Change(_BlendContrast, value, "_BlendContrast"); }
    float secure_BlendSand() const { return _BlendSand; }
    void SetSecure_BlendSand(float value) { Change(_BlendSand, value, "_BlendSand"); }
    float secure_Scale() const { return Scale; }
    void SetSecure_Scale(float value) { Change(Scale, value, "_Tile"); }
    float secure_QualityDistance() const { return _QualityDistance; }
    void SetSecure_QualityDistance(float value) { Change(_QualityDistance, value, "_QualityDistance"); }
    float secure_QualityFadePow() const { return _QualityFadePow; }
    void SetSecure_QualityFadePow(float value) { Change(_QualityFadePow, value, "_QualityFadePow"); }
    float secure_QualityFadeOffset() const { return _QualityFadeOffset; }
    void SetSecure_QualityFadeOffset(float value) { Change(_QualityFadeOffset, value, "_QualityFadeOffset"); }
    bool secure_UseAlbedoAndMasks() const { return UseAlbedoAndMasks; }
    void SetSecure_UseAlbedoAndMasks(bool value);
    DebugMode debugMode() const { return _debugMode; }
    void SetDebugMode(DebugMode value);
    float Density() const { return density; }
    void SetDensity(float value);

    /// Writes every input, changed or not.
    void UpdateParams();
    void UpdatePebbles();

private:
    ENGINE_DESCRIBED(FieldManager);

    void Change(float& field, float value, const char* input);
    void Change(engine::Color& field, engine::Color value);
    void WriteColor(const engine::Color& field);
    void WriteKeyword(const char* keyword, bool enabled);
    std::optional<engine::Vec3> PickPointOnLine() const;
    std::optional<engine::Vec3> PickPointInCircle() const;
    void PlacePebble(const engine::Vec3& point);

    std::vector<std::shared_ptr<engine::Material>> Materials;
    engine::Color SandColor = engine::kWhite;
    /// For the materials with "Outer" in their name.
    engine::Color OuterSandColor = engine::kWhite;
    engine::Color ChalkColor = engine::kWhite;
    /// The shader's clock, "_GameTime".
    float _GameTime = 0.0f;
    /// How far the chalk keeps the ground's normal, "_ChalkBaseNormal".
    float ChalkBaseNormal = 0.5f;
    /// How wet the clay looks, "_Wetness".
    float Wetness = 0.0f;
    /// How sharp the edges of the wet patches are, "_WetnessSharpenEdges".
    float WetnessSharpenEdges = 0.0f;
    /// The contrast of wet clay, "_wetContrast".
    float _wetContrast = 0.7f;
    /// The saturation of wet clay, "_wetSaturation".
    float _wetSaturation = 0.85f;
    /// The push of the first layer mask, "_LayerMask_A_Push".
    float _LayerMask_A_Push = 0.0f;
    /// The push of the second, "_LayerMask_B_Push".
    float _LayerMask_B_Push = 0.0f;
    /// The push of the third, the scuffing, "_LayerMask_C_Push".
    float _LayerMask_C_Push = 0.0f;
    /// The contrast of the blend between the layers, "_BlendContrast".
    float _BlendContrast = 0.0f;
    /// How much sand the blend shows, "_BlendSand".
    float _BlendSand = 0.0f;
    /// The tiling of the textures, "_Tile".
    float Scale = 1.0f;
    /// The distance of the detail fade, "_QualityDistance".
    float _QualityDistance = 10.0f;
    /// The power of that fade, "_QualityFadePow".
    float _QualityFadePow = 10.0f;
    /// The offset of that fade, "_QualityFadeOffset".
    float _QualityFadeOffset = 0.0f;
    engine::Ref<engine::Node> Direction;
    /// The shader samples the albedo and the masks: keyword "SAMPLE_ALBEDO".
    bool UseAlbedoAndMasks = true;
    /// Which of the shader's debug views is on.
    DebugMode _debugMode = DebugMode::None;
    engine::Ref<engine::Node> dirtField;
    /// The share, from 0 to 1, of the pebble slots that are filled.
    float density = 0.0f;
    /// The smallest scale of a pebble.
    float pebbleMinScale = 1.0f;
    /// The largest scale of a pebble.
    float pebbleMaxScale = 2.0f;
    engine::Color pebbleColor;
    std::vector<engine::Ref<engine::Node>> pebbles;
    std::vector<PebbleRadialLocation> pebbleRadialLocations;
    std::vector<engine::Ref<engine::BoxCollider>> pebbleLineSpawners;
    /// The oldest first.
    std::vector<engine::Ref<engine::Node>> pebbleBuffer;
};

}  // namespace game
