#include "engine/render/graphics.h"

#include <malloc.h>

#include <algorithm>
#include <iterator>
#include <ranges>

#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/render/effects/image_effect.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/gpu/scene_renderer.h"
#include "engine/render/graphics_error.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/material.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

constexpr glm::ivec2 kUnseenSurfaceSize{16, 16};
/// A temporary texture that nobody has asked for in so many logic frames (two seconds) is given up, and so are the
/// shadow map and the buffers of several samples once no scene has used them for as long: they hold nothing from one
/// picture to the next, and a game drawn every few seconds would otherwise keep them, unused, for most of its time.
constexpr int kIdleBufferFrames = 120;
/// Read from the device at once while a screenshot is encoded.
constexpr int kScreenshotStripRows = 16;
constexpr int kSoftwareShadowResolution = 1024;
constexpr float kSoftwareSceneHeight = 720.0f;
constexpr int kDebugLineLayer = 0;
/// Logic frames (a second) between two returns of the heap's free room to the system.
constexpr int kFramesBetweenReturns = 60;

/// A game that cannot draw must not go on unseen.
void DrawOrQuit(void (Graphics::*draw)()) {
    try {
        (Global<Graphics>().*draw)();
    } catch (const GraphicsError& error) {
        LogError("{}", error.what());
        RequestQuit(1);
    }
}

/// The smaller blocks freed between pictures (the triangles that the software renderer sorted into tiles, the pictures
/// and meshes that the device let go, a frame's lists) leave gaps inside the heap, which the C library keeps mapped and
/// fills only when a block of the right size comes: a drawn match held about 20 MB more of them after fifteen minutes
/// than as it began. Their whole pages are handed back, and mapped again, empty, when they are next used.
void ReturnFreeRoom() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void PollWindowOrQuit() {
    if (!Global<Graphics>().PollWindow()) {
        RequestQuit();
    }
}

const FrameStep kWindowStep(FramePhase::Devices, "window", &PollWindowOrQuit, -10);
const FrameStep kDrawStep(FramePhase::Draw, "graphics", [] { DrawOrQuit(&Graphics::DrawFrame); });
const FrameStep kTargetsStep(FramePhase::EndOfFrame, "blank targets", [] { DrawOrQuit(&Graphics::FillBlankTargets); });
const FrameStep kIdleBuffersStep(
    FramePhase::EndOfFrame, "idle buffers", [] { Global<Graphics>().LetIdleBuffersGo(); }, 10);

