#include "framework/async/gf_runnable.h"

#include <algorithm>
#include <utility>

#include "engine/core/global.h"
#include "framework/async/gf_event_mgr.h"
#include "framework/core/errors.h"

namespace framework {
namespace {

/// The recursion is reported once for every manager of the game together: after that the inner step does nothing.
struct RecursionReport {
    bool isThrown = false;
};

}  // namespace

class GFRunnableMgr::ObjectRunner : public GFEventMgr::IEventHandler {
public:
    explicit ObjectRunner(GFRunnableMgr& aOwner) : mOwner(aOwner) {}

    void OnProcessEvent() override { mOwner.RunNewObjects(); }
    std::string GetContextDescription() const override { return "ObjectRunner???"; }

private:
    GFRunnableMgr& mOwner;
};

GFRunnableMgr::GFRunnableMgr(GFEventMgr& aEventMgr)
    : mEventMgr(aEventMgr), mObjectRunner(std::make_shared<ObjectRunner>(*this)) {}

void GFRunnableMgr::Run(float aFrameDuration) {
    if (mIsRunning) {
        if (!std::exchange(engine::Global<RecursionReport>().isThrown, true)) {
            throw InvalidOperationError("Run() method was called recursively.");
        }
        return;
    }
    mIsRunning = true;
    mFrameDuration = aFrameDuration;
    if (std::exchange(mNullPointerCount, 0) != 0) {
        std::erase(mMainRunnableList, nullptr);
    }
    try {
        RunList(mMainRunnableList);
    } catch (...) {
        mIsRunning = false;
        throw;
    }
    mIsRunning = false;
}

void GFRunnableMgr::RunList(const RunnableList& aList) {
    for (std::size_t i = 0; i < aList.size(); ++i) {
        if (aList[i] != nullptr) {
            aList[i]->Run();
        }
    }
}

void GFRunnableMgr::RunNewObjects() {
    RunnableList& list = mNewRunnableList[mCurrentNewListId];
    mCurrentNewListId = (mCurrentNewListId + 1) % mNewRunnableList.size();
    const auto adopt = [&] {
        std::erase(list, nullptr);
        mMainRunnableList.insert(mMainRunnableList.end(), list.begin(), list.end());
        list.clear();
    };
    try {
        RunList(list);
    } catch (...) {
        adopt();
        throw;
    }
    adopt();
}

void GFRunnableMgr::AddRunnable(GFRunnable& aRunnable) {
    mNewRunnableList[mCurrentNewListId].push_back(&aRunnable);
    mEventMgr.RegisterEvent(mObjectRunner);
}

void GFRunnableMgr::RemoveRunnable(GFRunnable& aRunnable) {
    if (const auto slot = std::ranges::find(mMainRunnableList, &aRunnable); slot != mMainRunnableList.end()) {
        *slot = nullptr;
        ++mNullPointerCount;
        return;
    }
    for (RunnableList& list : mNewRunnableList) {
        std::ranges::replace(list, &aRunnable, nullptr);
    }
}

GFRunnable::~GFRunnable() {
    if (mIsRunning && mRunnableMgr) {
        mRunnableMgr->RemoveRunnable(*this);
    }
}

GFRunnableMgr* GFRunnable::RunnableMgr() const {
    return mRunnableMgr.Get();
}

void GFRunnable::SetRunnableMgr(GFRunnableMgr* aRunnableMgr) {
    if (mIsRunning) {
        throw InvalidOperationError("Cannot set runnable manager when object is running.");
    }
    mRunnableMgr = aRunnableMgr;
}

void GFRunnable::StartRunning() {
    if (mIsRunning) {
        throw InvalidOperationError("Object is already running.");
    }
    if (!mRunnableMgr) {
        throw InvalidOperationError("No runnable manager. Did you set the RunnableMgr property?");
    }
    mRunnableMgr->AddRunnable(*this);
    mIsRunning = true;
}

void GFRunnable::StopRunning() {
    if (!mIsRunning) {
        throw InvalidOperationError("Object is not running.");
    }
    mRunnableMgr->RemoveRunnable(*this);
    mIsRunning = false;
}

}  // namespace framework
