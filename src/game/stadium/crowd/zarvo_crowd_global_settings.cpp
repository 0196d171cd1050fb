/*
 * Draws a small group of live fans into a texture that the seats' shared material shows all over
 * the stands. Camera events pick how many fans are live and how large the texture is, while
 * OnUpdate turns the fans to suit the main camera's view and places the point that their heads
 * follow. OnLateUpdate then turns the heads. The materials are shared, so their colours are saved
 * before the match's colours go on and are put back on destruction.
 */
#include "game/stadium/crowd/zarvo_crowd_global_settings.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text/strings.h"
#include "engine/render/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/camera/camera_manager.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_colors.h"
#include "game/derby/derby_game.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_score.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/stadium/crowd/crowd_manager.h"
#include "game/stadium/crowd/zarvo_crowd_generator.h"
#include "game/stadium/quality_manager.h"

namespace game {
namespace {

constexpr int kDerbyCrowdColors = 30;
constexpr int kFirstInningToLeave = 6;
constexpr float kThinnestCrowd = 0.2f;

float RemapClamped(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return engine::Lerp(toMin, toMax, engine::InverseLerp(fromMin, fromMax, value));
}

// The shared source material and the fans' own materials take the same three parameters, so this
// serves for dressing both and for putting the defaults back.
void SetFanColors(engine::Material& material, engine::Color color, engine::Color alternate, float percent) {
    material.SetColor("_Color", color);
    material.SetColor("_ColorAlternate", alternate);
    material.SetFloat("_Percent", percent);
}

void CollectHeadJoints(engine::Node& node, std::vector<engine::Ref<engine::Node>>& joints) {
    // An inactive node ends the search of its whole branch, so fans that are switched off when
    // OnCreate collects the joints are left out of head turning.
    if (!node.IsActive()) {
        return;
    }
    if (node.Name() == "joint_head") {
        joints.emplace_back(&node);
    }
    for (engine::Node* child : node.Children()) {
        CollectHeadJoints(*child, joints);
    }
}

}  // namespace

ENGINE_TYPE(CrowdQuad, engine::Component) {}

ENGINE_TYPE(ZarvoCrowdGlobalSettings, engine::Component) {
    ENGINE_FIELD(crowdCamera);
    ENGINE_FIELD(fanCountHighQuality);
    ENGINE_FIELD(crowdSourceObject);
    ENGINE_FIELD(crowdSourceLowerLeftObject);
    ENGINE_FIELD(crowdSourceUpperLeftObject);
    ENGINE_FIELD(crowdSourceUpperRightObject);
    ENGINE_FIELD(crowdSourceLowerRightObject);
    ENGINE_FIELD(crowdMeshRenderers);
    ENGINE_FIELD(stadiumSeatingColor);
    ENGINE_FIELD(headLookEnabled);
    ENGINE_FIELD(headLookFollowObject);
    ENGINE_FIELD(headLookRotationOffset);
    ENGINE_FIELD(crowdMode);
    ENGINE_FIELD(crowdSourceMaterial);
    ENGINE_FIELD(crowdQuadMaterial);
    ENGINE_FIELD(crowdQuadMaterialEditor);
    ENGINE_FIELD(stadiumChairMaterial);
    ENGINE_FIELD(crowdSpawnIndicatorPrefab);
    ENGINE_FIELD(crowdQuad);
    ENGINE_FIELD(crowdQuadSize);
    ENGINE_FIELD(focalPoint);
    ENGINE_FIELD(behindCameraThresholdMinMax);
    ENGINE_FIELD(angleXMinMax);
    ENGINE_FIELD(angleYMinMax);
    ENGINE_FIELD(crowdDensity);
    ENGINE_FIELD(cameraAngle1Pivots);
    ENGINE_FIELD(cameraAngle2Pivots);
    ENGINE_FIELD(cameraAngle3Pivots);
    ENGINE_FIELD(cameraAngle4Pivots);
}

void CrowdQuad::OnUpdate() {
    // Multiplying by (1, 0, 1) drops the height from the direction, so the quad turns about the
    // vertical axis only and stays upright.
    GetNode().SetForward((ZarvoCrowdGlobalSettings::FocalPoint() - GetNode().Position()) * engine::Vec3(1, 0, 1));
}

// Lets the static getters work before OnCreate has registered the instance, by searching the scene
// for it. The getters use the result straight away, so the scene must hold one of these
// components.
void ZarvoCrowdGlobalSettings::ValidateInstance() {
    if (!IsValid()) {
        InstanceSlot() = engine::FindComponent<ZarvoCrowdGlobalSettings>();
    }
}

engine::Vec3 ZarvoCrowdGlobalSettings::FocalPoint() {
    ValidateInstance();
    return Instance()->focalPoint;
}

engine::Ref<CrowdQuad> ZarvoCrowdGlobalSettings::CrowdQuad() {
    ValidateInstance();
    return Instance()->crowdQuad;
}

engine::Vec2 ZarvoCrowdGlobalSettings::CrowdQuadSize() {
    ValidateInstance();
    return Instance()->crowdQuadSize;
}

engine::Ref<engine::Node> ZarvoCrowdGlobalSettings::CrowdSpawnIndicatorPrefab() {
    ValidateInstance();
    return Instance()->crowdSpawnIndicatorPrefab;
}

// OnCreate saves the default positions in this order and LayOutSource reads them back by the same
// index, so the order must not depend on any state.
std::array<engine::Node*, 4> ZarvoCrowdGlobalSettings::Quadrants() const {
    return {crowdSourceUpperLeftObject, crowdSourceUpperRightObject, crowdSourceLowerLeftObject,
            crowdSourceLowerRightObject};
}

ZarvoCrowdGlobalSettings::Nodes ZarvoCrowdGlobalSettings::AllPivots() const {
    Nodes all;
    for (const Nodes* pivots : {&cameraAngle1Pivots, &cameraAngle2Pivots, &cameraAngle3Pivots, &cameraAngle4Pivots}) {
        all.insert(all.end(), pivots->begin(), pivots->end());
    }
    return all;
}

void ZarvoCrowdGlobalSettings::OnCreate() {
    InstanceSlot() = this;
    // From here on the field means the first child of the configured node, and UpdateCrowdMode
    // switches only that child on and off. Running this line twice would go one level too deep.
    crowdSourceObject = &crowdSourceObject->Child(0);
    if (QualityManager::IsMobileQuality()) {
        crowdModeMinAllowed = eCrowdMode::SourceDisabled;
        crowdModeMaxAllowed = eCrowdMode::LowVariety;
    }
    // The positions have to be saved before LayOutSource first runs, since the quarter crowd moves
    // three of the quadrants offscreen.
    std::ranges::transform(Quadrants(), crowdSourceDefaultPositions.begin(), &engine::Node::LocalPosition);

    headLookTarget = engine::CreateNode("HeadLookTarget", crowdSourceLowerLeftObject->Parent());
    headLookTarget->SetPosition({0.0f, 0.0f, headLookTargetPosZ});
    for (engine::Node* pivot : AllPivots()) {
        CollectHeadJoints(*pivot, headJoints);
    }
    for (size_t i = 0; i < headJoints.size(); ++i) {
        // Each head gets a fixed share of the turn, from half to full, so the fans do not all
        // follow alike. The list runs parallel to headJoints, and OnLateUpdate reads both by one
        // index.
        headJointSlerpValue.push_back(engine::CosmeticRandom().Range(0.5f, 1.0f));
    }
}

void ZarvoCrowdGlobalSettings::OnEnable() {
    if (IsCrowdDisabled()) {
        GetNode().Parent()->SetActive(false);
        return;
    }
    SetSectionAngles();
    // The mode has to be known before ApplyTeamColors, which picks the derby's colours by it.
    if (GlobalData::IsValid()) {
        gameMode = GameSetup::Current().GameMode();
    }
    ApplyTeamColors();
}

void ZarvoCrowdGlobalSettings::ApplyTeamColors() {
    // The stands may be switched off and on again; by then the shared materials wear this match's colours, which are
    // not the ones to put back.
    if (!colorDefaultsSaved) {
        colorDefaultsSaved = true;
        teamColorDefault = crowdSourceMaterial->GetColor("_Color");
        teamColorAlternateDefault = crowdSourceMaterial->GetColor("_ColorAlternate");
        crowdColorRatioDefault = crowdSourceMaterial->GetFloat("_Percent");
        stadiumSeatingColorDefault = stadiumChairMaterial->MainColor();
    }
    if (GlobalData::IsValid() && SimulationDataManager::IsValid()) {
        const bool isDerby = gameMode == eGameMode::Derby;
        // This can only switch the permission off: a stand configured without it stays without it
        // in each mode, and the derby never has it.
        cameraAllowedBehindCrowd = cameraAllowedBehindCrowd && !isDerby;
        const eTeam team = isDerby ? eTeam{kDerbyCrowdColors} : GameSetup::Current().GetTeam(TeamSide::Home);
        const UITeamColor& colors = SimulationDataManager::Instance()->TeamColors()->Of(team);
        // CrowdColor1 is the main colour here and CrowdColor0 the alternate, the reverse of their
        // numbering.
        SetFanColors(*crowdSourceMaterial, colors.CrowdColor1(), colors.CrowdColor0(), colors.CrowdColorRatio());
    } else {
        SetFanColors(*crowdSourceMaterial, engine::kBlue, engine::kRed, 0.5f);
    }
    stadiumChairMaterial->SetMainColor(stadiumSeatingColor);
    crowdQuadMaterial->SetFloat("_CrowdDensity", crowdDensity);
}

void ZarvoCrowdGlobalSettings::OnStart() {
    crowdManager = GetComponentInChildren<CrowdManager>(true);
    InitializeRenderTexture();
    // Marks the starting mode as already handled, so the first OnUpdate does not run
    // UpdateCrowdMode for it; the source is laid out directly instead.
    previousCrowdMode = crowdMode;
    // The seats' material is shared, and may still have the grid of the last match.
    LayOutSource(crowdMode == eCrowdMode::HighVariety);
    if (GlobalData::IsValid()) {
        SetTimeOfDay(GameSetup::Current().GetDayTime());
        DressFans();
    }
    if (BallGameModel* match = BallGameModel::Instance()) {
        _subscriptions.Add(match->OnFieldingModeEnabled, this, &ZarvoCrowdGlobalSettings::OnFieldingModeEnabled);
        _subscriptions.Add(match->OnHalfInningChanged, this, &ZarvoCrowdGlobalSettings::OnHalfInningChanged);
    }
}

void ZarvoCrowdGlobalSettings::DressFans() {
    const eTeam teamHome = GameSetup::Current().GetTeam(TeamSide::Home);
    const eUniform uniformHome = GameSetup::Current().GetUniform(TeamSide::Home);
    const std::shared_ptr<TeamUniformAsset> uniform = TeamUniformAsset::GetTeamUniformAsset(teamHome, uniformHome);
    // Without a uniform asset the fans keep the colours they already have.
    if (!uniform) {
        engine::LogError("ZarvoCrowdGlobalSettings teamUniformAssetHome is NULL for teamHome: {}, uniformHome: {}",
                         teamHome, uniformHome);
        return;
    }
    const UniformLook& look = uniform->Look;
    // The order of the renderers matters. The first two wear Color0 as the main colour and the
    // others wear Color1; within that, even places get a percent of 1 and odd ones 0.5. Renderer 3
    // so gets Color1, then Color0, at 0.5.
    for (size_t i = 0; i < crowdMeshRenderers.size(); ++i) {
        SetFanColors(*crowdMeshRenderers[i]->OwnMaterial(), i < 2 ? look.Color0 : look.Color1,
                     i < 2 ? look.Color1 : look.Color0, i % 2 == 0 ? 1.0f : 0.5f);
    }
}

void ZarvoCrowdGlobalSettings::OnDestroy() {
    // The fans are going too, so only what is shared needs putting back.
    crowdMode = eCrowdMode::HighVariety;
    // Stands that the configuration switched off never coloured the materials, and have nothing to put back.
    if (crowdSourceMaterial && colorDefaultsSaved) {
        SetFanColors(*crowdSourceMaterial, teamColorDefault, teamColorAlternateDefault, crowdColorRatioDefault);
    }
    if (stadiumChairMaterial && colorDefaultsSaved) {
        stadiumChairMaterial->SetMainColor(stadiumSeatingColorDefault);
    }
    crowdRenderTexture.reset();
    _subscriptions.Clear();
    ManagerSingleton::OnDestroy();
}

// Settles the full size before the first texture is made, because CreateRenderTexture scales from
// it. Platforms that match neither test keep the size already set.
void ZarvoCrowdGlobalSettings::InitializeRenderTexture() {
    if (QualityManager::Chosen().currentPlatform == BuildPlatform::ConsoleA &&
        QualityManager::currentQualitySettingsType() == QualityManager::eQualitySettingsType::ConsoleBPro) {
        renderTextureResolution = 2048;
    } else if (QualityManager::IsMobileQuality()) {
        renderTextureResolution = 512;
    }
    CreateRenderTexture();
}

// Rounds to the nearest pixel and never goes below 1, so a tiny scale still gives a usable
// texture: 512 at 0.3 is 153.6 and becomes 154. UpdateCrowdMode compares the texture's width with
// this same result to tell whether the size is out of date.
int ZarvoCrowdGlobalSettings::ScaledResolution(float scale) const {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(renderTextureResolution) * scale)));
}

