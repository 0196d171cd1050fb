#include "probe/harness/menu_walk.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "game/boot/boot_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "probe/harness/harness.h"

namespace probe {

using namespace game;

namespace {

constexpr float kSlideInSeconds = 0.6f;

}  // namespace

void WaitForScreen(Harness& harness, eGameFlowContext context) {
    harness.WaitFor("context", std::to_string(engine::ToInt(context)));
    harness.RunSeconds(kSlideInSeconds);
}

void BootToStartScreen(Harness& harness) {
    harness.Boot();
    WaitForScreen(harness, eGameFlowContext::eStartMenuContext);
    harness.RunUntil([] { return engine::FindNode("StartMenu/StartButton") != nullptr; }, "the start button");
}

void BootToMainMenu(Harness& harness) {
    BootToStartScreen(harness);
    harness.Press(engine::Key::Enter);
    WaitForScreen(harness, eGameFlowContext::eTileMainMenuContext);
}

void ClickNode(Harness& harness, std::string_view nameOrPath) {
    const engine::Node* node = engine::FindNode(nameOrPath);
    if (node == nullptr) {
        throw std::invalid_argument("There is no node " + std::string(nameOrPath) + " to click");
    }
    const engine::Vec2 middle = node->GetComponent<engine::Widget>()->WorldRect().Center();
    const engine::Vec3 place = UIManager::Instance()->UIKitCamera->WorldToViewportPoint({middle, 0.0f});
    harness.Click({place.x, 1.0f - place.y});
}

void JumpToScreen(Harness& harness, eGameFlowContext context) {
    BootManager::GameFlow()->RequestContextTransition(context, {}, framework::Device::LocalPadDevice1);
    WaitForScreen(harness, context);
}

}  // namespace probe
