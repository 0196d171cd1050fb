#pragma once

#include <string>
#include <string_view>

#include "game/boot/records/game_flow_ids.h"
#include "game/input/input_utils.h"

namespace engine {
class Node;
}

namespace game {
class UIScreenView;
}

namespace probe {

class Harness;

// The way through the first menus, by the presses that a person would make.

/// Waits until the context has been entered and its screen has slid in.
void WaitForScreen(Harness& harness, game::eGameFlowContext context);
void BootToStartScreen(Harness& harness);
void BootToMainMenu(Harness& harness);
/// Clicks the middle of the active node with this name or path.
void ClickNode(Harness& harness, std::string_view nameOrPath);
/// Clicks the middle of this node, where its name alone would not tell it from its siblings.
void ClickOn(Harness& harness, const engine::Node& node);
/// Drags the mouse across the active node with this name or path, at its middle height, from one share of its width
/// to another.
void DragAcross(Harness& harness, std::string_view nameOrPath, float fromShare, float toShare);
/// Clicks the one active label that reads this text, whatever its case: a prompt of a bar, the caption of a button.
void ClickText(Harness& harness, std::string_view text);
/// Clicks the active prompt of a bar for this input, or the hint of its button: the last one laid out, which lies over
/// any before it. Throws when the screen shows none.
void ClickPrompt(Harness& harness, game::InputUtils::eInput input);
/// The path above the title of a screen, as its title bar shows it: where it was reached from; "(none)" without one.
std::string TitlePathOf(const game::UIScreenView* screen);
/// For a screen to which no button leads.
void JumpToScreen(Harness& harness, game::eGameFlowContext context);

}  // namespace probe
