#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "game/data/players/positions.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace engine {
class Node;
}

namespace game {

class BallGameModel;

class Baserunner;
class Fielder;
class FielderCollection;

/// Coordinates the defence: whom the user steers, who covers which base, force outs, run-downs, and where everybody
/// stands before the pitch.
class FielderDispatcher : public engine::Trackable {
public:
    using Fielders = std::vector<Fielder*>;

    static constexpr float kPitcherFloatingHeightMeter = 0.26f;
    static constexpr int kMaxErrorCount = 1;

    FielderDispatcher(BallGameModel& match, std::shared_ptr<FielderCollection> fielders,
                      std::vector<engine::Ref<engine::Node>> defaultFielderPositions);

    void Init();
    void Dispose();
    void RegisterDelegates();
    void UnregisterDelegates();
    void ResetControlScheme();
    bool CatchErrorAllowed() const { return _catchErrorCount < kMaxErrorCount; }

    // The fielder whom the user steers.
    float UserControlReactionDelay() const { return _userControlReactionDelay; }
    void SetUserControlReactionDelay(float value) { _userControlReactionDelay = value; }
    bool AllowFielderSwitching() const { return _allowFielderSwitching; }
    void SetAllowFielderSwitching(bool value) { _allowFielderSwitching = value; }
    const engine::Ref<Fielder>& FocusedFielder() const { return _focusedFielder; }
    void ClearFocusedFielder() { SetFocus(nullptr); }
    void SetFocussedFielder(Fielder* newFocusFielder);
    void SwitchFocusedFielder();
    /// Notes each fielder's duty, to which he returns when the user lets go of him.
    void UpdateFielderSnapShots();

    // Covering bases.
    Fielders GetAvailableFieldersForCover(eBaseType baseToCover, const Fielder* excludedFielder) const;
    Fielder* CoverBase(eBaseType uncoveredBase);
    Fielder* CoverBase(const Fielders& fieldersList, eBaseType uncoveredBase);
    Fielder* ForceCoverBase(const Fielders& fieldersList, eBaseType uncoveredBase);
    void StopCoveringForOtherFielders(const Fielder& newlyAssignedFielder, eBaseType coveredBase);
    void CoverUncoveredBases();
    static bool ShouldFielderMoveBackToBase(const Fielder& fielder, eBaseType baseType);
    static Fielders RemoveCatchingAndThrowingFielderFromList(Fielders fieldersList);

    bool IsBaseCovered(eBaseType baseChecked) const { return GetFielderTouchingTheBase(baseChecked) != nullptr; }
    bool IsBaseCoveredOrAssignedCoverage(eBaseType baseChecked) const {
        return GetFielderCoveringOrAssignedBase(baseChecked) != nullptr;
    }
    Fielder* GetFielderCoveringOrAssignedBase(eBaseType baseChecked) const;
    Fielder* GetFielderTouchingTheBase(eBaseType touchingBase) const;
    static bool IsTouchingABase(const Fielder& fielder);
    static Fielder* GetClosestFielderToBase(const BallGameModel& match, const Fielders& fieldersList,
                                            eBaseType targetBase);
    /// `onGround` measures on the ground plane only.
    static Fielder* GetClosestFielder(const Fielders& fieldersList, engine::Vec3 position, bool onGround = false);
    Fielder* GetClosestFielderToABaseForThrow(const Fielder& throwingFielder, eBaseType baseThrownTo) const;
    bool AnyBaseOccupied() const;

    // Outs.
    void OnBallCaught(Fielder* fielder);
    void OnFielderTouchedCoveredBase(Fielder& fielder);
    bool ThrowIsPossible() const;
    void DetectOutsOnBallCaught();
    void ProcessForcedOut(eBaseType baseType);

    // Run-downs.
    /// Mans the end at `firstBase`.
    void AssignRundownPositions(eBaseType firstBase, eBaseType nextBase, Baserunner& runner);
    Fielders GetAvailableFieldersForRunDownCover(eBaseType startBase, eBaseType nextBase) const;
    void GetRunDownCoverLocations(eBaseType firstBase, eBaseType nextBase, engine::Vec3& pos1,
                                  engine::Vec3& pos2) const;
    bool AreFieldersReadyForRunDown(eBaseType startBase, eBaseType nextBase) const;
    static bool IsFielderHoldingTheBallOrCatching(const Fielder* fielder);
    void PossibleRundownBreakout(const Baserunner& runner);

    // Before the pitch.
    void TeleportFieldersToDefaultPosition();
    /// False as soon as a fielder has no place in the shift.
    bool TeleportFieldersForDefensiveShift();
    std::optional<engine::Vec3> GetFielderDefensiveShiftPosition(const Fielder& fielder,
                                                                 bool ignoreRunnerOnOwnBase) const;
    static void TeleportAndRotateFielderTowardHomePlate(Fielder& fielder, engine::Vec3 position);
    void ModifyPitcherElevationDependingOnViewMode(bool isRaised);
    void TeleportFieldersToBench();
    void SetTeam();

private:
    /// The match that this serves.
    BallGameModel& Match() const { return *_match; }

    engine::Ref<BallGameModel> _match;
    /// The handlers from its making to Dispose.
    engine::Subscriptions _matchEvents;
    /// The handlers from RegisterDelegates to UnregisterDelegates.
    engine::Subscriptions _subscriptions;
    struct FielderSnapshotData {
        std::optional<engine::Vec3> MovePos;
        eRole Role = eRole::None;
    };

    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnRestoreInProgressGame() { OnPlayReset(false, false); }
    void OnBatterSubstitution(bool /*dueToInjury*/) { PlaceFielders(); }
    void OnCatchFailed(Fielder* failedCatcher, bool isError, bool isStunned, bool ballTouched);
    void OnBallDead(eDeadBallType deadBallType);
    void OnRunDownStarted(eBaseType firstBase, eBaseType nextBase, Baserunner* runner);
    void OnBetweenHalfInningStarted();

    void SetFocus(Fielder* fielder);
    Fielder* FindNextFocus() const;
    void RestoreSnapshot(Fielder& fielder) const;
    void PlaceFielders();

    /// Seconds; kept for whoever sets it, the defence itself waits by its own tuning.
    float _userControlReactionDelay = 0.0f;
    bool _allowFielderSwitching = true;
    engine::Ref<Fielder> _focusedFielder;
    /// The man whom the person's last switch made the one to field the ball, until the play deals its duties again.
    engine::Ref<Fielder> _switchedTo;
    std::shared_ptr<FielderCollection> _fielders;
    std::vector<engine::Ref<engine::Node>> _defaultFielderPositions;
    int _catchErrorCount = 0;
    bool _isRegistered = false;
    std::array<std::optional<FielderSnapshotData>, engine::ToInt(eDefensePosition::ke_Count)> snapshots;
};

}  // namespace game
