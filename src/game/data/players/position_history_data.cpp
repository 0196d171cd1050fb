#include "game/data/players/position_history_data.h"

namespace game {
namespace {

constexpr std::array kHistoryFieldIds{"a"_id, "b"_id, "c"_id, "d"_id, "e"_id, "f"_id, "g"_id, "h"_id};

}  // namespace

PositionHistoryData::PositionHistoryData(IBufferDeserializer& reader) {
    for (std::size_t index = 0; index < _histories.size(); ++index) {
        _histories[index] = reader.ReadInRange(kHistoryFieldIds[index], eDefensePositionHistory::None,
                                               eDefensePositionHistory::Secondary);
    }
}

void PositionHistoryData::SerializeToBuffer(IBufferSerializer& writer) const {
    for (std::size_t index = 0; index < _histories.size(); ++index) {
        writer.Write(kHistoryFieldIds[index], _histories[index]);
    }
}

eDefensePositionHistory PositionHistoryData::GetPositionHistory(eDefensePosition position) const {
    if (position < eDefensePosition::ke_Catcher || position > eDefensePosition::ke_RightField) {
        return eDefensePositionHistory::None;
    }
    return _histories[engine::ToInt(position) - engine::ToInt(eDefensePosition::ke_Catcher)];
}

bool PositionHistoryData::IsOutOfPosition(eZarvoTeamPosition position) const {
    return IsOutOfPosition(ZarvoTeamPositionExt::GetDefensivePosition(position));
}

bool PositionHistoryData::IsOutOfPosition(eDefensePosition position) const {
    return position != eDefensePosition::ke_None && position != eDefensePosition::ke_Pitcher &&
           !HasAnyHistoryAtPosition(position);
}

bool PositionHistoryData::IsSecondaryPosition(eDefensePosition position) const {
    return GetPositionHistory(position) == eDefensePositionHistory::Secondary;
}

bool PositionHistoryData::HasAnyHistoryAtPosition(eDefensePosition position) const {
    return GetPositionHistory(position) != eDefensePositionHistory::None;
}

std::string PositionHistoryData::ToString() const {
    std::string labels;
    for (const eDefensePosition position : engine::EnumValues<eDefensePosition>()) {
        if (HasAnyHistoryAtPosition(position)) {
            labels += labels.empty() ? "" : " ";
            labels += DefensePositionHistoryExt::DebugString(GetPositionHistory(position), position);
        }
    }
    return "[" + labels + "]";
}

}  // namespace game
