/*
 * Rewrites labels and swaps the atlases, fonts and shaders that the interface draws with. The
 * components that rewrite text every frame need a label on their own node, and write to it only
 * when the result differs. Atlases and shaders are swapped at creation, while the fonts wait for a
 * routine that reads the language first. The background width and the letter curve change only
 * when their methods are called.
 */
#include "game/ui/helpers/text_helpers.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/characters/lettering/curved_ui_label.h"
#include "game/localization/localization_manager.h"

namespace game {
namespace {

/// Leaves the label its key while nothing changes.
void RewriteLabel(engine::Label& label, std::string text) {
    if (text != label.Text()) {
        label.SetText(std::move(text));
    }
}

}  // namespace

using CurvedOffset = CurvedUILabelCorrection::CurvedUILabelOffset;
using PlatformFontPack = PlatformFontManager::FontPack;
using BlurReplacement = BlurSwitch::BlurMaterialReplacement;

ENGINE_TYPE(ForceCaps, engine::Component) {}
ENGINE_TYPE(StripBBCode, engine::Component) {}
ENGINE_TYPE(UIControlLabel, engine::Component) {}

ENGINE_TYPE(MirrorLabel, engine::Component) {
    ENGINE_FIELD(LabelToMirror);
}

ENGINE_TYPE(UILabelDynamicBackground, engine::Component) {
    ENGINE_FIELD(_label);
    ENGINE_FIELD(_background);
    ENGINE_FIELD(_backgroundMarginLeft);
    ENGINE_FIELD(_backgroundMarginRight);
}

ENGINE_TYPE(CurvedOffset) {
    ENGINE_FIELD(p0);
    ENGINE_FIELD(p1);
    ENGINE_FIELD(p2);
    ENGINE_FIELD(p3);
    ENGINE_FIELD(offset);
}

ENGINE_TYPE(CurvedUILabelCorrection, engine::Component) {
    ENGINE_FIELD(curveOffsets);
    type.Method("CorrectCurve", &CurvedUILabelCorrection::CorrectCurve);
}

ENGINE_TYPE(PlatformAtlasManager, engine::Component) {
    ENGINE_FIELD(_referenceAtlas);
    ENGINE_FIELD(_platformAtlas);
}

ENGINE_TYPE(PlatformFontPack) {
    ENGINE_FIELD(_ReferenceFont);
    ENGINE_FIELD(_FontEnglishCharacters);
    ENGINE_FIELD(_FontJapaneseCharacters);
}

ENGINE_TYPE(PlatformFontManager, engine::Component) {
    ENGINE_FIELD(_ReferenceAtlas);
    ENGINE_FIELD(_EnglishAtlas);
    ENGINE_FIELD(_JapaneseAtlas);
    ENGINE_FIELD(fontPack);
}

ENGINE_TYPE(BlurReplacement) {
    ENGINE_FIELD(material);
    ENGINE_FIELD(shader);
    ENGINE_FIELD(overrideColor);
    ENGINE_FIELD(color);
}

ENGINE_TYPE(BlurSwitch, engine::Component) {
    ENGINE_FIELD(replacements);
}

void ForceCaps::OnUpdate() {
    engine::Label& label = *GetComponent<engine::Label>();
    RewriteLabel(label, engine::ToUpper(label.Text()));
}

void StripBBCode::OnUpdate() {
    engine::Label& label = *GetComponent<engine::Label>();
    std::string text = label.Text();
    for (const std::string_view tag : {"[b]", "[/b]", "[i]", "[/i]"}) {
        // The search resumes at the same index, because the erase moves the following text there.
        // "[b]Hit[/b]" becomes "Hit[/b]" in the first round and "Hit" in the second; tags in
        // capitals are left in.
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            text.erase(at, tag.size());
        }
    }
    RewriteLabel(label, std::move(text));
}

void MirrorLabel::OnUpdate() {
    RewriteLabel(*GetComponent<engine::Label>(), LabelToMirror->Text());
}

const std::string& UILabelDynamicBackground::Text() const {
    return _label->Text();
}

void UILabelDynamicBackground::SetText(std::string text) {
    _label->SetText(std::move(text));
    // Comes after the new text is set, since it measures the label. Text given straight to the
    // label does not resize the background.
    FitBackground();
}

void UILabelDynamicBackground::FitBackground() const {
    // Margins of 10 and 12 around a label 120 wide make a background of 142.
    _background->SetWidth(static_cast<float>(_backgroundMarginLeft + _label->Width() + _backgroundMarginRight));
}

void PlatformAtlasManager::OnCreate() {
    _referenceAtlas->SetReplacement(_platformAtlas);
}

engine::Routine PlatformFontManager::SetFontAtlases() {
    // The language is read a frame after the routine starts, so a change made in between still
    // counts.
    co_await engine::NextFrame();
    const bool isJapanese = LocalizationManager::Instance()->GetLanguage() == SystemLanguage::Japanese;
    // The reference atlas is optional; the fonts are redirected without it too.
    if (_ReferenceAtlas) {
        _ReferenceAtlas->SetReplacement(isJapanese ? _JapaneseAtlas : _EnglishAtlas);
    }
    for (const FontPack& pack : fontPack) {
        engine::Theme::Get().RedirectFont(pack._ReferenceFont,
                                          isJapanese ? pack._FontJapaneseCharacters : pack._FontEnglishCharacters);
    }
    // Both fields are empty from here on, so the routine is good for one run on each component.
    _EnglishAtlas.reset();
    _JapaneseAtlas.reset();
}

void BlurSwitch::BlurMaterialReplacement::ReplaceShader() const {
    if (material) {
        material->SetShader(shader);
        // Without overrideColor the material's main colour is not touched here.
        if (overrideColor) {
            material->SetMainColor(color);
        }
    }
}

void BlurSwitch::OnCreate() {
    // Entries are applied in order, so of two that name the same material the later one decides
    // the shader.
    for (const BlurMaterialReplacement& replacement : replacements) {
        replacement.ReplaceShader();
    }
}

void CurvedUILabelCorrection::CorrectCurve(int numLetters) {
    CurvedUILabel* label = GetComponent<CurvedUILabel>();
    // The number of letters is itself the index: 5 letters use the sixth entry, and entry 0 is for
    // an empty text. A list that covers up to 8 letters therefore needs 9 entries. A number
    // outside the list leaves the curve as it is.
    if (label == nullptr || numLetters < 0 || numLetters >= std::ssize(curveOffsets)) {
        return;
    }
    const CurvedUILabelOffset& entry = curveOffsets[static_cast<std::size_t>(numLetters)];
    const std::array points{entry.p0, entry.p1, entry.p2, entry.p3};
    for (int index = 0; index < std::ssize(points); ++index) {
        // A control node that is missing is passed over, and the others still take their points.
        if (engine::Node* node = label->ControlNode(index)) {
            node->SetLocalPosition(points[static_cast<std::size_t>(index)]);
        }
    }
    label->curveOffset = entry.offset;
}

}  // namespace game
