/*
 * Draws the plates of the runners and the pitcher and the cards of the batter and the pitcher.
 * Each view is handed a record and writes it into labels, bars and pictures, and ignores a null
 * one. Contents and visibility are partly separate: the cards move by animation triggers, and the
 * pitcher's plate is shown, hidden and placed by calls of its own. No view keeps the record, so
 * the screen shows what was last drawn until the next update.
 */
#include "game/ui/screens/hud/hud_player_views.h"

#include <fmt/core.h>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/sprite.h"
#include "game/camera/camera_manager.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// The speed that fills the bar: a runner with 66 gets two thirds of it.
constexpr float kGreatestRunnerSpeed = 99.0f;
// The x and y are meant for a 1920 by 1080 layout and are scaled to the real screen; the z goes
// unscaled into the plate's local position.
constexpr engine::Vec3 kPitcherCalloutShift{80.0f, -180.0f, -40.0f};

// These names are looked up at run time, so a name changed here has to be changed in the animator
// as well.
constexpr const char* kBatterIn = "HUDCurrentBatterIn";
constexpr const char* kBatterTodayIn = "HUDCurrentBatterTodayIn";
constexpr const char* kBatterHide = "HUDCurrentBatterHide";
constexpr const char* kPitcherIn = "HUDCurrentPitcherIn";
constexpr const char* kPitcherOut = "HUDCurrentPitcherOut";
constexpr const char* kPitcherHide = "HUDCurrentPitcherHide";

void ShowRunnerPlate(const HUDCalloutsPlayerDisplayInformation& runner, engine::Node* plate, engine::Label* name,
                     engine::Sprite* speed) {
    // The name and the bar are written before the plate is shown, so it does not appear with the
    // previous runner on it. Without names only the plate is hidden, since the speed is then
    // usually the -1 that stands for not applicable.
    if (runner.HasNames()) {
        SetLabel(name, InitialAndLastName(runner.firstName, runner.lastName));
        SetFill(speed, runner.runnerSpeed / kGreatestRunnerSpeed);
    }
    SetShown(plate, runner.HasNames());
}

template <class Value>
void ShowNamedStat(engine::Label* label, const UILocalization::Text& name, const Value& value) {
    // Takes numbers and ready-made texts alike: an average of .275 comes out as the localized
    // name, a colon and .275.
    SetLabel(label, fmt::format("{}: {}", name(), value));
}

}  // namespace

// Each public data member of the view is listed here under its own name; one that is added to the
// class or renamed needs the same change here. The two types below follow the same rule.
ENGINE_TYPE(HUDCalloutsView, SegmentUIView) {
    ENGINE_FIELD(calloutPitcher);
    ENGINE_FIELD(calloutPitcherStaminaWarning);
    ENGINE_FIELD(calloutFirstBaseRunner);
    ENGINE_FIELD(calloutSecondBaseRunner);
    ENGINE_FIELD(calloutThirdBaseRunner);
    ENGINE_FIELD(calloutPitcherName);
    ENGINE_FIELD(calloutFirstBaseRunnerName);
    ENGINE_FIELD(calloutSecondBaseRunnerName);
    ENGINE_FIELD(calloutThirdBaseRunnerName);
    ENGINE_FIELD(calloutPitcherStamina);
    ENGINE_FIELD(calloutFirstBaseRunnerSpeed);
    ENGINE_FIELD(calloutSecondBaseRunnerSpeed);
    ENGINE_FIELD(calloutThirdBaseRunnerSpeed);
    ENGINE_FIELD(staminaWarningXOffset);
    ENGINE_FIELD(staminaWarningYOffset);
    ENGINE_FIELD(pitcherStaminaWarningAnimator);
    ENGINE_FIELD(firstBaseCamera);
    ENGINE_FIELD(thirdBaseCamera);
    ENGINE_FIELD(stealFrom1st);
    ENGINE_FIELD(stealFrom2nd);
    ENGINE_FIELD(stealFrom3rd);
    ENGINE_FIELD(pickoff1st);
    ENGINE_FIELD(pickoff2nd);
    ENGINE_FIELD(pickoff3rd);
    ENGINE_FIELD(pitcherDisplay);
}

ENGINE_TYPE(HUDCurrentBatterView, SegmentUIView) {
    ENGINE_FIELD(fullName);
    ENGINE_FIELD(position);
    ENGINE_FIELD(number);
    ENGINE_FIELD(stat1);
    ENGINE_FIELD(stat2);
    ENGINE_FIELD(stat3);
    ENGINE_FIELD(transition);
    ENGINE_FIELD(secondStats);
    ENGINE_FIELD(portrait);
    ENGINE_FIELD(portraitSilhouette);
    ENGINE_FIELD(animator);
    ENGINE_FIELD(consoleAnimator);
    ENGINE_FIELD(mobileAnimator);
}

