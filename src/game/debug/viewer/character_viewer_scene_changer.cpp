/*
 * Loads park scenes additively around the viewer's figure and brings back the viewer's own lights,
 * ground and skybox when "None" is asked for. ChangeSceneTo leaves the wanted name in a single
 * slot, and one ChangeScenes routine empties that slot through LoadStadium. LoadStadium waits in
 * turn for the bundle, for the old scene to go and for the new one to come. OnStadiumLoaded then
 * turns the viewer's own objects off and hands the park's main light to the contact shadows.
 */
#include "game/debug/viewer/character_viewer_scene_changer.h"

#include "engine/assets/bundle.h"
#include "engine/assets/scenes.h"
#include "engine/camera/post_effects.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/scene/scene.h"
#include "game/boot/levels/level_loader.h"
#include "game/debug/viewer/viewer_widgets.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/stadium/lighting/change_time_of_day.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {
namespace {

/// Without a day-night rig, a park is lit by the light on this object.
constexpr const char* kPlayerLights = "Lights_Player";

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one is found at every
// position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

ENGINE_TYPE(CharacterViewerSceneChanger, engine::Component) {
    ENGINE_FIELD(lightingObject);
    ENGINE_FIELD(groundObject);
    ENGINE_FIELD(contactShadows);
    // The viewer's controls find their handler by this string at run time, so a control set to
    // "ChangeScene" loses its handler if the name here changes.
    type.Method("ChangeScene", &CharacterViewerSceneChanger::ChangeScene);
}

void CharacterViewerSceneChanger::OnCreate() {
    // Kept before any park is loaded here, so that LoadStadium can put it back for "None".
    defaultSkybox = engine::Global<engine::RenderSettings>().skybox;
    if (engine::Node* background = engine::FindWithTag("MenuBackgroundPrefab")) {
        if (auto* manager = background->GetComponent<MenuBackgroundManager>()) {
            manager->ActivateBackground(false);
        }
    }
}

void CharacterViewerSceneChanger::ChangeScene() {
    const ViewerPopupList* list = ViewerPopupList::CurrentScrollable();
    if (list == nullptr) {
        return;
    }
    std::string name = list->Value();
    // A carriage return left on the entry would make "None" differ from kNoScene and be taken for
    // a park.
    std::erase(name, '\r');
    ChangeSceneTo(std::move(name));
}

void CharacterViewerSceneChanger::ChangeSceneTo(std::string sceneName) {
    // The list delivers every entry that it passes: a park asked for while another is coming waits for it, and only
    // the last one asked for is loaded then.
    _nextScene = std::move(sceneName);
    if (!_isChanging) {
        _isChanging = true;
        StartRoutine(ChangeScenes());
    }
}

engine::Routine CharacterViewerSceneChanger::ChangeScenes() {
    while (_nextScene) {
        // The slot is emptied before the wait, so a name that arrives during the load is kept for
        // the next pass. With A loading, a request for B and then C leaves C in the slot, and B is
        // skipped.
        co_await LoadStadium(*std::exchange(_nextScene, std::nullopt));
    }
    // Nothing is awaited between the last look at the slot and this line, so a later request finds
    // the flag down and starts a new routine.
    _isChanging = false;
}

engine::Routine CharacterViewerSceneChanger::LoadStadium(std::string sceneName) {
    currentStadiumBundle = nullptr;
    // Day and night scenes of a park share its bundle.
    const std::shared_ptr<engine::AsyncLoad> bundleLoad = LevelLoader::LoadBundle(sceneName);
    // The lambda holds its own shared pointer, which keeps the load alive for as long as it is
    // polled.
    co_await engine::Until([bundleLoad] { return bundleLoad->IsDone(); });
    currentStadiumBundle = bundleLoad->HasFailed() ? nullptr : bundleLoad->bundle;

    // Coming from a park, the old scene has to be gone before the new one loads or the viewer's
    // own objects return. Coming from "None" there is nothing to unload, and "None" again ends at
    // once.
    if (currentScene != kNoScene) {
        const std::shared_ptr<engine::AsyncLoad> unload = engine::UnloadScene(currentScene);
        // Set before the wait, so CurrentScene() already gives the new name while the old park
        // unloads.
        currentScene = sceneName;
        co_await engine::Until([unload] { return unload->IsDone(); });
        if (currentScene == kNoScene) {
            for (engine::Node* own : {lightingObject.Get(), groundObject.Get()}) {
                if (own != nullptr) {
                    own->SetActive(true);
                }
            }
            engine::Global<engine::RenderSettings>().skybox = defaultSkybox;
            co_return;
        }
    } else {
        currentScene = sceneName;
        if (currentScene == kNoScene) {
            co_return;
        }
    }

    // A night park that has only its day scene is shown by day.
    isNightSceneInDay = !engine::CanLoadScene(currentScene);
    if (isNightSceneInDay) {
        // Changes the stored name too: if "Stadium_ARC_N" cannot be loaded, currentScene becomes
        // "Stadium_ARC_D", which is also the name the next change unloads.
        ReplaceAll(currentScene, "_N", "_D");
    }
    const std::shared_ptr<engine::AsyncLoad> load = engine::LoadScene(currentScene, engine::SceneMode::Additive);
    co_await engine::Until([load] { return load->IsDone(); });
    if (!load->HasFailed()) {
        OnStadiumLoaded();
    }
}

void CharacterViewerSceneChanger::OnStadiumLoaded() {
    for (engine::Node* own : {lightingObject.Get(), groundObject.Get()}) {
        if (own != nullptr) {
            own->SetActive(false);
        }
    }
    engine::Light* mainLight = nullptr;
    if (auto* timeOfDay = engine::FindComponent<ChangeTimeOfDay>()) {
        const bool isDay = !isNightSceneInDay;
        if (User* user = Session::Current().MainUser(); user != nullptr && user->Options()) {
            user->Options()->IsDay = isDay;
        }
        timeOfDay->ChangeTOD(true);
        engine::Node* rig = isDay ? timeOfDay->dayLightingObject.Get() : timeOfDay->nightLightingObject.Get();
        mainLight = rig != nullptr ? rig->GetComponentInChildren<engine::Light>(true) : nullptr;
    } else if (engine::Node* lights = engine::FindNode(kPlayerLights)) {
        mainLight = lights->GetComponent<engine::Light>();
    }
    // The light is null when the park has neither a rig nor the named lights, and that null
    // replaces the light of the previous park.
    if (contactShadows) {
        contactShadows->mainDirectionalLight = mainLight;
    }
    // Comes last, once the scene has loaded. The pointer is null when the bundle failed to load,
    // and there is then nothing to unload.
    if (currentStadiumBundle) {
        currentStadiumBundle->Unload(false);
    }
}

}  // namespace game
