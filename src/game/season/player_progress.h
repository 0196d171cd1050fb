#pragma once

#include "game/data/player_attributes.h"

namespace game {

/// How a franchise player's career has changed his ratings.
// TODO(season): career curves, yearly steps and the stored form.
class PlayerProgress {
public:
    bool Retired() const { return false; }
    int GeneratedYear() const { return 0; }
    bool GetAttributeModifier(eAttributes, float& value, bool /*currentYear*/) const {
        value = 0.0f;
        return false;
    }
};

/// The careers of all players of a franchise.
// TODO(season): its contents and their stored form.
class PlayerProgressList : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.PlayerProgressList";

    PlayerProgressList() = default;
    explicit PlayerProgressList(IBufferDeserializer&) {}
    void SerializeToBuffer(IBufferSerializer&) const override {}

    std::shared_ptr<PlayerProgress> GetPlayerProgress(int /*playerId*/) const { return nullptr; }
};

}  // namespace game
