#include "engine/render/gpu/gpu_device.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/core/time/clocks.h"
#include "engine/render/gpu/blank_textures.h"
#include "engine/render/gpu/frame_uniforms.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"

namespace engine {
namespace {

constexpr float kWantedAnisotropy = 8.0f;
constexpr std::string_view kSoftwareDrivers[] = {"llvmpipe", "softpipe"};
/// Textures are sent on a unit that no shader samples, so that sending one never unbinds another.
constexpr GLenum kUploadUnit = GL_TEXTURE0 + 31;
/// The vertex lists of a mesh that can be made again go once nothing has read them for so many logic frames: the device
/// keeps its own copy of what is drawn, and the levels of detail of a figure that no picture shows wait without them,
/// made again when one does. Kept for the ten seconds of an unused copy, the lists of both clubs' figures were all held
/// through the first pictures of a match, when the drawn game takes the most memory.
constexpr int kUnreadListFrames = 2;
/// The software renderer holds on to the buffers and textures of its last few dozen drawings, even those deleted since,
/// until it has drawn as many more: what goes between two pictures would otherwise stay, beside the buffers that the
/// next pictures make anew, until they have drawn that much (a drawn match grew by 50 MB at some pictures). As many
/// clears of one pixel, each handed over on its own, turn them over; 24 were enough, so this leaves room.
constexpr int kDrawingsHeldBySoftwareRenderer = 64;
/// What was let go of since the last turn waits until it comes to this many bytes, as a turn takes a few milliseconds.
constexpr std::int64_t kLetGoBytesToTurnOver = std::int64_t{1} << 20;
/// The side of the pictures whose levels PrepareMipmapMaking has made: three levels, so that a level is made from the
/// full picture and one from a smaller level, which the software renderer takes for two kinds of work.
constexpr int kPreparedMipmapSide = 4;
/// The side of the scene that PrepareResolving turns into a picture; not a power of two, as the figures' are not.
constexpr int kPreparedSceneSide = 6;
/// As many as the figures' pictures ask for.
constexpr int kPreparedSceneSamples = 2;

void SetEnabled(GLenum feature, bool enabled) {
    if (enabled) {
        glEnable(feature);
    } else {
        glDisable(feature);
    }
}

void SetBlending(BlendMode mode) {
    SetEnabled(GL_BLEND, mode != BlendMode::Opaque);
    switch (mode) {
        case BlendMode::Opaque:
            break;
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
    }
}

const TextureSlot* TextureOf(const Paint& paint, PropertyId id) {
    const TextureSlot* slot = paint.overrides != nullptr ? paint.overrides->FindTexture(id) : nullptr;
    return slot != nullptr ? slot : paint.material->FindTexture(id);
}

Vec4 VectorOf(const Paint& paint, const ShaderProperty& declared) {
    const Vec4* value = paint.overrides != nullptr ? paint.overrides->FindVector(declared.id) : nullptr;
    value = value != nullptr ? value : paint.material->FindVector(declared.id);
    return value != nullptr ? *value : declared.defaultValue;
}

/// Whether the slot has a texture of the kind that the shader samples.
bool Fills(const TextureSlot* slot, const ShaderProperty& declared) {
    return slot != nullptr && slot->texture &&
           (dynamic_cast<const TextureArray*>(slot->texture.get()) != nullptr) ==
               (declared.kind == PropertyKind::TextureArray);
}

}  // namespace

GpuDevice::GpuDevice()
    : _life(std::make_shared<int>()),
      _frameBuffer(GlObject::Kind::Buffer, _life),
      _skinBuffer(GlObject::Kind::Buffer, _life),
      _instanceBuffer(GlObject::Kind::Buffer, _life),
      _emptyArray(GlObject::Kind::VertexArray, _life) {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _isSoftware = std::ranges::any_of(kSoftwareDrivers, [&](auto name) { return driver.find(name) != driver.npos; });
    if (!_isSoftware && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &_anisotropy);
        _anisotropy = std::min(_anisotropy, kWantedAnisotropy);
    }

