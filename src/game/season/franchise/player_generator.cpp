/*
 * Makes new players for a franchise by copying existing ones. Setup sorts the ids of suitable
 * players into reference lists by age and position and gathers the names already taken.
 * GenerateNewPlayer then picks one reference at random, copies his stored values, replaces id,
 * name, number, club and birth date, and puts varied copies of his ratings into the franchise's
 * generated list. Setup has to run first, because without references nothing is made. The random
 * draws here come from the one play stream, so adding, dropping or reordering a draw changes the
 * players that a seed gives.
 */
#include "game/season/franchise/player_generator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/text/unicode.h"
#include "framework/core/log.h"
#include "game/data/franchise/player_names.h"
#include "game/data/franchise/retired_numbers.h"
#include "game/data/game_utils.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_team.h"
#include "game/season/franchise/franchise.h"

namespace game {

namespace {

// The share by which a rating may move either way: one of 80 comes out between 78 and 82.
constexpr float kLargestChange = 0.025f;
// How often a name is drawn before one that is already taken is accepted.
constexpr int kNameDraws = 6;
// The roster screens mark an empty place with this id, which no player may have.
constexpr int kEmptySlotPlayerId = -999;

float Vary(float rating) {
    return rating * (1.0f + engine::PlayRandom().Range(-kLargestChange, kLargestChange));
}

/// The ratings varied one after another in the order given, whatever order a build would evaluate a call's arguments
/// in, so that a seed makes the same players everywhere.
template <class Ratings, std::size_t Count>
std::array<float, Count> VaryInOrder(const Ratings& existing, const std::array<eAttributes, Count>& attributes) {
    // The results keep the places of the attributes asked for, so callers can pass them on by
    // index.
    std::array<float, Count> varied{};
    for (std::size_t i = 0; i < Count; ++i) {
        varied[i] = Vary(existing.GetAttribute(attributes[i]));
    }
    return varied;
}

std::string FullName(const std::string& first, const std::string& last) {
    return first + " " + last;
}

// A pitcher is judged by his arm slot and anyone else by his batting stance. Setup passes over
// those with a signature style, so no generated player copies one.
bool HasSignatureStyle(const PlayerData& player) {
    return ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition())
               ? player.PitchingArmSlot() == ePitchingArmSlot::Signature
               : player.BattingStance() == eBattingStance::Signature;
}

/// Reads the stored ratings, without the reference's career.
template <class Ratings, class Clone>
void CloneWithoutCareer(const std::shared_ptr<Ratings>& ratings, Clone clone) {
    // A reference may lack a set of ratings; the new player then goes without that set too.
    if (!ratings) {
        return;
    }
    // The ratings object is shared with the lookups, so its career is taken off only while the
    // copy is made and put back afterwards. Left on, it could colour the values read; left off,
    // the reference would lose it.
    const auto career = ratings->Progress();
    ratings->SetProgress(nullptr);
    clone(*ratings);
    ratings->SetProgress(career);
}

// Adds the numbers of the players named to the set. An id of -1 is an empty place, an id that the
// lookup does not know is passed over, and a player listed several times counts once because the
// numbers form a set.
void CollectNumbers(const std::vector<int>& ids, int exceptPlayerId, std::set<int>& numbers) {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    for (const int id : ids) {
        if (id == -1 || id == exceptPlayerId) {
            continue;
        }
        if (const auto player = players.GetPlayerData(id)) {
            numbers.insert(player->Number());
        }
    }
}

}  // namespace

// Kinds other than the two that can be generated map to None; GenerateNewPlayer has turned those
// away before it asks.
ePlayerDataType PlayerGeneratorExt::ToPlayerDataType(PlayerGenerator::eGeneratedPlayerType type) {
    switch (type) {
        case PlayerGenerator::eGeneratedPlayerType::MinorLeaguer:
            return ePlayerDataType::GeneratedMinorLeaguer;
        case PlayerGenerator::eGeneratedPlayerType::FreeAgent:
            return ePlayerDataType::GeneratedFreeAgent;
        default:
            return ePlayerDataType::None;
    }
}

// Gives each critical position an empty list. Setup files ids only under positions already present
// here, so this loop decides which positions have references of their own.
PlayerGenerator::PlayerGenerator() {
    for (const eZarvoTeamPosition position : Franchise::kCriticalPlayerPositions) {
        _freeAgentReferencePlayerIdsByPosition[position];
    }
}

