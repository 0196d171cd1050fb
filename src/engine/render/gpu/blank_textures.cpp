/*
 * Makes the images that stand in for a shader's unset textures: single texels of a plain colour,
 * or a noise tile computed pixel by pixel. GpuDevice::BlankFor keeps a texture of each, so it asks
 * for a kind only once.
 */
#include "engine/render/gpu/blank_textures.h"

#include <stb/stb_perlin.h>

namespace engine {
namespace {

constexpr int kNoiseTilePixels = 256;
constexpr int kNoiseOctaves = 5;
constexpr int kNoiseCoarsestCells = 4;

float CloudyNoise(Vec2 uv, int channel) {
    float sum = 0.5f;
    float amplitude = 0.5f;
    for (int octave = 0, cells = kNoiseCoarsestCells; octave < kNoiseOctaves; ++octave, cells *= 2) {
        // Channels lie 17 apart and the octaves of one span only 12.4, so no two read the same
        // slice of the noise.
        const float depth = 0.37f + 3.1f * octave + 17.0f * channel;
        // Wrapping at the cell count lets the tile repeat without a seam. stb_perlin needs a power
        // of two there, as 4, 8, 16, 32 and 64 are.
        sum += amplitude * stb_perlin_noise3(uv.x * cells, uv.y * cells, depth, cells, cells, 0);
        amplitude *= 0.5f;
    }
    return sum;
}

Image MakeNoiseTile() {
    Image image(kNoiseTilePixels, kNoiseTilePixels);
    for (int y = 0; y < kNoiseTilePixels; ++y) {
        for (int x = 0; x < kNoiseTilePixels; ++x) {
            const Vec2 uv = Vec2(x, y) / static_cast<float>(kNoiseTilePixels);
            image.SetPixel(x, y, {CloudyNoise(uv, 0), CloudyNoise(uv, 1), CloudyNoise(uv, 2), 1.0f});
        }
    }
    return image;
}

}  // namespace

Image MakeBlankImage(BlankTexture kind) {
    switch (kind) {
        case BlankTexture::white:
            return {1, 1, kWhite};
        case BlankTexture::black:
            return {1, 1, kBlack};
        case BlankTexture::grey:
            return {1, 1, kGray};
        case BlankTexture::clear:
            return {1, 1, kClear};
        case BlankTexture::normal:
            // The usual encoding of the direction (0, 0, 1), an unbent surface.
            return {1, 1, Color{0.5f, 0.5f, 1.0f, 1.0f}};
        case BlankTexture::noise:
            return MakeNoiseTile();
    }
    return {};
}

}  // namespace engine
