/*
 * Opens an OpenGL ES 3 window through SDL, sorts its events and shows its finished pictures.
 * Opening starts the video system, sets the context's attributes, then makes the window, the
 * context and, on screen only, the input reader; Close undoes this in reverse. Poll keeps focus
 * and suspension from one call to the next, reports them with the close and full-screen requests,
 * and hands the events it does not use itself to the reader. The setters for full screen and
 * vertical sync remember the last value and skip repeats.
 */
#include "engine/render/window.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "engine/input/device_reader.h"
#include "engine/input/devices.h"
#include "engine/render/graphics_error.h"

namespace engine {
namespace {

/// The graphics driver keeps memory in its globals, which would look lost if it were unloaded before the program ends.
void KeepDriverLoaded() {
    // The paths are copied out first and opened after the walk, because the loader holds a lock
    // while it calls back and dlopen would enter it again.
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            const std::string_view path = library->dlpi_name;
            if (path.ends_with("_dri.so") || path.find("libgallium") != path.npos) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(path);
            }
            // Zero tells the loader to go on to the next library.
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) {
        // RTLD_NOLOAD loads nothing new: the call only marks a library that is already present as
        // never to be unloaded. The handle is not needed for that.
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace
namespace {

constexpr glm::ivec2 kSmallestWindow{640, 360};

[[noreturn]] void FailToOpenWindow(std::string_view what) {
    // SDL keeps only its latest error, so this must run before another SDL call can replace it.
    throw GraphicsError(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo(bool offScreen) {
    if (offScreen) {
        // The override priority beats a driver named in the environment. The hints in this
        // function come before SDL_InitSubSystem, which picks the driver by them.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A tool must still end on Ctrl+C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        FailToOpenWindow("No display was found. The game needs a graphical desktop");
    }
    // With no desktop the library falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offScreen && (driver == "offscreen" || driver == "dummy")) {
        throw GraphicsError("No display was found. The game needs a graphical desktop.");
    }
}

bool TogglesFullScreen(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) {
        return false;
    }
    const SDL_Keysym& key = event.key.keysym;
    // Repeats of a held key match as well, so that Poll keeps them from the reader; Poll itself
    // counts only the first press.
    return key.scancode == SDL_SCANCODE_F11 || (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT) != 0);
}

/// A minimised window, or a game sent to the background by the system, is a suspended application.
bool IsSuspension(const SDL_Event& event) {
    return event.type == SDL_APP_WILLENTERBACKGROUND ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

bool IsReturn(const SDL_Event& event) {
    // Maximised counts too, since a minimised window may come back straight to that state.
    return event.type == SDL_APP_DIDENTERFOREGROUND ||
           (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED));
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size, bool offScreen) {
    try {
        Open(title, size, offScreen);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so whatever Open had
        // made by then is released here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title, glm::ivec2 size, bool offScreen) {
    StartVideo(offScreen);
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Asks for no depth bits in the window's own buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const Uint32 flags = offScreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    if (_window != nullptr) {
        _context = SDL_GL_CreateContext(_window);
    }
    // A window that could not be made leaves the context null as well, so one test covers both
    // failures, and SDL's error text tells them apart.
    if (_context == nullptr) {
        FailToOpenWindow("The graphics driver does not offer OpenGL ES 3");
    }
    if (!offScreen) {
        SDL_SetWindowMinimumSize(_window, kSmallestWindow.x, kSmallestWindow.y);
        _reader = std::make_unique<DeviceReader>();
    }
}

// Copes with a window that was only partly opened. The driver is pinned while the context still
// holds it in memory, the context goes before its window, and SDL_Quit comes last because it shuts
// down all of SDL.
void Window::Close() {
    _reader.reset();
    if (_context != nullptr) {
        KeepDriverLoaded();
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_Quit();
}

Window::News Window::Poll(Devices& devices) {
    News news;
    SDL_Event event;
    // An off-screen window has no reader: its events stay in the queue, and the news carries only
    // the remembered states.
    while (_reader && SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            news.closeRequested = true;
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            _hasFocus = true;
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            _hasFocus = false;
        } else if (IsSuspension(event) || IsReturn(event)) {
            _isSuspended = IsSuspension(event);
        } else if (TogglesFullScreen(event)) {
            news.fullScreenToggled = news.fullScreenToggled || event.key.repeat == 0;
        } else {
            int points = 1;
            SDL_GetWindowSize(_window, &points, nullptr);
            const Vec2 pixels(PixelSize());
            // The last argument is pixels for each window unit: a window 1280 units wide drawn
            // 2560 pixels wide gives 2.
            _reader->Read(event, devices, pixels, pixels.x / points);
        }
    }
    news.hasFocus = _hasFocus;
    news.isSuspended = _isSuspended;
    if (_window != nullptr && std::exchange(_cursorShown, devices.IsCursorVisible()) != _cursorShown) {
        SDL_ShowCursor(_cursorShown ? SDL_ENABLE : SDL_DISABLE);
    }
    return news;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // Never below one pixel, so that callers can divide by it.
    return glm::max(size, 1);
}

float Window::Dpi() const {
    float dpi = 0.0f;
    // The one value asked for is the diagonal density.
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0 ? dpi : 0.0f;
}

void Window::SetFullScreen(bool fullScreen) {
    if (std::exchange(_fullScreen, fullScreen) == fullScreen) {
        return;
    }
    if (!fullScreen) {
        SDL_SetWindowFullscreen(_window, 0);
        // Size and place are given back only after full screen has ended, since they are meant for
        // the ordinary window.
        SDL_SetWindowSize(_window, _windowedSize.x, _windowedSize.y);
        SDL_SetWindowPosition(_window, _windowedPlace.x, _windowedPlace.y);
        return;
    }
    // Must be read before the window is moved over the display below, or leaving full screen would
    // restore the display's rectangle.
    SDL_GetWindowPosition(_window, &_windowedPlace.x, &_windowedPlace.y);
    SDL_GetWindowSize(_window, &_windowedSize.x, &_windowedSize.y);
    // The desktop's full screen is the window manager's to make. Where there is none, the window would keep its size
    // while the picture took the display's, and show only a corner of it: the window is given the display's place and
    // size first.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window), &display) == 0) {
        SDL_SetWindowPosition(_window, display.x, display.y);
        SDL_SetWindowSize(_window, display.w, display.h);
    }
    SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::SetVerticalSync(bool enabled) {
    // The optional starts empty and so differs from both values: the first call always reaches
    // SDL, whatever the driver's default is.
    if (std::exchange(_verticalSync, enabled) != enabled) {
        SDL_GL_SetSwapInterval(enabled ? 1 : 0);
    }
}

void Window::SetKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine

/// The desktop bus library, which the window system loads, never frees one buffer. Only the leak sanitizer asks.
extern "C" const char* __lsan_default_suppressions() {
    // The sanitizer finds this function by its C name, and leaves out leaks whose stack passes
    // through a module matching the text after "leak:".
    return "leak:libdbus-1.so\n";
}
