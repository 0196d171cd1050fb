/*
 * Rolls for an injury after a plate appearance and swaps hurt men out of the lineup card.
 * PrepareForGame has to run first, since GetInjury and the cap checks read the settings held in
 * _draw. GetInjury decides whether somebody is hurt, who, and with what; DoMidInningInjurySub then
 * sends the case to the fielder or the runner substitution, while CheckNewFieldersInjurySubs and
 * BatterInjurySubCheck look for men who are already hurt. These paths pick the new man through
 * FindSubByFielderPos and change the scoreboard's cards. The caps count the two lists in _injurys,
 * one for each side, which are filled through operator[].
 */
#include "game/season/simulation/sim_engine_injuries.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "game/boot/records/global_data.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_engine.h"
#include "game/season/simulation/sim_engine_injuries_report.h"
#include "game/season/simulation/sim_game_injury_utilities.h"

namespace game {
namespace {

// Callers ask whether a chance is strictly greater than this roll. With the roll kept between 0
// and 0.999, a chance of 0 never succeeds and a chance of 1 always does.
float InjuryRoll() {
    constexpr float kHighestRoll = 0.999f;
    return engine::PlayRandom().Range(0.0f, kHighestRoll);
}

// The pitcher and the designated hitter share one offensive position, so the position alone does
// not tell them apart. The card's DH setting does: PitcherOrDH means the pitcher himself only when
// no DH is used.
bool IsBattingPitcher(const LineupCard& card, eOffensePosition position) {
    return position == eOffensePosition::PitcherOrDH && !card.UseDesignatedHitter();
}

/// Whether the man has been replaced in a place of the card, and so may not come back. A natural pitcher who was
/// hit for is not counted: he may still bat for another.
bool HasLeftTheGame(const LineupCard& card, const PlayerPtr& player) {
    // The ids on the lines are compared first: they lie in the card's own room, where the lines' players do not.
    const int id = player->Id();
    // Each history lists the men who have held one place, the current one last. If a place holds
    // the lines of 12 and then 31, player 12 has left and 31 has not. An empty history is skipped
    // by the inner loop, so back() is not called on it.
    for (const LineupCard::BatterHistory& history : card.UsedBatters()) {
        for (const auto& entry : history) {
            if (entry->PlayerId() == id && entry != history.back() && entry->PlayerData() == player &&
                !ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition())) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Starts the game with no injuries and a fresh draw built from the current tunables, the injury
// setting and the roster size. It also counts the game in the report, so it must run once for each
// game.
void SimEngineInjuries::PrepareForGame() {
    _injurys = {};
    const GlobalData& global = *GlobalData::Instance();
    _draw.emplace(InjuryTunables::Current(), global.InjurySetting(), global.RosterSize());
    // The draw may settle on another setting than the one asked for. The game goes on with the
    // draw's choice, and the warning is the only sign of it here.
    if (_draw->EffectiveSetting() != global.InjurySetting()) {
        framework::Log::Warning("SimEngineInjuries - effective injury settings is {0}, not {1}",
                                _draw->EffectiveSetting(), global.InjurySetting());
    }
    SimEngineInjuriesReport::Current().OnGameStart();
}

bool SimEngineInjuries::IsGameCapReached() const {
    return std::ssize(_injurys[0]) + std::ssize(_injurys[1]) > _draw->Settings().MaxAllowedPerGame;
}

// Takes the fuller of the two lists, so one team at its cap stops unforced injuries for both. With
// a cap of 2, lists of 2 and 0 already count as reached.
bool SimEngineInjuries::IsTeamCapReached() const {
    return std::max(std::ssize(_injurys[0]), std::ssize(_injurys[1])) >= _draw->Settings().MaxAllowedPerGamePerTeam;
}

// The exchange clears the flag in the same test that reads it, and it runs only after the cap is
// found to be reached. The message is thus not repeated at every later plate appearance.
void SimEngineInjuries::LogCapsOnce() {
    if (IsGameCapReached() && std::exchange(_firstInjuryCapLog_Game, false)) {
        _log.Print("GetInjury() No more injuries will be generated. Max per game reached.");
    }
    if (IsTeamCapReached() && std::exchange(_firstInjuryCapLog_Team, false)) {
        _log.Print("GetInjury() No more injuries will be generated. Max reached for at least one of the teams.");
    }
}

// Chooses the hurt man together with the weights for his role, which GetInjury uses to draw the
// kind of injury. Wherever a player is returned the weights are set too, so a caller that has
// checked the player may use them. An empty Victim means nobody is hurt.
SimEngineInjuries::Victim SimEngineInjuries::PickVictim(HitResultType hitResult, const PlayerList& runners,
                                                        bool forced) const {
    const float roll = InjuryRoll();
    const PlayerPtr pitcher = _scoreboard.SharedPlayer(_scoreboard.GetCurrentPitcher());
    // A forced injury has to hit the user's team. If the current pitcher belongs to it he is the
    // victim; otherwise that team is taken to be batting, and the position below is fixed to the
    // batter.
    if (forced ? pitcher->Team() == _simEngine.UserTeam()
               : InjuryTunables::Current().PitcherIsInjuredChancePct > roll) {
        return {pitcher, eInjuryPosition::Pitcher, &AtBatInjuryConstants::PitcherWeights,
                eOffensePosition::PitcherOrDH};
    }

    const eInjuryPosition position =
        forced ? eInjuryPosition::Batter
               : utils::EnumTools::SelectWeightedValue(_draw->Constants().ByAtBatResult.PositionWeights(hitResult));
    // The upper bound is the last index, so three runners give 0 to 2. The empty check comes first
    // because there would be no index to draw; a Runner result with nobody on base falls through
    // to the tests below.
    if (position == eInjuryPosition::Runner && !runners.empty()) {
        const int index = engine::PlayRandom().Range(0, static_cast<int>(runners.size()) - 1);
        return {runners[index], position, &AtBatInjuryConstants::RunnerWeights};
    }
    // The slot is left at None for a man of the batting side, which is how the caller of GetInjury
    // tells him from a fielder.
    if (InjuryPositionExt::IsOffense(position)) {
        return {_scoreboard.SharedPlayer(_scoreboard.GetCurrentBatter()), position,
                &AtBatInjuryConstants::BatterWeights};
    }
    // What remains is a place in the field. A drawn position that maps to no valid slot gives an
    // empty victim, and GetInjury then returns null.
    const eOffensePosition slot = InjuryPositionExt::ToOffensivePosition(position);
    if (!eOffensePositionExt::IsValid(slot)) {
        return {};
    }
    return {_scoreboard.LineupCardDefense().GetCurrentBatterEntry(slot)->PlayerData(), position,
            &AtBatInjuryConstants::FielderWeights, slot};
}

// Runs its tests in a fixed order: enabled, rate, victim, kind of injury, already hurt, caps. Each
// can end the call with null. A forced injury skips the rate and passes the caps, but it still
// needs a victim who is not hurt and a kind that can be drawn.
std::shared_ptr<PlayerInjury> SimEngineInjuries::GetInjury(HitResultType hitResult, const PlayerList& runners,
                                                           eOffensePosition& injuredFielderPosition) {
    injuredFielderPosition = eOffensePosition::None;
    if (!_draw->IsEnabled()) {
        return nullptr;
    }
    const int forcedCount = SimGameInjuryUtilities::ForceUserTeamInjuryCount();
    const bool forced = forcedCount > 0 && _simEngine.UserTeam() != eTeam::None;
    if (forced) {
        // The forced count is lowered before the outcome is known, so an attempt that ends in null
        // below uses one up as well.
        SimGameInjuryUtilities::SetCount(forcedCount - 1);
    }
    LogCapsOnce();

    const AtBatInjuryConstants& constants = _draw->Constants().ByAtBatResult;
    // The rate for this result is scaled by the setting's modifier: 0.02 times 1.5 gives 0.03, and
    // a roll below that means an injury. The roll is made for forced injuries too, so forcing one
    // does not remove this draw from the play's random stream.
    const bool happens = constants.Rate(hitResult) * _draw->Settings().AISimOccuranceRateModifier > InjuryRoll();
    const Victim victim = happens || forced ? PickVictim(hitResult, runners, forced) : Victim();
    if (!victim.player) {
        return nullptr;
    }
    // Written before the remaining tests, so the position can be set even when null is returned.
    // Callers have to look at the returned injury first.
    injuredFielderPosition = victim.fielderPosition;
    // victim.weights points to the member function for the man's role, and the lambda calls it for
    // each kind of injury the draw asks about. The same kind can therefore weigh differently for a
    // pitcher, a runner, a batter or a fielder.
    const auto drawn = _draw->SelectInjuryType(
        victim.position, [&](eInjury kind) { return (constants.*victim.weights)(kind)[hitResult]; });
    if (!drawn) {
        return nullptr;
    }
    if (_scoreboard.IsInjured(victim.player->Id())) {
        framework::Log::Warning("Skipping player injury since victim is already injured - {0}",
                                victim.player->ToString());
        return nullptr;
    }

    SimEngineInjuriesReport& report = SimEngineInjuriesReport::Current();
    // The game cap is tested before the team cap. An unforced injury stops at the first one
    // reached, so at most one suppression is counted for it; a forced one is counted under each
    // cap reached and goes on.
    for (const bool perTeam : {false, true}) {
        if (perTeam ? IsTeamCapReached() : IsGameCapReached()) {
            report.OnInjurySuppressed(perTeam);
            if (!forced) {
                return nullptr;
            }
        }
    }
    // The injury is handed back but not put into _injurys here. The caps see it only once the
    // caller has stored it through operator[].
    auto injury = std::make_shared<PlayerInjury>(victim.player->Id(), drawn->kind, eBodySide::None, drawn->severity,
                                                 drawn->days, _simEngine.GameTime());
    report.OnInjury(*injury, victim.position, victim.player->Team());
    return injury;
}

// The pitcher is passed over by his id, as in the full check, because a hurt pitcher is not
// replaced from the bench by that route.
bool SimEngineInjuries::HasHurtFielder(const LineupCard& card, int pitcherId) const {
    for (const LineupCard::BatterHistory& history : card.UsedBatters()) {
        // An empty place is left to the full check.
        if (history.empty() || !history.back()->HasPlayer()) {
            return true;
        }
        const int id = history.back()->PlayerId();
        if (id != pitcherId && _scoreboard.InjuryOf(id)) {
            return true;
        }
    }
    return false;
}

void SimEngineInjuries::CheckNewFieldersInjurySubs() {
    LineupCard& card = _scoreboard.LineupCardDefense();
    const int pitcherId = _scoreboard.GetCurrentPitcher().Id();
    // Nearly always nobody in the field is hurt, which is found without copying the card. The check stops at the first
    // who is, so the full one below asks about every other player in the same order as it would alone.
    if (!HasHurtFielder(card, pitcherId)) {
        return;
    }
    // The men in the field as the check began, by the ids on their lines: a replacement goes on the line after his,
    // and their records are read only to name the hurt in the log.
    std::array<const PlayerEntry*, LineupCard::kBatterCount> fielders{};
    // The loop below goes through this snapshot and not the card, so a substitute who comes in on
    // the way is not checked again in the same call. Empty places become null and are skipped.
    std::ranges::transform(card.UsedBatters(), fielders.begin(), [](const LineupCard::BatterHistory& history) {
        return history.empty() || !history.back()->HasPlayer() ? nullptr : history.back().get();
    });
    for (const PlayerEntry* line : fielders) {
        // Nobody in the place: nobody to replace.
        if (line == nullptr) {
            continue;
        }
        const int id = line->PlayerId();
        const auto injury = id == pitcherId ? nullptr : _scoreboard.InjuryOf(id);
        if (!injury) {
            continue;
        }
        // The text of the injury, which takes the game's date, is made only for a log that is kept.
        if (_log.IsOn()) {
            _log.Print("CheckNewFieldersInjurySubs for {0} {1}", *line->PlayerData(),
                       injury->ToString(_simEngine.GameTime()));
        }
        eOffensePosition position = eOffensePosition::None;
        int battingPosition = 0;
        // The batting position is not needed here, as DoFielderSub finds it by id. Its result is
        // not used either: where no substitute can come in, the hurt man stays and the loop moves
        // on to the next place.
        if (card.GetPlayerPositions(id, position, battingPosition)) {
            DoFielderSub(card, id, position);
        } else {
            framework::Log::Error("CheckNewFieldersInjurySubs() GetPlayerPositions failed for {0}", id);
        }
    }
}

// The substitution is tried only for a hurt batter. False therefore means either that he is fit or
// that nobody could replace him, and in both cases he is still the one to bat.
bool SimEngineInjuries::BatterInjurySubCheck(const SimPlayerInfo& batter) {
    return _scoreboard.IsInjured(batter.Id()) && DoOffenseSub(batter, false);
}

void SimEngineInjuries::DoMidInningInjurySub(const PlayerInjury& injury, TeamSide side,
                                             eOffensePosition injuredFielderPosition) {
    eBaseType base = eBaseType::ke_None;
    // The fielding side needs the position that GetInjury gave. On the batting side only a man on
    // base is replaced now; a hurt batter who is not on base stays on the card, and
    // BatterInjurySubCheck can replace him when he is due at the plate.
    if (!_scoreboard.IsOffense(side)) {
        DoFielderSub(_scoreboard.LineupCardDefense(), injury.Id(), injuredFielderPosition);
    } else if (const auto runner = _scoreboard.FindRunner(injury.Id(), base)) {
        DoRunnerSub(*runner);
    } else {
        _log.Print("DoInjurySub injured side {0} {1} is offense. No sub made. Isn't on base: {2}", side,
                   _scoreboard.Team(side), injury);
    }
}

// Both tests come before the card is touched, so a false result leaves the lineup as it was. A
// substitute who does come in is credited with a game as a batter.
bool SimEngineInjuries::DoFielderSub(LineupCard& cardDefense, int fielderId, eOffensePosition injuredFielderPosition) {
    const int battingPosition = cardDefense.GetPlayerBatterPosition(fielderId);
    const PlayerPtr sub = FindSubByFielderPos(cardDefense, fielderId, injuredFielderPosition);
    if (!sub) {
        framework::Log::Warning("DoFielderSub() sub not found for {0}", fielderId);
        return false;
    }
    if (!cardDefense.IsBatterReplacementAllowed(battingPosition)) {
        framework::Log::Warning("DoFielderSub() IsBatterReplacementAllowed is false for pos {0} - {1}", battingPosition,
                                fielderId);
        return false;
    }
    _log.Print("DoFielderSub Replacing {0} with {1}", fielderId, *sub);
    cardDefense.ReplaceBatterFromBench(battingPosition, sub);
    _scoreboard.InfoOf(_scoreboard.GetDefenseSide(), sub).Mark(eStats::BatterGames);
    return true;
}

// Replaces a man of the batting side at his own place in the order. With isReplacingRunner set,
// the substitute also takes over his base; otherwise a base found for him is only logged.
bool SimEngineInjuries::DoOffenseSub(const SimPlayerInfo& playerToReplace, bool isReplacingRunner) {
    LineupCard& card = _scoreboard.LineupCardOffense();
    eOffensePosition position = eOffensePosition::None;
    int battingPosition = 0;
    if (!card.GetPlayerPositions(playerToReplace.Id(), position, battingPosition)) {
        _log.Print("DoOffenseSub GetPlayerPositions failed for {0}", playerToReplace);
        return false;
    }
    const PlayerPtr sub = FindSubByFielderPos(card, playerToReplace.Id(), position);
    if (!sub) {
        _log.Print("DoOffenseSub sub not found for {0}", playerToReplace);
        return false;
    }
    // A pitcher who bats is handed over to the scoreboard, and the steps below do not run for him.
    // A designated hitter holds the same position but takes the ordinary path, which is why the
    // role is named again for the log.
    if (IsBattingPitcher(card, position)) {
        _log.Print("DoOffenseSub Replacing pitcher {0} with {1}", playerToReplace, *sub);
        return _scoreboard.DoOffensePitcherSubstitution(card, *playerToReplace.playerData, sub);
    }

    const std::string_view role = position == eOffensePosition::PitcherOrDH ? "DH" : "non-pitcher";
    _log.Print("DoOffenseSub Replacing {0} {1} with {2}", role, playerToReplace, *sub);
    if (!card.IsBatterReplacementAllowed(battingPosition)) {
        framework::Log::Warning("DoOffenseSub IsBatterReplacementAllowed is false for {0} {1} with {2}", role,
                                playerToReplace.ToString(), sub->ToString());
        return false;
    }
    card.ReplaceBatterFromBench(battingPosition, sub);
    eBaseType base = eBaseType::ke_None;
    if (isReplacingRunner) {
        _scoreboard.ReplaceRunner(playerToReplace.Id(), sub);
    } else if (_scoreboard.FindRunner(playerToReplace.Id(), base)) {
        _log.Print("playerToReplace {0} is supposedly at-bat but he's also on {1}", playerToReplace, base);
    }
    _scoreboard.InfoOf(_scoreboard.GetOffenseSide(), sub).Mark(eStats::BatterGames);
    return true;
}

PlayerPtr SimEngineInjuries::FindSubByFielderPos(const LineupCard& lineupCard, int fielderId,
                                                 eOffensePosition injuredFielderPosition) const {
    // A pitcher's place in a game without a DH is filled by a substitute pitcher from the side at
    // bat, and the bench is not walked.
    if (IsBattingPitcher(lineupCard, injuredFielderPosition)) {
        framework::Log::Error(_scoreboard.IsOffense(lineupCard.Team()),
                              "FindSubByFielderPos() but injured player is currently on-mound pitcher! {0}", fielderId);
        return _scoreboard.FindSubstitutePitcher(_scoreboard.GetOffenseSide());
    }

    // The first of the bench's men who may come in and plays the place by nature, else the first who has played it
    // before, else the first of all. The bench is walked in place, and it stops at the first natural fit: each man
    // looked at is one more record, and his position history another, which lie apart in the heap.
    const eDefensePosition place = eOffensePositionExt::GetDefensePosition(injuredFielderPosition);
    // These hold the addresses of the bench's own entries to avoid copying shared pointers, so the
    // list must outlive the loop and stay unchanged until one is returned.
    const PlayerPtr* firstStranger = nullptr;
    const PlayerPtr* firstSecondary = nullptr;
    for (const PlayerPtr& player : lineupCard.GetAvailableBatters()) {
        if (HasLeftTheGame(lineupCard, player) || _scoreboard.IsInjured(player->Id())) {
            continue;
        }
        if (ZarvoTeamPositionExt::GetStartingOffensivePosition(
                player->NaturalPosition(), lineupCard.UseDesignatedHitter()) == injuredFielderPosition) {
            return player;
        }
        // Once a secondary fit is known, later men matter only if they are a natural fit, so their
        // history is not read. With a stranger, a secondary and a natural fit on the bench in that
        // order, the third is returned; without him the second, and with the stranger alone, the
        // stranger.
        if (firstSecondary != nullptr) {
            continue;
        }
        const auto& history = player->PositionHistoryData();
        if (history && history->IsSecondaryPosition(place)) {
            firstSecondary = &player;
        } else if (firstStranger == nullptr) {
            firstStranger = &player;
        }
    }
    if (firstSecondary != nullptr) {
        return *firstSecondary;
    }
    return firstStranger != nullptr ? *firstStranger : nullptr;
}

// Works apart from GetInjury: no rates, caps or report are involved. The first draw decides
// whether anybody is hurt, and the later ones choose between the batting side, the pitcher and the
// shortstop.
PlayerPtr SimEngineInjuries::DoHardcode(const PlayerList& runners, eOffensePosition& injuredFielderPosition) {
    constexpr int kOneIn = 10;
    constexpr float kDays = 13.0f;
    engine::RandomStream& random = engine::PlayRandom();
    const auto rarely = [&random] { return random.Range(0, kOneIn) == 0; };

    injuredFielderPosition = eOffensePosition::None;
    if (!rarely()) {
        return nullptr;
    }
    PlayerPtr victim;
    if (rarely()) {
        // The empty check stands before the draw and the pick, so Pick is not called on an empty
        // list. With nobody on base the batter is the victim.
        victim = !runners.empty() && random.Range(0, 2) != 0 ? random.Pick(runners)
                                                             : _scoreboard.SharedPlayer(_scoreboard.GetCurrentBatter());
    } else if (rarely()) {
        injuredFielderPosition = eOffensePosition::PitcherOrDH;
        victim = _scoreboard.SharedPlayer(_scoreboard.GetCurrentPitcher());
    } else {
        injuredFielderPosition = eOffensePosition::Shortstop;
        victim = _scoreboard.LineupCardDefense().GetCurrentBatterEntry(injuredFielderPosition)->PlayerData();
    }
    const auto injury = std::make_shared<PlayerInjury>(victim->Id(), eInjury::CalfStrain, eBodySide::Left,
                                                       eInjurySeverity::Minor, kDays, _simEngine.GameTime());
    // Written straight into the franchise season's list, as if he had come to the game hurt.
    if (const auto franchise = Franchise::OfMainUser(); franchise && franchise->CurrentSeason()) {
        franchise->CurrentSeason()->PlayerInjuries()->SetInjury(injury);
    }
    _scoreboard.LookAgainAtTheFit();
    return victim;
}

}  // namespace game
