#include "game/ui/models/roster_model.h"

#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/content_model.h"
#include "game/platform/downloads/roster_info.h"
#include "game/ui/framework/controllers/app.h"

namespace game {

void RosterModel::ExecuteRosterUpdate(engine::Ref<IRosterUpdateListener> listener, std::vector<RosterInfo> rosterInfos,
                                      std::function<void()> onStart, std::function<void()> onComplete) {
    const auto begin = [=, this] {
        GlobalData::Instance()->StartRoutine(Update(listener, rosterInfos, onStart, onComplete));
    };
    if (GameSetup::Current().DoStartupContentUpdate) {
        App::M().Content().ExecuteContentUpdate([] {}, begin);
    } else {
        begin();
    }
}

engine::Routine RosterModel::Update(engine::Ref<IRosterUpdateListener> listener, std::vector<RosterInfo> rosterInfos,
                                    std::function<void()> onStart, std::function<void()> onComplete) {
    _resultReceived = false;
    // It must have heard the result before the requester does.
    GameContentAcessibilityManager::Instance();
    onStart();
    RosterUpdateTask task(listener, rosterInfos);
    co_await task.RunToEnd();
    _resultReceived = true;
    onComplete();
}

}  // namespace game
