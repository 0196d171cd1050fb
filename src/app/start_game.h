#pragma once

namespace game {

inline constexpr const char* kGameTitle = "Zarvo Baseball";
/// The version that the boot content gives the game as well.
inline constexpr const char* kGameVersion = "1.00";

/// Loads the first scene into the current Runtime; the frames that follow boot the game. Throws a ContentError when
/// the content is not there.
void StartGame();

}  // namespace game
