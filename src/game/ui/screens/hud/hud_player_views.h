/*
 * Declares the views that draw the runners' and pitcher's plates and the two player cards of the
 * HUD. A model calls `UpdateViewBaseOnModel` with its record whenever that is to be drawn, while
 * the calls that show, hide, place or animate a panel are made separately. The public references
 * point at the nodes and widgets to draw on and are registered by name in the source file.
 */
#pragma once

#include <memory>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
// Forward declarations are enough for members held by reference or shared pointer; the source file
// includes the full types it uses.
class Animator;
class AnimatorGraph;
class Label;
class Node;
class Panel;
class Picture;
class Sprite;
}  // namespace engine

namespace game {

// The records are only named here, so a change to their fields does not by itself rebuild the
// users of this header.
struct HUDCalloutsDataInformation;
struct HUDCurrentBatterInformation;
struct HUDCurrentPitcherInformation;

/// The name plates of the runners and of the pitcher.
class HUDCalloutsView : public SegmentUIView {
public:
    // The size of the layout for which the shift of the pitcher's plate is given. The height is
    // also the scale from pixels to interface units.
    static constexpr float kContentWidth = 1920.0f;
    static constexpr float kContentHeight = 1080.0f;
    // The height in the world at which the pitcher's plate is anchored, whatever his own height
    // above the ground.
    static constexpr float kPitcherHeight = 2.0f;

    void UpdateViewBaseOnModel(std::shared_ptr<HUDCalloutsDataInformation> data);
    // Const, like the calls below, because the view's references stay the same and only the nodes
    // behind them change.
    void HideAllCallouts() const;
    void SetPitcherCalloutVisiblity(bool isVisible) const;
    // Also moves the stamina warning, which keeps its offsets from the plate.
    void SetPitcherCalloutPosition() const;

    engine::Ref<engine::Node> calloutPitcher;
    engine::Ref<engine::Node> calloutPitcherStaminaWarning;
    engine::Ref<engine::Node> calloutFirstBaseRunner;
    engine::Ref<engine::Node> calloutSecondBaseRunner;
    engine::Ref<engine::Node> calloutThirdBaseRunner;
    engine::Ref<engine::Label> calloutPitcherName;
    engine::Ref<engine::Label> calloutFirstBaseRunnerName;
    engine::Ref<engine::Label> calloutSecondBaseRunnerName;
    engine::Ref<engine::Label> calloutThirdBaseRunnerName;
    // Bars take a share from 0 to 1, worked out from the record at each update.
    engine::Ref<engine::Sprite> calloutPitcherStamina;
    engine::Ref<engine::Sprite> calloutFirstBaseRunnerSpeed;
    engine::Ref<engine::Sprite> calloutSecondBaseRunnerSpeed;
    engine::Ref<engine::Sprite> calloutThirdBaseRunnerSpeed;
    /// How far to the right of the pitcher the stamina warning stands, in interface units.
    int staminaWarningXOffset = 0;
    /// How far above the pitcher the stamina warning stands, in interface units.
    int staminaWarningYOffset = 0;
    engine::Ref<engine::Animator> pitcherStaminaWarningAnimator;
    engine::Ref<engine::Node> firstBaseCamera;
    engine::Ref<engine::Node> thirdBaseCamera;
    // Shown while the record says offense; the pick-off buttons take their place otherwise.
    engine::Ref<engine::Node> stealFrom1st;
    engine::Ref<engine::Node> stealFrom2nd;
    engine::Ref<engine::Node> stealFrom3rd;
    engine::Ref<engine::Node> pickoff1st;
    engine::Ref<engine::Node> pickoff2nd;
    engine::Ref<engine::Node> pickoff3rd;
    engine::Ref<engine::Node> pitcherDisplay;

private:
    ENGINE_DESCRIBED(HUDCalloutsView);
};

/// The card of the man at the plate.
class HUDCurrentBatterView : public SegmentUIView {
public:
    // `PANEL_IN` and `PANEL_TODAY_IN` are two ways in for the same card, so the caller picks one
    // of them.
    enum class HUD_CURRENT_BATTER_PANEL_ANIM_PARAMS { NONE, PANEL_IN, PANEL_TODAY_IN, PANEL_HIDE };

    void UpdateViewBaseOnModel(std::shared_ptr<HUDCurrentBatterInformation> data);
    void TriggerAnim(HUD_CURRENT_BATTER_PANEL_ANIM_PARAMS anim) const;

    engine::Ref<engine::Label> fullName;
    engine::Ref<engine::Label> position;
    engine::Ref<engine::Label> number;
    engine::Ref<engine::Label> stat1;
    engine::Ref<engine::Label> stat2;
    engine::Ref<engine::Label> stat3;
    engine::Ref<engine::Label> transition;
    engine::Ref<engine::Label> secondStats;
    engine::Ref<engine::Picture> portrait;
    engine::Ref<engine::Panel> portraitSilhouette;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::AnimatorGraph> consoleAnimator;
    std::shared_ptr<engine::AnimatorGraph> mobileAnimator;

private:
    ENGINE_DESCRIBED(HUDCurrentBatterView);
};

/// The card of the man on the mound.
class HUDCurrentPitcherView : public SegmentUIView {
public:
    // Unlike the batter's card, this one tells leaving (`PANEL_OUT`) from hiding (`PANEL_HIDE`).
    enum class HUD_CURRENT_PITCHER_PANEL_ANIM_PARAMS { NONE, PANEL_IN, PANEL_OUT, PANEL_HIDE };

    void UpdateViewBaseOnModel(std::shared_ptr<HUDCurrentPitcherInformation> data);
    void TriggerAnim(HUD_CURRENT_PITCHER_PANEL_ANIM_PARAMS anim) const;

    engine::Ref<engine::Label> fullName;
    engine::Ref<engine::Label> position;
    engine::Ref<engine::Label> number;
    engine::Ref<engine::Label> stat1;
    engine::Ref<engine::Label> stat2;
    engine::Ref<engine::Label> stat3;
    engine::Ref<engine::Picture> portrait;
    engine::Ref<engine::Panel> portraitSilhouette;
    engine::Ref<engine::Sprite> stamina;
    engine::Ref<engine::Animator> animator;

private:
    ENGINE_DESCRIBED(HUDCurrentPitcherView);
};

}  // namespace game
