#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "game/online/barrier_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/lists/ui_renderer.h"
#include "game/ui/screens/substitutions/player_substitution_data.h"

namespace engine {
class Animator;
class Label;
class Node;
class Picture;
class Sprite;
}  // namespace engine

namespace game {

class MatchTeamColor;
class NavbarManager;
class PlayerStats;
class UIElement;

/// The row of one candidate.
class UIPlayerSubstitutionRenderer : public UIRenderer<PlayerSubstitutionData> {
public:
    void SetData(const PlayerSubstitutionData& data) override;
    /// Every other row is shaded, from the first, so that a row reads across the list.
    void SetListPosition(int position) const;

    PlayerSubstitutionData Data;

private:
    ENGINE_DESCRIBED(UIPlayerSubstitutionRenderer);

    std::shared_ptr<PlayerStats> StatsToShow() const;
    void ShowStamina() const;

    engine::Ref<engine::Picture> _playerTexture;
    engine::Ref<engine::Label> _playerName;
    engine::Ref<engine::Label> _playerHand;
    engine::Ref<engine::Label> _playerPosition;
    engine::Ref<engine::Label> _eraLabel;
    engine::Ref<engine::Label> _soLabel;
    engine::Ref<engine::Label> _avgLabel;
    engine::Ref<engine::Label> _hrLabel;
    engine::Ref<engine::Label> _sbLabel;
    engine::Ref<engine::Sprite> _pitcherStaminaFrame;
    engine::Ref<engine::Sprite> _pitcherStamina;
    engine::Ref<engine::Node> _playerStatusPanel;
    engine::Ref<engine::Node> _statsRoot;
    engine::Ref<engine::Node> _pitcherSection;
    engine::Ref<engine::Node> _batterSection;
    engine::Ref<engine::Node> _lightBackground;
};

/// The script of the quick substitution's template.
class PlayerSubstitutionVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro, Initial);

    /// Raised by the end events of the panel's clips.
    engine::Event<eAnimationList> OnAnimationFinished;
    void OnAnimationCallback(int animationId) override;

    engine::Ref<engine::Animator> _animationController;
    engine::Ref<engine::Label> _screenTitle;
    engine::Ref<engine::Label> _gamerTag;
    engine::Ref<engine::Picture> _teamLogo;
    engine::Ref<MatchTeamColor> _teamColor;
    engine::Ref<UIPlayerSubstitutionRenderer> _template;
    engine::Ref<NavbarManager> navBar;

private:
    ENGINE_DESCRIBED(PlayerSubstitutionVariables);
};

/// A list of candidates, from which only the driving device can pick, and only once.
class PlayerSubstitutionView : public UIScreenView {
public:
    void ResolveAssets() override;
    void Show() override;
    void Hide() override;

    void SetPlayerSelectionMenu(PlayerSubtitutionType kind, Device device,
                                const std::vector<PlayerSubstitutionData>& rows);
    /// Moves the computer's highlight one row towards its choice, or picks him. False when he is not in the list.
    bool AutoSelectFrame(int wantedPlayerId);
    void PlayerSelected(int position);
    void CloseFriendlyOpponentPlayerSubstitutionMenu(bool goToPauseMenu);
    void SetForfeitPromptEnable(bool enabled);
    /// The choice is made: the list takes no more input and fades while the match gets ready.
    void FadeOut();

    bool IsObserver() const { return _drivingDevice == Device::NetworkDevice; }
    /// The list is built and the choice can be made.
    void CompleteCreation();
    /// The list is built, online on both sides: the driving device's choice is taken.
    bool IsBuilt() const { return _menuCreated; }
    /// Set where this side leaves the list on its own while the peer stays in the pause menus.
    void SkipMultiplayerBarriers() { _skipMultiplayerBarriers = true; }
    /// Online, both peers meet at this step of the list; elsewhere it goes on at once.
    void MeetPeer(BarrierId barrier, std::function<void()> then) const;

    /// The pitcher has been hit for, and must be replaced.
    bool IsForcedSubstitution() const;
    /// The user would take off a sound pitcher who has not yet faced a batter, which the rules do not allow.
    bool MustFaceABatterFirst() const;
    /// Once the popup that refused a pick has gone, the highlight goes back to the row that was picked.
    void ReturnToRefusedRow(int position);

private:
    ENGINE_DESCRIBED(PlayerSubstitutionView);

    /// A few candidates make a short panel.
    void FitListToRows() const;
    void AddRow(const PlayerSubstitutionData& data);
    void ShowHeader(PlayerSubtitutionType kind) const;
    void ListenToInput();
    bool HandleInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void NavigateBack();
    void OnAnimationFinished(PlayerSubstitutionVariables::eAnimationList clip);
    void Enter();
    engine::Routine LeaveAfterOutro();
    engine::Routine HighlightOnceThePopupHasGone(engine::Ref<engine::Node> row);
    void Leave();

    engine::Ref<PlayerSubstitutionVariables> MenuVariables;
    std::vector<engine::Ref<UIPlayerSubstitutionRenderer>> _playerDataList;
    PlayerSubtitutionType _substitutionType = PlayerSubtitutionType::Pitcher;
    Device _drivingDevice = Device::Ai;
    int _selectedPlayerIndexForAI = 0;
    bool _forfeitInputActive = false;
    bool _selectionMade = false;
    bool _isOutroFinished = false;
    bool _menuCreated = false;
    bool _skipMultiplayerBarriers = false;
};

}  // namespace game
