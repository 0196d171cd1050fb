// The game progress's members that describe the saved match of a mode, and read or reset it while the loading icon
// shows, which only the screens ask, are defined with the overlay that shows the icon.

#include <string>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "game/localization/ui_localization.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"

namespace game {

// Without a record for the mode the text is empty, without a match under way it is the mode's
// label alone, and otherwise it is the label, a line break and the match's own description. A mode
// other than Exhibition and Franchise gets the post-season label.
std::string GameProgress::GetGameInfoString(eGameMode mode) const {
    const auto record = RecordFor(mode);
    if (!record) {
        return "";
    }
    std::string label = UILocalization::kExhibitionLabel();
    if (mode != eGameMode::Exhibition) {
        label =
            mode == eGameMode::Franchise ? UILocalization::kFranchiseLabel() : UILocalization::kFullPostSeasonLabel();
    }
    const auto snapshot = record->GameInProgress();
    return snapshot ? label + "\n" + snapshot->GetGameInfoString() : label;
}

// Ends at once, without calling onComplete, when the session is not ready, a load is already
// running or the mode has no record. A record that already has a match is not read again, so
// onComplete then runs without a wait.
engine::Routine GameProgress::LoadInProgressGameAsync(eGameMode gameType, AutosaveCallback onComplete) {
    const auto record = Session::Current().IsReady() && !_loadInProgress ? RecordFor(gameType) : nullptr;
    if (!record) {
        co_return;
    }
    // Lives in the routine's frame, so the icon stays up across the waits and goes only after
    // onComplete has returned.
    const LoadingIconScope icon(LoadingIconOperationIDs::START_MENU_COMPONENT_LOADING_ICON_TASK_ID_GAME_IN_PROGRESS,
                                IndependantMenuView::LoadingIconStatus::LOADING);
    if (!record->HasGameInProgress()) {
        // Set before the call: if the callback came back at once, setting it afterwards would
        // leave it true and the loop below would never end.
        _loadInProgress = true;
        record->LoadGameProgress(engine::Bind(this, [this] { _loadInProgress = false; }));
    }
    while (_loadInProgress) {
        co_await engine::NextFrame();
    }
    if (onComplete) {
        onComplete(*record);
    }
}

engine::Routine GameProgress::ResetAutosaveGameAsync(eGameMode gameType, AutosaveCallback onComplete) {
    const auto record = Session::Current().IsReady() && !_loadInProgress ? RecordFor(gameType) : nullptr;
    if (!record) {
        co_return;
    }
    const LoadingIconScope icon(LoadingIconOperationIDs::START_MENU_COMPONENT_LOADING_ICON_TASK_ID_GAME_IN_PROGRESS,
                                IndependantMenuView::LoadingIconStatus::SAVING);
    _saveInProgress = true;
    // An empty match takes the place of the saved one.
    record->SaveGameProgress(GameInProgress(), engine::Bind(this, [this] { _saveInProgress = false; }), false);
    // The icon says "saving" until the file is on the disk.
    while (_saveInProgress || record->IsWritingMatchToDisk()) {
        co_await engine::NextFrame();
    }
    if (onComplete) {
        onComplete(*record);
    }
}

}  // namespace game
