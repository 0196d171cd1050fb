/*
 * Repairs a roster after moves have left it short, over a limit or badly composed. Each repair
 * asks the queries for candidates, changes the lists through the single moves, and records where a
 * moved player came from so that he can be sent back later. The record has to be written with
 * care, since it is what tells a called-up minor leaguer from a true reserve. Repairs that loop
 * until a limit is met must either change the count on each pass or break, or they would never
 * end.
 */
#include "framework/core/log.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"

namespace game {
namespace {

constexpr int kMostBenchCatchers = 2;
constexpr int kMostBenchFielders = 3;  // Of the infield, and of the outfield.
constexpr int kLeastBenchFielders = 2;
// Replaces the two separate minimums when the club uses a pure DH: 3 fielders in total instead of
// 2 and 2.
constexpr int kLeastBenchFieldersWithPureDH = 3;  // Of both together.

/// The players of a lineup or a staff who are pitchers by nature, or those who are not.
template <class Records>
PlayerList ByNature(const Records& records, bool pitchers) {
    // Builds a list of its own, so the caller can change the lineup or staff while walking through
    // the result.
    PlayerList players;
    for (const auto& record : records) {
        if (PlayerPtr player = roster::Player(record.PlayerId); player && roster::IsPitcher(player) == pitchers) {
            players.push_back(std::move(player));
        }
    }
    return players;
}

// Running count of a bench by kind of player. Add is called for each player first, and Complete
// then works out from the counts what is still needed.
struct BenchMakeup {
    /// Counts one more player, and gives the word for what there is too much of, if anything.
    std::string Add(eZarvoTeamPosition position) {
        if (position == eZarvoTeamPosition::Catcher) {
            // Counts first and compares after, so the second catcher is still fine and the third
            // gives the word. The surplus player stays in the count.
            return ++catchers > kMostBenchCatchers ? "catcher" : "";
        }
        if (ZarvoTeamPositionExt::IsInFielder(position)) {
            return ++infielders > kMostBenchFielders ? "infielder" : "";
        }
        if (ZarvoTeamPositionExt::IsOutFielder(position)) {
            return ++outfielders > kMostBenchFielders ? "outfielder" : "";
        }
        // A position that is neither catcher, infield nor outfield is always surplus and raises no
        // count.
        return engine::EnumName(position);
    }

    // Call it once, after all players are counted, as it changes the counts itself.
    std::vector<eZarvoTeamPosition> Complete(bool usingPureDH) {
        std::vector<eZarvoTeamPosition> missing;
        const auto want = [&](eZarvoTeamPosition position) {
            missing.push_back(position);
            // Each wanted position is counted as if it were filled, which is what brings the loops
            // below to an end.
            Add(position);
        };
        if (catchers == 0) {
            want(eZarvoTeamPosition::Catcher);
        }
        while (usingPureDH && infielders + outfielders < kLeastBenchFieldersWithPureDH) {
            // Evens out the two kinds, with a tie going to the outfield. From 0 and 0 it asks for
            // an outfielder, an infielder and another outfielder, and stops at 3.
            want(infielders < outfielders ? eZarvoTeamPosition::SecondBase : eZarvoTeamPosition::OutFielder);
        }
        // Without a pure DH each kind has its own minimum. With 1 infielder and no outfielder,
        // this asks for one infielder and the next loop for two outfielders.
        while (!usingPureDH && infielders < kLeastBenchFielders) {
            want(eZarvoTeamPosition::SecondBase);
        }
        while (!usingPureDH && outfielders < kLeastBenchFielders) {
            want(eZarvoTeamPosition::OutFielder);
        }
        return missing;
    }

