#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Atlas;
class Label;
class Material;
class Shader;
class Sprite;
}  // namespace engine

namespace game {

/// Keeps its node's label in capitals.
class ForceCaps : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ForceCaps);
};

/// Keeps bold and italic marks out of its node's label.
class StripBBCode : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(StripBBCode);
};

/// Keeps its node's label saying what another one says.
class MirrorLabel : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(MirrorLabel);

    engine::Ref<engine::Label> LabelToMirror;
};

/// A label with a background as wide as its text.
class UILabelDynamicBackground : public engine::Component {
public:
    const std::string& Text() const;
    void SetText(std::string text);
    engine::Label* Label() const { return _label; }
    engine::Sprite* Background() const { return _background; }

    void OnStart() override { FitBackground(); }

private:
    ENGINE_DESCRIBED(UILabelDynamicBackground);

    void FitBackground() const;

    engine::Ref<engine::Label> _label;
    engine::Ref<engine::Sprite> _background;
    /// The background's margin to the left of the text, in interface units.
    int _backgroundMarginLeft = 0;
    /// The background's margin to the right of the text, in interface units.
    int _backgroundMarginRight = 0;
};

/// Marks a label that names a control.
class UIControlLabel : public engine::Component {
    ENGINE_DESCRIBED(UIControlLabel);
};

/// Reshapes the curved label on its node for a name of a given number of letters, so that a short name does not stretch
/// across the whole curve and a long one still fits.
class CurvedUILabelCorrection : public engine::Component {
public:
    struct CurvedUILabelOffset {
        ENGINE_DESCRIBED(CurvedUILabelOffset);

        /// Local positions of the curve's four control nodes.
        engine::Vec3 p0{0.0f};
        engine::Vec3 p1{0.0f};
        engine::Vec3 p2{0.0f};
        engine::Vec3 p3{0.0f};
        /// How far the label's text is bent, in interface units.
        float offset = 0.0f;
    };

    /// Indexed by the number of letters; a count without an entry changes nothing.
    std::vector<CurvedUILabelOffset> curveOffsets;

    void CorrectCurve(int numLetters);

private:
    ENGINE_DESCRIBED(CurvedUILabelCorrection);
};

/// Points an atlas that widgets share at the one made for this platform.
class PlatformAtlasManager : public engine::Component {
public:
    void OnCreate() override;

private:
    ENGINE_DESCRIBED(PlatformAtlasManager);

    std::shared_ptr<engine::Atlas> _referenceAtlas;
    std::shared_ptr<engine::Atlas> _platformAtlas;
};

/// Points a shared atlas, and fonts of the theme, at the variants for the language, once that is known.
class PlatformFontManager : public engine::Component {
public:
    /// Names of the theme's fonts.
    struct FontPack {
        ENGINE_DESCRIBED(FontPack);

        std::string _ReferenceFont;
        std::string _FontEnglishCharacters;
        std::string _FontJapaneseCharacters;
    };

    engine::Routine SetFontAtlases();

    void OnCreate() override { StartRoutine(SetFontAtlases()); }

private:
    ENGINE_DESCRIBED(PlatformFontManager);

    std::shared_ptr<engine::Atlas> _ReferenceAtlas;
    std::shared_ptr<engine::Atlas> _EnglishAtlas;
    std::shared_ptr<engine::Atlas> _JapaneseAtlas;
    std::vector<FontPack> fontPack;
};

/// Gives materials that would blur a cheaper shader.
class BlurSwitch : public engine::Component {
public:
    struct BlurMaterialReplacement {
        ENGINE_DESCRIBED(BlurMaterialReplacement);

        std::shared_ptr<engine::Material> material;
        std::shared_ptr<engine::Shader> shader;
        /// The widget takes the colour below as well as the material.
        bool overrideColor = false;
        engine::Color color = engine::kWhite;

        void ReplaceShader() const;
    };

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(BlurSwitch);

    std::vector<BlurMaterialReplacement> replacements;
};

}  // namespace game
