/*
 * Keeps batting, pitching and fielding ratings in three separate maps by player id, and writes
 * them to and reads them from a save. Loading, adding and clearing each end by advancing
 * `RatingsRevision`, so that readers holding results worked out from older ratings drop them.
 * Saving and loading go through one shared list of fields, which keeps the two in step.
 */
#include "game/data/players/zarvo_player_attributes_list.h"

#include "engine/core/log.h"
#include "engine/core/text/text_format.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

template <typename T>
void AddRatings(RecordMap<T>& records, const std::shared_ptr<T>& record) {
    // A null record is passed over, yet the callers still advance the revision: that costs a
    // reader some recomputing, never a stale answer.
    if (record) {
        // Replaces whatever record stood under the id; anyone still holding the old one keeps it,
        // cut off from this list.
        records[record->Id()] = record;
    }
}

template <typename T>
std::shared_ptr<T> CopyRatings(const std::shared_ptr<T>& record) {
    return record ? std::make_shared<T>(*record) : nullptr;
}

/// The three kinds of ratings in the order of the file, for writing (the maps const) and reading alike.
template <typename Batting, typename Pitching, typename Fielding, typename Fields>
void ListRatingsListFields(Batting& batting, Pitching& pitching, Fielding& fielding, Fields& fields) {
    // Only the three maps are listed, so the version strings and the identity are not part of a
    // save.
    fields.Map("a"_id, "b"_id, batting);
    fields.Map("c"_id, "d"_id, pitching);
    fields.Map("e"_id, "f"_id, fielding);
}

}  // namespace

void ZarvoPlayerAttributesList::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListRatingsListFields(_batting, _pitching, _fielding, fields);
}

void ZarvoPlayerAttributesList::DeserializeFromBuffer(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListRatingsListFields(_batting, _pitching, _fielding, fields);
    RatingsRevision::Changed();
}

void ZarvoPlayerAttributesList::AddBattingAttributes(const std::shared_ptr<BattingAttributes>& attributes) {
    AddRatings(_batting, attributes);
    RatingsRevision::Changed();
}

void ZarvoPlayerAttributesList::AddPitchingAttributes(const std::shared_ptr<PitchingAttributes>& attributes) {
    AddRatings(_pitching, attributes);
    RatingsRevision::Changed();
}

void ZarvoPlayerAttributesList::AddFieldingAttributes(const std::shared_ptr<FieldingAttributes>& attributes) {
    AddRatings(_fielding, attributes);
    RatingsRevision::Changed();
}

void ZarvoPlayerAttributesList::AddCopiesFrom(const ZarvoPlayerAttributesList& source, int playerId) {
    // A kind missing from `source` comes through as null and is skipped, so a record of that kind
    // already held here stays. For a batter with no pitching record, two records are added and the
    // pitching map is untouched.
    AddBattingAttributes(CopyRatings(source.GetBattingAttributes(playerId)));
    AddPitchingAttributes(CopyRatings(source.GetPitchingAttributes(playerId)));
    AddFieldingAttributes(CopyRatings(source.GetFieldingAttributes(playerId)));
}

bool ZarvoPlayerAttributesList::HasValidAttributes(int id, eZarvoTeamPosition position) const {
    // Batting and fielding are asked of everyone, pitching only where `position` is a pitcher's: a
    // catcher passes with two records, a starting pitcher needs all three.
    return _batting.contains(id) && _fielding.contains(id) &&
           (!ZarvoTeamPositionExt::IsPitcher(position) || _pitching.contains(id));
}

void ZarvoPlayerAttributesList::Clear() {
    _batting.clear();
    _pitching.clear();
    _fielding.clear();
    RatingsRevision::Changed();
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

// Initialised for its effect: the call registers this type among the saved record kinds.
const bool kRatingsListSaved = SavedRecordKinds::Add<ZarvoPlayerAttributesList>();

}  // namespace game
