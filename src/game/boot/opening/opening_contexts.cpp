/*
 * Leads the game from its opening to the start menu as a chain of contexts, each of which asks for
 * the next. Logos asks for the legal screen, and the legal screen for the initial loading, both
 * from Enter. The initial loading has three enter tasks: the first two run task sequences, and the
 * third asks for the start menu. RunSequence wraps those sequences as async tasks, and Run
 * advances them through the shared _runningTask.
 */
#include "game/boot/opening/opening_contexts.h"

#include "framework/async/task_adapters.h"
#include "framework/context/gf_context_system.h"
#include "framework/core/log.h"
#include "game/audio/video/kelm_movie_player.h"
#include "game/boot/levels/level_loader.h"
#include "game/boot/opening/legal_screen_view.h"
#include "game/boot/opening/opening_tasks.h"
#include "game/boot/records/global_data.h"
#include "game/platform/downloads/bundle_utils.h"
#include "game/platform/downloads/roster_bundle_tasks.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/records/ui_config.h"

namespace game {

namespace {

// The logos context takes no layer or screen, so its entry has a factory of its own.
const GameFlowContextEntry kLogosEntry(eGameFlowContext::eLogosContext, [](framework::GFAsyncTaskMgr& tasks) {
    return std::make_unique<LogosContext>(tasks);
});
const auto kLegalScreenEntry =
    GameFlowContextEntry::Of<LegalScreenContext>(eGameFlowContext::eLegalScreenContext, UIScreenID::eLegalScreen);
const auto kInitialLoadingEntry = GameFlowContextEntry::Of<InitialLoadingContext>(
    eGameFlowContext::eInitialLoadingContext, UIScreenID::eInitialLoading);

}  // namespace

LogosComponent::LogosComponent()
    : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered),
      _videoPlayer(VideoPlayerFactory::CreateVideoPlayer()) {
    _videoPlayer->OnPlayCompleted.Add(this, &LogosComponent::OnVideoCompleted);
}

LogosComponent::~LogosComponent() = default;

std::string LogosComponent::GetContextDescription() const {
    return fmt::format("isVideoFinished: {}", isVideoFinished);
}

framework::GFAsyncTaskPtr LogosComponent::Enter(std::uint32_t /*actionTask*/) {
    _currentVideo = 0;
    ContextMgr().RequestContextTransition(eGameFlowContext::eLegalScreenContext);
    return DoneTask();
}

void LogosComponent::PlayCurrentVideo() {
    const std::shared_ptr<BootVideos>& list = GlobalData::Instance()->BootVideos();
    // A missing list counts as an empty one, which takes the branch for a finished run.
    const std::vector<std::string> videos = list ? list->Get() : std::vector<std::string>();
    // With two videos, indexes 0 and 1 play and index 2 asks for the legal screen.
    isVideoFinished = _currentVideo >= videos.size();
    if (isVideoFinished) {
        ContextMgr().RequestContextTransition(eGameFlowContext::eLegalScreenContext);
        return;
    }
    _videoPlayer->Play(videos[_currentVideo]);
    _videoPlayer->Execute(0.0f);
}

void LogosComponent::OnVideoCompleted() {
    ++_currentVideo;
    PlayCurrentVideo();
}

LogosContext::LogosContext(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContext(asyncTaskMgr) {
    AddContextComponent<LogosComponent>();
}

LegalScreenComponent::LegalScreenComponent()
    : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive) {}

framework::GFAsyncTaskPtr LegalScreenComponent::Enter(std::uint32_t /*actionTask*/) {
    // Without a view the text is skipped, but the transition is still requested.
    if (LegalScreenView* view = UIScreenFactory::LegalScreenViewInstance()) {
        view->ShowLegalScreen();
    }
    // The manager is named here because LegalScreenContextMgr can create this context too, and
    // that one registers only its own legal context.
    ContextSystem().GetContextMgr<GameFlowContextMgr>().RequestContextTransition(
        eGameFlowContext::eInitialLoadingContext);
    return DoneTask();
}

