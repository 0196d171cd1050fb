/*
 * Fills a small panel with the user's club logo, its upper-case name and two win-loss records,
 * taken from the Franchise handed to Setup. The two derived types add no fields of their own, so
 * the inherited Setup serves them as well.
 */
#include "game/ui/screens/season_transition/franchise_sub_menus.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/teams/team_extension.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/season/standings/win_loss_record.h"

namespace game {

ENGINE_TYPE(FranchiseSubMenuVariables, engine::Component) {
    ENGINE_FIELD(teamLogo);
    ENGINE_FIELD(teamName);
    ENGINE_FIELD(franchiseRecord);
    ENGINE_FIELD(seasonRecord);
}

ENGINE_TYPE(FranchiseContinueSubMenuVariables, FranchiseSubMenuVariables) {}

ENGINE_TYPE(FranchiseNewSubMenuVariables, FranchiseSubMenuVariables) {}

void FranchiseSubMenuVariables::Setup(const Franchise& franchise) const {
    const eTeam team = franchise.UserTeam();
    // Without a club there is nothing to look up, so the widgets keep what they showed before.
    if (team == eTeam::None) {
        return;
    }
    if (teamLogo) {
        teamLogo->SetTexture(engine::FindResource<engine::Texture>("TeamSpecific/HighResTeamIcons/" +
                                                                   eTeamExtension::GetCodeName(team)));
    }
    if (teamName) {
        teamName->SetText(engine::ToUpper(eTeamExtension::GetTeamName(team)));
    }
    if (franchiseRecord) {
        franchiseRecord->SetText(fmt::format("{}-{}", franchise.GamesWon(), franchise.GamesLost()));
    }
    // A franchise without a current season leaves this label as it was, although its overall
    // record has been written; 90 wins and 72 losses read "90-72".
    if (seasonRecord && franchise.CurrentSeason() != nullptr) {
        const WinLossRecord& record = franchise.CurrentSeason()->GetWinLossRecord(team);
        seasonRecord->SetText(fmt::format("{}-{}", record.Wins(), record.Losses()));
    }
}

}  // namespace game
