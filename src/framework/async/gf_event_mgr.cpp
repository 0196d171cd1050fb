#include "framework/async/gf_event_mgr.h"

#include "framework/context/gf_context.h"

namespace framework {

void GFEventMgr::RegisterEvent(std::shared_ptr<IEventHandler> aEventHandler) {
    mRegistrationList.push_back(std::move(aEventHandler));
}

void GFEventMgr::Run() {
    mPassList.swap(mRegistrationList);
    auto next = mPassList.begin();
    try {
        while (next != mPassList.end()) {
            (*next++)->OnProcessEvent();
        }
    } catch (...) {
        mRegistrationList.insert(mRegistrationList.begin(), next, mPassList.end());
        mPassList.clear();
        throw;
    }
    mPassList.clear();
}

std::int64_t GFEventMgr::EventCount() const {
    return std::ssize(mRegistrationList) + std::ssize(mPassList);
}

std::string GFEventMgr::GetContextDescription(const GFAsyncTaskExecutor& executor) const {
    const auto* action = dynamic_cast<const GFContext::ContextActionExecutor*>(&executor);
    return action ? action->GetContext().Name() : "<N/a>";
}

}  // namespace framework
