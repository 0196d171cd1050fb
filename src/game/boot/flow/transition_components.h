#pragma once

#include "framework/async/task.h"
#include "framework/context/gf_context_component.h"
#include "game/boot/flow/game_context_system.h"
#include "game/match/records/game_mode.h"
#include "game/platform/rich_presence_zarvo.h"

namespace framework {
class TaskToAsyncTaskAdapter;
}  // namespace framework

namespace game {

class InitializationTask;

/// Tags its context as part of the menus or of a playing scene. When the flow crosses from one to the other, it takes
/// the world that is left down and builds the other.
class LevelTransitionComponent : public framework::GFContextComponent {
public:
    using TagGroup = GameContextSystem::eContextTagGroup;

    static constexpr TagGroup kMainMenusTagGroup = TagGroup::MainMenus;
    static constexpr TagGroup kInGameTagGroup = TagGroup::InGame;
    /// Real seconds that the wipe is given for each move.
    static constexpr float BladeCloseDelay = 1.0f;

    std::string GetContextDescription() const override { return {}; }

protected:
    /// The enter tasks run one after another.
    LevelTransitionComponent(TagGroup group, std::uint32_t enterTaskCount);

    void OnAddedToContext() override;
    void Run(float deltaTime) override;

    bool IsEnteringGroup() const;
    bool IsLeavingGroup() const;
    framework::GFAsyncTaskPtr RunSequence(framework::TaskList tasks);
    framework::GFAsyncTaskPtr InitializeCameras();

private:
    TagGroup _group;
    std::shared_ptr<framework::TaskToAsyncTaskAdapter> runnableTask;
    std::shared_ptr<InitializationTask> cameraInitilizationTask;
};

class TransitionMainMenusComponent : public LevelTransitionComponent {
public:
    enum class LoadTasks : std::uint32_t { eLoadScenes, eLoaded };

    TransitionMainMenusComponent() : LevelTransitionComponent(kMainMenusTagGroup, 2) {}

    void SetPresence() {}

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTask) override;

private:
    bool IsComingFromPlay() const;
    framework::GFAsyncTaskPtr RebuildFrontEnd();
};

class TransitionInGameComponent : public LevelTransitionComponent {
public:
    enum class LoadTasks : std::uint32_t { eLoadScenes, eCameraInitialization, eLoaded };

    TransitionInGameComponent() : LevelTransitionComponent(kInGameTagGroup, 3) {}

    static RichPresenceZarvo::RichPresence MapGameModeToPresence(eGameMode gameMode);

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTask) override;

private:
    framework::GFAsyncTaskPtr LoadStadium();
    framework::GFAsyncTaskPtr FinishLoading();

    bool loadedInitLineup = false;
};

class TransitionInDerbyComponent : public LevelTransitionComponent {
public:
    using LoadTasks = TransitionInGameComponent::LoadTasks;

    TransitionInDerbyComponent() : LevelTransitionComponent(kInGameTagGroup, 3) {}

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTask) override;

private:
    framework::GFAsyncTaskPtr LoadStadium();
};

class TransitionToCharacterViewerComponent : public LevelTransitionComponent {
public:
    enum class LoadTasks : std::uint32_t { eLoadScene, eLoaded };

    TransitionToCharacterViewerComponent() : LevelTransitionComponent(kInGameTagGroup, 2) {}

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTask) override;

private:
    /// Opened again while it was up.
    bool IsComingFromItself() const;
};

/// Moves on to another context as soon as its own is entered.
class TransitToComponent : public framework::GFContextComponent {
public:
    /// Without `transitionOnContextChange` it gives way to a transition that is already pending.
    TransitToComponent(eGameFlowContext context, bool transitionOnContextChange);

    std::string GetContextDescription() const override { return engine::EnumName(_context); }

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;

private:
    eGameFlowContext _context;
    bool _transitionOnContextChange;
};

}  // namespace game
