/*
 * Dresses a single figure in a chosen team's uniform and shows it once it is complete. UpdateModel
 * hides the figure, picks the player, brings the uniform up to date and then either shows the
 * figure at once or has the player set up again. A finished head load comes back through
 * OnCustomHeadLoadComplete, which fits hair, size and camera. Both ways end in
 * UpdateModelComplete, and playerIdLoaded remembers whose head came last.
 */
#include "game/characters/uniforms/team_select_uniform_model.h"

#include <stdexcept>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_team.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "utils/misc/constants.h"

namespace game {

ENGINE_TYPE(TeamSelectUniformModel, Player) {
    ENGINE_FIELD(teamSelectModelType);
    ENGINE_FIELD(playerCamera);
    ENGINE_FIELD(_playerCameraOffset);
}

namespace {

constexpr int kShownLineupPosition = 3;
/// Screens are laid out in units a thousand times smaller than the field's.
constexpr float kScreenUnitsInMetre = 1000.0f;

// Being noreturn, it lets the overrides below end without a return value.
[[noreturn]] void ThrowNotInAMatch() {
    throw std::logic_error("TeamSelectUniformModel takes no part in a match");
}

}  // namespace

void TeamSelectUniformModel::OnCreate() {
    Player::OnCreate();
    SetCharacterSetupState(eCharacterSetupState::Awoken);
}

// Any type but PlayerOne, Unknown included, is shown as a pitcher.
ePlayPosition TeamSelectUniformModel::ShownPosition() const {
    return teamSelectModelType == eTeamSelectModelType::PlayerOne ? ePlayPosition::Batter : ePlayPosition::Pitcher;
}

void TeamSelectUniformModel::UpdatePlayerData(game::TeamSide side, eTeam team) {
    SimulationDataManager& database = *SimulationDataManager::Instance();
    const std::shared_ptr<ZarvoTeam> club =
        database.GetZarvoTeam(team, Session::Current().MainUser()->Options()->RosterType());
    // The first pitcher serves twice: his throwing side selects the roster, and he remains the
    // player shown if no fielder has the wanted lineup position. An empty pitcher list makes at(0)
    // throw std::out_of_range.
    playerData = PlayerDataManager::Instance()->GetPlayerData(club->FullPitcherList().at(0).PlayerId);
    const auto roster = club->GetRosterData(database.VexaTeamsInfo()->GetVexaTeamInfo(team)->UsesDH(),
                                            playerData->ThrowSide(), GlobalData::Instance()->RosterSize());
    for (const auto& entry : roster->Fielders()) {
        // An id of -1 marks an entry without a player; the pitcher chosen above then stays.
        if (entry.LineupPosition == kShownLineupPosition && entry.PlayerId != -1) {
            playerData = PlayerDataManager::Instance()->GetPlayerData(entry.PlayerId);
        }
    }
}

void TeamSelectUniformModel::UpdateModel(eTeam team, eUniform uniform, game::TeamSide teamSide) {
    TogglePlayerVisibility(false);
    UpdatePlayerData(teamSide, team);
    SetTeamSide(teamSide);
    // Has to be worked out before UpdateUniformInfo, which overwrites the Id that is compared
    // here.
    const bool isNewUniform = !UniformInfo() || UniformInfo()->Id != uniform;
    UpdateUniformInfo(team, uniform, teamSide);
    // With neither the wanted uniform nor a default there is nothing to wear, and the figure stays
    // hidden.
    if (!UniformInfo()) {
        return;
    }
    if (isNewUniform) {
        // Passes the Id that was really found, not the one asked for, since UpdateUniformInfo may
        // have fallen back to the home or away uniform.
        UpdateTeamUniform(team, UniformInfo()->Id, teamSide);
    }
    // While another player's head is on its way, the model is no longer dressed as the one last loaded.
    if (playerIdLoaded == PlayerData()->Id() && !IsCurrentlyLoadingCustomHead()) {
        UpdateModelComplete();
    } else {
        SetPlayerData(ShownPosition(), false, false, utils::Layers::Player);
    }
}

void TeamSelectUniformModel::UpdateUniformInfo(eTeam team, eUniform uniform, game::TeamSide teamSide) {
    auto asset = TeamUniformAsset::GetTeamUniformAsset(team, uniform);
    if (!asset) {
        framework::Log::Error(
            "This is a bug! Most likely due to a mis-match between team ({0}) and uniform ({1}). For now, loading the "
            "default uniform based on teamSide.",
            team, uniform);
        asset = TeamUniformAsset::GetTeamUniformAsset(
            team, eUniformExtension::GetUniform(
                      team, teamSide == game::TeamSide::Home ? eUniformType::Home : eUniformType::Away));
    }
    // An existing UniformInfo is refilled in place, so whoever shares the object sees the new
    // look; only the first uniform creates one. If the default is missing too, the old contents
    // stay.
    if (asset && UniformInfo()) {
        UniformInfo()->UpdateFromTeamUniformAsset(*asset);
    } else if (asset) {
        SetUniformInfo(std::make_shared<game::UniformInfo>(*asset));
    }
}

// Needs the player and the UniformInfo to be set already, as both are dereferenced for the
// lettering. UpdateModel keeps that order.
void TeamSelectUniformModel::UpdateTeamUniform(eTeam team, eUniform uniform, game::TeamSide teamSide) {
    const auto asset = TeamUniformAsset::GetTeamUniformAsset(team, uniform);
    if (!asset) {
        return;
    }
    ApplyTeamUniformAsset(*asset, teamSide == game::TeamSide::Away);
    // One number on the chest side, left or right, is enough to have the lettering made; a uniform
    // with neither gets its text cleared.
    if (asset->Look.NumTopLeft || asset->Look.NumTopRight) {
        UpdateUniformNameTextures(*PlayerData(), *UniformInfo(), ShownPosition());
    } else {
        ClearUniformTextTexture(eTextureQuality::Low);
    }
}

void TeamSelectUniformModel::ApplyTeamUniformAsset(const TeamUniformAsset& asset, bool isAway) {
    ApplyTexturesFromTeamUniformAsset(asset, isAway);
    UpdateJerseyAndPants();
}

void TeamSelectUniformModel::UpdateHead(game::TeamSide side, eTeam team) {
    UpdatePlayerData(side, team);
    UpdateBodyBlendShapes(PlayerData()->BodySize());
    // While a head is on its way, no second load is started and the figure is not hidden; only the
    // player data and the body shape change now.
    if (!IsCurrentlyLoadingCustomHead()) {
        TogglePlayerVisibility(false);
        LoadCustomHead(*PlayerData());
    }
}

void TeamSelectUniformModel::OnCustomHeadLoadComplete(const std::shared_ptr<VexaPlayerHeads>& head,
                                                      const std::any& param, bool success) {
    Player::OnCustomHeadLoadComplete(head, param, success);
    UpdateHair(PlayerData()->HairColor(), PlayerData()->HairType());
    // Parts that were added since are drawn by the screen's camera too.
    GetNode().SetLayerRecursively(GetNode().Layer());
    if (success) {
        // A player of exactly the standard height gets scale 1000, one a tenth taller 1100. The
        // cast comes before the division so that the fraction is kept.
        SetScale(engine::Vec3(static_cast<float>(PlayerData()->Height()) / playerStandardHeightInches *
                              kScreenUnitsInMetre));
        // Placed after the scaling, because that moves the head joint from which the camera's
        // place is measured.
        if (playerCamera) {
            playerCamera->SetPosition(playerReferences->GetJointTransform(eJointType::joint_Head)->Position() +
                                      _playerCameraOffset);
        }
    }
    // Done after a failed load as well: the figure is shown without the new scale and camera
    // place, and the same player counts as loaded, so the next UpdateModel for him does not wait
    // for a head.
    playerIdLoaded = PlayerData()->Id();
    UpdateModelComplete();
}

void TeamSelectUniformModel::UpdateModelComplete() {
    OnUniformModelLoaded.Raise();
    TogglePlayerVisibility(true);
}

float TeamSelectUniformModel::GetMoveSpeed() const {
    ThrowNotInAMatch();
}

bool TeamSelectUniformModel::IsReadyToEndPlay() const {
    ThrowNotInAMatch();
}

eStateSyncedObjectType TeamSelectUniformModel::StateSyncedObjectType() const {
    ThrowNotInAMatch();
}

int TeamSelectUniformModel::StateSyncedObjectNumber() const {
    ThrowNotInAMatch();
}

int TeamSelectUniformModel::StateSyncSkipPerUpdate() const {
    ThrowNotInAMatch();
}

}  // namespace game