void ZarvoCrowdGlobalSettings::CreateRenderTexture() {
    // The fans are drawn at the share of the full size that the view asks for; the seats read the whole picture.
    crowdRenderTexture = std::make_shared<engine::RenderTexture>(ScaledResolution(renderTextureWidthScale),
                                                                 ScaledResolution(renderTextureHeightScale),
                                                                 /*mipmaps=*/true, /*samples=*/2);
    // The camera and the seats' materials must move to the new texture together, or the seats
    // would go on showing the old one.
    crowdCamera->targetTexture = crowdRenderTexture;
    for (const auto& material : {crowdQuadMaterial, crowdQuadMaterialEditor}) {
        if (material) {
            material->SetMainTexture(crowdRenderTexture);
        }
    }
}

void ZarvoCrowdGlobalSettings::SetCrowdMode(eCrowdMode mode) {
    // Asking for the current mode again does nothing. UpdateCrowdMode still needs the old mode to
    // see which way the change goes, so previousCrowdMode is written after it.
    if (std::exchange(crowdMode, mode) != mode) {
        UpdateCrowdMode();
        previousCrowdMode = mode;
    }
}

// Carries out a change from previousCrowdMode to crowdMode. Going to SourceDisabled takes a last
// picture and then stops the fans and their camera; coming back wakes them and renews the texture
// if its size has changed meanwhile. Between the two live modes only the layout differs.
void ZarvoCrowdGlobalSettings::UpdateCrowdMode() {
    if (crowdMode == eCrowdMode::SourceDisabled) {
        // The seats go on showing the last picture, so there has to be one.
        if (previousCrowdMode != eCrowdMode::SourceDisabled) {
            crowdCamera->Render();
        }
        crowdManager->ToggleCrowdSource(false);
        crowdSourceObject->SetActive(false);
        crowdCamera->SetEnabled(false);
        return;
    }
    crowdSourceObject->SetActive(true);
    if (previousCrowdMode == eCrowdMode::SourceDisabled) {
        crowdManager->ToggleCrowdSource(true);
        // A size asked for while the seats kept their last picture.
        if (crowdRenderTexture && crowdRenderTexture->Width() != ScaledResolution(renderTextureWidthScale)) {
            CreateRenderTexture();
        }
    }
    crowdCamera->SetEnabled(true);
    LayOutSource(crowdMode == eCrowdMode::HighVariety);
}

