#pragma once

#include <optional>
#include <span>

#include "game/data/teams/zarvo_team.h"

namespace game {

class ClubPlayers;

/// One side's roster for one match. It is a copy: changing it leaves the club as it was.
class TeamRoster {
public:
    using Lineup = std::vector<ZarvoTeam::LineupEntry>;
    using Staff = std::vector<ZarvoTeam::PitcherInfo>;
    using Ids = std::vector<int>;

    TeamRoster(eTeam team, Lineup fielders, const Staff& pitchers, std::optional<Ids> reserves, Ids minors, Ids dl7Day,
               Ids dl10Day, Ids dl60Day);
    /// Becomes the roster that the constructor would make of the same, without a reserve where `reserves` is null,
    /// in the room its lists have: a simulated game makes one of each club's rosters.
    void Refill(eTeam team, const Lineup& fielders, std::span<const ZarvoTeam::PitcherInfo> pitchers,
                const Ids* reserves, const Ids& minors, const Ids& dl7Day, const Ids& dl10Day, const Ids& dl60Day);

    eTeam Team() const { return _team; }
    /// The first nine bat; the rest are the bench.
    Lineup& Fielders() { return _fielders; }
    const Lineup& Fielders() const { return _fielders; }
    Staff& Pitchers() { return _pitchers; }
    const Staff& Pitchers() const { return _pitchers; }
    /// A 16-man roster has none.
    std::optional<Ids>& Reserves() { return _reserves; }
    const std::optional<Ids>& Reserves() const { return _reserves; }
    const Ids& Minors() const { return _minors; }
    const Ids& Dl_7Day() const { return _dl7Day; }
    const Ids& Dl_10Day() const { return _dl10Day; }
    const Ids& Dl_60Day() const { return _dl60Day; }

    void FixFieldersInBullpen();
    void FixPitchersOnBench();
    /// The same, with the men found among the club's kept men.
    void FixFieldersInBullpen(ClubPlayers& players);
    void FixPitchersOnBench(ClubPlayers& players);
    bool HasPlayer(int playerId) const;

    void ConvertLineupToOnlineData(std::string& positions, std::string& playerIds) const;
    /// Throws `std::invalid_argument`, and changes nothing, unless the texts pair valid positions with known players.
    void UpdateLineupFromOnlineData(std::string_view positions, std::string_view playerIds);

    void Dump(eRosterType rosterType) const;
    std::string ToString() const;

private:
    void MoveFieldersOutOfBullpen(ClubPlayers* players);
    void MovePitchersOffBench(ClubPlayers* players);

    eTeam _team;
    Lineup _fielders;
    Staff _pitchers;
    std::optional<Ids> _reserves;
    Ids _minors;
    Ids _dl7Day;
    Ids _dl10Day;
    Ids _dl60Day;
};

}  // namespace game
