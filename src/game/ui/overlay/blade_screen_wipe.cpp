/*
 * Drives the blades through an animator and tells the requester when the wanted state is reached.
 * A request records its target and callback, waits out its delay in a routine and plays the clip
 * named after the state. The clip's events come back through `OnScreenWipeStateAnimationCallback`,
 * which releases the callback, switches the spinner and cleans up after an outro. `_endState` is
 * what was asked for and `_currentState` what was last played, so the two differ during a delay.
 * While the menu is returning to the start, requests are answered by a reset instead.
 */
#include "game/ui/overlay/blade_screen_wipe.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/derby/derby_game.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {
namespace {

using eWipeState = BladeScreenWipe::eWipeState;

constexpr float kBladesArrivedTime = 0.93f;
/// The tags that a cleared wipe looks for: the menus in front, then the menu background.
constexpr std::array<std::string_view, 5> kClearedWipeTags = {
    UITags::kMainMenu, UITags::kSeasonHub, UITags::kTeamSelection, UITags::kPostSeason, UITags::kMenuBackground};
// This count and the places below index `kClearedWipeTags`, so they must change with its order.
constexpr std::size_t kForegroundMenuTagCount = 4;
constexpr std::size_t kMainMenuPlace = 0;
constexpr std::size_t kSeasonHubPlace = 1;
constexpr std::size_t kMenuBackgroundPlace = 4;

/// Adds up the active nodes that bear each tag, as a search by tag sees them: a walk of the hierarchy that skips an
/// inactive node with all below it. One walk serves all the tags, where a search for each would walk it again.
void CountActiveWithTags(const std::vector<engine::Node*>& nodes, std::span<int> counts) {
    for (const engine::Node* node : nodes) {
        if (!node->IsActiveInHierarchy()) {
            continue;
        }
        for (std::size_t tag = 0; tag < kClearedWipeTags.size() && !node->Tag().empty(); ++tag) {
            // Adds to what is there, so the caller has to pass counts that start at zero.
            counts[tag] += node->Tag() == kClearedWipeTags[tag] ? 1 : 0;
        }
        CountActiveWithTags(node->Children(), counts);
    }
}

struct WipeEvents {
    engine::Event<bool> showBackgroundExtras;
    engine::Event<bool> showPostProcess;
};

bool CoversTheScreen(eWipeState state) {
    return state == eWipeState::Closed || state == eWipeState::Intro || state == eWipeState::StaticClosed;
}

void ShowWipeSpinner(bool isShown) {
    // Showing and hiding use the same id, so the wipe takes back only its own request for the
    // icon.
    constexpr std::string_view kId = LoadingIconOperationIDs::BLADE_WIPE_LOADING_ICON_TASK_ID;
    IndependantMenuView* overlay = App::V().IndependentMV();
    if (overlay != nullptr && isShown) {
        overlay->ShowLoadingIcon(kId, IndependantMenuView::LoadingIconStatus::NONE);
    } else if (overlay != nullptr) {
        overlay->HideLoadingIcon(kId);
    }
}

}  // namespace

ENGINE_TYPE(BladeScreenWipe, engine::Component) {
    ENGINE_FIELD(_bladeAnimatior);
    // The clips' events find the methods by these strings, so a renamed method has to keep its
    // string.
    type.Method("OnScreenWipeStateAnimationCallback", &BladeScreenWipe::OnScreenWipeStateAnimationCallback);
    type.Method("AnimEventPlayAudio", &BladeScreenWipe::AnimEventPlayAudio);
    type.Method("ShowBGExtras", &BladeScreenWipe::ShowBGExtras);
    type.Method("HideBGExtras", &BladeScreenWipe::HideBGExtras);
    type.Method("ShowPostProcessing", &BladeScreenWipe::ShowPostProcessing);
    type.Method("HidePostProcessing", &BladeScreenWipe::HidePostProcessing);
}

