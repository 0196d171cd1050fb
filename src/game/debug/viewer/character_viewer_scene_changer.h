#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Bundle;
class ContactShadowsEffect;
class Material;
class Node;
}  // namespace engine

namespace game {

/// Puts the character viewer's figure into a ballpark, by day or by night, or back on the viewer's own ground and
/// under its own lights.
class CharacterViewerSceneChanger : public engine::Component {
    ENGINE_DESCRIBED(CharacterViewerSceneChanger);

public:
    static constexpr const char* kNoScene = "None";

    /// The handler of the list of parks: loads the one chosen, or "None".
    void ChangeScene();
    /// Loads a park's scene by name, such as "Stadium_ARC_N", or "None".
    void ChangeSceneTo(std::string sceneName);

    const std::string& CurrentScene() const { return currentScene; }
    bool IsNightSceneInDay() const { return isNightSceneInDay; }
    /// Whether no load or unload is under way.
    bool IsSettled() const { return !_isChanging; }

    void OnCreate() override;

private:
    /// Loads the parks asked for, one after the other, until none is waiting.
    engine::Routine ChangeScenes();
    engine::Routine LoadStadium(std::string sceneName);
    void OnStadiumLoaded();

    engine::Ref<engine::Node> lightingObject;
    engine::Ref<engine::Node> groundObject;
    engine::Ref<engine::ContactShadowsEffect> contactShadows;
    std::string currentScene = kNoScene;
    bool isNightSceneInDay = false;
    std::shared_ptr<engine::Material> defaultSkybox;
    std::shared_ptr<engine::Bundle> currentStadiumBundle;
    bool _isChanging = false;
    /// The park asked for while another was being loaded or unloaded.
    std::optional<std::string> _nextScene;
};

}  // namespace game
