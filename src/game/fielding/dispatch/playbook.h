#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/data/players/positions.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class BallGameModel;

/// The playbook's name for a fielder, and for the place where he plays the ball.
ENGINE_ENUM(PlayLocation, LeftField, CenterField, RightField, ThirdBase, ShortStop, SecondBase, FirstBase, Pitcher,
            Catcher);
ENGINE_ENUM(ActionTypes, MoveTo, Cover, Cutoff, Support);
ENGINE_ENUM(OutfieldDepth, None, Shallow, Deep);

/// One step of one fielder.
struct PlaybookAction {
    ENGINE_DESCRIBED(PlaybookAction);

public:
    ActionTypes ActionType = ActionTypes::MoveTo;
    /// Counts from 1.
    int ActionId = 1;
    /// Whether a move goes to `BaseToMove` rather than to `MoveTarget`.
    bool IsUsingBaseToMove = true;
    /// Where a move by point goes.
    engine::Vec3 MoveTarget = engine::kZero;
    /// Where a move by base goes.
    eThrowLocation BaseToMove = eThrowLocation::ke_FirstBase;
    /// The base that a cover step covers.
    eBaseType CoverLocation = eBaseType::ke_FirstBase;
    /// How far from that base the cover step stands.
    float CoverDistance = 0.0f;
    /// Where a cut-off man stands, as the share of the way from the base to the catch; above 1, a percentage.
    float CutoffDistance = 0.0f;
    /// The base that a cut-off man relays to.
    eBaseType CutoffBase = eBaseType::ke_FirstBase;
    /// Kept with the play by its author; the game does not read it.
    eDefensePosition ThrowLocation = eDefensePosition::ke_Pitcher;
    /// Not read.
    eDefensePosition FielderToSupport = eDefensePosition::ke_Pitcher;
    /// Not read.
    float DistanceFromSupport = 0.0f;
};

struct PlaybookActionCollection {
    ENGINE_DESCRIBED(PlaybookActionCollection);

public:
    void Add(const PlaybookAction& action) { Actions.push_back(action); }
    /// Renumbers those that follow.
    void Remove(int id);
    int Count() const { return static_cast<int>(Actions.size()); }

    std::vector<PlaybookAction> Actions;
};

struct PlayBookFielder {
    ENGINE_DESCRIBED(PlayBookFielder);

public:
    /// Sends a baseman or the catcher to his own base.
    /// A keeper of a base starts at that base of the match the play is made for.
    void CreateDefaultActionForFielder(const BallGameModel& match);

    PlayLocation FielderPosition = PlayLocation::LeftField;
    PlaybookActionCollection FielderActions;
};

/// What everybody does in one situation.
struct PlaybookPlay {
    ENGINE_DESCRIBED(PlaybookPlay);

public:
    PlaybookPlay() = default;
    /// With nine fielders and their default actions.
    PlaybookPlay(const BallGameModel& match, game::PlayLocation location, game::RunnersOnBase runnersOnBase,
                 game::FieldSide side);

    const PlayBookFielder* GetFielder(game::PlayLocation fielderPosition) const;
    /// Two plays for the same situation are the same play, whatever their fielders do.
    bool operator==(const PlaybookPlay& other) const {
        return PlayLocation == other.PlayLocation && RunnersOnBase == other.RunnersOnBase &&
               FieldSide == other.FieldSide;
    }

    game::PlayLocation PlayLocation = game::PlayLocation::LeftField;
    game::RunnersOnBase RunnersOnBase = game::RunnersOnBase::None;
    game::FieldSide FieldSide = game::FieldSide::None;
    std::vector<PlayBookFielder> Fielders;
};

struct PlaybookCollection {
    ENGINE_DESCRIBED(PlaybookCollection);

public:
    /// Unless there is one for that situation.
    void Add(PlaybookPlay play);
    /// Only an exact match; null otherwise.
    const PlaybookPlay* Get(PlayLocation location, RunnersOnBase runnersOnBase, FieldSide fieldSide) const;
    void CreatePlaysForLocation(const BallGameModel& match, PlayLocation location, RunnersOnBase runners);
    int Count() const { return static_cast<int>(Plays.size()); }

    std::vector<PlaybookPlay> Plays;
};

/// The plays of the defence.
class DefensivePlaybookContext : public engine::Asset {
    ENGINE_DESCRIBED(DefensivePlaybookContext);

public:
    static PlayLocation FromDefensePositon(eDefensePosition position);
    static FieldSide GetFieldSideForLocation(PlayLocation location);

    const game::PlaybookCollection& PlaybookCollection() const { return _playbookCollection; }
    void SetPlaybookCollection(game::PlaybookCollection plays) { _playbookCollection = std::move(plays); }

    // Where the author was in the book; the game does not read them.

    /// The fielder whose plays were open.
    PlayLocation SelectedLocation = PlayLocation::Catcher;
    /// The outfield depth that was open.
    OutfieldDepth PlayDepth = OutfieldDepth::None;
    /// The fielder picked in that play.
    PlayLocation SelectedFielder = PlayLocation::Catcher;
    /// Whether the open situation had a runner on first.
    bool IsRunnerAtFirst = false;
    /// On second.
    bool IsRunnerAtSecond = false;
    /// On third.
    bool IsRunnerAtThird = false;
    /// Whether the left side of the field was open.
    bool IsLeftFieldSideSelected = false;

private:
    game::PlaybookCollection _playbookCollection;
};

struct ShiftInfo {
    ENGINE_DESCRIBED(ShiftInfo);

public:
    bool operator==(const ShiftInfo& other) const { return PlayLocation == other.PlayLocation; }

    game::PlayLocation PlayLocation = game::PlayLocation::LeftField;
    /// Where the fielder stands for the shift.
    engine::Vec3 Destination = engine::kZero;
};

/// Where the fielders stand before the pitch.
class PlaybookShift {
    ENGINE_DESCRIBED(PlaybookShift);

public:
    void Add(PlayLocation location, engine::Vec3 destination);
    std::optional<engine::Vec3> Get(PlayLocation selectedFielder) const;
    void Set(PlayLocation selectedFielder, engine::Vec3 newDestination);

private:
    std::vector<ShiftInfo> _fielderShiftLocation;
};

/// For each hand of batter, a shift for each value of RunnersOnBase.
class DefensiveShiftingContext : public engine::Asset {
    ENGINE_DESCRIBED(DefensiveShiftingContext);

public:
    const std::vector<PlaybookShift>& LeftBatterDefensiveShifts() const { return _leftBatterDefensiveShifts; }
    const std::vector<PlaybookShift>& RightBatterDefensiveShifts() const { return _rightBatterDefensiveShifts; }

    // Where the author was in the table; the game does not read them.

    /// Whether the open shift was for a left-handed batter.
    bool IsBatterLeftHanded = false;
    /// Whether the open situation had a runner on first.
    bool IsRunnerAtFirst = false;
    /// On second.
    bool IsRunnerAtSecond = false;
    /// On third.
    bool IsRunnerAtThird = false;
    /// The fielder picked.
    PlayLocation SelectedFielder = PlayLocation::Catcher;

private:
    std::vector<PlaybookShift> _leftBatterDefensiveShifts;
    std::vector<PlaybookShift> _rightBatterDefensiveShifts;
};

}  // namespace game