engine::Event<bool>& BladeScreenWipe::ShowBackgroundExtras() {
    return engine::Global<WipeEvents>().showBackgroundExtras;
}

engine::Event<bool>& BladeScreenWipe::ShowPostProcess() {
    return engine::Global<WipeEvents>().showPostProcess;
}

bool BladeScreenWipe::AreBladesOpen() {
    // Without a wipe the state is `None`, which counts as open. `Intro` counts as open here too,
    // although `CoversTheScreen` includes it.
    const eWipeState state = IsValid() ? Instance()->_currentState : eWipeState::None;
    return state != eWipeState::Outro && state != eWipeState::Closed && state != eWipeState::StaticClosed;
}

void BladeScreenWipe::Init() {
    _subscriptions.Add(DerbyGame::Events().DerbyLeft, this, &BladeScreenWipe::CloseOnDerbyLeft);
}

void BladeScreenWipe::CloseOnDerbyLeft() {
    // Only the wipe that the game reaches by Instance() closes, as when the derby asked for it.
    if (Instance().Get() == this) {
        WipeScreenToStateWithDelay(0.0f, eWipeState::Closed);
    }
}

void BladeScreenWipe::OnStart() {
    // A request made in the frame in which the root was loaded stands.
    if (_endState == eWipeState::None) {
        ClearScreenWipe();
    }
}

void BladeScreenWipe::WipeScreenToStateWithDelay(float delay, eWipeState toState, std::function<void()> callback) {
    framework::Log::Info("BladeScreenWipe.WipeScreenToStateWithDelay() delay: {0} {1} -> {2}", delay, _currentState,
                         toState);
    // The requested state is dropped, but the callback still runs at once so that the requester is
    // not left waiting.
    if (App::M().Menu().ReturningToStart()) {
        ResetAnimation();
        if (callback) {
            callback();
        }
        return;
    }
    // Set before the delay starts, so that `OnStart` and the clip events already see the pending
    // request.
    _endState = toState;
    if (_currentState == toState) {
        framework::Log::Warning("Current State is: {0} which is the same as the toState of: {1}", _currentState,
                                toState);
        // Nothing is played for this request, so its callback runs here, before the function
        // returns.
        if (callback) {
            callback();
            if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance(); hud != nullptr && hud->IsScoreboardVisible()) {
                hud->SetScoreBoardVisibility(true);
            }
        }
        return;
    }
    // An empty callback also replaces the earlier one.
    OnScreenWipeFinished = std::move(callback);
    // Without this, a request with a delay of 2 seconds would still play over one made after it
    // with no delay.
    _delayTask.Stop();
    _delayTask = StartRoutine(PlayAfter(delay, toState));
}

engine::Routine BladeScreenWipe::PlayAfter(float delay, eWipeState state) {
    if (delay > 0.0f) {
        co_await engine::RealSeconds(delay);
    }
    PlayAnim(state);
}

void BladeScreenWipe::PlayAnim(eWipeState screenWipeState) {
    framework::Log::Info("BladeScreenWipe.PlayAnim() screenWipeState: {0}", screenWipeState);
    if (!_bladeAnimatior) {
        // With no animator there is no clip to raise the event, so the state is reported as
        // reached right away.
        OnScreenWipeStateAnimationCallback(engine::ToInt(screenWipeState));
        return;
    }
    _bladeAnimatior->SetBool("Reset", false);
    _bladeAnimatior->SetInt("Transition", engine::ToInt(screenWipeState));
    _currentState = screenWipeState;
    // Blades that already stand as wanted only report it, without sweeping across the screen again.
    const bool covers = CoversTheScreen(screenWipeState);
    // Going from `Closed` to `StaticClosed` covers the screen before and after, so the clip starts
    // late, at `kBladesArrivedTime`. Going from `Closed` to `Open` changes the cover, so it plays
    // from 0.
    const bool moves = std::exchange(_coversScreen, covers) != covers;
    _bladeAnimatior->Play(engine::EnumName(screenWipeState), 0, moves ? 0.0f : kBladesArrivedTime);
}

