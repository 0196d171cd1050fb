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

std::shared_ptr<Asset> LoadTextureFile(const AssetFile& file) {
    const std::string bytes = file.ReadBytes();
    return std::make_shared<Texture>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

const AssetLoader kPngLoader(".png", &LoadTextureFile);
const AssetLoader kJpegLoader(".jpg", &LoadTextureFile);

int ReadTextureCount(const Json& json, std::string_view key, int most, ReadContext& context) {
    const ReadContext::Scope scope(context, key);
    const Json* value = json.Find(key);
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
    const glm::ivec2 size = Image::Measure(_encoded);
    _width = size.x;
    _height = size.y;
}

Texture::Texture(int width, int height, TextureOptions options)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _options(options) {}

Texture::~Texture() = default;

const Image& Texture::Pixels() const {
    if (_image.IsEmpty() && !_encoded.empty()) {
        _image = Image::Decode(_encoded);
    }
    return _image;
}

void Texture::SetPixels(Image image) {
    _image = std::move(image);
    _encoded.clear();
    _width = _image.width;
    _height = _image.height;
    _gpu.reset();
}

void Texture::SetPixels(int x, int y, const Image& part) {
    Pixels();
    _encoded.clear();
    _image.Paste(part, x, y);
    const bool wasFresh = _firstStaleRow >= _endStaleRow;
    _firstStaleRow = std::max(wasFresh ? y : std::min(_firstStaleRow, y), 0);
    _endStaleRow = std::min(std::max(_endStaleRow, y + part.height), _image.height);
}

void Texture::ReadShape(const Json& json, ReadContext& context) {
    _width = ReadTextureCount(json, "width", kLargestTextureSide, context);
    _height = ReadTextureCount(json, "height", kLargestTextureSide, context);
    _options.mipmaps = json.Get("mipmaps", _options.mipmaps);
}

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
    context.AllowOnly(json, {"type", "width", "height", "mipmaps", "slices"});
    ReadShape(json, context);
    _slices = ReadTextureCount(json, "slices", kMostSlices, context);
}

}  // namespace engine
