/*
 * Takes down the world on one side of the divide between menus and play and builds the one on the
 * other, behind a wipe and a loading screen. The level components answer numbered enter tasks: the
 * first starts a sequence of steps, the last ends the loading screen. RunSequence and
 * InitializeCameras only store the tasks that they return, and the shared Run moves them forward
 * frame by frame. Leaving one side asks for the loading screen that the entry on the other side
 * ends. The return-to-start flag is read again as steps run, because it can change during a load.
 */
#include "game/boot/flow/transition_components.h"

#include "game/derby/derby_game.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/ui_input.h"
#include "framework/async/task_adapters.h"
#include "framework/context/gf_context.h"
#include "game/audio/audio_scripts.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/field/foul_detector.h"
#include "game/boot/boot_manager.h"
#include "game/boot/initialization_task.h"
#include "game/boot/levels/level_loader.h"
#include "game/boot/levels/level_tasks.h"
#include "game/boot/loading/loading_flow_context_mgr.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/derby/derby_game.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/bundle_utils.h"
#include "game/platform/presence.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/storage/operation.h"
#include "game/stadium/quality_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"

namespace game {

namespace {

using WipeState = BladeScreenWipe::eWipeState;
using LoadingScreenUid = LoadingFlowContextMgr::ContextUid;
using Presence = RichPresenceZarvo::RichPresence;

// Held between the menu level's load and the closing wipe in RebuildFrontEnd.
constexpr float kMenuLevelSettleSeconds = 4.0f;
constexpr float kDerbyOutroDelay = 0.5f;
// The highest club number that an override may carry; TakeStadiumClub treats a larger one as no
// choice.
constexpr int kLastClub = 29;
constexpr eTeam kDefaultDerbyClub = eTeam::HRB;

bool IsReturningToStart() {
    return App::M().Menu().ReturningToStart();
}

void MoveWipe(WipeState state, float delay = 0.0f) {
    BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(delay, state);
}

// Called from inside a step, this reads the flag when the step runs, not when the sequence is
// built. A return to start that begins halfway through a load therefore keeps the later moves from
// being made.
void MoveWipeUnlessReturning(WipeState state) {
    if (!IsReturningToStart()) {
        MoveWipe(state);
    }
}

// Wraps the action so that it runs when its turn in a sequence comes, not while the list is built.
// Whatever it captures has to live until then, which is why the stadium code is captured by copy.
framework::TaskPtr Step(std::function<void()> action) {
    return std::make_shared<framework::DelegateTask>(std::move(action));
}

framework::TaskPtr WipeStep(WipeState state) {
    return Step([state] { MoveWipe(state); });
}

framework::TaskPtr WaitStep(float realSeconds = LevelTransitionComponent::BladeCloseDelay) {
    return std::make_shared<framework::TimerTask>(realSeconds, true);
}

/// Succeeds once the main user's saves have ended and are on the disk. Meanwhile each frame gives the writers up to
/// a millisecond, so that a slow disk holds back a few frames of the loading screen rather than spinning through many.
class SavesOnDiskTask : public framework::Task {
protected:
    Status DoExecute(float /*deltaTime*/) override {
        // The session is asked anew each frame, so the wait also ends if the main user goes away.
        // Both flags have to be down, and they are tested first, so finished saves cost no wait.
        const User* user = Session::Current().MainUser();
        if (user == nullptr || (!user->IsSavingUserData() && !user->IsWritingToDisk())) {
            return Status::Succeeded;
        }
        AwaitSaveWriters(kMostWaitPerFrame);
        return Status::Running;
    }

private:
    static constexpr std::chrono::microseconds kMostWaitPerFrame{1000};
};

framework::TaskPtr LevelStep(std::string level, const BundleList& bundles = {}) {
    return std::make_shared<LoadLevelTask>(std::move(level), bundles, false);
}

framework::TaskPtr AddedLevelStep(std::string level) {
    return std::make_shared<LoadLevelTask>(std::move(level), true);
}

LoadingFlowContextMgr& LoadingScreens() {
    return BootManager::Instance()->GameContextSystem().LoadingFlowContextMgr();
}

void ShowPresence(Presence primary, Presence secondary) {
    // Without a main user neither device's presence is touched.
    if (Session::Current().MainUser() != nullptr) {
        Utils::SetPresence(primary, App::M().Device().Primary());
        Utils::SetPresence(secondary, App::M().Device().Secondary());
    }
}

// Falls back to 1.0 when there is no main user or his options are missing.
void RestoreGameplayVolume() {
    const User* user = Session::Current().MainUser();
    AudioScripts::ApplyCategoryVolume(AudioScripts::kGameplayCategoryName,
                                      user != nullptr && user->Options() ? user->Options()->SfxVolumeValue : 1.0f);
}

std::string ClubCode(eTeam club) {
    return SimulationDataManager::Instance()->GetVexaTeamInfo(club)->Abbreviation();
}

/// The override holds for one match.
eTeam TakeStadiumClub(GameSetup& setup) {
    // Reading and clearing go together, so a second call for the same match would get the home
    // team's park instead of the choice. LoadStadium calls this once and keeps the result.
    const eTeam chosen = setup.StadiumOverrideTeam();
    setup.SetStadiumOverrideTeam(eTeam::None);
    // A choice counts only above None and up to 29. With 29 that club's own park is taken; None or
    // 30 gives the park stored for the home team.
    const eTeam club =
        chosen > eTeam::None && engine::ToInt(chosen) <= kLastClub
            ? chosen
            : static_cast<eTeam>(
                  SimulationDataManager::Instance()->GetVexaTeamInfo(setup.GetTeam(TeamSide::Home))->Stadium());
    // The box score and the boards name the park that is played in.
    setup.SetStadiumTeamInPlay(club);
    return club;
}

std::string StadiumLevel(const std::string& code, bool isDay) {
    const std::string night = "Stadium_" + code + "_N";
    // For the code XYZ at night this gives Stadium_XYZ_N if that level exists, otherwise
    // Stadium_XYZ_D. The day level is returned without being looked up, so a park has to have one.
    return !isDay && LevelLoader::HasLevel(night) ? night : "Stadium_" + code + "_D";
}

// Has to run after the park's level is loaded, since it looks for the wall by name in the scene,
// such as XYZ_Wall_Collider for the code XYZ.
FenceSimpleCollisionDetection* PrepareStadium(const std::string& code) {
    engine::Node* wall = engine::FindNode(code + "_Wall_Collider");
    if (wall == nullptr) {
        BootManager::Abort("the ballpark " + code + " has no wall");
        // Without a wall neither the foul poles nor the quality manager are set up, and the caller
        // gets null as its fence.
        return nullptr;
    }
    auto* fence = wall->AddComponent<FenceSimpleCollisionDetection>();
    fence->Init();
    FoulDetector::SetupFoulPoleCollisionData();
    QualityManager::OnEnteringGameplay();
    return fence;
}

bool IsPlayedHere(TeamSide side) {
    // A side that has no user counts as not played here.
    const std::shared_ptr<User>& user = GameSetup::Current().GetUser(side);
    return user && framework::DeviceExt::IsLocalUser(user->Device());
}

}  // namespace

LevelTransitionComponent::LevelTransitionComponent(TagGroup group, std::uint32_t enterTaskCount)
    : GFContextComponent({0, 0, enterTaskCount, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntering |
                                                              framework::GFContextRunScope::eRunWhenLeaving),
      _group(group) {
    // Chains each enter task to the one before it: three tasks give 0 before 1 and 1 before 2, and
    // a single task gets no link. Without the chain the cameras could be initialized before the
    // stadium's scenes are there.
    for (std::uint32_t task = 1; task < enterTaskCount; ++task) {
        AddTaskDependency(framework::GFContextAction::eEnter, task - 1, task);
    }
}

// The group checks and IsComingFromPlay rest on this tag, so it has to be on the context before a
// transition is judged.
void LevelTransitionComponent::OnAddedToContext() {
    Context().AddTag(_group);
}

bool LevelTransitionComponent::IsEnteringGroup() const {
    return Context().IsEnteringTagGroup(_group);
}

bool LevelTransitionComponent::IsLeavingGroup() const {
    return Context().IsLeavingTagGroup(_group);
}

// There is one slot for a sequence, and a new one replaces what it holds. The chained enter tasks
// keep to one at a time; if a second were started while the first still ran, Run would no longer
// move the first.
framework::GFAsyncTaskPtr LevelTransitionComponent::RunSequence(framework::TaskList tasks) {
    runnableTask = std::make_shared<framework::TaskToAsyncTaskAdapter>(
        AsyncTaskMgr(), std::make_shared<framework::TaskSequence>(std::move(tasks)));
    return runnableTask;
}

framework::GFAsyncTaskPtr LevelTransitionComponent::InitializeCameras() {
    cameraInitilizationTask = std::make_shared<InitializationTask>(AsyncTaskMgr(), SceneTags::kCameraInitialization);
    return cameraInitilizationTask;
}

void LevelTransitionComponent::Run(float deltaTime) {
    const framework::GFContextFocusStatus focus = Context().FocusStatus();
    // Tasks stand still while the context is losing its focus or has lost it. They stay in their
    // slots, so a later Run can go on with them.
    if (focus == framework::GFContextFocusStatus::eUnfocusing || focus == framework::GFContextFocusStatus::eUnfocused) {
        return;
    }
    if (cameraInitilizationTask) {
        cameraInitilizationTask->Run();
        if (cameraInitilizationTask->TaskStatus() != framework::GFAsyncTaskStatus::eActive) {
            cameraInitilizationTask = nullptr;
        }
    }
    if (runnableTask) {
        runnableTask->Execute(deltaTime);
        // Any state other than active, failure included, empties the slot, so an ended sequence is
        // not executed again.
        if (runnableTask->TaskStatus() != framework::GFAsyncTaskStatus::eActive) {
            runnableTask = nullptr;
        }
    }
}

// A move between two menus fails the first test. An entry from a context outside play, or with no
// previous context at all, fails the others, and then the front end is not rebuilt.
bool TransitionMainMenusComponent::IsComingFromPlay() const {
    const framework::GFContext* previous = ContextMgr().Get(ContextMgr().PreviousContextUid());
    return IsEnteringGroup() && previous != nullptr && previous->HasTag(kInGameTagGroup);
}

framework::GFAsyncTaskPtr TransitionMainMenusComponent::Enter(std::uint32_t actionTask) {
    // Done in both enter tasks and ahead of the test below, so the setup context is unloaded
    // wherever the player came from. Leave loads it again.
    ContextMgr().UnloadContext(eGameFlowContext::eInGameSetupContext);
    if (!IsComingFromPlay()) {
        return DoneTask();
    }
    // While this is set, Utils::CheckIfStartMenuTransitionValid answers false. Leave clears it.
    Utils::HasEnteredMainMenuLoadingFlow() = true;
    if (static_cast<LoadTasks>(actionTask) == LoadTasks::eLoadScenes) {
        return RebuildFrontEnd();
    }
    MoveWipeUnlessReturning(WipeState::Outro);
    LoadingScreens().RequestContextEnd();
    return DoneTask();
}

// The waits alone take 1 + 4 + 1 = 6 real seconds. The uniforms are unloaded before the full set
// is loaded, because a match keeps only those of its two clubs.
framework::GFAsyncTaskPtr TransitionMainMenusComponent::RebuildFrontEnd() {
    return RunSequence({
        Step([] {
            QualityManager::OnExitingGameplay();
            MoveWipeUnlessReturning(WipeState::Open);
        }),
        WaitStep(),
        LevelStep(Levels::kMainMenu, BundleUtils::GetMainMenuBundles()),
        WaitStep(kMenuLevelSettleSeconds),
        Step([] { MoveWipeUnlessReturning(WipeState::StaticClosed); }),
        WaitStep(),
        Step([] { TeamUniformAsset::UnloadAllTeamUniformAssetBundles(true); }),
        std::make_shared<LoadAllUniformsTask>(),
    });
}

framework::GFAsyncTaskPtr TransitionMainMenusComponent::Leave(std::uint32_t /*actionTask*/) {
    framework::GFAsyncTaskPtr task = DoneTask();
    // Moving to another menu keeps the level and its bundles. The flag and the setup context below
    // are dealt with either way.
    if (IsLeavingGroup()) {
        LoadingScreens().RequestContextTransition(LoadingScreenUid::eInGameLoadingContext);
        task = RunSequence({std::make_shared<UnloadLevelTask>(BundleUtils::GetMainMenuBundles())});
    }
    Utils::HasEnteredMainMenuLoadingFlow() = false;
    ContextMgr().LoadContext(eGameFlowContext::eInGameSetupContext);
    return task;
}

// A mode without a case of its own is shown as being in the menus.
RichPresenceZarvo::RichPresence TransitionInGameComponent::MapGameModeToPresence(eGameMode gameMode) {
    switch (gameMode) {
        case eGameMode::Exhibition:
            return Presence::Exhibition;
        case eGameMode::Franchise:
            return Presence::Season;
        case eGameMode::Postseason:
            return Presence::Postseason;
        case eGameMode::Ranked:
            return Presence::Ranked;
        case eGameMode::Friendly:
            return Presence::Friendly;
        case eGameMode::Derby:
            return Presence::Derby;
        default:
            return Presence::Menus;
    }
}

framework::GFAsyncTaskPtr TransitionInGameComponent::Enter(std::uint32_t actionTask) {
    // Going from one context of the play group to another loads nothing and keeps the stadium.
    if (!IsEnteringGroup()) {
        return DoneTask();
    }
    switch (static_cast<LoadTasks>(actionTask)) {
        case LoadTasks::eLoadScenes:
            // Until the match's own component enters, the game is loading its way into play.
            Utils::HasEnteredBackEndLoadingFlow() = true;
            return LoadStadium();
        case LoadTasks::eCameraInitialization:
            AudioScripts::Instance()->MusicMenus->Stop();
            return InitializeCameras();
        case LoadTasks::eLoaded:
            return FinishLoading();
    }
    return AsyncTaskMgr().FailedInstance();
}

framework::GFAsyncTaskPtr TransitionInGameComponent::LoadStadium() {
    GameSetup& setup = GameSetup::Current();
    // Runs at once, ahead of the sequence, so the other clubs' uniforms are let go of before the
    // stadium is loaded.
    TeamUniformAsset::UnloadAllTeamUniformAssetBundlesExceptHomeAndAway(setup.GetTeam(TeamSide::Home),
                                                                        setup.GetTeam(TeamSide::Away));
    // Taken once and used for both the level name and the wall lookup, so that the two speak of
    // the same park.
    const std::string code = ClubCode(TakeStadiumClub(setup));
    const Presence presence = MapGameModeToPresence(setup.GameMode());
    // The secondary device shows the mode only if both sides belong to local users; otherwise it
    // is shown as idle.
    ShowPresence(presence, IsPlayedHere(TeamSide::Home) && IsPlayedHere(TeamSide::Away) ? presence : Presence::Idle);
    // The fence is prepared only after the scenes are loaded, because the wall is found in them.
    // InitLineup comes last, and its result waits in loadedInitLineup until FinishLoading reads it
    // in the third enter task.
    return RunSequence({
        WipeStep(WipeState::Open),
        WaitStep(),
        LevelStep(StadiumLevel(code, setup.GetDayTime()),
                  BundleUtils::GetInGameAssetsBundles(setup.GetRosterType(TeamSide::Home),
                                                      setup.GetRosterType(TeamSide::Away))),
        AddedLevelStep(Levels::kGameManager),
        AddedLevelStep(Levels::kSkyboxes),
        WipeStep(WipeState::StaticClosed),
        WaitStep(),
        Step([code] { BallGameModel::Instance()->fenceCollisionSystem = PrepareStadium(code); }),
        Step([this] { loadedInitLineup = GameSetup::Current().InitLineup(); }),
    });
}

framework::GFAsyncTaskPtr TransitionInGameComponent::FinishLoading() {
    // The loading screen is ended whether or not the lineups are ready, since both ways out of
    // here need it gone.
    LoadingScreens().RequestContextEnd();
    if (loadedInitLineup) {
        return DoneTask();
    }
    GlobalData::Instance()->GamePhase = eGamePhase::LOADING_SCREEN;
    // The move to the menus is requested from the wipe's callback, while the failed task below is
    // returned without waiting for it.
    BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(0.0f, WipeState::Closed, [] {
        BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {},
                                                          App::M().Device().Primary());
    });
    // Failing keeps the context's other components from setting up a match that has no lineups.
    return AsyncTaskMgr().FailedInstance();
}

framework::GFAsyncTaskPtr TransitionInGameComponent::Leave(std::uint32_t /*actionTask*/) {
    // A screen of the match may have switched several fingers off.
    engine::UiInput::Get().SetAllowsMultiTouch(true);
    // Between two contexts of play only the multi-touch setting above is restored; the level, the
    // presence and the volume stay as they are.
    if (!IsLeavingGroup()) {
        return DoneTask();
    }
    LoadingScreens().RequestContextTransition(LoadingScreenUid::eMainMenusLoadingContext);
    ShowPresence(Presence::Menus, Presence::Idle);
    RestoreGameplayVolume();
    // The menus tell of what the match saved, a match to continue above all: they wait for it to be on the disk.
    return RunSequence({std::make_shared<UnloadLevelTask>(), std::make_shared<SavesOnDiskTask>()});
}

framework::GFAsyncTaskPtr TransitionInDerbyComponent::Enter(std::uint32_t actionTask) {
    // A return to start that has already begun skips the derby's loading altogether.
    if (IsReturningToStart() || !IsEnteringGroup()) {
        return DoneTask();
    }
    if (const User* user = Session::Current().MainUser(); user && framework::DeviceExt::IsLocalUser(user->Device())) {
        Utils::SetPresenceDerby(user->Device());
    }
    RestoreGameplayVolume();
    switch (static_cast<LoadTasks>(actionTask)) {
        case LoadTasks::eLoadScenes:
            Utils::HasEnteredBackEndLoadingFlow() = true;
            return LoadStadium();
        case LoadTasks::eCameraInitialization:
            return InitializeCameras();
        case LoadTasks::eLoaded:
            AudioScripts::StopPlaylist();
            LoadingScreens().RequestContextEnd();
            MoveWipe(WipeState::Outro, kDerbyOutroDelay);
            return DoneTask();
    }
    return AsyncTaskMgr().FailedInstance();
}

framework::GFAsyncTaskPtr TransitionInDerbyComponent::LoadStadium() {
    GameSetup& setup = GameSetup::Current();
    // Read without being cleared, unlike in a match; Leave sets it back to None. With no choice
    // made, the derby goes to the park of kDefaultDerbyClub.
    const eTeam chosen = setup.StadiumOverrideTeam();
    const std::string code = ClubCode(chosen == eTeam::None ? kDefaultDerbyClub : chosen);
    // This does not choose the scene: StadiumLevel is passed true below, so the level that ends in
    // _D is loaded.
    setup.SetDayTime(false);
    engine::Global<engine::Audio>().Play("sfx_ui_woosh_banner_out");
    return RunSequence({
        WipeStep(WipeState::Open),
        WaitStep(),
        LevelStep(StadiumLevel(code, /*isDay=*/true)),
        AddedLevelStep(Levels::kGameManager),
        AddedLevelStep(Levels::kSkyboxes),
        Step([] { MoveWipeUnlessReturning(WipeState::StaticClosed); }),
        WaitStep(),
        Step([code] {
            // Tested again because the player may have started back while the scenes were loading.
            // The start event is raised last, after the fence has been handed to whichever of the
            // two holders exist, so its listeners find it in place.
            if (!IsReturningToStart()) {
                FenceSimpleCollisionDetection* fence = PrepareStadium(code);
                if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
                    derby->SetFenceCollisionSystem(fence);
                }
                if (BallGameModel* match = BallGameModel::Instance()) {
                    match->fenceCollisionSystem = fence;
                }
                DerbyGame::Events().DerbyGameStart.Raise();
            }
        }),
    });
}

