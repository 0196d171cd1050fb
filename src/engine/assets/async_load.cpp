/*
 * Queues work and carries it out when FinishPending is called, which then marks each load as done
 * and raises its event, whether it failed or not.
 */
#include "engine/assets/async_load.h"

#include <vector>

#include "engine/core/global.h"

namespace engine {
namespace {

struct PendingLoads {
    std::vector<std::shared_ptr<AsyncLoad>> loads;
};

}  // namespace

std::shared_ptr<AsyncLoad> AsyncLoad::Start(std::function<void(AsyncLoad&)> work) {
    auto load = std::make_shared<AsyncLoad>();
    load->_work = std::move(work);
    Global<PendingLoads>().loads.push_back(load);
    return load;
}

void AsyncLoad::FinishPending() {
    // The whole list is taken first, so loads that this work or an OnDone handler starts wait for
    // the next call.
    for (const std::shared_ptr<AsyncLoad>& load : std::exchange(Global<PendingLoads>().loads, {})) {
        try {
            std::exchange(load->_work, nullptr)(*load);
        } catch (const std::exception& failure) {
            load->error = failure.what();
        }
        load->_isDone = true;
        load->OnDone.Raise();
    }
}

Wait Loaded(std::shared_ptr<AsyncLoad> load) {
    return Until([load = std::move(load)] { return load->IsDone(); });
}

}  // namespace engine
