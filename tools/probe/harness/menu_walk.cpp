/*
 * Drives the game's menus through the harness as a person would, by clicks, drags and key presses,
 * and waits for screens to come up. Targets are found in the live scene by node name, shown text
 * or input, and their middle is turned into a place on the screen by the UI camera. What cannot be
 * found throws, so a script stops at the step that failed. Waiting for a screen goes by the game
 * flow context and then lets some time pass for the screen to settle.
 */
#include "probe/harness/menu_walk.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/text/unicode.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "game/boot/boot_manager.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/prompts/prompt_segment_view.h"
#include "game/ui/widgets/navbar_manager.h"
#include "probe/harness/harness.h"

namespace probe {

using namespace game;

namespace {

constexpr float kSlideInSeconds = 0.6f;

void ClickMiddle(Harness& harness, const engine::Widget& widget) {
    const engine::Vec2 middle = widget.WorldRect().Center();
    const engine::Vec3 place = UIManager::Instance()->UIKitCamera->WorldToViewportPoint({middle, 0.0f});
    // The viewport counts y from the bottom and the harness from the top, so a widget at 0.25 is
    // clicked at 0.75.
    harness.Click({place.x, 1.0f - place.y});
}

/// Whether a click at the middle of the widget reaches it, and not something laid over it.
bool IsUncovered(const engine::Widget& widget) {
    const engine::Vec2 middle = widget.WorldRect().Center();
    const engine::Vec3 place = UIManager::Instance()->UIKitCamera->WorldToViewportPoint({middle, 0.0f});
    // The raycast takes pixels with y from the bottom, so nothing is flipped here: on a screen of
    // 1280 by 720, the place (0.5, 0.25) becomes (640, 180).
    const engine::Node* hit =
        engine::UiInput::Raycast(engine::Vec2(place.x, place.y) * engine::Global<engine::Screen>().Size());
    // What is hit may be a part of the widget, such as a label within it. Hitting nothing counts
    // as covered.
    return hit != nullptr && hit->IsInside(widget.GetNode());
}

/// The hint of a prompt manager's bar that stands for the input, where there is one.
std::optional<PromptManager::ButtonHint> HintOf(InputUtils::eInput input) {
    switch (input) {
        case InputUtils::eInput::UI_Select:
            return PromptManager::ButtonHint::button_1;
        case InputUtils::eInput::UI_Back:
            return PromptManager::ButtonHint::button_2;
        case InputUtils::eInput::UI_Action1:
            return PromptManager::ButtonHint::button_3;
        case InputUtils::eInput::UI_Action2:
            return PromptManager::ButtonHint::button_4;
        default:
            // Inputs without a hint are looked for among the navbar prompts alone.
            return std::nullopt;
    }
}

}  // namespace

void WaitForScreen(Harness& harness, eGameFlowContext context) {
    // The observation gives the context as the text of its number, so the enum is compared in that
    // form.
    harness.WaitFor("context", std::to_string(engine::ToInt(context)));
    harness.RunSeconds(kSlideInSeconds);
}

void BootToStartScreen(Harness& harness) {
    harness.Boot();
    WaitForScreen(harness, eGameFlowContext::eStartMenuContext);
    // The context alone does not show that the button is there, and a key pressed before that
    // could be lost.
    harness.RunUntil([] { return engine::FindNode("StartMenu/StartButton") != nullptr; }, "the start button");
}

void BootToMainMenu(Harness& harness) {
    BootToStartScreen(harness);
    harness.Press(engine::Key::Enter);
    WaitForScreen(harness, eGameFlowContext::eTileMainMenuContext);
}

// Takes a node by name or path and throws if there is none. The node needs a Widget, whose
// rectangle gives the place to click.
void ClickNode(Harness& harness, std::string_view nameOrPath) {
    const engine::Node* node = engine::FindNode(nameOrPath);
    if (node == nullptr) {
        throw std::invalid_argument("There is no node " + std::string(nameOrPath) + " to click");
    }
    ClickMiddle(harness, *node->GetComponent<engine::Widget>());
}

void ClickOn(Harness& harness, const engine::Node& node) {
    ClickMiddle(harness, *node.GetComponent<engine::Widget>());
}

// The shares run along the width of the widget at half its height, with 0 at one edge and 1 at the
// other. The node must be active as well as present.
void DragAcross(Harness& harness, std::string_view nameOrPath, float fromShare, float toShare) {
    const engine::Node* node = engine::FindNode(nameOrPath);
    if (node == nullptr || !node->IsActiveInHierarchy()) {
        throw std::invalid_argument("There is no node " + std::string(nameOrPath) + " to drag across");
    }
    // The rectangle is taken once, so the drag keeps to its line even if the widget moves with the
    // mouse.
    const engine::UiRect rect = node->GetComponent<engine::Widget>()->WorldRect();
    const auto placeAt = [&rect](float share) {
        const engine::Vec2 world = rect.At({share, 0.5f});
        const engine::Vec3 place = UIManager::Instance()->UIKitCamera->WorldToViewportPoint({world, 0.0f});
        return engine::Vec2(place.x, 1.0f - place.y);
    };
    constexpr int kDragSteps = 6;
    harness.MoveMouse(placeAt(fromShare));
    // The pointer rests at the start for two frames before the button goes down, so that the press
    // lands there.
    harness.RunFrames(2);
    harness.Hold(engine::MouseButton::Left);
    harness.RunFrames(2);
    for (int step = 1; step <= kDragSteps; ++step) {
        // Moves by equal steps, one a frame, so the UI sees a drag and not a jump. From 0.2 to 0.8
        // the pointer passes 0.3, 0.4 and so on, and the last step lands on 0.8 itself.
        harness.MoveMouse(placeAt(fromShare + (toShare - fromShare) * static_cast<float>(step) / kDragSteps));
        harness.RunFrames(1);
    }
    harness.Hold(engine::MouseButton::Left, false);
    harness.RunFrames(Harness::kPressFrames);
}

void ClickText(Harness& harness, std::string_view text) {
    std::vector<const engine::Label*> found;
    for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
        if (label->GetNode().IsActiveInHierarchy() && engine::ToUpper(label->Text()) == engine::ToUpper(text)) {
            found.push_back(label);
        }
    }
    // Case is ignored, but the text must be on exactly one active label; with two there would be
    // no telling which was meant.
    if (found.size() != 1) {
        throw std::invalid_argument("The screen shows \"" + std::string(text) + "\" " + std::to_string(found.size()) +
                                    " times, not once");
    }
    ClickMiddle(harness, *found.front());
}

