/*
 * Runs the daily injury repair on the roster copy. Healed players return first and the roster is
 * trimmed to its limits; unless the pass only heals, the injured are then replaced, batters before
 * pitchers and active players before reserves. Substitutes come from the bench, the reserves or
 * the minors, and each one's own area is recorded so that he can go back there later. The place an
 * injured man held is noted in his injury and in the original areas, which is what the healing
 * steps read when he returns.
 */
#include "framework/core/log.h"
#include "game/data/injuries/injury_tunables.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"

namespace game {
namespace {

/// The list that an active player's injury calls for, which also decides whether he is day-to-day.
eDLType ClassifyInjury(const PlayerData& player) {
    // The record is used without a check, so only an injured player may be passed.
    const auto injury = roster::Injury(player.Id());
    const eDLType list = injury->GetDesiredDL(InjuryTunables::Current());
    injury->SetIsDayToDay(list == eDLType::DayToDay);
    return list;
}

std::string SubstituteText(eDLType list, eRosterArea area, const PlayerData& substitute) {
    return fmt::format("to {} sub: {} {} ({})", list, area, substitute.ToString(), substitute.NaturalPosition());
}

}  // namespace

bool CompleteRosterData::HandleInjuries(RosterSeason& season, engine::DateTime gameTime, bool healOnly,
                                        bool subDayToDay, RosterChanges& changeList) {
    Players healedInLineup;
    const Players ready = Query.GetPlayersReadyToReturn(gameTime, healedInLineup);
    // On most days nobody is back, and then a pass that only heals has nothing to do.
    if (healOnly && ready.empty() && healedInLineup.empty()) {
        return false;
    }
    // These counts are taken before anybody returns, because the fix-ups below need the sizes from
    // before the moves.
    const int pitchersBefore = Query.GetActivePitcherCount();
    const int reservePitchersBefore = Query.GetReservePitcherCount();
    const int reservesBefore = Query.ReservesCount();

    // The season is told while the players still have their injuries and their places on the
    // lists; HandleReadyToReturn removes both.
    season.UpdatePlayersBackFromDL(ready);
    HandleHealedLineupInjuries(healedInLineup);
    RosterAreaQ displaced = HandleReadyToReturn(ready);
    HandleDisplaced(displaced);

    bool changed = !ready.empty() || !healedInLineup.empty();
    // A player back from a list whose place nobody of a lower area holds joins the bench or the bullpen, and those who
    // stood in for the players back go to the reserves, which the fill-out for a long absence may already have brought
    // to forty: a pass that only heals must not leave the club above either limit.
    changed |= Utils.FixupActiveOverCapacity(pitchersBefore, changeList);
    // The first argument is the batters' share: with 15 reserves of whom 7 pitch, it passes 8 and
    // 7. The compound assignment runs its right side even when something has already changed,
    // which a short-circuiting test would not.
    changed |= Utils.FixupReserveOverCapacity(reservesBefore - reservePitchersBefore, reservePitchersBefore);
    if (!healOnly) {
        changed |= ReplaceInjured(pitchersBefore, reservePitchersBefore, reservesBefore, subDayToDay, changeList);
    }
    return changed;
}

bool CompleteRosterData::ReplaceInjured(int pitchersBefore, int reservePitchersBefore, int reservesBefore,
                                        bool subDayToDay, RosterChanges& changeList) {
    // Both lists are read before anyone moves, so the batter step cannot alter which pitchers are
    // handled.
    const Infos batters = Query.GetInjuredActiveBatters();
    const Infos pitchers = Query.GetInjuredActivePitchers();
    Players lostBenchBatters;
    Players lostReserveBatters;
    Players lostReservePitchers;
    bool movedTo60DayDL = false;

    bool changed =
        HandleActiveBatterInjuries(batters, movedTo60DayDL, lostBenchBatters, lostReserveBatters, subDayToDay);
    changed |= HandleActivePitcherInjuries(pitchers, movedTo60DayDL, lostReservePitchers, subDayToDay);
    // Needs the losses gathered by the batter step, so it cannot run earlier.
    changed |= Utils.ReplenishBench(lostBenchBatters, lostReserveBatters, changeList);
    changed |= Utils.FixupActiveOverCapacity(pitchersBefore, changeList);

    RosterAreaQ misplaced = HandleUnconventionalActivePlayers(changeList);
    // Counted before HandleDisplaced, which empties the queue; afterwards the count would be zero.
    changed |= misplaced.Count() > 0;
    HandleDisplaced(misplaced);
    changed |= Utils.SetIdealBench(changeList);

    Players reserves;
    // Queried only now, because the steps above may have put replaced day-to-day players into the
    // reserves. An injured man recorded as belonging to the minors goes back there and takes no
    // disabled list place.
    for (const PlayerPtr& player : Query.GetInjuredReservePlayers()) {
        if (_OriginalRosterArea.Get(*player) == eRosterArea::Minors) {
            Utils.SendToMinors(*player);
        } else {
            reserves.push_back(player);
        }
    }
    changed |= HandleReserveInjuries(reserves, movedTo60DayDL);
    // Just one of the two runs: after an injury that calls for the 60-day list the reserves are
    // filled up, otherwise they are trimmed to their earlier split.
    changed |= movedTo60DayDL
                   ? Utils.FillOutReserveRoster()
                   : Utils.FixupReserveOverCapacity(reservesBefore - reservePitchersBefore, reservePitchersBefore);
    Utils.VerifyRosterPostHandleInjuries();
    return changed;
}

// Must follow ShiftPlayerToDL, since it tests where that call left him. A man now on a disabled
// list, or still somewhere on the roster, needs nothing more.
void CompleteRosterData::KeepReplacedDayToDay(const PlayerData& player) {
    if (Query.IsPresent(player.Id()) || Query.OnDL(player.Id())) {
        return;
    }
    // He waits in the reserves until he is healed; a roster without reserves keeps him among the active players.
    if (_reserves) {
        Utils.AddToReserves(player);
    } else if (ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition())) {
        Utils.AddToBullpen(player);
    } else {
        Utils.AddToBench(player);
    }
}

