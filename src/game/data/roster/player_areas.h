#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/roster/roster_areas.h"
#include "game/data/roster/roster_enums.h"
#include "game/data/teams/zarvo_team.h"

namespace game {

using PlayerPtr = std::shared_ptr<PlayerData>;
using PlayerList = std::vector<PlayerPtr>;

namespace RosterAreaExt {
bool IsValid(eRosterArea area);
eRosterArea Invert(eRosterArea area);
}  // namespace RosterAreaExt

/// One player's place on a roster, as a query found it.
struct PlayerAreas {
    PlayerAreas(PlayerPtr player, eRosterArea areaOriginal, eZarvoTeamPosition position, eDH dhType, int rotation,
                eRosterArea areaOther);

    static PlayerAreas FromPitcher(const ZarvoTeam::PitcherInfo& info, PlayerPtr pitcher, eRosterArea originalArea,
                                   eRosterArea areaOther);
    static std::pair<int, PlayerAreas> ToPair(const ZarvoTeam::PitcherInfo& info, PlayerPtr pitcher,
                                              eRosterArea originalArea, eRosterArea areaOther);
    std::string ToString() const;

    PlayerPtr Player;
    eRosterArea AreaOriginal;  // Where he belongs.
    eRosterArea AreaOther;     // Where a candidate for a move is now.
    eZarvoTeamPosition Position;
    eDH DHType;
    int Rotation;
};

/// One waiting player: the area he belongs to, and how many of that area are ahead of him.
struct RosterAreaQEnumeratorType {
    std::string ToString() const;

    eRosterArea Area = eRosterArea::None;
    int IteratorIdx = 0;
    PlayerPtr Player;
};

/// Displaced players waiting for a place, served by the rank of their area and then in order of arrival.
class RosterAreaQ {
public:
    explicit RosterAreaQ(bool orderLowToHigh) : OrderInverse(!orderLowToHigh) {}

    /// Throws for anything but the four real areas.
    PlayerList& operator[](eRosterArea area) { return Data.at(static_cast<std::size_t>(area)); }
    const PlayerList& operator[](eRosterArea area) const { return Data.at(static_cast<std::size_t>(area)); }

    int Count() const;
    void Push(eRosterArea area, PlayerPtr player) { (*this)[area].push_back(std::move(player)); }
    bool TryPop(eRosterArea& area, PlayerPtr& player);
    /// The lowest area that held him.
    eRosterArea Remove(int playerId);
    int RemoveArea(int playerId, eRosterArea area);
    void Clear() { Data = {}; }
    void ClearArea(eRosterArea area) { (*this)[area].clear(); }
    void AddRange(const RosterAreas& other);
    RosterAreaQEnumeratorType ElementAt(eRosterArea area, int index) const;
    /// Everyone, in the order in which they would be served.
    std::vector<RosterAreaQEnumeratorType> Elements() const;

    bool OrderInverse;
    std::array<PlayerList, static_cast<std::size_t>(eRosterArea::Count)> Data;
};

ENGINE_ENUM(eRosterChangeReason, None = -1, ReplacementForUnjuredDL, MakeRoomForPlayerComingOffOfDL,
            PutStarterBackIntoLineup, MakeRoomOn25ManRoster, MakeRoomOn40ManRoster, COUNT);

namespace RosterChangeReasonExt {
bool IsValid(eRosterChangeReason reason);
}  // namespace RosterChangeReasonExt

/// The record of one roster change. The repairs pass lists of these on and add nothing to them.
struct RosterChangeInfo {
    eRosterChangeReason why{};
};

using RosterChanges = std::vector<RosterChangeInfo>;

}  // namespace game
