#pragma once

#include <string>

#include "game/ui/framework/views/menu_ui_view.h"

namespace engine {
class Label;
}

namespace game {

/// The base of the screens of starting pitchers and of lineups. It has the countdown of a ranked match, which the
/// host runs and tells its guest of.
class RosterVariables : public MenuUIView {
public:
    engine::Event<> OnTimerElapsed;

    void SetRankedTimerVisibility(bool isVisible) const;
    void SetRankedTimerValue(int secondsRemaining) const;
    /// The label keeps its last number.
    void StopRankedTimer() const { _countdown.Stop(); }
    static bool IsRankedHost();

    /// Readies the local side, unless it is ready.
    virtual void ForceSideReady() = 0;

protected:
    /// The names of the two remote calls start with `callPrefix`.
    void StartCountdown(int seconds, std::string callPrefix);
    void AddBars(std::string_view titleKey) const;
    /// Asks whether to give up an online match; `terminatedCall` tells the peer that it was. Once the answer is to
    /// quit, the screen hears nothing more in the frame before it is left.
    void OfferToQuit(Device device, std::string terminatedCall);

private:
    ENGINE_DESCRIBED(RosterVariables);

    engine::Routine CountDown(int seconds, std::string callPrefix);

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Label> _rankedTimerLabel;
    engine::Ref<engine::Node> _rankedTimer;
    engine::RoutineHandle _countdown;
};

}  // namespace game
