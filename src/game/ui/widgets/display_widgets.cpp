/*
 * Registers a set of small display components and gives behaviour to those that need it. They
 * share no state and can be changed one at a time. The chart and the frame animator advance by one
 * step per update, not by elapsed time, so their pace follows the frame rate, while the dots' fade
 * waits in seconds. A crumb row stays empty until Initialize builds it.
 */
#include "game/ui/widgets/display_widgets.h"

#include <cmath>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/lighting/light.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/sprite.h"

namespace game {
namespace {

constexpr float kDotFadeDelay = 0.5f;
constexpr float kDotFadeStep = 0.1f;

}  // namespace

using SpidergraphPoint = Spidergraph::point;

ENGINE_TYPE(Observer, engine::Component) {}
ENGINE_TYPE(BlurFieldEvent, engine::Component) {}
ENGINE_TYPE(DefaultHover, engine::Component) {}
ENGINE_TYPE(ForceRefresh, engine::Component) {}

ENGINE_TYPE(UI3DLights, engine::Component) {
    ENGINE_FIELD(_directionalLight);
    ENGINE_FIELD(_spotLight);
}

ENGINE_TYPE(ZarvoStatBar, engine::Component) {
    ENGINE_FIELD(_baseWidth);
    ENGINE_FIELD(_baseHeight);
    ENGINE_FIELD(_statBG);
    ENGINE_FIELD(_statFill);
    ENGINE_FIELD(_statProgressBar);
}

// A corner's value and maxLocation are left out because they are set at run time, by
// ChangePointValue and OnCreate.
ENGINE_TYPE(SpidergraphPoint) {
    ENGINE_FIELD(node);
    ENGINE_FIELD(line);
    ENGINE_FIELD(maxValue);
    ENGINE_FIELD(minValue);
}

ENGINE_TYPE(Spidergraph, engine::Component) {
    ENGINE_FIELD(graphCenter);
    ENGINE_FIELD(graphPoints);
    ENGINE_FIELD(changeSpeed);
}

ENGINE_TYPE(TextureFrameAnimator, engine::Component) {
    ENGINE_FIELD(frames);
    ENGINE_FIELD(loop);
}

ENGINE_TYPE(FadeAlpha, engine::Component) {
    ENGINE_FIELD(TransitionSpeed);
    ENGINE_FIELD(AlphaLevelStart);
    ENGINE_FIELD(AlphaLevelSelectEnd);
    ENGINE_FIELD(AlphaLevelNonSelecEnd);
}

ENGINE_TYPE(BreadCrumbs, engine::Component) {
    ENGINE_FIELD(_spriteName);
    ENGINE_FIELD(_atlas);
    ENGINE_FIELD(_inactiveColor);
    ENGINE_FIELD(_activeColor);
    ENGINE_FIELD(_crumbSpacing);
    ENGINE_FIELD(_crumbSpriteWidth);
    ENGINE_FIELD(_crumbSpriteHeight);
}

// Background and fill are kept at one width. The base size stays as it was, so a caller can still
// scale from it.
void ZarvoStatBar::SetWidth(int newWidth) const {
    _statBG->SetWidth(static_cast<float>(newWidth));
    _statFill->SetWidth(static_cast<float>(newWidth));
}

void ZarvoStatBar::SetHeight(int newHeight) const {
    _statBG->SetHeight(static_cast<float>(newHeight));
    _statFill->SetHeight(static_cast<float>(newHeight));
}

void Spidergraph::OnCreate() {
    for (point& corner : graphPoints) {
        // The rim is read from the template's layout, so this must come before the corner moves to
        // the centre. The other way round, every target would be the centre and the graph would
        // never open.
        corner.maxLocation = engine::Vec2(corner.node->LocalPosition());
        corner.node->SetLocalPosition(graphCenter->LocalPosition());
    }
}

void Spidergraph::OnUpdate() {
    bool hasMoved = false;
    for (const point& corner : graphPoints) {
        // With a range of 10 to 100, a value of 55 gives a share of 0.5, halfway from the centre
        // to the rim.
        const float share = engine::InverseLerp(corner.minValue, corner.maxValue, corner.value);
        const engine::Vec2 target = engine::Lerp(engine::Vec2(graphCenter->LocalPosition()), corner.maxLocation, share);
        const engine::Vec2 position(corner.node->LocalPosition());
        if (!engine::Approximately(position, target)) {
            // Each frame covers a share of what is left: at 0.6, 40% of the distance remains after
            // one frame and 16% after two. The comparison above ends this approach, and with it
            // the laying of lines.
            corner.node->SetLocalPosition({engine::Lerp(position, target, changeSpeed), 0.0f});
            hasMoved = true;
        }
    }
    if (hasMoved) {
        LayLines();
    }
}

void Spidergraph::LayLines() const {
    for (std::size_t i = 0; i < graphPoints.size(); ++i) {
        const point& corner = graphPoints[i];
        // The remainder closes the outline: of five corners, the last, 4, is joined to 0.
        const point& next = graphPoints[(i + 1) % graphPoints.size()];
        // Angle and length come from local positions, so corners and lines need parents of like
        // rotation and scale. An edge of (3, 4) is turned by about 53 degrees and gets a width of
        // 5.
        const engine::Vec2 edge(next.node->LocalPosition() - corner.node->LocalPosition());
        corner.line->SetPosition(corner.node->Position());
        corner.line->SetLocalEulerAngles({0.0f, 0.0f, std::atan2(edge.y, edge.x) * engine::kRadToDeg});
        corner.line->GetComponent<engine::Widget>()->SetWidth(engine::Length(edge));
    }
}

void TextureFrameAnimator::ShowFrame() const {
    if (index < frames.size()) {
        GetComponent<engine::Picture>()->SetTexture(frames[index]);
    }
}

void TextureFrameAnimator::OnEnable() {
    index = 0;
    ShowFrame();
}

void TextureFrameAnimator::OnUpdate() {
    ShowFrame();
    // The index moves on after the frame is shown, so the last frame is still seen before the node
    // goes off. OnEnable starts again at the first.
    if (++index >= frames.size()) {
        index = 0;
        GetNode().SetActive(loop);
    }
}

engine::Routine FadeAlpha::FadeUp() {
    const auto fadeDots = [this](float alpha) {
        for (engine::Sprite* dot : GetComponentsInChildren<engine::Sprite>()) {
            dot->SetAlpha(alpha);
        }
    };
    fadeDots(AlphaLevelStart);
    co_await engine::Seconds(kDotFadeDelay);
    // With a limit of 0.7 the fade ends at step 7, after seven waits. A limit between steps is
    // passed: 0.75 ends at 0.8.
    for (int step = 0;; ++step) {
        const float alpha = static_cast<float>(step) * kDotFadeStep;
        fadeDots(alpha);
        if (alpha >= AlphaLevelNonSelecEnd) {
            break;
        }
        co_await engine::Seconds(TransitionSpeed);
    }
    // Raised only now, since each step above sets the first dot along with the others.
    if (engine::Sprite* first = GetComponentInChildren<engine::Sprite>()) {
        first->SetAlpha(AlphaLevelSelectEnd);
    }
}

void BreadCrumbs::Initialize(int crumbCount) {
    if (crumbCount <= 0) {
        return;
    }
    for (int i = 0; i < crumbCount; ++i) {
        engine::Node& node = *engine::CreateNode("BreadCrumb" + std::to_string(i), &GetNode());
        // Three crumbs at a spacing of 20 stand at -20, 0 and 20; four stand at -30, -10, 10 and
        // 30.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(crumbCount - 1) * 0.5f;
        node.SetLocalPosition(engine::kRight * (fromMiddle * _crumbSpacing));
        engine::Sprite* crumb = node.AddComponent<engine::Sprite>();
        crumb->SetAtlas(_atlas);
        crumb->SetSpriteName(_spriteName);
        crumb->SetSize(engine::Vec2(_crumbSpriteWidth, _crumbSpriteHeight));
        _crumbSprites.emplace_back(crumb);
    }
    SetActiveCrumb(0);
}

// An index outside the row leaves every crumb inactive but is still what ActiveCrumb returns.
void BreadCrumbs::SetActiveCrumb(int index) {
    _activeCrumbIndex = index;
    for (int i = 0; i < CrumbCount(); ++i) {
        _crumbSprites[i]->SetColor(i == index ? _activeColor : _inactiveColor);
    }
}

void DefaultHover::OnStart() {
    GetComponent<engine::Button>()->SetState(engine::ButtonLook::Hover, true);
}

void ForceRefresh::OnUpdate() {
    GetNode().SetActive(false);
    GetNode().SetActive(true);
}

}  // namespace game
