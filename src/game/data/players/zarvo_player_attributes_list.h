/*
 * Holds a pool's ratings as shared records, one map for each kind, and hands them out by player
 * id. A player may have a record in one map and none in another, so each look-up can come back
 * empty by itself. The list's identity and the global revision together tell a caching reader
 * whether its results still hold.
 */
#pragma once

#include "game/data/players/player_attributes.h"
#include "game/data/players/positions.h"
#include "game/data/players/ratings_revision.h"
#include "game/data/record_map.h"

namespace game {

/// The ratings of a pool of players: the database's, or a franchise's.
class ZarvoPlayerAttributesList : public IBufferSerializable, public IBufferDeserializable {
public:
    static constexpr std::string_view kTypeName = "Game.ZarvoPlayerAttributesList";

    void SerializeToBuffer(IBufferSerializer& writer) const override;
    void DeserializeFromBuffer(IBufferDeserializer& reader) override;

    void SetVersion(std::string version) { _version = std::move(version); }
    void SetVersion_PY(std::string version) { _version_PY = std::move(version); }

    // The maps are const but their records are not: editing a record reached through them changes
    // this pool's rating without advancing the revision here.
    const RecordMap<BattingAttributes>& BattingAttributesDict() const { return _batting; }
    const RecordMap<PitchingAttributes>& PitchingAttributesDict() const { return _pitching; }
    const RecordMap<FieldingAttributes>& FieldingAttributesDict() const { return _fielding; }

    void AddBattingAttributes(const std::shared_ptr<BattingAttributes>& attributes);
    void AddPitchingAttributes(const std::shared_ptr<PitchingAttributes>& attributes);
    void AddFieldingAttributes(const std::shared_ptr<FieldingAttributes>& attributes);
    /// Adds copies of a player's records in `source`, so that a career attached to them stays out of `source`.
    void AddCopiesFrom(const ZarvoPlayerAttributesList& source, int playerId);

    // These share ownership, so the record outlives its removal from the list; null for an absent
    // id.
    std::shared_ptr<BattingAttributes> GetBattingAttributes(int id) const { return FindRecord(_batting, id); }
    std::shared_ptr<PitchingAttributes> GetPitchingAttributes(int id) const { return FindRecord(_pitching, id); }
    std::shared_ptr<FieldingAttributes> GetFieldingAttributes(int id) const { return FindRecord(_fielding, id); }
    // Bare pointers, null for an absent id, good only while the list or another holder keeps the
    // record.
    const BattingAttributes* FindBattingAttributes(int id) const { return RecordOrNull(_batting, id); }
    const PitchingAttributes* FindPitchingAttributes(int id) const { return RecordOrNull(_pitching, id); }
    // Adding or clearing leaves this value as it is and shows in `RatingsRevision` instead, so a
    // cache has to compare both.
    std::uint64_t Identity() const { return _identity.Value(); }
    bool HasValidAttributes(int id, eZarvoTeamPosition position) const;

    void Clear();
    void Dump() const;
    void Dump(int id) const;

private:
    std::string _version;
    std::string _version_PY;
    RecordMap<BattingAttributes> _batting;
    RecordMap<PitchingAttributes> _pitching;
    RecordMap<FieldingAttributes> _fielding;
    // Copying the list copies the pointers, so both lists share their records, but the copy gets
    // an identity of its own.
    ListIdentity _identity;
};

}  // namespace game