Rect WholeOf(const Texture& texture) {
    return {0.0f, 0.0f, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

/// Fills a list that is kept from one call to the next, in its room.
void FindNeededEffects(const Camera& camera, std::vector<ImageEffect*>& effects) {
    effects.clear();
    for (Component* component : camera.GetNode().Components()) {
        if (auto* effect = ClassCast<ImageEffect>(component);
            effect != nullptr && effect->IsEnabled() && effect->IsNeeded()) {
            effects.push_back(effect);
        }
    }
}

bool HasNeededEffects(const Camera& camera) {
    return std::ranges::any_of(camera.GetNode().Components(), [](Component* component) {
        const auto* effect = ClassCast<ImageEffect>(component);
        return effect != nullptr && effect->IsEnabled() && effect->IsNeeded();
    });
}

void RequireSlice(const TextureArray& array, int slice) {
    if (slice < 0 || slice >= array.Slices()) {
        throw std::out_of_range(fmt::format("no slice {} in a texture array of {}", slice, array.Slices()));
    }
}

}  // namespace

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::Open(GraphicsMode mode, const std::string& title) {
    if (IsOpen() || mode == GraphicsMode::None) {
        return;
    }
    Screen& screen = Global<Screen>();
    const bool offScreen = mode == GraphicsMode::OffScreen;
    _copyMaterial = Material::Create("copy");
    _window = std::make_unique<Window>(title, offScreen ? kUnseenSurfaceSize : glm::ivec2(screen.Size()), offScreen);
    _device = std::make_unique<GpuDevice>();
    _sceneRenderer = std::make_unique<SceneRenderer>(*_device);
    _mode = mode;
    if (!offScreen) {
        screen.dpi = _window->Dpi() > 0.0f ? _window->Dpi() : screen.dpi;
        FollowScreenSettings();
    }
    // A player waits for the game to start, not for a screen that he has asked for. Off screen, no frame is watched.
    if (!offScreen && _device->IsSoftware()) {
        _device->PrepareFirstUses();
    }
}

bool Graphics::IsSoftware() const {
    return IsOpen() && _device->IsSoftware();
}

bool Graphics::PollWindow() {
    if (_mode != GraphicsMode::Window) {
        return true;
    }
    Screen& screen = Global<Screen>();
    const Window::News news = _window->Poll(Global<Devices>());
    screen.fullScreen = screen.fullScreen != news.fullScreenToggled;
    screen.ReportFocus(news.hasFocus);
    screen.ReportSuspended(news.isSuspended);
    FollowScreenSettings();
    return !news.closeRequested;
}

void Graphics::FollowScreenSettings() {
    Screen& screen = Global<Screen>();
    _window->SetFullScreen(screen.fullScreen);
    _window->SetVerticalSync(screen.verticalSync);
    _window->SetKeepAwake(screen.keepAwake);
    const glm::ivec2 size = _window->PixelSize();
    screen.ReportSize(size.x, size.y);
}

void Graphics::DrawFrame() {
    if (!IsOpen()) {
        return;
    }
    ++_pictureNumber;
    _device->BeginPicture();
    _device->TakeStats();
    RenderTexture& screen = ScreenTexture();
    _device->BeginScene(screen, WholeOf(screen), 1);
    _device->Clear(kBlack);

    std::vector<Ref<Camera>> cameras = std::move(_cameras);
    Camera::All(cameras);
    // The screen's cameras draw in the order of the list, so what those before the last that replaces all of it drew
    // is not seen.
    const auto lastReplacing = std::ranges::find_if(cameras | std::views::reverse, [&](const Ref<Camera>& camera) {
        return camera && !camera->targetTexture && ReplacesScreen(*camera, screen);
    });
    const std::ptrdiff_t firstSeen = std::distance(lastReplacing, cameras.rend()) - 1;
    for (const bool intoTextures : {true, false}) {
        for (std::ptrdiff_t index = 0; index < std::ssize(cameras); ++index) {
            const Ref<Camera>& camera = cameras[static_cast<std::size_t>(index)];
            if (camera && (camera->targetTexture != nullptr) == intoTextures) {
                RenderCamera(*camera, !intoTextures && index < firstSeen);
            }
        }
    }
    cameras.clear();
    _cameras = std::move(cameras);
    _device->BeginScene(screen, WholeOf(screen), 1);
    OnScreenDrawn.Raise();
    _stats = _device->TakeStats();
    _device->LetUnusedCopiesGo();
    if (Time::Frame() - _frameOfLastReturn >= kFramesBetweenReturns) {
        _frameOfLastReturn = Time::Frame();
        ReturnFreeRoom();
    }

    if (_mode == GraphicsMode::Window) {
        _device->CopyToWindow(screen);
        _window->Present();
    }
}

std::weak_ptr<const void> Graphics::DeviceContext() const {
    return _device ? _device->Context() : std::weak_ptr<const void>();
}

Image Graphics::Screenshot() {
    Open(GraphicsMode::OffScreen);
    DrawFrame();
    Image picture = ReadPixels(ScreenTexture());
    for (std::size_t alpha = Image::kBytesPerPixel - 1; alpha < picture.pixels.size(); alpha += Image::kBytesPerPixel) {
        picture.pixels[alpha] = UINT8_MAX;
    }
    return picture;
}

std::vector<std::uint8_t> Graphics::ScreenshotPng() {
    Open(GraphicsMode::OffScreen);
    DrawFrame();
    const RenderTexture& screen = ScreenTexture();
    Image strip;
    int stripFirst = 0;
    return EncodePngRows(screen.Width(), screen.Height(), [&](int row, std::span<std::uint8_t> pixels) {
        if (strip.IsEmpty() || row < stripFirst || row >= stripFirst + strip.height) {
            stripFirst = row;
            strip = _device->ReadRows(screen, row, std::min(kScreenshotStripRows, screen.Height() - row));
        }
        const auto rowBytes = static_cast<std::size_t>(strip.width) * Image::kBytesPerPixel;
        const auto from = strip.pixels.begin() + static_cast<std::ptrdiff_t>((row - stripFirst) * rowBytes);
        std::copy_n(from, rowBytes, pixels.begin());
        for (std::size_t alpha = Image::kBytesPerPixel - 1; alpha < rowBytes; alpha += Image::kBytesPerPixel) {
            pixels[alpha] = UINT8_MAX;
        }
    });
}

void Graphics::FillBlankTargets() {
    if (!IsOpen()) {
        return;
    }
    std::vector<Ref<Camera>> cameras = std::move(_cameras);
    Camera::All(cameras);
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->targetTexture &&
            !GpuTexture::Of(*camera->targetTexture, _device->Context()).HasBeenDrawn()) {
            RenderCamera(*camera);
        }
    }
    cameras.clear();
    _cameras = std::move(cameras);
}