    glActiveTexture(kUploadUnit);
    glDepthFunc(GL_LEQUAL);
    if (_isSoftware) {
        PreparePixel();
    }
    // What a mesh without normals or colours is drawn with.
    glVertexAttrib3f(kNormalSlot, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(kColorSlot, 1.0f, 1.0f, 1.0f, 1.0f);
    // A mesh without bones may be drawn by a program for bones, which then follows the model matrix: the bones that
    // it does not read are the first, of a buffer as large as the program's block.
    glVertexAttribI4ui(kBonesSlot, 0, 0, 0, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, GpuProgram::kSkinBlock, _skinBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, GpuMesh::kMostBones * sizeof(PackedMatrix), nullptr, GL_STREAM_DRAW);
    SetFrame({});
}

GpuDevice::~GpuDevice() {
    // While the context still lives to delete them.
    GpuTexture::LetGoOfSceneBuffersUnusedSince(_life, std::numeric_limits<int>::max());
}

void GpuDevice::PrepareFirstUses() {
    PrepareMipmapMaking();
    PrepareResolving();
    // What the renderer has left to do of it is done here, and not in the first picture drawn.
    glFinish();
}

void GpuDevice::PrepareMipmapMaking() {
    struct Kind {
        GLenum target;
        GLenum format;
        GLenum layout;
    };
    // As GpuTexture keeps them: a picture in colour, a grey and opaque one read back as grey, and a stack of pictures
    // in colour that are drawn into.
    constexpr Kind kKinds[] = {
        {GL_TEXTURE_2D, GL_RGBA8, GL_RGBA}, {GL_TEXTURE_2D, GL_R8, GL_RED}, {GL_TEXTURE_2D_ARRAY, GL_RGBA8, GL_RGBA}};
    constexpr int kLevels = std::bit_width(static_cast<unsigned>(kPreparedMipmapSide));
    const std::vector<std::uint8_t> texels(
        static_cast<std::size_t>(kPreparedMipmapSide * kPreparedMipmapSide * Image::kBytesPerPixel), 0x80);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Kind& kind : kKinds) {
        const GlObject texture(GlObject::Kind::Texture, _life);
        glBindTexture(kind.target, texture.Name());
        if (kind.target == GL_TEXTURE_2D_ARRAY) {
            glTexStorage3D(kind.target, kLevels, kind.format, kPreparedMipmapSide, kPreparedMipmapSide, 1);
            glTexSubImage3D(kind.target, 0, 0, 0, 0, kPreparedMipmapSide, kPreparedMipmapSide, 1, kind.layout,
                            GL_UNSIGNED_BYTE, texels.data());
        } else {
            glTexStorage2D(kind.target, kLevels, kind.format, kPreparedMipmapSide, kPreparedMipmapSide);
            if (kind.format == GL_R8) {
                glTexParameteri(kind.target, GL_TEXTURE_SWIZZLE_G, GL_RED);
                glTexParameteri(kind.target, GL_TEXTURE_SWIZZLE_B, GL_RED);
                glTexParameteri(kind.target, GL_TEXTURE_SWIZZLE_A, GL_ONE);
            }
            glTexSubImage2D(kind.target, 0, 0, 0, kPreparedMipmapSide, kPreparedMipmapSide, kind.layout,
                            GL_UNSIGNED_BYTE, texels.data());
        }
        glGenerateMipmap(kind.target);
        glBindTexture(kind.target, 0);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void GpuDevice::PrepareResolving() {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    if (mostSamples < kPreparedSceneSamples) {
        return;
    }
    const GlObject samples(GlObject::Kind::Renderbuffer, _life);
    glBindRenderbuffer(GL_RENDERBUFFER, samples.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kPreparedSceneSamples, GL_RGBA8, kPreparedSceneSide,
                                     kPreparedSceneSide);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const GlObject scene(GlObject::Kind::Framebuffer, _life);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.Name());
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, samples.Name());

