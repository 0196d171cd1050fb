/*
 * Keeps a picture as a decoded image, or as something that can produce one: encoded bytes, a file,
 * a paint function or one opacity byte per pixel. Pixels makes the image on demand and caches it,
 * while both forms of SetPixels drop the earlier sources and so make the new pixels the only
 * truth. Changes to a part also widen a range of stale rows for the graphics device. Render
 * textures and arrays take just their shape and counts from JSON.
 */
#include "engine/render/materials/texture.h"

#include <algorithm>

#include "engine/assets/asset_loader.h"
#include "engine/core/data/registry.h"
#include "engine/render/gpu/gpu_texture.h"

namespace engine {
namespace {

constexpr int kLargestTextureSide = 8192;
constexpr int kMostSlices = 256;
constexpr int kMostSamples = 16;
constexpr int kAlphaByte = 3;

std::shared_ptr<Asset> LoadTextureFile(const AssetFile& file) {
    return std::make_shared<Texture>(file);
}

std::vector<std::uint8_t> ReadEncoded(const AssetFile& file) {
    const std::string bytes = file.ReadBytes();
    return {bytes.begin(), bytes.end()};
}

const AssetLoader kPngLoader(".png", &LoadTextureFile);
const AssetLoader kJpegLoader(".jpg", &LoadTextureFile);

int ReadTextureCount(const Json& json, std::string_view key, int most, ReadContext& context) {
    const ReadContext::Scope scope(context, key);
    const Json* value = json.Find(key);
    // An absent count is 1, whatever the object held before; a present one must lie between 1 and
    // the given limit.
    return value == nullptr ? 1 : static_cast<int>(detail::ReadInteger(*value, 1, most, context));
}

}  // namespace

ENGINE_TYPE(RenderTexture, Asset) {}

ENGINE_TYPE(TextureArray, Asset) {}

Texture::Texture(Image image, TextureOptions options) : _options(options) {
    SetPixels(std::move(image));
}

Texture::Texture(std::vector<std::uint8_t> encoded, TextureOptions options)
    : _options(options), _encoded(std::move(encoded)) {
    // Only the size is taken now; decoding waits for Pixels.
    const glm::ivec2 size = Image::Measure(_encoded);
    _width = size.x;
    _height = size.y;
}

Texture::Texture(AssetFile file, TextureOptions options) : Texture(ReadEncoded(file), options) {
    // Many pictures that are loaded are never drawn: the file is read again when the pixels are needed. Assigning a
    // new list, unlike clearing, lets the bytes go.
    _encoded = std::vector<std::uint8_t>();
    // The delegated constructor has finished reading the file by now, so it can be moved from.
    _file = std::make_unique<AssetFile>(std::move(file));
}

Texture::Texture(int width, int height, TextureOptions options)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _options(options) {}

Texture::Texture(int width, int height, std::function<Image()> paint, TextureOptions options)
    : Texture(width, height, options) {
    _paint = std::move(paint);
}

// Defined here because the unique_ptr members need complete types, which the header only declares.
Texture::~Texture() = default;

const Image& Texture::Pixels() const {
    // The sources are kept after decoding, so an image that has been let go can be made again by
    // the same branch.
    if (_image.IsEmpty() && !_encoded.empty()) {
        _image = Image::Decode(_encoded);
        _isOpaque = _image.IsOpaque();
    } else if (_image.IsEmpty() && _file) {
        _image = Image::Decode(ReadEncoded(*_file));
        _isOpaque = _image.IsOpaque();
    } else if (_image.IsEmpty() && _paint) {
        _image = _paint();
        _isOpaque = _image.IsOpaque();
    }
    if (_image.IsEmpty() && _options.coverage) {
        _image = Image(_width, _height, kWhite.WithAlpha(0.0f));
        // The list can be shorter than the picture; pixels beyond its end keep the alpha of 0 set
        // above.
        for (std::size_t i = 0; i < _coverage.size(); ++i) {
            _image.pixels[i * Image::kBytesPerPixel + kAlphaByte] = _coverage[i];
        }
    }
    return _image;
}

void Texture::SetPixels(Image image) {
    // An old source left in place would bring back the former picture as soon as the image became
    // empty.
    _encoded.clear();
    _file.reset();
    _paint = nullptr;
    _width = image.width;
    _height = image.height;
    _gpu.reset();
    // Must come before the image is moved from below.
    _isOpaque = !_options.coverage && image.IsOpaque();
    if (!_options.coverage) {
        _image = std::move(image);
        return;
    }
    _image = {};
    _coverage.resize(image.pixels.size() / Image::kBytesPerPixel);
    for (std::size_t i = 0; i < _coverage.size(); ++i) {
        _coverage[i] = image.pixels[i * Image::kBytesPerPixel + kAlphaByte];
    }
    // A page that is filled from the top keeps no clear rows below what it covers.
    const auto lastCovered =
        std::find_if(_coverage.rbegin(), _coverage.rend(), [](std::uint8_t alpha) { return alpha != 0; });
    // Rounds up to whole rows. With a width of 4 and the last covered pixel at index 5, (6 + 3) /
    // 4 keeps 2 rows, or 8 bytes; a wholly clear picture keeps none.
    const std::size_t rows = (static_cast<std::size_t>(_coverage.rend() - lastCovered) + _width - 1) / _width;
    _coverage.resize(rows * _width);
    _coverage.shrink_to_fit();
}

void Texture::SetPixels(int x, int y, const Image& part) {
    if (_options.coverage) {
        // The cached image no longer matches the coverage, so Pixels has to build it anew.
        _image = {};
        const std::size_t endRow = std::clamp(y + part.height, 0, _height);
        // Only grows the list, and new rows start clear. In a picture 8 rows high, a part 4 rows
        // high at y = 6 ends at row 8, not 10.
        _coverage.resize(std::max(_coverage.size(), endRow * _width));
        for (int row = std::max(y, 0); row < std::min(y + part.height, _height); ++row) {
            // Clips the part to the picture: with x = -2, column 0 receives the part's column 2.
            for (int column = std::max(x, 0); column < std::min(x + part.width, _width); ++column) {
                _coverage[static_cast<std::size_t>(row) * _width + column] =
                    part.pixels[(static_cast<std::size_t>(row - y) * part.width + (column - x)) *
                                    Image::kBytesPerPixel +
                                kAlphaByte];
            }
        }
    } else {
        // Decodes the present picture before its sources are dropped; otherwise everything outside
        // the part would be lost.
        Pixels();
        _encoded.clear();
        _file.reset();
        _paint = nullptr;
        _image.Paste(part, x, y);
        // Can turn false but not back to true, even if the part covers the last clear pixel.
        _isOpaque = _isOpaque && part.IsOpaque();
    }
    // The stale rows form one half-open range, empty when its start reaches its end. From 0 and 0,
    // a part 2 rows high at row 3 gives 3 to 5; another at row 8 widens it to 3 to 10, including
    // the unchanged rows between.
    const bool wasFresh = _firstStaleRow >= _endStaleRow;
    _firstStaleRow = std::max(wasFresh ? y : std::min(_firstStaleRow, y), 0);
    _endStaleRow = std::min(std::max(_endStaleRow, y + part.height), _height);
}

void Texture::ReadShape(const Json& json, ReadContext& context) {
    _width = ReadTextureCount(json, "width", kLargestTextureSide, context);
    _height = ReadTextureCount(json, "height", kLargestTextureSide, context);
    // When absent, the constructor's choice stands: by default false for a render texture and true
    // for an array.
    _options.mipmaps = json.Get("mipmaps", _options.mipmaps);
}

// Clamping is fixed here, as Read accepts no "clamp" key. The constructor only raises samples to
// 1, while Read also enforces an upper limit.
RenderTexture::RenderTexture(int width, int height, bool mipmaps, int samples)
    : Texture(width, height, {.mipmaps = mipmaps, .clamp = true}), _samples(std::max(samples, 1)) {}

void RenderTexture::Read(const Json& json, ReadContext& context) {
    context.AllowOnly(json, {"type", "width", "height", "mipmaps", "samples"});
    ReadShape(json, context);
    _samples = ReadTextureCount(json, "samples", kMostSamples, context);
}

TextureArray::TextureArray(int width, int height, int slices, bool mipmaps)
    : Texture(width, height, {.mipmaps = mipmaps, .clamp = true}), _slices(std::max(slices, 1)) {}

void TextureArray::Read(const Json& json, ReadContext& context) {
    // Names the shape keys as well, since ReadShape does not check for unknown ones itself.
    context.AllowOnly(json, {"type", "width", "height", "mipmaps", "slices"});
    ReadShape(json, context);
    _slices = ReadTextureCount(json, "slices", kMostSlices, context);
}

}  // namespace engine