void Graphics::LetIdleBuffersGo() {
    if (!IsOpen()) {
        return;
    }
    const int usedSince = Time::Frame() - kIdleBufferFrames;
    const auto isIdle = [&](const PooledTexture& pooled) { return pooled.lastUsedInFrame < usedSince; };
    if (std::ranges::any_of(_pool, isIdle) || _device->HasSceneBuffersUnusedSince(usedSince)) {
        LetGoOfIdleBuffers(usedSince);
    }
    // Whatever went in this frame: these buffers, pictures that the device let go, a frozen frame.
    _device->HandBackWhatWasLetGo();
}

void Graphics::LetGoOfIdleBuffers(int usedSince) {
    const auto isIdle = [&](const PooledTexture& pooled) { return pooled.lastUsedInFrame < usedSince; };
    // The work that used them is done before they go, so that the driver need not hold on to them for it.
    _device->Finish();
    std::erase_if(_pool, isIdle);
    _device->LetGoOfSceneBuffersUnusedSince(usedSince);
}

void Graphics::LetUnusedCopiesGo(int unusedFrames) {
    if (IsOpen()) {
        _device->LetUnusedCopiesGo(unusedFrames);
    }
}

void Graphics::RenderCamera(Camera& camera, bool isHidden) {
    if (!IsOpen()) {
        return;
    }
    BeforeDrawing::RunAll();
    camera.OnPreRender.Raise();
    BatchList batches = std::move(_batches);
    batches.clear();
    OnCollectBatches.Raise(camera, batches);
    if (!camera.overlay && camera.layerMask.Contains(kDebugLineLayer)) {
        Global<DebugLines>().AddBatches(camera, batches);
    }
    // A camera that sees no layer and is given nothing to draw only clears its part of the target, or paints the sky
    // there: under a camera that replaces all of it, that is work for nothing.
    if (isHidden && camera.layerMask == LayerMask() && batches.empty() && !HasNeededEffects(camera)) {
        _batches = std::move(batches);
        camera.OnPostRender.Raise();
        return;
    }

    RenderQuality quality = AffordableQuality();
    if (camera.targetTexture) {
        quality.renderScale = 1.0f;
        quality.samples = camera.targetTexture->Samples();
    }
    RenderTexture& target = camera.targetTexture ? *camera.targetTexture : ScreenTexture();
    const bool isPlain = quality.samples <= 1 && quality.renderScale == 1.0f && !HasNeededEffects(camera);
    if (camera.overlay || isPlain) {
        const auto clearColor =
            camera.clear == CameraClear::Color ? std::optional(camera.backgroundColor) : std::nullopt;
        _sceneRenderer->Draw(camera, {target, camera.PixelRect(), 1, clearColor}, quality, batches, _pictureNumber);
    } else {
        DrawThroughEffects(camera, target, quality, batches);
    }
    OnBatchesDrawn.Raise(batches);
    // What the batches still hold, such as their pictures, is not kept for the next camera.
    batches.clear();
    _batches = std::move(batches);
    camera.OnPostRender.Raise();
}

void Graphics::DrawThroughEffects(Camera& camera, RenderTexture& target, const RenderQuality& quality,
                                  const BatchList& batches) {
    const Rect pixels = camera.PixelRect();
    const glm::ivec2 size(glm::round(pixels.Size() * quality.renderScale));
    std::shared_ptr<RenderTexture> picture = TemporaryTexture(size.x, size.y, quality.samples);
    const Color background = camera.clear == CameraClear::Color ? camera.backgroundColor : kClear;
    _sceneRenderer->Draw(camera, {*picture, WholeOf(*picture), picture->Samples(), background}, quality, batches,
                         _pictureNumber);

    const BlendMode blend = camera.clear == CameraClear::Depth ? BlendMode::Premultiplied : BlendMode::Opaque;
    // Where the copy to the screen would change nothing, the last effect draws straight into the screen, which no
    // effect reads, and no picture of the screen's size is kept for it.
    const bool isCopiedAsItIs = &target == _screenTexture.get() && blend == BlendMode::Opaque &&
                                pixels == WholeOf(target) && size == glm::ivec2(target.Width(), target.Height());
    std::vector<ImageEffect*> effects = std::move(_effects);
    FindNeededEffects(camera, effects);
    for (std::size_t index = 0; index < effects.size(); ++index) {
        if (isCopiedAsItIs && index + 1 == effects.size()) {
            effects[index]->OnRenderImage(picture, target);
            effects.clear();
            _effects = std::move(effects);
            return;
        }
        const std::shared_ptr<RenderTexture> result = TemporaryTexture(size.x, size.y);
        effects[index]->OnRenderImage(picture, *result);
        picture = result;
    }
    effects.clear();
    _effects = std::move(effects);
    DrawPicture(picture, target, 0, pixels, *_copyMaterial, blend);
}

