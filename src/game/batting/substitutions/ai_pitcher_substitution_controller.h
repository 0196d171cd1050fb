#pragma once

#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"

namespace game {

class BallGameModel;
class PlayerData;

/// The computer manager's pitching changes in the match that owns it. It only chooses the man; the pause layer brings
/// him in.
class AIPitcherSubstitutionController : public engine::Trackable {
public:
    explicit AIPitcherSubstitutionController(BallGameModel& match);

    void Dispose();
    /// Returns whether it has announced a change.
    bool OnReadyToSwitch();
    void OnForceAIPitcherSelect();

    bool ShouldSubstitutePitcher() const;
    bool IsSaveSituation() const;
    bool IsPitcherInjured() const;

private:
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
    BallGameModel& Match() const { return *_match; }
    bool AnnounceChange(bool forced) const;
    std::shared_ptr<PlayerData> ChooseCloser() const;
    std::shared_ptr<PlayerData> ChooseReliever() const;

    engine::Ref<BallGameModel> _match;
};

}  // namespace game