// Readiness is judged by the general list of free agents alone. If a run finds none, the next call
// goes through the players again.
void PlayerGenerator::Setup(eRosterType rosterType) {
    if (IsSetup()) {
        return;
    }
    framework::Log::Info("PlayerGenerator.Setup rosterType: {0} ids: {1}", rosterType,
                         _minorLeagueReferencePlayerIds.size());
    // The lists by position need no clearing: an id enters one only after it has entered the
    // general free agent list, and that list is empty whenever this point is reached.
    _minorLeagueReferencePlayerIds.clear();
    _freeAgentReferencePlayerIds.clear();
    _existingPlayerNames.clear();

    // Ages are taken as of 1 April of the franchise's starting year, however many seasons have
    // been played since.
    const engine::DateTime referenceDate(Franchise::kCurrentYear, 4, 1);
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    for (const int id : players.GetAllPlayerIds()) {
        // Generated players have ids of -100 and below, so this keeps copies from becoming the
        // models for further copies.
        if (id < 1) {
            continue;
        }
        const auto player = players.GetPlayerData(id);
        if (!player) {
            framework::Log::Warning("PlayerGenerator.Setup TryGetPlayer failed for{0}", id);
            continue;
        }
        if (HasSignatureStyle(*player)) {
            continue;
        }
        const int age = Utils::CalculateAgeFromDateOfBirth(referenceDate, player->DateOfBirth());
        // The two age ranges overlap: a player of 25 becomes a reference for both kinds, one of 20
        // for minor leaguers only, and one of 29 for neither.
        if (age >= _minorLeagueMinAge && age <= _minorLeagueMaxAge) {
            _minorLeagueReferencePlayerIds.push_back(id);
        }
        if (age >= _freeAgentMinAge && age <= _freeAgentMaxAge) {
            _freeAgentReferencePlayerIds.push_back(id);
            // Looked up with find rather than by index, which would add a list for a position that
            // the constructor left out.
            if (const auto byPosition = _freeAgentReferencePlayerIdsByPosition.find(player->NaturalPosition());
                byPosition != _freeAgentReferencePlayerIdsByPosition.end()) {
                byPosition->second.push_back(id);
            }
        }
        _existingPlayerNames.insert(FullName(player->FirstName(), player->LastName()));
    }
}

// Counts downwards from the first generated id. With a lowest id of 1 the result is -100, with
// -100 it is -101, and with -998 it steps over the empty place mark to -1000. The id is not
// reserved: until the lookups serve the new player, a second call returns the same one.
int PlayerGenerator::NextPlayerId() {
    const std::vector<int> ids = PlayerDataManager::Instance()->GetAllPlayerIds();
    const int lowest = ids.empty() ? kStartingGeneratedPlayerId + 1 : *std::ranges::min_element(ids);
    const int next = std::min(lowest - 1, kStartingGeneratedPlayerId);
    return next == kEmptySlotPlayerId ? next - 1 : next;
}

// Collects the candidate lists from the narrowest to the widest and returns the first that is not
// empty, or null when they all are. The pointer leads into this object's own lists, so it must not
// be kept across a Setup that refills them.
const std::vector<int>* PlayerGenerator::ReferencesFor(eGeneratedPlayerType playerType,
                                                       eZarvoTeamPosition position) const {
    // A position, or a kind of player, without references borrows those of the wider group.
    std::vector<const std::vector<int>*> choices;
    // The position matters for free agents only. A free agent for a position with no references is
    // modelled on any free agent reference, and failing that on a minor league one.
    if (playerType == eGeneratedPlayerType::FreeAgent) {
        if (const auto byPosition = _freeAgentReferencePlayerIdsByPosition.find(position);
            byPosition != _freeAgentReferencePlayerIdsByPosition.end()) {
            choices.push_back(&byPosition->second);
        }
        choices.push_back(&_freeAgentReferencePlayerIds);
        choices.push_back(&_minorLeagueReferencePlayerIds);
    } else {
        choices.push_back(&_minorLeagueReferencePlayerIds);
        choices.push_back(&_freeAgentReferencePlayerIds);
    }
    const auto found = std::ranges::find_if(choices, [](const std::vector<int>* ids) { return !ids->empty(); });
    return found == choices.end() ? nullptr : *found;
}

