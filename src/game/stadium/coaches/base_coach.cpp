/*
 * Dresses a coach as a Player with the looks of someone from his own club, and shuts him out of
 * play. Dress picks the player through CoachLooks and hands him to Player's own setup; once the
 * head load has ended, the coach's animation graph is switched on. The overrides that serve play
 * throw.
 */
#include "game/stadium/coaches/base_coach.h"

#include <stdexcept>

#include "engine/core/data/registry.h"
#include "game/characters/parts/player_references.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/setup/game_setup.h"
#include "utils/misc/constants.h"

namespace game {

ENGINE_TYPE(BaseCoach, Player) {}

namespace {

// Being noreturn, it lets the overrides below end without a return value.
[[noreturn]] void ThrowNotInPlay() {
    throw std::logic_error("BaseCoach takes no part in play");
}

/// A player of the club who is not on its active roster, so that the coach never meets himself on the field.
std::shared_ptr<PlayerData> CoachLooks(ZarvoTeam& club, int reserve) {
    // The first list with anyone in it is used alone, and the remainder keeps the index in range:
    // with 3 reserves, reserve 4 gives index 1.
    for (const std::vector<int>* players : {&club.ReservePlayers(), &club.MinorLeaguePlayers()}) {
        if (!players->empty()) {
            return PlayerDataManager::Instance()->GetPlayerData(
                players->at(static_cast<std::size_t>(reserve) % players->size()));
        }
    }
    const std::vector<ZarvoTeam::PitcherInfo>& pitchers = club.FullPitcherList();
    if (pitchers.empty()) {
        return nullptr;
    }
    // Counts back from the end: of 12 pitchers, reserve 0 takes index 11 and reserve 1 index 10.
    return PlayerDataManager::Instance()->GetPlayerData(
        pitchers.at(pitchers.size() - 1 - static_cast<std::size_t>(reserve) % pitchers.size()).PlayerId);
}

}  // namespace

void BaseCoach::OnCreate() {
    Player::OnCreate();
    SetCharacterSetupState(eCharacterSetupState::Awoken);
}

void BaseCoach::Dress(eTeam team, std::shared_ptr<game::UniformInfo> uniform, game::TeamSide side, int reserve) {
    const std::shared_ptr<ZarvoTeam> club =
        SimulationDataManager::Instance()->GetZarvoTeam(team, GameSetup::Current().GetRosterType(side));
    playerData = club ? CoachLooks(*club, reserve) : nullptr;
    // Without looks or a uniform he stays undressed, and BaseCoaches shows only dressed coaches.
    if (!playerData || !uniform) {
        return;
    }
    _isDressed = true;
    SetTeamSide(side);
    SetUniformInfo(std::move(uniform));
    // The reserve number also decides the box: 0 is first base, any other third.
    SetPlayerData(reserve == 0 ? ePlayPosition::FirstBaseCoach : ePlayPosition::ThirdBaseCoach, false, false,
                  utils::Layers::Player);
}

void BaseCoach::OnCustomHeadLoadComplete(const std::shared_ptr<VexaPlayerHeads>& head, const std::any& param,
                                         bool success) {
    Player::OnCustomHeadLoadComplete(head, param, success);
    // No behaviour runs his clips, so his own graph plays from the start.
    if (playerReferences) {
        playerReferences->EnableRuntimeAnimationController();
    }
}

float BaseCoach::GetMoveSpeed() const {
    ThrowNotInPlay();
}

bool BaseCoach::IsReadyToEndPlay() const {
    ThrowNotInPlay();
}

eStateSyncedObjectType BaseCoach::StateSyncedObjectType() const {
    ThrowNotInPlay();
}

int BaseCoach::StateSyncedObjectNumber() const {
    ThrowNotInPlay();
}

int BaseCoach::StateSyncSkipPerUpdate() const {
    ThrowNotInPlay();
}

}  // namespace game
