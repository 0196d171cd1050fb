#include "game/data/players/zarvo_player_attributes_list.h"

#include "engine/core/log.h"
#include "engine/core/text/text_format.h"

namespace game {
namespace {

template <typename T>
void AddRatings(RecordMap<T>& records, const std::shared_ptr<T>& record) {
    if (record) {
        records[record->Id()] = record;
    }
}

template <typename T>
std::shared_ptr<T> CopyRatings(const std::shared_ptr<T>& record) {
    return record ? std::make_shared<T>(*record) : nullptr;
}

}  // namespace

void ZarvoPlayerAttributesList::SerializeToBuffer(IBufferSerializer& writer) const {
    WriteRecordMap(writer, "a"_id, "b"_id, _batting);
    WriteRecordMap(writer, "c"_id, "d"_id, _pitching);
    WriteRecordMap(writer, "e"_id, "f"_id, _fielding);
}

void ZarvoPlayerAttributesList::DeserializeFromBuffer(IBufferDeserializer& reader) {
    _batting = ReadRecordMap<BattingAttributes>(reader, "a"_id, "b"_id);
    _pitching = ReadRecordMap<PitchingAttributes>(reader, "c"_id, "d"_id);
    _fielding = ReadRecordMap<FieldingAttributes>(reader, "e"_id, "f"_id);
}

void ZarvoPlayerAttributesList::AddBattingAttributes(const std::shared_ptr<BattingAttributes>& attributes) {
    AddRatings(_batting, attributes);
}

void ZarvoPlayerAttributesList::AddPitchingAttributes(const std::shared_ptr<PitchingAttributes>& attributes) {
    AddRatings(_pitching, attributes);
}

void ZarvoPlayerAttributesList::AddFieldingAttributes(const std::shared_ptr<FieldingAttributes>& attributes) {
    AddRatings(_fielding, attributes);
}

void ZarvoPlayerAttributesList::AddCopiesFrom(const ZarvoPlayerAttributesList& source, int playerId) {
    AddBattingAttributes(CopyRatings(source.GetBattingAttributes(playerId)));
    AddPitchingAttributes(CopyRatings(source.GetPitchingAttributes(playerId)));
    AddFieldingAttributes(CopyRatings(source.GetFieldingAttributes(playerId)));
}

bool ZarvoPlayerAttributesList::HasValidAttributes(int id, eZarvoTeamPosition position) const {
    return _batting.contains(id) && _fielding.contains(id) &&
           (!ZarvoTeamPositionExt::IsPitcher(position) || _pitching.contains(id));
}

void ZarvoPlayerAttributesList::Clear() {
    _batting.clear();
    _pitching.clear();
    _fielding.clear();
}

void ZarvoPlayerAttributesList::Dump() const {
    engine::LogInfo("Attributes  dict batting | fielding | pitching : {} | {} | {}", _batting.size(), _fielding.size(),
                    _pitching.size());
}

void ZarvoPlayerAttributesList::Dump(int id) const {
    engine::LogInfo("Attributes Dump: {}", id);
    engine::LogInfo("{}", engine::FormatText(" dict batting: {0} fielding: {1} pitching: {2}", _batting.contains(id),
                                             _fielding.contains(id), _pitching.contains(id)));
}

}  // namespace game
