#pragma once

#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/preparation/preparation_component.h"
#include "game/ui/screens/preparation/teams/team_select_base_variables.h"

namespace game {

/// The script of the screen on which the main user picks his favourite team. A choice takes effect at once.
class SetFavoriteTeamVariables : public TeamSelectBaseVariables {
public:
    singleTeam playerSelection;

    /// The thirty clubs, and the league's own team.
    static const Teams& GetAllTeams();
    eTeam GetSelectedTeamP1() const { return GetAllTeams().at(playerSelection.selection); }
    void ChangeValue(UIInputState state);
    void GoUp() { ChangeValue(UIInputState::UP); }
    void GoDown() { ChangeValue(UIInputState::DOWN); }

    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override { UpdateLogoPositions(playerSelection); }

private:
    ENGINE_DESCRIBED(SetFavoriteTeamVariables);

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionOneInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void MarkFavorite() const;
    engine::Routine RefreshStandeeAndCoolDown();
    /// Each time the screen comes back, the reel returns to the stored favourite.
    engine::Routine ReturnToFavorite();

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Node> _standeeAnchor;
    /// Shown while the reel rests on the favourite.
    engine::Ref<engine::Node> _favoriteMark;
    engine::Ref<engine::Node> _standee;
    /// Seconds between two choices.
    float _updateTimer = 1.5f;
    bool _readyToUpdate = true;
    bool _hasLogos = false;
};

class SetFavoriteTeamView : public UIScreenView {
public:
    SetFavoriteTeamVariables* MenuVariables() const { return _menuVariables; }
    /// Since the screen was last shown.
    bool IntroAnimFinished() const { return _introAnimFinished; }
    bool OutroAnimFinished() const { return _outroAnimFinished; }

    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void OnAnimationFinished(MenuUIView::eMenuAnimationList clip);

private:
    ENGINE_DESCRIBED(SetFavoriteTeamView);

    engine::Ref<SetFavoriteTeamVariables> _menuVariables;
    bool _introAnimFinished = false;
    bool _outroAnimFinished = false;
};

/// The flow of the favourite team's screen, which leads only back to the main menu.
class SetFavoriteTeamComponent : public PreparationComponent {
public:
    SetFavoriteTeamComponent();

    Device GetDevice() override;
    void LeaveComponent() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void StopListening();
};

class SetFavoriteTeamContext : public MainMenuScreenContext {
public:
    SetFavoriteTeamContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                           UIScreenID uiScreenId);
};

}  // namespace game
