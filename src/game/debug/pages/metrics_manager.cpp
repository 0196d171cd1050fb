/*
 * Carries out the actions of the match's metrics page and keeps the values it shows up to date.
 * Actions on the park reach its root objects through cached lookups that search the scene again
 * once an object is gone. Graphics actions write to the engine's global settings or go through the
 * quality manager, which also sends back frame timings by event. The average frame rate and crowd
 * mode are instead copied on every update. Merging material settings works in two passes over a
 * shared list that is emptied at the end.
 */
#include "game/debug/pages/metrics_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/data/named_debug_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/text/strings.h"
#include "engine/render/camera.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/camera/camera_manager.h"
#include "game/characters/parts/player_references.h"
#include "game/debug/console/diagnostics.h"
#include "game/match/ball_game_model.h"

namespace game::debug {

// The button labels come from the constants of the class, so other code can name a button without
// repeating its text.
ENGINE_TYPE(MetricsManager, engine::Component) {
    using M = MetricsManager;
    type.Method("ToggleVsync", &M::ToggleVsync).Invoke(M::kToggleVSync);
    type.Method("toggleRes", &M::toggleRes).Invoke(M::kToggleResolution);
    type.Method("ConsolidateMaterialSettings", &M::ConsolidateMaterialSettings).Invoke(M::kConsolidateMaterialSettings);
    type.Method("IncrementQualitySettings", &M::IncrementQualitySettings).Invoke(M::kChangeQualitySettings);
    type.Method("IncrementLodBias", &M::IncrementLodBias).Invoke(M::kIncrementLodBias);
    type.Method("DecrementLodBias", &M::DecrementLodBias).Invoke(M::kDecrementLodBias);
    type.Method("ToggleFrameTimings", &M::ToggleFrameTimings).Invoke(M::kToggleFrameTimings);
    type.Method("ToggleScreenResolutionQuality", &M::ToggleScreenResolutionQuality)
        .Invoke(M::kToggleScreenResolutionQuality);
    type.Method("ToggleCrowd", &M::ToggleCrowd).Invoke(M::kToggleCrowd);
    type.Method("ToggleCrowdAnimators", &M::ToggleCrowdAnimators).Invoke(M::kToggleCrowdAnimators);
    type.Method("ChangeCrowdMode", &M::ChangeCrowdMode).Invoke(M::kChangeCrowdMode);
    type.Method("ToggleMeshes", &M::ToggleMeshes).Invoke(M::kToggleMeshes);
    type.Method("ToggleField", &M::ToggleField).Invoke(M::kToggleField);
    type.Method("TogglePlayerAnimators", &M::TogglePlayerAnimators).Invoke(M::kTogglePlayerAnimators);
    type.Method("TogglePlayerLayer", &M::TogglePlayerLayer).Invoke(M::kTogglePlayerLayer);
    type.Method("ToggleShadows", &M::ToggleShadows).Invoke(M::kToggleShadows);
    ENGINE_DEBUG_FIELD(qualitySettingsTypeDisplayName).Inspect("QualitySetting: ");
    ENGINE_DEBUG_FIELD(lodBias).Inspect("LOD Bias");
    ENGINE_DEBUG_FIELD(frameTimingsEnabled).Inspect("Frame Timings Enabled");
    ENGINE_DEBUG_FIELD(cpuFrameTiming).Inspect("CPU Frame Timing");
    ENGINE_DEBUG_FIELD(gpuFrameTiming).Inspect("GPU Frame Timing");
    ENGINE_DEBUG_FIELD(crowdMode).Inspect("Crowd Mode");
    ENGINE_DEBUG_FIELD(avgFps).Inspect("Average FPS");
}

std::vector<MaterialDetails>& MetricsManager::ActiveMaterials() {
    static std::vector<MaterialDetails> materials;
    return materials;
}

// One set of lookups for the whole program rather than one per manager, which lets the static
// getters work without an instance.
MetricsManager::SceneLookups& MetricsManager::Lookups() {
    return engine::Global<SceneLookups>();
}

// Fills the caller's cache by reference. The search covers root nodes only and ignores case, so a
// root called "Crowd" matches "CROWD". The first match wins; a failed search stores nothing and is
// repeated on the next call.
engine::Node* MetricsManager::RootNamed(engine::Ref<engine::Node>& cache, const char* upperName) {
    if (!cache) {
        for (engine::Node* root : engine::RootNodes()) {
            if (engine::EqualsIgnoreCase(root->Name(), upperName)) {
                cache = root;
                break;
            }
        }
    }
    return cache;
}

engine::Node* MetricsManager::CrowdObject() {
    return RootNamed(Lookups().crowd, "CROWD");
}

engine::Node* MetricsManager::MeshesObject() {
    return RootNamed(Lookups().meshes, "MESHES");
}

engine::Node* MetricsManager::SetupObject() {
    return RootNamed(Lookups().setup, "SETUP");
}

engine::Node* MetricsManager::FieldObject() {
    return RootNamed(Lookups().field, "FIELD");
}

ZarvoCrowdGlobalSettings* MetricsManager::ZarvoCrowdGlobalSettingsInstance() {
    SceneLookups& lookups = Lookups();
    if (!lookups.crowdSettings) {
        if (engine::Node* crowd = CrowdObject()) {
            // Found through the crowd's root, so without that root there are no settings either.
            lookups.crowdSettings = crowd->GetComponentInChildren<ZarvoCrowdGlobalSettings>(true);
        }
    }
    return lookups.crowdSettings;
}

ChangeTimeOfDay* MetricsManager::ChangeTimeOfDayInstance() {
    SceneLookups& lookups = Lookups();
    if (!lookups.changeTimeOfDay) {
        for (engine::Node* root : engine::RootNodes()) {
            // Looks at components on the root nodes themselves, not at their children.
            if (ChangeTimeOfDay* found = root->GetComponent<ChangeTimeOfDay>()) {
                lookups.changeTimeOfDay = found;
                break;
            }
        }
    }
    return lookups.changeTimeOfDay;
}

void MetricsManager::Init() {
    // Replaces the default with the real state, so the first press and the shown toggle agree with
    // the screen.
    _vsync = engine::Global<engine::Screen>().verticalSync;
    hudFPS = engine::FindComponent<HUDFPS>();
    qualitySettingsType = QualityManager::currentQualitySettingsType();
    qualitySettingsTypeDisplayName = QualityManager::ToDisplayName(qualitySettingsType);
    if (CameraManager::IsValid()) {
        mainCam = CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
    }
    // Called for its side effect: it stores the crowd's root in the lookups, and the result is not
    // needed here.
    CrowdObject();
    _subscriptions.Add(QualityManager::Shared().OnFrameTimings, this, &MetricsManager::OnFrameTimings);
}

void MetricsManager::DoDestroy() {
    _subscriptions.Clear();
}

void MetricsManager::OnFrameTimings(double cpu, double gpu) {
    // The page shows the timings that the quality service captures.
    // In hundredths of a millisecond, as the frame-rate display writes them.
    cpuFrameTiming = std::round(cpu * 100.0) / 100.0;
    // For example 16.6667 becomes 1666.67, rounds to 1667 and is shown as 16.67.
    gpuFrameTiming = std::round(gpu * 100.0) / 100.0;
}

void MetricsManager::OnUpdate() {
    // The frame-rate display may be created after this manager or destroyed before it, so it is
    // looked for again while none is known.
    if (!hudFPS) {
        hudFPS = engine::FindComponent<HUDFPS>();
    }
    if (hudFPS) {
        avgFps = hudFPS->avgFps();
    }
    // Reads the cached settings and starts no search of its own. Until a crowd action has found
    // them, the page keeps the mode it had.
    if (Lookups().crowdSettings) {
        crowdMode = Lookups().crowdSettings->crowdMode;
    }
}

void MetricsManager::ToggleVsync() {
    engine::Screen& screen = engine::Global<engine::Screen>();
    screen.verticalSync = !screen.verticalSync;
    _vsync = screen.verticalSync;
}

void MetricsManager::toggleRes() {
    engine::Screen& screen = engine::Global<engine::Screen>();
    // The window keeps its size: what is halved and doubled is the picture as it is drawn now, so that a lower
    // resolution chosen in the settings comes back with the second press.
    const float scale = engine::Global<engine::RenderQuality>().renderScale;
    const int drawnWidth = static_cast<int>(std::lround(static_cast<float>(screen.Width()) * scale));
    const int drawnHeight = static_cast<int>(std::lround(static_cast<float>(screen.Height()) * scale));
    // Stores the new state and yields the old one, which decides the direction. With 1920 by 1080
    // drawn at scale 1, the first press asks for 960 by 540. If that is then what is drawn, the
    // second asks for 1920 by 1080. Halving drops the remainder, so an odd 1125 gives 562 and
    // comes back as 1124.
    const bool wasHalf = std::exchange(_halfRes, !_halfRes);
    const int width = wasHalf ? drawnWidth * 2 : drawnWidth / 2;
    const int height = wasHalf ? drawnHeight * 2 : drawnHeight / 2;
    screen.RequestResolution(width, height);
}

// Collects the enabled renderers under one root, grouped by shared material. The three permissions
// are stored only when a material is first met, so for a material used under several roots the
// earliest call decides.
void MetricsManager::Gather(engine::Node* root, bool receive, bool cast, bool motion) {
    if (root == nullptr) {
        return;
    }
    std::vector<MaterialDetails>& materials = ActiveMaterials();
    // Only the park's meshes: lines, trails and particles keep the settings that their effects chose.
    for (engine::MeshRenderer* renderer : root->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled()) {
            continue;
        }
        for (const std::shared_ptr<engine::Material>& material : renderer->SharedMaterials()) {
            auto found = std::ranges::find(materials, material, &MaterialDetails::material);
            if (found == materials.end()) {
                materials.push_back({.material = material,
                                     .allowShadowReceiving = receive,
                                     .allowShadowCasting = cast,
                                     .allowMotionVectors = motion});
                // The push may have moved the vector's storage, so the iterator is taken again
                // before it is used.
                found = materials.end() - 1;
            }
            found->FoundInRenderers.push_back(renderer);
        }
    }
}

