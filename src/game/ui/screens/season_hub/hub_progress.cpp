/*
 * Gives the season screens one short path from the session's main user to the saved progress and
 * its franchise, decides whether a saved match can be resumed, and turns the hub's loading icon on
 * and off.
 */
#include "game/ui/screens/season_hub/hub_progress.h"

#include "framework/core/log.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/competition_setup.h"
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

// Each step is dereferenced unchecked, so a main user, a progress and a franchise must exist
// before this is called.
Franchise& HubFranchise() {
    return *HubProgress()->Franchise();
}

bool HubHasMatchToResume() {
    const std::shared_ptr<GameProgress> progress = HubProgress();
    const std::shared_ptr<AutosaveGameType> record = progress->ActiveAutosaveGame();
    // The order matters: each test guards the pointer that the next one reads.
    if (!record || !record->HasAutoSave() || !record->GameInProgress() || !record->GameInProgress()->IsDataValid()) {
        return false;
    }
    // A sound record still counts only while its game is the next one in its competition;
    // otherwise it is abandoned below and the answer is false.
    if (CompetitionSetup::IsNextGameOfItsCompetition(*progress, *record)) {
        return true;
    }
    framework::Log::Warning("The saved {0} match is no longer its competition's next game; it is given up",
                            record->GameMode());
    record->AbandonUnfinishedMatch();
    return false;
}

void ShowHubLoadingIcon() {
    if (IndependantMenuView* overlay = App::V().IndependentMV()) {
        overlay->ShowLoadingIcon(SeasonHubComponent::kLoadingIconTaskId,
                                 IndependantMenuView::LoadingIconStatus::SAVING);
    }
}

// Uses the same task id as ShowHubLoadingIcon, so the two calls form a pair.
void HideHubLoadingIcon() {
    if (IndependantMenuView* overlay = App::V().IndependentMV()) {
        overlay->HideLoadingIcon(SeasonHubComponent::kLoadingIconTaskId);
    }
}

}  // namespace game
