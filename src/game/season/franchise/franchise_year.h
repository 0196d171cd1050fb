#pragma once

#include <memory>

#include "engine/core/lifetime/routine.h"
#include "game/data/mode_settings.h"
#include "game/data/roster_type.h"
#include "game/data/season_enums.h"
#include "game/data/teams/team.h"
#include "game/season/season_state.h"

namespace game {

class User;

/// The order of a franchise's year, as the season hub follows it and the developers' tools follow it without a screen:
/// the start, the user's games, the postseason and the winter. Its routines need a signed-in main user and run on the
/// `SimulationDataManager`; each leaves the franchise saved, as the hub would, unless told otherwise.
class FranchiseYear {
public:
    struct Settings {
        eSeasonType seasonType = eSeasonType::Full;
        eTeam team = eTeam{0};
        eRosterType rosterType = eRosterType::Original;
        int rosterSize = kFullRosterSize;
        eInjurySetting injuries = eInjurySetting::Off;
        eTradesSetting trades = eTradesSetting::Unrestricted;
    };

    /// Whether a step writes the franchise's files. Milestones are the start, the end of the regular season,
    /// the end of the postseason and the winter.
    enum class eSaving { EveryStep, Milestones, Never };

    /// Starts a new franchise for the main user and brings the league to the day of the user's first game.
    static engine::Routine StartNew(Settings settings, eSaving saving = eSaving::EveryStep);
    /// Puts a loaded franchise's rosters and careers back in place; needed once after every load.
    static void Resume();

    static eSeasonState State();
    /// One step of the hub from where the franchise stands: the user's next game simulated, the postseason set up,
    /// the rest of the postseason after an elimination, or the winter. Does nothing once all seasons are complete.
    static engine::Routine Advance(eSaving saving = eSaving::EveryStep);
    /// Advances until the current season and its postseason are over.
    static engine::Routine PlayOutSeason(eSaving saving = eSaving::EveryStep);
    /// Sets the match up for the user's next game, regular season or postseason, as the screens before it leave it: the
    /// fixture's two clubs in the season's rosters, the starters whose turn it is, the lineups and the injuries that
    /// the clubs carry in. `atTheControls` plays the user's club: the main user, or the computer when nobody does.
    static void PrepareUserGame(const std::shared_ptr<User>& atTheControls);

    /// The winter between two seasons: careers, retirements, free agents, the new season and its first day.
    static engine::Routine Rollover(eSaving saving = eSaving::EveryStep);
    /// The winter in its three steps, between which the hub shows the retirees and the players to replace: careers
    /// advance and players retire; the franchise turns to the next season; the new season's league is brought to the
    /// user's first game, the unfinished game dropped and the franchise saved.
    static void AdvanceCareers();
    static void TurnToNextSeason();
    static engine::Routine OpenSeason(eSaving saving = eSaving::EveryStep);

    /// Writes the game progress, the franchise and its seasonal data, in that order.
    static void Save();
};

}  // namespace game
