#include "game/characters/lettering/curved_ui_label.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include <fmt/format.h>

#include "engine/core/registry.h"
#include "engine/core/strings.h"
#include "engine/core/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_mesh.h"

namespace game {

ENGINE_TYPE(CurvedUILabel, engine::Label) {
    type.Field("overflowMethod", &CurvedUILabel::overflowMethod);
    type.Field("b0", &CurvedUILabel::b0);
    type.Field("b1", &CurvedUILabel::b1);
    type.Field("b2", &CurvedUILabel::b2);
    type.Field("b3", &CurvedUILabel::b3);
    type.Field("curveOffset", &CurvedUILabel::curveOffset);
    type.Field("heightOffset", &CurvedUILabel::heightOffset);
    type.Field("invert", &CurvedUILabel::invert);
    type.Field("keepCrispWhenShrunk", &CurvedUILabel::keepCrispWhenShrunk);
}

void CurvedUILabel::SetTextSize(int size) {
    SetFontSize(static_cast<float>(std::clamp(size, 0, kLargestFontSize)));
}

void CurvedUILabel::ShowProgress(float value) {
    SetText(fmt::format("{:.2f}", value));
}

void CurvedUILabel::ShowPercent(float share) {
    SetText(fmt::format("{}%", static_cast<int>(std::lround(share * 100.0f))));
}

engine::Node* CurvedUILabel::ControlNode(int index) const {
    const std::array<const engine::Ref<engine::Node>*, 4> nodes{&b0, &b1, &b2, &b3};
    return index >= 0 && index < std::ssize(nodes) ? nodes[static_cast<std::size_t>(index)]->Get() : nullptr;
}

bool CurvedUILabel::MustCurve() const {
    return overflowMethod == CurvedOverflow::CurveContent && b0 && b1 && b2 && b3 &&
           (Overflows() || Layout().fontSize < FontSize());
}

void CurvedUILabel::OnUpdate() {
    if (!MustCurve()) {
        return;
    }
    const int size = engine::CountCharacters(Text());
    const int previous = std::exchange(lastSize, size).value_or(size);
    if (size == previous) {
        return;
    }
    const auto move = [&](engine::Node& point, float right, float up) {
        point.SetLocalPosition(point.LocalPosition() +
                               engine::Vec3(right, up + heightOffset, 0.0f) * (size > previous ? 1.0f : -1.0f));
    };
    move(*b0, -curveOffset, 0.0f);
    move(*b1, 0.0f, curveOffset);
    move(*b2, 0.0f, curveOffset);
    move(*b3, curveOffset, 0.0f);
}

void CurvedUILabel::Fill(engine::UiMesh& mesh, engine::Vec4 color) const {
    const size_t first = mesh.Triangles().size();
    Label::Fill(mesh, color);
    if (MustCurve()) {
        Bend(std::span(mesh.Triangles()).subspan(first),
             {engine::Vec2(b0->LocalPosition()), engine::Vec2(b1->LocalPosition()), engine::Vec2(b2->LocalPosition()),
              engine::Vec2(b3->LocalPosition())});
    }
}

void CurvedUILabel::Bend(std::span<engine::UiTriangle> triangles, const ControlPoints& points) const {
    const size_t glyphs = triangles.size() / 2;
    const auto count = static_cast<float>(glyphs);
    for (size_t glyph = 0; glyph < glyphs; ++glyph) {
        const auto before = static_cast<float>(glyph);
        const float t = (before + 1.0f) * (1.0f - 1.0f / count) / count + curveOffset * (1.0f - 2.0f * before / count);
        const engine::Vec2 place = GetBezierPoint(t, points);
        const bool isOnTheLeft = place.x < (points.front().x + points.back().x) / 2.0f;
        const float degrees = engine::Angle(GetBezierDerivative(t, points), engine::Vec2(1.0f, 0.0f)) *
                              (isOnTheLeft != invert ? -1.0f : 1.0f);
        const engine::Quat turn = engine::AngleAxis(degrees, engine::kForward);

        // Either half of a rectangle reaches all four of its sides.
        const auto& corners = triangles[2 * glyph].corners;
        engine::Bounds box{engine::Vec3(corners[0].position, 0.0f)};
        box.Include(engine::Vec3(corners[1].position, 0.0f));
        box.Include(engine::Vec3(corners[2].position, 0.0f));
        for (engine::UiTriangle& half : triangles.subspan(2 * glyph, 2)) {
            for (engine::UiVertex& corner : half.corners) {
                corner.position = place + engine::Vec2(turn * (engine::Vec3(corner.position, 0.0f) - box.center));
            }
        }
    }
}

engine::Vec2 CurvedUILabel::GetBezierPoint(float t, const ControlPoints& p) {
    const float s = 1.0f - t;
    return s * s * s * p[0] + 3.0f * s * s * t * p[1] + 3.0f * s * t * t * p[2] + t * t * t * p[3];
}

engine::Vec2 CurvedUILabel::GetBezierDerivative(float t, const ControlPoints& p) {
    const float s = 1.0f - t;
    return engine::Normalized(3.0f * s * s * (p[1] - p[0]) + 6.0f * s * t * (p[2] - p[1]) +
                              3.0f * t * t * (p[3] - p[2]));
}

std::optional<std::string> CurvedUILabel::GetWordAtCharacterIndex(int index) const {
    if (index < 0 || index >= std::ssize(Text())) {
        return std::nullopt;
    }
    const size_t start = Text().find_last_of(" \n", index) + 1;
    const size_t end = std::min(Text().find_first_of(" \n,.", index), Text().size());
    if (end <= start) {
        return std::nullopt;
    }
    static const std::regex kMarkup(R"(\[[^\]]*\])");
    return std::regex_replace(Text().substr(start, end - start), kMarkup, "");
}

std::optional<std::string> CurvedUILabel::GetUrlAtCharacterIndex(int index) const {
    constexpr std::string_view kOpening = "[url=";
    constexpr std::string_view kClosing = "[/url]";
    const bool isInside = index >= 0 && index + std::ssize(kClosing) < std::ssize(Text());
    const size_t opening = isInside ? Text().rfind(kOpening, index) : std::string::npos;
    const size_t end = Text().find(']', opening);
    if (end == std::string::npos || Text().find(kClosing, end) < static_cast<size_t>(index)) {
        return std::nullopt;
    }
    return Text().substr(opening + kOpening.size(), end - opening - kOpening.size());
}

std::vector<engine::Ref<CurvedUILabel>> UniformLabel::CreateOutline(engine::Node& panel, const CurvedUILabel& mainLabel,
                                                                    int depth) {
    constexpr int kOutlineCopies = 8;
    std::vector<engine::Ref<CurvedUILabel>> copies;
    for (int copy = 0; copy < kOutlineCopies; ++copy) {
        copies.emplace_back(engine::Instantiate(mainLabel, &panel));
        copies.back()->SetDepth(depth);
        copies.back()->GetNode().SetSiblingIndex(0);
    }
    return copies;
}

void UniformLabel::Apply(const VexaUniformLabelInfo& info, const std::string& font, const std::string& text) const {
    const auto set = [&](CurvedUILabel& label, bool isShown, engine::Color color) {
        label.SetFontName(font);
        label.SetText(isShown ? engine::Replace(text, "'", ",") : "");
        label.SetColor(color);
        label.SetTextSize(info.fontSize);
        label.SetHeight(static_cast<float>(info.fontSize));
        label.SetSpacing({static_cast<float>(info.HSpacing()), label.Spacing().y});
    };
    set(*mainLabel, true, info.color);
    for (const auto& copy : outline1) {
        set(*copy, info.outline1, info.outlineColor1);
    }
    set(*shadow, info.shadow, info.shadowColor);
}

}  // namespace game
