#pragma once

#include <optional>

#include "game/data/zarvo_team.h"

namespace game {

/// The order of a club's four lineups. "NL" has no designated hitter; the hand is the opposing starter's.
ENGINE_ENUM(eDatabaseLineupOrder, NL_RightHanded = 0, FIRST = 0, NL_LeftHanded, AL_RightHanded, AL_LeftHanded, Count);

/// An editable copy of a club's roster for one roster size. Nothing reaches the club until it is written back.
// TODO(roster): the query and move objects, the remaining views, the changes and the injury handling.
class CompleteRosterData {
public:
    using Lineup = std::vector<ZarvoTeam::LineupEntry>;
    using LineupArray = std::array<Lineup, static_cast<int>(eDatabaseLineupOrder::Count)>;
    using Staff = std::vector<ZarvoTeam::PitcherInfo>;
    using Ids = std::vector<int>;
    using Players = std::vector<std::shared_ptr<PlayerData>>;

    CompleteRosterData(eTeam team, LineupArray lineups, const Staff& pitchers, std::optional<Ids> reserves, Ids minors,
                       Ids dl7Day, Ids dl10Day, Ids dl60Day, RosterAreas rosterAreas);

    eTeam Team() const { return _team; }
    const LineupArray& Lineups() const { return _lineups; }
    const Staff& Pitchers() const { return _pitchers; }
    const std::optional<Ids>& Reserves() const { return _reserves; }
    const Ids& Minors() const { return _minors; }
    const Ids& DL_7Day() const { return _DL_7Day; }
    const Ids& DL_10Day() const { return _DL_10Day; }
    const Ids& DL_60Day() const { return _DL_60Day; }
    const RosterAreas& OriginalRosterArea() const { return _OriginalRosterArea; }

    Lineup Batters(eDatabaseLineupOrder order, bool includePitcherSlot) const;
    Lineup Bench(eDatabaseLineupOrder order) const;
    Staff Starters(bool excludeCloser) const;
    Staff Relief(bool excludeCloser) const;
    Players ReserveBatters() const;
    Players ReservePitchers() const;

private:
    Players ReservePlayers(bool pitchers) const;

    eTeam _team;
    LineupArray _lineups;
    Staff _pitchers;
    std::optional<Ids> _reserves;
    Ids _minors;
    Ids _DL_7Day;
    Ids _DL_10Day;
    Ids _DL_60Day;
    RosterAreas _OriginalRosterArea;
};

}  // namespace game
