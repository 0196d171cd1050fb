/*
 * Limits how many footprints are held and clears the container's children at set innings. It
 * listens to the match only between OnEnable and OnDisable, and if there is no match at OnEnable
 * it hears nothing until it is next enabled.
 */
#include "game/characters/parts/footprint_cleanup.h"

#include <iterator>

#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/match/ball_game_model.h"

namespace game {
namespace {

constexpr int kInningsBetweenCleanups = 3;

}  // namespace

ENGINE_TYPE(FootprintCleanup, engine::Component) {
    ENGINE_FIELD(_maxPrints);
}

void FootprintCleanup::AddFootprint(engine::Node* footprint) {
    // The check for an empty pool keeps front() valid when _maxPrints is 0 or less.
    if (!decalPool.empty() && std::ssize(decalPool) >= _maxPrints) {
        engine::Destroy(decalPool.front());
        decalPool.pop_front();
    }
    decalPool.emplace_back(footprint);
}

void FootprintCleanup::OnEnable() {
    if (BallGameModel* match = BallGameModel::Instance()) {
        _subscriptions.Add(match->OnHalfInningChanged, this, &FootprintCleanup::OnHalfInningChanged);
    }
}

void FootprintCleanup::OnDisable() {
    _subscriptions.Clear();
}

void FootprintCleanup::OnHalfInningChanged() {
    const BallGameModel& match = *BallGameModel::Instance();
    // Adding one makes the count start at 1: an Inning() of 2 gives 3, and 3 % 3 is 0, so its top
    // half cleans.
    const int inning = match.Inning() + 1;
    if (match.InningSide() != eInningSide::Top || inning % kInningsBetweenCleanups != 0) {
        return;
    }
    framework::Log::Info("Cleaning footprints for inning {0} {1}", inning, engine::EnumName(match.InningSide()));
    for (engine::Node* footprint : GetNode().Children()) {
        engine::Destroy(footprint);
    }
}

}  // namespace game
