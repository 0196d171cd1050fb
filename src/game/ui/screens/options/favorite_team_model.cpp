/*
 * Reads and writes the favourite club in the main user's options, and lists the clubs to choose
 * from; without a main user reading gives no club and writing does nothing.
 */
#include "game/ui/screens/options/favorite_team_model.h"

#include "game/save/options.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"

namespace game {

FavoriteTeamModelData FavoriteTeamModel::Data() const {
    // The settings can be drawn before the session has signed in its main user.
    const User* user = UISession::MainUser();
    if (user == nullptr) {
        return {eTeam::None};
    }
    return {user->Options()->FavoriteTeam()};
}

void FavoriteTeamModel::SetData(FavoriteTeamModelData data) {
    User* user = UISession::MainUser();
    // With nobody signed in there is no record to write to, so the choice is dropped.
    if (user == nullptr) {
        return;
    }
    user->Options()->SetFavoriteTeam(data.Team);
}

std::vector<CommonButtonData> FavoriteTeamModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    for (const eTeam team : eTeamExtension::GetAllNormalTeamsOrdered()) {
        // Uid is the sort index and not the enum value, because the controller converts a row's
        // value with the same sort index.
        choices.push_back(
            {.Uid = eTeamExtension::GetSortIndexFromTeam(team), .Label = eTeamExtension::GetTeamName(team)});
    }
    return choices;
}

}  // namespace game
