#pragma once

#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

class PlayerData;

ENGINE_ENUM(eRosterArea, None = -1, Minors, Reserve, Bench, Starter, Count);

/// Where the players who were moved automatically belong. The first area recorded for a player stays until forgotten.
class RosterAreas : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.RosterAreas";

    /// Player ids and their areas, oldest first.
    using Entries = std::vector<std::pair<int, eRosterArea>>;

    RosterAreas() = default;
    explicit RosterAreas(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    const Entries& Areas() const { return _areas; }
    int Count() const { return static_cast<int>(_areas.size()); }
    std::string ToString() const;

    bool TryGet(const PlayerData& player, eRosterArea& area) const;
    eRosterArea Get(const PlayerData& player) const;
    eRosterArea GetOrDefault(const PlayerData& player, eRosterArea defaultArea) const;
    /// `None` when the area was recorded, otherwise the area that the player has already.
    eRosterArea Set(const PlayerData& player, eRosterArea area);
    bool Forget(const PlayerData& player);
    bool ForgetIfMatch(const PlayerData& player, eRosterArea goal);

private:
    Entries _areas;
};

}  // namespace game
