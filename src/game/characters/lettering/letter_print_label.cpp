/*
 * Shows a text as lettering and makes it again when a setting changes. OnUpdate compares the
 * current settings with those the last GenerateText remembered; GenerateText builds a LetterRow,
 * lets the subclass place the letters through AdjustLetters, and puts the mesh on a child node.
 * The arch tightens its row towards a width, while the flat one shifts it by its justification.
 */
#include "game/characters/lettering/letter_print_label.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace game {

ENGINE_TYPE(LetterPrintLabel, engine::Component) {
    ENGINE_FIELD(font);
    ENGINE_FIELD(label);
    ENGINE_FIELD(sizing);
    ENGINE_FIELD(tracking);
    ENGINE_FIELD(spaceWidth);
}

namespace {

constexpr std::string_view kShownObjectName = "Generated Mesh";

}  // namespace

ENGINE_TYPE(LetterPrintArch, LetterPrintLabel) {
    ENGINE_FIELD(radius);
    ENGINE_FIELD(containerWidth);
}

ENGINE_TYPE(LetterPrintFlat, LetterPrintLabel) {
    ENGINE_FIELD(justification);
}

void LetterPrintLabel::GenerateText(const std::string& text) {
    label = text.empty() ? " " : text;
    // Remembered after the blank has replaced an empty text, so the next OnUpdate finds nothing
    // changed and does not make the mesh every frame.
    _shownSettings = {label, sizing, tracking, spaceWidth, Shape()};
    LetterRow row = LetterRow::SetupLetters(label, font.get(), tracking, spaceWidth);
    AdjustLetters(row);
    engine::MeshRenderer& renderer = ShownRenderer();
    renderer.SetSharedMesh(row.ConstructMesh());
    renderer.SetSharedMaterial(font ? font->material : nullptr);
    renderer.SetCastShadows(engine::ShadowCasting::Off);
    renderer.SetReceiveShadows(false);
}

engine::MeshRenderer& LetterPrintLabel::ShownRenderer() {
    // The letters go on a child of their own, so that whatever else an author placed under the label keeps its mesh.
    engine::Node* shown = nullptr;
    // If several children bear the name, the last one is used.
    for (engine::Node* child : GetNode().Children()) {
        if (child->Name() == kShownObjectName) {
            shown = child;
        }
    }
    if (shown == nullptr) {
        shown = engine::CreateNode(std::string(kShownObjectName), &GetNode());
    }
    shown->SetLayer(GetNode().Layer());
    shown->SetLocalPosition(engine::kZero);
    return *shown->GetOrAddComponent<engine::MeshRenderer>();
}

void LetterPrintLabel::SetFontTexture(std::shared_ptr<engine::Texture> texture) const {
    if (font) {
        font->SetTexture(std::move(texture));
    }
}

void LetterPrintLabel::OnUpdate() {
    if (_shownSettings != std::tuple(label, sizing, tracking, spaceWidth, Shape())) {
        GenerateText(label);
    }
}

void LetterPrintArch::AdjustLetters(LetterRow& row) const {
    constexpr int kTightenings = 20;
    constexpr float kRadiusStep = 0.2f;
    if (containerWidth <= 0.0f) {
        // With no room to fit in, the arch shows nothing rather than a straight row in place of the arch.
        for (Letter& letter : row.letters) {
            letter.up = engine::Vec2(0.0f);
        }
        return;
    }
    const LetterRow straight = row;
    // Each try starts from the untouched row, because Center and Bend change it in place. Step 5
    // leaves 1 - 5 / 20 = 0.75 of the spread and takes 1 off the radius. If no step fits, the row
    // of step 20 stays.
    for (int step = 0; step <= kTightenings; ++step) {
        row = straight;
        row.Center(sizing, 1.0f - static_cast<float>(step) / kTightenings);
        row.Bend(radius - kRadiusStep * static_cast<float>(step));
        if (std::abs(row.letters.front().center.x) <= containerWidth / 2.0f) {
            return;
        }
    }
}

void LetterPrintFlat::AdjustLetters(LetterRow& row) const {
    row.Center(sizing);
    for (Letter& letter : row.letters) {
        // A row of length 4 moves 2 to the left for a justification of 1, 2 to the right for -1,
        // and stays centred for 0.
        letter.center.x -= row.length * justification / 2.0f;
    }
}

}  // namespace game
