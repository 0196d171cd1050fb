#pragma once

#include <utility>

#include "game/data/teams/team.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

class WinLossRecord;

using TeamRecordPair = std::pair<eTeam, WinLossRecord>;

/// A club's wins and losses in one season. Comparisons are positive when the first record ranks higher.
class WinLossRecord : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.WinLossRecord";

    WinLossRecord() = default;
    explicit WinLossRecord(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    int Wins() const { return _wins; }
    void SetWins(int count) { _wins = count; }
    int Losses() const { return _losses; }
    void SetLosses(int count) { _losses = count; }
    int HomeWins() const { return _homeWins; }
    void SetHomeWins(int count) { _homeWins = count; }
    int HomeLosses() const { return _homeLosses; }
    void SetHomeLosses(int count) { _homeLosses = count; }

    int AwayWins() const { return _wins - _homeWins; }
    int AwayLosses() const { return _losses - _homeLosses; }
    int GamesPlayed() const { return _wins + _losses; }
    float WinPercentage() const;

    static float GetGamesBehind(const WinLossRecord& leading, const WinLossRecord& trailing);
    /// 0 or less once the trailing club can no longer catch the leading one.
    static int GetEliminationNumber(const WinLossRecord& leading, const WinLossRecord& trailing, int seasonLength);

    int CompareTo(const WinLossRecord& other) const;
    int CompareTo(const WinLossRecord& other, const WinLossRecord& leader) const;
    /// Ties go to the user's club, then to the lower club number.
    static int Compare(const TeamRecordPair& club, const TeamRecordPair& other, eTeam userTeam);

private:
    /// The fields in the order of the file, for writing (`Self` const) and reading alike.
    template <typename Self, typename Fields>
    static void ListFields(Self& self, Fields& fields);

    int _wins = 0;
    int _losses = 0;
    int _homeWins = 0;
    int _homeLosses = 0;
};

}  // namespace game