    int catchers = 0;
    int infielders = 0;
    int outfielders = 0;
};

// What to ask the reserves for when a position is missing, with a label for the log.
struct BenchSearch {
    eZarvoTeamPosition position;
    ePositionMatchQuality quality;
    std::string_view label;
};

// Turns the general wish into a concrete search. A catcher must match exactly, while a good match
// will do for the others. Whatever is neither catcher nor second base is searched for as a center
// fielder.
BenchSearch SearchFor(eZarvoTeamPosition missing) {
    if (missing == eZarvoTeamPosition::Catcher) {
        return {missing, ePositionMatchQuality::Exact, "Catcher"};
    }
    if (missing == eZarvoTeamPosition::SecondBase) {
        return {missing, ePositionMatchQuality::Good, "InFielders"};
    }
    return {eZarvoTeamPosition::CenterField, ePositionMatchQuality::Good, "OutFielders"};
}

}  // namespace

// Finds one new bench player for each one lost. Reserves used up here are appended to
// lostReserveBatters, so the caller can see which of them are gone. A loss that nobody can fill is
// passed over, and the result is true if at least one was filled.
bool CompleteRosterUtils::ReplenishBench(const PlayerList& lostBenchBatters, PlayerList& lostReserveBatters,
                                         RosterChanges&) {
    bool found = false;
    for (const PlayerPtr& lost : lostBenchBatters) {
        for (const ePositionMatchQuality quality : kMatchQualities) {
            const PlayerPtr reserve = Query.FindReserveReplacementForBench(*lost, quality, true);
            // The rookies are asked at the same quality before the next quality is tried, so a
            // rookie who fits at this level goes ahead of a reserve who fits only at a later one.
            const PlayerPtr chosen = reserve ? reserve : Query.FindRookieReplacementForBatter(*lost, quality, true);
            if (!chosen) {
                continue;
            }
            eRosterArea area = eRosterArea::Minors;
            if (reserve) {
                lostReserveBatters.push_back(reserve);
                RemoveFromReserves(*reserve);
                // An existing record wins over the default. A minor leaguer called up to the
                // reserves earlier thus stays marked as coming from the minors.
                area = Roster.OriginalRosterArea().GetOrDefault(*reserve, eRosterArea::Reserve);
            }
            framework::Log::Info("Found replacement to replenish bench {0} with {1} {2}", lost->ToString(), area,
                                 chosen->ToString());
            Roster.OriginalRosterArea().Set(*chosen, area);
            // From here on he is in a lineup, which keeps AvailableRookieIds from offering the
            // same rookie for the next loss.
            AddToBench(*chosen);
            found = true;
            break;
        }
    }
    return found;
}

// Sends relievers down first, but only until the staff is back at its earlier size, and then bench
// batters for the rest. Two over the limit with 14 pitchers against 13 before means one reliever
// and one batter go.
bool CompleteRosterUtils::FixupActiveOverCapacity(int pitcherCountBefore, RosterChanges&) {
    constexpr std::string_view kTooMany = "Too many Active: moving to reserves: {0} ({1})";
    bool moved = false;
    int staffCount = Query.GetActivePitcherCount();
    while (Query.IsActiveRosterOvercapacity() && staffCount > pitcherCountBefore) {
        const PlayerPtr reliever = roster::FirstOf(Query.FindReliefToDeactivate());
        if (!reliever) {
            break;
        }
        framework::Log::Info(kTooMany, reliever->ToString(), ZarvoTeam::kReliefPitcherRotationPosition);
        // Lowered even when the move below can't be made. On a Classic roster nothing changes, and
        // this count is then what ends the loop.
        --staffCount;
        if (!Roster.Reserves()) {
            framework::Log::Error(
                "FixupActiveOverCapacity try to shift pitcher to reserves but using Classic roster. {0}",
                reliever->ToString());
            continue;
        }
        // Recorded before the move. AddToReserves forgets only a Reserve record, so this one
        // survives until AddToBullpen brings him back.
        Roster.OriginalRosterArea().Set(*reliever, eRosterArea::Starter);
        ShiftReliefToReserves(*reliever);
        moved = true;
    }
    while (Query.IsActiveRosterOvercapacity()) {
        const PlayerPtr batter = roster::FirstOf(Query.FindBenchToDeactivate());
        if (!batter) {
            break;
        }
        // Without reserves no batter can leave, and the roster would stay over its limit for good,
        // so the loop has to stop here.
        if (!Roster.Reserves()) {
            framework::Log::Error(
                "FixupActiveOverCapacity try to shift batter to reserves but using Classic roster. {0}",
                batter->ToString());
            break;
        }
        framework::Log::Info(kTooMany, batter->ToString(), batter->NaturalPosition());
        Roster.OriginalRosterArea().Set(*batter, eRosterArea::Bench);
        ShiftBenchToReserves(*batter);
        moved = true;
    }
    return moved;
}

// Calls up rookies one at a time until the protected limit is reached or no candidate is left.
// Does nothing on a roster without reserves.
bool CompleteRosterUtils::FillOutReserveRoster() {
    bool added = false;
    bool favorRelief = true;
    while (Roster.Reserves() && Query.ReserveCount() < CompleteRosterQueries::kProtectedLimit) {
        // Two similar names are in play: ReserveCount is the total held against the protected
        // limit, while ReservesCount covers just the reserves, pitchers and batters together.
        const int pitchers = Query.GetReservePitcherCount();
        const int batters = Query.ReservesCount() - pitchers;
        // Keeps the two kinds level. With 5 of each a pitcher is called up, and at 6 to 5 a batter
        // is next. If no pitcher is available, a batter is tried instead.
        PlayerPtr rookie =
            batters >= pitchers ? roster::FirstOf(Query.FindRookieCandidatePitchers(favorRelief)) : nullptr;
        if (rookie) {
            // Alternates the preference for relievers, but only when a pitcher was really found.
            favorRelief = !favorRelief;
        } else {
            rookie = roster::FirstOf(Query.FindRookieCandidateBatters());
        }
        if (!rookie) {
            break;
        }
        framework::Log::Info("Filling Reserve({0}): calling up: {1} ({2})", Query.ReserveCount() + 1,
                             rookie->ToString(), rookie->NaturalPosition());
        // Marks him as a call-up, which later lets AddToNonActiveArea accept him back into the
        // minors.
        Roster.OriginalRosterArea().Set(*rookie, eRosterArea::Minors);
        AddToNonActiveArea(*rookie, eRosterArea::Reserve);
        added = true;
    }
    return added;
}

bool CompleteRosterUtils::FixupReserveOverCapacity(int batterCountBefore, int pitcherCountBefore) {
    // A call-up leaves the minor leaguer on the minors list, so one sent down again is still the club's.
    const auto lastCalledUp = [this](bool pitcher) -> PlayerPtr {
        const CompleteRosterData::Ids& reserves = Roster.ReserveIds();
        // New reserves are added at the end, so walking backward meets the latest call-up first.
        // Being on the minors list as well is what shows that he was called up.
        for (auto id = reserves.rbegin(); id != reserves.rend(); ++id) {
            const PlayerPtr player = roster::Player(*id);
            if (player && Query.InMinors(*id) &&
                ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition()) == pitcher) {
                return player;
            }
        }
        return nullptr;
    };
    bool sentDown = false;
    while (Roster.Reserves() && Query.ReserveCount() > CompleteRosterQueries::kProtectedLimit) {
        const int pitchers = Query.GetReservePitcherCount();
        const int batters = Query.ReservesCount() - pitchers;
        // Compares growth, not size. From 6 batters and 5 pitchers to 7 and 8, the pitchers grew
        // by 3 against 1 and go first. On equal growth the batters go first.
        const bool pitchersFirst = pitchers - pitcherCountBefore > batters - batterCountBefore;
        PlayerPtr rookie = lastCalledUp(pitchersFirst);
        rookie = rookie ? rookie : lastCalledUp(!pitchersFirst);
        // Tried only when the reserves hold no call-up of either kind. On success the loop
        // measures the roster again before doing more.
        if (!rookie && HandActiveRookiesPlacesToAReserve()) {
            sentDown = true;
            continue;
        }
        if (!rookie) {
            framework::Log::Warning("{0} - 40-man roster holds {1} and no called-up minor leaguer can go back down",
                                    Team(), Query.ReserveCount());
            // Nobody is left to send down, so the count can't fall any further and another pass
            // would repeat this one.
            break;
        }
        framework::Log::Info("Too many on 40-man roster({0}): sending down: {1} ({2})", Query.ReserveCount(),
                             rookie->ToString(), rookie->NaturalPosition());
        // Both steps are needed: the first takes him out of the reserves, the second only clears
        // his call-up record.
        RemoveFromReserves(*rookie);
        SendToMinors(*rookie);
        sentDown = true;
    }
    return sentDown;
}

