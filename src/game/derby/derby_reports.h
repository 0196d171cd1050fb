#pragma once

#include <memory>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"

namespace game {

class DerbyData;
class DerbyHitInfoData;

/// Tells the analytics and the achievements of a derby's start, of every hit of a player's turn, and of its end.
class DerbyReports : public engine::Trackable {
public:
    DerbyReports();

private:
    void OnGameStart();
    void OnHit(const DerbyHitInfoData& hit);
    void OnGameEnd(bool earlyExit, std::shared_ptr<DerbyData> settings);

    /// The derby's events, for as long as this lives.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
