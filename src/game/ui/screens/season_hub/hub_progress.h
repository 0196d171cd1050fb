#pragma once

#include <memory>

namespace game {

class Franchise;
class GameProgress;
class User;

// What the season screens read of the player's saved progress, and the hub's loading icon.

User* HubMainUser();
std::shared_ptr<GameProgress> HubProgress();
Franchise& HubFranchise();
/// Whether the mode's record holds an unfinished match to go on with. One that is no longer the next game of its
/// competition is given up on the way, as an abandoned match is, so that nothing offers it again.
bool HubHasMatchToResume();
void ShowHubLoadingIcon();
void HideHubLoadingIcon();

}  // namespace game
