#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/ui/text/label.h"

namespace engine {
struct UiTriangle;
}  // namespace engine

namespace game {

/// A label that lays a text which does not fit along a cubic curve, given by four nodes.
class CurvedUILabel : public engine::Label {
public:
    ENGINE_NESTED_ENUM(CurvedOverflow, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight, CurveContent);
    ENGINE_NESTED_ENUM(Crispness, Never, OnDesktop, Always);

    static constexpr int kLargestFontSize = 256;
    static constexpr int kDefaultFontSize = 16;

    using ControlPoints = std::array<engine::Vec2, 4>;

    /// A text too long for the label is never made smaller: it is bent along the curve or left as it is.
    CurvedUILabel();

    /// `ResizeFreely` makes the label as large as its text and `ResizeHeight` as high, in even units; a label pinned
    /// on those sides keeps its size instead. No mode makes the text smaller.
    CurvedOverflow overflowMethod = CurvedOverflow::ShrinkContent;
    /// Spreads the glyphs along the curve; also the step by which it widens for a longer text.
    float curveOffset = 0.0f;
    /// The step by which the curve rises for a longer text.
    float heightOffset = 0.0f;
    /// For a curve that bulges upwards.
    bool invert = false;

    /// Our fonts are all drawn from outlines, so a label is drawn crisp when it is asked to be always.
    Crispness keepCrispWhenShrunk = Crispness::OnDesktop;
    bool KeepCrisp() const { return keepCrispWhenShrunk == Crispness::Always; }

    /// In whole points, from 0 to 256.
    int TextSize() const { return static_cast<int>(FontSize()); }
    void SetTextSize(int size);
    /// What the label shows for a progress bar (two decimals) and for a share (a whole percentage).
    void ShowProgress(float value);
    void ShowPercent(float share);
    /// What the label shows for a popup list: its value, or the current language's text for it when the list is
    /// localised.
    void ShowSelection(const std::string& value, bool isLocalized);

    /// Where each drawn character of the text sits, in the label's own units: the middle of its advance on its
    /// baseline, in drawing order (markup takes no place).
    std::vector<engine::Vec2> CharacterPositions() const;
    /// The drawn character at a point of the label, or 0 when nothing is drawn. A precise search takes the character
    /// whose box (its advance, the height of its line) holds the point, or the box nearest it; otherwise the
    /// character whose middle is nearest, on the nearest line first, as a caret moves through text.
    int GetCharacterIndexAtPosition(engine::Vec2 localPoint, bool precise) const;
    int GetCharacterIndexAtWorldPosition(engine::Vec3 worldPoint, bool precise) const;
    /// Searches as a caret does.
    int GetCharacterIndex(engine::Vec2 localPoint) const { return GetCharacterIndexAtPosition(localPoint, false); }
    int GetCharacterIndexAtWorldPoint(engine::Vec3 worldPoint) const {
        return GetCharacterIndexAtWorldPosition(worldPoint, false);
    }
    /// Moves a caret by a key: the arrows go a line up or down, Home and End to the ends of the line. When the key
    /// moves nothing, Up and Home give the start of the text, Down and End its end, and any other key keeps the index.
    int GetCharacterIndex(int currentIndex, engine::Key key) const;
    /// The word and the link of the character precisely under a point.
    std::optional<std::string> GetWordAtPosition(engine::Vec2 localPoint) const;
    std::optional<std::string> GetWordAtWorldPosition(engine::Vec3 worldPoint) const;
    std::optional<std::string> GetUrlAtPosition(engine::Vec2 localPoint) const;
    std::optional<std::string> GetUrlAtWorldPosition(engine::Vec3 worldPoint) const;
    /// Fills the caret before character `end` and, when `start` differs from it and there is a highlight mesh, one
    /// quad over each character between the two. Both meshes are emptied first.
    void PrintOverlay(int start, int end, engine::UiMesh& caret, engine::UiMesh* highlight, engine::Color caretColor,
                      engine::Color highlightColor) const;
    /// The first character from which the rest of a plain text fits the label's width on one line.
    int CalculateOffsetToFit(std::string_view text) const;
    /// Breaks a text, markup kept, into the lines the label would print within its width and `height`; true when all
    /// of it fits.
    bool Wrap(std::string_view text, std::string& final, float height = 1'000'000.0f) const;