// Handles one rookie per call, and the caller repeats it while the roster is still too large.
// Changes nothing when it answers false.
bool CompleteRosterUtils::HandActiveRookiesPlacesToAReserve() {
    using enum ePositionMatchQuality;
    const CompleteRosterData::Ids& minors = Roster.Minors();
    for (auto id = minors.rbegin(); id != minors.rend(); ++id) {
        const PlayerPtr rookie = roster::Player(*id);
        // Skips ids without a player, rookies still in the reserves, whom the caller handles
        // itself, and those who were not called up at all.
        if (!rookie || Query.FindReserveIndex(*id) >= 0 || !Query.IsPresent(*id)) {
            continue;
        }
        // The place he holds decides here, not his natural position, since it is that place which
        // the reserve has to fill.
        const bool isPitcher = Query.FindActivePitcherIndex(*id) >= 0;
        const auto info = isPitcher ? Query.GetPitcherRosterInfo(rookie) : Query.GetBatterRosterInfo(rookie);
        if (!info) {
            continue;
        }
        PlayerPtr reserve;
        // Goes from the best fit down to any fit at all and keeps the first reserve found; later
        // passes leave him in place.
        for (const ePositionMatchQuality quality : {Exact, Good, Bad, Awful, Any}) {
            if (!reserve) {
                reserve = isPitcher ? Query.FindReserveSubForInjuryPitcher(*info, quality, true)
                                    : Query.FindReserveSubForInjuryBatter(*info, quality, true);
            }
        }
        if (!reserve) {
            continue;
        }
        framework::Log::Info("Too many on 40-man roster({0}): sending down: {1} ({2}), his places to {3}",
                             Query.ReserveCount(), rookie->ToString(), rookie->NaturalPosition(), reserve->ToString());
        // The reserve leaves his list and takes over every place of the rookie, who then has none
        // left and can be marked as sent down. The total falls by one.
        RemoveFromReserves(*reserve);
        ReplacePlayerInLineups(*id, reserve->Id());
        SendToMinors(*rookie);
        return true;
    }
    return false;
}

