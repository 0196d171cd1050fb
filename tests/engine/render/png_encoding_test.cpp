/*
 * Compares the PNG bytes that Image::EncodePng gives with those of stb_image_write, byte for byte,
 * and decodes them again to see that size and pixels survive. Pictures() supplies the inputs, some
 * flat from the Image constructor and the rest filled byte by byte through Drawn(), while
 * LibraryPng() supplies the bytes to match. A separate test holds that a default-constructed image
 * throws instead of being encoded.
 */
#include <stb/stb_image_write.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/materials/image.h"
#include "gtest/gtest.h"

namespace engine {
namespace {

/// What stb_image_write writes of the picture at its default compression: the bytes that the game's pictures have
/// always had.
std::vector<std::uint8_t> LibraryPng(const Image& image) {
    std::vector<std::uint8_t> encoded;
    const auto append = [](void* target, void* data, int size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        auto& list = *static_cast<std::vector<std::uint8_t>*>(target);
        // Appending keeps the stream whole however many pieces the library hands over.
        list.insert(list.end(), bytes, bytes + size);
    };
    // The vector travels as the untyped context pointer, and a stride of 0 tells the library that
    // the rows lie back to back.
    stbi_write_png_to_func(append, &encoded, image.width, image.height, Image::kBytesPerPixel, image.pixels.data(), 0);
    return encoded;
}

Image Drawn(int width, int height, const std::function<std::uint8_t(int x, int y, int channel)>& byte) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < Image::kBytesPerPixel; ++channel) {
                // The cast comes first, so the whole index is computed as std::size_t and not as
                // int.
                image.pixels[(static_cast<std::size_t>(y) * width + x) * Image::kBytesPerPixel + channel] =
                    byte(x, y, channel);
            }
        }
    }
    return image;
}

struct Picture {
    std::string name;
    Image image;
};

std::vector<Picture> Pictures() {
    // The fixed seed gives the same noise on every run. The lambda advances this one generator by
    // reference, so the content of a noisy picture depends on which pictures were drawn before it.
    std::mt19937 random(7);
    const auto noise = [&random](int, int, int) { return static_cast<std::uint8_t>(random()); };
    std::vector<Picture> pictures;
    pictures.push_back({"one pixel", Image(1, 1, {0.2f, 0.4f, 0.6f, 0.8f})});
    pictures.push_back({"flat, with runs longer than a match", Image(64, 48, {1.0f, 0.5f, 0.0f, 1.0f})});
    pictures.push_back({"gradients in every channel", Drawn(53, 41, [](int x, int y, int channel) {
                            // The cast wraps at 256: x 52, y 40 and channel 2 make 356, stored as
                            // 100. Channel 3 falls only to 255 - 120 = 135.
                            return static_cast<std::uint8_t>(channel == 3 ? 255 - 3 * y : x * (channel + 1) + y * 5);
                        })});
    // Matches that reach back across the whole window, and a stream larger than what the writer holds at once.
    pictures.push_back({"a tile repeated over half a megabyte", Drawn(400, 330, [](int x, int y, int channel) {
                            // The tile is 37 by 23 pixels, and the last term alters its low two
                            // bits, so neighbouring tiles are alike but not equal.
                            return static_cast<std::uint8_t>(((x % 37) * 7 + (y % 23) * 11 + channel * 50) ^
                                                             ((x / 37 + y / 23) % 3));
                        })});
    pictures.push_back({"rows longer than the window", Drawn(9000, 3, [](int x, int y, int channel) {
                            // At four bytes a pixel a row takes 36000 bytes, more than the 32768
                            // that deflate can reach back.
                            return static_cast<std::uint8_t>((x / 3) % 200 + y + channel);
                        })});
    pictures.push_back({"a tall column", Drawn(1, 700, [](int, int y, int channel) {
                            return static_cast<std::uint8_t>(y % 11 == 0 ? channel * 60 : 255);
                        })});
    // The code would only make noise larger, so it is stored as it is.
    pictures.push_back({"noise", Drawn(97, 61, noise)});
    pictures.push_back({"noise over a flat half", Drawn(120, 90, [&](int x, int y, int channel) {
                            return y < 45 ? noise(x, y, channel) : static_cast<std::uint8_t>(90);
                        })});
    return pictures;
}

TEST(PngEncoding, APictureIsWrittenAsTheLibraryWritesItAndReadsBackAsItWas) {
    for (const Picture& picture : Pictures()) {
        SCOPED_TRACE(picture.name);
        const std::vector<std::uint8_t> encoded = picture.image.EncodePng();
        EXPECT_EQ(encoded, LibraryPng(picture.image));
        // The expectation above does not stop the test, so a stream that differs is still decoded,
        // which tells a different encoding from a broken one.
        const Image decoded = Image::Decode(encoded);
        EXPECT_EQ(decoded.width, picture.image.width);
        EXPECT_EQ(decoded.height, picture.image.height);
        EXPECT_EQ(decoded.pixels, picture.image.pixels);
    }
}

TEST(PngEncoding, AnEmptyPictureIsRefused) {
    EXPECT_THROW(Image().EncodePng(), std::runtime_error);
}

}  // namespace
}  // namespace engine
