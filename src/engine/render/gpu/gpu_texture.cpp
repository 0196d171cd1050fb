#include "engine/render/gpu/gpu_texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "engine/core/time/clocks.h"
#include "engine/render/materials/texture.h"

namespace engine {
namespace {

constexpr int kAlphaByte = 3;

bool HasClearPixels(const Image& image) {
    for (std::size_t i = kAlphaByte; i < image.pixels.size(); i += Image::kBytesPerPixel) {
        if (image.pixels[i] == 0) {
            return true;
        }
    }
    return false;
}

std::uint8_t* TexelAt(Image& image, int x, int y) {
    const std::size_t index = std::min(y, image.height - 1) * image.width + std::min(x, image.width - 1);
    return image.pixels.data() + index * Image::kBytesPerPixel;
}

/// Half the size, with each colour counting as much as it is opaque.
Image HalvedByAlpha(Image& image) {
    Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int sums[Image::kBytesPerPixel] = {};
            for (int corner = 0; corner < 4; ++corner) {
                const std::uint8_t* texel = TexelAt(image, 2 * x + corner % 2, 2 * y + corner / 2);
                for (int channel = 0; channel < kAlphaByte; ++channel) {
                    sums[channel] += texel[channel] * texel[kAlphaByte];
                }
                sums[kAlphaByte] += texel[kAlphaByte];
            }
            std::uint8_t* result = TexelAt(half, x, y);
            for (int channel = 0; channel < kAlphaByte; ++channel) {
                result[channel] = static_cast<std::uint8_t>(sums[channel] / std::max(sums[kAlphaByte], 1));
            }
            result[kAlphaByte] = static_cast<std::uint8_t>((sums[kAlphaByte] + 3) / 4);
        }
    }
    return half;
}

/// Gives clear black texels the colour of their surroundings, which filtering would otherwise smear into a dark fringe.
void BleedInto(Image& image, Image& half) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* texel = TexelAt(image, x, y);
            if ((texel[0] | texel[1] | texel[2] | texel[kAlphaByte]) == 0) {
                std::copy_n(TexelAt(half, x / 2, y / 2), kAlphaByte, texel);
            }
        }
    }
}

/// How many channels the device keeps of a picture: one for a grey and opaque one, two for a grey one with alpha, else
/// four. The device reads the kept channels back as the four, so that it samples the same colours in less memory.
int ChannelsOf(const Image& image) {
    bool isOpaque = true;
    for (std::size_t i = 0; i < image.pixels.size(); i += Image::kBytesPerPixel) {
        const std::uint8_t* texel = &image.pixels[i];
        if (texel[0] != texel[1] || texel[0] != texel[2]) {
            return Image::kBytesPerPixel;
        }
        isOpaque = isOpaque && texel[kAlphaByte] == UINT8_MAX;
    }
    return isOpaque ? 1 : 2;
}

/// Packs the first channel of each pixel, and its alpha when two are kept, at the front of the picture's own bytes,
/// so that no second copy of a large picture is made to send it. Returns where they start.
const std::uint8_t* PackKeptChannels(Image& image, int channels) {
    std::uint8_t* bytes = image.pixels.data();
    const std::size_t count = image.pixels.size() / Image::kBytesPerPixel;
    // Each pixel is written no further than where it is read, and after every earlier pixel was read.
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i * channels] = bytes[i * Image::kBytesPerPixel];
        if (channels == 2) {
            bytes[i * channels + 1] = bytes[i * Image::kBytesPerPixel + kAlphaByte];
        }
    }
    return bytes;
}

/// Every texture on the device, of every context. Never freed, so that textures that outlive it at exit need not.
std::vector<GpuTexture*>& TexturesOnDevice() {
    static auto* const textures = new std::vector<GpuTexture*>();
    return *textures;
}

bool IsSameContext(const ContextToken& one, const ContextToken& other) {
    return !one.owner_before(other) && !other.owner_before(one);
}

GlObject MakeRenderbuffer(const ContextToken& context, GLenum format, int samples, int width, int height) {
    GlObject buffer(GlObject::Kind::Renderbuffer, context);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    constexpr int kBytesPerSample = 4;
    buffer.SetBytes(std::int64_t{kBytesPerSample} * std::max(samples, 1) * width * height);
    return buffer;
}

