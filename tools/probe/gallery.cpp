/*
 * Lays out captioned pictures in a grid and writes them as one PNG. Add scales each picture at
 * once and keeps the result, and Save works out the size of the sheet from the number of cells and
 * draws them row by row.
 */
#include "probe/gallery.h"

#include "bake/common/canvas.h"

namespace probe {
namespace {

constexpr float kCellGap = 6.0f;
constexpr float kCaptionHeight = 22.0f;
constexpr float kCaptionSize = 16.0f;
constexpr engine::Color kSheetColor = engine::Color::FromRgb(0x0B1B33);
constexpr engine::Color kCaptionColor = engine::Color::FromRgb(0xF5F7FA);

}  // namespace

// At least one column, because Save divides by this number.
ContactSheet::ContactSheet(int columns, int cellWidth, int cellHeight)
    : _columns(std::max(columns, 1)), _cellSize(cellWidth, cellHeight) {}

void ContactSheet::Add(const engine::Image& picture, std::string caption) {
    const engine::Vec2 size(picture.width, picture.height);
    // The smaller ratio keeps the proportions: 400 by 200 in a cell of 100 by 100 gives min(0.25,
    // 0.5), so 100 by 50. Smaller pictures are enlarged.
    const engine::Vec2 fitted = glm::round(size * std::min(_cellSize.x / size.x, _cellSize.y / size.y));
    _cells.push_back({picture.Resized(static_cast<int>(fitted.x), static_cast<int>(fitted.y)), std::move(caption)});
}

void ContactSheet::Save(const engine::Path& file) const {
    const int count = static_cast<int>(_cells.size());
    const engine::Vec2 pitch = _cellSize + engine::Vec2(kCellGap, kCaptionHeight);
    // The rows are rounded up: 7 pictures in 3 columns need (7 + 2) / 3 = 3.
    const engine::Vec2 size = pitch * engine::Vec2(_columns, (count + _columns - 1) / _columns) + kCellGap;
    bake::Canvas canvas(static_cast<int>(size.x), static_cast<int>(size.y), kSheetColor);

    for (int index = 0; index < count; ++index) {
        const auto& [picture, caption] = _cells[index];
        const engine::Vec2 corner = pitch * engine::Vec2(index % _columns, index / _columns) + kCellGap;
        const engine::Vec2 pictureSize(picture.width, picture.height);
        // Centred in its cell, on whole pixels.
        canvas.DrawImage(picture, glm::floor(corner + (_cellSize - pictureSize) / 2.0f), pictureSize);
        const engine::Vec2 captionCentre = corner + engine::Vec2(_cellSize.x / 2, _cellSize.y + kCaptionHeight / 2);
        canvas.Text(caption, captionCentre, {.font = bake::kBodyFont, .size = kCaptionSize, .maxWidth = _cellSize.x})
            .Fill(kCaptionColor);
    }
    engine::WriteFile(file, canvas.EncodePng());
}

}  // namespace probe