// Gives all renderers of a material the same shadow settings: if one of them receives or casts
// shadows, all of them do, as far as the permissions allow. With two walls of one material, one
// casting and one not, both cast afterwards.
void MetricsManager::ConsolidateMaterialSettings() {
    const bool allow = !QualityManager::IsMobileLowQuality();
    Gather(MeshesObject(), allow, allow, allow);
    Gather(SetupObject(), allow, allow, allow);
    // The field may receive shadows even at the low mobile quality, where receiving is ruled out
    // for the other roots and casting for all three.
    Gather(FieldObject(), true, allow, allow);
    std::vector<MaterialDetails>& materials = ActiveMaterials();
    // This renderer keeps no motion vectors or reflection-probe choices per renderer, so only the shadow settings
    // are merged; and the park's adverts draw with the ordinary lit shader, so no cheaper one is put in their place at
    // the lowest quality.
    for (MaterialDetails& details : materials) {
        for (const engine::MeshRenderer* renderer : details.FoundInRenderers) {
            if (details.allowShadowReceiving) {
                details.receiveShadows = details.receiveShadows || renderer->ReceiveShadows();
            }
            if (details.allowShadowCasting && renderer->CastShadows() != engine::ShadowCasting::Off) {
                // Every casting mode other than Off counts as plain On.
                details.shadowCastingMode = engine::ShadowCasting::On;
            }
        }
    }
    // Writing waits until all entries are merged. A renderer with several materials stands in
    // several entries, and changing it earlier would alter what a later entry reads. For such a
    // renderer the last entry's settings stay.
    for (const MaterialDetails& details : materials) {
        for (engine::MeshRenderer* renderer : details.FoundInRenderers) {
            renderer->SetCastShadows(details.shadowCastingMode);
            renderer->SetReceiveShadows(details.receiveShadows);
        }
    }
    // The entries hold raw renderer pointers, which must not outlive this call, as the renderers
    // can go with their scene.
    materials.clear();
}

