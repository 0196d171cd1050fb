/*
 * Drives the box score screens, one after a match and one during it, over a shared script that
 * scrolls their tables. Both views fill the sheet when shown and receive their button through that
 * script's input. After a match, a select press only announces the continue; the exit follows when
 * `LeavePostGameStats` is called from outside, closes the wipe and dispatches the second event.
 */
#include "game/ui/screens/post_game/post_game_stats_view.h"

#include <utility>

#include "engine/audio/sound_clip.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "game/audio/audio_scripts.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/elements/ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/screens/post_game/box_score.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

constexpr float kAutomaticContinueSeconds = 2.0f;

}  // namespace

ENGINE_TYPE(PostGameStatsVariables, UIView) {
    ENGINE_FIELD(_scrollInc);
}

ENGINE_TYPE(PostGameStatsView, UIScreenView) {}

ENGINE_TYPE(CurrentGameStatsView, UIScreenView) {}

void PostGameStatsVariables::OnCreate() {
    Input().AddEventReceiver(UIInputType::ANALOG_VERTICAL, this, &PostGameStatsVariables::HandleDirectionalInput);
}

bool PostGameStatsVariables::HandleDirectionalInput(UIElement* element, Device device, UIInputType type,
                                                    UIInputState state) {
    // Only the state is stored here. `OnUpdate` does the scrolling, so a held direction keeps
    // moving the tables until a `NONE` state arrives.
    _repeatState = state;
    return true;
}

void PostGameStatsVariables::OnUpdate() {
    if (_repeatState != UIInputState::NONE) {
        // `UP` scrolls by a negative step, and every other state except `NONE` by a positive one:
        // ten frames of `UP` at the default step of 12 give -120.
        GetComponent<BoxScoreSheet>()->Scroll(_repeatState == UIInputState::UP ? -_scrollInc : _scrollInc);
    }
}

void PostGameStatsView::Show() {
    UIScreenView::Show();
    uiObject->GetComponent<BoxScoreSheet>()->Fill();
    uiObject->GetComponent<PostGameStatsVariables>()->Input().AddEventReceiver(UIInputType::SELECT, this,
                                                                               &PostGameStatsView::HandleSelectInput);
    OnEntered();
    CanContinue = true;
    Match().SetIsPauseButtonPressAllowed(false);
    if (GlobalData::Instance()->CheckConfigAutoFranchise()) {
        _bypass = engine::StartRoutine(*this, ContinueAutomatically());
    }
}

void PostGameStatsView::Hide() {
    // A continue has already silenced it; the end of a demo and the way back to the title have not.
    AudioScripts::SilenceTheCrowd();
    SetCommonBackgroundVisibility(true);
    UIScreenView::Hide();
    OnLeft();
}

void PostGameStatsView::SetVisible(bool isVisible) {
    // Switches the object alone, without the work of `Hide`, so the screen still counts as
    // entered.
    SetShown(uiObject, isVisible);
}

engine::Routine PostGameStatsView::ContinueAutomatically() {
    co_await engine::Seconds(kAutomaticContinueSeconds);
    // Takes the same event as a press but does not consult `CanContinue`.
    DispatchEvent(UIEventID::eNavContinue);
}

bool PostGameStatsView::HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    // `_leaving` is not set by a press, so another press during the injury notices still
    // dispatches the continue; the listening component drops it.
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || !CanContinue || _leaving) {
        return false;
    }
    HandleSelection();
    return true;
}

void PostGameStatsView::HandleSelection() {
    UISound::Play(UISound::SoundType::eSelect);
    AudioScripts::SilenceTheCrowd();
    DispatchEvent(UIEventID::eNavContinue);
}

void PostGameStatsView::LeavePostGameStats() {
    // `std::exchange` returns the old value, false on the first call. Both an accepted invite and
    // the end of the notices come here, and a second pass would save and simulate twice.
    if (std::exchange(_leaving, true)) {
        return;
    }
    // A continue made by hand does not come a second time.
    _bypass.Stop();
    BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(
        0.0f, BladeScreenWipe::eWipeState::Closed,
        engine::Bind(this, [this] { DispatchEvent(UIEventID::eGameSavedOnExitPostGame, PrimaryDevice()); }));
}

void CurrentGameStatsView::Show() {
    UIScreenView::Show();
    uiObject->GetComponent<BoxScoreSheet>()->Fill();
    uiObject->GetComponent<PostGameStatsVariables>()->Input().AddEventReceiver(UIInputType::BACK, this,
                                                                               &CurrentGameStatsView::HandleBackInput);
    OnEntered();
}

void CurrentGameStatsView::Hide() {
    SetCommonBackgroundVisibility(true);
    UIScreenView::Hide();
    OnLeft();
}

bool CurrentGameStatsView::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    // The exchange must stay last: short-circuiting sets `_leaving` only for a valid press. Placed
    // earlier, a release or another device would set it and block the real one.
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || std::exchange(_leaving, true)) {
        return false;
    }
    OnBackSelected(device);
    return true;
}

}  // namespace game