    const GlObject picture(GlObject::Kind::Texture, _life);
    glBindTexture(GL_TEXTURE_2D, picture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPreparedSceneSide, kPreparedSceneSide);
    glBindTexture(GL_TEXTURE_2D, 0);
    const GlObject resolved(GlObject::Kind::Framebuffer, _life);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Name());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Name(), 0);

    glBlitFramebuffer(0, 0, kPreparedSceneSide, kPreparedSceneSide, 0, 0, kPreparedSceneSide, kPreparedSceneSide,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GpuDevice::PreparePixel() {
    _pixel = GlObject(GlObject::Kind::Texture, _life);
    glBindTexture(GL_TEXTURE_2D, _pixel.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
    _pixel.SetBytes(Image::kBytesPerPixel);
    _pixelFramebuffer = GlObject(GlObject::Kind::Framebuffer, _life);
    glBindFramebuffer(GL_FRAMEBUFFER, _pixelFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _pixel.Name(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GpuDevice::BatchBuffers::BatchBuffers(const ContextToken& context)
    : array(GlObject::Kind::VertexArray, context),
      vertices(GlObject::Kind::Buffer, context),
      indices(GlObject::Kind::Buffer, context) {
    glBindVertexArray(array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    const auto add = [](VertexSlot slot, int floats, std::size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, floats, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), BufferOffset(offset));
    };
    add(kPositionSlot, 3, offsetof(BatchVertex, position));
    add(kUvSlot, 2, offsetof(BatchVertex, uv));
    add(kColorSlot, 4, offsetof(BatchVertex, color));
    add(kSecondUvSlot, 2, offsetof(BatchVertex, maskUv));
}

void GpuDevice::BeginPicture() {
    // Those that the last picture did not need go, so that a crowded screen left behind holds nothing on the device.
    _batchBuffers.erase(_batchBuffers.begin() + static_cast<std::ptrdiff_t>(_batchBuffersUsed), _batchBuffers.end());
    _batchBuffersUsed = 0;
}

DrawStats GpuDevice::TakeStats() {
    return std::exchange(_stats, {});
}

void GpuDevice::LetUnusedCopiesGo(int unusedFrames) {
    const int usedSince = Time::Frame() - unusedFrames;
    GpuTexture::LetGoUnusedSince(_life, usedSince);
    GpuMesh::LetGoUnusedSince(_life, usedSince);
    Mesh::LetGoOfListsUnreadSince(Time::Frame() - kUnreadListFrames);
}

void GpuDevice::BeginScene(RenderTexture& target, const Rect& pixels, int samples) {
    GpuTexture& texture = GpuTexture::Of(target, _life);
    const unsigned framebuffer = texture.SceneFramebuffer(samples);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const bool isDepthless = samples <= 1 && texture.LacksSceneDepth();
    _depthlessScene = isDepthless ? &target : nullptr;
    _depthlessFramebuffer = isDepthless ? framebuffer : 0;
    _scenePixels = pixels;
    SetViewport(pixels);
}

void GpuDevice::EndScene(RenderTexture& target, int samples) {
    _depthlessScene = nullptr;
    GpuTexture& texture = GpuTexture::Of(target, _life);
    if (samples > 1) {
        texture.Resolve();
    }
    texture.MarkDrawn();
}

void GpuDevice::Clear(const std::optional<Color>& color) {
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GpuDevice::BeginShadows(glm::ivec2 size) {
    _shadowsLastDrawn = Time::Frame();
    if (size != _shadowSize) {
        _shadowSize = size;
        _shadowMap = GlObject(GlObject::Kind::Texture, _life);
        glBindTexture(GL_TEXTURE_2D, _shadowMap.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
        _shadowMap.SetBytes(std::int64_t{2} * size.x * size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        _shadowFramebuffer = GlObject(GlObject::Kind::Framebuffer, _life);
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap.Name(), 0);
    }
    glActiveTexture(GL_TEXTURE0 + GpuProgram::kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap.Name());
    glActiveTexture(kUploadUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Name());
    glDisable(GL_SCISSOR_TEST);
    Clear(std::nullopt);
}

bool GpuDevice::HasSceneBuffersUnusedSince(int frame) const {
    return (_shadowMap.IsValid() && _shadowsLastDrawn < frame) || GpuTexture::HasSceneBuffersUnusedSince(_life, frame);
}

void GpuDevice::LetGoOfSceneBuffersUnusedSince(int frame) {
    if (_shadowMap.IsValid() && _shadowsLastDrawn < frame) {
        // Deleted, the map is no longer bound to its unit either.
        _shadowFramebuffer = GlObject();
        _shadowMap = GlObject();
        _shadowSize = glm::ivec2(0);
    }
    GpuTexture::LetGoOfSceneBuffersUnusedSince(_life, frame);
}

void GpuDevice::HandBackWhatWasLetGo() {
    const GlCensus census = CountGlObjects();
    const std::int64_t letGo =
        census.BytesLetGo(GlObject::Kind::Texture) + census.BytesLetGo(GlObject::Kind::Renderbuffer);
    if (_isSoftware && letGo - _letGoWhenTurnedOver >= kLetGoBytesToTurnOver) {
        TurnOverHeldDrawings();
        _letGoWhenTurnedOver = letGo;
    }
}

void GpuDevice::Finish() {
    glFinish();
}

void GpuDevice::TurnOverHeldDrawings() {
    GLint drawFramebuffer = 0;
    GLint readFramebuffer = 0;
    GLint viewport[4] = {};
    GLfloat clearColor[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    const bool isScissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;

    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, _pixelFramebuffer.Name());
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, 1, 1);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    for (int drawing = 0; drawing < kDrawingsHeldBySoftwareRenderer; ++drawing) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glFinish();

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    SetEnabled(GL_SCISSOR_TEST, isScissored);
}

void GpuDevice::SetViewport(const Rect& pixels) {
    const glm::ivec4 box(pixels.x, pixels.y, pixels.width, pixels.height);
    glViewport(box.x, box.y, box.z, box.w);
    glScissor(box.x, box.y, box.z, box.w);
    glEnable(GL_SCISSOR_TEST);
}

void GpuDevice::SetFrame(const FrameUniforms& frame) {
    glBindBufferBase(GL_UNIFORM_BUFFER, GpuProgram::kFrameBlock, _frameBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

void GpuDevice::DrawMesh(const Mesh& mesh, int submesh, Paint paint, const Placement& placement) {
    const bool skinned = paint.variant.skinWeights > 0;
    paint.variant.instanced = !skinned && placement.matrices.size() > 1;
    // A mesh with shapes keeps one program whether or not any is in use: no weight is as good as no shape, and a
    // mesh bent by bones shares the program of those with shapes. Copies take the places that shapes would.
    paint.variant.morphed =
        !placement.shapes.empty() || skinned || (!paint.variant.instanced && mesh.BlendShapeCount() > 0);
    const GpuProgram& program = Apply(paint, placement.mirrored);
    const GpuMesh& vertices = GpuMesh::Of(mesh, _life);
    vertices.Bind(placement.shapes);
    glUniform4fv(program.shapeWeights, 1, &placement.shapeWeights.x);
    if (skinned) {
        SendBones(placement.matrices);
    } else if (paint.variant.instanced) {
        SendInstances(placement.matrices);
    } else {
        glUniformMatrix3x4fv(program.model, 1, GL_FALSE, &placement.matrices.front()[0].x);
    }
    Count(vertices.Draw(submesh, paint.variant.instanced ? static_cast<int>(placement.matrices.size()) : 1));
}

void GpuDevice::SendBones(std::span<const PackedMatrix> matrices) {
    glBindBufferBase(GL_UNIFORM_BUFFER, GpuProgram::kSkinBlock, _skinBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, GpuMesh::kMostBones * sizeof(PackedMatrix), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, matrices.size_bytes(), matrices.data());
}

void GpuDevice::SendInstances(std::span<const PackedMatrix> matrices) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, matrices.size_bytes(), matrices.data(), GL_STREAM_DRAW);
    for (int row = 0; row < PackedMatrix::length(); ++row) {
        const GLuint slot = kFirstSpareSlot + row;
        glEnableVertexAttribArray(slot);
        glVertexAttribDivisor(slot, 1);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(PackedMatrix), BufferOffset(row * sizeof(Vec4)));
    }
}

void GpuDevice::DrawBatch(const Batch& batch, Paint paint) {
    if (batch.indices.empty()) {
        return;
    }
    static const MaterialProperties kNone;
    MaterialProperties& textures = _batchProperties;
    textures = paint.overrides != nullptr ? *paint.overrides : kNone;
    for (const auto& [name, texture] : {std::pair("_MainTex", batch.texture), {"_MaskTex", batch.mask}}) {
        if (texture) {
            textures.SetTexture(name, texture);
            textures.SetTextureClamp(name, true);
        }
    }
    paint.overrides = &textures;
    const GpuProgram& program = Apply(paint, false);
    const PackedMatrix identity = Packed(Mat4(1.0f));
    glUniformMatrix3x4fv(program.model, 1, GL_FALSE, &identity[0].x);

    if (_batchBuffersUsed == _batchBuffers.size()) {
        _batchBuffers.emplace_back(_life);
    }
    BatchBuffers& buffers = _batchBuffers[_batchBuffersUsed++];
    glBindVertexArray(buffers.array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices.Name());
    Refill(GL_ARRAY_BUFFER, buffers.vertices, buffers.vertexBytes, std::as_bytes(std::span(batch.vertices)));
    Refill(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, buffers.indexBytes, std::as_bytes(std::span(batch.indices)));
    const std::span indices(batch.indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    Count(static_cast<int>(indices.size() / 3));
    textures.Clear();
}

void GpuDevice::Refill(unsigned target, GlObject& buffer, std::size_t& room, std::span<const std::byte> data) {
    // A buffer far larger than what it holds now is made again, so that one crowded picture does not hold on to it.
    if (data.size() > room || data.size() < room / kMostBatchRoomPerUse) {
        room = data.size() + data.size() / kBatchRoomToSpare;
        glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
        buffer.SetBytes(static_cast<std::int64_t>(room));
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(data.size()), data.data());
}

void GpuDevice::DrawScreen(const Paint& paint) {
    Apply(paint, false);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_emptyArray.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

void GpuDevice::DrawInto(const Texture& target, int slice, const Rect& pixels, const Paint& paint) {
    GpuTexture& texture = GpuTexture::WithAllChannels(target, _life);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.ColorFramebuffer(slice));
    SetViewport(pixels);
    DrawScreen(paint);
    texture.MarkDrawn();
}

void GpuDevice::Copy(const Texture& source, int sourceSlice, const Rect& sourcePixels, const Texture& target,
                     int slice) {
    const GLuint from = GpuTexture::WithAllChannels(source, _life).ColorFramebuffer(sourceSlice);
    GpuTexture& texture = GpuTexture::WithAllChannels(target, _life);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, texture.ColorFramebuffer(slice));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glDisable(GL_SCISSOR_TEST);
    const glm::ivec4 box(sourcePixels.Min(), sourcePixels.Max());
    glBlitFramebuffer(box.x, box.y, box.z, box.w, 0, 0, target.Width(), target.Height(), GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    texture.MarkDrawn();
}

void GpuDevice::CopyToWindow(const Texture& source) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GpuTexture::WithAllChannels(source, _life).ColorFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, source.Width(), source.Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Image GpuDevice::Read(const Texture& source, int slice) {
    Image image(source.Width(), source.Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GpuTexture::WithAllChannels(source, _life).ColorFramebuffer(slice));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipVertically();
    return image;
}

Image GpuDevice::ReadRows(const Texture& source, int first, int rows) {
    Image image(source.Width(), rows);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GpuTexture::WithAllChannels(source, _life).ColorFramebuffer());
    // The device counts its rows from the bottom.
    glReadPixels(0, source.Height() - first - rows, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipVertically();
    return image;
}

const GpuProgram& GpuDevice::Apply(Paint paint, bool mirrored) {
    const Shader& shader = *paint.material->GetShader();
    const std::vector<ShaderProperty>& properties = shader.Properties();
    paint.variant.blended = paint.state.blend != BlendMode::Opaque;
    for (std::size_t index = 0; index < properties.size() && index < 64; ++index) {
        const bool filled = Fills(TextureOf(paint, properties[index].id), properties[index]);
        paint.variant.textures |= static_cast<std::uint64_t>(filled) << index;
    }

    const GpuProgram& program = GpuShader::ProgramOf(shader, paint.material->Keywords(), paint.variant, _life);
    glUseProgram(program.program.Name());
    glUniform1f(program.sunMask, paint.sunMask);
    glUniform4fv(program.lightMask, 1, &paint.lightMask.x);
    glUniform1i(program.skinWeights, paint.variant.skinWeights);
    glUniform1i(program.shadowCascades, paint.variant.shadowCascades);
    const std::vector<std::string>& keywords = paint.material->Keywords();
    for (std::size_t index = 0; index < program.switches.size(); ++index) {
        const bool isOn = std::ranges::find(keywords, shader.Switches()[index]) != keywords.end();
        glUniform1i(program.switches[index], static_cast<GLint>(isOn));
    }
    // A bare shadow's program is another shader's, and samples none of these.
    for (std::size_t index = 0; index < properties.size() && index < program.properties.size(); ++index) {
        const ShaderProperty& declared = properties[index];
        const GpuProgram::Property& place = program.properties[index];
        if (declared.kind == PropertyKind::Float) {
            glUniform1f(place.location, VectorOf(paint, declared).x);
        } else if (declared.kind == PropertyKind::Vector) {
            const Vec4 value = VectorOf(paint, declared);
            glUniform4fv(place.location, 1, &value.x);
        } else {
            const bool isSet = index < 64 && ((paint.variant.textures >> index) & 1) != 0;
            glUniform1i(place.isSetLocation, static_cast<GLint>(isSet));
            BindTexture(declared, place, TextureOf(paint, declared.id));
        }
    }
    ApplyState(paint.state, mirrored);
    return program;
}

void GpuDevice::GiveSceneDepth() {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const RenderTexture* scene = std::exchange(_depthlessScene, nullptr);
    if (static_cast<unsigned>(bound) != _depthlessFramebuffer) {
        return;
    }
    GpuTexture::Of(*scene, _life).AttachSceneDepth();
    // Cleared over the whole scene, as it would have been as the scene began; nothing has written depth since.
    GLint scissor[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    const bool isScissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glScissor(_scenePixels.x, _scenePixels.y, _scenePixels.width, _scenePixels.height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    SetEnabled(GL_SCISSOR_TEST, isScissored);
}

void GpuDevice::ApplyState(const DrawState& state, bool mirrored) {
    if (_depthlessScene != nullptr && state.depthTest && state.depthWrite) {
        GiveSceneDepth();
    }
    SetBlending(state.blend);
    SetEnabled(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    SetEnabled(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite);
    SetEnabled(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0.0f);
    glPolygonOffset(-state.depthOffset, -4.0f * state.depthOffset);
}

void GpuDevice::BindTexture(const ShaderProperty& declared, const GpuProgram::Property& place,
                            const TextureSlot* slot) {
    const Vec4 tiling = slot != nullptr ? Vec4(slot->scale, slot->offset) : Vec4(1.0f, 1.0f, 0.0f, 0.0f);
    glUniform4fv(place.tilingLocation, 1, &tiling.x);
    if (place.textureUnit < 0) {
        return;
    }
    const Texture& texture = Fills(slot, declared) ? *slot->texture : BlankFor(declared);
    TextureOptions options = texture.Options();
    options.clamp = options.clamp || (slot != nullptr && slot->clamp);

    GpuTexture& onDevice = GpuTexture::Of(texture, _life);
    glActiveTexture(GL_TEXTURE0 + place.textureUnit);
    onDevice.Bind();
    glBindSampler(place.textureUnit, SamplerFor(options));
    glActiveTexture(kUploadUnit);
}

const Texture& GpuDevice::BlankFor(const ShaderProperty& declared) {
    if (declared.kind == PropertyKind::TextureArray) {
        return _blankArray;
    }
    std::unique_ptr<Texture>& blank = _blanks[declared.blank];
    if (!blank) {
        blank = std::make_unique<Texture>(MakeBlankImage(declared.blank));
    }
    return *blank;
}

unsigned GpuDevice::SamplerFor(const TextureOptions& options) {
    GlObject& sampler = _samplers[options.mipmaps * 4 + options.clamp * 2 + options.smooth];
    if (!sampler.IsValid()) {
        sampler = GlObject(GlObject::Kind::Sampler, _life);
        const GLint near = options.smooth ? GL_LINEAR : GL_NEAREST;
        const GLint wrap = options.clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_MAG_FILTER, near);
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : near);
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_T, wrap);
        if (options.mipmaps && _anisotropy > 1.0f) {
            glSamplerParameterf(sampler.Name(), GL_TEXTURE_MAX_ANISOTROPY_EXT, _anisotropy);
        }
    }
    return sampler.Name();
}

void GpuDevice::Count(int triangles) {
    ++_stats.calls;
    _stats.triangles += triangles;
    _trianglesSinceFlush += triangles;
    if (_isSoftware && _trianglesSinceFlush >= kTrianglesPerFlush) {
        glFlush();
        _trianglesSinceFlush = 0;
    }
}

}  // namespace engine
