#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/gpu/gpu_shader.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/draw_state.h"
#include "engine/render/materials/shader.h"
#include "engine/render/materials/texture.h"

namespace engine {

class Mesh;
struct FrameUniforms;

/// The three upper rows of a matrix to the world, as shaders take it.
using PackedMatrix = glm::mat3x4;

inline PackedMatrix Packed(const Mat4& matrix) {
    return PackedMatrix(glm::transpose(matrix));
}

/// How the next thing is shaded.
struct Paint {
    const Material* material = nullptr;
    /// Holds over the material's values. May be null.
    const MaterialProperties* overrides = nullptr;
    DrawState state;
    ShaderVariant variant;
    /// Whether the sun, and each extra light, reaches it: 0 or 1.
    float sunMask = 1.0f;
    Vec4 lightMask{1.0f};
};

/// Where a mesh is drawn, and how it is bent.
struct Placement {
    /// One for each copy; with bones, one for each bone that the mesh uses.
    std::span<const PackedMatrix> matrices;
    std::span<const int> shapes;
    Vec4 shapeWeights{0.0f};
    bool mirrored = false;
};

/// Issues the OpenGL calls. It needs a current context for its whole life.
class GpuDevice {
public:
    GpuDevice();
    ~GpuDevice();

    ContextToken Context() const { return _life; }
    bool IsSoftware() const { return _isSoftware; }
    /// The batches drawn from here on are a new picture's. The buffers of the places that the last one did not fill go.
    void BeginPicture();
    /// What was drawn since the last call.
    DrawStats TakeStats();
    /// Has the software renderer do once, on tiny pictures, what it takes 30 to 80 ms over the first time that it does
    /// it: make the smaller levels of a picture of each kind that the figures' pictures are, and turn a scene of
    /// several samples into a picture. That time then falls in the boot, and not in the first frames of the screen that
    /// first shows a figure. Leaves nothing behind.
    void PrepareFirstUses();
    /// Lets go of the copies of pictures and meshes that nothing has drawn for `unusedFrames` logic frames (by default
    /// a while), where they can be sent again, and of the vertex lists of meshes that nothing has read for a few
    /// frames, where they can be made again.
    void LetUnusedCopiesGo(int unusedFrames = kUnusedFrames);

    /// A picture or a mesh that nothing has drawn for so many logic frames (ten seconds) leaves the device: players on
    /// the bench, a batter's card after his turn, the loading screen's pictures.
    static constexpr int kUnusedFrames = 600;

    /// Directs drawing to a rectangle of a texture, with a depth buffer.
    void BeginScene(RenderTexture& target, const Rect& pixels, int samples);
    void EndScene(RenderTexture& target, int samples);
    /// Clears the depth, and the colour too if one is given.
    void Clear(const std::optional<Color>& color);
    /// Makes the shadow map this large, clears it and directs drawing to it.
    void BeginShadows(glm::ivec2 size);
    /// Whether the shadow map, or buffers of several samples, have served no scene since the logic frame `frame`.
    bool HasSceneBuffersUnusedSince(int frame) const;
    /// Lets go of those buffers. They hold nothing from one picture to the next, and the next scene that needs them
    /// has them made anew.
    void LetGoOfSceneBuffersUnusedSince(int frame);
    /// Sees that the driver hands back the memory of the textures and buffers deleted since it last did, once they come
    /// to a megabyte.
    void HandBackWhatWasLetGo();
    /// Waits until the device has done all the work that it was given.
    void Finish();
    void SetViewport(const Rect& pixels);
    void SetFrame(const FrameUniforms& frame);

    void DrawMesh(const Mesh& mesh, int submesh, Paint paint, const Placement& placement);
    void DrawBatch(const Batch& batch, Paint paint);
    /// One triangle over the whole viewport, at the far plane.
    void DrawScreen(const Paint& paint);
    /// Draws over a rectangle of a texture or of one of its slices.
    void DrawInto(const Texture& target, int slice, const Rect& pixels, const Paint& paint);

