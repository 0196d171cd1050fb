/*
 * Finds the injured, the healed and the players who could give up their place. The searches
 * compare the place a man holds now with the area recorded for him as his original one, and a man
 * whose recorded area is below the goal is a candidate to move. FindLowerAreaCandidatesByPosition
 * gathers holders area by area through HoldersOf and then filters them by the recorded area. The
 * deactivation and rookie searches return lists of players and leave the choice and the move to
 * the caller.
 */
#include <ranges>

#include "game/data/injuries/player_injury.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"

namespace game {
namespace {

// Fills the rotation field for men listed by a fielding or natural position rather than by a place
// in the rotation.
constexpr int kNoRotation = ZarvoTeam::kReliefPitcherRotationPosition;

// Relies on the order of the enum values, where the reserves come below the bench and the bench
// below the starters. With the goal Starter, a recorded Bench passes at once, while a recorded
// Starter passes only with lessThanOrEqual. Reordering the enum would change every search that
// uses this.
bool IsLowerArea(eRosterArea area, eRosterArea goal, bool lessThanOrEqual) {
    return area < goal || (lessThanOrEqual && area == goal);
}

eZarvoTeamPosition PitcherKind(bool relief) {
    return relief ? eZarvoTeamPosition::ReliefPitcher : eZarvoTeamPosition::StartingPitcher;
}

// Takes a whole player instead of an id, so that it can serve as the filter for PlayersWhere.
bool HasInjury(const PlayerData& player) {
    return roster::IsInjured(player.Id());
}

}  // namespace

// The default answers for a player with no recorded area. Callers pass the area he holds now, so a
// man who was never recorded elsewhere counts as belonging where he stands. The player must not be
// null.
eRosterArea CompleteRosterQueries::RecordedArea(const PlayerPtr& player, eRosterArea defaultArea) const {
    return Roster.OriginalRosterArea().GetOrDefault(*player, defaultArea);
}

CompleteRosterQueries::Infos CompleteRosterQueries::GetInjuredActiveBatters() const {
    PlayerList players;
    ForEachLineupPlayer([&players](int playerId) {
        if (PlayerPtr player = roster::Player(playerId); player && HasInjury(*player)) {
            players.push_back(std::move(player));
        }
    });
    Infos injured;
    for (const PlayerPtr& player : players) {
        // Every man visited stands in some lineup, so a starting or bench place is expected for
        // him; value() throws if GetBatterRosterInfo finds none.
        injured.push_back(GetBatterRosterInfo(player).value());
    }
    return injured;
}

CompleteRosterQueries::Infos CompleteRosterQueries::GetInjuredActivePitchers() const {
    Infos injured;
    for (int index = 0; index < GetActivePitcherCount(); ++index) {
        const int playerId = Roster.Pitchers()[index].PlayerId;
        // The index test drops repeats: FindActivePitcherIndex gives one index per id, so a man
        // with entries at 1 and 6 is reported at 1 and passed over at 6. It also ensures that the
        // lookup below finds a place.
        if (roster::IsInjured(playerId) && FindActivePitcherIndex(playerId) == index) {
            injured.push_back(GetPitcherRosterInfo(roster::Player(playerId)).value());
        }
    }
    return injured;
}

PlayerList CompleteRosterQueries::GetInjuredReservePlayers() const {
    return roster::PlayersWhere(Roster.ReserveIds(), HasInjury);
}

// Men healed on a disabled list are returned, since they need a place; men healed in the lineups,
// the pitching staff or the reserves already have one and go to healedInLineup. That list is added
// to, not cleared.
PlayerList CompleteRosterQueries::GetPlayersReadyToReturn(engine::DateTime gameTime, PlayerList& healedInLineup) const {
    // Most players are not hurt at all: the injury is looked at before the player's record is, and where injuries are
    // kept is found once for the whole roster.
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const PlayerDataManager::InjurySource injuries = players.CurrentInjurySource();
    // Each healed man is handed on as he is found, in the order of the lists, rather than listed first.
    const auto takeIfHealed = [&](int playerId, auto&& take) {
        if (const auto injury = players.GetPlayerInjury(playerId, injuries); injury && injury->CanReturn(gameTime)) {
            // An injury may be on file for an id that yields no player; such an id is dropped, so
            // neither list receives a null from here.
            if (PlayerPtr player = roster::Player(playerId)) {
                take(std::move(player));
            }
        }
    };
    const auto forEachHealed = [&](const auto& ids, auto&& take) {
        for (const int playerId : ids) {
            // The visitor is passed on as it is, not moved, because the same one serves every id
            // in the loop.
            takeIfHealed(playerId, take);
        }
    };

    // The lineups, then the pitchers, then the reserves; a man in two of them is handed on once.
    const auto takeHealedInLineup = [&healedInLineup](PlayerPtr player) {
        // The check runs against the caller's whole list, so a man who was in it before the call
        // is not added again either.
        if (!roster::Contains(healedInLineup, player)) {
            healedInLineup.push_back(std::move(player));
        }
    };
    ForEachLineupPlayer([&](int playerId) { takeIfHealed(playerId, takeHealedInLineup); });
    forEachHealed(Roster.Pitchers() | std::views::transform(&ZarvoTeam::PitcherInfo::PlayerId), takeHealedInLineup);
    forEachHealed(Roster.ReserveIds(), takeHealedInLineup);

    PlayerList ready;
    for (const eDLType list : kDisabledLists) {
        forEachHealed(*Roster[list], [&ready](PlayerPtr player) { ready.push_back(std::move(player)); });
    }
    return ready;
}

// Returns the first match in lineup order, not the best one. The quality says how closely the
// position in the entry must fit the goal, and the recorded area must lie below the goal area, or
// equal it if lessThanOrEqual is set.
CompleteRosterQueries::Info CompleteRosterQueries::FindActiveFielderByPositionWithLowerArea(
    eZarvoTeamPosition goalPosition, eRosterArea goalArea, bool lessThanOrEqual, ePositionMatchQuality quality) const {
    for (const eDatabaseLineupOrder lineup : kLineupOrders) {
        // The false leaves out the pitcher's batting entry, which has no player behind it to look
        // up.
        for (const auto& entry : Roster.Batters(lineup, false)) {
            if (!ZarvoTeamPositionExt::IsQualityMatch(entry.ZarvoPosition, goalPosition, quality)) {
                continue;
            }
            const PlayerPtr player = roster::Player(entry.PlayerId);
            const eRosterArea area = RecordedArea(player, eRosterArea::Starter);
            if (IsLowerArea(area, goalArea, lessThanOrEqual)) {
                // The recorded area goes in ahead of Starter, the area he holds now, so the caller
                // sees both where he belongs and where he stands.
                return PlayerAreas(player, area, entry.ZarvoPosition, GetDHType(*player), kNoRotation,
                                   eRosterArea::Starter);
            }
        }
    }
    return std::nullopt;
}

CompleteRosterQueries::Info CompleteRosterQueries::FindActivePitcherWithLowerAreaByRotation(
    int goalRotation, eRosterArea goalArea, bool lessThanOrEqual) const {
    for (const auto& entry : Roster.Pitchers()) {
        const PlayerPtr player = roster::Player(entry.PlayerId);
        const eRosterArea area = RecordedArea(player, eRosterArea::Starter);
        // Relievers share one rotation value, so with that value as the goal the first reliever of
        // a lower area is taken; any other goal picks out the man of that turn.
        if (entry.RotationPosition == goalRotation && IsLowerArea(area, goalArea, lessThanOrEqual)) {
            return PlayerAreas::FromPitcher(entry, player, area, eRosterArea::Starter);
        }
    }
    return std::nullopt;
}

CompleteRosterQueries::Info CompleteRosterQueries::FindActivePitcherWithLowerArea(bool starters, eRosterArea goalArea,
                                                                                  bool lessThanOrEqual) const {
    for (const auto& entry : starters ? Roster.Starters(false) : Roster.Relief(true)) {
        const PlayerPtr player = roster::Player(entry.PlayerId);
        const eRosterArea area = RecordedArea(player, eRosterArea::Starter);
        if (IsLowerArea(area, goalArea, lessThanOrEqual)) {
            return PlayerAreas::FromPitcher(entry, player, area, eRosterArea::Starter);
        }
    }
    return std::nullopt;
}

// Lists who holds a place in one area and fits the goal position. Pitchers, bench men and reserves
// are listed whatever their recorded area, so the caller must still filter them. A pitcher sought
// on the bench gives an empty list, as no branch covers that pair.
CompleteRosterQueries::Infos CompleteRosterQueries::HoldersOf(eRosterArea area, eRosterArea goalArea,
                                                              eZarvoTeamPosition goalPosition,
                                                              ePositionMatchQuality quality) const {
    Infos holders;
    const auto fits = [=](eZarvoTeamPosition position) {
        return ZarvoTeamPositionExt::IsQualityMatch(goalPosition, position, quality);
    };
    // The natural position is recorded even for a bench man who was matched by the position in his
    // entry.
    const auto addIdle = [&](const PlayerPtr& player) {
        holders.emplace_back(player, RecordedArea(player, area), player->NaturalPosition(), eDH::No, kNoRotation, area);
    };
    const bool forPitcher = ZarvoTeamPositionExt::IsPitcher(goalPosition);

    if (area == eRosterArea::Starter && forPitcher) {
        for (const auto& entry : Roster.Pitchers()) {
            const PlayerPtr player = roster::Player(entry.PlayerId);
            // A pitcher is matched by the job his rotation place gives him, not by his natural
            // position.
            if (fits(ZarvoTeamPositionExt::GetPitcherPosition(entry.RotationPosition))) {
                holders.push_back(PlayerAreas::FromPitcher(entry, player, RecordedArea(player, area), area));
            }
        }
    } else if (area == eRosterArea::Starter) {
        // Adds one man at most, already checked to be strictly below the goal area.
        if (Info fielder = FindActiveFielderByPositionWithLowerArea(goalPosition, goalArea, false, quality)) {
            // Designated hitter is a batting role and not a place in the field, so the natural
            // position replaces it before he is listed.
            if (fielder->Position == eZarvoTeamPosition::DesignatedHitter) {
                fielder->Position = fielder->Player->NaturalPosition();
            }
            holders.push_back(*fielder);
        }
    } else if (area == eRosterArea::Bench && !forPitcher) {
        for (const auto& entry : Roster.Bench(true)) {
            if (fits(entry.ZarvoPosition)) {
                addIdle(roster::Player(entry.PlayerId));
            }
        }
    } else if (area == eRosterArea::Reserve) {
        const auto fitsByNature = [&](const PlayerData& player) { return fits(player.NaturalPosition()); };
        std::ranges::for_each(roster::PlayersWhere(Roster.ReserveIds(), fitsByNature), addIdle);
    }
    return holders;
}

CompleteRosterQueries::Infos CompleteRosterQueries::FindLowerAreaCandidatesByPosition(
    eRosterArea goalArea, eZarvoTeamPosition goalPosition, ePositionMatchQuality goalQuality) const {
    Infos candidates;
    for (const eRosterArea area : {eRosterArea::Starter, eRosterArea::Bench, eRosterArea::Reserve}) {
        // Areas above the goal are skipped. For the goal Bench the starters are left out, and the
        // bench and the reserves are searched.
        if (area <= goalArea) {
            // The strict comparison keeps only men who belong below the goal. For the goal Bench,
            // a bench man recorded as Reserve stays and one recorded as Bench is dropped.
            std::ranges::copy_if(HoldersOf(area, goalArea, goalPosition, goalQuality), std::back_inserter(candidates),
                                 [goalArea](const PlayerAreas& holder) { return holder.AreaOriginal < goalArea; });
        }
    }
    return candidates;
}

PlayerList CompleteRosterQueries::FindReliefToDeactivate() const {
    PlayerList relievers;
    for (const auto& entry : Roster.Relief(true)) {
        const PlayerPtr player = roster::Player(entry.PlayerId);
        // A man in relief who is no pitcher and belongs on the bench or lower is the clear choice,
        // so he is returned alone and the relievers gathered so far are discarded. Otherwise the
        // caller gets the whole list in roster order.
        if (RecordedArea(player, eRosterArea::Starter) <= eRosterArea::Bench && !roster::IsPitcher(player)) {
            return {player};
        }
        relievers.push_back(player);
    }
    return relievers;
}

PlayerList CompleteRosterQueries::FindBenchToDeactivate() const {
    PlayerList bench;
    for (const auto& entry : Roster.Bench(true)) {
        const PlayerPtr player = roster::Player(entry.PlayerId);
        // The mirror of the relief search: a pitcher on the bench who belongs to the reserves or
        // lower is returned alone. The default is Bench, so a pitcher without a recorded area does
        // not end the search.
        if (RecordedArea(player, eRosterArea::Bench) <= eRosterArea::Reserve && roster::IsPitcher(player)) {
            return {player};
        }
        bench.push_back(player);
    }
    return bench;
}

PlayerList CompleteRosterQueries::FindReservePitchersToDeactivate(bool favorRelief) const {
    // There is no fallback to the other kind, so the list can be empty while reserve pitchers of
    // that other kind exist.
    return favorRelief ? Roster.ReserveRelief() : Roster.ReserveStarters();
}

PlayerList CompleteRosterQueries::FindReserveBatterToDeactivate() const {
    return Roster.ReserveBatters();
}

PlayerList CompleteRosterQueries::FindRookieCandidatePitchers(bool favorRelief) const {
    return roster::PlayersWhere(AvailableRookieIds(), [favorRelief](const PlayerData& player) {
        // The natural position must be exactly the wanted kind; a starter is not offered when
        // relief is favored, nor a reliever otherwise.
        return player.NaturalPosition() == PitcherKind(favorRelief);
    });
}

PlayerList CompleteRosterQueries::FindRookieCandidateBatters() const {
    return roster::PlayersWhere(AvailableRookieIds(), [](const PlayerData& player) {
        const eOffensePosition role =
            ZarvoTeamPositionExt::GetStartingOffensivePosition(player.NaturalPosition(), true);
        // None drops players whose natural position gives no starting role at bat, and catchers
        // are left out on purpose, so a caller who needs one must search another way.
        return role != eOffensePosition::None && role != eOffensePosition::Catcher;
    });
}

}  // namespace game
