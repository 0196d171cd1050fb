/*
 * Turns the id lists of an asset into maps from player to idle animations. Shipped loads the asset
 * at its first call and keeps it in a global, so later calls return the same object.
 */
#include "game/animation/signature/signature_players.h"

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "game/animation/helpers/off_anim_helper.h"

namespace game {

ENGINE_TYPE(SignaturePlayers, engine::Asset) {
    ENGINE_FIELD(_windupPitchers);
    ENGINE_FIELD(_stretchPitchers);
    ENGINE_FIELD(_batters);
}

const SignaturePlayers& SignaturePlayers::Shipped() {
    auto& shipped = engine::Global<std::shared_ptr<SignaturePlayers>>();
    if (!shipped) {
        shipped = engine::LoadAsset<SignaturePlayers>("animation/signature_players.json");
    }
    return *shipped;
}

void SignaturePlayers::OnLoaded() {
    using enum DefAnimHelper::AnimType;
    for (const int id : _windupPitchers) {
        _pitchingIdles[id] = {SignatureWindupState, SignatureStretchState};
    }
    // Runs after the windup list and overwrites its entries, so an id in both lists ends up with
    // the stretch in both slots.
    for (const int id : _stretchPitchers) {
        _pitchingIdles[id] = {SignatureStretchState, SignatureStretchState};
    }
    for (const int id : _batters) {
        _battingIdles[id] = OffAnimHelper::SignatureStance;
    }
}

}  // namespace game
