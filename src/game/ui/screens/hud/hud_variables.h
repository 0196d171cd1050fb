/*
 * Declares the script that holds the HUD template's references and reports its animations. HUDView
 * reads the public nodes and labels directly, registers the animators of its segments here by
 * slot, and plays them by the names in `eAnimationList`. When an animation reports its number,
 * `OnAnimationCallback` raises `OnAnimationFinished`, which brings control back to the view.
 */
#pragma once

#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/elements/ui_view.h"
#include "game/ui/screens/tutorials/onboarding_data.h"

namespace engine {
class Animator;
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace game {

/// The script of the HUD's template.
class HUDVariables : public UIView {
public:
    // The values are positions in `_animationController`, counted from 0, so MidInningScoreboard
    // is 8. A name inserted in the middle would move every later slot.
    ENGINE_NESTED_ENUM(eAnimationControllerType, CurrentBatterPanel, CurrentPitcherPanel, EventLine0, EventLine1,
                       EventLine2, ScorePanel, BoxIcons, ScorePanelBottomRightText, MidInningScoreboard,
                       PitcherStaminaWarning);
    /// Each is the name of a state, and the number that the state's last event reports.
    ENGINE_NESTED_ENUM(eAnimationList, Init = -1, BatterPanelIn = 10, BatterPanelOut, BatterPanelSecondAtBat,
                       BatterPanelInEndState, BatterPanelSecondAtBatEndState, PitcherPanelIn = 20, PitcherPanelOut,
                       EventLine0In = 30, EventLine0Out, EventLine1In = 40, EventLine1Out, EventLine2In = 50,
                       EventLine2Out, ScorePanelIn = 60, ScorePanelOut, BoxIconsIn = 70, BoxIconsOut,
                       ScorePanelBottomRightTextIn = 80, ScorePanelBottomRightTextOut, TopScorePanelIn = 90,
                       TopScorePanelOut, MidInningScoreboardIntro = 100, MidInningScoreboardOutro,
                       StaminaWarningBlink = 110, StaminaWarningHide, EndOfGameScoreboardIntro = 200,
                       EndOfGameScoreboardOutro, Hidden = 999);

    // HUDView subscribes to this in ResolveAssets and clears its subscription in Destroy.
    engine::Event<eAnimationList> OnAnimationFinished;

    /// Null for an empty slot.
    engine::Animator* AnimationController(eAnimationControllerType slot) const;
    // Replaces whatever the slot held before.
    void SetAnimationController(eAnimationControllerType slot, engine::Animator* animator);

    engine::Node* OnlineEventPanel() const { return _onlineEventPanel; }

    engine::Label* OnlineEventLabel() const { return _onlineEventLabel; }

    bool HasPaused() const { return _hasPaused; }

    // Takes a plain number, which is cast to `eAnimationList` without a check.
    void OnAnimationCallback(int animationId);
    /// Keeps `HasPaused` set from a pause until a little after it.
    void OnPauseChanged(bool pause, bool comeFromPauseMenu);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    // HUDView instantiates its segments under anchors from this group, so they must be set before
    // its Init runs.
    engine::Ref<engine::Node> ScoreboardSegmaneParent;
    engine::Ref<engine::Node> ScorePanelSegmentParent;
    engine::Ref<engine::Node> EventsSegmentParent;
    engine::Ref<engine::Node> CurrentBatterSegmentParent;
    engine::Ref<engine::Node> CurrentPitcherSegmentParent;
    engine::Ref<engine::Node> CalloutsSegmentParent;
    engine::Ref<engine::Node> MobileControlsSegmentParent;
    engine::Ref<engine::Node> MiniMapSegmentParent;
    engine::Ref<engine::Sprite> CutsceneTopBlackBar;
    engine::Ref<engine::Sprite> CutsceneBottomBlackBar;
    engine::Ref<engine::Label> CutsceneEventText;
    engine::Ref<engine::Label> DebugPitcherSubText;
    engine::Ref<engine::Node> CutsceneEventTextGO;
    // This node and `HudCutsceneMode` are switched separately, so both can be hidden at once, as
    // when a cutscene ends during a home run wipe.
    engine::Ref<engine::Node> HudStandardMode;
    engine::Ref<engine::Node> HudCutsceneMode;

private:
    ENGINE_DESCRIBED(HUDVariables);

    void OnGameplayOnboardingTypeChanged(eOnboardingType type);
    engine::Routine ForgetPause();

    engine::Ref<engine::Node> _onlineEventPanel;
    engine::Ref<engine::Label> _onlineEventLabel;
    // Indexed by `eAnimationControllerType`; it may be shorter than the enum, so read it through
    // the getter, which checks the range.
    std::vector<engine::Ref<engine::Animator>> _animationController;
    bool _hasPaused = false;
    /// The handlers from OnEnable to OnDisable.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