ENGINE_TYPE(HUDCurrentPitcherView, SegmentUIView) {
    ENGINE_FIELD(fullName);
    ENGINE_FIELD(position);
    ENGINE_FIELD(number);
    ENGINE_FIELD(stat1);
    ENGINE_FIELD(stat2);
    ENGINE_FIELD(stat3);
    ENGINE_FIELD(portrait);
    ENGINE_FIELD(portraitSilhouette);
    ENGINE_FIELD(stamina);
    ENGINE_FIELD(animator);
}

// Runner plates appear and vanish with their names, but the pitcher's plate only gets new contents
// here. Whether it is seen is up to `SetPitcherCalloutVisiblity`.
void HUDCalloutsView::UpdateViewBaseOnModel(std::shared_ptr<HUDCalloutsDataInformation> data) {
    if (!data) {
        return;
    }
    ShowRunnerPlate(data->firstBasePlayerCallout, calloutFirstBaseRunner, calloutFirstBaseRunnerName,
                    calloutFirstBaseRunnerSpeed);
    ShowRunnerPlate(data->secondBasePlayerCallout, calloutSecondBaseRunner, calloutSecondBaseRunnerName,
                    calloutSecondBaseRunnerSpeed);
    ShowRunnerPlate(data->thirdBasePlayerCallout, calloutThirdBaseRunner, calloutThirdBaseRunnerName,
                    calloutThirdBaseRunnerSpeed);
    if (const HUDCalloutsPlayerDisplayInformation& pitcher = data->pitcherPlayerCallout; pitcher.HasNames()) {
        // Stamina of 0 is valid and empties the bar, while the default of -1 means unknown and
        // gives a full one. 30 of 120 fills a quarter. The test on the maximum also keeps the
        // division from a zero.
        const bool hasStamina = pitcher.currentStamina >= 0.0f && pitcher.maxstamina > 0.0f;
        SetLabel(calloutPitcherName, InitialAndLastName(pitcher.firstName, pitcher.lastName));
        SetFill(calloutPitcherStamina, hasStamina ? pitcher.currentStamina / pitcher.maxstamina : 1.0f);
    }
    // Steal buttons and pick-off buttons exclude each other: the first are for the side at bat,
    // the second for the side in the field.
    for (engine::Node* button : {stealFrom1st, stealFrom2nd, stealFrom3rd}) {
        SetShown(button, data->isOffense);
    }
    // The modern scheme throws over with a key for each base, the classic one with the stick and one button.
    const bool modern = data->defenseScheme == eFielderControlScheme::Modern;
    // `Get` turns the references into plain pointers, so the three pairs have one type and can
    // stand in one list.
    for (const auto& [button, key] :
         {std::pair(pickoff1st.Get(), "[throw_first]"), std::pair(pickoff2nd.Get(), "[throw_second]"),
          std::pair(pickoff3rd.Get(), "[throw_third]")}) {
        SetShown(button, !data->isOffense);
        // The label is fetched through the button itself, so a button that is not set has to be
        // passed over.
        if (button != nullptr) {
            SetLabel(button->GetComponent<engine::Label>(), modern ? key : "[pickoff]");
        }
    }
    SetShown(pitcherDisplay, true);
}

// Hides the four plates and leaves the buttons alone. The record is not touched, so the next
// update brings back each runner whose names are still in it, but not the pitcher's plate.
void HUDCalloutsView::HideAllCallouts() const {
    for (engine::Node* plate :
         {calloutFirstBaseRunner, calloutSecondBaseRunner, calloutThirdBaseRunner, calloutPitcher}) {
        SetShown(plate, false);
    }
}

void HUDCalloutsView::SetPitcherCalloutVisiblity(bool isVisible) const {
    // Placed before it is shown, so that the plate does not flash up where it last stood.
    if (isVisible) {
        SetPitcherCalloutPosition();
    }
    SetShown(calloutPitcher, isVisible);
}

