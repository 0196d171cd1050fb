#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"
#include "game/characters/records/letter_layout.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class PlayerData;
class UniformInfo;

ENGINE_ENUM(eUniformLetteringType, Unknown, Name, NumberBack, NumberFrontLeft, NumberFrontRight, NumberSleeveLeft,
            NumberSleeveRight, NumberPants);

struct LetteringValues {
    /// The letters' scale.
    float size = 0.0f;
    /// The gap after every letter but the last.
    float spacing = 0.0f;
    engine::Vec2 offset{0.0f};
    /// The arc's radius; -1 straightens the name.
    float radius = 0.0f;
    /// How strongly a long name is fitted.
    float autoAdjustLongNames = 1.0f;
};

/// The renderer on or below the node, or a new child that casts and takes no shadows.
engine::MeshRenderer* FindOrAddLetterRenderer(engine::Node& node);

/// One element of a uniform's lettering: a straight row, centred on its node.
class LetterPrint : public engine::Component {
public:
    static constexpr float SpaceWidth = 0.15f;

    /// Which of the uniform's letterings this is: the name, a number, the club's name...
    eUniformLetteringType uniformLetteringType = eUniformLetteringType::Unknown;

    void SetFont(std::shared_ptr<LetteringFont> newFont) { font = std::move(newFont); }
    void SetFontTexture(std::shared_ptr<engine::Texture> texture) const;
    std::shared_ptr<engine::Mesh> GetMesh() const;
    void SetMesh(std::shared_ptr<engine::Mesh> mesh) const;
    void SetMaterial(std::shared_ptr<engine::Material> material) const;
    /// Takes all but the offset.
    virtual void SetDefaultValues(const LetteringValues& values);
    /// A size, spacing or radius of 0 keeps the default.
    virtual void SetFontValues(const LetteringValues& values);
    void GenerateText(const std::string& newText);
    void UpdateText() { GenerateText(text); }
    /// Whether a setting has changed since it was remembered: the text since it was last made, the rest since waking.
    virtual bool ShouldUpdateText() const;

    void OnCreate() override;

protected:
    virtual void AdjustLetters(LetterRow& row) const { row.Center(size); }

    /// Keeps its own text and settings, for authoring.
    bool overrideValues = false;
    /// The letters' scale.
    float size = 3.0f;
    /// The gap added after every letter but the last.
    float spacing = 0.05f;

private:
    ENGINE_DESCRIBED(LetterPrint);

    std::shared_ptr<LetteringFont> font;
    std::string text = "ABCD";
    /// Added to `originalPosition` when the row is made.
    engine::Vec2 positionOffset{0.0f};
    engine::Vec2 originalPosition{0.0f};
    engine::Ref<engine::MeshRenderer> plainRenderer;
    std::string prevText = "ABCD";
    float prevSize = 0.0f;
    float prevSpacing = 0.0f;
    engine::Vec2 prevPositionOffset{0.0f};
};

/// A row on an arc, which tightens for long names.
class LetterPrintArc : public LetterPrint {
public:
    static constexpr int MinLettersLastNameAutoAdjust = 8;
    static constexpr int MaxLettersLastName = 14;

    void SetDefaultValues(const LetteringValues& values) override;
    void SetFontValues(const LetteringValues& values) override;
    bool ShouldUpdateText() const override;

protected:
    void AdjustLetters(LetterRow& row) const override;

private:
    ENGINE_DESCRIBED(LetterPrintArc);

    // The arc's settings as it was made; nothing refreshes them.
    float prevRadius = 1.5f;
    float prevAutoAdjustLongNames = 1.0f;
    float prevAutoAdjustRadiusPercentage = 0.5f;
    float prevAutoAdjustSpacingPercentage = 0.9f;

    /// The arc's radius.
    float radius = 1.5f;
    /// How strongly a long name is fitted: 0 leaves it as it is.
    float autoAdjustLongNames = 1.0f;
    /// The share of the radius that a long name may lose.
    float autoAdjustRadiusPercentage = 0.5f;
    /// The share of the spacing that a long name keeps.
    float autoAdjustSpacingPercentage = 0.9f;
};

/// All elements of a uniform's lettering, laid out as the jersey and the pants read them.
class LetterPrintPanel : public engine::Component {
public:
    void SetupPanel(const PlayerData& playerData, const UniformInfo& uniformInfo);
    /// Letters every element for the uniform in `font`, its numbers in the uniform's second font if it has one.
    void UpdateLetterPrintElements(const UniformInfo& uniformInfo, const std::shared_ptr<LetteringFont>& font,
                                   bool noLettering, const std::string& nameStr, const std::string& numberStr);
    /// Hides a disabled element, which keeps its mesh; otherwise shows it and makes its text in the font.
    static void UpdateLetterPrintElement(LetterPrint& element, std::shared_ptr<LetteringFont> font,
                                         std::shared_ptr<engine::Texture> fontDiffuse, bool isEnabled,
                                         const std::string& text);
    /// The same after taking the uniform's values for the element.
    static void UpdateLetterPrintElement(LetterPrint& element, std::shared_ptr<LetteringFont> font,
                                         std::shared_ptr<engine::Texture> fontDiffuse, bool isEnabled,
                                         const std::string& text, const LetteringValues& values);
    LetterPrint* GetLetterPrintType(eUniformLetteringType type) const;
    // These do nothing for a type that no element carries.
    void SetMesh(eUniformLetteringType type, std::shared_ptr<engine::Mesh> mesh) const;
    void SetFont(eUniformLetteringType type, std::shared_ptr<LetteringFont> font) const;
    void SetFontTexture(eUniformLetteringType type, std::shared_ptr<engine::Texture> texture) const;
    /// Makes this panel show what the other's elements do.
    void CopyPanelMeshes(std::span<LetterPrint* const> elements) const;

private:
    ENGINE_DESCRIBED(LetterPrintPanel);

    std::vector<engine::Ref<LetterPrint>> letterPrintElements;
};

}  // namespace game