void MetricsManager::IncrementQualitySettings() {
    qualitySettingsType = QualityManager::IncrementQualitySettingsType();
    qualitySettingsTypeDisplayName = QualityManager::ToDisplayName(qualitySettingsType);
}

void MetricsManager::IncrementLodBias() {
    // Counts from this page's own value, not from the engine's current one: the first press writes
    // 1.25 whatever was set before.
    lodBias += kLodBiasStep;
    engine::Global<engine::RenderQuality>().lodBias = lodBias;
}

void MetricsManager::DecrementLodBias() {
    lodBias -= kLodBiasStep;
    engine::Global<engine::RenderQuality>().lodBias = lodBias;
}

void MetricsManager::ToggleFrameTimings() {
    // The new state is passed on to the quality manager; the numbers themselves arrive through
    // OnFrameTimings.
    frameTimingsEnabled = !frameTimingsEnabled;
    QualityManager::ToggleFrameTimings(frameTimingsEnabled);
}

void MetricsManager::ToggleScreenResolutionQuality() {
    QualityManager::ToggleScreenResolutionQuality();
}

void MetricsManager::ToggleCrowd() {
    const bool wasShown = std::exchange(_crowdShown, !_crowdShown);
    // Brings the animators in line with the crowd's new state. With both on, hiding switches the
    // animators off too. If they were already off, hiding leaves them alone, and showing the crowd
    // again turns them on.
    if (_crowdAnimatorsEnabled == wasShown) {
        ToggleCrowdAnimators();
    }
    if (engine::Node* crowd = CrowdObject()) {
        crowd->SetActive(_crowdShown);
    }
}

