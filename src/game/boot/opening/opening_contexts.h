#pragma once

#include "framework/async/task.h"
#include "game/boot/flow/game_flow_context_mgr.h"
#include "game/ui/framework/controllers/screen_contexts.h"

namespace framework {
class TaskToAsyncTaskAdapter;
}  // namespace framework

namespace game {

class IVideoPlayer;

/// Hands over to the legal screen. It can also play the platform's logo videos before it does.
class LogosComponent : public framework::GFContextComponent {
public:
    LogosComponent();
    ~LogosComponent() override;

    void PlayCurrentVideo();
    std::string GetContextDescription() const override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;

private:
    void OnVideoCompleted();

    std::unique_ptr<IVideoPlayer> _videoPlayer;
    std::size_t _currentVideo = 0;
    bool isVideoFinished = true;
};

class LogosContext : public framework::GFContext {
public:
    explicit LogosContext(framework::GFAsyncTaskMgr& asyncTaskMgr);
};

class LegalScreenComponent : public framework::GFContextComponent {
public:
    LegalScreenComponent();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
};

class LegalScreenContext : public ScreenContext {
public:
    LegalScreenContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

/// A flow of its own for the legal screen, for a platform that shows it above everything else.
class LegalScreenContextMgr : public framework::GFContextMgr {
public:
    enum class ContextUid : std::uint32_t { eLegalContext = 1 };

    explicit LegalScreenContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr);

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId uid) override;
};

/// Loads everything that the menus need, and opens the start screen.
class InitialLoadingComponent : public framework::GFContextComponent {
public:
    enum class EnterTasks : std::uint32_t { eLoadPersistent, eLoadMainMenu, eTransition };

    InitialLoadingComponent();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTask) override;
    void Run(float deltaTime) override;

private:
    framework::GFAsyncTaskPtr RunSequence(framework::TaskList tasks);

    std::shared_ptr<framework::TaskToAsyncTaskAdapter> _runningTask;
};

class InitialLoadingContext : public ScreenContext {
public:
    InitialLoadingContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

}  // namespace game
