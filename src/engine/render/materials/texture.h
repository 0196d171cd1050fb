#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/materials/image.h"

namespace engine {

class AssetFile;
class GpuTexture;

struct TextureOptions {
    bool mipmaps = true;
    /// Whether coordinates outside 0 to 1 stop at the edge instead of repeating.
    bool clamp = false;
    /// Whether neighbouring texels are blended.
    bool smooth = true;
    /// Whether the picture is white and only how opaque it is counts: one byte a pixel is kept, here and on the
    /// graphics device. It has no mipmaps.
    bool coverage = false;
};

/// A picture that can be drawn: a ".png" asset, or one made by the program. An asset keeps only where its file is: it
/// is read and decoded when it is first drawn or read, and once the graphics device has it, only the device keeps its
/// pixels. The texture coordinate (0, 0) is the bottom-left corner, although an Image starts at the top.
class Texture : public Asset {
public:
    explicit Texture(Image image, TextureOptions options = {});
    explicit Texture(std::vector<std::uint8_t> encoded, TextureOptions options = {});
    /// Reads the file now to know its size, and again when its pixels are needed.
    explicit Texture(AssetFile file, TextureOptions options = {});
    /// A picture that is made only when its pixels are needed, and made again should they be needed after the
    /// graphics device has them: `paint` gives one of `width` by `height`.
    Texture(int width, int height, std::function<Image()> paint, TextureOptions options = {});
    ~Texture() override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const TextureOptions& Options() const { return _options; }
    void SetClamp(bool clamp) { _options.clamp = clamp; }
    void SetSmooth(bool smooth) { _options.smooth = smooth; }

    /// Empty for a render texture or an array, which only `Graphics` can read. A coverage texture makes its picture
    /// for the caller, and keeps it only until it is next sent to the device or changed.
    const Image& Pixels() const;
    /// Whether every pixel of the picture is known to be wholly opaque. It is known once the picture has been set or
    /// decoded, as it is for its first drawing; until then, and for a render texture, it is not.
    bool IsOpaque() const { return _isOpaque; }
    /// Replaces the whole picture, which may change its size.
    void SetPixels(Image image);
    /// Replaces a part of it; (x, y) is the part's top-left corner, counted from the top left.
    void SetPixels(int x, int y, const Image& part);

protected:
    Texture(int width, int height, TextureOptions options);

    /// Reads "width", "height" and "mipmaps".
    void ReadShape(const Json& json, ReadContext& context);

    int _width = 0;
    int _height = 0;
    TextureOptions _options;

private:
    friend class GpuTexture;

    /// Whether the pixels can be had again once they are let go.
    bool CanMakePixelsAgain() const { return _file || !_encoded.empty() || _paint; }

    mutable Image _image;
    /// Of a picture made from bytes rather than from a file.
    std::vector<std::uint8_t> _encoded;
    /// Null for a picture made by the program.
    std::unique_ptr<AssetFile> _file;
    /// Of a picture that the program makes when it is needed.
    std::function<Image()> _paint;
    /// How opaque each pixel is, the top row first, in place of `_image` for a coverage texture. The rows below the
    /// last one kept are clear.
    std::vector<std::uint8_t> _coverage;
    /// The rows, counted from the top, that the graphics device has yet to receive.
    mutable int _firstStaleRow = 0;
    mutable int _endStaleRow = 0;
    mutable bool _isOpaque = false;
    mutable std::unique_ptr<GpuTexture> _gpu;
};

/// A texture that a camera or `Graphics::Blit` draws into. It keeps its picture until it is drawn into again.
class RenderTexture : public Texture {
public:
    ENGINE_DESCRIBED(RenderTexture);

    explicit RenderTexture(int width = 1, int height = 1, bool mipmaps = false, int samples = 1);

    void Read(const Json& json, ReadContext& context) override;

    /// How many samples a pixel a camera uses when it draws into this texture.
    int Samples() const { return _samples; }

private:
    int _samples = 1;
};

/// Equally large pictures that a shader picks by number. They start clear, and `Graphics` copies pictures into them.
class TextureArray : public Texture {
public:
    ENGINE_DESCRIBED(TextureArray);

    explicit TextureArray(int width = 1, int height = 1, int slices = 1, bool mipmaps = true);

    void Read(const Json& json, ReadContext& context) override;

    int Slices() const { return _slices; }

private:
    int _slices = 1;
};

}  // namespace engine
