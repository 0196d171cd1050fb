// The leaderboard's lock while it loads is the overlay's loading icon, so it is defined with the overlay that shows it.

#include "game/platform/leaderboards/leaderboard.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"

namespace game {

void Leaderboard::DisableInputForLoading(bool disable) {
    const std::string_view icon = LoadingIconOperationIDs::LEADERBOARD_LOADING_ICON_TASK_ID;
    if (disable) {
        App::V().IndependentMV()->ShowLoadingIcon(icon, IndependantMenuView::LoadingIconStatus::LOADING);
    } else {
        App::V().IndependentMV()->HideLoadingIcon(icon);
    }
}

}  // namespace game
