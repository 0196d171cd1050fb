/*
 * Keeps one club's whole roster: its lineups, pitching staff, optional reserves, minors and three
 * disabled lists, and answers who stands where. Each lineup is a single list whose first
 * `kRequiredFielders` entries are the batters and whose remainder is the bench, so a player's role
 * follows from his index alone. Most readers filter copies or views of these lists. `Refill`
 * replaces the contents as a whole, while `AddPlayer` and `RemovePlayer` change them a man at a
 * time.
 */
#include "game/data/roster/complete_roster_data.h"

#include <algorithm>

#include "framework/core/log.h"
#include "game/data/roster/roster_lookup.h"

namespace game {

CompleteRosterData::CompleteRosterData(eTeam team) : _team(team) {}

CompleteRosterData::CompleteRosterData(eTeam team, const LineupArray& lineups,
                                       std::span<const ZarvoTeam::PitcherInfo> pitchers, const Ids* reserves,
                                       const Ids& minors, const Ids& dl7Day, const Ids& dl10Day, const Ids& dl60Day,
                                       const RosterAreas& rosterAreas)
    : _team(team) {
    // Pointers into the caller's lineups, used only during the call below, which copies what they
    // point to.
    LineupSources sources{};
    for (std::size_t order = 0; order < lineups.size(); ++order) {
        sources[order] = &lineups[order];
    }
    Refill(team, sources, pitchers, reserves, minors, dl7Day, dl10Day, dl60Day, rosterAreas);
}

void CompleteRosterData::Refill(eTeam team, const LineupSources& lineups,
                                std::span<const ZarvoTeam::PitcherInfo> pitchers, const Ids* reserves,
                                const Ids& minors, const Ids& dl7Day, const Ids& dl10Day, const Ids& dl60Day,
                                const RosterAreas& rosterAreas) {
    _team = team;
    for (std::size_t order = 0; order < _lineups.size(); ++order) {
        // Every source is dereferenced, so there must be a lineup for each order, an empty one if
        // need be.
        _lineups[order] = *lineups[order];
    }
    // Emptied before `pitchers` is read, so that span must not look into this roster's own staff.
    _pitchers.clear();
    _pitchers.reserve(pitchers.size());
    for (const ZarvoTeam::PitcherInfo& pitcher : pitchers) {
        _pitchers.push_back(pitcher.Clone());
    }
    // Null means a roster that has no reserves list, which is not the same as an empty one:
    // `AddPlayer` refuses the first and fills the second.
    if (reserves == nullptr) {
        _reserves.reset();
    } else if (_reserves) {
        *_reserves = *reserves;
    } else {
        _reserves.emplace(*reserves);
    }
    _minors = minors;
    _DL_7Day = dl7Day;
    _DL_10Day = dl10Day;
    _DL_60Day = dl60Day;
    _OriginalRosterArea = rosterAreas;
}

CompleteRosterData::Lineup CompleteRosterData::Batters(eDatabaseLineupOrder order, bool includePitcherSlot) const {
    // Only the places of the batters are copied; the bench behind them is not.
    const Lineup& lineup = _lineups.at(engine::ToInt(order));
    Lineup batters(lineup.begin(), lineup.begin() + std::min<std::size_t>(lineup.size(), ZarvoTeam::kRequiredFielders));
    if (!includePitcherSlot) {
        // With the pitcher's slot dropped the result can be shorter than `kRequiredFielders`, and
        // the places after the slot move up by one.
        std::erase_if(batters, [](const auto& entry) { return entry.PlayerId == ZarvoTeam::kPitcherBatterEntryId; });
    }
    return batters;
}

CompleteRosterData::Lineup CompleteRosterData::Bench(eDatabaseLineupOrder order) const {
    const std::span<const ZarvoTeam::LineupEntry> bench = BenchOf(order);
    return {bench.begin(), bench.end()};
}

// A view into the stored lineup, valid only until that lineup is changed.
std::span<const ZarvoTeam::LineupEntry> CompleteRosterData::BenchOf(eDatabaseLineupOrder order) const {
    const Lineup& lineup = _lineups.at(engine::ToInt(order));
    // The limit keeps the offset inside the span: a lineup shorter than the batters' places gives
    // an empty bench.
    return std::span(lineup).subspan(std::min<std::size_t>(lineup.size(), ZarvoTeam::kRequiredFielders));
}

// The closer counts as a starter here and as a reliever in `Relief` unless excluded. With `false`
// he is in both lists, with `true` in neither; to split the staff without overlap, pass `true` to
// one and `false` to the other.
CompleteRosterData::Staff CompleteRosterData::Starters(bool excludeCloser) const {
    Staff starters = _pitchers;
    std::erase_if(starters, [excludeCloser](const ZarvoTeam::PitcherInfo& pitcher) {
        return pitcher.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition ||
               (excludeCloser && pitcher.RotationPosition == ZarvoTeam::kCloserPitcherRotationPosition);
    });
    return starters;
}

CompleteRosterData::Staff CompleteRosterData::Relief(bool excludeCloser) const {
    Staff relievers = _pitchers;
    std::erase_if(relievers, [excludeCloser](const ZarvoTeam::PitcherInfo& pitcher) {
        return pitcher.RotationPosition != ZarvoTeam::kReliefPitcherRotationPosition &&
               (excludeCloser || pitcher.RotationPosition != ZarvoTeam::kCloserPitcherRotationPosition);
    });
    return relievers;
}

CompleteRosterData::Lineup CompleteRosterData::Bench(bool excludeMixed) const {
    Lineup bench;
    for (const eDatabaseLineupOrder order : kLineupOrders) {
        for (const auto& entry : BenchOf(order)) {
            // A man on several benches is listed once, with the entry from the first lineup that
            // has him. One who sits in one lineup but bats in another is mixed: kept by default of
            // the flag being false, dropped when it is true.
            if (roster::IndexOfPlayer(bench, entry.PlayerId) < 0 && !(excludeMixed && IsBatter(entry.PlayerId))) {
                bench.push_back(entry);
            }
        }
    }
    return bench;
}

bool CompleteRosterData::IsBatter(eDatabaseLineupOrder lineupType, int playerId) const {
    const int index = roster::IndexOfPlayer((*this)[lineupType], playerId);
    // The pitcher's slot stands for no particular player, so its id is never a batter. A man found
    // at `kRequiredFielders` or beyond is on the bench.
    return playerId != ZarvoTeam::kPitcherBatterEntryId && index >= 0 && index < ZarvoTeam::kRequiredFielders;
}

bool CompleteRosterData::IsBatter(int playerId) const {
    return std::ranges::any_of(kLineupOrders, [&](eDatabaseLineupOrder order) { return IsBatter(order, playerId); });
}

const CompleteRosterData::Ids& CompleteRosterData::ReserveIds() const {
    // Lets a reference be returned when there is no reserves list; callers then see an empty one
    // and cannot tell the two apart.
    static const Ids kNobody;
    return _reserves ? *_reserves : kNobody;
}

const CompleteRosterData::Ids* CompleteRosterData::operator[](eDLType list) const {
    switch (list) {
        case eDLType::DL_7_Day:
            return &_DL_7Day;
        case eDLType::DL_10_Day:
            return &_DL_10Day;
        case eDLType::DL_60_Day:
            return &_DL_60Day;
        default:
            // Any value but the three lists gives null, so a caller passing some other value has
            // to check.
            return nullptr;
    }
}

CompleteRosterData::Players CompleteRosterData::ReserveBatters() const {
    return roster::PlayersWhere(ReserveIds(), [](const PlayerData& player) {
        return !ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition());
    });
}

