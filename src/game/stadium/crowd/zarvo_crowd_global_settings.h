#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "game/data/teams/team.h"
#include "game/derby/derby_views.h"
#include "game/match/records/game_mode.h"
#include "game/stadium/crowd/crowd_mode.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
class SkinnedMeshRenderer;
class VirtualCamera;
}  // namespace engine

namespace game {

class CrowdManager;
class ZarvoCrowdGenerator;

/// One seat's picture of a fan, which turns to face the focal point.
class CrowdQuad : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(CrowdQuad);
};

/// The crowd of a stadium. A few live fans stand out of sight before a camera, and every seat shows one cell of that
/// camera's picture.
class ZarvoCrowdGlobalSettings : public framework::ManagerSingleton<ZarvoCrowdGlobalSettings> {
public:
    ENGINE_NESTED_ENUM(eCrowdSourceQuadrant, Unknown = -1, UpperLeft, UpperRight, LowerLeft, LowerRight);

    static void ValidateInstance();
    static engine::Vec3 FocalPoint();
    static engine::Ref<game::CrowdQuad> CrowdQuad();
    static engine::Vec2 CrowdQuadSize();
    static engine::Ref<engine::Node> CrowdSpawnIndicatorPrefab();

    void SetCrowdMode(eCrowdMode mode);
    void UpdateCrowdMode();
    void SetCrowdResolutionScale(float scale);
    void IncrementCrowdResolution();
    void DecrementCrowdResolution();
    void InitializeRenderTexture();
    void SetTimeOfDay(bool isDay);
    void ToggleAnimators(bool enabled);
    void SetSectionAngles();
    void SetupMainCamera();
    void OnVirtualCameraActivatedEvent(engine::VirtualCamera& camera);
    void OnCameraChange(DerbyCameraState previous, DerbyCameraState current);
    void OnFieldingModeEnabled(bool enabled, float delay, bool lowBall, bool stealing, bool pickoff);
    void OnHalfInningChanged();

    // For laying out seats.
    std::vector<ZarvoCrowdGenerator*> GetAllCrowdGenerators() const;
    void RefreshCrowdGenerators();
    void RemoveAllCrowdQuads();
    void UpdateCrowdQuadSize();
    void Setup();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// May be written directly; the next frame applies it.
    eCrowdMode crowdMode = eCrowdMode::HighVariety;
    /// The share of seats, from 0 to 1, that the crowd picture fills.
    float crowdDensity = 1.0f;
    /// The share of the crowd picture's full size at which it is drawn.
    float renderTextureWidthScale = 1.0f;
    float renderTextureHeightScale = 1.0f;

protected:
    void Init() override { Setup(); }

private:
    ENGINE_DESCRIBED(ZarvoCrowdGlobalSettings);

    using Nodes = std::vector<engine::Ref<engine::Node>>;

    std::array<engine::Node*, 4> Quadrants() const;
    Nodes AllPivots() const;
    void LayOutSource(bool isHighVariety);
    void CreateRenderTexture();
    int ScaledResolution(float scale) const;
    void ApplyTeamColors();
    void DressFans();
    void FitSourceAngles();
    void CorrectForCameraBehindCrowd(const engine::Vec3& cameraPosition, float rightDot, float facing);
    bool HeadsFollow() const;

    engine::Ref<engine::Camera> crowdCamera;
    std::shared_ptr<engine::RenderTexture> crowdRenderTexture;
    int renderTextureResolution = 1024;
    float maxResolutionWidthScale = 1.0f;
    float minResolutionWidthScale = 0.4f;
    float scaleWidthIncrement = 0.1f;
    float resolutionScaleBatting = 0.5f;
    float resolutionScaleFielding = 0.75f;
    float resolutionScaleCloseUp = 1.0f;
    engine::Ref<CrowdManager> crowdManager;
    /// How many fans the varied crowd draws; the others draw a quarter.
    int fanCountHighQuality = 64;
    engine::Ref<engine::Node> crowdSourceObject;
    engine::Ref<engine::Node> crowdSourceLowerLeftObject;
    engine::Ref<engine::Node> crowdSourceUpperLeftObject;
    engine::Ref<engine::Node> crowdSourceUpperRightObject;
    engine::Ref<engine::Node> crowdSourceLowerRightObject;
    engine::Vec3 offscreenPosition{-5000.0f};
    /// By quadrant.
    std::array<engine::Vec3, 4> crowdSourceDefaultPositions{};
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> crowdMeshRenderers;
    engine::Color stadiumSeatingColorDefault;
    engine::Color stadiumSeatingColor;
    engine::Color teamColorDefault = engine::kRed;
    engine::Color teamColorAlternateDefault = engine::kBlue;
    float crowdColorRatioDefault = 0.5f;
    /// The four defaults above hold the shared materials' colours from before this match.
    bool colorDefaultsSaved = false;
    /// The fans turn their heads towards `headLookFollowObject`.
    bool headLookEnabled = false;
    engine::Ref<engine::Node> headLookTarget;
    engine::Ref<engine::Node> headLookFollowObject;
    float headLookTargetPosZ = 150.0f;
    engine::Vec3 headLookRotationOffset{0.0f, -90.0f, -90.0f};
    Nodes headJoints;
    std::vector<float> headJointSlerpValue;
    eCrowdMode previousCrowdMode = eCrowdMode::HighVariety;
    eCrowdMode crowdModeMinAllowed = eCrowdMode::LowVariety;
    eCrowdMode crowdModeMaxAllowed = eCrowdMode::HighVariety;
    std::shared_ptr<engine::Material> crowdSourceMaterial;
    std::shared_ptr<engine::Material> crowdQuadMaterial;
    std::shared_ptr<engine::Material> crowdQuadMaterialEditor;
    std::shared_ptr<engine::Material> stadiumChairMaterial;
    engine::Ref<engine::Node> crowdSpawnIndicatorPrefab;
    engine::Ref<game::CrowdQuad> crowdQuad;
    engine::Vec2 crowdQuadSize{2.8f};
    engine::Vec3 focalPoint{12.0f, 0.0f, 12.0f};
    bool cameraAllowedBehindCrowd = true;
    bool cameraIsBehindCrowd = false;
    engine::Vec2 behindCameraThresholdMinMax{0.0f};
    float angleX = 0.0f;
    engine::Vec2 angleXMinMax{0.0f};
    float angleY = 0.0f;
    engine::Vec2 angleYMinMax{0.0f};
    engine::Quat fanRotation = engine::kNoRotation;
    /// The angles that `fanRotation` was last made from, once the first frame has made it.
    bool fanRotationMade = false;
    float fanAngleX = 0.0f;
    float fanAngleY = 0.0f;
    engine::Ref<engine::Camera> mainCamera;
    Nodes cameraAngle1Pivots;
    Nodes cameraAngle2Pivots;
    Nodes cameraAngle3Pivots;
    Nodes cameraAngle4Pivots;
    eGameMode gameMode = eGameMode::None;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
