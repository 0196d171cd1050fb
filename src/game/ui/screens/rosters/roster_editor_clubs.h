#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/roster_type.h"
#include "game/data/teams/team.h"

namespace game {

class CompleteRosterData;

/// The editable copies of the thirty clubs' full rosters that a roster editor works on. Nothing reaches a stored club
/// before `Save`; dropping the copies drops every edit.
class RosterEditorClubs {
public:
    /// One exchange of players between two clubs, remembered so that the smaller lineups follow it on saving.
    struct Exchange {
        eTeam firstTeam;
        int firstPlayer;
        eTeam secondTeam;
        int secondPlayer;
    };

    /// Copies every club of the given variant of the database.
    void Cache(eRosterType rosterType);
    bool IsCached() const { return !_copies.empty(); }
    eRosterType RosterType() const { return _rosterType; }
    CompleteRosterData& Of(eTeam team) const;
    std::string NameOf(eTeam team) const;

    void NoteExchange(const Exchange& exchange) { _exchanges.push_back(exchange); }
    /// The club lost its closer: saving chooses a new one.
    void NoteNewCloserNeeded(eTeam team) { _newClosersRequired.insert(team); }

    /// Writes all thirty copies back into their stored clubs, and the clubs into the saved roster of the game mode,
    /// which it then saves; outside a franchise, a postseason or an exhibition the clubs change in memory only.
    void Save();

    /// The club before (-1) or after (+1) this one in name order, wrapping round, and passing over `skip`.
    static eTeam Step(eTeam team, int direction, eTeam skip = eTeam::None);

private:
    std::vector<std::shared_ptr<CompleteRosterData>> _copies;
    std::vector<std::string> _names;
    std::vector<Exchange> _exchanges;
    std::set<eTeam> _newClosersRequired;
    eRosterType _rosterType = eRosterType::Original;
};

}  // namespace game
