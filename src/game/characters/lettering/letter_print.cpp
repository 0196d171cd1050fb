#include "game/characters/lettering/letter_print.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/data/players/player_data.h"

namespace game {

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
constexpr float kNearlyStraightRadius = 100.0f;

bool IsPrinted(eUniformLetteringType type, const UniformInfo& uniform) {
    using enum eUniformLetteringType;
    switch (type) {
        case Name:
            return !uniform.NoLettering;
        case NumberFrontLeft:
            return uniform.NumTopLeft;
        case NumberFrontRight:
            return uniform.NumTopRight;
        case NumberSleeveLeft:
            return uniform.NumSleeveLeft;
        case NumberSleeveRight:
            return uniform.NumSleeveRight;
        case NumberPants:
            return uniform.NumLegLeft || uniform.NumLegRight;
        default:
            return true;
    }
}

void ApplyUniformValues(LetterPrint& element, const UniformInfo& uniform) {
    using enum eUniformLetteringType;
    using Defaults = TeamUniformAsset;
    const eUniformLetteringType type = element.uniformLetteringType;
    if (type == Name) {
        element.SetDefaultValues({Defaults::DefaultFontNameSize,
                                  Defaults::DefaultFontNameSpacing,
                                  {},
                                  Defaults::DefaultFontNameRadius,
                                  Defaults::DefaultFontAutoAdjustLongNames});
        element.SetFontValues({uniform.FontNameSize, uniform.FontNameSpacing, uniform.FontNameOffset,
                               uniform.FontNameRadius, uniform.FontAutoAdjustLongNames});
        return;
    }
    element.SetDefaultValues({Defaults::DefaultFontNumberSize, Defaults::DefaultFontNumberSpacing});
    if (type == NumberBack) {
        element.SetFontValues({uniform.FontNumberSize, uniform.FontNumberSpacing, uniform.FontNumberOffset});
    } else if (type == NumberFrontLeft || type == NumberFrontRight) {
        element.SetFontValues(
            {uniform.FontNumberSize, uniform.FontNumberSpacing,
             type == NumberFrontLeft ? uniform.FontNumberFrontLeftOffset : uniform.FontNumberFrontRightOffset});
    }
}

}  // namespace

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
    originalPosition = engine::Vec2(GetNode().LocalPosition());
    plainRenderer = FindOrAddLetterRenderer(GetNode());
}

void LetterPrint::SetFontTexture(std::shared_ptr<engine::Texture> texture) const {
    if (font) {
        font->SetTexture(std::move(texture));
    }
}

std::shared_ptr<engine::Mesh> LetterPrint::GetMesh() const {
    return plainRenderer ? plainRenderer->SharedMesh() : nullptr;
}

void LetterPrint::SetMesh(std::shared_ptr<engine::Mesh> mesh) const {
    if (plainRenderer) {
        plainRenderer->SetSharedMesh(std::move(mesh));
    }
}

void LetterPrint::SetDefaultValues(const LetteringValues& values) {
    if (!overrideValues) {
        size = values.size;
        spacing = values.spacing;
        GetNode().SetLocalPosition({originalPosition, 0.0f});
    }
}

void LetterPrint::SetFontValues(const LetteringValues& values) {
    if (!overrideValues) {
        size = values.size != 0.0f ? values.size : size;
        spacing = values.spacing != 0.0f ? values.spacing : spacing;
        positionOffset = values.offset;
    }
}

void LetterPrint::GenerateText(const std::string& newText) {
    if (!overrideValues) {
        text = newText;
    }
    GetNode().SetLocalPosition({originalPosition + positionOffset, 0.0f});
    LetterRow row = LetterRow::SetupLetters(text, font.get(), spacing, SpaceWidth);
    AdjustLetters(row);
    if (font && plainRenderer) {
        plainRenderer->SetSharedMaterial(font->material);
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
    if (values.radius != 0.0f) {
        radius = values.radius == kStraightRadiusCode ? kNearlyStraightRadius : values.radius;
    }
    autoAdjustLongNames = values.autoAdjustLongNames;
}

void LetterPrintArc::AdjustLetters(LetterRow& row) const {
    const float tightening =
        engine::InverseLerp(MinLettersLastNameAutoAdjust, MaxLettersLastName, static_cast<float>(row.letters.size())) *
        engine::Clamp01(autoAdjustLongNames);
    // The letters spread as much as the gaps between them shrink; with no gap there is nothing to tighten.
    row.Center(size, spacing != 0.0f ? engine::Lerp(1.0f, autoAdjustSpacingPercentage, tightening) : 1.0f);
    row.Bend(radius * engine::Lerp(1.0f, autoAdjustRadiusPercentage, tightening));
}

void LetterPrintPanel::SetupPanel(const PlayerData& playerData, const UniformInfo& uniformInfo) {
    for (LetterPrint* element : letterPrintElements) {
        const eUniformLetteringType type = element->uniformLetteringType;
        ApplyUniformValues(*element, uniformInfo);
        if (type == eUniformLetteringType::Unknown) {
            continue;
        }
        element->GetNode().SetActive(IsPrinted(type, uniformInfo));
        if (element->GetNode().IsActive()) {
            const bool usesAltFont = uniformInfo.AltFont && type > eUniformLetteringType::NumberBack;
            element->SetFont(usesAltFont ? uniformInfo.AltFont : uniformInfo.Font);
            element->SetFontTexture(usesAltFont ? uniformInfo.AltFontDiffuseMap : uniformInfo.FontDiffuseMap);
            element->GenerateText(type == eUniformLetteringType::Name ? engine::ToUpper(playerData.LastName())
                                                                      : std::to_string(playerData.Number()));
        }
    }
}

LetterPrint* LetterPrintPanel::GetLetterPrintType(eUniformLetteringType type) const {
    const auto found = std::ranges::find_if(
        letterPrintElements, [&](const LetterPrint* element) { return element->uniformLetteringType == type; });
    return found != letterPrintElements.end() ? found->Get() : nullptr;
}

void LetterPrintPanel::CopyPanelMeshes(std::span<LetterPrint* const> elements) const {
    for (const LetterPrint* other : elements) {
        if (const LetterPrint* own = GetLetterPrintType(other->uniformLetteringType)) {
            own->GetNode().SetActive(other->GetNode().IsActive());
            if (other->GetMesh()) {
                own->SetMesh(other->GetMesh());
            }
        }
    }
}

}  // namespace game
