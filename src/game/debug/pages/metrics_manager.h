/*
 * Declares the object behind the match's metrics page, together with the record used while
 * material settings are merged. Its public fields are the values that the page displays, and its
 * methods are the page's buttons. Switch states are kept as flags that start at the usual state of
 * a match and are flipped by the buttons, while the accessors report them. References to park
 * objects are static and shared, so they do not depend on one manager.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"
#include "game/debug/console/diagnostics.h"
#include "game/stadium/crowd/crowd_mode.h"
#include "game/stadium/crowd/zarvo_crowd_global_settings.h"
#include "game/stadium/lighting/change_time_of_day.h"
#include "game/stadium/quality_manager.h"

namespace engine {
class Material;
}  // namespace engine

namespace game::debug {

/// One shared material met while the render settings of the park are merged, with every renderer that uses it.
struct MaterialDetails {
    // Identifies the entry: materials are compared by pointer, so two equal but separate materials
    // stay apart.
    std::shared_ptr<engine::Material> material;
    // Not owned, and valid only during the merge that filled the list.
    std::vector<engine::MeshRenderer*> FoundInRenderers;
    // The permissions are set when the entry is made and limit what the merge may take over from
    // the renderers.
    bool allowShadowReceiving = true;
    bool allowShadowCasting = true;
    bool allowMotionVectors = true;
    // The merged result starts at the lowest setting and is only ever raised, so the order of the
    // renderers does not matter.
    bool receiveShadows = false;
    engine::ShadowCasting shadowCastingMode = engine::ShadowCasting::Off;
};

/// The match's page "Metrics": switches parts of the drawn match on and off and changes graphics settings while the
/// frame rate shows what they cost.
class MetricsManager : public framework::ManagerSingleton<MetricsManager> {
    ENGINE_DESCRIBED(MetricsManager);

public:
    // The texts on the page's buttons; the registration takes them from here.
    static constexpr const char* kToggleVSync = "Toggle vSync";
    static constexpr const char* kToggleResolution = "Toggle Resolution";
    static constexpr const char* kConsolidateMaterialSettings = "Consolidate Material Settings";
    static constexpr const char* kChangeQualitySettings = "Change Quality Settings";
    static constexpr const char* kIncrementLodBias = "Increment LOD Bias";
    static constexpr const char* kDecrementLodBias = "Decrement LOD Bias";
    static constexpr const char* kToggleFrameTimings = "Toggle Frame Timings";
    static constexpr const char* kToggleScreenResolutionQuality = "Toggle Screen Resolution Quality";
    static constexpr const char* kToggleCrowd = "Toggle Crowd";
    static constexpr const char* kToggleCrowdAnimators = "Toggle Crowd Animators";
    static constexpr const char* kChangeCrowdMode = "Change Crowd Mode";
    static constexpr const char* kToggleMeshes = "Toggle Stadium Meshes";
    static constexpr const char* kToggleField = "Toggle Field";
    static constexpr const char* kTogglePlayerAnimators = "Toggle Player Animators";
    static constexpr const char* kTogglePlayerLayer = "Toggle Player Layer";
    static constexpr const char* kToggleShadows = "Toggle Shadows";
    /// The players' rendering layer.
    static constexpr int kPlayerLayer = 21;
    // A quarter is exact in binary, so steps up and down cancel out without rounding error.
    static constexpr float kLodBiasStep = 0.25f;

    /// Empty except while a merge runs.
    static std::vector<MaterialDetails>& ActiveMaterials();

    // The park's root objects, looked up while none is known; a setter replaces what is known.
    static engine::Node* CrowdObject();
    // Passing null makes the next getter call search the scene again.
    static void SetCrowdObject(engine::Node* node) { Lookups().crowd = node; }
    static engine::Node* MeshesObject();
    static void SetMeshesObject(engine::Node* node) { Lookups().meshes = node; }
    static engine::Node* SetupObject();
    static void SetSetupObject(engine::Node* node) { Lookups().setup = node; }
    static engine::Node* FieldObject();
    static void SetFieldObject(engine::Node* node) { Lookups().field = node; }
    // Null when the park has no crowd root or no settings below it.
    static ZarvoCrowdGlobalSettings* ZarvoCrowdGlobalSettingsInstance();
    static ChangeTimeOfDay* ChangeTimeOfDayInstance();

    void ToggleVsync();
    void toggleRes();
    void ConsolidateMaterialSettings();
    void IncrementQualitySettings();
    void IncrementLodBias();
    void DecrementLodBias();
    void ToggleFrameTimings();
    void ToggleScreenResolutionQuality();
    void ToggleCrowd();
    void ToggleCrowdAnimators();
    void ChangeCrowdMode();
    void ToggleMeshes();
    void ToggleField();
    void TogglePlayerAnimators();
    void TogglePlayerLayer();
    void ToggleShadows();

    // These report what the buttons last chose, not what the scene holds now; a change made
    // elsewhere does not show here.
    bool crowdShown() const { return _crowdShown; }
    bool crowdAnimatorsEnabled() const { return _crowdAnimatorsEnabled; }
    bool playerAnimatorsEnabled() const { return _playerAnimatorsEnabled; }
    bool playerShown() const { return _playerLayerShown; }
    bool shadows() const { return _shadows; }
    // Read from the screen in Init and after each press of the button.
    bool vsync() const { return _vsync; }
    bool halfRes() const { return _halfRes; }

    // Stands until Init asks the quality manager for the real name.
    std::string qualitySettingsTypeDisplayName = "[Unknown]";
    QualityManager::eQualitySettingsType qualitySettingsType = QualityManager::eQualitySettingsType::MobileLow;
    // The page's own count, written to the engine on a press; Init does not read the engine's
    // value.
    float lodBias = 1.0f;
    bool frameTimingsEnabled = false;
    // Both timings are placeholders until the first event from the quality manager.
    double cpuFrameTiming = 1.0;
    double gpuFrameTiming = 1.0;
    // A copy for display, renewed in OnUpdate once the crowd's settings are known; changing it
    // here does not change the crowd.
    eCrowdMode crowdMode = eCrowdMode::HighVariety;
    float avgFps = 0.0f;

protected:
    void Init() override;
    void DoDestroy() override;
    void OnUpdate() override;

private:
    /// What a later park has destroyed reads as unknown and is looked up again.
    struct SceneLookups {
        // The references do not keep their objects alive, and each is filled on first need.
        engine::Ref<engine::Node> crowd;
        engine::Ref<engine::Node> meshes;
        engine::Ref<engine::Node> setup;
        engine::Ref<engine::Node> field;
        engine::Ref<ZarvoCrowdGlobalSettings> crowdSettings;
        engine::Ref<ChangeTimeOfDay> changeTimeOfDay;
    };

    static SceneLookups& Lookups();
    // The name is compared without regard to case.
    static engine::Node* RootNamed(engine::Ref<engine::Node>& cache, const char* upperName);
    static void Gather(engine::Node* root, bool receive, bool cast, bool motion);
    void OnFrameTimings(double cpu, double gpu);

    bool _crowdShown = true;
    bool _crowdAnimatorsEnabled = true;
    bool _playerAnimatorsEnabled = true;
    // Tells TogglePlayerLayer whether to clear or set the layer's bit in the camera's mask.
    bool _playerLayerShown = true;
    bool _shadows = true;
    bool _vsync = true;
    // True after an odd number of presses; it decides whether the next press halves or doubles.
    bool _halfRes = false;
    // May be empty after Init if the cameras are not ready; TogglePlayerLayer then asks for it
    // again.
    engine::Ref<engine::Camera> mainCam;
    // Found by searching the scene; avgFps keeps its last value while there is none.
    engine::Ref<HUDFPS> hudFPS;
    /// The handlers that DoDestroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game::debug
