#pragma once

#include <memory>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"

namespace game {

class PlayerData;

/// The computer manager's pitching changes. It only chooses the man; the pause layer brings him in.
class AIPitcherSubstitutionController : public engine::Trackable {
public:
    AIPitcherSubstitutionController();

    void Dispose();
    /// Returns whether it has announced a change.
    bool OnReadyToSwitch();
    void OnForceAIPitcherSelect();

    static bool ShouldSubstitutePitcher();
    static bool IsSaveSituation();
    static bool IsPitcherInjured();

private:
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
    static bool AnnounceChange(bool forced);
    static std::shared_ptr<PlayerData> ChooseCloser();
    static std::shared_ptr<PlayerData> ChooseReliever();
};

}  // namespace game
