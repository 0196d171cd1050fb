/*
 * Draws two contact sheets: a card of emblem and colours for each club, and portraits of a sample
 * of the players. DrawClubs first creates the data managers on a node, since the cards and
 * portraits reach them through Instance(), then the team assets, from which both sheets take their
 * pictures.
 */
#include <array>

#include "engine/render/materials/texture.h"
#include "engine/scene/scene.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_colors.h"
#include "game/data/teams/team_extension.h"
#include "probe/gallery.h"

namespace probe {
namespace {

using namespace game;

constexpr int kPictureSize = 192;

/// The emblem over a row of the team's colours.
engine::Image TeamCard(const SingleTeamAssets& team) {
    constexpr int kSwatchHeight = 20;
    const UITeamColor& colors = SimulationDataManager::Instance()->TeamColors()->Of(team.Team());
    const std::array swatches{colors.PrimaryColor(),     colors.SecondaryColor(),    colors.UIHighlightColor(),
                              colors.UITeamselectDark(), colors.UITeamselectLight(), colors.UITeamselectAccent()};
    // Six swatches of 192 / 6 = 32 pixels fill the row exactly. The division drops a remainder:
    // seven swatches of 27 pixels would leave 3 pixels uncovered at the right.
    const int swatchWidth = kPictureSize / std::ssize(swatches);

    // The swatches get room of their own below the emblem, so the card is 192 by 212.
    engine::Image card(kPictureSize, kPictureSize + kSwatchHeight);
    card.Paste(team.BigLogo2d()->Pixels().Resized(kPictureSize, kPictureSize), 0, 0);
    for (int index = 0; index < std::ssize(swatches); ++index) {
        card.Paste(engine::Image(swatchWidth, kSwatchHeight, swatches[index]), index * swatchWidth, kPictureSize);
    }
    return card;
}

void DrawClubs(Harness&, const engine::Path& folder) {
    engine::Node* database = engine::CreateNode("Database");
    database->AddComponent<SimulationDataManager>();
    database->AddComponent<PlayerDataManager>();
    TeamAssets::CreateTeamAssets(TeamAssets::kFrontEndTeamAssetFile);

    ContactSheet emblems(8, kPictureSize, kPictureSize);
    for (const SingleTeamAssets& team : TeamAssets::Instance()->Teams()) {
        emblems.Add(TeamCard(team),
                    eTeamExtension::GetCodeName(team.Team()) + " " + eTeamExtension::GetTeamName(team.Team()));
    }
    emblems.Save(folder / "clubs.png");

    // A stride that reaches every club, the free agents and the alumni.
    constexpr std::size_t kPortraitStride = 49;
    ContactSheet portraits(8, kPictureSize, kPictureSize);
    const std::vector<int> ids = PlayerDataManager::Instance()->GetAllPlayerIds();
    // Takes the ids at 0, 49, 98 and so on: 100 ids give three portraits, and an empty list gives
    // none.
    for (std::size_t index = 0; index < ids.size(); index += kPortraitStride) {
        const auto player = PlayerDataManager::Instance()->GetPlayerData(ids[index]);
        portraits.Add(TeamAssets::GetPlayerPicture(player->Id())->Pixels(),
                      player->FirstName() + " " + player->LastName());
    }
    portraits.Save(folder / "portraits.png");
}

const Gallery kClubsGallery("clubs", DrawClubs);

}  // namespace
}  // namespace probe