// The finished player is returned but not entered in the lookups, while his ratings go straight
// into the franchise's list under the new id. The caller therefore has to make him known before
// asking for another, or both would get the same id.
std::shared_ptr<PlayerData> PlayerGenerator::GenerateNewPlayer(eGeneratedPlayerType playerType,
                                                               eZarvoTeamPosition position, eTeam newTeamId,
                                                               const ZarvoTeam* newTeam, int rosterSize,
                                                               eRosterType /*rosterType*/) {
    // None and Count are values of the enum but not kinds of player, so they are refused with an
    // exception, whereas a lack of references merely gives null.
    if (!PlayerGeneratorExt::IsValid(playerType)) {
        throw std::invalid_argument("playerType must be one of eGeneratedPlayerType");
    }
    const int newId = NextPlayerId();
    const std::vector<int>* references = ReferencesFor(playerType, position);
    if (!references) {
        framework::Log::Warning("GenerateNewPlayer has no player to model a {0} on", playerType);
        return nullptr;
    }
    const int referenceId = engine::PlayRandom().Pick(*references);

    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const auto reference = players.GetPlayerData(referenceId);
    if (!reference) {
        framework::Log::Warning("GenerateNewPlayer TryGetPlayer failed for existingPlayerId {0}", referenceId);
        return nullptr;
    }

    // Starts from a full copy, so whatever is not replaced below stays as it was in the reference.
    // That includes his name when no set of names is found for his country.
    PlayerData::Values values = reference->StoredValues();
    GetNewPlayerName(reference->BirthCountry(), values.firstName, values.lastName, values.displayName);
    values.id = newId;
    values.number = GetNewPlayerNumber(newTeam, rosterSize, position);
    values.team = newTeamId;
    // Both sides are read through the reference's accessors and replace whatever the stored values
    // held.
    values.batSide = reference->BatSide();
    values.throwSide = reference->ThrowSide();
    // A career curve set explicitly for the reference does not pass to the copy.
    values.explicitCareerCurveId.reset();
    values.playerType = PlayerGeneratorExt::ToPlayerDataType(playerType);
    values.lastYearInLeague = 0;
    // As old now as the reference was in the franchise's first season.
    constexpr int kDaysPerSeason = 365;
    const auto franchise = Franchise::OfMainUser();
    const int seasonsPlayed = franchise ? franchise->SeasonsPlayed() : 1;
    // Moves the birth date forward by 365 days for each season completed. In the first season
    // nothing moves; in the third it is 730 days, so a copy of a man who was 25 at the start is
    // about 25 now instead of 27.
    values.dateOfBirth += (seasonsPlayed - 1) * kDaysPerSeason;

    ZarvoPlayerAttributesList& ratings = *Franchise::OfMainUser()->PlayerAttributesGenerated();
    // Each set of ratings is copied on its own and stored under the new id, which is what ties it
    // to the player returned below.
    CloneWithoutCareer(players.GetPlayerBattingAttributes(referenceId), [&](const BattingAttributes& existing) {
        ratings.AddBattingAttributes(CloneAndAdjustBattingAttributes(newId, existing));
    });
    CloneWithoutCareer(players.GetPlayerPitchingAttributes(referenceId), [&](const PitchingAttributes& existing) {
        ratings.AddPitchingAttributes(CloneAndAdjustPitchingAttributes(newId, existing));
    });
    CloneWithoutCareer(players.GetPlayerFieldingAttributes(referenceId), [&](const FieldingAttributes& existing) {
        ratings.AddFieldingAttributes(CloneAndAdjustFieldingAttributes(newId, existing));
    });
    return std::make_shared<PlayerData>(std::move(values));
}

// Overwrites the three names in place, or leaves them all untouched when there is no set of names
// for the country.
void PlayerGenerator::GetNewPlayerName(const std::string& birthCountry, std::string& firstName, std::string& lastName,
                                       std::string& displayName) const {
    engine::RandomStream& random = engine::PlayRandom();
    const PlayerNamesSet* names =
        SimulationDataManager::Instance()->ZarvoPlayerNames()->GetNameSet(birthCountry, random);
    if (!names) {
        return;
    }
    // Stops at the first full name that Setup did not gather. When all six draws are taken, the
    // last one stands, so the loop ends even with a short list of names.
    for (int draw = 0; draw < kNameDraws; ++draw) {
        firstName = names->GetRandomFirstName(random);
        lastName = names->GetRandomLastName(random);
        if (!_existingPlayerNames.contains(FullName(firstName, lastName))) {
            break;
        }
    }
    // Shows the initial and the last name, as in J. Smith, or the last name alone when there is no
    // first name.
    displayName = firstName.empty() ? lastName : engine::Characters(firstName, 0, 1) + ". " + lastName;
}

