#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/match/scoring/records/base_type.h"

namespace engine {
class Camera;
class Node;
class Sprite;
}  // namespace engine

namespace game {

class Player;
class Runner;
class UIConstants;

/// One runner's dot on the minimap.
class UIRunnerTracker : public engine::Component {
public:
    game::Runner* Runner() const { return _runner; }

    /// Null frees the marker and puts it away.
    void SetRunner(game::Runner* runner);

    /// By `eBaseType`.
    const std::vector<engine::Ref<engine::Node>>& UiBasePositions() const { return _uiBasePositions; }

    void SetUiBasePositions(std::vector<engine::Ref<engine::Node>> anchors) { _uiBasePositions = std::move(anchors); }

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(UIRunnerTracker);

    void ShowVisuals(bool isShown);
    void UpdatePosition();
    void OnActiveStateChanged();
    void OnRunnerTouchedBase(game::Runner* runner, eBaseType base);
    void OnInputReceived(game::Runner* runner);
    void OnPlayReset(bool newHalfInning, bool newBatter);

    engine::Ref<game::Runner> _runner;
    std::vector<engine::Ref<engine::Node>> _uiBasePositions;
    bool _visualEnable = true;
    /// The runner's changes of state, while he is the one followed.
    engine::Subscriptions _runnerEvents;
    /// The match's and the runners' dispatcher's events, while the marker is enabled.
    engine::Subscriptions _matchEvents;
};

/// An arrow near the edge of the screen that points at a player who is out of the picture.
class UIObjectTracker : public engine::Component {
public:
    Player* TrackedObject() const { return _trackedObject; }

    void SetTrackedObject(Player* player);

    /// Where the way from a point to the rectangle's centre crosses its border.
    static engine::Vec2 BorderPoint(const engine::Rect& rect, engine::Vec2 point);
    /// The direction from one screen point to another, counter-clockwise from +x, in degrees from 0 up to 360.
    static float PointingAngle(engine::Vec2 from, engine::Vec2 to);

    void OnStart() override { ShouldDisplay = true; }

    void OnUpdate() override;

    bool ShouldDisplay = true;
    /// Turns the marker's picture so that it points at the object, in degrees.
    float AngleOffset = 90.0f;

private:
    ENGINE_DESCRIBED(UIObjectTracker);

    void UpdateHideTimer(engine::Sprite& arrow, bool isInView);
    void Place(const engine::Camera& camera);

    engine::Ref<Player> _trackedObject;
    engine::Bounds _trackedObjectBounds;
    engine::Vec3 _trackedObjectBoundsOffset{0.0f};
    std::optional<float> _hideTimer;
    std::shared_ptr<UIConstants> _uiConstants;
};

/// A mark on the ground under the ball, which grows with its distance from the node's grandparent.
class IndicatorScript : public engine::Component {
public:
    void OnUpdate() override;

    engine::Ref<engine::Node> vozazezi;
    engine::Vec3 pos{0.0f};
    engine::Vec3 scale{1.0f};
    float diffInDist = 0.0f;

private:
    ENGINE_DESCRIBED(IndicatorScript);
};

}  // namespace game