// A designated hitter is noted as such whatever his fielding position, because healing tests for
// exactly that value. The place comes from the info, not from the current lineups, so it may be
// noted after he has been moved.
void CompleteRosterData::NoteBatterPlace(const PlayerAreas& info) {
    const eZarvoTeamPosition position =
        DHExtensions::IsDh(info.DHType) ? eZarvoTeamPosition::DesignatedHitter : info.Position;
    roster::Injury(info.Player->Id())->SetFielderSubPosition(position);
    _OriginalRosterArea.Set(*info.Player, info.AreaOriginal);
}

void CompleteRosterData::NotePitcherPlace(const PlayerAreas& info) {
    roster::Injury(info.Player->Id())->SetPitcherSubRotation(info.Rotation);
    _OriginalRosterArea.Set(*info.Player, info.AreaOriginal);
}

// An area recorded earlier wins over where he was found: a man taken from the reserves but
// recorded as Minors still belongs to the minors. Only those taken from the reserves are added to
// the lost ones.
eRosterArea CompleteRosterData::Promote(const PlayerPtr& substitute, Players& lostReserves) {
    if (Utils.RemoveFromReserves(*substitute)) {
        lostReserves.push_back(substitute);
        return _OriginalRosterArea.GetOrDefault(*substitute, eRosterArea::Reserve);
    }
    Utils.CallUpFromMinors(*substitute);
    return _OriginalRosterArea.GetOrDefault(*substitute, eRosterArea::Minors);
}

// The list is taken by value because each round narrows it to the batters still without a
// substitute.
bool CompleteRosterData::HandleActiveBatterInjuries(Infos injuredBattersList, bool& movedTo60DayDL,
                                                    Players& lostBenchBatters, Players& lostReserveBatters,
                                                    bool subDayToDay) {
    // Tries to deal with one batter at one match quality. True means he needs no further round,
    // either because he was replaced or because he may stay in place while day-to-day.
    const auto settle = [&](const PlayerAreas& info, ePositionMatchQuality quality) {
        const PlayerData& player = *info.Player;
        const eDLType list = ClassifyInjury(player);
        if (!subDayToDay && list == eDLType::DayToDay) {
            framework::Log::Info("Doing nothing to Batter day-to-day: {0}", player.ToString());
            NoteBatterPlace(info);
            return true;
        }
        movedTo60DayDL |= list == eDLType::DL_60_Day;

        // The bench is asked only for an exact match. After that the reserves come before the
        // minors, at the same quality.
        const PlayerPtr fromBench =
            quality == ePositionMatchQuality::Exact ? Query.FindBenchSubForInjuryBatter(info, quality) : nullptr;
        PlayerPtr sub = fromBench ? fromBench : Query.FindReserveSubForInjuryBatter(info, quality, true);
        sub = sub ? sub : Query.FindRookieSubForInjuryBatter(info, quality, true);
        if (!sub) {
            framework::Log::Info("Could not find {0,6} sub match for injured active batter {1}", quality,
                                 player.ToString());
            return false;
        }
        if (fromBench) {
            lostBenchBatters.push_back(sub);
        }
        const eRosterArea area =
            fromBench ? _OriginalRosterArea.GetOrDefault(*sub, eRosterArea::Bench) : Promote(sub, lostReserveBatters);
        framework::Log::Info("Moving {0} (dh: {1}/{2}) {3}", player.ToString(), info.DHType, info.Position,
                             SubstituteText(list, area, *sub));
        // The substitute has left the reserves or the minors by now, so he is not listed twice
        // when he takes over the places.
        Utils.ShiftPlayerToDL(player, list, *sub);
        KeepReplacedDayToDay(player);
        NoteBatterPlace(info);
        // Recorded so that he is sent back to his own area when the regular returns.
        _OriginalRosterArea.Set(*sub, area);
        return true;
    };

    // Remembered now, because the rounds below use the list up.
    const bool anyInjured = !injuredBattersList.empty();
    // Quality is the outer loop, so every batter is tried at one level before anyone settles for
    // the next. If three are hurt and the first round settles two, only the third is tried again.
    for (const ePositionMatchQuality quality : kMatchQualities) {
        Infos unsettled;
        for (const PlayerAreas& info : injuredBattersList) {
            if (!settle(info, quality)) {
                unsettled.push_back(info);
            }
        }
        injuredBattersList = std::move(unsettled);
    }
    // Nobody could replace these, so they stay where they are, with their places noted for the day
    // they heal.
    for (const PlayerAreas& info : injuredBattersList) {
        NoteBatterPlace(info);
    }
    return anyInjured;
}

