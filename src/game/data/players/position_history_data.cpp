/*
 * Stores, saves and answers questions about a player's history at the eight positions from catcher
 * to right field. Reading and writing go through the same field list, so they agree on ids and
 * order. The questions all end in one bounds-checked lookup, which answers None for a position
 * outside the eight.
 */
#include "game/data/players/position_history_data.h"

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

// One id for each element of Histories, matched by index. Both must keep the same length, and
// changing the order would assign saved values to other positions.
constexpr std::array kHistoryFieldIds{"a"_id, "b"_id, "c"_id, "d"_id, "e"_id, "f"_id, "g"_id, "h"_id};

}  // namespace

template <typename Self, typename Fields>
void PositionHistoryData::ListFields(Self& self, Fields& fields) {
    for (std::size_t index = 0; index < self._histories.size(); ++index) {
        fields.InRange(kHistoryFieldIds[index], self._histories[index], eDefensePositionHistory::None,
                       eDefensePositionHistory::Secondary);
    }
}

PositionHistoryData::PositionHistoryData(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

void PositionHistoryData::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

eDefensePositionHistory PositionHistoryData::GetPositionHistory(eDefensePosition position) const {
    // The pitcher is not stored, so he gets None here along with ke_None and ke_Count.
    if (position < eDefensePosition::ke_Catcher || position > eDefensePosition::ke_RightField) {
        return eDefensePositionHistory::None;
    }
    // Catcher has the value 1 and index 0, right field the value 8 and index 7.
    return _histories[engine::ToInt(position) - engine::ToInt(eDefensePosition::ke_Catcher)];
}

// Designated hitter, bench player and the general OutFielder convert to ke_None, so they are never
// out of position.
bool PositionHistoryData::IsOutOfPosition(eZarvoTeamPosition position) const {
    return IsOutOfPosition(ZarvoTeamPositionExt::GetDefensivePosition(position));
}

// Pitching is exempt because no history is kept for it, and the lookup would otherwise report
// every pitcher as out of position.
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
    // The enumeration's own list of values, made once, where a list of positions would be made at every call.
    for (const int64_t value : engine::EnumInfoOf<eDefensePosition>().Values()) {
        const auto position = static_cast<eDefensePosition>(value);
        // This also drops values of the enumeration that are not fielding positions. Catcher as
        // primary and first base as secondary give "[C 1B]", and no history gives "[]".
        if (HasAnyHistoryAtPosition(position)) {
            labels += labels.empty() ? "" : " ";
            labels += DefensePositionHistoryExt::DebugString(GetPositionHistory(position), position);
        }
    }
    return "[" + labels + "]";
}

const bool kPositionHistorySaved = SavedRecordKinds::Add<PositionHistoryData>();

}  // namespace game