// Swaps each misplaced player for the first reserve of the wanted kind, without regard to
// position. If the reserves run out it answers false, but the swaps already made stay. The players
// taken out hold no place afterwards and wait in displacedQ for the caller to settle them.
bool CompleteRosterUtils::ReplaceFromReserves(RosterAreaQ& displacedQ, const PlayerList& misplaced, bool withPitchers) {
    RosterAreas& areas = Roster.OriginalRosterArea();
    for (const PlayerPtr& player : misplaced) {
        const PlayerPtr replacement =
            roster::FirstOf(withPitchers ? Roster.ReservePitchers() : Roster.ReserveBatters());
        if (!replacement) {
            return false;
        }
        ReplacePlayerInLineups(player->Id(), replacement->Id());
        RemoveFromReserves(*replacement);
        // Queued under the area he first came from, or under Reserve if none was recorded.
        displacedQ.Push(areas.GetOrDefault(*player, eRosterArea::Reserve), player);
        areas.Set(*replacement, eRosterArea::Reserve);
        areas.ForgetIfMatch(*replacement, eRosterArea::Starter);
        framework::Log::Info("Replacing unconventional {0} {1} with {2}", withPitchers ? "pitcher" : "fielder",
                             player->ToString(), replacement->ToString());
    }
    return true;
}

bool CompleteRosterUtils::ReplaceBadBatters(RosterAreaQ& displacedQ, const PlayerList& badBatters, RosterChanges&) {
    return ReplaceFromReserves(displacedQ, badBatters, false);
}

bool CompleteRosterUtils::ReplaceBadPitchers(RosterAreaQ& displacedQ, const PlayerList& badPitchers, RosterChanges&) {
    return ReplaceFromReserves(displacedQ, badPitchers, true);
}

// Replaces natural pitchers who stand in batting lineups. Starting places are dealt with before
// the bench, so they get first call on the reserve batters.
void CompleteRosterUtils::HandleUnconventionalActiveBatters(RosterAreaQ& displacedQ, RosterChanges& changeList) {
    for (const bool onBench : {false, true}) {
        for (const eDatabaseLineupOrder lineup : kLineupOrders) {
            // Evaluated anew on each use. One swap reaches all lineups, so a player replaced in
            // the first must not turn up again for the second, and after a failure the warning
            // counts only those still misplaced.
            const auto misplaced = [&] {
                return ByNature(onBench ? Roster.Bench(lineup) : Roster.Batters(lineup, false), true);
            };
            if (!ReplaceBadBatters(displacedQ, misplaced(), changeList)) {
                framework::Log::Warning("HandleUnconventionalActiveBatters() failed for {0} {1}",
                                        static_cast<int>(misplaced().size()),
                                        onBench ? "bench players" : "starting fielders");
                // Leaves only the loop over the lineups; the pass over the bench still follows.
                break;
            }
        }
    }
}

// The mirror image for the staff: players who are not pitchers by nature give way to reserve
// pitchers, in the rotation first and then in the bullpen. A failure in the rotation doesn't keep
// the bullpen from being tried.
void CompleteRosterUtils::HandleUnconventionalActivePitchers(RosterAreaQ& displacedQ, RosterChanges& changeList) {
    for (const bool inBullpen : {false, true}) {
        const auto misplaced = [&] {
            return ByNature(inBullpen ? Roster.Relief(true) : Roster.Starters(false), false);
        };
        if (!ReplaceBadPitchers(displacedQ, misplaced(), changeList)) {
            framework::Log::Warning("HandleUnconventionalActivePitchers() failed for {0} {1}",
                                    static_cast<int>(misplaced().size()),
                                    inBullpen ? "in bullpen" : "starting rotations");
        }
    }
}

