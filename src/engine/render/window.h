#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

class DeviceReader;
class Devices;

/// The system's window with its OpenGL ES 3 context. An off-screen one needs no display and shows nothing.
class Window {
public:
    struct News {
        bool closeRequested = false;
        bool hasFocus = true;
        bool isSuspended = false;
        bool fullScreenToggled = false;
    };

    /// Throws GraphicsError when there is no display or no OpenGL ES 3.
    Window(const std::string& title, glm::ivec2 size, bool offScreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands the waiting input to `devices` and returns what happened to the window itself.
    News Poll(Devices& devices);
    void Present();

    glm::ivec2 PixelSize() const;
    /// Zero when the display does not tell.
    float Dpi() const;
    /// Covers the whole display; leaving gives back the window's place and size.
    void SetFullScreen(bool fullScreen);
    void SetVerticalSync(bool enabled);
    void SetKeepAwake(bool keepAwake);

private:
    void Open(const std::string& title, glm::ivec2 size, bool offScreen);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<DeviceReader> _reader;
    bool _hasFocus = true;
    bool _isSuspended = false;
    bool _cursorShown = true;
    bool _fullScreen = false;
    /// Where the window stood, and how large it was, before it covered the display.
    glm::ivec2 _windowedPlace{0};
    glm::ivec2 _windowedSize{0};
    std::optional<bool> _verticalSync;
};

}  // namespace engine
