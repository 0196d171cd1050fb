#pragma once

#include <string>
#include <vector>

#include "game/match/records/game_mode.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/widgets/display_widgets.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

namespace game {

/// Plays the animations of a 3D scene behind the main menu, and moves its title between the two cameras.
class MainMenu3dSceneVariables : public engine::Component {
public:
    ENGINE_NESTED_ENUM(eAnimationControllerType, Stadium, TeamNamesRings, TeamLogos);
    ENGINE_NESTED_ENUM(eCameraMode, Default, UI3D);
    /// The names are those of the rings' states.
    ENGINE_NESTED_ENUM(eAnimationState, RingsInitial, RingsIntro, RingsIdle, RingsOutro);
    ENGINE_NESTED_ENUM(eAnimationList, None = -1, StadiumIntro, StadiumIdle, TeamLogosIntro, TeamLogosOutro,
                       TeamLogosIdle, TeamLogosInitial, RingsIntro = 10, RingsOutro, RingsIdle, RingsInitial);

    engine::Event<eAnimationList> On3dSceneAnimationFinished;

    const std::vector<engine::Ref<engine::Animator>>& AnimationController() const { return _animationController; }
    /// The name of a state of the rings.
    static std::string AnimationState(eAnimationState state) { return engine::EnumName(state); }
    engine::Node* ZarvoLogo() const { return _zarvoLogo; }
    engine::Node* DirectionalLight() const { return _directionalLight; }
    const engine::Vec3& Ui3dLogoPosition() const { return _ui3dLogoPosition; }
    const engine::Vec3& Ui3dLogoRotation() const { return _ui3dLogoRotation; }
    const engine::Vec3& Ui3dLogoScale() const { return _ui3dLogoScale; }
    eCameraMode CurrentCameraMode() const { return _currentCameraMode; }

    void OnAnimationCallback(int animationId) const;
    void Play3dSceneAnimation(eAnimationControllerType controllerType, eAnimationList animationType) const;
    void Play3dSceneAnimationDirectly(eAnimationControllerType controllerType, const std::string& stateName) const;
    /// Compares the state's tag, not its name.
    bool IsCurrentAnimationState(eAnimationControllerType controllerType, const std::string& state) const;
    void ApplyUI3DCameraToZarvoLogo() { ApplyCamera(eCameraMode::UI3D); }
    void ApplyDefaultCameraToZarvoLogo() { ApplyCamera(eCameraMode::Default); }
    void ApplyLightMode(eCameraMode camMode) const;
    void EnableDirectinalLight(bool enable) const { _directionalLight->SetActive(enable); }

private:
    ENGINE_DESCRIBED(MainMenu3dSceneVariables);

    engine::Animator* AnimatorOf(eAnimationControllerType controllerType) const;
    void ApplyCamera(eCameraMode mode);

    std::vector<engine::Ref<engine::Animator>> _animationController;
    engine::Ref<engine::Node> _zarvoLogo;
    engine::Ref<engine::Node> _directionalLight;
    /// The logo's placement under the default camera.
    engine::Vec3 _defaultLogoPosition{0.0f};
    engine::Quat _defaultLogoRotation = engine::kNoRotation;
    engine::Vec3 _defaultLogoScale{1.0f};
    engine::Vec3 _ui3dLogoPosition{3.59f, 0.852f, 2.057f};
    engine::Vec3 _ui3dLogoRotation{0.0f, 120.833f, 0.0f};
    engine::Vec3 _ui3dLogoScale{1.0f};
    eCameraMode _currentCameraMode = eCameraMode::Default;
};

/// The widgets of a main menu that is a plain list of buttons.
class MainMenuBaseVariables : public MenuUIView {
public:
    std::vector<engine::Ref<engine::Label>> _mainMenuButtonLabels;
    /// The wait between the appearance of one main-menu button and the next.
    float _mainMenuButtonDelay = 0.1f;

    engine::Node* FullGameCenterIcon() const { return _fullGameCenterIcon; }
    engine::Node* HalfGameCenterIcon() const { return _halfGameCenterIcon; }
    engine::Button* HalfGameCenterButton() const { return _halfGameCenterButton; }

private:
    ENGINE_DESCRIBED(MainMenuBaseVariables);

    engine::Ref<engine::Node> _fullGameCenterIcon;
    engine::Ref<engine::Node> _halfGameCenterIcon;
    engine::Ref<engine::Button> _halfGameCenterButton;
};

/// The inning, outs and score of the user's unfinished match: that of the mode being played, or of the one that its
/// template names, such as the exhibition on the main menu's exhibition tile.
class GameInProgressPanel : public Observer {
public:
    void Notify() override;

private:
    ENGINE_DESCRIBED(GameInProgressPanel);

    eGameMode _gameMode = eGameMode::None;

    engine::Ref<engine::Label> _inningLabel;
    engine::Ref<engine::Label> _inningSuffixLabel;
    engine::Ref<engine::Label> _scoreLabel;
    engine::Ref<engine::Label> _outsLabel;
    engine::Ref<engine::Node> _drawWhenSaveExists;
    engine::Ref<engine::Node> _drawWhenNoSave;
};

}  // namespace game
