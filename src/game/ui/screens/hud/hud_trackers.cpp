/*
 * Moves three kinds of HUD marker on every update. The runner dot takes a runner's progress
 * between two bases on the field and applies it to the matching anchors on the minimap; it needs
 * both a runner and the anchors before it shows. The arrow tests whether its player's bounds are
 * in the camera's view, runs a short delay before hiding, and then places itself on an inner
 * border of the screen. The ground mark sets its size from a distance.
 */
#include "game/ui/screens/hud/hud_trackers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/camera/camera_manager.h"
#include "game/characters/figures/player.h"
#include "game/fielding/base.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/running/runner.h"
#include "game/running/runner_dispatcher.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/records/ui_constants.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "utils/misc/utilities.h"

namespace game {

namespace {

// Must match the clip's name in the ClipPlayer, which finds it by this text.
constexpr const char* kPulseClip = "RunnerDotInputAnimation";
constexpr float kArrowHideDelay = 0.5f;
constexpr float kIndicatorHeight = 0.07f;
// Half a unit of scale per unit of distance, held between the two limits below. A distance of 20
// gives 10, while 4 would give 2 and is raised to 5, and 40 would give 20 and is cut to 16.
constexpr float kIndicatorScalePerMetre = 0.5f;
constexpr float kIndicatorLeastScale = 5.0f;
constexpr float kIndicatorGreatestScale = 16.0f;

}  // namespace

// No fields are listed: the runner and the base anchors arrive through setters.
ENGINE_TYPE(UIRunnerTracker, engine::Component) {}

ENGINE_TYPE(UIObjectTracker, engine::Component) {
    ENGINE_FIELD(AngleOffset);
    ENGINE_FIELD(_uiConstants);
}

// The other public members are worked out in OnUpdate, so only the reference is listed.
ENGINE_TYPE(IndicatorScript, engine::Component) {
    ENGINE_FIELD(vozazezi);
}

void UIRunnerTracker::SetRunner(game::Runner* runner) {
    // Setting the same runner again changes nothing, so his event is not subscribed twice. Null
    // always goes on, which puts the marker away even if it had no runner.
    if (runner != nullptr && runner == _runner) {
        return;
    }
    // The old runner's events go first, so that his later changes of state cannot reach a marker
    // that follows someone else.
    _runnerEvents.Clear();
    GetNode().SetActive(false);
    // The sprites stay off until OnUpdate finds that the new runner may be shown, so the dot does
    // not flash up at the last runner's place.
    ShowVisuals(false);
    _runner = runner;
    if (runner != nullptr) {
        _runnerEvents.Add(runner->OnActiveStateChanged, this, &UIRunnerTracker::OnActiveStateChanged);
        GetNode().SetActive(true);
    }
}

void UIRunnerTracker::OnEnable() {
    // A dot that comes up pulses once from the start.
    if (auto* pulse = GetComponent<engine::ClipPlayer>(); pulse != nullptr && pulse->Play(kPulseClip)) {
        pulse->GetState(kPulseClip)->SetTime(0.0f);
    }
    // Without a match there are no events to follow, but the pulse above has already been started.
    if (!BallGameModel::IsValid()) {
        return;
    }
    _matchEvents.Add(Match().OnPlayReset, this, &UIRunnerTracker::OnPlayReset);
    _matchEvents.Add(Match().OnRunnerTouchedBase, this, &UIRunnerTracker::OnRunnerTouchedBase);
    // The dispatcher may be absent; the dot then still moves but does not pulse on input.
    if (Match().RunnerDispatcher()) {
        _matchEvents.Add(Match().RunnerDispatcher()->OnInputReceived, this, &UIRunnerTracker::OnInputReceived);
    }
}

void UIRunnerTracker::OnDisable() {
    if (!BallGameModel::IsValid()) {
        return;
    }
    _matchEvents.Clear();
}

void UIRunnerTracker::OnDestroy() {
    // These events last as long as the runner is followed, not as long as the marker is enabled,
    // so they are dropped here and not in OnDisable.
    _runnerEvents.Clear();
    _runner = nullptr;
}

void UIRunnerTracker::ShowVisuals(bool isShown) {
    // Stores the new state and compares the old one in a single step, so the child sprites are
    // walked only on a change. The flag starts as true, so the first call with false does reach
    // the sprites.
    if (std::exchange(_visualEnable, isShown) == isShown) {
        return;
    }
    for (engine::Sprite* sprite : GetComponentsInChildren<engine::Sprite>(true)) {
        sprite->SetEnabled(isShown);
    }
}

void UIRunnerTracker::OnUpdate() {
    if (!_runner || _uiBasePositions.empty()) {
        ShowVisuals(false);
        return;
    }
    const bool wasVisible = _visualEnable;
    // The batter has no dot, even though he may be a runner in the Active state, and no dot shows
    // between plays.
    ShowVisuals(!_runner->IsBatting() && Match().PlayActive() &&
                _runner->ActiveState() == game::Runner::eActiveState::Active);
    // Once the ball is dead a visible dot stays where it is. A dot that has just appeared is still
    // placed once, or it would show at an outdated position.
    if (_visualEnable && (!wasVisible || !Match().IsBallDead())) {
        UpdatePosition();
    }
}

void UIRunnerTracker::UpdatePosition() {
    // Without the map's four bases the dot has nowhere to go.
    if (!_runner || !_runner->CurrentBase() || !_runner->NextBase() ||
        _uiBasePositions.size() < static_cast<std::size_t>(kBaseCount)) {
        return;
    }
    using eRunningMode = game::Runner::eRunningMode;
    int from = engine::ToInt(_runner->CurrentBaseType());
    int to = engine::ToInt(_runner->NextBaseType());
    const bool isGoingBack =
        _runner->RunningMode() == eRunningMode::ReturningToPreviousBase || _runner->RunningMode() == eRunningMode::Tag;
    // A runner who touches his current base without standing there, and is not going back, is
    // shown on the leg that ends at that base. The remainder wraps the index: with four bases,
    // base 0 gives (0 + 4 - 1) % 4 = 3, the base before it.
    if (_runner->IsTouchingCurrentBase() && !_runner->IsStandingAtCurrentBase() && !isGoingBack) {
        to = from;
        from = (from + kBaseCount - 1) % kBaseCount;
    }
    const engine::Vec3 start = Match().Bases().at(from)->GetNode().LocalPosition();
    const float length = engine::Distance(start, Match().Bases().at(to)->GetNode().LocalPosition());
    // The share of the leg covered, by straight distance from its start. On a leg of 30, a runner
    // 33 away gives 1.1, and the unclamped blend carries the dot past the base. A leg of no length
    // gives 1, which avoids a division by zero.
    const float ratio = length > 0.0f ? engine::Distance(start, _runner->GetNode().LocalPosition()) / length : 1.0f;
    GetNode().SetLocalPosition(engine::LerpUnclamped(_uiBasePositions.at(from)->LocalPosition(),
                                                     _uiBasePositions.at(to)->LocalPosition(), ratio));
}

void UIRunnerTracker::OnActiveStateChanged() {
    using enum game::Runner::eActiveState;
    if (_runner && (_runner->ActiveState() == Inactive || _runner->ActiveState() == Retired)) {
        SetRunner(nullptr);
    }
    // The score panel is refreshed on each change of state, not only when the runner is let go,
    // provided that the HUD exists.
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->UpdateScorePanelBox();
    }
}

