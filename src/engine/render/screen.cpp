/*
 * Holds the last reported size, focus and suspension of the picture and announces a report only
 * when it changes something. A request for a resolution becomes a render scale in RenderQuality
 * and leaves the size held here alone.
 */
#include "engine/render/screen.h"

#include <SDL_cpuinfo.h>

#include <algorithm>
#include <utility>

#include "engine/input/devices.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

constexpr float kSmallestRenderScale = 0.25f;

}  // namespace

std::vector<glm::ivec2> Screen::Resolutions() const {
    std::vector<glm::ivec2> sizes;
    for (const float share : {0.5f, 2.0f / 3.0f, 5.0f / 6.0f, 1.0f}) {
        // For 1280 by 720 this gives 640x360, 853x480, 1067x600 and 1280x720.
        sizes.emplace_back(glm::round(Size() * share));
    }
    return sizes;
}

void Screen::RequestResolution(int width, int height) {
    const Vec2 share = Vec2(width, height) / Size();
    // The larger share wins, so neither side falls below the request unless the clamp lowers it:
    // 640x480 on 1280x720 gives max(0.5, 0.667) = 0.667.
    Global<RenderQuality>().renderScale = Clamp(std::max(share.x, share.y), kSmallestRenderScale, 1.0f);
}

void Screen::ReportSize(int width, int height) {
    // At least one pixel each way, because Aspect and RequestResolution divide by the size.
    const glm::ivec2 size = glm::max(glm::ivec2(width, height), 1);
    if (size != _size) {
        _size = size;
        OnResized.Raise();
    }
}

void Screen::ReportFocus(bool hasFocus) {
    if (hasFocus == _hasFocus) {
        return;
    }
    _hasFocus = hasFocus;
    if (!hasFocus) {
        Global<Devices>().ReportFocusLost();
    }
    OnFocusChanged.Raise(hasFocus);
    NotifyApplicationFocus(hasFocus);
}

void Screen::ReportSuspended(bool isSuspended) {
    if (std::exchange(_isSuspended, isSuspended) != isSuspended) {
        NotifyApplicationPause(isSuspended);
    }
}

int ProcessorCount() {
    return SDL_GetCPUCount();
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

}  // namespace engine
