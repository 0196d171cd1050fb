/*
 * Shows the followed club as a picture, a sprite or text. Both components are refreshed through
 * TeamFollower, pick a club by their type and turn it into a code or a name. They differ when no
 * club is picked: the logo keeps its last teamName, while the name falls back to a fixed club.
 */
#include "game/ui/theming/match_team_logo.h"

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"

namespace game {
namespace {

constexpr auto kFallbackNamedClub = static_cast<eTeam>(29);

}  // namespace

// In content "type" names the class, so the two rules are called "logoType" and "nameType" there.
ENGINE_TYPE(MatchTeamLogo, TeamFollower) {
    ENGINE_FIELD(teamName);
    ENGINE_FIELD(pathToAssets);
    type.Field("logoType", &MatchTeamLogo::type);
    ENGINE_FIELD(useTeamWatermark);
}

ENGINE_TYPE(MatchTeamName, TeamFollower) {
    ENGINE_FIELD(forceCaps);
    ENGINE_FIELD(shortCode);
    type.Field("nameType", &MatchTeamName::type);
}

std::optional<eTeam> MatchTeamLogo::PickTeam() const {
    const User* user = UISession::MainUser();
    switch (type) {
        case logoType::Favorite:
            return FavoriteTeamOf(user);
        case logoType::Player1:
            return TeamOfPlayer(PlayingUser::Player1);
        case logoType::Player2:
            return TeamOfPlayer(PlayingUser::Player2);
        case logoType::Franchise:
            return FranchiseTeamOf(user);
        case logoType::PostSeason:
            return PostseasonTeamOf(user);
        case logoType::ActiveSeason:
            // Outside the postseason mode this is the franchise club, whatever the mode is.
            return UISession::GameMode() == eGameMode::Postseason ? PostseasonTeamOf(user) : FranchiseTeamOf(user);
        case logoType::homeTeam:
            return TeamInMatch(TeamSide::Home);
        case logoType::awayTeam:
            return TeamInMatch(TeamSide::Away);
        case logoType::manageRosters:
            return ManagedRosterTeam();
        default:
            return std::nullopt;
    }
}

void MatchTeamLogo::UpdateLogo() {
    // Without a pick or without the simulation data, teamName keeps its earlier value and is drawn
    // again below.
    if (const std::optional<eTeam> team = PickTeam(); team && SimulationDataManager::IsValid()) {
        teamName = eTeamExtension::GetCodeName(*team);
    }
    if (engine::Picture* picture = GetComponent<engine::Picture>()) {
        const std::string path = pathToAssets + teamName;
        const auto watermark = useTeamWatermark ? engine::FindResource<engine::Texture>(path + "_WM") : nullptr;
        // The watermark wins when it is found, and the plain logo replaces a missing one. For a
        // teamName of ABC the look-ups are ABC_WM and then ABC under pathToAssets. An empty name
        // skips the plain look-up, whose path would be just the folder.
        picture->SetTexture(watermark || teamName.empty() ? watermark : engine::FindResource<engine::Texture>(path));
    }
    // A sprite is named by the bare code and has no watermark variant here, so in watermark mode
    // or with an empty name it keeps what it shows.
    if (engine::Sprite* sprite = GetComponent<engine::Sprite>();
        sprite != nullptr && !useTeamWatermark && !teamName.empty()) {
        sprite->SetSpriteName(teamName);
    }
}

void MatchTeamLogo::OnAddNewUser(User&, bool isMainUser) {
    if (isMainUser) {
        UpdateLogo();
    }
}

std::optional<eTeam> MatchTeamName::PickTeam() const {
    switch (type) {
        case nameType::Favorite:
            return FavoriteTeamOf(UISession::MainUser());
        case nameType::Franchise:
            return FranchiseTeamOf(UISession::MainUser());
        case nameType::PostSeason:
            return PostseasonTeamOf(UISession::MainUser());
        default:
            // UpdateName turns this into kFallbackNamedClub.
            return std::nullopt;
    }
}

void MatchTeamName::UpdateName() {
    if (!SimulationDataManager::IsValid()) {
        return;
    }
    const eTeam team = PickTeam().value_or(kFallbackNamedClub);
    const std::string name = shortCode ? eTeamExtension::GetCodeName(team) : eTeamExtension::GetTeamName(team);
    const std::string text = forceCaps ? engine::ToUpper(name) : name;
    if (engine::Label* label = GetComponent<engine::Label>()) {
        // The test is on the finished text and by exact case: with forceCaps, Zarvo becomes ZARVO
        // and the label is emptied.
        label->SetText(text == "ZARVO" ? "" : text);
    }
}

void MatchTeamName::OnAddNewUser(User&, bool isMainUser) {
    if (isMainUser) {
        UpdateName();
    }
}

}  // namespace game
