#include "game/ui/screens/hud/hud_player_views.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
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

constexpr float kGreatestRunnerSpeed = 99.0f;
constexpr engine::Vec3 kPitcherCalloutShift{80.0f, -180.0f, -40.0f};

constexpr const char* kBatterIn = "HUDCurrentBatterIn";
constexpr const char* kBatterTodayIn = "HUDCurrentBatterTodayIn";
constexpr const char* kBatterHide = "HUDCurrentBatterHide";
constexpr const char* kPitcherIn = "HUDCurrentPitcherIn";
constexpr const char* kPitcherOut = "HUDCurrentPitcherOut";
constexpr const char* kPitcherHide = "HUDCurrentPitcherHide";

void ShowRunnerPlate(const HUDCalloutsPlayerDisplayInformation& runner, engine::Node* plate, engine::Label* name,
                     engine::Sprite* speed) {
    if (runner.HasNames()) {
        SetLabel(name, InitialAndLastName(runner.firstName, runner.lastName));
        SetFill(speed, runner.runnerSpeed / kGreatestRunnerSpeed);
    }
    SetShown(plate, runner.HasNames());
}

template <class Value>
void ShowNamedStat(engine::Label* label, const UILocalization::Text& name, const Value& value) {
    SetLabel(label, fmt::format("{}: {}", name(), value));
}

}  // namespace

ENGINE_TYPE(HUDCalloutsView, SegmentUIView) {
    type.Field("calloutPitcher", &HUDCalloutsView::calloutPitcher);
    type.Field("calloutPitcherStaminaWarning", &HUDCalloutsView::calloutPitcherStaminaWarning);
    type.Field("calloutFirstBaseRunner", &HUDCalloutsView::calloutFirstBaseRunner);
    type.Field("calloutSecondBaseRunner", &HUDCalloutsView::calloutSecondBaseRunner);
    type.Field("calloutThirdBaseRunner", &HUDCalloutsView::calloutThirdBaseRunner);
    type.Field("calloutPitcherName", &HUDCalloutsView::calloutPitcherName);
    type.Field("calloutFirstBaseRunnerName", &HUDCalloutsView::calloutFirstBaseRunnerName);
    type.Field("calloutSecondBaseRunnerName", &HUDCalloutsView::calloutSecondBaseRunnerName);
    type.Field("calloutThirdBaseRunnerName", &HUDCalloutsView::calloutThirdBaseRunnerName);
    type.Field("calloutPitcherStamina", &HUDCalloutsView::calloutPitcherStamina);
    type.Field("calloutFirstBaseRunnerSpeed", &HUDCalloutsView::calloutFirstBaseRunnerSpeed);
    type.Field("calloutSecondBaseRunnerSpeed", &HUDCalloutsView::calloutSecondBaseRunnerSpeed);
    type.Field("calloutThirdBaseRunnerSpeed", &HUDCalloutsView::calloutThirdBaseRunnerSpeed);
    type.Field("staminaWarningXOffset", &HUDCalloutsView::staminaWarningXOffset);
    type.Field("staminaWarningYOffset", &HUDCalloutsView::staminaWarningYOffset);
    type.Field("pitcherStaminaWarningAnimator", &HUDCalloutsView::pitcherStaminaWarningAnimator);
    type.Field("firstBaseCamera", &HUDCalloutsView::firstBaseCamera);
    type.Field("thirdBaseCamera", &HUDCalloutsView::thirdBaseCamera);
    type.Field("stealFrom1st", &HUDCalloutsView::stealFrom1st);
    type.Field("stealFrom2nd", &HUDCalloutsView::stealFrom2nd);
    type.Field("stealFrom3rd", &HUDCalloutsView::stealFrom3rd);
    type.Field("pickoff1st", &HUDCalloutsView::pickoff1st);
    type.Field("pickoff2nd", &HUDCalloutsView::pickoff2nd);
    type.Field("pickoff3rd", &HUDCalloutsView::pickoff3rd);
    type.Field("pitcherDisplay", &HUDCalloutsView::pitcherDisplay);
}

ENGINE_TYPE(HUDCurrentBatterView, SegmentUIView) {
    type.Field("fullName", &HUDCurrentBatterView::fullName);
    type.Field("position", &HUDCurrentBatterView::position);
    type.Field("number", &HUDCurrentBatterView::number);
    type.Field("stat1", &HUDCurrentBatterView::stat1);
    type.Field("stat2", &HUDCurrentBatterView::stat2);
    type.Field("stat3", &HUDCurrentBatterView::stat3);
    type.Field("transition", &HUDCurrentBatterView::transition);
    type.Field("secondStats", &HUDCurrentBatterView::secondStats);
    type.Field("portrait", &HUDCurrentBatterView::portrait);
    type.Field("portraitSilhouette", &HUDCurrentBatterView::portraitSilhouette);
    type.Field("animator", &HUDCurrentBatterView::animator);
    type.Field("consoleAnimator", &HUDCurrentBatterView::consoleAnimator);
    type.Field("mobileAnimator", &HUDCurrentBatterView::mobileAnimator);
}