// The event comes for all runners and bases, so both are checked. Only the node is switched off;
// the runner stays assigned.
void UIRunnerTracker::OnRunnerTouchedBase(game::Runner* runner, eBaseType base) {
    if (runner == _runner && base == eBaseType::ke_HomePlate) {
        GetNode().SetActive(false);
    }
}

void UIRunnerTracker::OnInputReceived(game::Runner* runner) {
    if (runner != _runner || runner->ActiveState() != game::Runner::eActiveState::Active) {
        return;
    }
    auto* pulse = GetComponent<engine::ClipPlayer>();
    if (pulse == nullptr) {
        framework::Log::Error("UIRunnerTracker: _animation is null and that's bad");
        return;
    }
    // Stopping first makes a pulse that is still running begin again with each new input.
    pulse->Stop();
    pulse->Play(kPulseClip);
}

void UIRunnerTracker::OnPlayReset(bool newHalfInning, bool newBatter) {
    if (auto* pulse = GetComponent<engine::ClipPlayer>()) {
        UpdatePosition();
        pulse->Play(kPulseClip);
    }
}

void UIObjectTracker::SetTrackedObject(Player* player) {
    _trackedObject = player;
    // Drops a countdown left from the player before, which could otherwise hide the arrow too
    // early for the new one.
    _hideTimer.reset();
    if (player == nullptr) {
        GetComponent<engine::Sprite>()->SetEnabled(false);
        return;
    }
    // The bounds are measured once and later only moved along with the player, so their size does
    // not follow his pose.
    _trackedObjectBounds = utils::Utilities::GetRenderBounds(player->GetNode());
    _trackedObjectBoundsOffset = _trackedObjectBounds.center - player->GetPosition();
}