framework::GFAsyncTaskPtr TransitionInDerbyComponent::Leave(std::uint32_t /*actionTask*/) {
    if (IsReturningToStart()) {
        return DoneTask();
    }
    // Drops the derby's choice of park, so that a later match without a choice of its own uses the
    // home team's.
    GameSetup::Current().SetStadiumOverrideTeam(eTeam::None);
    ShowPresence(Presence::Menus, Presence::Idle);
    LoadingScreens().RequestContextTransition(LoadingScreenUid::eMainMenusLoadingContext);
    return RunSequence({WipeStep(WipeState::Open), WaitStep(), WipeStep(WipeState::Closed)});
}

bool TransitionToCharacterViewerComponent::IsComingFromItself() const {
    // Compares the context objects themselves, as the shared tag could not tell the viewer from a
    // match or the derby.
    return ContextMgr().Get(ContextMgr().PreviousContextUid()) == &Context();
}

framework::GFAsyncTaskPtr TransitionToCharacterViewerComponent::Enter(std::uint32_t actionTask) {
    // A match or the derby shares the viewer's group but not its scene: the viewer loads it after either, and only
    // when it is opened again from itself does it keep what it has.
    if (IsComingFromItself()) {
        return DoneTask();
    }
    if (static_cast<LoadTasks>(actionTask) == LoadTasks::eLoadScene) {
        Utils::HasEnteredBackEndLoadingFlow() = true;
        // A match goes with its scene. The derby's manager outlives the park, and would play on behind the viewer,
        // so the derby ends here, as when the player leaves it.
        if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance(); derby && derby->settings()) {
            derby->OnLeftForAnotherContext();
        }
        // Coming from a match or the derby makes six steps, with the uniforms between the wait and
        // the level. Coming from outside the group makes five.
        framework::TaskList steps = {WipeStep(WipeState::Open), WaitStep()};
        if (!IsEnteringGroup()) {
            // A match keeps the uniforms of its two clubs alone, and the figure is dressed as soon as he stands.
            steps.push_back(std::make_shared<LoadAllUniformsTask>());
        }
        steps.insert(steps.end(), {LevelStep(Levels::kCharacterViewer), WipeStep(WipeState::StaticClosed), WaitStep()});
        return RunSequence(std::move(steps));
    }
    AudioScripts::StopPlaylist();
    LoadingScreens().RequestContextEnd();
    MoveWipe(WipeState::Outro);
    return DoneTask();
}