void ZarvoCrowdGlobalSettings::LayOutSource(bool isHighVariety) {
    const std::array<engine::Node*, 4> quadrants = Quadrants();
    for (size_t i = 0; i < quadrants.size(); ++i) {
        // The lower left quadrant is live in both layouts, so it is neither moved nor switched
        // off.
        if (quadrants[i] != crowdSourceLowerLeftObject) {
            quadrants[i]->SetLocalPosition(isHighVariety ? crowdSourceDefaultPositions[i] : offscreenPosition);
            // Parked fans would otherwise go on moving unseen.
            quadrants[i]->SetActive(isHighVariety);
        }
    }
    // For the quarter crowd the camera moves over to the one quadrant left and halves its view,
    // which then covers a quarter of the area.
    crowdCamera->GetNode().SetLocalPosition(isHighVariety ? engine::Vec3(0, 0, 1) : engine::Vec3(5, -5, 1));
    crowdCamera->orthographicSize = isHighVariety ? 10.0f : 5.0f;
    const auto fans = static_cast<float>(isHighVariety ? fanCountHighQuality : fanCountHighQuality / 4);
    // The fans are taken to stand in a square grid, so the material needs the side of that square.
    // With 64 fans the full crowd has 8 rows and a step of 0.125; its quarter has 16 fans, 4 rows
    // and a step of 0.25. The minimum of 1 keeps the division below from being by zero.
    const float rows = std::max(1.0f, std::floor(std::sqrt(fans)));
    crowdQuadMaterial->SetFloat("_RowCount", rows);
    crowdQuadMaterial->SetFloat("_FanCount", fans);
    crowdQuadMaterial->SetFloat("_UVIncrement", 1.0f / rows);
}

