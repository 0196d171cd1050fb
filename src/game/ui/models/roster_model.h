/*
 * Starts a roster update as a routine and reports it through two callbacks, one before the task
 * runs and one after it has run out.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "game/platform/downloads/roster_update_task.h"
#include "game/ui/models/model.h"

namespace game {

/// Runs the roster updates, after the content update if that is still due.
class RosterModel : public Model {
public:
    void ExecuteRosterUpdate(engine::Ref<IRosterUpdateListener> listener, std::vector<RosterInfo> rosterInfos,
                             std::function<void()> onStart, std::function<void()> onComplete);
    // Goes back to false as an update begins and turns true when the task announces its result. It
    // can still be false in `onComplete`, which is also called after a chain that announced
    // nothing.
    bool ResultReceived() const { return _resultReceived; }
    void SetResultReceived(bool received) { _resultReceived = received; }
    void OnReceiveResult(eRosterUpdateResult result, eRosterUpdateError error, bool isRosterValid, int deviceId,
                         int rosterVersion, bool forceRosterSelection);

private:
    engine::Routine Update(engine::Ref<IRosterUpdateListener> listener, std::vector<RosterInfo> rosterInfos,
                           std::function<void()> onStart, std::function<void()> onComplete);

    bool _resultReceived = false;
};

}  // namespace game
