/*
 * Builds a club's classic and full roster sets from single players, then checks the full one.
 * AddPitcher and AddActiveFielder offer each player to both sets, in whatever order the players
 * come. PrepareLineups must follow once all are in, since it adds the pitcher's batting entry and
 * sorts the staff that Validate later reads by index. Validate changes no list; it reports what it
 * finds and returns a verdict.
 */
#include <algorithm>
#include <limits>

#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"

namespace game {

void ZarvoTeam::AddPitcher(int playerId, int rotationPosition) {
    _places.Changed();
    const bool isCloser = rotationPosition == kCloserPitcherRotationPosition;
    const bool isStarter = rotationPosition >= 1 && rotationPosition <= kPitchersInRotation;
    if (isCloser || (isStarter && rotationPosition <= kPitchersInRotationClassic)) {
        _classic.pitchers.emplace_back(playerId, rotationPosition);
    }
    // The full set takes every pitcher. A position that is neither the closer's nor a rotation
    // slot is stored as the relief position, so that the sort can tell relievers by one value.
    _full.pitchers.emplace_back(playerId, isCloser || isStarter ? rotationPosition : kReliefPitcherRotationPosition);
}

bool ZarvoTeam::AddFielderToLineup(int playerId, LineupData data, LineupObj& lineup, bool isClassic, bool useDH) {
    if (isClassic && data.LineupOrder > kClassicRosterSize - kClassicRosterPitcherCount) {
        return false;
    }
    // Without a DH the pitcher takes a batting spot, so fielders from that order on move back by
    // one to leave it free for the entry that PrepareLineups adds. If the spot were 9, order 8
    // would stay 8 and order 9 would become 10.
    const bool followsPitcher = !useDH && data.LineupOrder >= kPitcherDefaultLineupPosition;
    lineup.Lineup.emplace_back(playerId, data.LineupOrder + (followsPitcher ? 1 : 0), data.Position);
    return true;
}

void ZarvoTeam::AddActiveFielder(int playerId, std::span<const LineupData, 4> lineupInfo) {
    _places.Changed();
    for (RosterSet* set : {&_classic, &_full}) {
        int placed = 0;
        for (int order = 0; order < kLineupsPerSet; ++order) {
            const bool useDH = order >= kLineupsPerSet / 2;
            placed += AddFielderToLineup(playerId, lineupInfo[order], set->Lineup(order), set == &_classic, useDH);
        }
        if (placed > 0) {
            set->fielders.push_back(playerId);
        }
        // A fielder who got into some lineups of the set but not all stays in fielders and is
        // noted as an error too. One who got into none is in neither list.
        if (placed > 0 && placed < kLineupsPerSet) {
            set->fieldersError.push_back(playerId);
        }
    }
}

void ZarvoTeam::PrepareLineups() {
    _places.Changed();
    for (RosterSet* set : {&_classic, &_full}) {
        // Each run appends another pitcher entry, so this must happen once per build, and before
        // the sort that moves the entry to its spot.
        for (LineupObj& lineup : set->withoutDH) {
            lineup.Lineup.emplace_back(kPitcherBatterEntryId, kPitcherDefaultLineupPosition,
                                       eZarvoTeamPosition::StartingPitcher);
        }
        for (int order = 0; order < kLineupsPerSet; ++order) {
            SortLineupByPosition(set->Lineup(order).Lineup);
        }
        SortPitchersByRotation(set->pitchers);
    }
}

void ZarvoTeam::SortLineupByPosition(std::vector<LineupEntry>& lineup) {
    std::ranges::stable_sort(lineup, {}, &LineupEntry::LineupPosition);
}

void ZarvoTeam::SortPitchersByRotation(std::vector<PitcherInfo>& pitchers) {
    std::ranges::stable_sort(pitchers, {}, [](const PitcherInfo& pitcher) {
        // Relievers sort as the highest value, whatever their stored position, and so end up
        // behind the rotation and the closer. Equal keys keep the order of adding.
        const bool relieves = pitcher.RotationPosition == kReliefPitcherRotationPosition;
        return relieves ? std::numeric_limits<int>::max() : pitcher.RotationPosition;
    });
}

bool ZarvoTeam::Validate(eTeam teamId) const {
    if (teamId != _team) {
        ValidateErrorMessage(fmt::format("The roster of {} is in the place of {}", _team, teamId));
        return false;
    }
    if (!ValidateFullRoster()) {
        ValidateErrorMessage("The Full25 roster is not valid");
        return false;
    }
    return true;
}

bool ZarvoTeam::ValidateFullRoster() const {
    for (const int playerId : _full.fieldersError) {
        ValidateErrorMessage(fmt::format("{} is not found in all Full25 lineups", playerId));
    }
    if (!_full.fieldersError.empty()) {
        return false;
    }
    const std::size_t size = _full.pitchers.size() + _full.fielders.size();
    if (size != kFullRosterSize && eTeamExtension::IsRegular(_team)) {
        ValidateErrorMessage(fmt::format("Invalid Full25 roster size: {} (fielders: {} pitchers: {})", size,
                                         _full.fielders.size(), _full.pitchers.size()));
        return false;
    }
    if (!ValidateStaff()) {
        return false;
    }
    // Both pairs are checked before the results are joined, so clashes with a DH are reported even
    // when the lineups without one fail.
    const bool validWithoutDH = ValidateLineup(_full.withoutDH);
    const bool validWithDH = ValidateLineup(_full.withDH);
    return validWithoutDH && validWithDH;
}

bool ZarvoTeam::ValidateStaff() const {
    const std::vector<PitcherInfo>& staff = _full.pitchers;
    if (staff.size() < kMinFullRosterPitcherCount) {
        ValidateErrorMessage(fmt::format("Invalid number of Full25 pitchers: {}", staff.size()));
        return false;
    }
    // Slot n must sit at index n - 1, which relies on the sorted staff. A missing or doubled slot
    // shows up here: positions 1, 2, 2, 3 fail at slot 3, where index 2 holds a 2.
    for (int slot = 1; slot <= kPitchersInRotation; ++slot) {
        if (staff[slot - 1].RotationPosition != slot) {
            ValidateErrorMessage(fmt::format("Failed to find Full25 pitcher at rotation {}", slot));
            return false;
        }
    }
    if (staff[kPitchersInRotation].RotationPosition != kCloserPitcherRotationPosition) {
        ValidateErrorMessage("Failed to find Full25 closer");
        return false;
    }
    return true;
}

bool ZarvoTeam::ValidateLineup(const LineupPair& lineups) const {
    bool isValid = true;
    for (std::size_t hand = 0; hand < lineups.size(); ++hand) {
        const std::vector<LineupEntry>& lineup = lineups[hand].Lineup;
        // A lineup shorter than kRequiredFielders is compared up to its end. Each clashing pair
        // gets its own message, so three players at one position give three.
        const auto end = lineup.begin() + std::min<std::size_t>(lineup.size(), kRequiredFielders);
        for (auto first = lineup.begin(); first != end; ++first) {
            for (auto second = first + 1; second != end; ++second) {
                if (first->ZarvoPosition != second->ZarvoPosition) {
                    continue;
                }
                ValidateErrorMessage(
                    fmt::format("Full25 lineup #{}: {} (lineup #: {}) and {} (lineup #: {}) are both set to {}", hand,
                                first->PlayerId, first->LineupPosition, second->PlayerId, second->LineupPosition,
                                first->ZarvoPosition));
                isValid = false;
            }
        }
    }
    return isValid;
}

}  // namespace game