    /// These count in bytes of the text as it was set, and give nothing outside a word or a link.
    std::optional<std::string> GetWordAtCharacterIndex(int index) const;
    std::optional<std::string> GetUrlAtCharacterIndex(int index) const;

    /// The four nodes that shape the curve, 0 to 3; null for another index or a node that is not set.
    engine::Node* ControlNode(int index) const;

    /// A glyph's corners: lower left, upper left, upper right, lower right.
    using Quad = std::array<engine::Vec2, 4>;

    /// Two triangles make a glyph.
    void Bend(std::span<engine::UiTriangle> triangles, const ControlPoints& points) const;
    /// Puts glyph `number` (from 1) of a text drawn with `vertexCount` corners, four a glyph, on the curve and turns it
    /// along it.
    void TransformLetter(Quad& quad, int number, int vertexCount, const ControlPoints& points) const;
    /// The middle of the glyph's bottom edge across and of its left edge up, so that a slanted glyph stands on the
    /// curve by its foot.
    static engine::Vec2 FindVertexCenter(const Quad& quad);
    static engine::Vec2 TranslateVertex(engine::Vec2 vertex, engine::Vec2 center, engine::Vec2 newCenter);
    /// Counter-clockwise for a positive angle, in degrees.
    static engine::Vec2 RotateVertex(engine::Vec2 vertex, engine::Vec2 center, float angle);
    static engine::Vec2 GetBezierPoint(float t, const ControlPoints& p);
    static engine::Vec2 GetBezierDerivative(float t, const ControlPoints& p);
    /// The curve's points at t = i / segments, for i from 0 to segments - 1.
    static std::vector<engine::Vec2> GetDrawingPoints(const ControlPoints& p, int segments);
    /// For placing the control nodes: draws the curve in red over the scene for one frame, through its drawing points
    /// and on to its end.
    void renderBezierCurve(const ControlPoints& p, int segments) const;

    void Fill(engine::UiMesh& mesh, engine::Vec4 color) const override;
    void OnEnable() override;
    void OnUpdate() override;

protected:
    engine::Vec2 NaturalSize() const override;

private:
    ENGINE_DESCRIBED(CurvedUILabel);

    bool MustCurve() const;
    void FollowOverflow();

    engine::Ref<engine::Node> b0;
    engine::Ref<engine::Node> b1;
    engine::Ref<engine::Node> b2;
    engine::Ref<engine::Node> b3;
    std::optional<int> lastSize;
};

struct VexaUniformLabelInfo {
    int HSpacing() const { return static_cast<int>(shadowDistance.x + 2.0f * (outlineTickness1 + outlineTickness2)); }

    std::string key;
    engine::Color color = engine::kClear;
    int fontSize = 0;
    engine::Vec2 offset{0.0f};
    bool outline1 = false;
    engine::Color outlineColor1 = engine::kBlack;
    float outlineTickness1 = 0.0f;
    bool outline2 = false;
    engine::Color outlineColor2 = engine::kBlack;
    float outlineTickness2 = 0.0f;
    bool shadow = false;
    engine::Color shadowColor = engine::kBlack;
    engine::Vec2 shadowDistance{0.0f};
};

/// Lettering made of a curved label, with copies of it for an outline and a shadow.
struct UniformLabel {
    /// Eight copies of the main label under the panel, drawn at the given depth and behind the main label.
    static std::vector<engine::Ref<CurvedUILabel>> CreateOutline(engine::Node& panel, const CurvedUILabel& mainLabel,
                                                                 int depth);
    void Apply(const VexaUniformLabelInfo& info, const std::string& font, const std::string& text) const;

    engine::Ref<CurvedUILabel> mainLabel;
    std::vector<engine::Ref<CurvedUILabel>> outline1;
    engine::Ref<CurvedUILabel> shadow;
};

}  // namespace game
