/*
 * Registers the bench with the match as a dugout and takes it off again on disable.
 */
#include "game/stadium/bench.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/match/ball_game_model.h"

namespace game {

ENGINE_TYPE(Bench, framework::Kelm_GameObject) {
    ENGINE_FIELD(Type);
}

void Bench::OnUpdate() {
    // The match may come up later than the bench, so each update tries until one finds it.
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

}  // namespace game
