#pragma once

#include <memory>

#include "engine/render/gpu/gl_object.h"

namespace engine {

class Texture;
struct Image;

/// A texture on the graphics device, with the framebuffers that draw into it.
class GpuTexture {
public:
    /// Sends the texture, or what has changed in it, to the device first.
    static GpuTexture& Of(const Texture& texture, const ContextToken& context);

    /// As `Of`, with all four channels on the device, as a copy or a read of its framebuffer needs: those take the
    /// channels as they are kept, where sampling shows them as colours.
    static GpuTexture& WithAllChannels(const Texture& texture, const ContextToken& context);

    GpuTexture(const Texture& texture, const ContextToken& context, bool allChannels = false);
    ~GpuTexture();

    /// Lets go of the device's copy of each texture of the context that was last used before `frame`, where the
    /// texture itself can give the same pixels again: it is sent again, alike, when it is next drawn. What was drawn
    /// into a texture lives only on the device, and stays.
    static void LetGoUnusedSince(const ContextToken& context, int frame);
    /// Whether the context keeps buffers of several samples in which no scene has been drawn since `frame`.
    static bool HasSceneBuffersUnusedSince(const ContextToken& context, int frame);
    /// Lets go of those buffers. A scene that needs them again has them made anew, as they hold nothing between scenes.
    static void LetGoOfSceneBuffersUnusedSince(const ContextToken& context, int frame);

    /// Binds it to the active texture unit, for sampling.
    void Bind();
    /// A framebuffer with only this picture, or one slice of it.
    unsigned ColorFramebuffer(int slice = 0);
    /// A framebuffer with depth. What is drawn with several samples reaches the texture only with `Resolve`: it is
    /// drawn in buffers that every scene of that count of samples shares, and that hold nothing from one scene to the
    /// next. A scene of one sample gets its depth buffer only from `AttachSceneDepth`.
    unsigned SceneFramebuffer(int samples);
    /// Whether the framebuffer of a scene of one sample has no depth buffer yet.
    bool LacksSceneDepth() const { return _singleSampled.framebuffer.IsValid() && _singleSampled.depth == nullptr; }
    /// Gives that framebuffer its depth buffer, and binds it. What the buffer holds is left to the caller to clear.
    void AttachSceneDepth();
    void Resolve();

    void MarkDrawn();
    bool HasBeenDrawn() const { return _hasBeenDrawn; }

    /// Buffers of several samples, at least as large as the scene drawn in them.
    struct MultisampledScene {
        GlObject framebuffer;
        GlObject color;
        GlObject depth;
        int width = 0;
        int height = 0;
    };

private:
    struct SceneBuffers {
        GlObject framebuffer;
        std::shared_ptr<GlObject> depth;
    };

    void Upload(const Texture& texture, int firstRow, int endRow);
    /// The texture's picture, to be sent whole.
    static Image TakePixels(const Texture& texture);
    void UploadMipmaps(const Texture& texture);
    /// Sends rows of a level, counted from the bottom, in the channels that the device keeps. Where it keeps fewer than
    /// four, they are packed in the picture's own bytes, which are of no further use.
    void SendLevel(int level, int firstRow, Image& image);

    const Texture& _owner;
    ContextToken _context;
    GlObject _texture;
    GlObject _colorFramebuffer;
    SceneBuffers _singleSampled;
    /// The shared buffers of several samples, from the start of a scene drawn in them to its `Resolve`.
    std::shared_ptr<MultisampledScene> _multisampled;
    unsigned _target = 0;
    int _width = 0;
    int _height = 0;
    int _levels = 1;
    /// Of each texel on the device; the coverage of a coverage texture counts as one.
    int _channels = 4;
    bool _mipmapsAreStale = false;
    /// One channel, read as the alpha of white.
    bool _coverage = false;
    bool _hasBeenDrawn = false;
    /// The logic frame in which it was last drawn, copied or read.
    int _lastUsed = 0;
};

}  // namespace engine