void ZarvoCrowdGlobalSettings::SetCrowdResolutionScale(float scale) {
    // Camera events often ask for the scale already in use; returning here spares making a new
    // texture each time.
    if (scale == renderTextureWidthScale) {
        return;
    }
    // Both scales take the same value, and UpdateCrowdMode relies on that when it compares the
    // width alone.
    renderTextureWidthScale = scale;
    renderTextureHeightScale = scale;
    // While the seats keep showing their last picture, the new size waits for the fans to come back.
    if (crowdRenderTexture && crowdMode != eCrowdMode::SourceDisabled) {
        CreateRenderTexture();
    }
}

void ZarvoCrowdGlobalSettings::IncrementCrowdResolution() {
    // At the limit the clamped scale equals the current one, so SetCrowdResolutionScale returns
    // without making a new texture.
    SetCrowdResolutionScale(std::min(maxResolutionWidthScale, renderTextureWidthScale + scaleWidthIncrement));
}

void ZarvoCrowdGlobalSettings::DecrementCrowdResolution() {
    SetCrowdResolutionScale(std::max(minResolutionWidthScale, renderTextureWidthScale - scaleWidthIncrement));
}

void ZarvoCrowdGlobalSettings::SetTimeOfDay(bool isDay) {
    if (crowdQuadMaterial) {
        crowdQuadMaterial->SetFloat("_TimeOfDay", isDay ? 0.0f : 1.0f);
    }
}