bool CompleteRosterData::HandleActivePitcherInjuries(const Infos& injuredPitchersList, bool& movedTo60DayDL,
                                                     Players& lostReservePitchers, bool subDayToDay) {
    for (const PlayerAreas& info : injuredPitchersList) {
        const PlayerData& player = *info.Player;
        const eDLType list = ClassifyInjury(player);
        // Noted before any decision, so a pitcher who stays for want of a substitute has his slot
        // recorded too.
        NotePitcherPlace(info);
        if (!subDayToDay && list == eDLType::DayToDay) {
            framework::Log::Info("Doing nothing to Pitcher day-to-day: {0}", player.ToString());
            continue;
        }
        movedTo60DayDL |= list == eDLType::DL_60_Day;

        PlayerPtr sub;
        // Once a substitute is found the remaining searches are skipped. The order is exact from
        // the reserves, exact from the minors, then good from each; no weaker match is taken.
        for (const ePositionMatchQuality quality : {ePositionMatchQuality::Exact, ePositionMatchQuality::Good}) {
            sub = sub ? sub : Query.FindReserveSubForInjuryPitcher(info, quality, true);
            sub = sub ? sub : Query.FindRookieSubForInjuryPitcher(info, quality, true);
        }
        if (sub) {
            const eRosterArea area = Promote(sub, lostReservePitchers);
            framework::Log::Info("Moving {0} ({1}) {2}", player.ToString(), info.Rotation,
                                 SubstituteText(list, area, *sub));
            Utils.ShiftPlayerToDL(player, list, *sub);
            KeepReplacedDayToDay(player);
            _OriginalRosterArea.Set(*sub, area);
        }
    }
    // True whenever a pitcher was hurt, even if none was replaced.
    return !injuredPitchersList.empty();
}

RosterAreaQ CompleteRosterData::HandleUnconventionalActivePlayers(RosterChanges& changeList) {
    RosterAreaQ displaced(false);
    Utils.HandleUnconventionalActiveBatters(displaced, changeList);
    Utils.HandleUnconventionalActivePitchers(displaced, changeList);
    // These men still need a home, so the caller must hand the queue to HandleDisplaced.
    return displaced;
}

bool CompleteRosterData::HandleReserveInjuries(const Players& injuredList, bool& movedTo60DayDL) {
    using enum ePositionMatchQuality;
    bool changed = false;
    for (const PlayerPtr& player : injuredList) {
        const auto injury = roster::Injury(player->Id());
        const eDLType list = injury->GetDesiredDL(InjuryTunables::Current());
        // No list holds a day-to-day player: replacing him would drop him from the club.
        if (list == eDLType::DayToDay) {
            continue;
        }
        movedTo60DayDL |= list == eDLType::DL_60_Day;

        PlayerPtr sub;
        // Reserves are replaced from the minors alone, and here even the weakest match will do.
        for (const ePositionMatchQuality quality : {Exact, Good, Awful, Any}) {
            sub = sub ? sub : Query.FindRookieSubForInjuryReserve(*player, quality);
        }
        // Without a substitute he simply stays in the reserves, injured.
        if (!sub) {
            continue;
        }
        const eRosterArea area = _OriginalRosterArea.GetOrDefault(*sub, eRosterArea::Minors);
        framework::Log::Info("Moving reserve {0} ({1}) {2}", player->ToString(), player->NaturalPosition(),
                             SubstituteText(list, area, *sub));
        Utils.CallUpFromMinors(*sub);
        if (!Utils.ShiftPlayerToDL(*player, list, *sub)) {
            framework::Log::Error("ShiftPlayerToDL DL player was not found on roster for {0} - {1}", list,
                                  player->ToString());
        }
        // He held no fielding place, so his return goes by his natural position, and the area
        // recorded next aims him at the reserves.
        injury->SetFielderSubPosition(eZarvoTeamPosition::None);
        _OriginalRosterArea.Set(*player, eRosterArea::Reserve);
        _OriginalRosterArea.Set(*sub, area);
        changed = true;
    }
    // Unlike the handlers for active players, this reports a change only when somebody was really
    // replaced.
    return changed;
}

}  // namespace game