GlObject AttachRenderbuffer(const ContextToken& context, GLenum attachment, GLenum format, int samples, int width,
                            int height) {
    GlObject buffer = MakeRenderbuffer(context, format, samples, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

/// A depth buffer that single-sampled scene targets of one size share.
struct SharedDepthBuffer {
    ContextToken context;
    int width = 0;
    int height = 0;
    std::weak_ptr<GlObject> buffer;
};

/// Every scene clears its depth as it begins and reads it only until it ends, and no scene is drawn while another one
/// is, so that one depth buffer serves all the targets of its size.
std::shared_ptr<GlObject> AttachSharedDepth(const ContextToken& context, int width, int height) {
    static std::vector<SharedDepthBuffer> shared;
    std::erase_if(shared, [](const SharedDepthBuffer& entry) { return entry.buffer.expired(); });
    std::shared_ptr<GlObject> buffer;
    for (const SharedDepthBuffer& entry : shared) {
        if (IsSameContext(entry.context, context) && !context.expired() && entry.width == width &&
            entry.height == height) {
            buffer = entry.buffer.lock();
            break;
        }
    }
    if (buffer == nullptr) {
        buffer = std::make_shared<GlObject>(MakeRenderbuffer(context, GL_DEPTH_COMPONENT24, 0, width, height));
        shared.push_back({.context = context, .width = width, .height = height, .buffer = buffer});
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer->Name());
    return buffer;
}

struct KeptSamples {
    ContextToken context;
    int asked = 0;
    int kept = 0;
};

/// How many samples a pixel the device keeps when asked for `asked`. It may keep more: the software renderer keeps
/// four when asked for two. Scenes that are given the same count draw alike and share their buffers.
int SamplesKept(const ContextToken& context, int asked) {
    static std::vector<KeptSamples> known;
    std::erase_if(known, [](const KeptSamples& entry) { return entry.context.expired(); });
    const auto found = std::ranges::find_if(
        known, [&](const KeptSamples& entry) { return IsSameContext(entry.context, context) && entry.asked == asked; });
    if (found != known.end()) {
        return found->kept;
    }
    const GlObject trial = MakeRenderbuffer(context, GL_RGBA8, asked, 1, 1);
    GLint kept = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &kept);
    known.push_back({.context = context, .asked = asked, .kept = std::max<int>(kept, asked)});
    return known.back().kept;
}

struct SharedMultisampledScene {
    ContextToken context;
    int samples = 0;
    std::shared_ptr<GpuTexture::MultisampledScene> scene;
    /// The logic frame of the last scene drawn in it.
    int lastUsed = 0;
};

/// The buffers of several samples, one set for each count, kept between scenes until none has used them for a while.
std::vector<SharedMultisampledScene>& MultisampledScenes() {
    static auto* const scenes = new std::vector<SharedMultisampledScene>();
    return *scenes;
}

/// Every scene clears what it draws on as it begins and is resolved into its own texture as it ends, and no scene is
/// drawn while another one is, so that one set of buffers of several samples, as large as the largest scene, serves
/// them all. Each is drawn from the bottom-left corner, where its pixels and samples lie as in buffers of its own size.
std::shared_ptr<GpuTexture::MultisampledScene> MultisampledSceneFor(const ContextToken& context, int samples, int width,
                                                                    int height) {
    std::vector<SharedMultisampledScene>& shared = MultisampledScenes();
    std::erase_if(shared, [](const SharedMultisampledScene& entry) { return entry.context.expired(); });
    auto found = std::ranges::find_if(shared, [&](const SharedMultisampledScene& entry) {
        return IsSameContext(entry.context, context) && entry.samples == samples;
    });
    if (found == shared.end()) {
        shared.push_back(
            {.context = context, .samples = samples, .scene = std::make_shared<GpuTexture::MultisampledScene>()});
        found = std::prev(shared.end());
    }
    found->lastUsed = Time::Frame();
    GpuTexture::MultisampledScene& scene = *found->scene;
    if (scene.width >= width && scene.height >= height) {
        return found->scene;
    }
    // Grown in place: the smaller buffers go at once.
    scene.width = std::max(width, scene.width);
    scene.height = std::max(height, scene.height);
    scene.framebuffer = GlObject(GlObject::Kind::Framebuffer, context);
    glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer.Name());
    scene.color = AttachRenderbuffer(context, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, scene.width, scene.height);
    scene.depth =
        AttachRenderbuffer(context, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, scene.width, scene.height);
    return found->scene;
}

}  // namespace

GpuTexture& GpuTexture::Of(const Texture& texture, const ContextToken& context) {
    if (!texture._gpu || !texture._gpu->_texture.IsValid()) {
        texture._gpu = std::make_unique<GpuTexture>(texture, context);
    } else if (texture._firstStaleRow < texture._endStaleRow) {
        if (texture._gpu->_channels < Image::kBytesPerPixel && !texture._options.coverage) {
            // The new rows may have colours that the kept channels cannot hold.
            texture._gpu = std::make_unique<GpuTexture>(texture, context);
        } else {
            texture._gpu->Upload(texture, texture._firstStaleRow, texture._endStaleRow);
        }
    }
    texture._firstStaleRow = 0;
    texture._endStaleRow = 0;
    if (texture.CanMakePixelsAgain() || texture._options.coverage) {
        texture._image = {};
    }
    texture._gpu->_lastUsed = Time::Frame();
    return *texture._gpu;
}

