/*
 * Keeps one window manager through scene loads, with a global Ref as its only record. OnCreate and
 * Instance both register through Keep, whichever runs first, and OnDestroy clears the record.
 */
#include "game/platform/desktop_window.h"

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/scene/scene.h"

namespace game {

namespace {

struct KeptWindowManager {
    engine::Ref<DesktopWindowManager> instance;
};

engine::Ref<DesktopWindowManager>& Kept() {
    return engine::Global<KeptWindowManager>().instance;
}

}  // namespace

ENGINE_TYPE(FullScreenToggleDetection, engine::Component) {}
ENGINE_TYPE(DesktopWindowManager, engine::Component) {}

engine::Ref<DesktopWindowManager> DesktopWindowManager::Instance() {
    if (!Kept()) {
        if (DesktopWindowManager* found = engine::FindComponent<DesktopWindowManager>()) {
            found->Keep();
        }
    }
    return Kept();
}

void DesktopWindowManager::OnCreate() {
    // The second test lets a manager that Instance has already kept pass its own OnCreate.
    if (Kept() && Kept().Get() != this) {
        engine::Destroy(&GetNode());
        return;
    }
    Keep();
}

void DesktopWindowManager::OnDestroy() {
    // A rejected duplicate is destroyed too and must not clear the kept one.
    if (Kept().Get() == this) {
        Kept() = nullptr;
    }
}

void DesktopWindowManager::Keep() {
    Kept() = this;
    engine::KeepAcrossLoads(GetNode());
}

}  // namespace game