CompleteRosterData::Players CompleteRosterData::ReservePitchers() const {
    return roster::PlayersWhere(ReserveIds(), [](const PlayerData& player) {
        return ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition());
    });
}

CompleteRosterData::Players CompleteRosterData::ReserveStarters() const {
    return roster::PlayersWhere(ReserveIds(), [](const PlayerData& player) {
        // Goes by natural position, because the reserves are bare ids with no rotation place to
        // read.
        return player.NaturalPosition() == eZarvoTeamPosition::StartingPitcher;
    });
}

CompleteRosterData::Players CompleteRosterData::ReserveRelief() const {
    return roster::PlayersWhere(ReserveIds(), [](const PlayerData& player) {
        return player.NaturalPosition() == eZarvoTeamPosition::ReliefPitcher;
    });
}

CompleteRosterData::Players CompleteRosterData::ReserveByPosition(eZarvoTeamPosition goal,
                                                                  ePositionMatchQuality goalQuality) const {
    return roster::PlayersWhere(
        ReserveIds(), [=](const PlayerData& player) { return roster::PlainMatch(player, goal, goalQuality); });
}

bool CompleteRosterData::HasInjuries() const {
    return !_DL_7Day.empty() || !_DL_10Day.empty() || !_DL_60Day.empty() || Query.HasInjured();
}

void CompleteRosterData::AddPlayer(int playerId) {
    // Without a reserves list the roster is left unchanged and the call only logs. Otherwise the
    // man joins the reserves alone, with no place in a lineup or on the staff.
    if (!_reserves) {
        framework::Log::Warning("AddPlayer but classic roster has no reserves list. {0}", playerId);
        return;
    }
    _reserves->push_back(playerId);
}

void CompleteRosterData::RemovePlayer(int playerId) {
    // Serves the staff and the lineups alike, as the entries of both carry a `PlayerId`; a list
    // without the player is left alone.
    const auto removeRecord = [playerId](auto& records) {
        if (const int index = roster::IndexOfPlayer(records, playerId); index >= 0) {
            // Erasing closes the gap. When a batter goes, everyone behind him moves up one index,
            // so the first man of the bench, at `kRequiredFielders`, now falls among the batters.
            records.erase(records.begin() + index);
        }
    };
    if (_reserves) {
        roster::RemoveFirst(*_reserves, playerId);
    }
    roster::RemoveFirst(_minors, playerId);
    removeRecord(_pitchers);
    std::ranges::for_each(_lineups, removeRecord);
    for (const eDLType list : kDisabledLists) {
        roster::RemoveFirst(*(*this)[list], playerId);
    }
    // `Forget` needs the player's record, not just his id. For an id that the look-up does not
    // know, the lists above are still cleared of him but his original area stays.
    if (const PlayerPtr player = roster::Player(playerId)) {
        _OriginalRosterArea.Forget(*player);
    }
}

std::string CompleteRosterData::ToString() const {
    // The reserves are named only when the list exists, so a count of 0 means an empty list and no
    // mention means none.
    const std::string reserves = _reserves ? fmt::format(" Reserves: {}", _reserves->size()) : std::string();
    return fmt::format("{} Pitchers: {}{} Minors: {} DLs: {}/{} RAs: {}", _team, _pitchers.size(), reserves,
                       _minors.size(), _DL_10Day.size(), _DL_60Day.size(), _OriginalRosterArea.Count());
}

}  // namespace game
