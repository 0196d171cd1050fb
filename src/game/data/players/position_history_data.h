#pragma once

#include <array>

#include "game/data/players/positions.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

/// The fielding positions that a player has played.
class PositionHistoryData : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.PositionHistoryData";

    /// From catcher to right field.
    using Histories = std::array<eDefensePositionHistory, 8>;

    explicit PositionHistoryData(const Histories& histories) : _histories(histories) {}
    explicit PositionHistoryData(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    eDefensePositionHistory GetPositionHistory(eDefensePosition position) const;
    bool IsOutOfPosition(eZarvoTeamPosition position) const;
    bool IsOutOfPosition(eDefensePosition position) const;
    bool IsSecondaryPosition(eDefensePosition position) const;
    bool HasAnyHistoryAtPosition(eDefensePosition position) const;
    std::string ToString() const;

private:
    /// The fields in the order of the file, for writing (`Self` const) and reading alike.
    template <typename Self, typename Fields>
    static void ListFields(Self& self, Fields& fields);

    Histories _histories{};
};

}  // namespace game
