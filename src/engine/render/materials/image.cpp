/*
 * Decodes, edits and saves pictures held as one tightly packed byte array. The pixel, paste, flip
 * and decode code finds its bytes through one offset function, which does no bounds checks, so
 * callers clamp, clip or reject coordinates first. Cropping and resizing leave the source alone
 * and fill a new image.
 */
#include "engine/render/materials/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/file.h"

namespace engine {
namespace {

constexpr int kLargestImageSide = 16384;
constexpr int kAlphaChannel = 3;

// Adding a half rounds to nearest, as the cast cuts off the fraction: 0.5 gives 127.5, then 128.
// Clamping first keeps the result within a byte.
std::uint8_t ChannelToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Widened before multiplying, so large pictures do not overflow an int. With `y` equal to the
// height and `x` 0, it gives the size of the whole picture.
std::size_t PixelOffset(const Image& image, int x, int y) {
    return (static_cast<std::size_t>(y) * image.width + x) * Image::kBytesPerPixel;
}

}  // namespace

Image::Image(int columns, int rows, Color fill) : width(columns), height(rows) {
    const std::uint8_t bytes[] = {ChannelToByte(fill.r), ChannelToByte(fill.g), ChannelToByte(fill.b),
                                  ChannelToByte(fill.a)};
    pixels.resize(static_cast<std::size_t>(columns) * rows * kBytesPerPixel);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = bytes[i % kBytesPerPixel];
    }
}

glm::ivec2 Image::Measure(std::span<const std::uint8_t> bytes) {
    glm::ivec2 size(0);
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr) == 0) {
        throw std::runtime_error("not a PNG or JPEG picture");
    }
    if (size.x > kLargestImageSide || size.y > kLargestImageSide) {
        throw std::runtime_error("the picture is too large");
    }
    return size;
}

Image Image::Decode(std::span<const std::uint8_t> bytes) {
    // Measured first, so an oversized picture is refused before memory is spent on its pixels.
    glm::ivec2 size = Measure(bytes);
    // The last argument asks for four channels whatever the file holds. The pointer frees the
    // buffer even if copying it throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, kBytesPerPixel),
        &stbi_image_free);
    if (!decoded) {
        throw std::runtime_error("the picture is damaged");
    }
    Image image;
    image.width = size.x;
    image.height = size.y;
    image.pixels.assign(decoded.get(), decoded.get() + PixelOffset(image, 0, image.height));
    return image;
}

void Image::SavePng(const std::filesystem::path& path) const {
    WriteFile(path, EncodePng());
}

bool Image::IsOpaque() const {
    for (std::size_t alpha = kBytesPerPixel - 1; alpha < pixels.size(); alpha += kBytesPerPixel) {
        if (pixels[alpha] != UINT8_MAX) {
            return false;
        }
    }
    return !IsEmpty();
}

Color Image::Pixel(int x, int y) const {
    // Without pixels there is no nearest edge, and the clamps below would have an upper bound
    // under their lower one.
    if (IsEmpty()) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    const std::uint8_t* pixel = &pixels[PixelOffset(*this, std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1))];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    std::uint8_t* pixel = &pixels[PixelOffset(*this, x, y)];
    pixel[0] = ChannelToByte(color.r);
    pixel[1] = ChannelToByte(color.g);
    pixel[2] = ChannelToByte(color.b);
    pixel[3] = ChannelToByte(color.a);
}

// Overwrites, alpha included, without blending. Pasting 5 columns at x = -2 onto a wide picture
// gives `left` 0 and 3 columns, read from source column 2.
void Image::Paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    const int columns = std::min(x + source.width, width) - left;
    if (columns <= 0) {
        return;
    }
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::copy_n(&source.pixels[PixelOffset(source, left - x, row - y)], columns * kBytesPerPixel,
                    &pixels[PixelOffset(*this, left, row)]);
    }
}

Image Image::Cropped(int x, int y, int columns, int rows) const {
    Image part(columns, rows);
    // The negative offset brings (x, y) to the corner; parts outside the source stay transparent.
    part.Paste(*this, -x, -y);
    return part;
}

Image Image::Resized(int columns, int rows) const {
    Image resized(columns, rows);
    // Colours are filtered in linear light and weighted by alpha, so transparent pixels do not
    // tint the edges. The zero strides mean packed rows.
    stbir_resize_uint8_srgb(pixels.data(), width, height, 0, resized.pixels.data(), columns, rows, 0, kBytesPerPixel,
                            kAlphaChannel, 0);
    return resized;
}

void Image::FlipVertically() {
    // Stops at half, or rows would be swapped back; an odd middle row stays.
    for (int row = 0; row < height / 2; ++row) {
        std::uint8_t* upper = &pixels[PixelOffset(*this, 0, row)];
        std::swap_ranges(upper, upper + width * kBytesPerPixel, &pixels[PixelOffset(*this, 0, height - 1 - row)]);
    }
}

}  // namespace engine
