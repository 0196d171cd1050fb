#include "game/ui/models/roster_model.h"

#include "engine/core/lifetime/subscriptions.h"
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
    engine::Subscriptions heard;
    heard.Add(RosterUpdateTask::OnResult(), this, &RosterModel::OnReceiveResult);
    onStart();
    RosterUpdateTask task(listener, rosterInfos);
    // The result is announced as the update's last step, so the requester is let go once the chain has run out, even
    // by a chain that announced nothing.
    co_await task.RunToEnd();
    heard.Clear();
    onComplete();
}

void RosterModel::OnReceiveResult(eRosterUpdateResult /*result*/, eRosterUpdateError /*error*/, bool /*isRosterValid*/,
                                  int /*deviceId*/, int /*rosterVersion*/, bool /*forceRosterSelection*/) {
    _resultReceived = true;
}

}  // namespace game