ENGINE_TYPE(HUDCurrentPitcherView, SegmentUIView) {
    type.Field("fullName", &HUDCurrentPitcherView::fullName);
    type.Field("position", &HUDCurrentPitcherView::position);
    type.Field("number", &HUDCurrentPitcherView::number);
    type.Field("stat1", &HUDCurrentPitcherView::stat1);
    type.Field("stat2", &HUDCurrentPitcherView::stat2);
    type.Field("stat3", &HUDCurrentPitcherView::stat3);
    type.Field("portrait", &HUDCurrentPitcherView::portrait);
    type.Field("portraitSilhouette", &HUDCurrentPitcherView::portraitSilhouette);
    type.Field("stamina", &HUDCurrentPitcherView::stamina);
    type.Field("animator", &HUDCurrentPitcherView::animator);
}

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
        const bool hasStamina = pitcher.currentStamina >= 0.0f && pitcher.maxstamina > 0.0f;
        SetLabel(calloutPitcherName, InitialAndLastName(pitcher.firstName, pitcher.lastName));
        SetFill(calloutPitcherStamina, hasStamina ? pitcher.currentStamina / pitcher.maxstamina : 1.0f);
    }
    for (engine::Node* button : {stealFrom1st, stealFrom2nd, stealFrom3rd}) {
        SetShown(button, data->isOffense);
    }
    for (engine::Node* button : {pickoff1st, pickoff2nd, pickoff3rd}) {
        SetShown(button, !data->isOffense);
    }
    SetShown(pitcherDisplay, true);
}

void HUDCalloutsView::HideAllCallouts() const {
    for (engine::Node* plate :
         {calloutFirstBaseRunner, calloutSecondBaseRunner, calloutThirdBaseRunner, calloutPitcher}) {
        SetShown(plate, false);
    }
}

void HUDCalloutsView::SetPitcherCalloutVisiblity(bool isVisible) const {
    if (isVisible) {
        SetPitcherCalloutPosition();
    }
    SetShown(calloutPitcher, isVisible);
}

void HUDCalloutsView::SetPitcherCalloutPosition() const {
    const engine::Ref<Fielder> pitcher = Match().GetFielder(eDefensePosition::ke_Pitcher);
    if (!pitcher || !CameraManager::IsValid()) {
        return;
    }
    const engine::Vec3 head{pitcher->GetPosition().x, kPitcherHeight, pitcher->GetPosition().z};
    const engine::Vec3 pixel =
        CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)->WorldToScreenPoint(head);
    const engine::Vec2 screen = engine::Global<engine::Screen>().Size();
    const engine::Vec2 shift =
        engine::Vec2(kPitcherCalloutShift) * screen / engine::Vec2(kContentWidth, kContentHeight);
    const engine::Vec3 place{(shift + engine::Vec2(pixel) - screen / 2.0f) * kContentHeight / screen.y,
                             kPitcherCalloutShift.z};
    calloutPitcher->SetLocalPosition(place);
    calloutPitcherStaminaWarning->SetLocalPosition(place +
                                                   engine::Vec3(staminaWarningXOffset, staminaWarningYOffset, 0.0f));
}

void HUDCurrentBatterView::UpdateViewBaseOnModel(std::shared_ptr<HUDCurrentBatterInformation> data) {
    if (!data) {
        return;
    }
    SetLabel(fullName, data->fullName);
    SetLabel(position, data->position);
    ShowNamedStat(stat1, UILocalization::kBatterStatsAvg, data->battingAverage);
    ShowNamedStat(stat2, UILocalization::kBatterStatsHr, data->HR);
    ShowNamedStat(stat3, UILocalization::kBatterStatsSb, data->SB);
    SetLabel(number, data->batterIndex + 1);
    SetLabel(secondStats, data->todayStats);
    SetLabel(transition, data->lastSeasonStats);
    SetPicture(portrait, data->portrait);
}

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
    SetFill(stamina, data->maxStamina > 0.0f ? data->currentStamina / data->maxStamina : 0.0f);
    SetPicture(portrait, data->portrait);
}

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
