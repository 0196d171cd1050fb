/*
 * Puts the fielders in place before a pitch, using the defensive shift where the playbook has one
 * for the batter's side and the occupied bases, and the default spots otherwise. PlaceFielders
 * tries the shift, falls back to the defaults, and corrects the pitcher's height last, since
 * placing him overwrites it. The shift lookup also serves the fielder roles, which ask it where a
 * man belongs once he stops holding a runner.
 */
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "framework/core/log.h"
#include "game/data/players/positions.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/control/pitcher_controller.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/playbook.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

// Where the fielders stand before the pitch.
namespace {
// With no at-bat under way the batter counts as right-handed, so a placement can be worked out
// before one starts.
bool IsBatterRightHanded(const BallGameModel& match) {
    return !match.CurrentAtBat() || match.CurrentAtBat()->BattingRightHanded();
}

/// The base at which he holds a runner on, or none. Second is for the man away from the batter's pull side.
eBaseType HeldBase(const Fielder& fielder) {
    for (const eBaseType base : {eBaseType::ke_FirstBase, eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase}) {
        if (ThrowLocationExtension::GetDefensePosition(LocationOf(base), IsBatterRightHanded(fielder.Match())) ==
            fielder.DefensivePosition()) {
            return base;
        }
    }
    return eBaseType::ke_None;
}

void Place(Fielder& fielder, engine::Vec3 position) {
    FielderDispatcher::TeleportAndRotateFielderTowardHomePlate(fielder, position);
    const BallGameModel& match = fielder.Match();
    // Once the at-bat has started, the pitcher's own controller decides where he stands, so its
    // ground position replaces the general one; the height is left to
    // ModifyPitcherElevationDependingOnViewMode.
    if (fielder.IsPitcher() && match.CurrentAtBat() && match.CurrentAtBat()->Started()) {
        fielder.SetPosition_XZ(fielder.PitcherController()->PitcherPosition());
    }
}
}  // namespace

void FielderDispatcher::PlaceFielders() {
    if (!TeleportFieldersForDefensiveShift()) {
        TeleportFieldersToDefaultPosition();
    }
    ModifyPitcherElevationDependingOnViewMode(true);
}

void FielderDispatcher::TeleportFieldersToDefaultPosition() {
    if (Match().IsNetworkObserver()) {
        return;
    }
    for (Fielder* fielder : *_fielders) {
        const eBaseType base = HeldBase(*fielder);
        // A man with a runner on the base he holds gets the transform for that case; everybody
        // else gets the default one.
        const bool holdsRunner =
            base != eBaseType::ke_None &&
            ActiveRunners(Match()).Exists([&](const Baserunner* runner) { return runner->IsAtLocation(base); });
        const eDefensePosition position = fielder->DefensivePosition();
        Place(*fielder, (holdsRunner ? Match().GetDefenseTransformWithRunnerOn(position)
                                     : *_defaultFielderPositions.at(engine::ToInt(position)))
                            .Position());
    }
}

bool FielderDispatcher::TeleportFieldersForDefensiveShift() {
    // It is all or nothing: the first man without a shift position ends the attempt. Men already
    // moved are then placed again by the fallback in PlaceFielders.
    for (Fielder* fielder : *_fielders) {
        const std::optional<engine::Vec3> position = GetFielderDefensiveShiftPosition(*fielder, false);
        if (!position) {
            return false;
        }
        Place(*fielder, *position);
    }
    return true;
}

std::optional<engine::Vec3> FielderDispatcher::GetFielderDefensiveShiftPosition(const Fielder& fielder,
                                                                                bool ignoreRunnerOnOwnBase) const {
    const DefensiveShiftingContext* context = Match().DefensiveShifting().get();
    if (context == nullptr) {
        return std::nullopt;
    }
    // With the flag set, the man's own base is treated as empty, which gives the spot he would
    // have if he were not holding a runner there.
    const eBaseType ignored = ignoreRunnerOnOwnBase ? HeldBase(fielder) : eBaseType::ke_None;
    std::size_t index = 0;
    for (const Baserunner* runner : ActiveRunners(Match())) {
        // A walking runner counts at the base he is heading for, so the shift fits the bases as
        // they will be.
        const eBaseType base = runner->IsWalking() ? runner->TargetBaseType() : runner->CurrentBaseType();
        if (base != eBaseType::ke_None && base != eBaseType::ke_HomePlate && base != ignored) {
            // Each occupied base sets the bit of its enum value, which makes the index independent
            // of the runners' order. Two runners on bases with values 0 and 2 would give 1 + 4 =
            // 5, and a second runner on the same base changes nothing.
            index |= 1u << engine::ToInt(base);
        }
    }

    const std::vector<PlaybookShift>& shifts =
        IsBatterRightHanded(Match()) ? context->RightBatterDefensiveShifts() : context->LeftBatterDefensiveShifts();
    if (index < shifts.size()) {
        return shifts[index].Get(DefensivePlaybookContext::FromDefensePositon(fielder.DefensivePosition()));
    }
    // A side without shifts is a normal case and is not logged. The test also keeps size() - 1
    // from wrapping round.
    if (!shifts.empty()) {
        framework::Log::Error("ERROR - invalid runnersIndex: {0}, max possible is {1}", index, shifts.size() - 1);
    }
    return std::nullopt;
}

void FielderDispatcher::TeleportAndRotateFielderTowardHomePlate(Fielder& fielder, engine::Vec3 position) {
    fielder.SetPosition(position);
    // Home plate is the origin of the field, so the negated position points at it: a man at (10,
    // 0, 20) faces along (-10, 0, -20).
    fielder.FaceDirection_XZ(-position);
}

void FielderDispatcher::ModifyPitcherElevationDependingOnViewMode(bool isRaised) {
    const eBallGameState state = Match().State();
    Fielder* pitcher = _fielders->Get(eDefensePosition::ke_Pitcher);
    if (pitcher == nullptr || Match().IsNetworkObserver() || state == eBallGameState::BetweenHalfInning ||
        state == eBallGameState::BetweenInning || state == eBallGameState::Outro) {
        return;
    }
    const float height =
        _defaultFielderPositions.front()->Position().y + (isRaised ? kPitcherFloatingHeightMeter : 0.0f);
    // The old height is dropped before the new one is added, so repeated calls do not lift him
    // further and a call with false sets him down again.
    pitcher->SetPosition(Flat(pitcher->GetPosition()) + engine::kUp * height);
}

void FielderDispatcher::TeleportFieldersToBench() {
    _fielders->ForEach([this](Fielder& fielder) { fielder.SetPosition(Match().Dugouts(fielder.TeamSide())); });
}

void FielderDispatcher::SetTeam() {
    Init();
    TeleportFieldersToBench();
}

}  // namespace game