GpuTexture& GpuTexture::WithAllChannels(const Texture& texture, const ContextToken& context) {
    GpuTexture& kept = Of(texture, context);
    if (kept._channels == Image::kBytesPerPixel || texture._options.coverage) {
        return kept;
    }
    texture._gpu = std::make_unique<GpuTexture>(texture, context, true);
    if (texture.CanMakePixelsAgain()) {
        texture._image = {};
    }
    texture._gpu->_lastUsed = Time::Frame();
    return *texture._gpu;
}

GpuTexture::GpuTexture(const Texture& texture, const ContextToken& context, bool allChannels)
    : _owner(texture),
      _context(context),
      _texture(GlObject::Kind::Texture, context),
      _width(std::max(texture.Width(), 1)),
      _height(std::max(texture.Height(), 1)) {
    _coverage = texture.Options().coverage;
    _levels =
        texture.Options().mipmaps && !_coverage ? std::bit_width(static_cast<unsigned>(std::max(_width, _height))) : 1;
    const auto* array = dynamic_cast<const TextureArray*>(&texture);
    const int slices = array != nullptr ? array->Slices() : 1;
    _target = array != nullptr ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
    glBindTexture(_target, _texture.Name());
    if (array != nullptr) {
        glTexStorage3D(_target, _levels, GL_RGBA8, _width, _height, slices);
    } else if (_coverage) {
        // Read as white, as opaque as the one channel kept.
        glTexStorage2D(_target, _levels, GL_R8, _width, _height);
        glTexParameteri(_target, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(_target, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(_target, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(_target, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        _channels = allChannels || texture.Pixels().IsEmpty() ? Image::kBytesPerPixel : ChannelsOf(texture.Pixels());
        const GLenum formats[] = {GL_R8, GL_RG8, GL_RGBA8, GL_RGBA8};
        glTexStorage2D(_target, _levels, formats[_channels - 1], _width, _height);
        if (_channels < Image::kBytesPerPixel) {
            glTexParameteri(_target, GL_TEXTURE_SWIZZLE_G, GL_RED);
            glTexParameteri(_target, GL_TEXTURE_SWIZZLE_B, GL_RED);
            glTexParameteri(_target, GL_TEXTURE_SWIZZLE_A, _channels == 1 ? GL_ONE : GL_GREEN);
        }
    }
    // The smaller levels of a mipmapped texture add a third.
    const std::int64_t texelBytes = _coverage ? 1 : _channels;
    const std::int64_t topLevel = texelBytes * _width * _height * slices;
    _texture.SetBytes(_levels > 1 ? topLevel * 4 / 3 : topLevel);

    if (_coverage) {
        Upload(texture, 0, _height);
    } else if (texture.Pixels().IsEmpty()) {
        const Image blank(_width, _height);
        for (int slice = 0; slice < slices && array != nullptr; ++slice) {
            glTexSubImage3D(_target, 0, 0, 0, slice, _width, _height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            blank.pixels.data());
        }
        if (array == nullptr) {
            glTexSubImage2D(_target, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, blank.pixels.data());
        }
        _mipmapsAreStale = true;
    } else if (_levels > 1 && HasClearPixels(texture.Pixels())) {
        UploadMipmaps(texture);
    } else {
        Upload(texture, 0, _height);
    }
    TexturesOnDevice().push_back(this);
}

GpuTexture::~GpuTexture() {
    std::erase(TexturesOnDevice(), this);
}

void GpuTexture::LetGoUnusedSince(const ContextToken& context, int frame) {
    std::vector<const Texture*> unused;
    for (const GpuTexture* copy : TexturesOnDevice()) {
        const Texture& texture = copy->_owner;
        const bool hasPixels = texture.CanMakePixelsAgain() || !texture._image.IsEmpty() || texture._options.coverage;
        if (texture._gpu.get() == copy && copy->_lastUsed < frame && hasPixels && !copy->_hasBeenDrawn &&
            IsSameContext(copy->_context, context)) {
            unused.push_back(&texture);
        }
    }
    for (const Texture* texture : unused) {
        texture->_gpu.reset();
    }
}

bool GpuTexture::HasSceneBuffersUnusedSince(const ContextToken& context, int frame) {
    return std::ranges::any_of(MultisampledScenes(), [&](const SharedMultisampledScene& entry) {
        return IsSameContext(entry.context, context) && entry.lastUsed < frame;
    });
}

void GpuTexture::LetGoOfSceneBuffersUnusedSince(const ContextToken& context, int frame) {
    std::erase_if(MultisampledScenes(), [&](const SharedMultisampledScene& entry) {
        return entry.context.expired() || (IsSameContext(entry.context, context) && entry.lastUsed < frame);
    });
}

void GpuTexture::Upload(const Texture& texture, int firstRow, int endRow) {
    if (_coverage) {
        // The device counts its rows from the bottom.
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(_width) * (endRow - firstRow));
        const int keptRows = static_cast<int>(texture._coverage.size()) / _width;
        for (int row = firstRow; row < std::min(endRow, keptRows); ++row) {
            const auto from = texture._coverage.begin() + static_cast<std::ptrdiff_t>(row) * _width;
            std::copy_n(from, _width, rows.begin() + static_cast<std::ptrdiff_t>(endRow - 1 - row) * _width);
        }
        glBindTexture(_target, _texture.Name());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(_target, 0, 0, _height - endRow, _width, endRow - firstRow, GL_RED, GL_UNSIGNED_BYTE,
                        rows.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        return;
    }
    Image rows = firstRow == 0 && endRow == _height ? TakePixels(texture)
                                                    : texture.Pixels().Cropped(0, firstRow, _width, endRow - firstRow);
    rows.FlipVertically();
    glBindTexture(_target, _texture.Name());
    SendLevel(0, _height - endRow, rows);
    _mipmapsAreStale = true;
}

void GpuTexture::SendLevel(int level, int firstRow, Image& image) {
    if (_channels == Image::kBytesPerPixel) {
        glTexSubImage2D(_target, level, 0, firstRow, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
        return;
    }
    const std::uint8_t* kept = PackKeptChannels(image, _channels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(_target, level, 0, firstRow, image.width, image.height, _channels == 1 ? GL_RED : GL_RG,
                    GL_UNSIGNED_BYTE, kept);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

Image GpuTexture::TakePixels(const Texture& texture) {
    texture.Pixels();
    // A picture read from a file or from bytes, or made on demand, is let go once the device has it: rather than held
    // twice while it is sent, it is handed over, and made again should the processor want it before then.
    if (texture.CanMakePixelsAgain()) {
        return std::move(texture._image);
    }
    return texture._image;
}

void GpuTexture::UploadMipmaps(const Texture& texture) {
    std::vector<Image> levels;
    levels.push_back(TakePixels(texture));
    levels.front().FlipVertically();
    while (std::ssize(levels) < _levels) {
        levels.push_back(HalvedByAlpha(levels.back()));
    }
    // Each level takes colours from the one below it, smallest first; a level goes once the one above has them.
    for (int level = _levels - 2; level >= 0; --level) {
        BleedInto(levels[level], levels[level + 1]);
        SendLevel(level + 1, 0, levels[level + 1]);
        levels[level + 1] = {};
    }
    SendLevel(0, 0, levels.front());
}

void GpuTexture::Bind() {
    glBindTexture(_target, _texture.Name());
    if (std::exchange(_mipmapsAreStale, false) && _levels > 1) {
        glGenerateMipmap(_target);
    }
}

unsigned GpuTexture::ColorFramebuffer(int slice) {
    const bool isNew = !_colorFramebuffer.IsValid();
    if (isNew) {
        _colorFramebuffer = GlObject(GlObject::Kind::Framebuffer, _context);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _colorFramebuffer.Name());
    if (_target == GL_TEXTURE_2D_ARRAY) {
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _texture.Name(), 0, slice);
    } else if (isNew) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _target, _texture.Name(), 0);
    }
    return _colorFramebuffer.Name();
}

unsigned GpuTexture::SceneFramebuffer(int samples) {
    if (samples > 1) {
        GLint mostSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        const int kept = SamplesKept(_context, std::min(samples, mostSamples));
        _multisampled = MultisampledSceneFor(_context, kept, _width, _height);
        return _multisampled->framebuffer.Name();
    }
    if (_singleSampled.framebuffer.IsValid()) {
        return _singleSampled.framebuffer.Name();
    }
    _singleSampled.framebuffer = GlObject(GlObject::Kind::Framebuffer, _context);
    glBindFramebuffer(GL_FRAMEBUFFER, _singleSampled.framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _target, _texture.Name(), 0);
    return _singleSampled.framebuffer.Name();
}

void GpuTexture::AttachSceneDepth() {
    glBindFramebuffer(GL_FRAMEBUFFER, _singleSampled.framebuffer.Name());
    if (_singleSampled.depth == nullptr) {
        _singleSampled.depth = AttachSharedDepth(_context, _width, _height);
    }
}

void GpuTexture::Resolve() {
    if (!_multisampled) {
        return;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, ColorFramebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled->framebuffer.Name());
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // They hold nothing of this scene any more, and are kept, or let go, for all scenes together.
    _multisampled.reset();
}

void GpuTexture::MarkDrawn() {
    _mipmapsAreStale = true;
    _hasBeenDrawn = true;
}

}  // namespace engine
