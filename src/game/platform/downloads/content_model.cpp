/*
 * Runs the startup content update while the flag in GameSetup asks for it. An empty Dictionary
 * starts the download routine; a filled one completes at once and leaves the flag set.
 */
#include "game/platform/downloads/content_model.h"

#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/content_update_task.h"

namespace game {

void ContentModel::ExecuteContentUpdate(std::function<void()> onStart, std::function<void()> onComplete) {
    if (!GameSetup::Current().DoStartupContentUpdate) {
        return;
    }
    onStart();
    if (Dictionary.entries.empty()) {
        GlobalData::Instance()->StartRoutine(Update(std::move(onComplete)));
    } else {
        onComplete();
    }
}

engine::Routine ContentModel::Update(std::function<void()> onComplete) {
    _resultReceived = false;
    ContentUpdateTask task(Dictionary);
    co_await task.RunToEnd();
    _resultReceived = true;
    // Cleared before onComplete, so a callback that asks for the update again finds none due.
    GameSetup::Current().DoStartupContentUpdate = false;
    onComplete();
}

}  // namespace game
