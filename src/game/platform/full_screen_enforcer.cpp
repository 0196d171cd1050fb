/*
 * Watches the screen's full-screen flag and, when it turns from false to true, requests the
 * resolution stored in the main user's options. OnStart takes the first reading, so a game that
 * starts in full screen triggers nothing. OnUpdate compares each new reading with the last.
 */
#include "game/platform/full_screen_enforcer.h"

#include "engine/core/data/registry.h"
#include "engine/render/screen.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

ENGINE_TYPE(FullScreenEnforcer, engine::Component) {}

void FullScreenEnforcer::OnStart() {
    lastFullScreen = engine::Global<engine::Screen>().fullScreen;
}

void FullScreenEnforcer::OnUpdate() {
    const bool isFullScreen = engine::Global<engine::Screen>().fullScreen;
    if (isFullScreen != lastFullScreen && isFullScreen) {
        ApplyChosenResolution();
    }
    lastFullScreen = isFullScreen;
}

void FullScreenEnforcer::ApplyChosenResolution() const {
    const User* user = Session::Current().MainUser();
    if (user == nullptr || !user->Options()) {
        return;
    }
    engine::Screen& screen = engine::Global<engine::Screen>();
    const std::vector<glm::ivec2> sizes = screen.Resolutions();
    const int selection = user->Options()->ResolutionSelection();
    // Nothing chosen yet, or a choice from a display with more sizes than this one.
    if (selection < 0 || selection >= std::ssize(sizes)) {
        return;
    }
    screen.RequestResolution(sizes[selection].x, sizes[selection].y);
    screen.fullScreen = true;
}

}  // namespace game
