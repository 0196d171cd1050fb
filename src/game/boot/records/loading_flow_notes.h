#pragma once

namespace game::Utils {

// What the loading flows note for each other.
bool& HasEnteredMainMenuLoadingFlow();
bool& HasEnteredBackEndLoadingFlow();
bool& HasFinishedInitialLoad();

}  // namespace game::Utils
