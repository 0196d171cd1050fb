#include "game/ui/screens/season_hub/hub_progress.h"

#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/screens/season_hub/season_hub_component.h"

namespace game {

User* HubMainUser() {
    return Session::Current().MainUser();
}

std::shared_ptr<GameProgress> HubProgress() {
    return HubMainUser()->GameProgress();
}

Franchise& HubFranchise() {
    return *HubProgress()->Franchise();
}

void ShowHubLoadingIcon() {
    if (IndependantMenuView* overlay = App::V().IndependentMV()) {
        overlay->ShowLoadingIcon(SeasonHubComponent::kLoadingIconTaskId,
                                 IndependantMenuView::LoadingIconStatus::SAVING);
    }
}

void HideHubLoadingIcon() {
    if (IndependantMenuView* overlay = App::V().IndependentMV()) {
        overlay->HideLoadingIcon(SeasonHubComponent::kLoadingIconTaskId);
    }
}

}  // namespace game
