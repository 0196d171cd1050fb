/*
 * Fits interface nodes to the shape of the screen or to other nodes. The components share no state
 * and can be used apart. Those that scale or shift a node note how it stood first and work from
 * that, so repeated passes do not add up. Some act once, while others write their result every
 * frame and so override whatever else moves the node.
 */
#include "game/ui/helpers/layout_adjusters.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/render/meshes/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widgets/sprite.h"
#include "utils/math/vector_tools.h"

namespace game {
namespace {

/// By `AnchorUIObject::Side`.
constexpr engine::Pivot kPivotOfScreenSide[] = {
    engine::Pivot::BottomLeft,  engine::Pivot::Left,     engine::Pivot::TopLeft,
    engine::Pivot::Top,         engine::Pivot::TopRight, engine::Pivot::Right,
    engine::Pivot::BottomRight, engine::Pivot::Bottom,   engine::Pivot::Center};

}  // namespace

ENGINE_TYPE(ResponsiveUIAdjuster, engine::Component) {
    ENGINE_FIELD(minimumRatio);
    ENGINE_FIELD(scaleModifier);
}

ENGINE_TYPE(HiRezPhonePosAdjust, engine::Component) {
    ENGINE_FIELD(AdjustPositionX);
    ENGINE_FIELD(AdjustPositionY);
    ENGINE_FIELD(ratioMin);
    ENGINE_FIELD(ratioCap);
    ENGINE_FIELD(xNudge);
}

ENGINE_TYPE(NotchAdjuster, engine::Component) {
    ENGINE_FIELD(AdjustPosition);
}

ENGINE_TYPE(NudgePosition, engine::Component) {
    ENGINE_FIELD(BreadCrumbHolder);
    ENGINE_FIELD(NudgePositionX);
    ENGINE_FIELD(NudgePositionY);
}

ENGINE_TYPE(AnchorUIObject, engine::Component) {
    ENGINE_FIELD(side);
    ENGINE_FIELD(runOnlyOnce);
    ENGINE_FIELD(relativeOffset);
}

ENGINE_TYPE(TransformLerper, engine::Component) {
    ENGINE_FIELD(_percent);
    ENGINE_FIELD(_startTransform);
    ENGINE_FIELD(_endTransform);
}

ENGINE_TYPE(SortBehindWidget, engine::Component) {
    ENGINE_FIELD(widgetInFrontOfMe);
}

ENGINE_TYPE(MatchPortrait, engine::Component) {
    ENGINE_FIELD(portraitToMatch);
}

void ResponsiveUIAdjuster::OnCreate() {
    _originalScale = GetNode().LocalScale();
    RescaleObject();
}

void ResponsiveUIAdjuster::RescaleObject() const {
    // The comparison is strict, so a screen exactly at minimumRatio keeps its scale. With the
    // defaults, 1920 by 1080 is about 1.78, which passes 1.6, and a scale of 1 becomes 1.7. A
    // second call gives 1.7 again, because the base is the scale noted in OnCreate.
    const bool isWide = engine::Global<engine::Screen>().Aspect() > minimumRatio;
    GetNode().SetLocalScale(_originalScale * (isWide ? scaleModifier : 1.0f));
}

void HiRezPhonePosAdjust::OnStart() {
    const float ratio = engine::Global<engine::Screen>().Aspect();
    // With the default limits a ratio of 1.9725 lies halfway from 1.78 to 2.165, so an
    // AdjustPositionX of 40 gives an xNudge of 20.
    if (ratio > ratioMin) {
        xNudge = AdjustPositionX * engine::InverseLerp(ratioMin, ratioCap, ratio);
    }
    _position = {engine::Vec2(GetNode().Position()) + engine::Vec2(xNudge, AdjustPositionY), 0.0f};
}

void NudgePosition::OnStart() {
    if (BreadCrumbHolder) {
        _originalPosition = engine::Vec2(BreadCrumbHolder->Position());
    }
}

void NudgePosition::OnUpdate() {
    // A template without its crumb holder, or one whose holder has gone with its screen, has nothing to move.
    if (BreadCrumbHolder) {
        // Starts from the noted position, not the present one; otherwise the nudge would grow with
        // every frame.
        BreadCrumbHolder->SetPosition({_originalPosition + engine::Vec2(NudgePositionX, NudgePositionY), 0.0f});
    }
}

void AnchorUIObject::PositionObject() const {
    const engine::UiRoot* root = GetComponentInParent<engine::UiRoot>();
    if (root == nullptr) {
        return;
    }
    // The table is indexed by the number of the side, so its entries must stay in the order of
    // Side. The offset is added before scaling: a share of (0.9, 0.5) on a 1920 by 1080 screen is
    // pixel (1728, 540).
    const engine::Vec2 share = engine::PivotFraction(kPivotOfScreenSide[static_cast<int>(side)]) + relativeOffset;
    const engine::Vec2 pixel = share * engine::Global<engine::Screen>().Size();
    const engine::Vec3 point = root->ScreenToWorld({engine::Round(pixel.x), engine::Round(pixel.y)});
    GetNode().SetPosition({point.x, point.y, GetNode().Position().z});
}

void AnchorUIObject::OnUpdate() {
    if (!runOnlyOnce) {
        PositionObject();
    }
}

void TransformLerper::SetPercent(float percent) {
    _percent = engine::Clamp01(percent);
    Refresh();
}

void TransformLerper::SetStartTransform(engine::Node* start) {
    _startTransform = start;
    Refresh();
}

void TransformLerper::SetEndTransform(engine::Node* end) {
    _endTransform = end;
    Refresh();
}

void TransformLerper::Refresh() const {
    // The ends may be set in either order, since nothing moves until both are there. If an end
    // moves later, the node follows only at the next Refresh.
    if (_startTransform && _endTransform) {
        utils::VectorTools::LerpTransform(GetNode(), *_startTransform, *_endTransform, _percent);
    }
}

void SortBehindWidget::OnLateUpdate() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    const engine::Panel* panel = widgetInFrontOfMe ? widgetInFrontOfMe->GetComponentInParent<engine::Panel>() : nullptr;
    if (renderer != nullptr && panel != nullptr) {
        // Read anew each frame, so a panel that changes its order is followed: at 5 the renderer
        // gets 4.
        renderer->SetSortingOrder(panel->SortingOrder() - 1);
    }
}

void MatchPortrait::OnStart() {
    // Only a panel can clip: on a node without one the portrait has nothing to cut.
    engine::Panel* panel = GetComponent<engine::Panel>();
    if (portraitToMatch && panel != nullptr) {
        // The texture is read once, so a portrait given another one later does not change the
        // clip.
        panel->SetClipTexture(portraitToMatch->GetTexture());
    }
}

}  // namespace game
