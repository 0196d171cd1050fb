#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"

namespace game {

/// Colours the material of the node's renderer, if it has one.
void TintRenderer(const engine::Node& node, const engine::Color& color, bool keepsAlpha);

/// A sprite whose colour is multiplied by one at each corner.
class GradientSprite : public engine::Sprite {
public:
    void SetCorners(const engine::Color& leftTop, const engine::Color& rightTop, const engine::Color& leftBottom,
                    const engine::Color& rightBottom);

    engine::Color mGradientLeftTop = engine::kWhite;
    engine::Color mGradientRightTop = engine::kWhite;
    engine::Color mGradientLeftBottom = engine::kBlack;
    engine::Color mGradientRightBottom = engine::kBlack;

protected:
    engine::UiGradient CornerShades() const override;

private:
    ENGINE_DESCRIBED(GradientSprite);
};

/// The base of what keeps its node's colour in step with another widget's, after animations have moved that. It
/// takes its own widget and copies the colour once when it is enabled; without a source or a widget of its own it
/// does nothing.
class WidgetColorFollower : public engine::Component {
public:
    engine::Ref<engine::Widget> source;

    void OnEnable() override;
    void OnLateUpdate() override;

protected:
    virtual void Follow(const engine::Color& sourceColor) = 0;

    engine::Ref<engine::Widget> m_WidgetThis;

private:
    ENGINE_DESCRIBED(WidgetColorFollower);
};

class TakeWidgetRGB : public WidgetColorFollower {
    ENGINE_DESCRIBED(TakeWidgetRGB);

    void Follow(const engine::Color& sourceColor) override { m_WidgetThis->SetRgb(sourceColor); }
};

class TakeWidgetRGBA : public WidgetColorFollower {
    ENGINE_DESCRIBED(TakeWidgetRGBA);

    void Follow(const engine::Color& sourceColor) override { m_WidgetThis->SetColor(sourceColor); }
};

/// Tints the material of its node's renderer, in the late pass only: the material has no widget to take.
class TakeWidgetRGBFor3D : public WidgetColorFollower {
public:
    void OnEnable() override {}
    void OnLateUpdate() override;

private:
    ENGINE_DESCRIBED(TakeWidgetRGBFor3D);

    void Follow(const engine::Color& sourceColor) override { TintRenderer(GetNode(), sourceColor, true); }
};

/// A `blend` of 0 gives `color`, and 1 the source's.
class BlendWidgetRGB : public WidgetColorFollower {
public:
    engine::Color color = engine::kWhite;
    /// How much of the followed colour the widget takes, from 0 to 1.
    float blend = 0.0f;

private:
    ENGINE_DESCRIBED(BlendWidgetRGB);

    void Follow(const engine::Color& sourceColor) override {
        m_WidgetThis->SetRgb(engine::Lerp(color, sourceColor, blend));
    }
};

class BlendWidgetRGBA : public BlendWidgetRGB {
    ENGINE_DESCRIBED(BlendWidgetRGBA);

    void Follow(const engine::Color& sourceColor) override {
        m_WidgetThis->SetColor(engine::Lerp(color, sourceColor, blend));
    }
};

/// Its sprite takes the colour of another node's picture.
class EchoColor : public engine::Component {
public:
    engine::Ref<engine::Picture> ObjectToEcho;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(EchoColor);
};

class EchoSpriteColor : public engine::Component {
public:
    engine::Ref<engine::Sprite> ObjectToEcho;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(EchoSpriteColor);
};

class EchoText : public engine::Component {
public:
    engine::Ref<engine::Label> TextToEcho;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(EchoText);
};

class EchoTexture : public engine::Component {
public:
    engine::Ref<engine::Picture> ObjectToEcho;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(EchoTexture);
};

/// Gives its widget one of the fixed colours of data tables.
class WidgetColor2018 : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ColorElements, NONE, DATA_BG, DATA_LINE_DARK, DATA_LINE_LIGHT, DATA_HEADER_BAR,
                       DATA_HEADER_TEXT);

    ColorElements colorSelected = ColorElements::NONE;

    void OnEnable() override;

private:
    ENGINE_DESCRIBED(WidgetColor2018);
};

/// Lets an animation drive its label's gradient.
class AnimatedGradientColor : public engine::Component {
public:
    engine::Color colorTop = engine::kWhite;
    engine::Color colorBottom = engine::kWhite;

    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;

private:
    ENGINE_DESCRIBED(AnimatedGradientColor);
};

/// Turns a label's colour when its button's background sprite is swapped.
class VexaButtonFontFixer : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(VexaButtonFontFixer);

    engine::Ref<engine::Label> LabelToForceColor;
    engine::Ref<engine::Sprite> BackgroundToTrack;
    engine::Color DefaultFontColor{256, 256, 256, 256};
    engine::Color SelectedFontColor{0, 0, 0, 256};
    std::string DefaultBackground = "WhiteSquare";
};

/// Turns labels' colours while its animator is in one state.
class VexaFontColorFixer : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(VexaFontColorFixer);

    std::string HighlightAnimation;
    std::vector<engine::Ref<engine::Label>> LabelsToChange;
    engine::Color DefaultFontColor{103, 103, 103, 256};
    engine::Color SelectedFontColor{225, 222, 0, 256};
};

}  // namespace game
