#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), the top row first.
struct Image {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill = {0.0f, 0.0f, 0.0f, 0.0f});

    /// Reads PNG or JPEG. Throws std::runtime_error for anything else.
    static Image Decode(std::span<const std::uint8_t> bytes);
    /// The width and height of an encoded picture, without decoding it.
    static glm::ivec2 Measure(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodePng() const;
    void SavePng(const std::filesystem::path& path) const;

    bool IsEmpty() const { return pixels.empty(); }
    /// Whether it has pixels and every one of them is wholly opaque.
    bool IsOpaque() const;
    /// `y` counts down from the top. A place outside the picture reads as the nearest edge, and is not written.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Copies another picture over this one, with its top-left corner at (x, y).
    void Paste(const Image& source, int x, int y);
    Image Cropped(int x, int y, int columns, int rows) const;
    Image Resized(int columns, int rows) const;
    void FlipVertically();
};

/// Gives the pixels of one row of a picture, the top row being 0. Rows are asked for in order, and may be asked for
/// again from the top.
using PngRowReader = std::function<void(int row, std::span<std::uint8_t> pixels)>;

/// The PNG of a picture that need not be in memory as a whole: `Image::EncodePng` of the picture that the rows make.
std::vector<std::uint8_t> EncodePngRows(int width, int height, const PngRowReader& readRow);

}  // namespace engine
