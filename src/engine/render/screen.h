#pragma once

#include <vector>

#include "engine/core/global.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"

namespace engine {

/// The size and manner of the game's picture: `Global<Screen>()`. It reads alike with or without a window.
class Screen {
public:
    Event<> OnResized;
    /// Whether the window now has the keyboard.
    Event<bool> OnFocusChanged;

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2 Size() const { return Vec2(_size); }
    float Aspect() const { return Size().x / Size().y; }
    bool HasFocus() const { return _hasFocus; }
    /// The window is minimised, or the system has sent the game to the background: the game is told that the
    /// application is paused until it comes back.
    bool IsSuspended() const { return _isSuspended; }

    /// Asks for the 3D picture to be drawn at about this size. The window stays as it is.
    void RequestResolution(int width, int height);
    /// The sizes worth asking for, the smallest first and the window's own last. Their number never changes.
    std::vector<glm::ivec2> Resolutions() const;

    float dpi = 96.0f;
    /// The window follows these at the start of the next frame.
    bool fullScreen = false;
    bool verticalSync = true;
    bool keepAwake = false;
    /// The most pictures a second; logic runs at its own rate whatever this is.
    int targetFrameRate = 60;

    /// The window reports these, and so do tests.
    void ReportSize(int width, int height);
    void ReportFocus(bool hasFocus);
    void ReportSuspended(bool isSuspended);

private:
    glm::ivec2 _size{1280, 720};
    bool _hasFocus = true;
    bool _isSuspended = false;
};

int ProcessorCount();
int MemoryMegabytes();

}  // namespace engine
