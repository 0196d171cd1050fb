#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/global.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/render/batch.h"
#include "engine/render/materials/draw_state.h"
#include "engine/render/materials/image.h"
#include "engine/render/materials/material_properties.h"

namespace engine {

class Camera;
class GpuDevice;
class ImageEffect;
class RenderTexture;
class SceneRenderer;
class TextureArray;
class Window;
struct RenderQuality;

enum class GraphicsMode { None, OffScreen, Window };

struct DrawStats {
    int calls = 0;
    int triangles = 0;
};

/// Makes the pictures: `Global<Graphics>()`. Until it is opened there is no renderer, and whatever would draw or copy
/// does nothing.
class Graphics : public Trackable {
public:
    /// Raised for each camera that draws. Handlers add the batches on that camera's layers.
    Event<const Camera&, BatchList&> OnCollectBatches;
    /// Raised once a camera's batches are drawn, before the list is emptied for the next camera: a handler may take
    /// back the batches that it added, for their room.
    Event<BatchList&> OnBatchesDrawn;
    /// Raised when the screen's picture is complete, for whatever draws over it with OpenGL calls of its own.
    Event<> OnScreenDrawn;

    Graphics();
    ~Graphics();

    /// Opens a window of the `Screen`'s size, or an unseen surface. Throws GraphicsError.
    void Open(GraphicsMode mode, const std::string& title = {});
    GraphicsMode Mode() const { return _mode; }
    bool IsOpen() const { return _mode != GraphicsMode::None; }
    /// Whether the processor does the drawing, for want of a graphics card.
    bool IsSoftware() const;

    /// Reads the window's events into `Devices` and `Screen`. Returns false once the player has closed the window.
    bool PollWindow();
    /// Draws every enabled camera, and shows the picture if there is a window.
    void DrawFrame();
    /// Draws the scene as it is now and returns the picture. Opens an off-screen renderer if there is none, but what
    /// the game drew into textures before that (lettering, the crowd) is lost: open it before booting the game.
    Image Screenshot();
    /// `Screenshot().EncodePng()`, read from the device a few rows at a time as they are encoded, so that the whole
    /// picture is never held in memory.
    std::vector<std::uint8_t> ScreenshotPng();
    /// In a frame that is not drawn, gives cameras that have never filled their target texture the chance to.
    void FillBlankTargets();
    /// Lets go of the temporary textures that nobody has asked for in a while, and of the scene buffers that no scene
    /// has used for as long, and sees that the driver hands back the memory of what went. Run at the end of every logic
    /// frame, drawn or not.
    void LetIdleBuffersGo();
    /// Lets the device's copies of the pictures and meshes that nothing has drawn for `unusedFrames` logic frames go
    /// now, where they can be sent again alike, rather than after the ten seconds that every picture allows them.
    void LetUnusedCopiesGo(int unusedFrames);
    /// Of the last picture, shadow maps included.
    DrawStats Stats() const { return _stats; }
    /// Lives as long as the drawing device; OpenGL objects made by others belong to it.
    std::weak_ptr<const void> DeviceContext() const;
    /// Counts the pictures drawn.
    std::int64_t PictureNumber() const { return _pictureNumber; }

    /// `isHidden`: a later camera of the picture replaces all of the camera's target.
    void RenderCamera(Camera& camera, bool isHidden = false);
    /// Draws the source over the whole destination, as the "_MainTex" of a material or as a plain copy.
    void Blit(const std::shared_ptr<Texture>& source, RenderTexture& destination, const Material* material = nullptr);
    /// Copies a part of the screen's last picture, in pixels from the bottom left, over the whole destination.
    void CopyScreen(const Rect& pixels, RenderTexture& destination);
    void CopyToSlice(const Texture& source, TextureArray& destination, int slice);
    void CopySlice(const TextureArray& source, int sourceSlice, TextureArray& destination, int slice);
    Image ReadPixels(const Texture& texture, int slice = 0);
    /// A render texture from a pool, with any old picture in it. It goes back when the last holder lets go.
    std::shared_ptr<RenderTexture> TemporaryTexture(int width, int height, int samples = 1);

private:
    struct PooledTexture {
        std::shared_ptr<RenderTexture> texture;
        /// The logic frame in which it was last handed out.
        int lastUsedInFrame = 0;
    };

    void FollowScreenSettings();
    void LetGoOfIdleBuffers(int usedSince);
    RenderTexture& ScreenTexture();
    RenderQuality AffordableQuality() const;
    /// Whether what the camera draws replaces every pixel of the screen.
    bool ReplacesScreen(const Camera& camera, const RenderTexture& screen) const;
    void DrawThroughEffects(Camera& camera, RenderTexture& target, const RenderQuality& quality,
                            const BatchList& batches);
    void DrawPicture(const std::shared_ptr<Texture>& source, const Texture& target, int slice, const Rect& pixels,
                     const Material& material, BlendMode blend);

    GraphicsMode _mode = GraphicsMode::None;
    std::unique_ptr<Window> _window;
    std::unique_ptr<GpuDevice> _device;
    std::unique_ptr<SceneRenderer> _sceneRenderer;
    std::shared_ptr<RenderTexture> _screenTexture;
    std::shared_ptr<Material> _copyMaterial;
    std::vector<PooledTexture> _pool;
    /// Lists kept from one picture to the next for their room; each is taken while it is in use, so that a camera drawn
    /// inside another's drawing has lists of its own.
    std::vector<Ref<Camera>> _cameras;
    BatchList _batches;
    std::vector<ImageEffect*> _effects;
    MaterialProperties _pictureProperties;
    DrawStats _stats;
    std::int64_t _pictureNumber = 0;
    /// The logic frame in which the heap's free room was last handed back to the system.
    int _frameOfLastReturn = 0;
};

}  // namespace engine
