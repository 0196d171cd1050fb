/*
 * Plays one plate appearance of a simulated game, from a possible pitching change to a possible
 * change of sides. PlayPlateAppearance settles who pitches and who bats, draws a result from the
 * weighted hit table, and passes it in a Turn to ApplyResult, RollInjury and EndPlateAppearance,
 * in that order. The scoreboard is the state they share: each step reads the bases and outs left
 * by the one before, so the steps can't be swapped. The modifiers that CheckHit puts on the hit
 * table are a second shared state, and have to be cleared at the right moment.
 */
#include "engine/core/random.h"
#include "game/data/players/player_attributes.h"
#include "game/data/roster/roster_lookup.h"
#include "game/season/simulation/sim_engine.h"

namespace game {
namespace {

/// The boosts of a rating that reaches a threshold: to doubles, and to home runs or triples.
struct BoostTier {
    // The zeros mean no boost, which is what TierReached gives for a rating below each threshold.
    float threshold = 0.0f;
    int doubles = 0;
    int longer = 0;
};

// The first tier in list order whose threshold is met wins, so the highest threshold has to come
// first. With 90, 80 and 70, a rating of 84 takes the second tier; listed the other way round, it
// would stop at 70.
BoostTier TierReached(int rating, std::initializer_list<BoostTier> tiers) {
    const auto reached = std::ranges::find_if(
        tiers, [rating](const BoostTier& tier) { return static_cast<float>(rating) >= tier.threshold; });
    // The tier is returned by value because the list the caller wrote in braces is gone once its
    // statement ends.
    return reached == tiers.end() ? BoostTier() : *reached;
}

// A fraction is cut off, not rounded, so 79.9 counts as 79 and doesn't reach a threshold of 80.
int BattingRatingOf(const SimScoreboard& board, const SimPlayerInfo& batter, eAttributes attribute) {
    return static_cast<int>(board.BattingRating(batter.Id(), attribute));
}

// Blends four ratings into the one number the hit table compares. The weights are plain factors,
// not divided by 100: ratings of 80, 70, 60 and 75 at 0.25 each make 71.25, cut to 71 once, after
// the sum. Nothing here makes the weights add up to 1, so changing one shifts the whole scale.
int BatterCheckRating(const SimScoreboard& board, const SimPlayerInfo& batter, const SimDataContext& data) {
    if (data.UseDebugStats) {
        return data.BatterHitCheckStat;
    }
    const int id = batter.Id();
    return static_cast<int>(board.BattingRating(id, eAttributes::Pwr_Pull) * data.BatterPullAggregatePercent +
                            board.BattingRating(id, eAttributes::Pwr_Center) * data.BatterCenterAggregatePercent +
                            board.BattingRating(id, eAttributes::Pwr_Opp) * data.BatterOppositeAggregatePercent +
                            board.BattingRating(id, eAttributes::Contact) * data.BatterContactAggregatePercent);
}

// The pitcher's side of the comparison, blended and cut like the batter's, so the two sets of
// weights should be tuned together. Debug stats replace the whole blend with one fixed number.
int PitcherCheckRating(const SimScoreboard& board, const SimPlayerInfo& pitcher, const SimDataContext& data) {
    if (data.UseDebugStats) {
        return data.PitcherHitCheckStat;
    }
    const int id = pitcher.Id();
    return static_cast<int>(board.PitchingRating(id, eAttributes::SpeedDiff) * data.PitcherSpeedDiffAggregatePercent +
                            board.PitchingRating(id, eAttributes::Curve) * data.PitcherCurveAggregatePercent +
                            board.PitchingRating(id, eAttributes::Sink) * data.PitcherSinkAggregatePercent +
                            board.PitchingRating(id, eAttributes::Pitch_Fast) * data.PitcherFastAggregatePercent);
}

}  // namespace

// The arithmetic takes Single to be 0, with Double, Triple and HomeRun following in order: a
// triple is 2 and gives 3 bases. Reordering the enum would break this without a compile error.
int SimEngine::GetNumBasesToAdvance(HitResultType hitType) {
    if (hitType >= HitResultType::Single && hitType <= HitResultType::HomeRun) {
        return engine::ToInt(hitType) + 1;
    }
    return hitType == HitResultType::Walk ? 1 : 0;
}

void SimEngine::PlayPlateAppearance() {
    // The two men are looked up only to be written down.
    if (_simData.DisplayGameState) {
        _logging.Print("=== BEGIN AT BAT of {0} facing {1}", _scoreboard.GetCurrentBatter(),
                       _scoreboard.GetCurrentPitcher());
    }
    // The batter and the pitcher are looked up once a plate appearance, and again only when one is replaced.
    SimPlayerInfo pitcher = _scoreboard.GetCurrentPitcher();
    // A change rewrites `pitcher` in place, so the hit check, the stats and the stamina loss below
    // all go to the man who came in.
    if (ChangePitcherIfDue(pitcher)) {
        EnterPitcher(pitcher);
        // Two used pitchers are the starter and his first replacement, so it was the starter who
        // left; with three or more it was a reliever. The name and stamina in the line belong to
        // the man coming in.
        const bool isFirstChange = _scoreboard.LineupCardDefense().UsedPitchers().size() == 2;
        _logging.PrintIf(_simData.DisplaySimPitcherSubInfo || _simData.DisplayGameState,
                         "{0} subbed at {1} of the {2} - {3}. Starting stamina is: {4}",
                         isFirstChange ? "Starter" : "Reliever", _scoreboard.InningSide(), _scoreboard.Inning(),
                         FullName{*pitcher.playerData}, pitcher.stats->SavedStamina());
    }
    const SimPlayerInfo batter = ReplaceInjuredBatter();

    // The list keeps its room from one plate appearance to the next, and holds nobody in between.
    PlayerList& runners = _runners;
    runners.clear();
    // The runners are noted before the steal attempts and the result move them. RollInjury gets
    // this list, so a man who has scored or been put out by then can still be the one hurt.
    for (const auto& runner : _scoreboard.RunnerListCopy()) {
        if (runner) {
            runners.push_back(_scoreboard.SharedPlayer(*runner));
        }
    }

    Turn turn;
    // Once the hits of the half reach the limit, each further batter is out with no steal attempt
    // and no look at the hit table. With a limit of 8, that starts with the batter after the
    // eighth hit.
    if (_scoreboard.HitsThisInning() >= _simData.MaxHitsPerInning) {
        _logging.PrintIf(_simData.DisplaySimHitResultInfo || _simData.DisplayGameState,
                         " Forced hitResult to out (Num hits this inning: {0} max hits per inning checkVal: {1})",
                         _scoreboard.HitsThisInning(), _simData.MaxHitsPerInning);
        turn.result = HitResultType::Out;
        DidErrorOccur();  // Drawn all the same, and nothing comes of it.
    } else {
        // Steals come before the hit check because a runner caught for the third out ends the
        // half, and then no result may be drawn.
        _scoreboard.StealBaseCheck();
        if (_scoreboard.IsInningOver()) {
            // The error is drawn here too, so that each of the three paths makes exactly one such
            // draw.
            DidErrorOccur();
        } else {
            turn.result = CheckHit(batter, pitcher);
            turn.hadError = DidErrorOccur();
        }
    }

    // Invalid means the half ended on the bases before the batter had a result. No stats, stamina
    // loss or injury follow, but EndPlateAppearance below still has to run to change sides.
    if (turn.result != HitResultType::Invalid) {
        ApplyResult(turn, batter, pitcher);
        // Stamina stops at zero: with 3.5 left and a loss of 5, the pitcher is saved with 0, not
        // -1.5.
        pitcher.stats->SetSavedStamina(std::max(pitcher.stats->SavedStamina() - GetStaminaLoss(), 0.0f));
        _logging.PrintIf(_simData.DisplaySimPitcherSubInfo, "Stamina loss - Pitcher: {0} Updated Stamina: {1}",
                         FullName{*pitcher.playerData}, pitcher.stats->SavedStamina());
        RollInjury(turn, batter, runners);
    }
    runners.clear();
    EndPlateAppearance(turn);
}

// Three reasons are tried in order: the closer is due, the pitcher is tired, the pitcher is hurt.
// The first that leads to a change ends the search, so at most one change is made per call.
// `pitcher` is rewritten only when the answer is true.
bool SimEngine::ChangePitcherIfDue(SimPlayerInfo& pitcher) {
    constexpr float kPercent = 100.0f;
    const bool show = _simData.DisplaySimPitcherSubInfo;
    const auto replaced = [&pitcher, this] {
        pitcher = _scoreboard.GetCurrentPitcher();
        return true;
    };
    if (_scoreboard.ShouldSubForCloser()) {
        _logging.PrintIf(show || _simData.DisplayGameState, "Subbing in the closer for {0}", pitcher);
        _scoreboard.SubInCloser();
        return replaced();
    }

    // Without stamina tiers no pitcher is ever tired enough to come out, and there is no gate to read.
    const auto& thresholds = _simData.StaminaSubThresholds;
    // The last tier serves as a gate in front of the full check: at 40 percent and a maximum of
    // 90, it is 36. It has to be the tier with the highest percentage, or a pitcher tired enough
    // for another tier would not be checked at all.
    const float gate = thresholds.empty()
                           ? 0.0f
                           : thresholds.back().StaminaPercentOfMax / kPercent * _scoreboard.MaxStaminaOf(pitcher);
    _logging.PrintIf(show && !thresholds.empty(), "Pitcher stamina check: checkVal: {0} pitcherStamina: {1}", gate,
                     pitcher.stats->SavedStamina());
    // Being at the gate only leads to the question. PitcherStaminaSubCheck may still leave him in,
    // and then the injury check below gets its turn.
    if (!thresholds.empty() && pitcher.stats->SavedStamina() <= gate) {
        const bool changed = _scoreboard.PitcherStaminaSubCheck(pitcher);
        _logging.PrintIf(show || (changed && _simData.DisplayGameState), "Pitcher stamina sub result: {0}", changed);
        if (changed) {
            return replaced();
        }
    }
    // The lookup in `replaced` must come second: it reads the new pitcher from the scoreboard,
    // which has him only after the substitution.
    return _scoreboard.PitcherInjurySubCheck(pitcher) && replaced();
}

void SimEngine::EnterPitcher(const SimPlayerInfo& pitcher) const {
    pitcher.Mark(eStats::PitcherGames);
    // Without a designated hitter the pitcher also bats, so he is marked for a game as a batter
    // too.
    if (!_useDH) {
        pitcher.Mark(eStats::BatterGames);
    }
    if (_simData.UseDebugStats) {
        pitcher.stats->SetSavedStamina(static_cast<float>(_simData.PitcherStaminaStat));
    }
}

// The check makes the substitution itself and only reports whether it did, so the new man has to
// be read back from the scoreboard.
SimPlayerInfo SimEngine::ReplaceInjuredBatter() {
    const SimPlayerInfo due = _scoreboard.GetCurrentBatter();
    const bool isReplaced = _injuries.BatterInjurySubCheck(due);
    // A batting pitcher replaced at the plate is told as not replaced, since he stood on no base: whenever the man due
    // was hurt, the one at the plate is looked up again.
    if (!isReplaced && !_scoreboard.IsInjured(due.Id())) {
        return due;
    }
    const SimPlayerInfo batter = _scoreboard.GetCurrentBatter();
    if (isReplaced) {
        batter.Mark(eStats::BatterGames);
        _logging.PrintIf(_simData.DisplayGameState, "Batter subbed at {0} of {1} - {2} for injured {3}",
                         _scoreboard.InningSide(), _scoreboard.Inning(), batter, due);
    }
    return batter;
}

// Draws the result in a fixed order: modifiers are added first, then the table is asked, then the
// batter's modifiers are taken off. A modifier added after GetHitResult would not affect this
// batter.
HitResultType SimEngine::CheckHit(const SimPlayerInfo& batter, const SimPlayerInfo& pitcher) {
    const bool show = _simData.DisplaySimHitResultInfo;
    _logging.PrintIf(show, " Hit check players - Batter: {0} Pitcher: {1}", FullName{*batter.playerData},
                     FullName{*pitcher.playerData});
    // In a long half the pitcher's poor and okay weights are lowered. Walks don't bring this
    // closer, since ApplyResult doesn't count them as at-bats: with a limit of 6, it starts once
    // six at-bats are complete. These modifiers are left in place after the draw and go at the
    // change of sides.
    if (_scoreboard.AtBatsThisInning() >= _simData.AtBatsBeforeWeightChange) {
        _hitTable.AddQualityWeightModifier(false, HitQualityTypes::Poor, -_simData.PitcherWeightChange);
        _hitTable.AddQualityWeightModifier(false, HitQualityTypes::Okay, -_simData.PitcherWeightChange);
        _logging.PrintIf(
            show, " Modified pitcher poor/okay weights by: {0} (AB's this inning: {1} AB's before change: {2})",
            -_simData.PitcherWeightChange, _scoreboard.AtBatsThisInning(), _simData.AtBatsBeforeWeightChange);
    }
    DetermineBatterPowerModifiers(batter);
    DetermineBatterSpeedModifiers(batter);

    const int batterRating = BatterCheckRating(_scoreboard, batter, _simData);
    const int pitcherRating = PitcherCheckRating(_scoreboard, pitcher, _simData);
    const HitResultType result = _hitTable.GetHitResult(batterRating, pitcherRating, _scoreboard.AreRunnersOnBase());
    if (show) {
        _logging.Print(" Hit check numbers - Batter: {0} Pitcher: {1} Hit Result: {2} On Base prior:{3}", batterRating,
                       pitcherRating, result, SimScoreboard::GetRunnersOnBaseDescription(_scoreboard.RunnerListCopy()));
    }
    _logging.PrintIf(_simData.DisplayGameState, "Hit Result: {0}", result);
    _scoreboard.PrintCurrentRunners(false, " Runners before HitResult");
    // The boosts belong to this batter alone. Left on the table, they would help the next man as
    // well.
    _hitTable.ClearWeightModifiers(true, false);
    return result;
}

// The same weight goes to all three listed qualities, so a boost doesn't depend on which of them
// the check lands on.
void SimEngine::Boost(HitResultType result, int weight) {
    for (const HitQualityTypes quality : {HitQualityTypes::Poor, HitQualityTypes::Okay, HitQualityTypes::Good}) {
        _hitTable.AddResultWeightModifier(true, quality, result, weight);
    }
}

void SimEngine::DetermineBatterPowerModifiers(const SimPlayerInfo& batter) {
    const SimDataContext& data = _simData;
    const int power =
        data.UseDebugStats ? data.BatterPowerStat : BattingRatingOf(_scoreboard, batter, eAttributes::Pwr_Center);
    // Only one tier applies and the boosts of lower tiers are not added to it. The first threshold
    // in the data therefore has to be the highest.
    const BoostTier tier =
        TierReached(power, {{data.BatterPowerThreshold1, data.BatterPowerDoubleBoost1, data.BatterPowerHRBoost1},
                            {data.BatterPowerThreshold2, data.BatterPowerDoubleBoost2, data.BatterPowerHRBoost2},
                            {data.BatterPowerThreshold3, data.BatterPowerDoubleBoost3, data.BatterPowerHRBoost3}});
    Boost(HitResultType::Double, tier.doubles);
    Boost(HitResultType::HomeRun, tier.longer);
    _logging.PrintIf(data.DisplaySimHitResultInfo,
                     "Batter power boost modifiers. Power is: {0} doubleBoost {1} HRBoost: {2}", power, tier.doubles,
                     tier.longer);
}

void SimEngine::DetermineBatterSpeedModifiers(const SimPlayerInfo& batter) {
    const SimDataContext& data = _simData;
    const int speed =
        data.UseDebugStats ? data.BatterSpeedStat : BattingRatingOf(_scoreboard, batter, eAttributes::Speed);
    const BoostTier tier =
        TierReached(speed, {{data.BatterSpeedThreshold1, data.BatterSpeedDoubleBoost1, data.BatterSpeedTripleBoost1},
                            {data.BatterSpeedThreshold2, data.BatterSpeedDoubleBoost2, data.BatterSpeedTripleBoost2},
                            {data.BatterSpeedThreshold3, data.BatterSpeedDoubleBoost3, data.BatterSpeedTripleBoost3}});
    // Power boosts doubles too, so a batter who reaches a tier in both gets two modifiers on
    // doubles, one from each method.
    Boost(HitResultType::Double, tier.doubles);
    Boost(HitResultType::Triple, tier.longer);
    _logging.PrintIf(data.DisplaySimHitResultInfo,
                     "Batter speed boost modifiers. Speed is: {0} doubleBoost {1} TripleBoost: {2}", speed,
                     tier.doubles, tier.longer);
}

bool SimEngine::DidErrorOccur() {
    // The chance is cut to a whole percent before the draw, so 2.7 is rolled as 2, while the log
    // shows the setting as it stands.
    const bool occurred = PassesSimCheck(static_cast<int>(_simData.ErrorChancePercent));
    _logging.PrintIf(_simData.DisplaySimHitResultInfo, "Error check - chance: {0} result: {1}",
                     _simData.ErrorChancePercent, occurred);
    return occurred;
}

// Single pitches are not simulated. A count is drawn between the two limits and multiplied by the
// average cost: 4 pitches at 1.5 cost 6. Each call draws anew, so call it once per plate
// appearance.
float SimEngine::GetStaminaLoss() {
    const int pitches = engine::PlayRandom().Range(_simData.MinAvgPitchCount, _simData.MaxAvgPitchCount);
    const float loss = static_cast<float>(pitches) * _scoreboard.AvgPitchStaminaCost();
    _logging.PrintIf(_simData.DisplaySimPitcherSubInfo, "Stamina loss - Pitches: {0} avgCost: {1} Total Loss: {2}",
                     pitches, _scoreboard.AvgPitchStaminaCost(), loss);
    return loss;
}

void SimEngine::ApplyResult(Turn& turn, const SimPlayerInfo& batter, const SimPlayerInfo& pitcher) {
    // For a result it can't handle, nothing is recorded, but the caller still goes on to the
    // stamina loss and the injury roll.
    if (!SimEngineEnumExt::IsValid(turn.result)) {
        _logging.Print("Unhandled hit result type: {0}", turn.result);
        return;
    }
    // A walk is no at-bat in baseball, so it has to return before the at-bats are counted below.
    if (turn.result == HitResultType::Walk) {
        _scoreboard.ProcessWalk();
        batter.Count(eStats::Walks);
        pitcher.Count(eStats::WalksAgainst);
        return;
    }

    _scoreboard.SetAtBatsThisInning(_scoreboard.AtBatsThisInning() + 1);
    batter.Count(eStats::AtBats);
    pitcher.Count(eStats::AtBatsAgainst);
    if (turn.result == HitResultType::HomeRun) {
        // The call empties the bases and returns the runs batted in, so it can be made only once
        // per homer.
        batter.Count(eStats::RunsBattedIn, _scoreboard.ClearBasesForHomer());
        for (const eStats stat : {eStats::Runs, eStats::Hits, eStats::HomeRuns}) {
            batter.Count(stat);
        }
        for (const eStats stat :
             {eStats::EarnedRuns, eStats::RunsAgainst, eStats::HitsAgainst, eStats::HomeRunsAgainst}) {
            pitcher.Count(stat);
        }
    } else if (turn.result < HitResultType::HomeRun) {
        // Only singles, doubles and triples get here. The comparison relies on the enum listing
        // them before HomeRun and the outs after it, with walks already dealt with above.
        ApplyBaseHit(turn, batter, pitcher);
    } else {
        ApplyOuts(turn.result);
        // Tells EndPlateAppearance that the batter has used up his turn, so the next man is due
        // even if this out ends the half.
        turn.isBatterDone = true;
        if (turn.result == HitResultType::StrikeOut) {
            batter.Count(eStats::StrikeOuts);
            pitcher.Count(eStats::StrikeOutsThrown);
        }
    }
}

// Without an error the hit counts in full. With one, a single becomes no hit at all, though the
// at-bat stays counted, and a longer hit is scored as a single. A triple with an error is thus one
// base on the hit and two on the error, with no triple in the stats.
void SimEngine::ApplyBaseHit(const Turn& turn, const SimPlayerInfo& batter, const SimPlayerInfo& pitcher) {
    const int bases = GetNumBasesToAdvance(turn.result);
    if (turn.hadError) {
        _scoreboard.RecordError();
        if (bases == 1) {
            _scoreboard.ProcessHit(1, true, false);
            return;
        }
        // A single, and the rest on the error.
        _scoreboard.ProcessHit(1, true, true);
        // The single may already have ended the half, and then nobody may advance any further.
        if (!_scoreboard.IsInningOver()) {
            _scoreboard.AdvanceRunners(bases - 1, batter, false);
        }
    } else {
        _scoreboard.ProcessHit(bases, true, true);
        if (bases > 1) {
            batter.Count(turn.result == HitResultType::Double ? eStats::Doubles : eStats::Triples);
        }
    }
    batter.Count(eStats::Hits);
    pitcher.Count(eStats::HitsAgainst);
}

// The outs are limited by who is on base. A double play with the bases empty is one out, and a
// triple play with one runner is two.
void SimEngine::ApplyOuts(HitResultType result) {
    const int runners = _scoreboard.NumRunnersOnBase();
    int runnersOut = 0;
    if (result == HitResultType::DoublePlay) {
        runnersOut = std::min(runners, 1);
    } else if (result == HitResultType::TriplePlay) {
        runnersOut = runners;
    }
    _scoreboard.RecordOuts(1 + runnersOut);
    // After the third out the bases are left as they are, since the half is over and EndHalfInning
    // takes it from there.
    if (runnersOut == 0 || _scoreboard.Outs() >= SimScoreboard::kOutsPerHalf) {
        return;
    }
    // A double play with one runner on takes 1 of 1, so the bases are cleared; with two on it
    // takes 1 of 2, and a single runner is removed.
    if (runnersOut == runners) {
        _scoreboard.ClearBases();
    } else {
        _scoreboard.RemoveRunnerForDoublePlay();
    }
}

void SimEngine::RollInjury(Turn& turn, const SimPlayerInfo& batter, const PlayerList& runners) {
    // GetInjury also fills in the fielder's position. None there means that the man hurt belongs
    // to the side at bat, which decides the list he goes on.
    turn.injury = _injuries.GetInjury(turn.result, runners, turn.injuredFielderPosition);
    if (!turn.injury) {
        return;
    }
    const bool hitsOffense = turn.injuredFielderPosition == eOffensePosition::None;
    turn.injuredSide = hitsOffense ? _scoreboard.GetOffenseSide() : _scoreboard.GetDefenseSide();
    _injuries[turn.injuredSide].push_back(turn.injury);

    // The texts of the man's role and of his injury, which takes the game's date, are made only for a log that is kept.
    if (!_logging.IsOn()) {
        return;
    }
    std::string role = turn.injury->Id() == batter.Id() ? "Batter" : "Runner";
    if (!hitsOffense) {
        role = turn.injuredFielderPosition == eOffensePosition::PitcherOrDH
                   ? "Pitcher"
                   : engine::EnumName(turn.injuredFielderPosition);
    }
    _logging.Print("Injury: {0} {1}", role, turn.injury->ToString(_gameTime));
    _logging.Print("Injuries new totals home: {0} away: {1}", std::ssize(Injuries(TeamSide::Home)),
                   std::ssize(Injuries(TeamSide::Away)));
}

// The end of the half is tested twice, because the advance check in between can end it too. If it
// is over at the start, the runners must not move again.
void SimEngine::EndPlateAppearance(const Turn& turn) {
    if (_scoreboard.IsInningOver()) {
        if (turn.isBatterDone) {
            _scoreboard.AdvanceToNextBatter();
        }
        EndHalfInning();
        return;
    }

    _scoreboard.PrintCurrentRunners(false, "Runners before final advance check");
    // Runners get an extra chance to advance only when the ball was put in play and the batter won
    // the check.
    if (turn.result != HitResultType::Walk && turn.result != HitResultType::StrikeOut &&
        _hitTable.BatterWonLastCheck()) {
        _scoreboard.RunnerAdvanceCheck(!turn.hadError);
    }
    _scoreboard.AdvanceToNextBatter();
    // A hurt pitcher is not replaced here; ChangePitcherIfDue sees to him at the start of the next
    // plate appearance.
    if (turn.injury && turn.injury->Id() != _scoreboard.GetCurrentPitcher().Id()) {
        _injuries.DoMidInningInjurySub(*turn.injury, turn.injuredSide, turn.injuredFielderPosition);
    }
    _scoreboard.PrintCurrentGameState(true, "Runners on");

    // A runner may have been thrown out for the third out, or have scored the winning run.
    if (_scoreboard.IsInningOver()) {
        EndHalfInning();
    }
}

// The sides change first, so that the check for hurt fielders looks at the team now taking the
// field. Both sides' modifiers are cleared here, or the tired pitcher's lowered weights would pass
// to his opponent. Once the game is over, neither step is needed.
void SimEngine::EndHalfInning() {
    _scoreboard.ChangeSides();
    if (!_scoreboard.GameIsOver()) {
        _hitTable.ClearWeightModifiers(true, true);
        _injuries.CheckNewFieldersInjurySubs();
    }
}

}  // namespace game