LegalScreenContext::LegalScreenContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                       UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<LegalScreenComponent>();
}

LegalScreenContextMgr::LegalScreenContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContextMgr(asyncTaskMgr) {
    RegisterContextUid(ContextUid::eLegalContext);
}

std::unique_ptr<framework::GFContext> LegalScreenContextMgr::CreateContext(framework::GFId uid) {
    if (uid == ContextUid::eLegalContext) {
        return std::make_unique<LegalScreenContext>(AsyncTaskMgr(), UITags::kTrcLayer, UIScreenID::eLegalScreen);
    }
    framework::Log::Error("Invalid context Uid: {0}", uid.Value());
    return nullptr;
}

InitialLoadingComponent::InitialLoadingComponent()
    : GFContextComponent({0, 0, 3, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntering) {
    // The ids are the values that Enter casts to EnterTasks. The chain of 0, 1 and 2 also keeps
    // two sequences from running at once, which matters since _runningTask holds one: a second
    // would replace the first, and Run would no longer advance it.
    AddTaskDependency(framework::GFContextAction::eEnter, 0, 1);
    AddTaskDependency(framework::GFContextAction::eEnter, 1, 2);
}

framework::GFAsyncTaskPtr InitialLoadingComponent::Enter(std::uint32_t actionTask) {
    switch (static_cast<EnterTasks>(actionTask)) {
        case EnterTasks::eLoadPersistent:
            return RunSequence({
                std::make_shared<LoadLevelTask>(Levels::kPersistentAssets, BundleUtils::GetPersistentAssetsBundles(),
                                                false),
                std::make_shared<BootstrapInitializationTask>(),
                std::make_shared<BootBundleTask>(BundleUtils::kOriginalTeamInfo),
                std::make_shared<BootBundleTask>("commonshaders"),
                std::make_shared<BootBundleTask>("beardtextures"),
                std::make_shared<BootLoadDownloadedRosterTask>(),
            });
        case EnterTasks::eLoadMainMenu:
            // The video is queued after the level, so its turn comes once the menu's bundles and
            // scene have been dealt with.
            return RunSequence(
                {std::make_shared<LoadLevelTask>(Levels::kMainMenu, BundleUtils::GetMainMenuBundles(), false),
                 std::make_shared<IntroVideoTask>()});
        case EnterTasks::eTransition:
            ContextMgr().RequestContextTransition(eGameFlowContext::eStartMenuContext);
            return DoneTask();
    }
    // Only a value outside the three cases gets here; it is answered with a failed task.
    framework::Log::Warning("unhandled task: {0}", actionTask);
    return AsyncTaskMgr().FailedInstance();
}

framework::GFAsyncTaskPtr InitialLoadingComponent::RunSequence(framework::TaskList tasks) {
    // The adapter lets the framework wait for the sequence as an async task. The pointer is kept
    // as well as returned, since Run needs it to move the sequence on.
    _runningTask = std::make_shared<framework::TaskToAsyncTaskAdapter>(
        AsyncTaskMgr(), std::make_shared<framework::TaskSequence>(std::move(tasks)));
    return _runningTask;
}

framework::GFAsyncTaskPtr InitialLoadingComponent::Leave(std::uint32_t /*actionTask*/) {
    // From here on Run has nothing to advance.
    _runningTask = nullptr;
    return DoneTask();
}

void InitialLoadingComponent::Run(float deltaTime) {
    // A task that has not become active yet, or has ended, is left alone.
    if (_runningTask && _runningTask->TaskStatus() == framework::GFAsyncTaskStatus::eActive) {
        _runningTask->Execute(deltaTime);
    }
}

InitialLoadingContext::InitialLoadingContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                             UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<InitialLoadingComponent>();
}

}  // namespace game
