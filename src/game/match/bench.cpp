/*
 * Reports a bench's position to the match once there is one, and clears it when the bench is
 * disabled.
 */
#include "game/match/bench.h"

#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "game/match/ball_game_model.h"

namespace game {

ENGINE_TYPE(Bench, framework::Kelm_GameObject) {
    ENGINE_FIELD(Type);
}

void Bench::OnUpdate() {
    // The bench may be updated before the match exists, so it tries again at each update until the
    // flag is set.
    if (!_registered && BallGameModel::IsValid()) {
        _registered = true;
        BallGameModel::Instance()->RegisterDugout(*this);
    }
}

void Bench::OnDisable() {
    if (BallGameModel::IsValid()) {
        BallGameModel::Instance()->UnregisterDugout(*this);
    }
}

// The match keeps where each dugout stands, and only a bench tells it.

void BallGameModel::RegisterDugout(const Bench& dugout) {
    _dugouts.at(engine::ToInt(dugout.Type)) = dugout.GetNode().Position();
}

void BallGameModel::UnregisterDugout(const Bench& dugout) {
    _dugouts.at(engine::ToInt(dugout.Type)) = engine::kZero;
}

}  // namespace game