bool Graphics::ReplacesScreen(const Camera& camera, const RenderTexture& screen) const {
    if (camera.overlay || camera.clear == CameraClear::Depth || camera.PixelRect() != WholeOf(screen)) {
        return false;
    }
    const RenderQuality quality = AffordableQuality();
    const bool isPlain = quality.samples <= 1 && quality.renderScale == 1.0f && !HasNeededEffects(camera);
    // Through its effects, its picture is laid over its part of the screen as it is. Drawn straight onto the screen,
    // only a clear to its colour covers all of it.
    return !isPlain || camera.clear == CameraClear::Color;
}

RenderQuality Graphics::AffordableQuality() const {
    RenderQuality quality = Global<RenderQuality>();
    // Without a graphics card, a player is better served by a game that moves. Stills keep the full quality.
    if (_mode == GraphicsMode::Window && IsSoftware()) {
        quality.samples = 1;
        quality.shadowResolution = std::min(quality.shadowResolution, kSoftwareShadowResolution);
        quality.renderScale = std::min(quality.renderScale, kSoftwareSceneHeight / Global<Screen>().Height());
    }
    return quality;
}

void Graphics::DrawPicture(const std::shared_ptr<Texture>& source, const Texture& target, int slice, const Rect& pixels,
                           const Material& material, BlendMode blend) {
    MaterialProperties& input = _pictureProperties;
    input.SetTexture("_MainTex", source);
    input.SetTextureClamp("_MainTex", true);
    const DrawState state{.blend = blend, .depthTest = false, .depthWrite = false};
    _device->DrawInto(target, slice, pixels, {.material = &material, .overrides = &input, .state = state});
    input.Clear();
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, RenderTexture& destination, const Material* material) {
    if (IsOpen()) {
        const Material& used = material != nullptr && material->GetShader() ? *material : *_copyMaterial;
        DrawPicture(source, destination, 0, WholeOf(destination), used, used.State().blend);
    }
}

void Graphics::CopyScreen(const Rect& pixels, RenderTexture& destination) {
    if (IsOpen()) {
        _device->Copy(ScreenTexture(), 0, pixels, destination, 0);
    }
}

void Graphics::CopyToSlice(const Texture& source, TextureArray& destination, int slice) {
    RequireSlice(destination, slice);
    if (IsOpen()) {
        _device->Copy(source, 0, WholeOf(source), destination, slice);
    }
}

void Graphics::CopySlice(const TextureArray& source, int sourceSlice, TextureArray& destination, int slice) {
    RequireSlice(source, sourceSlice);
    RequireSlice(destination, slice);
    if (IsOpen()) {
        // One array cannot be read and drawn into at once.
        const std::shared_ptr<RenderTexture> between = TemporaryTexture(source.Width(), source.Height());
        _device->Copy(source, sourceSlice, WholeOf(source), *between, 0);
        CopyToSlice(*between, destination, slice);
    }
}

Image Graphics::ReadPixels(const Texture& texture, int slice) {
    return IsOpen() ? _device->Read(texture, slice) : Image(texture.Width(), texture.Height());
}

std::shared_ptr<RenderTexture> Graphics::TemporaryTexture(int width, int height, int samples) {
    // As a new texture would have them.
    const int wantedWidth = std::max(width, 1);
    const int wantedHeight = std::max(height, 1);
    const int wantedSamples = std::max(samples, 1);
    for (PooledTexture& pooled : _pool) {
        const RenderTexture& texture = *pooled.texture;
        if (pooled.texture.use_count() == 1 && texture.Width() == wantedWidth && texture.Height() == wantedHeight &&
            texture.Samples() == wantedSamples) {
            pooled.lastUsedInFrame = Time::Frame();
            return pooled.texture;
        }
    }
    const auto wanted = std::make_shared<RenderTexture>(width, height, false, samples);
    _pool.push_back({wanted, Time::Frame()});
    return wanted;
}

RenderTexture& Graphics::ScreenTexture() {
    const Screen& screen = Global<Screen>();
    if (!_screenTexture || WholeOf(*_screenTexture).Size() != screen.Size()) {
        _screenTexture = std::make_shared<RenderTexture>(screen.Width(), screen.Height());
        // Dragging a window's edge would otherwise leave a set of textures behind at every size.
        _pool.clear();
    }
    return *_screenTexture;
}

}  // namespace engine
