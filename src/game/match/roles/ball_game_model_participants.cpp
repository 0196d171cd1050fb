// The match's participants: the uniforms that it makes ready for them and the signature controllers that it lets go
// at its end, and the questions about the play that ask the ball, the fielders and the runners.

#include "game/match/ball_game_model.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "framework/core/vector_ext.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/ball/field/extreme_foul_detector.h"
#include "game/ball/trajectory/dynamic_ballistic_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/ball/vozazezi.h"
#include "game/ball/vozazezi_bounce_detector.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/players/hit_type.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/match/camera_mode.h"
#include "game/match/match_link.h"
#include "game/match/presentation.h"
#include "game/match/scoring/records/base_type.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/types/running_constants.h"

namespace game {

using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;

// Both uniforms are allocated with the model, so each of the two slots holds an object before
// anything has been loaded into it.
BallGameModel::BallGameModel() : _uniforms{std::make_shared<UniformInfo>(), std::make_shared<UniformInfo>()} {}

void BallGameModel::OnDestroy() {
    // The model takes itself out of the state stream while it is still whole; the base class
    // teardown comes last.
    MatchLink::RemoveFromStateStream(*this);
    // A match left before its end lets its players' signature controllers go as well as one played out.
    SignatureControllers::ClearCache();
    ManagerSingleton::OnDestroy();
}

// Gives null while there is no fielder collection, so callers must test the result.
engine::Ref<Fielder> BallGameModel::GetFielder(eDefensePosition defensePosition) const {
    return _fielderCollection ? _fielderCollection->Get(defensePosition) : nullptr;
}

// Only the last active runner is looked at, so the collection has to keep the batter in the last
// place. If the last one is no longer a batter the answer is null, even if others are on base.
engine::Ref<Runner> BallGameModel::CurrentBatter() const {
    Runner* last = _runnerCollection ? _runnerCollection->ActiveRunners().Last() : nullptr;
    return last && last->IsBatter() ? last : nullptr;
}

engine::Ref<Player> BallGameModel::CurrentBatterFigure() const {
    return CurrentBatter().Get();
}

// Returns a reference, which cannot stand for "none": the runner collection must exist before this
// is called, unlike in the list getters below, which fall back to an empty list.
const game::Baserunners& BallGameModel::Baserunners() const {
    return *_runnerCollection;
}

std::vector<Runner*> BallGameModel::ActiveRunners() const {
    return _runnerCollection ? _runnerCollection->GetActiveRunners() : std::vector<Runner*>();
}

// Walks the whole collection whatever state a runner is in, leaving out empty slots, so callers
// may dereference each pointer without a test.
std::vector<Runner*> BallGameModel::AllRunners() const {
    std::vector<Runner*> runners;
    if (_runnerCollection) {
        for (const auto& runner : *_runnerCollection) {
            if (runner) {
                runners.push_back(runner.Get());
            }
        }
    }
    return runners;
}

std::vector<Fielder*> BallGameModel::AllFielders() const {
    return _fielderCollection ? _fielderCollection->ToList() : std::vector<Fielder*>();
}

// The one taken off is the batter, who is counted among the active runners: three active runners
// mean two on base. Without a collection the result is -1.
int BallGameModel::RunnersOnBase() const {
    return (_runnerCollection ? _runnerCollection->ActiveRunners().Count() : 0) - 1;
}

// Runners who scored or were put out still count, so the number does not fall as a play goes on.
// The sacrifice checks compare it with 1 to learn whether anyone besides the batter took part.
int BallGameModel::ParticipantCount() const {
    using enum Runner::eActiveState;
    return static_cast<int>(std::ranges::count_if(AllRunners(), [](const Runner* runner) {
        const Runner::eActiveState state = runner->ActiveState();
        return state == Active || state == BattedIn || state == Retired;
    }));
}

bool BallGameModel::IsFoulTipPossible() const {
    return _vozazezi && _vozazezi->IsFoulTipPossible();
}

bool BallGameModel::IsFoulTip() const {
    return _vozazezi && _vozazezi->IsFoulTip();
}

bool BallGameModel::IsExtremeFoul() const {
    return _extremeFoulDetector->PlayIsExtremeFoul();
}

bool BallGameModel::IsBatterWalking() const {
    // Asked by the trees in every frame: a view of the runners, not a list of them taken from the heap.
    return _runnerCollection && _runnerCollection->ActiveRunners().Exists([](const Runner* runner) {
        return runner->IsWalking() || runner->IsWalkCompleted();
    });
}

// Judges in two ways. A fielder already catching is judged by the catch planned for him; one still
// on his way is judged by time. Without an argument the best catcher of the play is used, and a
// ball caught, grounded or without a trajectory ends the question at once.
bool BallGameModel::IsFlyOutLikely(const Fielder* bestCatcher) const {
    const Fielder* catcher = bestCatcher ? bestCatcher : _play.bestCatcher.Get();
    if (!catcher || _vozazezi->WasCaught() || HasBallTouchedGround || !_vozazezi->Trajectory()) {
        return false;
    }
    if (catcher->IsCatching()) {
        // With no plan set yet the catch is taken to succeed; only a planned miss or a fake catch
        // says otherwise.
        const auto& planned = _vozazezi->CatchData();
        return !planned || (!planned->MissCatch && planned->Type != eCatchType::Fake);
    }
    // The padding favours the fielder: with a padding of 0.2, a best catch at 3.0 still counts
    // against a first bounce at 2.9, since 2.8 is less than 2.9.
    return catcher->HasCatches() &&
           catcher->BestCatchTime() - _tuning._runningConstants->FlyBallCaughtTimePaddingValue() <
               _vozazezi->Trajectory()->FirstBounceTime() &&
           WasBallHit() && !IsFoulTipOrPossibleFoulTip();
}

// With one out left and a fly likely to be caught, the half inning ends whatever the runners do,
// so running costs nothing. With two outs left it could cost a double play, and the answer is
// false. A called infield fly makes it false in every case.
bool BallGameModel::CantLoseByRunning(const Fielder* bestCatcher) const {
    const int outsLeft = OutsRemainingInHalfInning();
    return (outsLeft <= 0 || (outsLeft == 1 && IsFlyOutLikely(bestCatcher))) && !_play.infieldFlyCalled;
}

// Only a fall in play ends this state; a catch does not, and SacrificeMode relies on that. A true
// result also proves that the ball exists, which lets the two methods below use it without a test
// of their own.
bool BallGameModel::IsHitStillInTheAir() const {
    const VozazeziBounceDetector* detector = _vozazezi ? _vozazezi->BounceDetector() : nullptr;
    return WasBallHit() && detector && !detector->FellInPlay() && !IsFoulTipOrPossibleFoulTip();
}

// Overlaps with SacrificeMode: at no catches only this one holds, at one catch both do, and from
// two catches on only SacrificeMode does.
bool BallGameModel::IsFlyOutPossible() const {
    return IsHitStillInTheAir() && _vozazezi->CatchCount() <= 1;
}

bool BallGameModel::SacrificeMode() const {
    return IsHitStillInTheAir() && _vozazezi->CatchCount() >= 1;
}

// A sacrifice is made before two are out: the scorer asks once the play is over, when its own outs, the catch of
// the fly or the out at first on the bunt among them, are already counted.
bool BallGameModel::SacrificeFly() const {
    const auto hasScored = [](const Runner* runner) { return runner->ActiveState() == Runner::eActiveState::BattedIn; };
    // With two outs now and one of them made in this play, one was out before it and the sacrifice
    // stands; with three and one, two were already out and it does not.
    const int outsBeforeThePlay = _outs - _currentPlayOutCount;
    return SacrificeMode() && ParticipantCount() > 1 && outsBeforeThePlay <= 1 &&
           std::ranges::any_of(AllRunners(), hasScored);
}

// Needs no run, unlike the fly: it is enough that a runner advanced during the play.
bool BallGameModel::SacrificeBunt() const {
    const int outsBeforeThePlay = _outs - _currentPlayOutCount;
    return WasBallBunted() && ParticipantCount() > 1 && !IsFoulTipOrPossibleFoulTip() && _play.didRunnerAdvance &&
           outsBeforeThePlay <= 1;
}

bool BallGameModel::IsRunnerAtLocation(eBaseType baseType) const {
    return _runnerCollection && _runnerCollection->ActiveRunners().Exists(
                                    [baseType](const Runner* runner) { return runner->IsAtLocation(baseType); });
}

// Compares bases by the order of the enum, so its values must stay in running order. Runners
// without a current base are left out, and it takes at least two who have not got beyond second.
bool BallGameModel::NeedToRestrictThirdBaseman() const {
    const auto isBehindThird = [](const Runner* runner) {
        return runner->CurrentBase() && runner->CurrentBase()->BaseType() <= eBaseType::ke_SecondBase;
    };
    return _runnerCollection && std::ranges::count_if(_runnerCollection->ActiveRunners(), isBehindThird) > 1;
}

bool BallGameModel::IsThereACutoffFielder() const {
    return std::ranges::any_of(AllFielders(), [](const Fielder* fielder) { return fielder->IsCutoff(); });
}

// Simulates the throw and gives its flight time alone; whatever the fielder does before the
// release is not included. The ball must have an owner, since the throw starts from his position,
// raised or lowered to the reception height.
float BallGameModel::GetThrowTimeToLocation(engine::Vec3 target, float throwSpeed) const {
    const engine::Vec3 origin =
        WithY(_vozazezi->Owner()->GetPosition(), _tuning._fielderConstants->ThrowReceptionHeight());
    const engine::Vec3 velocity = DynamicBallisticTrajectory::GetLaunchVelocity(
        origin, target, throwSpeed, kBallGravity, _tuning._fielderConstants->MaxThrowingAngle());
    const VozazeziTrajectory path(
        {.position = origin, .velocity = velocity, .useThrowBallPhysic = true, .travelLimit = ToVector2XZ(target)},
        *_vozazezi->Constants(), fenceCollisionSystem.Get());
    float time = 0.0f;
    // The distance is measured on the ground plane: a target 3 away and 4 higher counts as 3, not
    // 5.
    path.Solve(engine::Length(ToVector2XZ(target - origin)), time);
    return time;
}

// Outside a running play, or when substitutions are allowed, pausing is open. During a play it
// needs a hit ball and a camera that has already left the batting shot; with no camera the answer
// is no.
bool BallGameModel::IsValidPauseTiming() const {
    if (!IsUnderWay() || IsValidSubstitutionTiming()) {
        return true;
    }
    return _vozazezi && _vozazezi->IsHit() && Presentation::HasCamera() &&
           Presentation::CurrentShot() != CameraMode::Bat;
}

}  // namespace game
