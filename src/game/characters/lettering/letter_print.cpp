/*
 * Letters a uniform: a panel turns a player's name and number and the uniform's settings into
 * meshes on its elements. For an element of a known type the panel restores the defaults, lays the
 * uniform's own values over them, sets visibility and font, and has the element make its text.
 * GenerateText then builds a LetterRow, lets the virtual AdjustLetters centre it and, on an arc,
 * bend it, and hands the mesh to the renderer. OnCreate has to run first, since it finds that
 * renderer and records the position from which offsets count. Elements with overrideValues keep
 * their own text and settings throughout.
 */
#include "game/characters/lettering/letter_print.h"

#include <algorithm>
#include <optional>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/data/players/player_data.h"

namespace game {

// The original position, the renderer and the remembered values are not registered here, because
// OnCreate fills them at run time.
ENGINE_TYPE(LetterPrint, engine::Component) {
    ENGINE_FIELD(uniformLetteringType);
    ENGINE_FIELD(overrideValues);
    ENGINE_FIELD(font);
    ENGINE_FIELD(text);
    ENGINE_FIELD(size);
    ENGINE_FIELD(spacing);
    ENGINE_FIELD(positionOffset);
}

ENGINE_TYPE(LetterPrintArc, LetterPrint) {
    ENGINE_FIELD(radius);
    ENGINE_FIELD(autoAdjustLongNames);
    ENGINE_FIELD(autoAdjustRadiusPercentage);
    ENGINE_FIELD(autoAdjustSpacingPercentage);
}

ENGINE_TYPE(LetterPrintPanel, engine::Component) {
    ENGINE_FIELD(letterPrintElements);
}

namespace {

constexpr float kStraightRadiusCode = -1.0f;
// Stands in for a straight line so that the name still goes through the same Bend as any other
// radius. On a circle of radius 100, a letter 2 units from the middle drops only about 2 * 2 / 200
// = 0.02.
constexpr float kNearlyStraightRadius = 100.0f;

/// Whether the uniform numbers this place; the name is the caller's to decide.
bool IsPrinted(eUniformLetteringType type, const UniformInfo& uniform) {
    using enum eUniformLetteringType;
    switch (type) {
        case NumberFrontLeft:
            return uniform.NumTopLeft;
        case NumberFrontRight:
            return uniform.NumTopRight;
        case NumberSleeveLeft:
            return uniform.NumSleeveLeft;
        case NumberSleeveRight:
            return uniform.NumSleeveRight;
        // One element serves both legs, so a number on either leg is enough to show it.
        case NumberPants:
            return uniform.NumLegLeft || uniform.NumLegRight;
        // The number on the back has no switch of its own in the uniform and is printed on every
        // one.
        default:
            return true;
    }
}

void ApplyDefaults(LetterPrint& element) {
    using Defaults = TeamUniformAsset;
    if (element.uniformLetteringType == eUniformLetteringType::Name) {
        element.SetDefaultValues({Defaults::DefaultFontNameSize,
                                  Defaults::DefaultFontNameSpacing,
                                  {},
                                  Defaults::DefaultFontNameRadius,
                                  Defaults::DefaultFontAutoAdjustLongNames});
    } else {
        element.SetDefaultValues({Defaults::DefaultFontNumberSize, Defaults::DefaultFontNumberSpacing});
    }
}

/// The uniform's own values for an element; the numbers on the sleeves and the pants keep the defaults.
std::optional<LetteringValues> UniformValues(eUniformLetteringType type, const UniformInfo& uniform) {
    using enum eUniformLetteringType;
    // An empty result makes the panel use the overload without values, so such an element keeps
    // the size and spacing that ApplyDefaults gave it and the position offset it already had.
    switch (type) {
        case Name:
            return LetteringValues{uniform.FontNameSize, uniform.FontNameSpacing, uniform.FontNameOffset,
                                   uniform.FontNameRadius, uniform.FontAutoAdjustLongNames};
        case NumberBack:
            return LetteringValues{uniform.FontNumberSize, uniform.FontNumberSpacing, uniform.FontNumberOffset};
        case NumberFrontLeft:
            return LetteringValues{uniform.FontNumberSize, uniform.FontNumberSpacing,
                                   uniform.FontNumberFrontLeftOffset};
        case NumberFrontRight:
            return LetteringValues{uniform.FontNumberSize, uniform.FontNumberSpacing,
                                   uniform.FontNumberFrontRightOffset};
        default:
            return std::nullopt;
    }
}

}  // namespace

// Reusing a renderer that is already there keeps a second call from stacking another child under
// the node. Layer and shadow settings are applied only to a new child; an existing renderer keeps
// its own.
engine::MeshRenderer* FindOrAddLetterRenderer(engine::Node& node) {
    if (auto* existing = node.GetComponentInChildren<engine::MeshRenderer>(true)) {
        return existing;
    }
    engine::Node* child = engine::CreateNode("Generated Mesh", &node);
    child->SetLayer(node.Layer());
    auto* renderer = child->AddComponent<engine::MeshRenderer>();
    renderer->SetCastShadows(engine::ShadowCasting::Off);
    renderer->SetReceiveShadows(false);
    return renderer;
}

void LetterPrint::OnCreate() {
    // Taken before any offset is added. Later moves start from this value, so they do not add up:
    // from (1, 2) with an offset of (0, 0.5), making the text twice gives (1, 2.5) both times.
    originalPosition = engine::Vec2(GetNode().LocalPosition());
    prevText = text;
    prevSpacing = spacing;
    prevSize = size;
    prevPositionOffset = positionOffset;
    plainRenderer = FindOrAddLetterRenderer(GetNode());
}

bool LetterPrint::ShouldUpdateText() const {
    return text != prevText || spacing != prevSpacing || size != prevSize || positionOffset != prevPositionOffset;
}

void LetterPrint::SetFontTexture(std::shared_ptr<engine::Texture> texture) const {
    if (font) {
        // The texture goes to the font object, which is held by shared pointer, so other elements
        // with the same font take it too.
        font->SetTexture(std::move(texture));
    }
}

std::shared_ptr<engine::Mesh> LetterPrint::GetMesh() const {
    // Null as long as OnCreate has not found a renderer; CopyPanelMeshes then leaves the receiving
    // element's mesh alone.
    return plainRenderer ? plainRenderer->SharedMesh() : nullptr;
}

void LetterPrint::SetMesh(std::shared_ptr<engine::Mesh> mesh) const {
    if (plainRenderer) {
        plainRenderer->SetSharedMesh(std::move(mesh));
    }
}

void LetterPrint::SetMaterial(std::shared_ptr<engine::Material> material) const {
    if (plainRenderer) {
        plainRenderer->SetSharedMaterial(std::move(material));
    }
}

void LetterPrint::SetDefaultValues(const LetteringValues& values) {
    if (!overrideValues) {
        size = values.size;
        spacing = values.spacing;
        // Only x and y were recorded, so the node ends at depth 0. The position offset stays
        // stored and is added again by GenerateText.
        GetNode().SetLocalPosition({originalPosition, 0.0f});
    }
}

void LetterPrint::SetFontValues(const LetteringValues& values) {
    if (!overrideValues) {
        size = values.size != 0.0f ? values.size : size;
        spacing = values.spacing != 0.0f ? values.spacing : spacing;
        // Unlike size and spacing, an offset of zero is taken as it is. SetDefaultValues does not
        // reset the offset, so skipping zero would leave the previous uniform's offset in place.
        positionOffset = values.offset;
    }
}

// With overrideValues the argument is ignored and the element's own text is drawn. UpdateText
// passes that same string in, which is harmless because assigning a string to itself changes
// nothing.
void LetterPrint::GenerateText(const std::string& newText) {
    if (!overrideValues) {
        text = newText;
        prevText = text;
    }
    GetNode().SetLocalPosition({originalPosition + positionOffset, 0.0f});
    LetterRow row = LetterRow::SetupLetters(text, font.get(), spacing, SpaceWidth);
    AdjustLetters(row);
    // Without a font the renderer keeps the material it had, while the mesh is still replaced.
    if (font) {
        SetMaterial(font->material);
    }
    SetMesh(row.ConstructMesh());
}

void LetterPrintArc::SetDefaultValues(const LetteringValues& values) {
    LetterPrint::SetDefaultValues(values);
    if (!overrideValues) {
        radius = values.radius;
        autoAdjustLongNames = values.autoAdjustLongNames;
    }
}

void LetterPrintArc::SetFontValues(const LetteringValues& values) {
    LetterPrint::SetFontValues(values);
    if (overrideValues) {
        return;
    }
    // 0 keeps the default radius, -1 becomes 100 and any other value, such as 2.5, is used
    // directly. The strength below has no such code: 0 is a real setting there and turns the
    // fitting off.
    if (values.radius != 0.0f) {
        radius = values.radius == kStraightRadiusCode ? kNearlyStraightRadius : values.radius;
    }
    autoAdjustLongNames = values.autoAdjustLongNames;
}

bool LetterPrintArc::ShouldUpdateText() const {
    return LetterPrint::ShouldUpdateText() || radius != prevRadius || autoAdjustLongNames != prevAutoAdjustLongNames ||
           autoAdjustRadiusPercentage != prevAutoAdjustRadiusPercentage ||
           autoAdjustSpacingPercentage != prevAutoAdjustSpacingPercentage;
}

void LetterPrintArc::AdjustLetters(LetterRow& row) const {
    // Runs from 0 at 8 letters to 1 at 14, scaled by the strength, which counts as at most 1. With
    // 11 letters and full strength it is (11 - 8) / 6 = 0.5, so percentages of 0.5 and 0.9 give
    // factors of 0.75 for the radius and 0.95 for the spacing.
    const float tightening =
        engine::InverseLerp(MinLettersLastNameAutoAdjust, MaxLettersLastName, static_cast<float>(row.letters.size())) *
        engine::Clamp01(autoAdjustLongNames);
    // The letters spread as much as the gaps between them shrink; with no gap there is nothing to tighten.
    row.Center(size, spacing != 0.0f ? engine::Lerp(1.0f, autoAdjustSpacingPercentage, tightening) : 1.0f);
    // Bending comes last because it works on the positions that Center has just laid out. A radius
    // of 1.5 with the factor 0.75 becomes 1.125.
    row.Bend(radius * engine::Lerp(1.0f, autoAdjustRadiusPercentage, tightening));
}

void LetterPrintPanel::SetupPanel(const PlayerData& playerData, const UniformInfo& uniformInfo) {
    // The name is put in capitals here; UpdateLetterPrintElements prints the strings it is given
    // unchanged.
    UpdateLetterPrintElements(uniformInfo, uniformInfo.Font, uniformInfo.NoLettering,
                              engine::ToUpper(playerData.LastName()), std::to_string(playerData.Number()));
}

void LetterPrintPanel::UpdateLetterPrintElements(const UniformInfo& uniformInfo,
                                                 const std::shared_ptr<LetteringFont>& font, bool noLettering,
                                                 const std::string& nameStr, const std::string& numberStr) {
    for (LetterPrint* element : letterPrintElements) {
        const eUniformLetteringType type = element->uniformLetteringType;
        // Has to come before the uniform's values: a 0 among those keeps whatever the element
        // holds, which would otherwise be left over from the last uniform.
        ApplyDefaults(*element);
        // An element without a type gets the defaults but is neither shown, hidden nor lettered
        // again.
        if (type == eUniformLetteringType::Unknown) {
            continue;
        }
        // Relies on the order of the enum: the name and the back number come first and keep the
        // main font, while the front, sleeve and pants numbers follow. A new type takes its font
        // from where it is inserted. The font and its texture hang on the same condition so that
        // they stay a pair.
        const bool usesAltFont = uniformInfo.AltFont && type > eUniformLetteringType::NumberBack;
        auto elementFont = usesAltFont ? uniformInfo.AltFont : font;
        auto fontDiffuse = usesAltFont ? uniformInfo.AltFontDiffuseMap : uniformInfo.FontDiffuseMap;
        const bool isEnabled = type == eUniformLetteringType::Name ? !noLettering : IsPrinted(type, uniformInfo);
        const std::string& text = type == eUniformLetteringType::Name ? nameStr : numberStr;
        if (const std::optional<LetteringValues> values = UniformValues(type, uniformInfo)) {
            UpdateLetterPrintElement(*element, std::move(elementFont), std::move(fontDiffuse), isEnabled, text,
                                     *values);
        } else {
            UpdateLetterPrintElement(*element, std::move(elementFont), std::move(fontDiffuse), isEnabled, text);
        }
    }
}

void LetterPrintPanel::UpdateLetterPrintElement(LetterPrint& element, std::shared_ptr<LetteringFont> font,
                                                std::shared_ptr<engine::Texture> fontDiffuse, bool isEnabled,
                                                const std::string& text) {
    element.GetNode().SetActive(isEnabled);
    if (!isEnabled) {
        return;
    }
    // The order matters: the texture is set on whichever font the element holds, and GenerateText
    // reads the letters and the material from it.
    element.SetFont(std::move(font));
    element.SetFontTexture(std::move(fontDiffuse));
    element.GenerateText(text);
}

void LetterPrintPanel::UpdateLetterPrintElement(LetterPrint& element, std::shared_ptr<LetteringFont> font,
                                                std::shared_ptr<engine::Texture> fontDiffuse, bool isEnabled,
                                                const std::string& text, const LetteringValues& values) {
    // Values are taken even for a disabled element, and before the text is made, since
    // GenerateText reads them.
    element.SetFontValues(values);
    UpdateLetterPrintElement(element, std::move(font), std::move(fontDiffuse), isEnabled, text);
}

LetterPrint* LetterPrintPanel::GetLetterPrintType(eUniformLetteringType type) const {
    // When several elements carry the same type, the first in the list answers for all of them.
    const auto found = std::ranges::find_if(
        letterPrintElements, [&](const LetterPrint* element) { return element->uniformLetteringType == type; });
    return found != letterPrintElements.end() ? found->Get() : nullptr;
}

void LetterPrintPanel::SetMesh(eUniformLetteringType type, std::shared_ptr<engine::Mesh> mesh) const {
    if (const LetterPrint* element = GetLetterPrintType(type)) {
        element->SetMesh(std::move(mesh));
    }
}

void LetterPrintPanel::SetFont(eUniformLetteringType type, std::shared_ptr<LetteringFont> font) const {
    if (LetterPrint* element = GetLetterPrintType(type)) {
        element->SetFont(std::move(font));
    }
}

void LetterPrintPanel::SetFontTexture(eUniformLetteringType type, std::shared_ptr<engine::Texture> texture) const {
    if (const LetterPrint* element = GetLetterPrintType(type)) {
        element->SetFontTexture(std::move(texture));
    }
}

void LetterPrintPanel::CopyPanelMeshes(std::span<LetterPrint* const> elements) const {
    for (const LetterPrint* other : elements) {
        if (const LetterPrint* own = GetLetterPrintType(other->uniformLetteringType)) {
            own->GetNode().SetActive(other->GetNode().IsActive());
            // The mesh is shared, not duplicated, and the material stays this panel's own. An
            // element without a mesh passes on its visibility only.
            if (other->GetMesh()) {
                own->SetMesh(other->GetMesh());
            }
        }
    }
}

}  // namespace game
