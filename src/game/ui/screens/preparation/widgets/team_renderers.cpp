/*
 * Fills two kinds of entry: a club with its logo and outline, and a card for the pitcher of the
 * day. Giving the club entry its data blanks both pictures, and the logo arrives only with a later
 * SetTeamTexture call. The pitcher card takes the player's details and the club's colour and logo
 * in two independent calls.
 */
#include "game/ui/screens/preparation/widgets/team_renderers.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team_assets.h"
#include "game/ui/framework/assets/ui_texture_manager.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

// Joins the earned run average with a second figure: strikeouts for a starter, saves for anyone
// else. With labels ERA and SO a starter might read "ERA: 3.20  |  SO: 45".
std::string PitcherOfDayLine(const PlayerData& pitcher) {
    std::shared_ptr<PlayerStats> stats = PlayerDataManager::Instance()->GetPlayerStats(pitcher.Id());
    if (!stats) {
        // A pitcher without stored statistics gets a fresh record, so the line is still built,
        // from its default values.
        stats = std::make_shared<PlayerStats>();
    }
    const bool isStarter = pitcher.NaturalPosition() == eZarvoTeamPosition::StartingPitcher;
    return fmt::format("{}: {}  |  {}: {}", engine::Localize("PitcherStatsEra"), stats->GetERAasString(),
                       engine::Localize(isStarter ? "PitcherStatsSo" : "PitcherStatsSv"),
                       stats->GetStat(isStarter ? eStats::StrikeOutsThrown : eStats::Saves, eStatUpdateMode::eNormal));
}

}  // namespace

ENGINE_TYPE(TeamSelectRenderer, UIRendererBase) {
    ENGINE_FIELD(TeamTexture);
    ENGINE_FIELD(TeamOutline);
    type.Method("SetVisual", &TeamSelectRenderer::SetVisual);
    type.Method("SetTeamTexture", &TeamSelectRenderer::SetTeamTexture);
    type.Method("SetTeamGlowState", &TeamSelectRenderer::SetTeamGlowState);
}

ENGINE_TYPE(PitcherOfDayRenderer, UIRendererBase) {
    ENGINE_FIELD(_pitcherTexture);
    ENGINE_FIELD(_pitcherTeamTexture);
    ENGINE_FIELD(_pitcherTeamColor);
    ENGINE_FIELD(_pitcherName);
    ENGINE_FIELD(_pitcherHand);
    ENGINE_FIELD(_pitcherStatsLabel);
}

void TeamSelectRenderer::SetData(const std::shared_ptr<TeamData>& team) {
    Data = team;
    SetVisual();
}

void TeamSelectRenderer::SetVisual() {
    // Blanked so that a reused entry does not go on showing the previous club.
    TeamTexture->SetTexture(nullptr);
    TeamOutline->SetTexture(nullptr);
    // The layer comes from the parent, so the node has to be attached before data is set.
    GetNode().SetLayerRecursively(GetNode().Parent()->Layer());
}

void TeamSelectRenderer::SetTeamTexture() {
    // Without data the texture stays as it is, so SetData has to come first.
    if (TeamTexture && Data) {
        TeamTexture->SetTexture(UITextureManager::Instance()->TeamLogoTextures[Data->Team()]);
    }
}

void TeamSelectRenderer::SetTeamGlowState(bool isGlowing) {
    if (auto* glow = TeamOutline->GetComponent<engine::Animator>()) {
        glow->SetEnabled(isGlowing);
    }
    if (!isGlowing) {
        // A stopped animation can leave the outline half visible, so its alpha is set to zero
        // here; the rest of the colour is kept.
        TeamOutline->SetColor(TeamOutline->GetColor().WithAlpha(0.0f));
    }
}

void PitcherOfDayRenderer::SetVisual(const PitcherOfTheDayInfo& info) const {
    // Without a player the card keeps its former contents.
    if (!info.PlayerData) {
        return;
    }
    const PlayerData& pitcher = *info.PlayerData;
    // A first name of J and a last name of Doe give "J. Doe".
    SetLabel(_pitcherName, pitcher.FirstName() + ". " + pitcher.LastName());
    if (_pitcherTexture) {
        _pitcherTexture->SetTexture(TeamAssets::GetPlayerPicture(pitcher.Id()));
    }
    SetLabel(_pitcherHand,
             engine::Localize(pitcher.ThrowSide() == eHandedness::Left ? "PlayerLeftHand" : "PlayerRightHand"));
    if (_pitcherStatsLabel) {
        _pitcherStatsLabel->SetText(PitcherOfDayLine(pitcher));
    }
}

void PitcherOfDayRenderer::SetTeamData(eTeam team) const {
    if (_pitcherTeamColor) {
        _pitcherTeamColor->SetColor(SimulationDataManager::Instance()->GetVexaTeamInfo(team)->Color());
    }
    if (_pitcherTeamTexture) {
        // The team's number is the index into the art, so it has to stand for a club listed there.
        _pitcherTeamTexture->SetTexture(TeamAssets::Instance()->Teams().at(engine::ToInt(team)).BigLogo2d());
    }
}

}  // namespace game