void BladeScreenWipe::OnScreenWipeStateAnimationCallback(int state) {
    const auto reached = static_cast<eWipeState>(state);
    // Events of a state other than the requested one must not release the callback.
    if (reached == _endState && OnScreenWipeFinished) {
        StartRoutine(DelayForAnimCallbacks());
    }
    if (CoversTheScreen(reached)) {
        ShowWipeSpinner(true);
    } else if (reached == eWipeState::Outro) {
        // A request made during the outro must not be wiped out with it.
        if (_endState == eWipeState::Outro || _endState == eWipeState::None) {
            ClearScreenWipe();
        }
    } else if (reached == eWipeState::Hidden) {
        if (_bladeAnimatior) {
            _bladeAnimatior->SetBool("Reset", false);
        }
        ShowWipeSpinner(false);
    }
}

engine::Routine BladeScreenWipe::DelayForAnimCallbacks() {
    framework::Log::Info("BladeScreenWipe.DelayForAnimCallbacks() ");
    co_await engine::NextFrame();
    // Works on a copy, because the callback may make a new request and so replace the member while
    // it is still running.
    if (const std::function<void()> callback = OnScreenWipeFinished) {
        callback();
    }
}

void BladeScreenWipe::ResetAnimation() {
    // Without an animator, the outro played below is reported at once and leads through
    // `ClearScreenWipe` back here. The flag ends that circle.
    if (std::exchange(_isResetting, true)) {
        return;
    }
    _delayTask.Stop();
    if (App::M().Menu().ReturningToStart()) {
        _endState = eWipeState::Outro;
        // Takes the place of a waiting requester's callback and brings the menu background back
        // once the outro is reached.
        OnScreenWipeFinished = [] { MenuBackgroundManager::ActivateFirst(true); };
        PlayAnim(eWipeState::Outro);
    } else if (_bladeAnimatior) {
        _bladeAnimatior->SetInt("Transition", -1);
        _bladeAnimatior->SetBool("Reset", true);
        // The blades count as open again, so the next `Closed` sweeps in from the start of its
        // clip.
        _coversScreen = false;
    }
    // Comes after `PlayAnim`, which sets the state itself. With `None` here, the next request for
    // a real state is played and not taken as already reached.
    _currentState = eWipeState::None;
    _isResetting = false;
}

void BladeScreenWipe::ClearScreenWipe() {
    ResetAnimation();
    // The callback set by the reset deals with the background in this case.
    if (App::M().Menu().ReturningToStart()) {
        return;
    }
    std::array<int, kClearedWipeTags.size()> counts{};
    CountActiveWithTags(engine::RootNodes(), counts);
    framework::Log::Info("BladeScreenWipe.ClearScreenWipe() FG: {0}/{1} BG: {2}", counts[kMainMenuPlace],
                         counts[kSeasonHubPlace], counts[kMenuBackgroundPlace]);
    const auto foreground = std::span(counts).first(kForegroundMenuTagCount);
    // Counts of 0, 1, 0, 0, 1 pass true, because one of the first four is above zero. The last
    // count, the background's own, is only logged.
    MenuBackgroundManager::ActivateFirst(std::ranges::any_of(foreground, [](int count) { return count > 0; }));
}

void BladeScreenWipe::AnimEventPlayAudio(int wipeState) const {
    const auto state = static_cast<eWipeState>(wipeState);
    // `Closed`, `Intro` and `StaticClosed` sound the start of a transition, `Open` and `Outro` its
    // end. `None` and `Hidden` stay silent.
    if (CoversTheScreen(state)) {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eTransitionStart, true);
    } else if (state == eWipeState::Open || state == eWipeState::Outro) {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eTransitionEnd, true);
    }
}

}  // namespace game
