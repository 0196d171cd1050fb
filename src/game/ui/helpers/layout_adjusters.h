#pragma once

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace engine {
class Picture;
class Widget;
}  // namespace engine

namespace game {

/// Enlarges its node on a screen that is wider than a ratio.
class ResponsiveUIAdjuster : public engine::Component {
public:
    void RescaleObject() const;

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(ResponsiveUIAdjuster);

    /// A screen wider than this ratio of width to height counts as wide.
    float minimumRatio = 1.6f;
    /// Multiplies the node's scale on a wide screen.
    float scaleModifier = 1.7f;
    engine::Vec3 _originalScale = engine::kOne;
};

/// Holds its node away from where it started, in world units: sideways by more the wider the screen is.
class HiRezPhonePosAdjust : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override { GetNode().SetPosition(_position); }

private:
    ENGINE_DESCRIBED(HiRezPhonePosAdjust);

    /// The sideways move on the widest screens, in interface units; narrower ones get a share of it.
    float AdjustPositionX = 0.0f;
    /// The upward move on every screen, in interface units.
    float AdjustPositionY = 0.0f;
    /// At or below this ratio of width to height the node does not move sideways.
    float ratioMin = 1.78f;
    /// At this ratio of width to height the node moves the whole of `AdjustPositionX`.
    float ratioCap = 2.165f;
    /// The sideways move worked out for this screen, in interface units.
    float xNudge = 0.0f;
    engine::Vec3 _position = engine::kZero;
};

/// Notes where its node started, and moves nothing.
class NotchAdjuster : public engine::Component {
public:
    /// How far a screen with a notch would move the node, in interface units; it moves nothing here.
    float AdjustPosition = 0.0f;
    engine::Vec2 ElementPosition{0.0f};

    void OnStart() override { ElementPosition = engine::Vec2(GetNode().Position()); }

private:
    ENGINE_DESCRIBED(NotchAdjuster);
};

/// Holds another node away from where it started, in world units.
class NudgePosition : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(NudgePosition);

    engine::Ref<engine::Node> BreadCrumbHolder;
    /// How far the crumb holder moves to the right of where it started, in interface units.
    float NudgePositionX = 0.0f;
    /// How far the crumb holder moves up from where it started, in interface units.
    float NudgePositionY = 0.0f;
    engine::Vec2 _originalPosition{0.0f};
};

/// Puts its node at a side of the screen, whatever its parents are.
class AnchorUIObject : public engine::Component {
public:
    ENGINE_NESTED_ENUM(Side, BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center);

    Side side = Side::Center;
    /// Anchors the node once, at its start, rather than every frame.
    bool runOnlyOnce = true;
    /// In shares of the screen.
    engine::Vec2 relativeOffset{0.0f};

    void PositionObject() const;

    void OnEnable() override { PositionObject(); }
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(AnchorUIObject);
};

/// Places and turns its node between two others.
class TransformLerper : public engine::Component {
public:
    float Percent() const { return _percent; }
    void SetPercent(float percent);
    engine::Node* StartTransform() const { return _startTransform; }
    void SetStartTransform(engine::Node* start);
    engine::Node* EndTransform() const { return _endTransform; }
    void SetEndTransform(engine::Node* end);
    void Refresh() const;

private:
    ENGINE_DESCRIBED(TransformLerper);

    /// Where the node stands between the start and the end transform, from 0 to 1.
    float _percent = 0.0f;
    engine::Ref<engine::Node> _startTransform;
    engine::Ref<engine::Node> _endTransform;
};

/// Has its node's renderer drawn just before the panel of a widget.
class SortBehindWidget : public engine::Component {
public:
    void OnLateUpdate() override;

private:
    ENGINE_DESCRIBED(SortBehindWidget);

    engine::Ref<engine::Widget> widgetInFrontOfMe;
};

/// Cuts its node's panel to the shape of a portrait.
class MatchPortrait : public engine::Component {
public:
    void OnStart() override;

private:
    ENGINE_DESCRIBED(MatchPortrait);

    engine::Ref<engine::Picture> portraitToMatch;
};

}  // namespace game