// Works out the place once, for the camera and the pitcher as they are now. While the plate is
// shown and either of them moves, this has to be called again.
void HUDCalloutsView::SetPitcherCalloutPosition() const {
    const engine::Ref<Fielder> pitcher = Match().GetFielder(eDefensePosition::ke_Pitcher);
    // Without a pitcher or a camera manager, the plate and the warning stay where they were.
    if (!pitcher || !CameraManager::IsValid()) {
        return;
    }
    // The height is fixed and does not follow the pitcher's own y, so the plate does not bob with
    // him.
    const engine::Vec3 head{pitcher->GetPosition().x, kPitcherHeight, pitcher->GetPosition().z};
    const engine::Vec3 pixel =
        CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)->WorldToScreenPoint(head);
    const engine::Vec2 screen = engine::Global<engine::Screen>().Size();
    // The shift is brought from layout units to pixels, as it is added to a pixel position: on a
    // 1280 by 720 screen, 80 and -180 become about 53.3 and -120.
    const engine::Vec2 shift =
        engine::Vec2(kPitcherCalloutShift) * screen / engine::Vec2(kContentWidth, kContentHeight);
    // The centre falls on a whole pixel.
    const engine::Vec2 centre = glm::floor(screen / 2.0f);
    // Pixels from the screen's centre are turned into units of which the screen's height holds
    // 1080. At 1280 by 720 the factor is 1.5: a head at pixel (640, 400) gives x = 53.3 * 1.5 = 80
    // and y = (-120 + 400 - 360) * 1.5 = -120. Only the height sets the factor, so a wider screen
    // has more units across and none are stretched.
    const engine::Vec3 place{(shift + engine::Vec2(pixel) - centre) * kContentHeight / screen.y,
                             kPitcherCalloutShift.z};
    if (calloutPitcher) {
        calloutPitcher->SetLocalPosition(place);
    }
    if (calloutPitcherStaminaWarning) {
        // The offsets are added after the conversion, so they are interface units and not pixels.
        calloutPitcherStaminaWarning->SetLocalPosition(
            place + engine::Vec3(staminaWarningXOffset, staminaWarningYOffset, 0.0f));
    }
}

// Season figures and today's line are both written at each update, whichever of them the animation
// shows.
void HUDCurrentBatterView::UpdateViewBaseOnModel(std::shared_ptr<HUDCurrentBatterInformation> data) {
    if (!data) {
        return;
    }
    SetLabel(fullName, data->fullName);
    SetLabel(position, data->position);
    ShowNamedStat(stat1, UILocalization::kBatterStatsAvg, data->battingAverage);
    ShowNamedStat(stat2, UILocalization::kBatterStatsHr, data->HR);
    ShowNamedStat(stat3, UILocalization::kBatterStatsSb, data->SB);
    // The index counts from 0, so the leadoff batter gets number 1.
    SetLabel(number, data->batterIndex + 1);
    SetLabel(secondStats, data->todayStats);
    SetLabel(transition, data->lastSeasonStats);
    SetPicture(portrait, data->portrait);
}

// Each case passes the panel's other two triggers along with the one it fires, so a new trigger
// has to join the lists of the others too. `NONE` leaves the animator alone.
void HUDCurrentBatterView::TriggerAnim(HUD_CURRENT_BATTER_PANEL_ANIM_PARAMS anim) const {
    using enum HUD_CURRENT_BATTER_PANEL_ANIM_PARAMS;
    switch (anim) {
        case PANEL_IN:
            FireTrigger(animator, kBatterIn, {kBatterTodayIn, kBatterHide});
            break;
        case PANEL_TODAY_IN:
            FireTrigger(animator, kBatterTodayIn, {kBatterIn, kBatterHide});
            break;
        case PANEL_HIDE:
            FireTrigger(animator, kBatterHide, {kBatterIn, kBatterTodayIn});
            break;
        case NONE:
            break;
    }
}

void HUDCurrentPitcherView::UpdateViewBaseOnModel(std::shared_ptr<HUDCurrentPitcherInformation> data) {
    if (!data) {
        return;
    }
    SetLabel(fullName, data->fullName);
    SetLabel(position, data->position);
    SetLabel(number, data->initial);
    ShowNamedStat(stat1, UILocalization::kPitcherStatsEra, data->ERA);
    ShowNamedStat(stat2, UILocalization::kPitcherStatsSo, data->strikeOuts);
    ShowNamedStat(stat3, UILocalization::kPitcherStatsWhip, data->WHIP);
    // Without a maximum the bar is empty, unlike the pitcher's plate, which shows a full bar when
    // the stamina is unknown.
    SetFill(stamina, data->maxStamina > 0.0f ? data->currentStamina / data->maxStamina : 0.0f);
    SetPicture(portrait, data->portrait);
}

// Follows the same scheme as the batter's panel, with a way out in place of the panel for today's
// figures.
void HUDCurrentPitcherView::TriggerAnim(HUD_CURRENT_PITCHER_PANEL_ANIM_PARAMS anim) const {
    using enum HUD_CURRENT_PITCHER_PANEL_ANIM_PARAMS;
    switch (anim) {
        case PANEL_IN:
            FireTrigger(animator, kPitcherIn, {kPitcherOut, kPitcherHide});
            break;
        case PANEL_OUT:
            FireTrigger(animator, kPitcherOut, {kPitcherIn, kPitcherHide});
            break;
        case PANEL_HIDE:
            FireTrigger(animator, kPitcherHide, {kPitcherIn, kPitcherOut});
            break;
        case NONE:
            break;
    }
}

}  // namespace game
