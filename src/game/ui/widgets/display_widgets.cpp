#include "game/ui/widgets/display_widgets.h"

#include <cmath>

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
    type.Field("_directionalLight", &UI3DLights::_directionalLight);
    type.Field("_spotLight", &UI3DLights::_spotLight);
}

ENGINE_TYPE(ZarvoStatBar, engine::Component) {
    type.Field("_baseWidth", &ZarvoStatBar::_baseWidth);
    type.Field("_baseHeight", &ZarvoStatBar::_baseHeight);
    type.Field("_statBG", &ZarvoStatBar::_statBG);
    type.Field("_statFill", &ZarvoStatBar::_statFill);
    type.Field("_statProgressBar", &ZarvoStatBar::_statProgressBar);
}

ENGINE_TYPE(SpidergraphPoint) {
    type.Field("node", &SpidergraphPoint::node);
    type.Field("line", &SpidergraphPoint::line);
    type.Field("maxValue", &SpidergraphPoint::maxValue);
    type.Field("minValue", &SpidergraphPoint::minValue);
}

ENGINE_TYPE(Spidergraph, engine::Component) {
    type.Field("graphCenter", &Spidergraph::graphCenter);
    type.Field("graphPoints", &Spidergraph::graphPoints);
    type.Field("changeSpeed", &Spidergraph::changeSpeed);
}

ENGINE_TYPE(TextureFrameAnimator, engine::Component) {
    type.Field("frames", &TextureFrameAnimator::frames);
    type.Field("loop", &TextureFrameAnimator::loop);
}

ENGINE_TYPE(FadeAlpha, engine::Component) {
    type.Field("TransitionSpeed", &FadeAlpha::TransitionSpeed);
    type.Field("AlphaLevelStart", &FadeAlpha::AlphaLevelStart);
    type.Field("AlphaLevelSelectEnd", &FadeAlpha::AlphaLevelSelectEnd);
    type.Field("AlphaLevelNonSelecEnd", &FadeAlpha::AlphaLevelNonSelecEnd);
}

ENGINE_TYPE(BreadCrumbs, engine::Component) {
    type.Field("_spriteName", &BreadCrumbs::_spriteName);
    type.Field("_atlas", &BreadCrumbs::_atlas);
    type.Field("_inactiveColor", &BreadCrumbs::_inactiveColor);
    type.Field("_activeColor", &BreadCrumbs::_activeColor);
    type.Field("_crumbSpacing", &BreadCrumbs::_crumbSpacing);
    type.Field("_crumbSpriteWidth", &BreadCrumbs::_crumbSpriteWidth);
    type.Field("_crumbSpriteHeight", &BreadCrumbs::_crumbSpriteHeight);
}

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
        corner.maxLocation = engine::Vec2(corner.node->LocalPosition());
        corner.node->SetLocalPosition(graphCenter->LocalPosition());
    }
}

void Spidergraph::OnUpdate() {
    bool hasMoved = false;
    for (const point& corner : graphPoints) {
        const float share = engine::InverseLerp(corner.minValue, corner.maxValue, corner.value);
        const engine::Vec2 target = engine::Lerp(engine::Vec2(graphCenter->LocalPosition()), corner.maxLocation, share);
        const engine::Vec2 position(corner.node->LocalPosition());
        if (!engine::Approximately(position, target)) {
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
        const point& next = graphPoints[(i + 1) % graphPoints.size()];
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
    for (int step = 0;; ++step) {
        const float alpha = static_cast<float>(step) * kDotFadeStep;
        fadeDots(alpha);
        if (alpha >= AlphaLevelNonSelecEnd) {
            break;
        }
        co_await engine::Seconds(TransitionSpeed);
    }
    if (engine::Sprite* first = GetComponentInChildren<engine::Sprite>()) {
        first->SetAlpha(AlphaLevelSelectEnd);
    }
}

void BreadCrumbs::Initialize(int crumbCount) {
    for (int i = 0; i < crumbCount; ++i) {
        engine::Node& node = *engine::CreateNode("BreadCrumb" + std::to_string(i), &GetNode());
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