void ClickPrompt(Harness& harness, InputUtils::eInput input) {
    // What a person can click: a prompt that no screen laid over it hides.
    std::vector<const engine::Widget*> found;
    for (const NavbarVariables* prompt : engine::FindComponents<NavbarVariables>()) {
        if (prompt->GetNode().IsActiveInHierarchy() && prompt->_input == input) {
            found.push_back(prompt->GetNode().GetComponent<engine::Widget>());
        }
    }
    if (const std::optional<PromptManager::ButtonHint> hint = HintOf(input)) {
        for (const PromptSegmentView* segment : engine::FindComponents<PromptSegmentView>()) {
            if (segment->GetNode().IsActiveInHierarchy() && segment->buttonHint == *hint) {
                found.push_back(segment->GetNode().GetComponent<engine::Widget>());
            }
        }
    }
    // Prompts without a widget go too, as there is no place to click on them.
    std::erase_if(found, [](const engine::Widget* widget) { return widget == nullptr || !IsUncovered(*widget); });
    if (found.empty()) {
        throw std::invalid_argument("The screen shows no prompt of " + std::string(engine::EnumName(input)));
    }
    // Where several are left, the last one found is clicked, so a prompt segment goes before a
    // navbar prompt.
    ClickMiddle(harness, *found.back());
}

// Asks the game flow for the screen directly, without the clicks that lead there, and returns once
// it has come up.
void JumpToScreen(Harness& harness, eGameFlowContext context) {
    BootManager::GameFlow()->RequestContextTransition(context, {}, framework::Device::LocalPadDevice1);
    WaitForScreen(harness, context);
}

std::string TitlePathOf(const game::UIScreenView* screen) {
    for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
        const engine::Node* node = &label->GetNode();
        if (node->Name() != "Path" || !node->IsActiveInHierarchy()) {
            continue;
        }
        // Climbs from the label to the root to learn whether it belongs to this screen, since
        // other screens may have an active "Path" of their own. A null screen matches nothing and
        // gives "(none)".
        for (const engine::Node* above = node; above != nullptr; above = above->Parent()) {
            if (screen != nullptr && above == screen->UIObject()) {
                return label->Text();
            }
        }
    }
    return "(none)";
}

}  // namespace probe
