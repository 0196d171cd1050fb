// What the ball reads of the fielders: who holds it and in which hand, the holder as the stream carries him, the best
// catcher's plan (whether the ball can still be caught, where the height indicator points, whether a foul tip may come)
// and the pitcher, at whom a cheat of the debug menu aims the batted ball. The ball declares these members; the defence
// defines them, since they read its class.

#include <optional>
#include <stdexcept>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/ball/ball_stream_record.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/vozazezi.h"
#include "game/ball/vozazezi_bounce_detector.h"
#include "game/data/players/positions.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/fielder.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/ball_game_model.h"

namespace game {

// The holder.

void Vozazezi::SetOwner(Fielder* owner) {
    // Only a change of holder empties the former holder's hand; naming the same fielder again
    // leaves it as it was.
    if (_owner && _owner.Get() != owner) {
        _owner->attachedHand = Fielder::eAttachedHand::None;
    }
    _owner = owner;
}

// Expects SetOwner to have named the holder first: without one the ball still loses its trajectory
// and shadow but gets no new parent.
void Vozazezi::AttachToOwner(bool attachToThrowJoint) {
    SetTrajectory(nullptr);
    ShadowSetActive(false);
    if (_owner) {
        GetNode().SetParent(attachToThrowJoint ? _owner->ThrowJoint() : _owner->CatchJoint());
        // The zero is relative to the joint, so it has to follow SetParent.
        GetNode().SetLocalPosition(engine::kZero);
        // A network observer leaves the hand alone here; ApplyStreamedOwner writes it from the
        // stream.
        if (!IsNetworkObserver()) {
            _owner->attachedHand = attachToThrowJoint ? Fielder::eAttachedHand::Bare : Fielder::eAttachedHand::Glove;
        }
    }
    GetNode().SetLocalRotation(engine::kNoRotation);
}

// Frees the ball from the joint but keeps _owner, so a caller that wants no holder must also call
// SetOwner with null.
void Vozazezi::ReleaseFromOwner() {
    SendServerToClientRPC("RPC_ReleaseFromOwner");
    if (_owner && !IsNetworkObserver()) {
        _owner->attachedHand = Fielder::eAttachedHand::None;
    }
    _isBareHandedCatch = false;
    GetNode().SetParent(nullptr);
    GetNode().SetLocalRotation(engine::kNoRotation);
    ShadowSetActive(true);
}

// Goes by the node's real parent and not by attachedHand. The test for a parent keeps a loose ball
// from matching a joint that is null.
bool Vozazezi::IsAttachedToThrowJoint() const {
    return _owner && GetNode().Parent() && GetNode().Parent() == _owner->ThrowJoint();
}

int Vozazezi::StreamedOwnerPosition() const {
    return _owner ? static_cast<int>(_owner->DefensivePosition()) : BallStreamRecord::kNobody;
}

int Vozazezi::StreamedOwnerHand() const {
    return _owner ? static_cast<int>(_owner->attachedHand) : BallStreamRecord::kNobody;
}

void Vozazezi::ApplyStreamedOwner(int position, int hand) {
    using Hand = Fielder::eAttachedHand;
    if (position < 0) {
        // The release runs while the holder is still known. SetOwner then empties his hand, which
        // the release skips on an observer.
        if (_owner) {
            ReleaseFromOwner();
        }
        SetOwner(nullptr);
        return;
    }
    // Both numbers are checked before anything changes, so a bad record throws and leaves the ball
    // as it was.
    if (position >= engine::ToInt(eDefensePosition::ke_Count) || hand < 0 || hand > static_cast<int>(Hand::None)) {
        throw std::out_of_range("The streamed holder of the ball does not exist");
    }
    SetOwner(Match().GetFielder(static_cast<eDefensePosition>(position)).Get());
    const auto streamedHand = static_cast<Hand>(hand);
    // An unchanged hand ends here, so a repeated record does not attach or release the ball again.
    if (!_owner || _owner->attachedHand == streamedHand) {
        return;
    }
    if (streamedHand == Hand::None) {
        ReleaseFromOwner();
    } else {
        AttachToOwner(streamedHand == Hand::Bare);
    }
    // On an observer neither call above writes the hand; without this line the next equal record
    // would look like a change.
    _owner->attachedHand = streamedHand;
}

// The best catcher's plan.

bool VozazeziBounceDetector::CanStillBeCaught(const VozazeziTrajectory& path, float currentTime) const {
    // A ball at rest beyond the fence is gone, whatever a fielder has planned.
    if (currentTime > path.EndTime()) {
        return false;
    }
    // Catch data already on the ball settles the question before any plan is looked at.
    if (Ball().CatchData()) {
        return true;
    }
    const engine::Ref<Fielder> catcher = _model->BestCatcher();
    return catcher && catcher->HasCatches() && !catcher->OnlyHasChasingCatches() &&
           catcher->BestCatch()->MaxTime() >= currentTime;
}

std::optional<Vozazezi::PlannedCatch> Vozazezi::BestCatchBefore(float time) const {
    const engine::Ref<Fielder> catcher = Match().BestCatcher();
    const auto best =
        catcher && catcher->HasCatches() ? catcher->BestCatchNotOfType(eCatchType::FlyballGlide) : nullptr;
    // The catch must come strictly earlier: one at 1.5 is returned for a time of 2.0, but not for
    // 1.5.
    if (!best || best->IntentionalMiss || !(catcher->BestCatchTime() < time)) {
        return std::nullopt;
    }
    const float catchTime = catcher->BestCatchTime();
    // A diving catch gives the point of the path's next bounce after the catch time, any other
    // catch the ball position stored in its plan.
    return PlannedCatch{.time = catchTime,
                        .ballPosition = best->CatchType == eCatchType::Diving
                                            ? _trajectory->GetPosition(_trajectory->GetNextBounceTime(catchTime))
                                            : best->MinDetail.BallPosition};
}

// Works the flag out afresh on each call, so it can also turn false again. A null catcher is
// allowed: isCatchersBall is then false, and his catch time is not read.
void Vozazezi::DetectPossibleFoulTip(const Fielder* bestCatcher) {
    const bool isCatchersBall =
        bestCatcher && bestCatcher->DefensivePosition() == eDefensePosition::ke_Catcher && bestCatcher->HasCatches();
    _isFoulTipPossible = IsHit() && _trajectory && isCatchersBall && _foulTrigger != eFoulTrigger::None &&
                         bestCatcher->BestCatchTime() - _trajectory->StartTime() <= _foulTipThresholdTimeInSec;
}

void Vozazezi::DetectFoulTip(const Fielder* ballCatcher) {
    // With _isFoulTip set, later calls stop here, so one tip is not dispatched twice.
    if (_isFoulTip || ballCatcher->DefensivePosition() != eDefensePosition::ke_Catcher || _catchCount > 0 ||
        !IsFoulTipPossible()) {
        return;
    }
    _isFoulTip = true;
    Match().DispatchFoulTip();
}

// The pitcher.

engine::Vec3 Vozazezi::PitcherPosition() const {
    return Match().GetFielder(eDefensePosition::ke_Pitcher)->GetPosition();
}

}  // namespace game
