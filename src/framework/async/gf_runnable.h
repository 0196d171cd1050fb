#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/trackable.h"

namespace framework {

class GFEventMgr;
class GFRunnable;

/// Runs every started runnable once per frame.
class GFRunnableMgr : public engine::Trackable {
public:
    explicit GFRunnableMgr(GFEventMgr& aEventMgr);

    void Run(float aFrameDuration);
    float FrameDuration() const { return mFrameDuration; }

private:
    friend class GFRunnable;
    class ObjectRunner;
    /// Stopping empties a slot instead of removing it, so that a walk in progress stays valid.
    using RunnableList = std::vector<GFRunnable*>;

    void AddRunnable(GFRunnable& aRunnable);
    void RemoveRunnable(GFRunnable& aRunnable);
    void RunNewObjects();
    static void RunList(const RunnableList& aList);

    RunnableList mMainRunnableList;
    std::array<RunnableList, 2> mNewRunnableList;
    std::size_t mCurrentNewListId = 0;
    std::size_t mNullPointerCount = 0;
    bool mIsRunning = false;
    float mFrameDuration = 0.0f;
    GFEventMgr& mEventMgr;
    std::shared_ptr<ObjectRunner> mObjectRunner;
};

/// Something that runs once per frame: first in the next event pass, then at the start of every frame.
class GFRunnable {
public:
    GFRunnable() = default;
    GFRunnable(const GFRunnable&) = delete;
    GFRunnable& operator=(const GFRunnable&) = delete;
    virtual ~GFRunnable();

    virtual std::string GetContextDescription() const = 0;
    virtual void Run() = 0;

    GFRunnableMgr* RunnableMgr() const;
    void SetRunnableMgr(GFRunnableMgr* aRunnableMgr);
    bool IsRunning() const { return mIsRunning; }
    void StartRunning();
    void StopRunning();

private:
    engine::Ref<GFRunnableMgr> mRunnableMgr;
    bool mIsRunning = false;
};

/// A runnable that forwards to its owner.
class GFDelegateRunnable final : public GFRunnable {
public:
    GFDelegateRunnable(std::function<void()> aRun, std::function<std::string()> aDescribe)
        : mRun(std::move(aRun)), mDescribe(std::move(aDescribe)) {}

    std::string GetContextDescription() const override { return mDescribe(); }
    void Run() override { mRun(); }

private:
    std::function<void()> mRun;
    std::function<std::string()> mDescribe;
};

}  // namespace framework