    void Copy(const Texture& source, int sourceSlice, const Rect& sourcePixels, const Texture& target, int slice);
    void CopyToWindow(const Texture& source);
    Image Read(const Texture& source, int slice);
    /// Rows of the texture, `first` counted from the top.
    Image ReadRows(const Texture& source, int first, int rows);

private:
    const GpuProgram& Apply(Paint paint, bool mirrored);
    void ApplyState(const DrawState& state, bool mirrored);
    void BindTexture(const ShaderProperty& declared, const GpuProgram::Property& place, const TextureSlot* slot);
    const Texture& BlankFor(const ShaderProperty& declared);
    unsigned SamplerFor(const TextureOptions& options);
    void SendInstances(std::span<const PackedMatrix> matrices);
    void SendBones(std::span<const PackedMatrix> matrices);
    /// Puts `data` at the start of the buffer bound to `target`, making it anew only where `room` is too small, or far
    /// too large.
    static void Refill(unsigned target, GlObject& buffer, std::size_t& room, std::span<const std::byte> data);
    void PreparePixel();
    void PrepareMipmapMaking();
    void PrepareResolving();
    void Count(int triangles);
    void GiveSceneDepth();
    /// Draws enough that the software renderer lets go of what its earlier drawings used, and waits for it. Leaves the
    /// bindings, viewport and clear colour as they were.
    void TurnOverHeldDrawings();

    /// First, so that it outlives the objects below.
    std::shared_ptr<const void> _life;
    GlObject _frameBuffer;
    GlObject _skinBuffer;
    GlObject _instanceBuffer;
    /// The buffers of the batches, one set by each batch's place in a picture, so that a buffer is filled again in the
    /// next picture, when its drawing is done, and keeps its room from picture to picture.
    struct BatchBuffers {
        explicit BatchBuffers(const ContextToken& context);

        GlObject array;
        GlObject vertices;
        GlObject indices;
        std::size_t vertexBytes = 0;
        std::size_t indexBytes = 0;
    };
    /// A batch's buffer is made with a quarter more room than it needs, and made again when it needs less than a
    /// quarter of its room.
    static constexpr std::size_t kBatchRoomToSpare = 4;
    static constexpr std::size_t kMostBatchRoomPerUse = 4;
    std::vector<BatchBuffers> _batchBuffers;
    /// What a batch is drawn with, kept from batch to batch for its room, and emptied once each is drawn.
    MaterialProperties _batchProperties;
    std::size_t _batchBuffersUsed = 0;
    GlObject _emptyArray;
    GlObject _shadowMap;
    GlObject _shadowFramebuffer;
    glm::ivec2 _shadowSize{0};
    /// The logic frame in which shadows were last drawn.
    int _shadowsLastDrawn = 0;
    /// One pixel to draw in, for `TurnOverHeldDrawings`: made with the device, on the software renderer only.
    GlObject _pixel;
    GlObject _pixelFramebuffer;
    /// The census's bytes let go of when the driver last handed them back.
    std::int64_t _letGoWhenTurnedOver = 0;
    std::array<GlObject, 8> _samplers;
    std::map<BlankTexture, std::unique_ptr<Texture>> _blanks;
    TextureArray _blankArray;
    DrawStats _stats;
    /// The software renderer holds every triangle of a picture, sorted into the tiles that it covers, until it is told
    /// to draw them: a whole scene's came to about 6 MB at the moment when the match holds the most. Handed over every
    /// few thousand triangles, they are drawn, alike and in order, while the next ones are sorted, and their room is
    /// used again.
    static constexpr int kTrianglesPerFlush = 2000;
    int _trianglesSinceFlush = 0;
    /// The scene being drawn, while it has no depth buffer: a scene of one sample is given one only when something in
    /// it first writes depth. Until then every depth test passes, as it would against the cleared buffer.
    const RenderTexture* _depthlessScene = nullptr;
    unsigned _depthlessFramebuffer = 0;
    Rect _scenePixels;
    float _anisotropy = 1.0f;
    bool _isSoftware = false;
};

}  // namespace engine
