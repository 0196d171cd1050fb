/*
 * Creates, dresses, registers and destroys the figures and objects of a match. A request for
 * objects goes to the player factory and then passes, as one shared object, through barriers and
 * routines: assignment of data, waiting until the figures are assembled, registration with
 * collections and dispatchers, and completion. Destruction gathers objects in a queue and hands
 * them over together. The flags _isCreating and _isDestroying let the two run side by side, and
 * the last to finish opens the barrier to the next play. Since a match can be left between these
 * steps, several of them check for that before they touch its collections.
 */
#include "game/match/ball_game_model.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/device.h"
#include "framework/core/log.h"
#include "framework/scene/kelm_game_object.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/ball/vozazezi.h"
#include "game/batting/types/batter_boxes.h"
#include "game/characters/appearance/vexa_player_heads.h"
#include "game/characters/appearance/vozazezi_bat_drop.h"
#include "game/characters/figures/character.h"
#include "game/characters/figures/player.h"
#include "game/characters/parts/character_flare_block_manager.h"
#include "game/characters/umpires/umpire.h"
#include "game/characters/umpires/umpire_dispatcher.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/teams/team_assets.h"
#include "game/fielding/base.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/match_link.h"
#include "game/match/play_position.h"
#include "game/match/presentation.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/match/setup/player_factory.h"
#include "game/match/simulation/i_execute.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/runner_dispatcher.h"
#include "utils/misc/constants.h"

