#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "game/debug/records/debuggable_component.h"
#include "game/match/records/game_mode.h"

namespace game {

/// What a season screen does after it has simulated, and the developers' page that books the user's games as wins or
/// losses to reach any point of a franchise or a postseason.
class SimulationUtilities : public debug::DebuggableComponent {
    ENGINE_DESCRIBED(SimulationUtilities);

public:
    ENGINE_NESTED_ENUM(eSimResult, ForceWin, ForceLose, Count);

    static constexpr std::string_view kToggleNextSimWillLose = "Next Simmed User Game Will Result In Loss";
    static constexpr std::string_view kToggleNextSimWillWin = "Next Simmed User Game Will Result In Win";

    explicit SimulationUtilities(std::function<void()> redrawView) : RedrawView(std::move(redrawView)) {}

    /// Drops the unfinished match, saves the progress and redraws the screen. In a season mode the empty match's save
    /// writes the competition's own record as well: returns the mode whose record was written, or `None`.
    eGameMode OnSimulationFinished() const;

    std::string GetDebugPageName() const override { return "Simulation"; }

    /// While on, every simulated game of the user's club ends as a loss, or as a win.
    static bool ForceSimLoss();
    static bool ForceSimWin();

    // The page's buttons. Each books the user's games at once and leaves the other clubs' games to simulations that
    // run over the following frames.
    void WinAllExceptVexaSeries();
    void WinNextGame();
    void LoseNextGame();
    void WinUntilAllStarGame();
    void WinAllExceptLastRegSeason();
    void LooseAllExceptLastRegSeason();
    static void ToggleNextSimWillLose();
    static void ToggleNextSimWillWin();
    void ToggleNextSimWillLoseFromPage() { ToggleNextSimWillLose(); }
    void ToggleNextSimWillWinFromPage() { ToggleNextSimWillWin(); }

    /// Whether the user's next postseason game is the last of the final series. True without a postseason.
    static bool IsLastPostSeasonGame();

    std::function<void()> RedrawView;

private:
    static void SimAllRegularSeasonMatchesExcept(eSimResult simResult, int gamesToLeaveUnfinished,
                                                 bool stopBeforeAllStar);
    /// Whether a game was booked.
    static bool SimulateRegularSeasonMatch(eSimResult simResult, int gamesToLeaveUnfinished);
    static void WinAllPostSeasonGamesExceptLast();
    /// Whether the user's series took the result.
    static bool SimPostSeasonMatch(eSimResult simResult);
    void BookNextGame(eSimResult simResult);
};

}  // namespace game
