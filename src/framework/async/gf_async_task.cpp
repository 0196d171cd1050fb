/*
 * Holds the result of an operation and tells its handlers about it through the event manager.
 * SetStatus and Subscribe do not call handlers themselves: they register the task as an event, and
 * OnProcessEvent delivers the news in a later pass. RunFrame runs the runnables before the event
 * passes, so work that ends in a runnable is announced in the same frame. A task keeps a plain
 * reference to its manager, which must outlive it.
 */
#include "framework/async/gf_async_task.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/global.h"
#include "framework/core/class_name.h"
#include "framework/core/errors.h"
#include "framework/core/log.h"

namespace framework {
namespace {

struct TaskSerialNumbers {
    std::uint32_t next = 1;
};

}  // namespace

GFAsyncTask::GFAsyncTask(GFAsyncTaskMgr& aAsyncTaskMgr, Status aStatus)
    : mAsyncTaskMgr(aAsyncTaskMgr), mSerialNumber(engine::Global<TaskSerialNumbers>().next++), mStatus(aStatus) {}

void GFAsyncTask::AddEventHandler(IEventHandler& aEventHandler) {
    Subscribe(aEventHandler, nullptr);
}

void GFAsyncTask::AddEventHandler(std::shared_ptr<IEventHandler> aEventHandler) {
    // Taken before the move empties the pointer, which must not be null.
    IEventHandler& handler = *aEventHandler;
    Subscribe(handler, std::move(aEventHandler));
}

void GFAsyncTask::Subscribe(IEventHandler& aEventHandler, std::shared_ptr<IEventHandler> aKeepAlive) {
    // A handler is known by its mSelf. For a dead handler lock() gives null, which matches nobody,
    // so a new handler at the same address is not taken for the old one.
    const auto isSame = [&](const Subscription& other) { return other.handler.lock() == aEventHandler.mSelf; };
    if (std::ranges::any_of(mEventHandlerList, isSame) || std::ranges::any_of(mNotifiedHandlerList, isSame)) {
        throw InvalidArgumentError("Already an event handler of this object", "aEventHandler");
    }
    mEventHandlerList.push_back({aEventHandler.mSelf, std::move(aKeepAlive)});
    // An ended task changes no more, so a late handler needs a pass of its own; the shared done
    // and failed instances depend on this.
    if (mStatus != Status::eActive) {
        RegisterNotifier();
    }
}

void GFAsyncTask::SetStatus(Status aStatus) {
    if (aStatus == Status::eFailed) {
        Log::Error("Task {0} has failed, and will never be considered done!", ClassName(typeid(*this)));
    }
    if (mStatus != Status::eActive) {
        throw InvalidOperationError("Task is not active.");
    }
    mStatus = aStatus;
    // With no handlers there is nobody to tell yet; a later Subscribe registers the pass itself.
    if (!mEventHandlerList.empty()) {
        RegisterNotifier();
    }
}

void GFAsyncTask::RegisterNotifier() {
    // The registered pointer leads to the private base but shares ownership of the whole task. The
    // task must therefore already belong to a shared_ptr, which rules out a call from the
    // constructor.
    GFEventMgr::IEventHandler* notifier = this;
    mAsyncTaskMgr.EventMgr().RegisterEvent({shared_from_this(), notifier});
}

void GFAsyncTask::OnProcessEvent() {
    // Handlers that are added while these are being called wait for a later pass.
    mNotifiedHandlerList.swap(mEventHandlerList);
    auto next = mNotifiedHandlerList.begin();
    try {
        while (next != mNotifiedHandlerList.end()) {
            // The iterator moves on before the call, so a handler that throws is not called a
            // second time.
            if (const auto handler = (next++)->handler.lock()) {
                (*handler)->OnTaskStatusChanged(*this);
            }
        }
    } catch (...) {
        // Suppose B of A, B, C throws after D was added during the pass: C goes back in front of
        // D, and both are called in the pass registered below.
        mEventHandlerList.insert(mEventHandlerList.begin(), next, mNotifiedHandlerList.end());
        mNotifiedHandlerList.clear();
        RegisterNotifier();
        throw;
    }
    mNotifiedHandlerList.clear();
}

std::string GFAsyncTask::GetContextDescription() const {
    return fmt::format("#{0} Status: {1} missing override for {2}.GetContextDescription()", mSerialNumber,
                       engine::EnumName(mStatus), ClassName(typeid(*this)));
}

GFMasterAsyncTask::GFMasterAsyncTask(GFAsyncTaskMgr& aAsyncTaskMgr, std::string contextDescription)
    : GFAsyncTask(aAsyncTaskMgr), ContextDescription(std::move(contextDescription)) {}

std::string GFMasterAsyncTask::GetContextDescription() const {
    return fmt::format("#{0} {1}", InstanceSerialNumber(), ContextDescription);
}

GFAsyncTaskMgr::GFAsyncTaskMgr()
    : mRunnableMgr(mEventMgr),
      mDoneInstance(std::make_shared<GFAsyncTask>(*this, GFAsyncTask::Status::eDone)),
      mFailedInstance(std::make_shared<GFAsyncTask>(*this, GFAsyncTask::Status::eFailed)) {}

void GFAsyncTaskMgr::RunFrame(float aFrameDuration) {
    mRunnableMgr.Run(aFrameDuration);
    // Handlers can register further events, so a chain of short operations can run to its end
    // within one frame.
    while (mEventMgr.EventCount() > 0) {
        mEventMgr.Run();
    }
}

GFMasterAsyncTaskPtr GFAsyncTaskMgr::CreateMasterTask(std::string contextDescription) {
    return std::make_shared<GFMasterAsyncTask>(*this, std::move(contextDescription));
}

std::string GFAsyncTaskMgr::GetContextDescription(const GFAsyncTaskExecutor& executor) const {
    return mEventMgr.GetContextDescription(executor);
}

}  // namespace framework
