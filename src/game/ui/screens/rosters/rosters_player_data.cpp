/*
 * Builds the records that roster lists show and puts them in order. `ForPlayer` looks a player up
 * and copies his names, hands and statistics into a new record, so the figures are a snapshot that
 * does not follow later games. A separator is a record too, told apart by its name. The two sort
 * orders differ in their first key and share the same fallback on names and id.
 */
#include "game/ui/screens/rosters/rosters_player_data.h"

#include <stdexcept>

#include "engine/core/text/unicode.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/zarvo_team.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

// Gives 1, 0 or -1 without subtracting the values, so it cannot overflow and works for floats as
// well: 2 against 5 is 0 - 1 = -1.
template <class T>
int CompareValues(T first, T second) {
    return static_cast<int>(first > second) - static_cast<int>(first < second);
}

// The id comes last so that namesakes still have a fixed order. Only two records of the same
// player can compare as equal here.
int CompareRowNames(const RostersPlayerData& first, const RostersPlayerData& second) {
    if (const int order = engine::CompareText(first.PlayerLastName, second.PlayerLastName); order != 0) {
        return order;
    }
    const int order = engine::CompareText(first.PlayerFirstName, second.PlayerFirstName);
    return order != 0 ? order : CompareValues(first.PlayerId, second.PlayerId);
}

}  // namespace

void RostersPlayerData::TakeStatistics(const PlayerStats& stats) {
    RostersPlayerData& row = *this;
    row.GamesPlayed = stats.GetTotalStat(eStats::BatterGames);
    row.AtBats = stats.GetTotalStat(eStats::AtBats);
    row.Average = stats.GetAVGasString();
    row.HomeRuns = stats.GetTotalStat(eStats::HomeRuns);
    row.RunsBattedIn = stats.GetTotalStat(eStats::RunsBattedIn);
    row.StolenBases = stats.GetTotalStat(eStats::StolenBases);
    row.GamesPlayedPitcher = stats.GetTotalStat(eStats::PitcherGames);
    row.StaminaMin = stats.SavedStamina();
    row.StaminaMax = stats.MaxStamina();
    row.InningsPitched = stats.GetInningsPitchedAsString();
    // The innings are kept twice: the text above is for the label, this number is for sorting in
    // `PitchingCompareTo`.
    row.InningsPitchedCurrentYear = stats.GetInningsPitched();
    row.EarnedRunAverage = stats.GetERAasString();
    row.StrikeOuts = stats.GetTotalStat(eStats::StrikeOutsThrown);
    row.WalksHitsInningsPitched = stats.GetWHIPasString();
}

std::shared_ptr<RostersPlayerData> RostersPlayerData::ForPlayer(int playerId, eZarvoTeamPosition position) {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const std::shared_ptr<PlayerData> player = players.GetPlayerData(playerId);
    if (!player) {
        throw std::invalid_argument(fmt::format("Unable to retrieve PlayerData for id: {}", playerId));
    }
    auto row = std::make_shared<RostersPlayerData>();
    // A new record starts disabled, which dims its row and blocks its buttons, so a real player
    // has to be enabled explicitly.
    row->Enabled = true;
    row->PlayerId = playerId;
    row->Position = position;
    row->PlayerFirstName = player->FirstName();
    row->PlayerLastName = player->LastName();
    row->PlayerName = InitialAndLastName(*player);
    row->Handedness = player->BatSide();
    row->ThrowSide = player->ThrowSide();
    row->PositionHistory = player->PositionHistoryData();
    row->NaturalPosition = player->NaturalPosition();
    // Missing statistics are no error, unlike a missing player. The record then keeps its
    // defaults: counts of 0, "-" for the averages and a maximum stamina of 0.
    if (const std::shared_ptr<PlayerStats> stats = players.GetPlayerStats(playerId)) {
        row->TakeStatistics(*stats);
    }
    return row;
}

// The id of -1 belongs to no player, and `Enabled` stays false, so the row can't be selected.
// `IsSeparator` knows the record by this name alone; changing the text on the record makes it an
// ordinary entry.
std::shared_ptr<RostersPlayerData> RostersPlayerData::Separator() {
    auto row = std::make_shared<RostersPlayerData>();
    row->PlayerId = -1;
    row->Position = eZarvoTeamPosition::None;
    row->PlayerName = ZarvoTeam::kBenchSeparatorLabel;
    row->EmptyStatsEntry = true;
    return row;
}

// The other members are copied as they are. The position history is a shared pointer, so the copy
// and the original refer to the same history.
std::shared_ptr<RostersPlayerData> RostersPlayerData::Copy() const {
    auto copy = std::make_shared<RostersPlayerData>(*this);
    copy->PitcherRotation = ZarvoTeam::kReliefPitcherRotationPosition;
    copy->ShowPForPitcher = false;
    copy->DataIndex = 0;
    return copy;
}

std::string RostersPlayerData::GetPositionText(bool isPitcher, bool showPForPitcher, int rotation,
                                               eZarvoTeamPosition position) {
    if (!isPitcher) {
        return ZarvoTeamPositionExt::GetPositionShortName(position);
    }
    // "P" wins over the rotation, which is only looked at when the list does not ask for the plain
    // letter.
    if (showPForPitcher) {
        return "P";
    }
    // Rotation slots count from 1. The default of -1, a 0 or a slot past the last starter makes
    // him "RP".
    return rotation >= 1 && rotation <= ZarvoTeam::kPitchersInRotation ? "SP" : "RP";
}

bool RostersPlayerData::IsSeparator() const {
    return PlayerName == ZarvoTeam::kBenchSeparatorLabel;
}

// Without a history nothing can be said, so the answer is false. The natural position is never out
// of position, and the history isn't asked about it.
bool RostersPlayerData::IsOutOfPosition() const {
    return PositionHistory && Position != NaturalPosition && PositionHistory->IsOutOfPosition(Position);
}

int RostersPlayerData::CompareTo(const RostersPlayerData* other) const {
    return RostersPlayerDataExtension::PitchingCompareTo(*this, other);
}

int RostersPlayerDataExtension::PitchingCompareTo(const RostersPlayerData& first, const RostersPlayerData* second) {
    if (second == nullptr) {
        return 1;
    }
    // The operands are swapped to put the larger number first: 50 innings against 30 compares 30
    // with 50 and gives -1, so the pitcher with 50 sorts ahead.
    const int order = CompareValues(second->InningsPitchedCurrentYear, first.InningsPitchedCurrentYear);
    return order != 0 ? order : CompareRowNames(first, *second);
}

int RostersPlayerDataExtension::FieldingCompareTo(const RostersPlayerData& first, const RostersPlayerData* second) {
    if (second == nullptr) {
        return 1;
    }
    // Here the operands keep their order, so the lower sort value comes first.
    const int order = CompareValues(ZarvoTeamPositionExt::GetSortValue(first.Position),
                                    ZarvoTeamPositionExt::GetSortValue(second->Position));
    return order != 0 ? order : CompareRowNames(first, *second);
}

}  // namespace game
