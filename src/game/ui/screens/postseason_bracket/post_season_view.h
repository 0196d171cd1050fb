#pragma once

#include <string_view>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "game/data/teams/team.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace engine {
class Animator;
class Label;
class Node;
class Picture;
}  // namespace engine

namespace game {

class NavbarManager;
class PopupUIView;
class Postseason;
class PostseasonSeries;
class PostSeasonComponent;
class PostSeasonView;
class PromptManager;
class TeamBracketVariables;

/// The script of the bracket's template: a cell per club of every series, the final with the two league champions,
/// and the prompts of back and simulate.
class FranchiseBracketsVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Idle, Intro, Outro);

    engine::Event<eAnimationList> OnAnimationFinished;

    void ShowBackPrompt(bool back) const;
    void ShowSimPrompt(bool show) const;
    engine::Animator* AnimationController() const;

    void OnAnimationCallback(int animationId) override;
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Node> AWCTeam1, AWCTeam2, ALDS1Team1, ALDS1Team2, ALDS2Team1, ALDS2Team2, ALCSTeam1, ALCSTeam2;
    engine::Ref<engine::Node> NWCTeam1, NWCTeam2, NLDS1Team1, NLDS1Team2, NLDS2Team1, NLDS2Team2, NLCSTeam1, NLCSTeam2;
    engine::Ref<engine::Label> WSTeamName1, WSTeamName2, WSTeamScore1, WSTeamScore2;
    engine::Ref<engine::Node> WSWinIndicatorUser, WSWinIndicatorOther;
    engine::Ref<engine::Node> ALTeam, NLTeam;
    engine::Ref<engine::Picture> ALTeamIcon, NLTeamIcon;
    engine::Ref<engine::Label> ALTeamName, NLTeamName;
    engine::Ref<PromptManager> Prompts;
    engine::Ref<NavbarManager> Navbar;

private:
    ENGINE_DESCRIBED(FranchiseBracketsVariables);

    engine::Ref<PostSeasonView> View;
};

/// An older script of the bracket's template: the same places, final and champions, with a title of its own and
/// neither title bar nor navigation bar. The view does not look it up; on a template it takes the same two inputs.
class PostSeasonVariables : public FranchiseBracketsVariables {
public:
    void OnCreate() override {}

    engine::Ref<engine::Label> Title;

private:
    ENGINE_DESCRIBED(PostSeasonVariables);
};

/// The playoff bracket of the active postseason, from which the user club's next game is simulated.
class PostSeasonView : public UIScreenView {
public:
    PostSeasonView();

    void SetComponent(PostSeasonComponent* component) { _component = component; }
    FranchiseBracketsVariables* MenuVariables() const { return _variables.Get(); }

    void DrawMatchUp(const Postseason& postseason);
    void LockPrompts() const;
    /// The user club has nothing left to play: not qualified, eliminated, or the final is over.
    static bool IsPostSeasonComplete(const Postseason& postseason);

    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionOneInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void OnForcedContextEnd();
    void TransitionToManageRoster();

    /// Once a frame, from the component: opens the injury notices that a simulation left.
    void ComponentUpdate();
    void InitNewlyInjured();

    bool Populated() const { return _populated; }
    bool ShowSimPromptState() const { return _showSimPrompt; }

    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    ENGINE_DESCRIBED(PostSeasonView);

    void OnAnimationFinished(FranchiseBracketsVariables::eAnimationList clip);
    void OnPopupCurrentViewChanged(PopupUIView* view);
    void EnableInputs(bool enable);
    void PlayIntroAnim();
    void ApplyPrompts() const;

    void FillDataWithMatchUp(const PostseasonSeries* series, engine::Node* upper, engine::Node* lower) const;
    void FillGOWithTeamData(engine::Node* cell, eTeam team, bool gameIsPlayed, int score) const;
    void DisplayNewlyInjured();
    void DisplayNewlyHealed();
    void OnDisplayNewInjuredDone(bool healed);

    engine::Ref<FranchiseBracketsVariables> _variables;
    engine::Ref<PostSeasonComponent> _component;
    engine::Ref<PopupUIView> _injuredPopup;
    bool _forceContextEnd = false;
    bool _populated = false;
    bool _inputsEnabled = false;
    bool _showBackPrompt = true;
    bool _showSimPrompt = false;
    bool _showNewlyInjured = false;
    bool _showNewlyHealed = false;
};

}  // namespace game