void UIObjectTracker::OnUpdate() {
    // While the arrow is switched off the method goes on even without a player, so that the sprite
    // is still hidden below.
    if (ShouldDisplay && (!_trackedObject || !CameraManager::IsValid())) {
        return;
    }
    engine::Sprite& arrow = *GetComponent<engine::Sprite>();
    if (!ShouldDisplay) {
        arrow.SetEnabled(false);
        return;
    }
    const engine::Camera& camera = *CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
    _trackedObjectBounds.center = _trackedObject->GetPosition() + _trackedObjectBoundsOffset;
    // Comes before the placing, so an arrow switched on in this update is moved to its spot in the
    // same update.
    UpdateHideTimer(arrow, camera.Sees(_trackedObjectBounds));
    if (arrow.IsEnabled()) {
        Place(camera);
    }
}

// Shows the arrow at once when the player leaves the view, but hides it only after a delay. If he
// has left the view again when the time runs out, the arrow stays, and his next return starts a
// new countdown. Brief returns therefore do not make it flicker.
void UIObjectTracker::UpdateHideTimer(engine::Sprite& arrow, bool isInView) {
    if (_hideTimer) {
        *_hideTimer -= engine::Time::Delta();
        if (*_hideTimer <= 0.0f) {
            _hideTimer.reset();
            if (isInView) {
                arrow.SetEnabled(false);
            }
        }
    } else if (!isInView) {
        arrow.SetEnabled(true);
    } else if (arrow.IsEnabled()) {
        _hideTimer = kArrowHideDelay;
    }
}

engine::Vec2 UIObjectTracker::BorderPoint(const engine::Rect& rect, engine::Vec2 point) {
    const engine::Vec2 way = point - rect.Center();
    // How far out the point lies, where 1 is on the border. For a 200 by 100 rectangle centred at
    // (100, 50), the point (300, 50) gives 2, and dividing the way by 2 lands on (200, 50). Both
    // sides must be above zero.
    const float reach = std::max(std::abs(way.x) / (rect.width / 2.0f), std::abs(way.y) / (rect.height / 2.0f));
    if (reach >= 1.0f) {
        return rect.Center() + way / reach;
    }
    // From inside, the line is followed to the left edge.
    return way.x == 0.0f ? engine::Vec2(0.0f)
                         : engine::Vec2(rect.x, rect.Center().y + way.y * (rect.x - rect.Center().x) / way.x);
}

float UIObjectTracker::PointingAngle(engine::Vec2 from, engine::Vec2 to) {
    // atan2 covers -180 to 180 degrees, so the lower half is moved up by a turn: straight down is
    // -90 and becomes 270.
    float angle = std::atan2(to.y - from.y, to.x - from.x) * engine::kRadToDeg;
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    // A hair below zero rounds up to a whole turn.
    return angle >= 360.0f ? 0.0f : angle;
}

void UIObjectTracker::Place(const engine::Camera& camera) {
    const HudConstants& constants = _uiConstants->HudConstants();
    const engine::Vec2 size = camera.PixelRect().Size();
    // With multipliers of 0.9 on a 1000 by 500 view, far is (900, 450) and near is (100, 50), an
    // even margin on all sides. The multipliers must be above 0.5, or the rectangle has no
    // positive size.
    const engine::Vec2 far = size * engine::Vec2(constants.XOffsetMultiplier(), constants.YOffsetMultiplier());
    const engine::Vec2 near = size - far;
    const engine::Vec2 player(camera.WorldToScreenPoint(_trackedObject->GetPosition()));
    const engine::Vec2 border = BorderPoint({near.x, near.y, far.x - near.x, far.y - near.y}, player);

    // AngleOffset makes up for the way the picture is drawn: at the default of 90, a picture that
    // points up is turned by -90 to point right.
    GetNode().SetLocalEulerAngles({0.0f, 0.0f, PointingAngle(border, player) - AngleOffset});
    // Only x and y come from the screen point; the node keeps its z, and so its depth.
    GetNode().SetPosition({engine::Vec2(engine::UiRoot::Main()->ScreenToWorld(border)), GetNode().Position().z});
}

void IndicatorScript::OnUpdate() {
    const engine::Node* grandparent = GetNode().Find("../..");
    // Without the reference or a grandparent node, the mark keeps its last scale.
    if (!vozazezi || grandparent == nullptr) {
        return;
    }
    diffInDist = engine::Distance(pos, grandparent->Position());
    // Takes x and z from the reference but a fixed height, so its rise and fall does not enter
    // into pos.
    pos = {vozazezi->Position().x, kIndicatorHeight, vozazezi->Position().z};
    scale = engine::Vec3(
        engine::Clamp(diffInDist * kIndicatorScalePerMetre, kIndicatorLeastScale, kIndicatorGreatestScale));
    GetNode().SetLocalScale(scale);
}

}  // namespace game