// Looks through pitchers, lineups, reserves and the three disabled lists. A player given as the
// exception does not block his own number, which allows a check on whether he may keep it.
std::set<int> PlayerGenerator::NumbersInUse(const ZarvoTeam& team, int rosterSize, int exceptPlayerId) {
    std::set<int> inUse;
    const auto roster = team.GetCompleteRosterData(rosterSize);
    std::vector<int> ids;
    for (const auto& pitcher : roster->Pitchers()) {
        ids.push_back(pitcher.PlayerId);
    }
    for (const auto& lineup : roster->Lineups()) {
        for (const auto& entry : lineup) {
            ids.push_back(entry.PlayerId);
        }
    }
    // The reserves are held by pointer and may be absent.
    if (roster->Reserves()) {
        CollectNumbers(*roster->Reserves(), exceptPlayerId, inUse);
    }
    CollectNumbers(ids, exceptPlayerId, inUse);
    CollectNumbers(roster->DL_7Day(), exceptPlayerId, inUse);
    CollectNumbers(roster->DL_10Day(), exceptPlayerId, inUse);
    CollectNumbers(roster->DL_60Day(), exceptPlayerId, inUse);
    return inUse;
}

// Without a club no number counts as worn, and the search for a free one runs for None.
int PlayerGenerator::GetNewPlayerNumber(const ZarvoTeam* team, int rosterSize,
                                        eZarvoTeamPosition /*playerPosition*/) const {
    const std::set<int> inUse = team ? NumbersInUse(*team, rosterSize) : std::set<int>();
    const eTeam club = team ? team->Team() : eTeam::None;
    return SimulationDataManager::Instance()->ZarvoRetiredPlayerNumbers()->FindFreeNumber(club, inUse, std::nullopt);
}

std::shared_ptr<BattingAttributes> PlayerGenerator::CloneAndAdjustBattingAttributes(int newPlayerId,
                                                                                    const BattingAttributes& existing) {
    using enum eAttributes;
    // The order here is that of the constructor's arguments below. They are all plain numbers, so
    // a swap would compile and quietly give the player the wrong ratings. The hit type
    // probabilities are handed on without variation.
    const auto v = VaryInOrder(existing, std::array{Pwr_Pull, Pwr_Center, Pwr_Opp, Contact, Stealing,
                                                    AvgVertLaunchAngle, ZSwing, OSwing, Speed});
    return std::make_shared<BattingAttributes>(newPlayerId, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                               existing.GetHitTypeProbibilities());
}

std::shared_ptr<PitchingAttributes> PlayerGenerator::CloneAndAdjustPitchingAttributes(
    int newPlayerId, const PitchingAttributes& existing) {
    using enum eAttributes;
    // StrikeZoneProb is drawn last and passed last, after the two probability tables, which are
    // not varied. The side arm and knuckleball traits carry over as well.
    const auto v = VaryInOrder(
        existing, std::array{Stamina, Sink, Curve, SpeedDiff, Pitch_Slow, Pitch_Medium, Pitch_Fast, StrikeZoneProb});
    return std::make_shared<PitchingAttributes>(
        newPlayerId, existing.IsSideArmPitcher(), existing.IsKnuckleballPitcher(), v[0], v[1], v[2], v[3], v[4], v[5],
        v[6], existing.GetHitTypeProbabilities(), existing.GetPitchTypeProbabilities(), v[7]);
}

std::shared_ptr<FieldingAttributes> PlayerGenerator::CloneAndAdjustFieldingAttributes(
    int newPlayerId, const FieldingAttributes& existing) {
    using enum eAttributes;
    // Five draws in the order in which the constructor takes them.
    const auto v = VaryInOrder(existing, std::array{Speed, Fielding, ArmStrength, ArmAccuracy, ArmDisplay});
    return std::make_shared<FieldingAttributes>(newPlayerId, v[0], v[1], v[2], v[3], v[4]);
}

}  // namespace game