void ZarvoCrowdGlobalSettings::ToggleAnimators(bool enabled) {
    for (engine::Animator* fan : crowdManager->crowdAnimators) {
        fan->SetEnabled(enabled);
    }
}

// Gives every pivot of the four camera angles the same turn, fanRotation, and keeps its own
// position and scale. OnUpdate calls this only when the turn has changed.
void ZarvoCrowdGlobalSettings::SetSectionAngles() {
    for (const Nodes* pivots : {&cameraAngle1Pivots, &cameraAngle2Pivots, &cameraAngle3Pivots, &cameraAngle4Pivots}) {
        for (engine::Node* pivot : *pivots) {
            pivot->SetLocalPose(pivot->LocalPosition(), fanRotation, pivot->LocalScale());
        }
    }
}

void ZarvoCrowdGlobalSettings::SetupMainCamera() {
    if (!GlobalData::IsValid()) {
        return;
    }
    if (gameMode == eGameMode::Derby) {
        behindCameraThresholdMinMax = engine::Vec2(-300.0f);
        if (DerbyGame::IsValid()) {
            // The derby's own camera, on the derby manager.
            mainCamera = DerbyGame::Instance()->GetNode().GetComponentInChildren<engine::Camera>(true);
        }
        DerbyEvents& events = DerbyGame::Events();
        // OnUpdate calls this method again each frame until a camera is found, so the earlier
        // subscription ends first; otherwise one event would run the handler several times.
        _subscriptions.End(events.OnCameraChange);
        _subscriptions.Add(events.OnCameraChange, this, &ZarvoCrowdGlobalSettings::OnCameraChange);
        return;
    }
    CameraManager* cameras = CameraManager::Instance();
    // While no cameras are registered mainCamera stays empty, which makes OnUpdate try again in
    // the next frame.
    if (cameras != nullptr && !cameras->GetAllCameras().empty()) {
        mainCamera = cameras->GetCamera(CameraManager::CameraInstance::Main);
        _subscriptions.End(cameras->OnVirtualCameraActivatedEvent);
        _subscriptions.Add(cameras->OnVirtualCameraActivatedEvent, this,
                           &ZarvoCrowdGlobalSettings::OnVirtualCameraActivatedEvent);
    }
}

