#pragma once

namespace framework {
class GFContextSystem;
}

/// The flow's way back to the start screen.
namespace game::Utils {

bool CheckIfStartMenuTransitionValid();
/// Ends the session, any match and all menus, and goes to the start screen.
void GoToStartMenu(framework::GFContextSystem& contextSystem);
/// Holds requests to go to the start screen back; the last one is carried out when the hold ends.
void ShouldDelayGoToStartMenu(bool delayGoToStartMenu);

}  // namespace game::Utils
