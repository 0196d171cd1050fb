/*
 * Describes a player's place on a roster and keeps the queue of displaced players waiting for a
 * new one. RosterAreaQ holds one list per area: Push appends at the back, and TryPop takes from
 * the front of the first area that can serve, walking kAreasLowToHigh. OrderInverse mirrors each
 * rank through Invert, so one table serves both directions, and Elements follows the same walk
 * without removing anybody.
 */
#include "game/data/roster/player_areas.h"

#include "game/data/roster/roster_lookup.h"

namespace game {
namespace {

constexpr std::array kAreasLowToHigh = {eRosterArea::Minors, eRosterArea::Reserve, eRosterArea::Bench,
                                        eRosterArea::Starter};

}  // namespace

bool RosterAreaExt::IsValid(eRosterArea area) {
    return area >= eRosterArea::Minors && area <= eRosterArea::Starter;
}

// Mirrors the ranking, so Minors trades with Starter and Reserve with Bench. This relies on the
// areas being numbered upwards from zero without gaps; an invalid area comes back unchanged.
eRosterArea RosterAreaExt::Invert(eRosterArea area) {
    return IsValid(area) ? static_cast<eRosterArea>(engine::ToInt(eRosterArea::Starter) - engine::ToInt(area)) : area;
}

// Both end markers, None and COUNT, are excluded.
bool RosterChangeReasonExt::IsValid(eRosterChangeReason reason) {
    return reason > eRosterChangeReason::None && reason < eRosterChangeReason::COUNT;
}

PlayerAreas::PlayerAreas(PlayerPtr player, eRosterArea areaOriginal, eZarvoTeamPosition position, eDH dhType,
                         int rotation, eRosterArea areaOther)
    : Player(std::move(player)),
      AreaOriginal(areaOriginal),
      AreaOther(areaOther),
      Position(position),
      DHType(dhType),
      Rotation(rotation) {}

PlayerAreas PlayerAreas::FromPitcher(const ZarvoTeam::PitcherInfo& info, PlayerPtr pitcher, eRosterArea originalArea,
                                     eRosterArea areaOther) {
    const eZarvoTeamPosition position = ZarvoTeamPositionExt::GetPitcherPosition(info.RotationPosition);
    return {std::move(pitcher), originalArea, position, eDH::No, info.RotationPosition, areaOther};
}

std::pair<int, PlayerAreas> PlayerAreas::ToPair(const ZarvoTeam::PitcherInfo& info, PlayerPtr pitcher,
                                                eRosterArea originalArea, eRosterArea areaOther) {
    // The key is read from the staff entry and not from the player, so moving the pointer in the
    // same expression cannot affect it.
    return {info.PlayerId, FromPitcher(info, std::move(pitcher), originalArea, areaOther)};
}

std::string PlayerAreas::ToString() const {
    return fmt::format("{} {}/{} {}/{} dh: {}", roster::Text(Player), AreaOriginal, AreaOther, Position, Rotation,
                       DHType);
}

std::string RosterAreaQEnumeratorType::ToString() const {
    return fmt::format("{}/{} {}", Area, IteratorIdx, roster::Text(Player));
}

int RosterAreaQ::Count() const {
    std::size_t count = 0;
    for (const PlayerList& bucket : Data) {
        count += bucket.size();
    }
    return static_cast<int>(count);
}

bool RosterAreaQ::TryPop(eRosterArea& area, PlayerPtr& player) {
    for (const eRosterArea rank : kAreasLowToHigh) {
        // The caller's area is overwritten during the search, even when nothing is found; a failed
        // call ends with None and a null player.
        area = OrderInverse ? RosterAreaExt::Invert(rank) : rank;
        PlayerList& bucket = (*this)[area];
        if (!bucket.empty() && bucket.front()) {
            player = bucket.front();
            bucket.erase(bucket.begin());
            return true;
        }
    }
    area = eRosterArea::None;
    player = nullptr;
    return false;
}

eRosterArea RosterAreaQ::Remove(int playerId) {
    eRosterArea lowest = eRosterArea::None;
    for (const eRosterArea area : kAreasLowToHigh) {
        // The walk goes on after the first hit, so the player leaves every area. If he waits in
        // both Reserve and Starter, both entries go and Reserve is returned, whatever OrderInverse
        // says.
        if (RemoveArea(playerId, area) > 0 && lowest == eRosterArea::None) {
            lowest = area;
        }
    }
    return lowest;
}

int RosterAreaQ::RemoveArea(int playerId, eRosterArea area) {
    // Erases duplicates too and returns how many entries went; null entries are skipped and stay.
    return static_cast<int>(std::erase_if(
        (*this)[area], [playerId](const PlayerPtr& player) { return player && player->Id() == playerId; }));
}

void RosterAreaQ::AddRange(const RosterAreas& other) {
    for (const auto& [playerId, area] : other.Areas()) {
        Push(area, roster::Player(playerId));
    }
}

RosterAreaQEnumeratorType RosterAreaQ::ElementAt(eRosterArea area, int index) const {
    // A bad index throws, a negative one included, since the cast turns it into a huge value.
    return {area, index, (*this)[area].at(static_cast<std::size_t>(index))};
}

std::vector<RosterAreaQEnumeratorType> RosterAreaQ::Elements() const {
    std::vector<RosterAreaQEnumeratorType> elements;
    for (const eRosterArea rank : kAreasLowToHigh) {
        const eRosterArea area = OrderInverse ? RosterAreaExt::Invert(rank) : rank;
        for (int index = 0; index < std::ssize((*this)[area]); ++index) {
            elements.push_back(ElementAt(area, index));
        }
    }
    return elements;
}

}  // namespace game
