/*
 * Declares the derby's bracket set-up screen. The controller sits at the centre: it owns the
 * HRDBracketSetupModel and refers to one HRD_BracketSetupView and a list of slot views, so a
 * change starts in an input handler, goes into the model and is shown through the views. The
 * cursor, a slot waiting to be swapped and the size of the bracket are plain indices and counts in
 * the controller, with -1 as the starting index. The component, view and context at the end tie
 * the screen to the game flow.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/derby/derby_bracket_entry.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/views/menu_base_view.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/screens/derby/derby_bracket_setup_model.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
// Forward declarations are enough here, because the header holds these types only through
// engine::Ref; a source file that calls their members has to include their headers.
class Animator;
class Label;
class Picture;
}  // namespace engine

namespace game {

class MatchTeamColor;
class PromptManager;

/// One slot of the derby's bracket: the batter's name and portrait, who bats for him, and in the bracket view his
/// home runs and longest drive.
class HRD_BracketSetupPlayerSlotView : public SegmentUIView {
public:
    static constexpr std::string_view isNormal = "BracketSlotIsNormal";
    static constexpr std::string_view isHovered = "BracketSlotIsHovered";
    static constexpr std::string_view isLocked = "BracketSlotIsLocked";
    static constexpr std::string_view isFlash = "BracketSlotIsFlash";
    static constexpr std::string_view isHumanPlayer = "BracketSlotIsHumanPlayer";
    static constexpr std::string_view _userIcon = "[user]";

    void UpdateViewBaseOnModel(const std::shared_ptr<HRDBracketSetupPlayerModelData>& record);
    void OnCreate() override;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Label> fullName;
    engine::Ref<engine::Node> tokenPlayer;
    engine::Ref<engine::Node> tokenAI;
    engine::Ref<engine::Label> controlLabel;
    engine::Ref<engine::Picture> portrait;
    engine::Ref<engine::Picture> portraitShadow;
    engine::Ref<engine::Node> button;
    engine::Ref<engine::Label> HR;
    engine::Ref<engine::Label> distance;
    engine::Ref<engine::Label> feetLabel;
    engine::Ref<engine::Animator> stateAnimator;
    engine::Ref<MatchTeamColor> matchTeamColor;
    // Starts at NONE, so a slot view has a defined state before a first record is shown on it.
    HRDBracketSetupPlayerModelData::BrakcetPlayerState currentState =
        HRDBracketSetupPlayerModelData::BrakcetPlayerState::NONE;

private:
    ENGINE_DESCRIBED(HRD_BracketSetupPlayerSlotView);
};

/// The script of the bracket set-up's template.
class HRD_BracketSetupView : public MenuUIView {
public:
    // The same text as in HRD_SettingsMenuUIView, where it names the bool on the message box's
    // animator that shows and hides the box.
    static constexpr std::string_view MSG_BOX_ANIM_SHOW = "show";

    void SetViewToRounds(int rounds);
    void SetStartButtonArrows(bool isOneRound);
    void SetRegulationWarningVisible(bool visible);
    bool IsWarningBoxShowing() const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Animator> messagebox;
    engine::Ref<PromptManager> promptBarSlot;
    engine::Ref<PromptManager> promptBarStart;
    std::vector<engine::Ref<engine::Node>> playerSlotParents_RD3;
    std::vector<engine::Ref<engine::Node>> playerSlotParents_RD2;
    std::vector<engine::Ref<engine::Node>> playerSlotParents_RD1;
    engine::Ref<engine::Node> _StartGameButton;
    engine::Ref<engine::Node> _StartGameButton_round1Arrows;
    engine::Ref<engine::Node> _StartGameButton_roundMultipleArrows;
    engine::Ref<engine::Animator> bracketLayoutAnimator;

private:
    ENGINE_DESCRIBED(HRD_BracketSetupView);
};

/// The bracket before the first pitch: a cursor over the slots and the start button, a batter chosen for a slot in
/// a popup, the computer or a person on each slot, two slots swapped, the whole bracket shuffled, then the start.
class HRDBracketSetupMenuUIController : public MenuUIController {
public:
    ENGINE_NESTED_ENUM(InputDirection, NONE, UP, DOWN, LEFT, RIGHT);

    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleControlInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleSwapInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleRandomizeInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void HandlePopupViewChanged(PopupUIView* popup) override;

    void SetCurrentNavKeyHighlight(int target);
    void ChangeStartButtonState(bool cursorOnStart);
    /// The target of a move of the cursor, or none for a move that is not allowed.
    std::optional<int> NavigationTarget(UIInputState direction) const;

    // Gives -1 as long as no cursor position has been set, so a caller must check the sign before
    // using the result as an index into the slots.
    int CursorIndex() const { return curHoverIndex; }
    // Compare with -1 or test for a negative number, not for zero: 0 is an index like the others,
    // while -1 is the starting value.
    int PendingSwap() const { return firstSwapBracketIndex; }
    int NumberOfPlayerSlots() const { return numberOfPlayerSlots; }
    // A borrowed pointer: the controller keeps ownership through its unique_ptr, so a caller must
    // neither delete it nor keep it longer than the controller lives. It is null until _model has
    // been filled.
    HRDBracketSetupModel* Model() const { return _model.get(); }

    void OnEnable() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(HRDBracketSetupMenuUIController);

    bool Accepts(Device device, UIInputState state) const;
    void StartDerby(Device device);
    void OpenChooseBatter(int slot);
    void ClearSwap();
    void SetAllSlotsNormal();
    void LockSwapHints(bool locked);
    void FillSlot(int slot, int playerId);
    void OnSelectionChanged(engine::Node* selection);

    engine::Ref<HRD_BracketSetupView> View;
    std::unique_ptr<HRDBracketSetupModel> _model;
    std::vector<engine::Ref<HRD_BracketSetupPlayerSlotView>> playerSlotViews;
    // These three indices begin at -1, which lies outside the range of playerSlotViews, so "none
    // yet" cannot be mistaken for the first slot at 0.
    int firstSwapBracketIndex = -1;
    int nextHoverIndex = -1;
    int curHoverIndex = -1;
    // Has to agree with numberOfPlayerSlots, as a bracket holds two to the power of its rounds:
    // the defaults are 3 rounds and 2 * 2 * 2 = 8 slots, and a derby of 1 round would need 2.
    // Change one of them and the other has to follow.
    int numberOfRounds = 3;
    int numberOfPlayerSlots = 8;
    bool controllerDisconnectWasOpen = false;
    bool _popupWasOpen = false;
};

// Takes its callbacks from the multiplayer listener base and overrides which device the screen
// answers to and what happens as the context is entered and left.
class DerbySelectBatterComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    DerbySelectBatterComponent();

    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
};

// Adds no behaviour to MenuBaseView; it exists so that this screen has a described type of its
// own.
class DerbySelectBatterView : public MenuBaseView {
private:
    ENGINE_DESCRIBED(DerbySelectBatterView);
};

// Only the constructor is its own; the rest of the context's behaviour comes from
// MainMenuScreenContext.
class DerbySelectBatterContext : public MainMenuScreenContext {
public:
    DerbySelectBatterContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                             UIScreenID uiScreenId);
};

}  // namespace game
