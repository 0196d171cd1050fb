#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/scene/component.h"
#include "game/characters/records/letter_layout.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

/// A row of letters for authoring, which lays itself out again whenever a setting has changed.
class LetterPrintLabel : public engine::Component {
public:
    void GenerateText(const std::string& text);
    void SetFont(std::shared_ptr<LetteringFont> newFont) { font = std::move(newFont); }
    void SetFontTexture(std::shared_ptr<engine::Texture> texture) const;
    void OnUpdate() override;

protected:
    virtual void AdjustLetters(LetterRow& row) const = 0;
    /// The subclass's own settings.
    virtual engine::Vec2 Shape() const = 0;

    std::string label = "ABCD";
    /// The letters' scale.
    float sizing = 3.0f;

private:
    ENGINE_DESCRIBED(LetterPrintLabel);

    /// The renderer of the label's "Generated Mesh" child, the last one if there are several, made if there is none.
    engine::MeshRenderer& ShownRenderer();

    std::shared_ptr<LetteringFont> font;
    /// The gap after every letter but the last.
    float tracking = 0.2f;
    /// The width of a space.
    float spaceWidth = 0.15f;
    std::optional<std::tuple<std::string, float, float, float, engine::Vec2>> _shownSettings;
};

/// An arch that tightens until it fits its container.
class LetterPrintArch : public LetterPrintLabel {
public:
    LetterPrintArch() { label = "VOZAZEZI MAN"; }

protected:
    void AdjustLetters(LetterRow& row) const override;
    engine::Vec2 Shape() const override { return {radius, containerWidth}; }

private:
    ENGINE_DESCRIBED(LetterPrintArch);

    /// The arch's radius.
    float radius = 2.5f;
    /// The width that the arch must fit in.
    float containerWidth = 4.0f;
};

class LetterPrintFlat : public LetterPrintLabel {
protected:
    void AdjustLetters(LetterRow& row) const override;
    engine::Vec2 Shape() const override { return {justification, 0.0f}; }

private:
    ENGINE_DESCRIBED(LetterPrintFlat);

    /// -1 puts the left end at the origin, and 1 the right.
    float justification = 0.0f;
};

}  // namespace game