void ZarvoCrowdGlobalSettings::OnCameraChange(DerbyCameraState previous, DerbyCameraState current) {
    // The size is changed before the mode. If the mode then goes to SourceDisabled, the last
    // picture is drawn at the new size; the other way round, the new size would wait until the
    // fans came back.
    if (previous == DerbyCameraState::HRDIntro && current == DerbyCameraState::Batting) {
        SetCrowdResolutionScale(resolutionScaleBatting);
    }
    SetCrowdMode(current == DerbyCameraState::Batting ? crowdModeMinAllowed : crowdModeMaxAllowed);
}

void ZarvoCrowdGlobalSettings::OnVirtualCameraActivatedEvent(engine::VirtualCamera& camera) {
    const std::string& tag = camera.GetNode().Tag();
    // A close-up gets the quarter crowd whatever range of modes is allowed.
    if (tag == "NarrowFOVCloseUp") {
        SetCrowdMode(eCrowdMode::LowVariety);
        SetCrowdResolutionScale(resolutionScaleCloseUp);
        return;
    }
    // The richest allowed mode is the default, and only an untagged batting camera lowers it. The
    // tagged views below share the batting size but keep this mode. A camera that fits no case
    // leaves the size as it is.
    eCrowdMode mode = crowdModeMaxAllowed;
    if (tag == "NarrowFOV" || tag == "WideFOV" || tag == "WideFOVCloseUp") {
        SetCrowdResolutionScale(resolutionScaleBatting);
    } else if (gameMode != eGameMode::Derby && CameraManager::IsValid()) {
        if (CameraManager::Instance()->CameraIsFielding()) {
            SetCrowdResolutionScale(resolutionScaleFielding);
        } else if (CameraManager::Instance()->CameraIsBatting()) {
            SetCrowdResolutionScale(resolutionScaleBatting);
            mode = crowdModeMinAllowed;
        }
    }
    SetCrowdMode(mode);
}

void ZarvoCrowdGlobalSettings::OnFieldingModeEnabled(bool enabled, float, bool, bool, bool) {
    // On mobile the lowest allowed mode is SourceDisabled, so when fielding ends the seats hold
    // their last picture.
    if (!enabled && QualityManager::IsMobileQuality()) {
        SetCrowdMode(crowdModeMinAllowed);
    }
}

// Thins the crowd as an inning starts, from the sixth on, when the home team is far behind.
// Postseason crowds stay.
void ZarvoCrowdGlobalSettings::OnHalfInningChanged() {
    const BallGameModel* match = BallGameModel::Instance();
    if (gameMode == eGameMode::Postseason || match == nullptr || match->InningSide() != eInningSide::Top ||
        !match->Score() || match->Inning() < kFirstInningToLeave) {
        return;
    }
    const int deficit =
        match->Score()->GetTotalTeamRuns(TeamSide::Away) - match->Score()->GetTotalTeamRuns(TeamSide::Home);
    // A deficit of 5 runs or fewer sends nobody away, and 9 sends half. At 7 a quarter leave, so a
    // density of 0.8 becomes 0.6. The loss builds on what is left: the same deficit an inning
    // later gives 0.45.
    if (const float leaving = RemapClamped(static_cast<float>(deficit), 5, 9, 0, 0.5f); leaving > 0.0f) {
        crowdDensity = std::max(kThinnestCrowd, (1.0f - leaving) * crowdDensity);
        crowdQuadMaterial->SetFloat("_CrowdDensity", crowdDensity);
    }
}

