#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/team.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

// TODO(season): the kind, side, severity, length and date of the injury.
class PlayerInjury {
public:
    int Id() const { return _id; }
    std::string ToString() const { return std::to_string(_id); }

private:
    int _id = 0;
};

/// The injuries of one club.
// TODO(season): the list and its stored form.
class TeamPlayerInjuries : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.TeamPlayerInjuries";

    explicit TeamPlayerInjuries(eTeam /*team*/) {}
    explicit TeamPlayerInjuries(IBufferDeserializer&) {}
    void SerializeToBuffer(IBufferSerializer&) const override {}

    std::shared_ptr<PlayerInjury> GetPlayerInjury(int /*playerId*/) const { return nullptr; }
    void ReplacePlayerInjury(const std::shared_ptr<PlayerInjury>& /*injury*/) {}
    void UpdateInprogressGame(const TeamPlayerInjuries& /*fromGame*/) {}
};

}  // namespace game
