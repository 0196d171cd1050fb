#include <functional>
#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "game/platform/downloads/roster_info.h"
#include "game/platform/downloads/roster_update_task.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/roster_model.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A requester that never needs to be asked: no server is configured, so nothing is ever new.
struct Requester : IRosterUpdateListener, engine::Trackable {
    void AskPermission(eRosterUpdateReason /*reason*/, std::function<void(bool)> userResponseCallback) override {
        userResponseCallback(false);
    }
    void OnRosterDownloadStart(DownloadFileTask& /*downloadTask*/) override {}
};

class RosterModelUpdate : public ScenarioTest {
protected:
    /// Runs one update through the model and tells whether the model heard its result.
    bool HeardTheResultOf(std::vector<RosterInfo> rosters) {
        bool started = false;
        bool completed = false;
        App::M().Roster().ExecuteRosterUpdate(
            &_requester, std::move(rosters), [&] { started = true; }, [&] { completed = true; });
        RunUntil([&] { return completed; }, "the update's end");
        EXPECT_TRUE(started);
        return App::M().Roster().ResultReceived();
    }

private:
    Requester _requester;
};

TEST_F(RosterModelUpdate, TheModelHearsTheResultOfAnUpdateAndOnlyOfOneThatHadOne) {
    probe::BootToMainMenu(*this);
    EXPECT_TRUE(HeardTheResultOf(RosterInfo::GetAllRosters()));
    EXPECT_FALSE(HeardTheResultOf({})) << "an update of nothing announces nothing, and its requester is let go";
}

}  // namespace
}  // namespace game