void ZarvoCrowdGlobalSettings::OnUpdate() {
    // Catches a mode written straight to the field; SetCrowdMode has already handled its own
    // changes and left the two equal.
    if (crowdMode != previousCrowdMode) {
        UpdateCrowdMode();
        previousCrowdMode = crowdMode;
    }
    if (!mainCamera) {
        SetupMainCamera();
    }
    if (mainCamera) {
        // This has to come before the checks below, which use the angles and the behind-the-crowd
        // flag that it sets.
        FitSourceAngles();
    }
    // In most frames the angles are those of the last frame, bit for bit: the turn they make is then the one that the
    // sections have already, and is not worked out again.
    if (!fanRotationMade || std::bit_cast<std::uint32_t>(angleX) != std::bit_cast<std::uint32_t>(fanAngleX) ||
        std::bit_cast<std::uint32_t>(angleY) != std::bit_cast<std::uint32_t>(fanAngleY) || fanRotation != fanRotation) {
        // Comparing bits also lets an unchanged NaN angle count as the same. The last test, a
        // rotation unequal to itself, is true when the rotation holds a NaN, and such a turn is
        // worked out afresh each frame.
        fanRotationMade = true;
        fanAngleX = angleX;
        fanAngleY = angleY;
        const engine::Quat rotation = engine::FromEuler(angleX, angleY, 0.0f);
        if (std::exchange(fanRotation, rotation) != rotation) {
            SetSectionAngles();
        }
    }
    if (HeadsFollow()) {
        const engine::Vec3 followed = headLookFollowObject->Position();
        // Seen from behind the crowd, left and right and near and far change places, but height
        // does not, so only x and z take the sign.
        const float side = cameraIsBehindCrowd ? -1.0f : 1.0f;
        // The followed object's place on the field is stretched to the target's range: an x - z of
        // 22.5 lies three quarters of the way from -45 to 45 and gives 60, and a height of 12.5
        // gives 40.
        headLookTarget->SetLocalPosition({side * RemapClamped(followed.x - followed.z, -45, 45, -120, 120),
                                          RemapClamped(followed.y, 0, 25, -40, 120), side * headLookTargetPosZ});
    }
}

void ZarvoCrowdGlobalSettings::FitSourceAngles() {
    const engine::Node& camera = mainCamera->GetNode();
    const engine::Vec3 position = camera.Position();
    // A low camera gets a weaker tilt: at height 0 a quarter of it, at 7.5 it is 0.625 and at 15
    // the whole. The output range is given from high to low, so an up vector with z at -0.9 gives
    // angleXMinMax.y and one at 0.3 gives angleXMinMax.x.
    angleX = engine::Lerp(0.25f, 1.0f, position.y / 15.0f) *
             RemapClamped(camera.Up().z, -0.9f, 0.3f, angleXMinMax.y, angleXMinMax.x);
    const engine::Vec3 heading = engine::Normalized(focalPoint - position);
    // This is 0 when the focal point is neither left nor right of the camera's line of sight, and
    // positive when it lies to the right. At 0 angleY is the middle of its range.
    const float rightDot = engine::Dot(camera.Right(), heading);
    angleY = RemapClamped(rightDot, -1, 1, angleYMinMax.x, angleYMinMax.y);
    if (cameraAllowedBehindCrowd) {
        // The last argument moves the dot product from -1..1 to 0..1, where 1 means that the
        // camera looks straight at the focal point.
        CorrectForCameraBehindCrowd(position, rightDot, (engine::Dot(camera.Forward(), heading) + 1.0f) * 0.5f);
    }
}

