/*
 * Saves win-loss records and ranks clubs by them, with the rankings all reduced to one three-way
 * comparison.
 */
#include "game/season/standings/win_loss_record.h"

#include <tuple>

#include "game/data/season_enums.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

namespace {

// Gives 1, 0 or -1 using nothing but the less-than operator, so it works for floats, pairs and
// tuples alike.
template <class T>
int OrderOf(const T& first, const T& second) {
    return static_cast<int>(second < first) - static_cast<int>(first < second);
}

}  // namespace

template <typename Self, typename Fields>
void WinLossRecord::ListFields(Self& self, Fields& fields) {
    const int mostGames = SeasonTypeExt::GetLength(eSeasonType::Full, true);
    fields.InRange("a"_id, self._wins, 0, mostGames);
    fields.InRange("b"_id, self._losses, 0, mostGames);
    fields.InRange("c"_id, self._homeWins, 0, mostGames);
    fields.InRange("d"_id, self._homeLosses, 0, mostGames);
}

WinLossRecord::WinLossRecord(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

void WinLossRecord::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

float WinLossRecord::WinPercentage() const {
    // Without the test, a club yet to play would give 0/0, a NaN that breaks the ordering in
    // CompareTo.
    return GamesPlayed() == 0 ? 0.0f : static_cast<float>(_wins) / static_cast<float>(GamesPlayed());
}

float WinLossRecord::GetGamesBehind(const WinLossRecord& leading, const WinLossRecord& trailing) {
    // A 90-60 leader and an 85-65 club give (5 + 5) * 0.5 = 5 games.
    return static_cast<float>(leading._wins - trailing._wins + trailing._losses - leading._losses) * 0.5f;
}

int WinLossRecord::GetEliminationNumber(const WinLossRecord& leading, const WinLossRecord& trailing, int seasonLength) {
    // In a season of 162, a leader with 90 wins and a rival with 70 losses give 162 - 70 - 90 + 1
    // = 3.
    return seasonLength - trailing._losses - leading._wins + 1;
}

int WinLossRecord::CompareTo(const WinLossRecord& other) const {
    // At equal percentages more wins rank higher, then fewer losses: 10-10 beats 5-5, and 0-0
    // beats 0-5.
    return OrderOf(std::tuple(WinPercentage(), _wins, -_losses),
                   std::tuple(other.WinPercentage(), other._wins, -other._losses));
}

int WinLossRecord::CompareTo(const WinLossRecord& other, const WinLossRecord& leader) const {
    // The leader is passed as the trailing record, so a club five games back scores -5 and beats
    // one at -10.
    return OrderOf(GetGamesBehind(*this, leader), GetGamesBehind(other, leader));
}

int WinLossRecord::Compare(const TeamRecordPair& club, const TeamRecordPair& other, eTeam userTeam) {
    if (const int order = club.second.CompareTo(other.second); order != 0) {
        return order;
    }
    // True sorts above false, and negating the club number makes the lower one rank higher.
    const auto tieBreak = [&](eTeam team) { return std::pair(team == userTeam, -engine::ToInt(team)); };
    return OrderOf(tieBreak(club.first), tieBreak(other.first));
}

const bool kWinLossRecordSaved = SavedRecordKinds::Add<WinLossRecord>();

}  // namespace game
