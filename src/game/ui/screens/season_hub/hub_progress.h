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
void ShowHubLoadingIcon();
void HideHubLoadingIcon();

}  // namespace game
