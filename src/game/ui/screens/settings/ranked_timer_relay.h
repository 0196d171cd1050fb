#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"

namespace game {

/// Shows the online opponent's decision timer on the overlay while a screen of a paused match is up.
class RankedTimerRelay : public engine::Trackable {
public:
    /// Does nothing in an offline mode.
    void Start();
    void Stop();

private:
    void OnRankedOpponentTimerOver();
    void OnRankedOpponentTimerUpdate(int seconds);
    /// The handlers from Start to Stop.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
