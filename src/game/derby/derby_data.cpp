/*
 * Runs the bracket of a home run derby: it builds the rounds, seats the contestants, counts their
 * hits and moves winners on. Rounds hold matches and matches hold turns, and one index at each
 * level marks the current place, which the other methods look up afresh. For each turn the order
 * is StartNextTurn, MatchStarted, AddHit for the hits, then CalculateMatchWinner before the next
 * step. A contestant's seed is his place in derbyTeamDatas plus one, so the order of that list
 * decides the pairings. The scripted run at the end plays whole brackets this way and checks the
 * outcome.
 */
#include "game/derby/derby_data.h"

#include <algorithm>
#include <string>

#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/data/players/player_data.h"
#include "game/derby/derby_bracket_entry.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_player_list.h"

namespace game {

namespace {

/// Eight hours: the turn of a game that the configuration file asks never to end.
constexpr float kEndlessTurnSeconds = 28800.0f;

/// A turn order of 0, 1, ...
std::vector<int> BracketTurnOrder(size_t count) {
    std::vector<int> order(count);
    for (size_t i = 0; i < count; ++i) {
        order[i] = static_cast<int>(i);
    }
    return order;
}

bool IsBracketHomeRun(const DerbyHitInfoData& hit) {
    return hit.hitResult == HitResult::HomeRun;
}

}  // namespace

// ---- match and round ------------------------------------------------------------------------------------------------

DerbyData::DerbyTurnData* DerbyData::DerbyMatchData::GetCurrentTurn() {
    // An index outside the list gives null, and callers test for it. The pointer leads into the
    // vector, so it must not be kept across a resize.
    if (currentTurnNum < 0 || currentTurnNum >= static_cast<int>(turns.size())) {
        return nullptr;
    }
    return &turns[static_cast<size_t>(currentTurnNum)];
}

const DerbyData::DerbyTurnData* DerbyData::DerbyMatchData::GetCurrentTurn() const {
    // The non-const overload changes nothing, so the cast merely avoids writing the range check
    // twice.
    return const_cast<DerbyMatchData*>(this)->GetCurrentTurn();
}

std::vector<DerbyData::Contestant> DerbyData::DerbyMatchData::GetParticipants() const {
    std::vector<Contestant> participants;
    participants.reserve(turns.size());
    for (const DerbyTurnData& turn : turns) {
        // Empty seats are kept as null entries, so the position in the result equals the turn's
        // number.
        participants.push_back(turn.participant);
    }
    return participants;
}

bool DerbyData::DerbyMatchData::AddParticipant(const Contestant& participant, int seedValue) {
    // Takes the first free seat, so the order of the calls decides who bats first. In later rounds
    // that is the order in which the earlier matches were decided.
    for (DerbyTurnData& turn : turns) {
        if (turn.participant == nullptr) {
            turn.participant = participant;
            turn.seedValue = seedValue;
            return true;
        }
    }
    framework::Log::Error("Could not find an empty turn to add a player! Something is misconfigured.");
    return false;
}

std::vector<DerbyTurnResult> DerbyData::DerbyMatchData::GetMatchResults() const {
    std::vector<DerbyTurnResult> results;
    results.reserve(turns.size());
    for (const DerbyTurnData& turn : turns) {
        // The home run count and the distance are passed on as optionals, so a turn that has not
        // begun can be told from one that ended with zero.
        results.emplace_back(turn.participant, turn.numberOfHRs, turn.longestHRDistance, std::nullopt,
                             turn.turnHasStarted, turn.isWinner);
    }
    return results;
}

std::optional<DerbyTurnResult> DerbyData::DerbyMatchData::GetTurnResults(int turnNum, bool unseededOrder) const {
    if (turnNum < 0 || turnNum >= static_cast<int>(turns.size())) {
        framework::Log::Error("Passed invalid turnNum into GetTurnResults: {0}", turnNum);
        return std::nullopt;
    }
    int index = turnNum;
    // With unseededOrder, turnNum is a place in the batting order and is translated to an index
    // into turns. A missing or out-of-range entry falls back to turnNum itself, so the lookup
    // below stays within the vector.
    if (unseededOrder && turnNum < static_cast<int>(unseededTurnOrder.size())) {
        index = unseededTurnOrder[static_cast<size_t>(turnNum)];
        if (index < 0 || index >= static_cast<int>(turns.size())) {
            index = turnNum;
        }
    }
    const DerbyTurnData& turn = turns[static_cast<size_t>(index)];
    return DerbyTurnResult(turn.participant, turn.numberOfHRs, turn.longestHRDistance, std::nullopt,
                           turn.turnHasStarted, turn.isWinner);
}

DerbyData::DerbyMatchData* DerbyData::DerbyRoundData::GetCurrentMatch() {
    if (currentMatchNum < 0 || currentMatchNum >= static_cast<int>(matches.size())) {
        return nullptr;
    }
    return &matches[static_cast<size_t>(currentMatchNum)];
}

const DerbyData::DerbyMatchData* DerbyData::DerbyRoundData::GetCurrentMatch() const {
    return const_cast<DerbyRoundData*>(this)->GetCurrentMatch();
}

DerbyData::DerbyMatchData* DerbyData::DerbyRoundData::GetMatch(int index) {
    if (index < 0 || index >= static_cast<int>(matches.size())) {
        framework::Log::Warning("GetMatch was called with an out-of-bounds index parameter.");
        return nullptr;
    }
    return &matches[static_cast<size_t>(index)];
}

const DerbyData::DerbyMatchData* DerbyData::DerbyRoundData::GetMatch(int index) const {
    return const_cast<DerbyRoundData*>(this)->GetMatch(index);
}

// ---- the derby ------------------------------------------------------------------------------------------------------

DerbyData::DerbyData(std::shared_ptr<const DerbyConstants> derbyConstants, int numRoundsTotal_, float startingTurnTime_,
                     const std::vector<std::shared_ptr<HRDBracketSetupPlayerModelData>>* battersData)
    : startingTurnTime(startingTurnTime_), numRoundsTotal(numRoundsTotal_), _derbyConstants(std::move(derbyConstants)) {
    // Comes before anything reads the time and replaces the caller's value; IsUsingDefaultSettings
    // then gives false, as 28800 is not the regulation 240.
    if (GlobalData::IsValid() && GlobalData::Instance()->CheckInfiniteGame()) {
        startingTurnTime = kEndlessTurnSeconds;
    }
    if (battersData != nullptr) {
        std::vector<int> ids;
        ids.reserve(battersData->size());
        for (const auto& batter : *battersData) {
            // A null batter still takes a place, with id 0, because the loop below pairs the two
            // lists by index.
            ids.push_back(batter != nullptr ? batter->playerID : 0);
        }
        derbyTeamDatas = ZarvoHomeRunDerbyPlayerList::CreateHRDPlayerList(ids);
        for (size_t i = 0; i < derbyTeamDatas.size() && i < battersData->size(); ++i) {
            const auto& batter = (*battersData)[i];
            if (derbyTeamDatas[i] == nullptr || batter == nullptr) {
                continue;
            }
            using enum HRDBracketSetupPlayerModelData::ControlType;
            // Whoever is neither P2 nor P1 is played by the computer.
            derbyTeamDatas[i]->playerType = batter->control == P2   ? eDerbyPlayerType::Player2
                                            : batter->control == P1 ? eDerbyPlayerType::Player1
                                                                    : eDerbyPlayerType::AI;
            derbyTeamDatas[i]->humanID = batter->humanNumber;
        }
    } else {
        // One batter for each seat of the first round: 3 rounds give 1 << 3 = 8. The clamp keeps
        // the draw between 1 and 8.
        derbyTeamDatas =
            ZarvoHomeRunDerbyPlayerList::GetRandomHRDPlayers(1 << std::clamp(numRoundsTotal, 0, 3), nullptr);
        for (const auto& contestant : derbyTeamDatas) {
            if (contestant != nullptr) {
                contestant->playerType = eDerbyPlayerType::AI;
            }
        }
    }
    // An id that the database does not hold gives no contestant; the bracket goes on without it.
    std::erase(derbyTeamDatas, nullptr);
    for (size_t i = 0; i < derbyTeamDatas.size(); ++i) {
        const auto& contestant = derbyTeamDatas[i];
        const int id = contestant->batterData != nullptr ? contestant->batterData->Id() : 0;
        // The list position keeps ids apart even if one player appears twice: player 7 at places 0
        // and 3 becomes 7_0 and 7_3. A later reroll of the seeds does not change them.
        contestant->contestantUniqueID = std::to_string(id) + "_" + std::to_string(i);
    }
    const size_t turns = static_cast<size_t>(TurnsPerMatch());
    // Counts down so that the largest round comes first: 3 rounds give 4, 2 and 1 matches. With
    // zero rounds the bracket stays empty. The shift is capped at 30.
    for (int p = numRoundsTotal - 1; p >= 0; --p) {
        DerbyRoundData round;
        round.matches.resize(size_t{1} << std::min(p, 30));
        for (DerbyMatchData& match : round.matches) {
            match.turns.resize(turns);
            match.unseededTurnOrder = BracketTurnOrder(turns);
        }
        rounds.push_back(std::move(round));
    }
    // Seating comes last, since it needs both the finished list of contestants and the empty
    // turns.
    SetInitialPlayerOrder(*_derbyConstants);
}

int DerbyData::TurnsPerMatch() const {
    // At least one turn, even if the data says zero or less. The same floor is repeated in
    // CalculateMatchWinner, and the two must agree for a match to be decided on its last turn.
    return std::max(_derbyConstants->defaultTurnsPerMatch, 1);
}

void DerbyData::SetInitialPlayerOrder(const DerbyConstants&) {
    if (rounds.empty()) {
        return;
    }
    DerbyRoundData& first = rounds.front();
    const size_t count = first.matches.size();
    if (count != 1 && count != 2 && count != 4) {
        framework::Log::Error("Unknown number of matches in derby! Expected 1, 2, or 4, but found {0}", count);
        return;
    }
    for (size_t k = 0; k < count; ++k) {
        // Match k takes list places 2k and 2k + 1: match 3 gets places 6 and 7, seeds 7 and 8. If
        // contestants are missing, the remaining seats stay empty.
        for (size_t j = 2 * k; j < 2 * k + 2 && j < derbyTeamDatas.size(); ++j) {
            first.matches[k].AddParticipant(derbyTeamDatas[j], GetSeedValueForTeam(derbyTeamDatas[j]));
        }
    }
}

void DerbyData::RerollSeeds() {
    // Clearing comes first because AddParticipant needs empty seats; shuffling comes before
    // seating because seeds are read from the list's order.
    ClearGameData();
    ZarvoHomeRunDerbyPlayerList::ShuffleList(derbyTeamDatas);
    SetInitialPlayerOrder(*_derbyConstants);
}

DerbyTurnIncrementResult DerbyData::StartNextTurn() {
    return StartNextTurn(false);
}

DerbyTurnIncrementResult DerbyData::PeekNextTurn() const {
    // The cast holds because StartNextTurn writes to its indices and its flag only when it is not
    // peeking.
    return const_cast<DerbyData*>(this)->StartNextTurn(true);
}

// Moves on by the smallest step available: turn, then match, then round. With two turns and two
// matches in a round, the results run eDerbyStarted, eNextTurn, eNextMatch, eNextTurn, eNextRound.
DerbyTurnIncrementResult DerbyData::StartNextTurn(bool justPeeking) {
    using enum DerbyTurnIncrementResult;
    // The first call moves no index, because the derby already stands at the first turn of the
    // first match.
    if (!derbyStarted) {
        if (!justPeeking) {
            derbyStarted = true;
        }
        return eDerbyStarted;
    }
    DerbyRoundData* round = GetCurrentRound();
    DerbyMatchData* match = GetCurrentMatch();
    if (round == nullptr || match == nullptr) {
        return eDerbyFinished;
    }
    if (match->currentTurnNum + 1 < static_cast<int>(match->turns.size())) {
        if (!justPeeking) {
            ++match->currentTurnNum;
        }
        return eNextTurn;
    }
    if (round->currentMatchNum + 1 < static_cast<int>(round->matches.size())) {
        if (!justPeeking) {
            // The turn index is not touched: each match has its own, and the new match begins with
            // the one it holds.
            ++round->currentMatchNum;
        }
        return eNextMatch;
    }
    if (currentRoundNum + 1 >= static_cast<int>(rounds.size())) {
        // Nothing is changed at the end, so further calls keep giving the same answer.
        return eDerbyFinished;
    }
    if (!justPeeking) {
        ++currentRoundNum;
    }
    return eNextRound;
}

void DerbyData::MatchStarted() {
    DerbyMatchData* match = GetCurrentMatch();
    DerbyTurnData* turn = match != nullptr ? match->GetCurrentTurn() : nullptr;
    if (turn == nullptr) {
        return;
    }
    // Despite the name this prepares the current turn, so it is called for each turn, not once a
    // match. The zeros matter: AddHit raises a count only if the optional holds a value, and
    // CalculateMatchWinner passes over turns without one. Calling it again mid-turn wipes the
    // score but keeps the recorded hits.
    turn->turnHasStarted = true;
    turn->numberOfHRs = 0;
    turn->longestHRDistance = 0.0f;
}

void DerbyData::AddHit(const DerbyHitInfoData& hit) {
    DerbyMatchData* match = GetCurrentMatch();
    DerbyTurnData* turn = match != nullptr ? match->GetCurrentTurn() : nullptr;
    if (turn == nullptr) {
        return;
    }
    // Every hit is recorded, home run or not; the steps below concern home runs alone.
    turn->hits.push_back(hit);
    if (!IsBracketHomeRun(hit)) {
        return;
    }
    // The limit itself does not count: at the default 440, a hit of 440 feet earns nothing and one
    // of 441 does. A turn holds at most 2, so a third long one adds nothing.
    if (hit.distance > _derbyConstants->BonusTimeHRDistance) {
        turn->numBonus = std::min(turn->numBonus + 1, 2);
    }
    if (turn->numberOfHRs.has_value()) {
        ++*turn->numberOfHRs;
    }
    if (turn->longestHRDistance.has_value() && hit.distance > *turn->longestHRDistance) {
        turn->longestHRDistance = hit.distance;
    }
}

void DerbyData::CalculateMatchWinner(const DerbyConstants& constants) {
    DerbyMatchData* match = GetCurrentMatch();
    // Does nothing until the match stands at its last turn: with two turns, currentTurnNum must be
    // 1. Call it once then, because each further call seats the leader in the next round again.
    if (match == nullptr || match->currentTurnNum + 1 != std::max(constants.defaultTurnsPerMatch, 1)) {
        return;
    }
    // Starting below zero lets a batter without a single home run still lead, so a match of 0
    // against 0 has a winner.
    int bestCount = -1;
    float bestDistance = -1.0f;
    DerbyTurnData* leader = nullptr;
    for (DerbyTurnData& turn : match->turns) {
        if (!turn.numberOfHRs.has_value()) {
            continue;
        }
        const float longest = turn.longestHRDistance.value_or(0.0f);
        // More home runs win, and the longest one breaks a tie: 5 with 430 feet beats 5 with 410.
        // If both are equal the earlier turn keeps the lead, since the comparison is strict.
        if (*turn.numberOfHRs > bestCount || (*turn.numberOfHRs == bestCount && longest > bestDistance)) {
            leader = &turn;
            bestCount = *turn.numberOfHRs;
            bestDistance = longest;
        }
    }
    if (leader == nullptr) {
        return;
    }
    for (DerbyTurnData& turn : match->turns) {
        // Compares addresses rather than scores, so exactly one turn is marked even when two are
        // level.
        const bool won = &turn == leader;
        turn.isWinner = won;
        if (turn.participant != nullptr) {
            turn.participant->status =
                won ? eDerbyEliminationStatus::eThroughToNextRound : eDerbyEliminationStatus::eEliminated;
        }
    }
    // The last round has no next match to fill; its leader is the champion.
    if (currentRoundNum + 1 >= static_cast<int>(rounds.size())) {
        winningDerbyTeam = leader->participant;
        return;
    }
    const DerbyRoundData& round = rounds[static_cast<size_t>(currentRoundNum)];
    // With two turns a match, matches 0 and 1 feed match 0 of the next round, and 2 and 3 feed
    // match 1.
    const int next = round.currentMatchNum / std::max(constants.defaultTurnsPerMatch, 1);
    if (DerbyMatchData* nextMatch = rounds[static_cast<size_t>(currentRoundNum) + 1].GetMatch(next)) {
        nextMatch->AddParticipant(leader->participant, GetSeedValueForTeam(leader->participant));
    }
}

// Keeps the rounds, matches and turns at their size but empties every seat, so
// SetInitialPlayerOrder has to run before the derby can be played again.
void DerbyData::ClearGameData() {
    winningDerbyTeam = nullptr;
    currentRoundNum = 0;
    derbyStarted = false;
    for (DerbyRoundData& round : rounds) {
        round.currentMatchNum = 0;
        for (DerbyMatchData& match : round.matches) {
            match.currentTurnNum = 0;
            match.unseededTurnOrder = BracketTurnOrder(match.turns.size());
            for (DerbyTurnData& turn : match.turns) {
                turn = DerbyTurnData{};
            }
        }
    }
}

DerbyData::DerbyRoundData* DerbyData::GetCurrentRound() {
    if (currentRoundNum < 0 || currentRoundNum >= static_cast<int>(rounds.size())) {
        return nullptr;
    }
    return &rounds[static_cast<size_t>(currentRoundNum)];
}

const DerbyData::DerbyRoundData* DerbyData::GetCurrentRound() const {
    return const_cast<DerbyData*>(this)->GetCurrentRound();
}

DerbyData::DerbyMatchData* DerbyData::GetCurrentMatch() {
    DerbyRoundData* round = GetCurrentRound();
    // A missing round gives a missing match, so callers need just one null test for both.
    return round != nullptr ? round->GetCurrentMatch() : nullptr;
}

const DerbyData::DerbyMatchData* DerbyData::GetCurrentMatch() const {
    return const_cast<DerbyData*>(this)->GetCurrentMatch();
}

int DerbyData::currentMatchNum() const {
    const DerbyRoundData* round = GetCurrentRound();
    // Zero stands both for the first match and for no current round; use GetCurrentRound to tell
    // them apart.
    return round != nullptr ? round->currentMatchNum : 0;
}

int DerbyData::currentTurnNum() const {
    const DerbyMatchData* match = GetCurrentMatch();
    return match != nullptr ? match->currentTurnNum : 0;
}

DerbyData::Contestant DerbyData::GetCurrentTurnParticipant() const {
    const DerbyMatchData* match = GetCurrentMatch();
    const DerbyTurnData* turn = match != nullptr ? match->GetCurrentTurn() : nullptr;
    return turn != nullptr ? turn->participant : nullptr;
}

std::vector<DerbyData::Contestant> DerbyData::GetCurrentMatchParticipants() const {
    const DerbyMatchData* match = GetCurrentMatch();
    return match != nullptr ? match->GetParticipants() : std::vector<Contestant>{};
}

int DerbyData::GetSeedValueForTeam(const Contestant& contestant) const {
    // Looks for the contestant himself rather than his player id, and gives a place counted from
    // 1. Zero is therefore free to mean not found.
    const auto it = std::find(derbyTeamDatas.begin(), derbyTeamDatas.end(), contestant);
    if (contestant == nullptr || it == derbyTeamDatas.end()) {
        framework::Log::Error("Did not find HRDPlayer in the HRD player list! Cannot return a valid seed value.");
        return 0;
    }
    return static_cast<int>(it - derbyTeamDatas.begin()) + 1;
}

int DerbyData::GetSeedValueForPlayer(const PlayerData& player) const {
    for (size_t i = 0; i < derbyTeamDatas.size(); ++i) {
        const auto& batter = derbyTeamDatas[i]->batterData;
        // Matches by id, so another PlayerData object for the same player is found too. If an id
        // occurs twice, the lower seed is given.
        if (batter != nullptr && batter->Id() == player.Id()) {
            return static_cast<int>(i) + 1;
        }
    }
    framework::Log::Error("Did not find player in the HRD player list! Cannot return a valid seed value.");
    return 0;
}

std::array<int, 2> DerbyData::GetNumBonusCurrentMatch() const {
    std::array<int, 2> bonus{0, 0};
    if (const DerbyMatchData* match = GetCurrentMatch()) {
        // Reports the first two turns; a match with fewer leaves zeros in the rest.
        for (size_t i = 0; i < bonus.size() && i < match->turns.size(); ++i) {
            bonus[i] = match->turns[i].numBonus;
        }
    }
    return bonus;
}

bool DerbyData::IsUsingDefaultSettings() const {
    // The time is compared exactly, so it has to be the constant's own value and not one that is
    // merely close.
    return numRoundsTotal == DerbyConstants::regulationModeNumRounds &&
           startingTurnTime == DerbyConstants::regulationModeTimeLimit;
}

std::vector<std::shared_ptr<PlayerData>> DerbyData::GetCurrentMatchPitchers() const {
    std::vector<std::shared_ptr<PlayerData>> pitchers;
    for (const Contestant& participant : GetCurrentMatchParticipants()) {
        // A null is added for an empty seat, so the pitchers stay in line with the turns.
        pitchers.push_back(participant != nullptr ? participant->PitcherData() : nullptr);
    }
    return pitchers;
}

bool DerbyData::RunScriptedDerby(const DerbyConstants& derbyConstants, int numRounds) {
    // The data only lends the constants for the length of the run.
    const std::shared_ptr<const DerbyConstants> lent(std::shared_ptr<const DerbyConstants>(), &derbyConstants);
    DerbyData derby(lent, numRounds, DerbyConstants::regulationModeTimeLimit, nullptr);
    const size_t contestants = size_t{1} << std::clamp(numRounds, 0, 3);
    // Checks the setup before any play: 3 rounds need 8 contestants and 3 rounds. The loop after
    // it wants seeds 1, 2, ... in list order and stops at the first mismatch.
    bool passed = derby.derbyTeamDatas.size() == contestants && derby.rounds.size() == static_cast<size_t>(numRounds);
    for (size_t i = 0; passed && i < derby.derbyTeamDatas.size(); ++i) {
        passed = derby.GetSeedValueForTeam(derby.derbyTeamDatas[i]) == static_cast<int>(i) + 1 &&
                 derby.derbyTeamDatas[i]->playerType == eDerbyPlayerType::AI;
    }
    if (!passed) {
        return false;
    }
    // The first batter of every match hits two home runs and the second one, so the first seed goes through every
    // round, each of his turns a short and a long one.
    constexpr float kShort = 380.0f;
    // Below the default bonus distance of 440, so with that value the run gives no bonuses.
    constexpr float kLong = 420.0f;
    int turnsPlayed = 0;
    for (DerbyTurnIncrementResult step = derby.StartNextTurn(); step != DerbyTurnIncrementResult::eDerbyFinished;
         step = derby.StartNextTurn()) {
        const DerbyMatchData* match = derby.GetCurrentMatch();
        if (match == nullptr) {
            return false;
        }
        // Must come before the hits, which would otherwise be recorded without being counted.
        derby.MatchStarted();
        derby.AddHit(DerbyHitInfoData(HitResult::HomeRun, nullptr, kShort));
        // The extra hit goes to the first turn, giving 2 against 1, so the match is decided by
        // count and not by distance.
        if (match->currentTurnNum == 0) {
            derby.AddHit(DerbyHitInfoData(HitResult::HomeRun, nullptr, kLong));
        }
        derby.CalculateMatchWinner(derbyConstants);
        ++turnsPlayed;
    }
    // Each match sends one contestant out, so 8 of them need 7 matches, which at two turns each
    // makes 14 turns.
    const int expectedTurns = static_cast<int>(contestants - 1) * derby.TurnsPerMatch();
    if (turnsPlayed != expectedTurns || !derby.CheckIfGameOver() ||
        derby.winningDerbyTeam != derby.derbyTeamDatas.front()) {
        return false;
    }
    const auto champion = derby.GetWinningTeamResult();
    // Two home runs are expected for each round that the champion played: 6 after 3 rounds.
    return champion.has_value() && champion->numberOfHRs == 2 * numRounds;
}

void DerbyData::TestHRDModeData(const DerbyConstants& derbyConstants) {
    // Plays brackets of 1, 2 and 3 rounds, that is 2, 4 and 8 contestants. A failure is only
    // logged, at the same level as a pass, and the next size still runs.
    for (int test = 1; test <= DerbyConstants::regulationModeNumRounds; ++test) {
        const bool passed = RunScriptedDerby(derbyConstants, test);
        if (passed) {
            framework::Log::Info("HRDModeData test {0} passed", test);
        } else {
            framework::Log::Info("HRDModeData test {0} failed", test);
        }
    }
}

}  // namespace game
