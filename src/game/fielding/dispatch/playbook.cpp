/*
 * Keeps the defence's plays and shifts: it registers their data fields, fills in default plays and
 * finds the play or position for a situation. A play is identified by its location, its runners on
 * base and its field side, and whatever its fielders do plays no part in that.
 * CreatePlaysForLocation asks GetFieldSideForLocation which sides are needed, relabels the plays
 * already there and adds the missing ones through Add. The pointers that Get and GetFielder return
 * lead into vectors, so they hold only until those vectors change.
 */
#include "game/fielding/dispatch/playbook.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/data/players/positions.h"
#include "game/fielding/base.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

ENGINE_TYPE(PlaybookAction) {
    ENGINE_FIELD(ActionType);
    ENGINE_FIELD(ActionId);
    ENGINE_FIELD(IsUsingBaseToMove);
    ENGINE_FIELD(MoveTarget);
    ENGINE_FIELD(BaseToMove);
    ENGINE_FIELD(CoverLocation);
    ENGINE_FIELD(CoverDistance);
    ENGINE_FIELD(CutoffDistance);
    ENGINE_FIELD(CutoffBase);
    ENGINE_FIELD(ThrowLocation);
    ENGINE_FIELD(FielderToSupport);
    ENGINE_FIELD(DistanceFromSupport);
}

ENGINE_TYPE(PlaybookActionCollection) {
    ENGINE_FIELD(Actions);
}

ENGINE_TYPE(PlayBookFielder) {
    ENGINE_FIELD(FielderPosition);
    ENGINE_FIELD(FielderActions);
}

ENGINE_TYPE(PlaybookPlay) {
    ENGINE_FIELD(PlayLocation);
    ENGINE_FIELD(RunnersOnBase);
    ENGINE_FIELD(FieldSide);
    ENGINE_FIELD(Fielders);
}

ENGINE_TYPE(PlaybookCollection) {
    ENGINE_FIELD(Plays);
}

ENGINE_TYPE(DefensivePlaybookContext, engine::Asset) {
    // The registered name differs from the member's here, so it is spelled out; ENGINE_FIELD takes
    // one name for both.
    type.Field("_selectedLocation", &DefensivePlaybookContext::SelectedLocation);
    type.Field("_playDepth", &DefensivePlaybookContext::PlayDepth);
    type.Field("_selectedFielder", &DefensivePlaybookContext::SelectedFielder);
    type.Field("_isRunnerAtFirst", &DefensivePlaybookContext::IsRunnerAtFirst);
    type.Field("_isRunnerAtSecond", &DefensivePlaybookContext::IsRunnerAtSecond);
    type.Field("_isRunnerAtThird", &DefensivePlaybookContext::IsRunnerAtThird);
    type.Field("_isLeftFieldSideSelected", &DefensivePlaybookContext::IsLeftFieldSideSelected);
    ENGINE_FIELD(_playbookCollection);
}

ENGINE_TYPE(ShiftInfo) {
    ENGINE_FIELD(PlayLocation);
    ENGINE_FIELD(Destination);
}

ENGINE_TYPE(PlaybookShift) {
    ENGINE_FIELD(_fielderShiftLocation);
}

ENGINE_TYPE(DefensiveShiftingContext, engine::Asset) {
    type.Field("_isBatterLeftHanded", &DefensiveShiftingContext::IsBatterLeftHanded);
    type.Field("_isRunnerAtFirst", &DefensiveShiftingContext::IsRunnerAtFirst);
    type.Field("_isRunnerAtSecond", &DefensiveShiftingContext::IsRunnerAtSecond);
    type.Field("_isRunnerAtThird", &DefensiveShiftingContext::IsRunnerAtThird);
    type.Field("_selectedFielder", &DefensiveShiftingContext::SelectedFielder);
    ENGINE_FIELD(_leftBatterDefensiveShifts);
    ENGINE_FIELD(_rightBatterDefensiveShifts);
}

// Relies on each ActionId being the step's index plus one, since it erases by position and does
// not search. With steps 1 to 4, Remove(2) erases index 1 and then gives the old steps 3 and 4 the
// numbers 2 and 3. An id outside 1 to Count() changes nothing.
void PlaybookActionCollection::Remove(int id) {
    if (id < 1 || id > Count()) {
        return;
    }
    Actions.erase(Actions.begin() + (id - 1));
    for (int index = id - 1; index < Count(); ++index) {
        Actions[index].ActionId = index + 1;
    }
}

void PlayBookFielder::CreateDefaultActionForFielder(const BallGameModel& match) {
    // The index found here is cast straight to eBaseType, so the order of this list must follow
    // that enum, with the catcher standing for the fourth base.
    constexpr std::array kKeepers = {PlayLocation::FirstBase, PlayLocation::SecondBase, PlayLocation::ThirdBase,
                                     PlayLocation::Catcher};
    const auto keeper = std::ranges::find(kKeepers, FielderPosition);
    if (keeper == kKeepers.end()) {
        return;
    }
    const auto base = static_cast<eBaseType>(keeper - kKeepers.begin());
    // Both the point and the base are filled in, but IsUsingBaseToMove keeps its default of true,
    // so the move goes by base. The number is taken before the step is added: the first one gets 0
    // + 1 = 1.
    FielderActions.Add({.ActionId = FielderActions.Count() + 1,
                        .MoveTarget = BaseAt(match, base).GetPosition(),
                        .BaseToMove = LocationOf(base)});
}

