#pragma once

#include <functional>

namespace game {

/// What a season screen does after it has simulated.
// TODO(debug-pages): the page "Simulation", which forces results.
class SimulationUtilities {
public:
    explicit SimulationUtilities(std::function<void()> redrawView) : RedrawView(std::move(redrawView)) {}

    /// Drops the unfinished match, saves the progress and redraws the screen.
    void OnSimulationFinished() const;

    std::function<void()> RedrawView;
};

}  // namespace game
