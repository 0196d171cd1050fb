#include "game/season/standings/win_loss_record.h"

#include <tuple>

#include "game/season/season_enums.h"

namespace game {

namespace {

template <class T>
int OrderOf(const T& first, const T& second) {
    return static_cast<int>(second < first) - static_cast<int>(first < second);
}

int ReadGameCount(IBufferDeserializer& reader, FieldId id) {
    return reader.ReadInRange(id, 0, SeasonTypeExt::GetLength(eSeasonType::Full, true));
}

}  // namespace

WinLossRecord::WinLossRecord(IBufferDeserializer& reader)
    : _wins(ReadGameCount(reader, "a"_id)),
      _losses(ReadGameCount(reader, "b"_id)),
      _homeWins(ReadGameCount(reader, "c"_id)),
      _homeLosses(ReadGameCount(reader, "d"_id)) {}

void WinLossRecord::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _wins);
    writer.Write("b"_id, _losses);
    writer.Write("c"_id, _homeWins);
    writer.Write("d"_id, _homeLosses);
}

float WinLossRecord::WinPercentage() const {
    return GamesPlayed() == 0 ? 0.0f : static_cast<float>(_wins) / static_cast<float>(GamesPlayed());
}

float WinLossRecord::GetGamesBehind(const WinLossRecord& leading, const WinLossRecord& trailing) {
    return static_cast<float>(leading._wins - trailing._wins + trailing._losses - leading._losses) * 0.5f;
}

int WinLossRecord::GetEliminationNumber(const WinLossRecord& leading, const WinLossRecord& trailing, int seasonLength) {
    return seasonLength - trailing._losses - leading._wins + 1;
}

int WinLossRecord::CompareTo(const WinLossRecord& other) const {
    return OrderOf(std::tuple(WinPercentage(), _wins, -_losses),
                   std::tuple(other.WinPercentage(), other._wins, -other._losses));
}

int WinLossRecord::CompareTo(const WinLossRecord& other, const WinLossRecord& leader) const {
    return OrderOf(GetGamesBehind(*this, leader), GetGamesBehind(other, leader));
}

int WinLossRecord::Compare(const TeamRecordPair& club, const TeamRecordPair& other, eTeam userTeam) {
    if (const int order = club.second.CompareTo(other.second); order != 0) {
        return order;
    }
    const auto tieBreak = [&](eTeam team) { return std::pair(team == userTeam, -engine::ToInt(team)); };
    return OrderOf(tieBreak(club.first), tieBreak(other.first));
}

}  // namespace game
