#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/team.h"
#include "game/season/injuries/player_injury.h"

namespace game {

/// The injuries of one club.
// TODO(season): the list and its stored form.
class TeamPlayerInjuries : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.TeamPlayerInjuries";

    explicit TeamPlayerInjuries(eTeam /*team*/) {}
    explicit TeamPlayerInjuries(IBufferDeserializer&) {}
    void SerializeToBuffer(IBufferSerializer&) const override {}

    int Count() const { return 0; }
    std::shared_ptr<PlayerInjury> GetPlayerInjury(int /*playerId*/) const { return nullptr; }
    void ReplacePlayerInjury(const std::shared_ptr<PlayerInjury>& /*injury*/) {}
    void UpdateInprogressGame(const TeamPlayerInjuries& /*fromGame*/) {}
};

}  // namespace game