framework::GFAsyncTaskPtr TransitionToCharacterViewerComponent::Leave(std::uint32_t /*actionTask*/) {
    // Opened again from its own debug page, the viewer stays as it is: its entry then loads nothing, and would never
    // take a loading screen down again.
    if (!IsLeavingGroup()) {
        return DoneTask();
    }
    LoadingScreens().RequestContextTransition(LoadingScreenUid::eMainMenusLoadingContext);
    return RunSequence({WipeStep(WipeState::Open), WaitStep(), WipeStep(WipeState::Closed)});
}

TransitToComponent::TransitToComponent(eGameFlowContext context, bool transitionOnContextChange)
    : GFContextComponent({0, 0, 1, 0, 0, 0}),
      _context(context),
      _transitionOnContextChange(transitionOnContextChange) {}

framework::GFAsyncTaskPtr TransitToComponent::Enter(std::uint32_t /*actionTask*/) {
    // With the flag set, the request is made even if others are pending; without it, one pending
    // transition is enough to hold it back. The user data of this context are passed on to the
    // next.
    if (_transitionOnContextChange || ContextMgr().PendingContextTransitionCount() == 0) {
        ContextMgr().RequestContextTransition(_context, {}, Context().UserData());
    }
    return DoneTask();
}

}  // namespace game
