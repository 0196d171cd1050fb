#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "game/data/team.h"

namespace engine {
class Node;
}

/// Small jobs that the templates of the screens before a match share. A null node is ignored.
namespace game::ScreenParts {

void AddTitleBar(engine::Node* anchor, std::string_view titleKey, bool showMode);
void AddSongBar(engine::Node* anchor);
/// The team's accent colour, made light enough to be read on a panel.
engine::Color ReadableAccent(eTeam team);
/// Plays a state of the node's animator, if the node is active.
void Play(const engine::Node* node, std::string_view state);

}  // namespace game::ScreenParts
