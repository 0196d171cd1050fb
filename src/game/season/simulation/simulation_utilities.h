#pragma once

#include <functional>

namespace game {

/// What a season screen does after it has simulated.
// TODO(debug-pages): the page "Simulation", which forces results, and the page "SimGameInjuries", which forces
// injuries on the user's club or heals its players, and prints the report of simulated injuries.
class SimulationUtilities {
public:
    explicit SimulationUtilities(std::function<void()> redrawView) : RedrawView(std::move(redrawView)) {}

    /// Drops the unfinished match, saves the progress and redraws the screen.
    void OnSimulationFinished() const;

    std::function<void()> RedrawView;
};

}  // namespace game