// Answers two questions in one pass: the return value says what the bench lacks, and excessList,
// cleared first, who could be given up for it. An empty return value means nothing is missing,
// though there may still be surplus players.
std::vector<eZarvoTeamPosition> CompleteRosterUtils::IsBenchIdeal(eDatabaseLineupOrder lineupType, bool usingPureDH,
                                                                  PlayerList& excessList) const {
    excessList.clear();
    BenchMakeup makeup;
    for (const auto& entry : Roster.BenchOf(lineupType)) {
        const PlayerPtr player = roster::Player(entry.PlayerId);
        // Either sign is enough, so a natural catcher listed at another position still counts as a
        // catcher and not as a fielder.
        const bool isCatcher = entry.ZarvoPosition == eZarvoTeamPosition::Catcher ||
                               player->NaturalPosition() == eZarvoTeamPosition::Catcher;
        // A pure DH covers no field position, so he is neither counted nor offered as surplus,
        // unless he is also a catcher.
        if (!isCatcher && Query.IsPureDH(*player)) {
            continue;
        }
        const std::string excess = makeup.Add(isCatcher ? eZarvoTeamPosition::Catcher : entry.ZarvoPosition);
        if (excess.empty()) {
            continue;
        }
        // A surplus player who bats in another lineup is logged but not offered, because sending
        // him to the reserves would conflict with his starting place there.
        const bool neverStarts = !Query.IsActiveBatter(*player);
        framework::Log::Info("{0} - Ideal Bench - found excess {1} PureBench: {2} {3}", Team(), excess,
                             neverStarts ? "True" : "False", player->ToString());
        if (neverStarts) {
            excessList.push_back(player);
        }
    }
    return makeup.Complete(usingPureDH);
}

bool CompleteRosterUtils::SetIdealBench(RosterChanges& changeList) {
    // Found once, before any swap, so that all lineups are judged by the same minimums.
    const bool usingPureDH = Query.GetPureDH() != nullptr;
    bool changed = false;
    for (const eDatabaseLineupOrder lineup : kLineupOrders) {
        changed |= SetIdealBench(lineup, usingPureDH, changeList);
    }
    return changed;
}

// Trades surplus bench players for reserves who fill the missing positions, one for one. True if
// at least one trade was made, even if other positions stay open.
bool CompleteRosterUtils::SetIdealBench(eDatabaseLineupOrder lineupType, bool usingPureDH, RosterChanges&) {
    PlayerList excess;
    const std::vector<eZarvoTeamPosition> missing = IsBenchIdeal(lineupType, usingPureDH, excess);
    if (!missing.empty() && excess.empty()) {
        framework::Log::Warning(
            "{0} - Bench for {1} is not Ideal and no excess pure bench players available to swap out", Team(),
            lineupType);
        return false;
    }

    bool changed = false;
    for (const eZarvoTeamPosition position : missing) {
        if (excess.empty()) {
            framework::Log::Warning(
                "{0} - Bench for {1} cannot be made Ideal. No more excess pure bench players available to swap out",
                Team(), lineupType);
            break;
        }
        const BenchSearch search = SearchFor(position);
        const auto candidates =
            Query.FindLowerAreaCandidatesByPosition(eRosterArea::Reserve, search.position, search.quality);
        // No reserve fits this position. The spare hasn't been taken from the list yet, so he
        // remains available for the next one.
        if (candidates.empty()) {
            continue;
        }
        const PlayerAreas& candidate = candidates.front();
        const PlayerPtr spare = excess.front();
        excess.erase(excess.begin());
        framework::Log::Info("{0} - Ideal Bench - replacing {1}/{2} with {3}/{4}/{5}", Team(), search.label,
                             spare->ToString(), candidate.AreaOriginal, candidate.AreaOther,
                             candidate.Player->ToString());
        // The newcomer leaves the reserves as the spare enters them, so their number stays the
        // same. Both bench moves reach all lineups, which is why a trade for one lineup can change
        // the others too.
        RemoveFromReserves(*candidate.Player);
        ShiftBenchToReserves(*spare);
        AddToBench(*candidate.Player);
        changed = true;
    }
    return changed;
}

// Only reports; an empty bullpen is logged and the roster is left as it is.
void CompleteRosterUtils::VerifyRosterPostHandleInjuries() const {
    if (Roster.Relief(true).empty()) {
        framework::Log::Warning("{0} - No relief pitchers found.", Team());
    }
}

}  // namespace game
