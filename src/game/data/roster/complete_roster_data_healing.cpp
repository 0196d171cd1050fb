/*
 * Brings players whose injuries are over back into the roster and finds new homes for those they
 * push out. Men healed in place only lose their injury record, while men coming off a disabled
 * list take over the place of a lower man or queue for one. Each man pushed out is queued with the
 * area he belongs to, and HandleDisplaced works that queue until it is empty. The recorded
 * original area and the place noted in the injury steer all of this, so both are read before the
 * injury is cleared.
 */
#include "framework/core/log.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"

namespace game {

// The query returns those ready to come off a list and puts those healed in place into its second
// argument. Only the latter are wanted here, so the result is dropped.
CompleteRosterData::Players CompleteRosterData::GetNonDLHealedInjuries(engine::DateTime gameTime) const {
    Players healed;
    Query.GetPlayersReadyToReturn(gameTime, healed);
    return healed;
}

void CompleteRosterData::HealNonDLInjuries(engine::DateTime gameTime) {
    HandleHealedLineupInjuries(GetNonDLHealedInjuries(gameTime));
}

void CompleteRosterData::HandleHealedLineupInjuries(const Players& healedList) {
    for (const PlayerPtr& player : healedList) {
        // The texts are made only for a log that hears them: a simulated season heals men every day.
        framework::Log::Info("Healing day-to-day: {0}", [&player] { return player->ToString(); });
        const eRosterArea recorded = _OriginalRosterArea.Get(*player);
        const auto injury = roster::Injury(player->Id());
        // The place he held when he was hurt, not his natural position, decides which lookup and
        // which test apply.
        const bool wasPitcher = ZarvoTeamPositionExt::IsPitcher(injury->SubPosition());
        const auto info = wasPitcher ? Query.GetPitcherRosterInfo(player) : Query.GetBatterRosterInfo(player);

        // A batter is back where he holds the starting place or the bench place that he held when he was hurt.
        bool isBack = !info || (info->AreaOriginal == recorded &&
                                (recorded == eRosterArea::Starter || recorded == eRosterArea::Bench));
        // A pitcher must stand in the very rotation slot noted in his injury. Having no active
        // place means not back for him, whereas for a fielder it counts as back.
        if (wasPitcher) {
            isBack = info && info->Rotation == injury->SubRotation();
        } else if (injury->SubPosition() == eZarvoTeamPosition::DesignatedHitter) {
            isBack = info && DHExtensions::IsDh(info->DHType);
        }

        const auto place = [&info] { return info ? info->ToString() : std::string(); };
        // With no recorded area there is nothing to forget. The injury is still cleared below, as
        // it is in the other two cases.
        if (recorded == eRosterArea::None) {
            framework::Log::Warning(
                "Healed day-to-day {0} but roster area was not previously set. cur: {1}",
                [&player] { return player->ToString(); }, place);
        } else if (isBack) {
            // The record goes only once he is back. A batter recorded as Starter who now counts as
            // Bench keeps it, so later steps still know where he belongs.
            _OriginalRosterArea.Forget(*player);
        } else {
            framework::Log::Warning(
                "Healed day-to-day {0} but not forgetting roster area False cur: {1}",
                [&player] { return player->ToString(); }, place);
        }
        PlayerDataManager::Instance()->ClearPlayerInjury(player->Id());
    }
}

// Looks for the man whose place the returning player may take, and gives an empty result when
// there is none. A pitcher first tries the slot he was hurt in; a natural reliever then tries any
// relief place. A man hurt in relief who is not a natural reliever matches neither search and gets
// no holder.
CompleteRosterQueries::Info CompleteRosterData::FindHolderOfPlace(const PlayerData& player, const PlayerInjury& injury,
                                                                  eRosterArea area) const {
    constexpr int kRelief = ZarvoTeam::kReliefPitcherRotationPosition;
    if (ZarvoTeamPositionExt::IsPitcher(injury.SubPosition())) {
        CompleteRosterQueries::Info holder;
        if (injury.SubRotation() != kRelief) {
            holder = Query.FindActivePitcherWithLowerAreaByRotation(injury.SubRotation(), area, true);
        }
        if (!holder && player.NaturalPosition() == eZarvoTeamPosition::ReliefPitcher) {
            holder = Query.FindActivePitcherWithLowerAreaByRotation(kRelief, area, false);
        }
        return holder;
    }
    if (ZarvoTeamPositionExt::IsValid(injury.SubPosition())) {
        return Query.FindActiveFielderByPositionWithLowerArea(injury.SubPosition(), area, true);
    }
    return Query.FindActiveFielderByPositionWithLowerArea(player.NaturalPosition(), area, false);
}

// Gives the newcomer the holder's places and settles where the holder goes. An injured holder from
// below the bench is filed in his own area at once and his record forgotten; anyone else joins the
// queue under his original area.
void CompleteRosterData::TakePlacesOf(const PlayerAreas& holder, const PlayerData& player, RosterAreaQ& displacedQ) {
    // First, or the newcomer would also inherit the reserve place that an injured holder is about to get.
    Utils.ReplacePlayerInLineups(holder.Player->Id(), player.Id());

    // An injured regular queues like a healthy one: there is no inactive area that would take him.
    if (roster::IsInjured(holder.Player->Id()) && holder.AreaOriginal < eRosterArea::Bench) {
        Utils.AddToNonActiveArea(*holder.Player, holder.AreaOriginal);
        _OriginalRosterArea.Forget(*holder.Player);
    } else {
        displacedQ.Push(holder.AreaOriginal, holder.Player);
    }
}

RosterAreaQ CompleteRosterData::HandleReadyToReturn(const Players& readyToReturnList) {
    // The roster editor records no area for those it disables.
    const eRosterArea defaultArea = _reserves ? eRosterArea::Reserve : eRosterArea::Bench;
    RosterAreaQ returning(false);
    for (const PlayerPtr& player : readyToReturnList) {
        returning.Push(_OriginalRosterArea.GetOrDefault(*player, defaultArea), player);
    }

    RosterAreaQ displaced(false);
    // Men pushed out collect in a second queue, so none of them is rehoused before everybody in
    // this list has been handled.
    for (const RosterAreaQEnumeratorType& element : returning.Elements()) {
        const PlayerData& player = *element.Player;
        const auto injury = roster::Injury(player.Id());
        if (!injury) {
            // He stood on two lists and has come back already; he leaves the other list too.
            Utils.RemoveFromDL(player.Id());
            continue;
        }
        const auto holder = FindHolderOfPlace(player, *injury, element.Area);
        const eZarvoTeamPosition position =
            injury->SubPosition() == eZarvoTeamPosition::None ? player.NaturalPosition() : injury->SubPosition();
        PlayerDataManager::Instance()->ClearPlayerInjury(player.Id());
        const eDLType list = Utils.RemoveFromDL(player.Id());

        const std::string healed =
            fmt::format("Healed {} with {} has come off {}", element.ToString(), injury->ToString(), list);
        if (holder) {
            TakePlacesOf(*holder, player, displaced);
            _OriginalRosterArea.ForgetIfMatch(player, eRosterArea::Starter);
            framework::Log::Info("{0} and returned to active roster replacing @ {1}/{2} {3}", healed, position,
                                 injury->SubRotation(), holder->ToString());
        } else {
            framework::Log::Info("{0} and is going onto displacedQ with {1}/{2}", healed, position,
                                 injury->SubRotation());
            // He is off the disabled list but has no place yet, so the caller must pass the
            // returned queue to HandleDisplaced or he stays homeless.
            displaced.Push(element.Area, element.Player);
        }
    }
    return displaced;
}

void CompleteRosterData::HandleDisplaced(RosterAreaQ& displacedQ) {
    eRosterArea area = eRosterArea::None;
    PlayerPtr player;
    // A placement can push another man onto this same queue, so the loop runs until nobody is left
    // rather than over a fixed number.
    while (displacedQ.TryPop(area, player)) {
        framework::Log::Info("displacedQ remaining: {0} Finding home for {1} original area: {2}", displacedQ.Count(),
                             player->ToString(), area);
        // The order of the area values matters: Bench and above are active areas, anything below
        // is inactive.
        if (area >= eRosterArea::Bench) {
            PlaceAmongActive(*player, area, displacedQ);
        } else {
            PlaceAmongInactive(*player, area, displacedQ);
        }
    }
}

void CompleteRosterData::PlaceAmongActive(const PlayerData& player, eRosterArea area, RosterAreaQ& displacedQ) {
    const eZarvoTeamPosition position = player.NaturalPosition();
    const bool isPitcher = ZarvoTeamPositionExt::IsPitcher(position);
    const auto holder =
        isPitcher ? Query.FindActivePitcherWithLowerArea(position != eZarvoTeamPosition::ReliefPitcher, area, false)
                  : Query.FindActiveFielderByPositionWithLowerArea(position, area, false);
    if (holder) {
        TakePlacesOf(*holder, player, displacedQ);
    } else if (isPitcher) {
        // Joining without replacing anyone makes the active roster one man larger; HandleInjuries
        // trims it afterwards.
        Utils.AddToBullpen(player);
    } else {
        Utils.AddToBench(player);
    }
    // A batter who only gets a bench seat is matched against Bench, so one recorded as Starter
    // keeps his record.
    _OriginalRosterArea.ForgetIfMatch(player, holder || isPitcher ? eRosterArea::Starter : eRosterArea::Bench);
}

void CompleteRosterData::PlaceAmongInactive(const PlayerData& player, eRosterArea area, RosterAreaQ& displacedQ) {
    Infos candidates =
        Query.FindLowerAreaCandidatesByPosition(area, player.NaturalPosition(), ePositionMatchQuality::Exact);
    // A good match is tried only when no exact one exists, and nothing weaker may be displaced.
    if (candidates.empty()) {
        candidates =
            Query.FindLowerAreaCandidatesByPosition(area, player.NaturalPosition(), ePositionMatchQuality::Good);
    }
    if (candidates.empty()) {
        framework::Log::Info("Noone found to displace for {0} in {1}", player.ToString(), area);
        // He goes to his own area on top of those already there, which can put the reserves over
        // their limit until the later fix-up.
        Utils.AddToNonActiveArea(player, area);
        _OriginalRosterArea.Forget(player);
        return;
    }
    const PlayerAreas& candidate = candidates.front();
    framework::Log::Info("Found candidate to displace for {0} in {1}: {2}", player.ToString(), candidate.AreaOther,
                         candidate.ToString());
    TakePlacesOf(candidate, player, displacedQ);
    _OriginalRosterArea.ForgetIfMatch(player, candidate.AreaOther);
}

}  // namespace game
