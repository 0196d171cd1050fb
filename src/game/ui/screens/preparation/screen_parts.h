#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "game/data/teams/team.h"

namespace engine {
class Node;
}

/// Small jobs that the templates of the screens before a match share. A null node is ignored.
namespace game::ScreenParts {

void AddTitleBar(engine::Node* anchor, std::string_view titleKey, bool showMode);
void AddSongBar(engine::Node* anchor);
/// The team's accent colour, made light enough to be read on a panel.
/// The colour itself where small captions in it read on a panel; otherwise lightened only as far as it takes.
engine::Color AccentOnPanel(const engine::Color& color);
engine::Color ReadableAccent(eTeam team);
/// The colour lightened towards white until text in it stands out from the panels at the least contrast of text.
engine::Color ReadableOnPanel(const engine::Color& color);
/// The ratio of the lighter colour's luminance to the darker one's, each plus 0.05: from 1 to 21.
float ContrastRatio(const engine::Color& first, const engine::Color& second);
/// Plays a state of the node's animator, if the node is active.
void Play(const engine::Node* node, std::string_view state);

}  // namespace game::ScreenParts