namespace game {

namespace {

constexpr int kUmpireCount = 4;
// Taken from the enum, so one fielder is requested for each defensive position and a new position
// raises the count by itself.
constexpr int kFielderCount = static_cast<int>(eDefensePosition::ke_Count);
// Where inactive runners are parked: they may stay queued for several plays before they are
// destroyed, and must not be seen on the field meanwhile.
constexpr engine::Vec3 kOutOfSight{-1000.0f, -1000.0f, -1000.0f};
constexpr float kFigureLowering = 100.0f;

/// What has arrived of one class.
template <class T>
std::vector<T*> Created(const CreationRequest& request) {
    // The match is by dynamic_cast, so asking for a base class also gathers its derived classes,
    // and an object that is gone yields null and is left out. The pointers do not own anything;
    // the request keeps the references.
    std::vector<T*> objects;
    for (const auto& [type, line] : request) {
        for (const auto& object : line.CreatedObjects) {
            if (T* match = dynamic_cast<T*>(object.Get())) {
                objects.push_back(match);
            }
        }
    }
    return objects;
}

// Accepts a null figure and a figure without a flare blocker, and does nothing for either, so
// callers need not check first.
void SetFlareBlocking(const engine::Component* figure, bool enable) {
    if (auto* blocker = figure ? figure->GetComponentInChildren<CharacterFlareBlockManager>() : nullptr) {
        blocker->EnableColliders(enable);
    }
}

}  // namespace

// Builds the request from what the next play needs. With all three flags set and no practice
// runner it asks for one runner, four umpires, a fielder for each position, the ball, the bases
// and the dropped bat; with only newBatter set it asks for a single runner.
void BallGameModel::HandleObjectsCreation(bool newGame, bool newHalfInning, bool newBatter) {
    _isNewGame = newGame;
    // Applies to the runner, umpires, fielders and ball, whose ownership follows the device that
    // plays the offense. The bases and the bat below pass true whichever device that is.
    const bool isMine = GameSetup::Current().GetOffenseDevice() != framework::Device::NetworkDevice;
    const bool hasPracticeRunner = !newGame && GameSetup::Current().BattingPractice() &&
                                   GameSetup::Current().BattingPracticeNewRunnerBase() != eBaseType::ke_None;
    const auto request = std::make_shared<CreationRequest>();
    // A practice runner who is due together with a new batter waits for the next pitch.
    if (newBatter || hasPracticeRunner) {
        // One runner even when a batter and a practice runner are both due; the batter takes it,
        // and the practice base stays set so that a later call can serve it.
        request->Add<Runner>(1, isMine);
    }
    // Tells AssignRunners and OnCharactersSetupCompleted what the requested runner is for, since
    // the request itself does not say.
    _isCreatingPracticeRunner = hasPracticeRunner && !newBatter;
    if (newHalfInning) {
        request->Add<Umpire>(kUmpireCount, isMine);
        request->Add<Fielder>(kFielderCount, isMine);
        request->Add<game::Vozazezi>(1, isMine);
    }
    if (newGame) {
        request->Add<Base>(kBaseCount, true);
        request->Add<VozazeziBatDrop>(1, true);
    }
    // An empty request would bring no callback, so creation is declared finished here. Otherwise
    // OnDestructionCompleted would go on seeing a creation under way and would not open the ready
    // barrier.
    if (request->empty()) {
        _isCreating = false;
    } else {
        CreateObjects(request);
    }
}

// The new objects are made for this model's node. The request is handed on to the factory and
// comes back, filled, as the argument of OnObjectsCreatedBarrier.
void BallGameModel::CreateObjects(Request request) {
    PlayerFactory::Instance()->CreateInstances(&GetNode(), std::move(request),
                                               engine::Bind(this, &BallGameModel::OnObjectsCreatedBarrier));
}

void BallGameModel::OnObjectsCreatedBarrier(Request request) {
    for (const auto& [type, line] : *request) {
        // Accumulated with |=, so one aborted line is enough to set the flag, and a later request
        // without an abort does not clear it here.
        _isMultiplayerAborted |= line.IsMultiplayerAborted;
    }
    // Bases arrive only with the request of a new game; for other requests the list is empty and
    // the existing bases and batter boxes stay.
    if (const std::vector<Base*> bases = Created<Base>(*request); !bases.empty()) {
        _bases.assign(bases.begin(), bases.end());
        for (int i = 0; i < kBaseCount; ++i) {
            // The order of arrival decides which base each object becomes: index i gives the throw
            // location as well as the entries in both position lists, so those lists must follow
            // the order of eThrowLocation.
            bases[i]->Type = static_cast<eThrowLocation>(i);
            bases[i]->Init(_fielderBasePositions.at(i)->Position(), _runnerBasePositions.at(i)->Position());
        }
        // Must come after _bases is filled, because the boxes are laid out around the node of home
        // plate.
        _batterBoxes = std::make_shared<game::BatterBoxes>(GetBase(eBaseType::ke_HomePlate)->GetNode(),
                                                           *_tuning._fieldDimensionConstants);
    }
    // The lambda holds the request by value, which keeps it alive until the barrier opens, however
    // long that takes.
    MatchLink::OpenBarrier(MatchLink::Barrier::ObjectsSetup, *this,
                           [this, request] { StartRoutine(AssignObjects(request)); });
}

// Gives the new objects their match, player data and uniforms. It runs over several frames, so the
// check for a match that was left is made at the start and again after each wait.
engine::Routine BallGameModel::AssignObjects(Request request) {
    if (DiscardIfLeft(*request)) {
        co_return;
    }
    // The collections are made once, while the match is being instantiated, and before the runners
    // are assigned, because AssignRunners already uses the runner collection.
    if (_state == eBallGameState::Instantiation) {
        _fielderCollection = std::make_shared<game::FielderCollection>(*this, *SimulationManager::Instance());
        _runnerCollection = std::make_shared<game::RunnerCollection>(*SimulationManager::Instance());
        _umpireCollection = std::make_shared<game::UmpireCollection>(*SimulationManager::Instance());
    }
    if (_isRestoringInProgressGame) {
        AssignRestoredRunners(*request);
    } else {
        AssignRunners(*request);
    }
    for (game::Vozazezi* ball : Created<game::Vozazezi>(*request)) {
        ball->SetMatch(*this);
        _vozazezi = ball;
    }
    for (Umpire* umpire : Created<Umpire>(*request)) {
        umpire->SetMatch(*this);
    }

    const std::vector<Fielder*> fielders = Created<Fielder>(*request);
    // A request for just a batter holds no fielders; without this check it would replace those on
    // the field with an empty list. The umpires below are treated alike.
    if (!fielders.empty()) {
        _fielderCollection->SetFielders(fielders);
    }
    // One a frame, because dressing a figure is slow.
    for (Fielder* fielder : fielders) {
        co_await engine::NextFrame();
        // The match may have been left during the frame just waited for, and the lineup and
        // collections used below may have gone with it.
        if (DiscardIfLeft(*request)) {
            co_return;
        }
        const eDefensePosition position = fielder->DefensivePosition();
        fielder->SetPlayerData(GetCurrentFielderEntry(position), DefenseUniform(), GetDefenseSide(),
                               Player::DeterminePlayPosition(position), true, false, utils::Layers::Fielder);
    }
    for (VozazeziBatDrop* bat : Created<VozazeziBatDrop>(*request)) {
        bat->SetMatch(*this);
        _droppedBat = bat;
    }
    if (const std::vector<Umpire*> umpires = Created<Umpire>(*request); !umpires.empty()) {
        _umpireCollection->SetUmpires({umpires.begin(), umpires.end()});
    }
    // Opened only after the last fielder has been dressed, so the wait for assembly does not start
    // on figures that have no player data yet.
    MatchLink::OpenBarrier(MatchLink::Barrier::ObjectsCreated, *this,
                           [this, request] { StartRoutine(WaitForAssembly(request)); });
}

// A new runner is either the practice runner, who gets a base and a responsible pitcher at once,
// or the current batter, who gets neither here.
void BallGameModel::AssignRunners(const CreationRequest& request) {
    const std::vector<Runner*> runners = Created<Runner>(request);
    for (Runner* runner : runners) {
        _runnerCollection->UpdateUniformNameTexturesForBaserunners();
        if (_isCreatingPracticeRunner) {
            // The last man to have batted who is not on the field.
            int place = GetTeamBatterIndex(GetOffenseSide());
            const auto isAtPlace = [&](const Runner* other) { return other->LineupEntry() == GetBatterEntry(place); };
            do {
                // Adding kBatterCount - 1 and taking the remainder steps back one place without
                // going negative: 3 becomes 2, and 0 becomes the last place. The step comes before
                // the test, so the search starts with the man before the current batter and ends
                // at the first one who is not an active runner.
                place = (place + LineupCard::kBatterCount - 1) % LineupCard::kBatterCount;
            } while (std::ranges::any_of(ActiveRunners(), isAtPlace));
            runner->SetPlayerData(GetBatterEntry(place), OffenseUniform(), GetOffenseSide(),
                                  Player::DeterminePlayPosition(GameSetup::Current().BattingPracticeNewRunnerBase()),
                                  true, false, utils::Layers::Player);
            runner->SetStartBase(GetBase(GameSetup::Current().BattingPracticeNewRunnerBase()).Get());
            runner->SetResponsiblePitcher(GetCurrentPitcherEntry());
        } else {
            runner->SetPlayerData(GetCurrentBatterEntry(), OffenseUniform(), GetOffenseSide(), ePlayPosition::Batter,
                                  true, false, utils::Layers::Player);
        }
    }
}

// The runners requested for a restored game stand for the saved men on base, in saved order,
// followed by the batter. With two men saved, runners 0 and 1 take their entries and runner 2 is
// the batter at home plate; there must be no more than one runner beyond the saved ones.
void BallGameModel::AssignRestoredRunners(const CreationRequest& request) {
    const std::vector<Runner*> runners = Created<Runner>(request);
    const auto& saved = _gameInProgress->InningInfo.RunnersOnBase;
    for (std::size_t i = 0; i < runners.size(); ++i) {
        const bool isBatter = i == saved.size();
        const eBaseType base = isBatter ? eBaseType::ke_HomePlate : saved[i].Base;
        const auto entry =
            isBatter ? GetCurrentBatterEntry() : GetOffenseLineup()->GetBatterEntryByPlayerId(saved[i].RunnerId);
        runners[i]->SetPlayerData(entry, OffenseUniform(), GetOffenseSide(),
                                  isBatter ? ePlayPosition::Batter : Player::DeterminePlayPosition(base), false, false,
                                  utils::Layers::Player);
        runners[i]->SetStartBase(GetBase(base).Get());
        // The batter has no saved entry to read: his index is one past the end of the saved list.
        // The men on base keep the pitcher recorded for them, who need not be the current one.
        if (!isBatter) {
            runners[i]->SetResponsiblePitcher(
                GetDefenseLineup()->GetPitcherEntryByPlayerId(saved[i].IdOfResponsiblePitcher));
        }
    }
}

// Waits until the figures of the request report their setup complete. A request without figures
// passes at once, as all_of is true for an empty list.
engine::Routine BallGameModel::WaitForAssembly(Request request) {
    // Capturing the request by reference is sound because it is a parameter of the coroutine and
    // lives in its frame across the waits.
    co_await engine::Until([&request] {
        return std::ranges::all_of(Created<Character>(*request), [](const Character* figure) {
            return figure->GetCharacterSetupState() == Character::eCharacterSetupState::Complete;
        });
    });
    co_await engine::NextFrame();
    MatchLink::OpenBarrier(MatchLink::Barrier::CharacterSetup, *this,
                           [this, request] { OnCharactersSetupCompleted(request); });
}

// Needs the collections from AssignObjects and the bases from OnObjectsCreatedBarrier, since the
// umpires' dispatcher is given the positions of home plate and first base. That is why it runs
// late, once the figures are complete.
void BallGameModel::CreateDispatchers() {
    _runnerDispatcher = std::make_shared<game::RunnerDispatcher>(*this, *SimulationManager::Instance(),
                                                                 *_runnerCollection, *_officialScorer);
    _fielderDispatcher = std::make_shared<game::FielderDispatcher>(*this, _fielderCollection, _defenseDefaultPositions);
    _umpireDispatcher = std::make_shared<game::UmpireDispatcher>(
        *this, *SimulationManager::Instance(), _umpireCollection, _defaultUmpireTransforms, _tuning._umpireconstants,
        GetBasePosition(eBaseType::ke_HomePlate), GetBasePosition(eBaseType::ke_FirstBase));
}

// A figure asked for just before the match was left, a pinch hitter say, has no match left to join: the match's
// collections may already be gone.
bool BallGameModel::DiscardIfLeft(const CreationRequest& request) {
    // Either sign counts as having left: the state of destruction, or an unsetup that is under
    // way.
    if (_state != eBallGameState::Destruction && !_inUnsetup) {
        return false;
    }
    for (Character* figure : Created<Character>(request)) {
        figure->Dispose();
        // Queued, not destroyed on the spot; HandleObjectsDestruction is what hands the queue to
        // the factory.
        QueueForDestruction(figure);
    }
    return true;
}

void BallGameModel::OnCharactersSetupCompleted(Request request) {
    // Ends the hold that HandleObjectsDestruction placed at the change of sides, now that the new
    // figures are assembled. It stands before the check below so that the heads are let go even
    // when the match has been left.
    VexaPlayerHeads::LetGoOfHeldHeads();
    if (DiscardIfLeft(*request)) {
        return;
    }
    // The dispatchers must exist before the runners and fielders below are registered, as a
    // practice runner is put on base and the fielders are initialised through them.
    if (_state == eBallGameState::Instantiation) {
        CreateDispatchers();
    }
    for (Character* figure : Created<Character>(*request)) {
        figure->AnimatorBridge()->networkEnabled = IsMultiplayer();
    }
    for (VozazeziBatDrop* bat : Created<VozazeziBatDrop>(*request)) {
        bat->Reset();
    }
    for (game::Vozazezi* ball : Created<game::Vozazezi>(*request)) {
        ball->Init(*SimulationManager::Instance());
        _simulationObjects.emplace_back(ball);
    }
    for (Runner* runner : Created<Runner>(*request)) {
        // The runner joins the collection before the dispatcher is asked to put anyone on base.
        _runnerCollection->AddRunner(*runner);
        _simulationObjects.emplace_back(runner);
        // The exchange reads and clears the flag together, so the practice runner is placed once.
        // Setting the base to ke_None then completes the order; if it stayed set, the next call of
        // HandleObjectsCreation would ask for another runner.
        if (std::exchange(_isCreatingPracticeRunner, false)) {
            _runnerDispatcher->DebugAddPlayerToBase(GameSetup::Current().BattingPracticeNewRunnerBase());
            GameSetup::Current().SetBattingPracticeNewRunnerBase(eBaseType::ke_None);
        }
    }
    if (const std::vector<Fielder*> fielders = Created<Fielder>(*request); !fielders.empty()) {
        _simulationObjects.insert(_simulationObjects.end(), fielders.begin(), fielders.end());
        _fielderDispatcher->Init();
    }
    // Restored runners are put on their bases over several frames, and that routine reports
    // completion itself; in the other case everything is in place now.
    if (_isRestoringInProgressGame) {
        StartRoutine(AddRestoredRunners(request));
    } else {
        OnCreationCompleted();
    }
}

// Places the restored men one a frame on the bases set by AssignRestoredRunners, the batter at
// home plate included, and completes the creation only after the last of them.
engine::Routine BallGameModel::AddRestoredRunners(Request request) {
    for (Runner* runner : Created<Runner>(*request)) {
        _runnerDispatcher->AddRunnerToBase(std::dynamic_pointer_cast<BatterEntry>(runner->LineupEntry()),
                                           runner->StartBase()->BaseType());
        co_await engine::NextFrame();
    }
    OnCreationCompleted();
}

void BallGameModel::OnCreationCompleted() {
    if (_isNewGame) {
        PlayIntroAnim(nullptr);
    }
    // Cleared before the state is looked at, so whatever follows, a later destruction callback or
    // the waiting FinishNewBatter, sees the creation as finished. In the Reset state with a
    // destruction still running, nothing is opened here and OnDestructionCompleted does it
    // instead.
    _isCreating = false;
    _isRestoringInProgressGame = false;
    if (_state == eBallGameState::Instantiation) {
        CompleteInstantiation();
    } else if (_isDestroying) {
        return;
    } else if (_state == eBallGameState::Reset || _state == eBallGameState::RestoreInProgressGame) {
        OpenReadyBarrier();
    } else {
        // Nothing is opened in such a state, but _isCreating is already false, so a routine that
        // waits for the creation still goes on.
        framework::Log::Warning("Should not be creating objects in any other state!  State : {0}",
                                engine::EnumName(_state));
    }
}

// Listeners to OnSetupCompleted are called with the field collision already made and before the
// simulation is released from pause. The new game flag falls last, so it still holds while they
// run.
void BallGameModel::CompleteInstantiation() {
    CreateFieldCollision();
    OnSetupCompleted.Raise();
    SimulationManager::Instance()->SetPause(false);
    _isNewGame = false;
}

void BallGameModel::OpenReadyBarrier() {
    using Barrier = MatchLink::Barrier;
    const bool isRestoring = _state == eBallGameState::RestoreInProgressGame;
    // OnDestructionCompleted calls this without looking at the state, for instance at the end of a
    // game, so any state other than these two is turned away here.
    if (!isRestoring && _state != eBallGameState::Reset) {
        return;
    }
    SimulationManager::Instance()->SetPause(true);
    // Two barriers in sequence: the second is opened from the callback of the first, and the
    // routine that resets the animations starts after both. The kind is fixed in isRestoring
    // beforehand, so a change of state in between cannot mix the two pairs.
    MatchLink::OpenBarrier(
        isRestoring ? Barrier::RestoreGameInProgressReady : Barrier::ResetReady, *this, [this, isRestoring] {
            MatchLink::OpenBarrier(
                isRestoring ? Barrier::OnGameInProgressRestored : Barrier::OnPlayReset, *this,
                [this, isRestoring] { StartRoutine(ResetAnimationsThenEverythingElse(isRestoring)); });
        });
}

// Replaces the man at the plate, or sends one up if there is none. The old batter leaves at once,
// while the new one is made over several frames and put into play by FinishNewBatter.
void BallGameModel::RecreateBatter() {
    const engine::Ref<Runner> batter = CurrentBatter();
    // With nobody at the plate, the reset under way sends up the man the lineup names: a second one made here would
    // stand beside him, forced to first, and keep the play from ever ending.
    if (!batter && _isResetUnderWay) {
        Presentation::ShowBatterInformation();
        return;
    }
    if (batter) {
        batter->SetActive(false);
        _runnerDispatcher->RemoveRunner(*batter, Runner::eActiveState::Inactive);
        // With both flags false this only takes inactive runners out of the collection, moves them
        // out of sight and queues them; they are destroyed with the next half inning or the end of
        // the game.
        HandleObjectsDestruction(false, false);
    }
    // Must be set before the routine below starts, which waits for as long as it is true and would
    // otherwise finish before the new batter exists.
    _isCreating = true;
    HandleObjectsCreation(false, false, true);
    StartRoutine(FinishNewBatter());
    Presentation::ShowBatterInformation();
}

engine::Routine BallGameModel::FinishNewBatter() {
    co_await engine::While([this] { return _isCreating; });
    // The dispatcher may be gone if the match ended during the wait; there is then no play for the
    // batter to join.
    if (!_runnerDispatcher) {
        co_return;
    }
    // The batter a reset sent up while this one was being made gives way to him: two at the plate, the one forced to
    // first who never runs would keep the play from ever ending.
    if (const engine::Ref<Runner> stale = CurrentBatter()) {
        stale->SetActive(false);
        _runnerDispatcher->RemoveRunner(*stale, Runner::eActiveState::Inactive);
    }
    _runnerDispatcher->OnPlayReset(false, true);
}

// Takes the object out of the simulation now and destroys it later. Null is accepted, so callers
// can pass on a reference whose object is already gone.
void BallGameModel::QueueForDestruction(engine::Component* object) {
    if (!object) {
        return;
    }
    // Entries whose object no longer exists are swept out as well. For a base or another object
    // that is no simulation object the cast gives null, which matches none of the living entries.
    std::erase_if(_simulationObjects, [object](const auto& other) {
        return !other || other.Get() == dynamic_cast<ISimulationObject*>(object);
    });
    _objectsToDestroy.emplace_back(object);
}

void BallGameModel::HandleObjectsDestruction(bool gameEnd, bool newHalfInning) {
    for (Runner* runner : AllRunners()) {
        if (runner->ActiveState() == Runner::eActiveState::Inactive) {
            runner->SetPosition(kOutOfSight);
            runner->TogglePlayerEnabled(false);
            _runnerCollection->RemoveRunner(*runner);
            QueueForDestruction(runner);
        }
    }
    // Between plays of the same half inning the work ends here, with the runners left in the queue
    // until a later call passes this point.
    if (!gameEnd && !newHalfInning) {
        return;
    }
    if (_vozazezi) {
        // The ball may hang below another node at this moment; it is detached first so that it
        // does not depend on what happens to that node.
        _vozazezi->GetNode().SetParent(nullptr);
        _vozazezi->Dispose();
        // The exchange empties the member straight away, so the model holds no ball until
        // AssignObjects sets the next one.
        QueueForDestruction(std::exchange(_vozazezi, nullptr).Get());
    }
    // One check covers fielders and umpires, because AssignObjects makes both collections
    // together.
    if (_fielderCollection) {
        for (const auto& fielder : _fielderCollection->ClearFielders()) {
            QueueForDestruction(&*fielder);
        }
        // The copies of a peer who has left are gone already.
        for (const auto& umpire : _umpireCollection->ClearUmpires()) {
            QueueForDestruction(umpire.Get());
        }
    }
    if (gameEnd) {
        VexaPlayerHeads::UnloadBundles();
        for (const auto& base : std::exchange(_bases, {})) {
            QueueForDestruction(base.Get());
        }
        QueueForDestruction(std::exchange(_droppedBat, nullptr).Get());
    } else {
        // The side that takes the field wears the heads of the side that leaves it and of the side that batted.
        VexaPlayerHeads::HoldLoadedHeads();
        TeamAssets::UnloadPortraits();
    }
    if (!_objectsToDestroy.empty()) {
        // Set before the factory is called, so that a creation that completes in the meantime
        // leaves the barrier to the destruction. If the queue is empty the flag stays as it was
        // and no callback is asked for.
        _isDestroying = true;
        // The exchange leaves an empty queue behind, so no object is handed over twice and objects
        // queued from now on wait for the next destruction.
        PlayerFactory::Instance()->DestroyInstances(std::exchange(_objectsToDestroy, {}),
                                                    engine::Bind(this, &BallGameModel::OnDestructionCompleted));
    }
}

// Of a destruction and a creation that run side by side, the one that ends last opens the barrier.
void BallGameModel::OnDestructionCompleted() {
    _isDestroying = false;
    if (!_isCreating) {
        OpenReadyBarrier();
    }
    // Comes after the figures are destroyed, as assets they still used would not count as unused
    // before that.
    engine::ReleaseUnusedAssets();
}

// The flag is set in either case, but the callback is handed on only when a wipe is in use;
// otherwise it is not called. The call at the end of a creation passes none.
void BallGameModel::PlayIntroAnim(std::function<void()> callback) {
    _usingScreenWipeForIntro = true;
    if (Presentation::IsWipeInUse()) {
        Presentation::OpenWipe(kBladesAnimDelay, std::move(callback));
    }
}

void BallGameModel::ResetHeadJoints(std::span<const eDefensePosition> defensivePositions) {
    for (const eDefensePosition position : defensivePositions) {
        GetFielder(position)->ResetHeadJoints();
    }
}

// Each position named must have a fielder, as the result of GetFielder is used unchecked. With
// applyToRunners the change reaches all runners, not just the active ones.
void BallGameModel::ToggleHeadCorrection(std::span<const eDefensePosition> defensivePositions, bool enabled,
                                         bool applyToRunners) {
    for (const eDefensePosition position : defensivePositions) {
        GetFielder(position)->ToggleHeadCorrection(enabled);
    }
    if (applyToRunners) {
        for (Runner* runner : AllRunners()) {
            runner->ToggleHeadCorrection(enabled);
        }
    }
}

bool BallGameModel::IsFlareBlockingScene() {
    // A derby's figures block the lens flares during its flights by day as well.
    return IsNightScene() || GameSetup::Current().GameMode() == eGameMode::Derby;
}

// Switches the strike zone's collider the opposite way to those of the figures, so the two are not
// enabled together. Among the fielders only the pitcher takes part.
void BallGameModel::SetFlareBlockColliders(bool enableRunnerColliders, Runner* hrRunner) {
    _strikeZoneCollider->SetEnabled(!enableRunnerColliders);
    for (const auto& umpire : *_umpireCollection) {
        SetFlareBlocking(&*umpire, enableRunnerColliders);
    }
    SetFlareBlocking(GetFielder(eDefensePosition::ke_Pitcher).Get(), enableRunnerColliders);
    // A given hrRunner stands in for the whole list: with three active runners and an hrRunner
    // only that one is switched, and with null all three are.
    for (const Runner* runner : hrRunner ? std::vector{hrRunner} : ActiveRunners()) {
        SetFlareBlocking(runner, enableRunnerColliders);
    }
}

// The shift is relative to where each figure stands, so a second call lowers it again: a figure at
// height 0 is at -100 after one call and at -200 after two.
void BallGameModel::LowerFigures(bool includingFielders) {
    const auto lower = [](framework::Kelm_GameObject& figure) {
        figure.SetPosition(figure.GetPosition() + engine::kDown * kFigureLowering);
    };
    for (Runner* runner : AllRunners()) {
        lower(*runner);
    }
    if (_umpireCollection) {
        for (Umpire* umpire : *_umpireCollection) {
            // A reference to an umpire can be empty, as when the peer who owned him has left.
            if (umpire != nullptr) {
                lower(*umpire);
            }
        }
    }
    if (includingFielders) {
        for (Fielder* fielder : AllFielders()) {
            lower(*fielder);
        }
    }
    // Raised after the last figure has moved, so listeners find them all at their new height.
    OnFiguresLowered.Raise();
}

}  // namespace game