PlaybookPlay::PlaybookPlay(const BallGameModel& match, game::PlayLocation location, game::RunnersOnBase runnersOnBase,
                           game::FieldSide side)
    : PlayLocation(location), RunnersOnBase(runnersOnBase), FieldSide(side) {
    for (const game::PlayLocation position : engine::EnumValues<game::PlayLocation>()) {
        // The position has to be in place before the next line, because the default action is
        // chosen by it.
        Fielders.push_back({.FielderPosition = position});
        Fielders.back().CreateDefaultActionForFielder(match);
    }
}

const PlayBookFielder* PlaybookPlay::GetFielder(game::PlayLocation fielderPosition) const {
    const auto found = std::ranges::find(Fielders, fielderPosition, &PlayBookFielder::FielderPosition);
    return found != Fielders.end() ? &*found : nullptr;
}

void PlaybookCollection::Add(PlaybookPlay play) {
    // Equality looks at the situation alone, so a new play with other actions for the same
    // situation is dropped and the earlier one stays.
    if (std::ranges::find(Plays, play) == Plays.end()) {
        Plays.push_back(std::move(play));
    }
}

const PlaybookPlay* PlaybookCollection::Get(PlayLocation location, RunnersOnBase runnersOnBase,
                                            FieldSide fieldSide) const {
    const auto found = std::ranges::find_if(Plays, [&](const PlaybookPlay& play) {
        return play.PlayLocation == location && play.RunnersOnBase == runnersOnBase && play.FieldSide == fieldSide;
    });
    return found != Plays.end() ? &*found : nullptr;
}

void PlaybookCollection::CreatePlaysForLocation(const BallGameModel& match, PlayLocation location,
                                                RunnersOnBase runners) {
    // A location on a foul line has one play, for its side; one in the middle has one for each side. The plays that
    // are there already take the sides first, in the order in which they were written.
    FieldSide side = DefensivePlaybookContext::GetFieldSideForLocation(location);
    const auto hasPlayFor = [&](FieldSide wanted) { return Get(location, runners, wanted) != nullptr; };
    bool found = false;
    for (PlaybookPlay& play : Plays) {
        if (play.PlayLocation != location || play.RunnersOnBase != runners) {
            continue;
        }
        if (side != FieldSide::Both) {
            // A foul-line play takes its location's side whatever it was stored with: one for
            // RightField marked None becomes Right.
            play.FieldSide = side;
            found = true;
        } else if (play.FieldSide == FieldSide::None || play.FieldSide == FieldSide::Left) {
            // Narrowing side from Both to Right does two jobs: the next matching play in the list
            // becomes the right-hand one through the first branch, and if there is none, the code
            // after the loop adds just that side. Two CenterField plays marked None thus end as
            // Left and Right with nothing added, while a single one becomes Left and gains a new
            // Right play.
            play.FieldSide = FieldSide::Left;
            found = hasPlayFor(FieldSide::Right);
            side = FieldSide::Right;
        } else if (play.FieldSide == FieldSide::Right) {
            found = hasPlayFor(FieldSide::Left);
            side = FieldSide::Left;
        }
    }
    if (found) {
        return;
    }
    if (side != FieldSide::Both) {
        Add({match, location, runners, side});
        return;
    }
    Add({match, location, runners, FieldSide::Left});
    Add({match, location, runners, FieldSide::Right});
}

PlayLocation DefensivePlaybookContext::FromDefensePositon(eDefensePosition position) {
    using enum PlayLocation;
    // Indexed by the value of eDefensePosition, so the order must follow that enum. A position
    // outside the range is answered with Catcher.
    constexpr std::array kLocations = {Pitcher,   Catcher,   FirstBase,   SecondBase, ThirdBase,
                                       ShortStop, LeftField, CenterField, RightField};
    return position >= eDefensePosition::ke_Pitcher && position < eDefensePosition::ke_Count
               ? kLocations[engine::ToInt(position)]
               : Catcher;
}

// Both means that the location needs two plays, one for each side; it is not a side that
// CreatePlaysForLocation gives to a play.
FieldSide DefensivePlaybookContext::GetFieldSideForLocation(PlayLocation location) {
    switch (location) {
        case PlayLocation::RightField:
        case PlayLocation::FirstBase:
            return FieldSide::Right;
        case PlayLocation::CenterField:
        case PlayLocation::ShortStop:
        case PlayLocation::SecondBase:
        case PlayLocation::Pitcher:
        case PlayLocation::Catcher:
            return FieldSide::Both;
        default:
            // The left field, the third base, and any value that names no location.
            return FieldSide::Left;
    }
}

void PlaybookShift::Add(PlayLocation location, engine::Vec3 destination) {
    // No earlier entry is looked for. Get and Set stop at the first match, so a location should be
    // added once.
    _fielderShiftLocation.push_back({location, destination});
}

std::optional<engine::Vec3> PlaybookShift::Get(PlayLocation selectedFielder) const {
    const auto found = std::ranges::find(_fielderShiftLocation, selectedFielder, &ShiftInfo::PlayLocation);
    return found != _fielderShiftLocation.end() ? std::optional(found->Destination) : std::nullopt;
}

// Moves an entry that exists; a location that was never added is ignored, not created.
void PlaybookShift::Set(PlayLocation selectedFielder, engine::Vec3 newDestination) {
    const auto found = std::ranges::find(_fielderShiftLocation, selectedFielder, &ShiftInfo::PlayLocation);
    if (found != _fielderShiftLocation.end()) {
        found->Destination = newDestination;
    }
}

}  // namespace game
