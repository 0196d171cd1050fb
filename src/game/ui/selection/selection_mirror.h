#pragma once

namespace game {

/// In an online match each menu shows the peer where this side's selection is. A screen whose two players are not yet
/// in step holds that back until they are.
void HoldSelectionMirror(bool hold);

}  // namespace game