void ZarvoCrowdGlobalSettings::CorrectForCameraBehindCrowd(const engine::Vec3& cameraPosition, float rightDot,
                                                           float facing) {
    const float nearest = std::min(cameraPosition.x, cameraPosition.z);
    // A narrow view counts as closer in. With a nearest of -30, a field of view of 40 leaves -30
    // and one of 20 gives -15; against a threshold of -20 only the first is behind the crowd.
    cameraIsBehindCrowd = behindCameraThresholdMinMax.x >= mainCamera->fieldOfView / 40.0f * nearest;
    if (cameraIsBehindCrowd) {
        const float reference = behindCameraThresholdMinMax.y;
        // The correction is full while nearest is at or below the reference and loses a tenth for
        // each unit above it, so 4 units above leaves 0.6.
        const float behindCameraValue = 1.0f - (std::max(nearest, reference) - reference) / 10.0f;
        // The sign of rightDot picks the side to turn to and facing sets how far. With facing at
        // 0.5 and the focal point to the right, the full correction takes 85 degrees off angleY.
        angleY -= behindCameraValue * RemapClamped(facing * engine::Sign(rightDot), -1, 1, -170, 170);
    }
}

// OnUpdate places the target and OnLateUpdate turns the heads under this one condition, so the
// heads do not turn to a target that was not placed in the same frame.
bool ZarvoCrowdGlobalSettings::HeadsFollow() const {
    return headLookEnabled && crowdMode != eCrowdMode::SourceDisabled && headLookFollowObject;
}

void ZarvoCrowdGlobalSettings::OnLateUpdate() {
    if (!HeadsFollow()) {
        return;
    }
    // The direction is taken once, from this node and not from each head, so all heads aim the
    // same way and differ only by their share.
    const engine::Quat look = engine::LookRotation(headLookTarget->Position() - GetNode().Position()) *
                              engine::FromEuler(headLookRotationOffset);
    for (size_t i = 0; i < headJoints.size(); ++i) {
        // The blend starts from the joint's present rotation: a share of 0.5 goes halfway to the
        // look direction, and 1 would go all the way.
        headJoints[i]->SetRotation(engine::Slerp(headJoints[i]->Rotation(), look, headJointSlerpValue[i]));
    }
}

std::vector<ZarvoCrowdGenerator*> ZarvoCrowdGlobalSettings::GetAllCrowdGenerators() const {
    for (const engine::Node* root : engine::RootNodes()) {
        // The first root with this name, in any case of letters, settles the search, even if it
        // holds no generators. The whole scene is searched only when there is no such root.
        if (engine::EqualsIgnoreCase(root->Name(), "CROWD")) {
            return root->GetComponentsInChildren<ZarvoCrowdGenerator>(true);
        }
    }
    return engine::FindComponents<ZarvoCrowdGenerator>();
}

void ZarvoCrowdGlobalSettings::RefreshCrowdGenerators() {
    for (ZarvoCrowdGenerator* generator : GetAllCrowdGenerators()) {
        generator->ResetAndRefresh();
    }
}

void ZarvoCrowdGlobalSettings::RemoveAllCrowdQuads() {
    for (ZarvoCrowdGenerator* generator : GetAllCrowdGenerators()) {
        // Passing true leaves the first quad of each generator in place.
        generator->RemoveCrowdQuads(true);
    }
}

void ZarvoCrowdGlobalSettings::UpdateCrowdQuadSize() {
    for (const auto& material : {crowdQuadMaterial, crowdQuadMaterialEditor}) {
        if (material) {
            // The material takes half the width, so a quad 1.2 wide gives 0.6; the height is not
            // used here.
            material->SetFloat("_QuadSizeHalf", crowdQuadSize.x / 2);
        }
    }
}

void ZarvoCrowdGlobalSettings::Setup() {
    // An instance that is already registered keeps its place, and then the quad size is not
    // written either.
    if (!IsValid()) {
        InstanceSlot() = this;
        UpdateCrowdQuadSize();
    }
}

}  // namespace game