void MetricsManager::ToggleCrowdAnimators() {
    _crowdAnimatorsEnabled = !_crowdAnimatorsEnabled;
    // The flag changes even when no crowd is found; the settings are then not touched.
    if (ZarvoCrowdGlobalSettings* settings = ZarvoCrowdGlobalSettingsInstance()) {
        settings->ToggleAnimators(_crowdAnimatorsEnabled);
    }
}

void MetricsManager::ChangeCrowdMode() {
    ZarvoCrowdGlobalSettings* settings = ZarvoCrowdGlobalSettingsInstance();
    if (settings == nullptr) {
        return;
    }
    // Steps through the modes and wraps round: from the last one, Count - 1, the sum is Count and
    // the remainder 0, so the first follows.
    const auto next =
        static_cast<eCrowdMode>((engine::ToInt(settings->crowdMode) + 1) % engine::ToInt(eCrowdMode::Count));
    settings->crowdMode = next;
    // The quality manager keeps the mode as well, so both are written together. The value on the
    // page follows with the next update.
    QualityManager::Shared().crowdMode = next;
}

void MetricsManager::ToggleMeshes() {
    if (engine::Node* meshes = MeshesObject()) {
        // Reads the node's own state rather than a stored flag, so it stays right if something
        // else has switched the node.
        meshes->SetActive(!meshes->IsActive());
    }
}

void MetricsManager::ToggleField() {
    if (engine::Node* field = FieldObject()) {
        field->SetActive(!field->IsActive());
    }
}

void MetricsManager::TogglePlayerAnimators() {
    _playerAnimatorsEnabled = !_playerAnimatorsEnabled;
    BallGameModel* model = BallGameModel::Instance();
    if (model == nullptr) {
        return;
    }
    // Reaches the players that stand under the match's node at this moment; one that joins later
    // is not changed by this press.
    for (PlayerReferences* player : model->GetNode().GetComponentsInChildren<PlayerReferences>()) {
        if (engine::Animator* animator = player->GetAnimator()) {
            animator->SetEnabled(_playerAnimatorsEnabled);
        }
    }
}

void MetricsManager::TogglePlayerLayer() {
    // The match's cameras may be set up after the manager.
    if (!mainCam && CameraManager::IsValid()) {
        mainCam = CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
    }
    if (mainCam) {
        const uint32_t bit = 1u << kPlayerLayer;
        // Clears or sets the one bit of the players' layer and leaves the other layers alone. For
        // layer 21 the bit is 0x200000.
        mainCam->layerMask = _playerLayerShown ? (mainCam->layerMask & ~bit) : (mainCam->layerMask | bit);
    }
    // Flipped last, because the line above still needs the old state to choose between hiding and
    // showing.
    _playerLayerShown = !_playerLayerShown;
}

void MetricsManager::ToggleShadows() {
    _shadows = !_shadows;
    // The renderer draws one kind of shadow, so soft and hard shadows are the same switch.
    for (engine::Light* light : engine::FindComponents<engine::Light>()) {
        // Lights of other kinds keep their shadow setting.
        if (light->kind == engine::LightKind::Directional) {
            light->castShadows = _shadows;
        }
    }
}

}  // namespace game::debug
