#pragma once

#include <memory>

namespace game {

class GameSetup;
class GameStatistic;

/// What the global data asks of the match, which stands above it: a new configuration of the match, which the global
/// data then holds from one screen to the next, the empty statistics of a last game that it holds until a match ends,
/// and the switch of the match that shows the fielders' animation states, which the configuration file sets. The match
/// installs it once as the program starts (match/setup/global_data_match.cpp).
class GlobalDataMatch {
public:
    virtual ~GlobalDataMatch() = default;

    static void Install(const GlobalDataMatch* match);
    /// Throws while none is installed.
    static const GlobalDataMatch& Installed();

    virtual std::shared_ptr<GameSetup> MakeGameSetup() const = 0;
    virtual std::shared_ptr<GameStatistic> MakeGameStatistic() const = 0;
    /// Sets the switch on the match being played, if there is one.
    virtual void ShowFielderAnimationStates(bool on) const = 0;
};

}  // namespace game
