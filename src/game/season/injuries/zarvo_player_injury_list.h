#pragma once

#include "game/data/injuries/team_player_injuries.h"
#include "game/data/record_map.h"

namespace game {

/// The current injuries of the whole league in a season or a postseason, at most one for each player.
class ZarvoPlayerInjuryList : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.ZarvoPlayerInjuryList";

    ZarvoPlayerInjuryList() = default;
    explicit ZarvoPlayerInjuryList(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    int Count() const { return static_cast<int>(_injuries.size()); }
    const RecordMap<PlayerInjury>& Records() const { return _injuries; }
    std::vector<int> GetPlayerIdCollection() const { return RecordIds(_injuries); }
    std::shared_ptr<PlayerInjury> GetInjury(int playerId) const { return FindRecord(_injuries, playerId); }
    void SetInjury(const std::shared_ptr<PlayerInjury>& injury) { _injuries[injury->Id()] = injury; }
    std::shared_ptr<PlayerInjury> ClearInjury(int playerId) { return TakeRecord(_injuries, playerId); }
    void Clear();

    /// Gives the ids of the players who were healthy before.
    std::vector<int> UpdateFromGame(const InjuryRecords& gameInjuries);

    std::string ToString() const { return "Count: " + std::to_string(Count()); }
    void Dump() const;

private:
    RecordMap<PlayerInjury> _injuries;
};

}  // namespace game
