#include "game/season/season_base.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "framework/core/log.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/boot/records/global_data.h"
#include "game/data/injuries/injury_tunables.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/player_id_table.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/match/setup/game_setup.h"
#include "game/save/format/record_fields.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/postseason/postseason.h"
#include "game/season/saved_season_ranges.h"
#include "game/season/simulation/sim_engine.h"

namespace game {

namespace {

/// The place of each of `ids` in a block of their records: the men of the clubs' rosters first, club by club and each
/// club's in the order of its roster, then the others, free agents and retired men, by id. A day's games then read a
/// stretch of the block that keeps its size as the franchise's history grows, instead of records spread over all of it.
std::unordered_map<int, std::size_t> PlacesInBlock(const std::vector<int>& ids, eRosterType rosterType,
                                                   int rosterSize) {
    std::unordered_map<int, std::size_t> places;
    places.reserve(ids.size());
    for (const int id : ids) {
        places.emplace(id, 0);
    }
    std::size_t next = 0;
    std::unordered_map<int, bool> placed;
    placed.reserve(ids.size());
    const auto place = [&](int id) {
        const auto found = places.find(id);
        if (found != places.end() && placed.emplace(id, true).second) {
            found->second = next++;
        }
    };
    const auto clubs = SimulationDataManager::Instance()->GetZarvoTeamList(rosterType);
    if (clubs != nullptr && clubs->ZarvoTeams() != nullptr) {
        for (const std::shared_ptr<ZarvoTeam>& club : *clubs->ZarvoTeams()) {
            if (club != nullptr && eTeamExtension::IsRegular(club->Team())) {
                for (const int id : club->PlayersOnRoster(rosterSize)) {
                    place(id);
                }
            }
        }
    }
    for (const int id : ids) {
        place(id);
    }
    return places;
}

}  // namespace

void SeasonBase::InitStats() {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const std::vector<int> ids = players.GetAllPlayerIds();
    // The season's records lie side by side in one block rather than scattered over a heap that grows from season to
    // season; each stays as long as anything holds it, and the block with it. They go into the list by id.
    const auto block = ids.empty() ? nullptr : std::make_shared<PlayerStats[]>(ids.size());
    const std::unordered_map<int, std::size_t> places = PlacesInBlock(ids, _rosterType, _rosterSize);
    for (const int id : ids) {
        InitPlayerStats(*players.GetPlayerData(id), std::shared_ptr<PlayerStats>(block, &block[places.at(id)]));
    }
}

void SeasonBase::InitPlayerStats(const PlayerData& player) {
    InitPlayerStats(player, std::make_shared<PlayerStats>());
}

void SeasonBase::InitPlayerStats(const PlayerData& player, const std::shared_ptr<PlayerStats>& record) {
    const auto pitching = PlayerDataManager::Instance()->GetPlayerPitchingAttributes(player.Id());
    const bool isPitcher = pitching && ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition());

    record->InitRecord(player.Id(), isPitcher ? pitching->Stamina() : 0.0f);
    _playerStats->AddPlayer(record);
}

void SeasonBase::RestPlayers(const std::vector<int>& playerIds, int days) {
    const PitchConstants& tuning = *PitchCalculator::Instance()->PitchConstants();
    for (const int id : playerIds) {
        if (const auto record = GetPlayerStatsByPlayerId(id)) {
            Rest(*record, days, tuning);
        }
    }
}

void SeasonBase::RestAllPlayers(int days) {
    const PitchConstants& tuning = *PitchCalculator::Instance()->PitchConstants();
    // Only a player who has pitched since he was last rested has anything to gain, of the thousands of the league.
    _playerStats->RestTired([days, &tuning](PlayerStats& record) { Rest(record, days, tuning); });
}

void SeasonBase::Rest(PlayerStats& record, int days, const PitchConstants& tuning) {
    if (record.IsRested()) {
        return;
    }
    const float perDay =
        std::max(record.MaxStamina() * tuning.StaminaRegenPercent() / 100.0f, tuning.StaminaRegenMin());
    record.SetSavedStamina(std::min(record.SavedStamina() + perDay * static_cast<float>(days), record.MaxStamina()));
}

LWGameScore SeasonBase::SimulateGame(eTeam homeTeam, eTeam awayTeam, engine::DateTime gameTime) {
    for (const eTeam team : {homeTeam, awayTeam}) {
        if (team == _userTeam) {
            HealNonDLInjuries(team, gameTime);
        } else if (!eTeamExtension::IsAllStar(team)) {
            UpdateInjuries(team, gameTime, true);
        }
    }
    // The stand-alone postseason is the only competition outside the franchise.
    const User* user = Session::Current().MainUser();
    const bool isFranchise = user == nullptr || user->GameProgress()->StandalonePostseason().get() != this;
    const SimEngine::CompetitionScope competition(*this, isFranchise);
    return GameSetup::Current().SimGameEngine().SimulateAiGame(homeTeam, awayTeam, _rosterType, gameTime);
}

void SeasonBase::InitInjuries(const ZarvoPlayerInjuryList* injuries) {
    if (injuries == nullptr) {
        return;
    }
    for (const auto& [id, injury] : injuries->Records()) {
        _playerInjuries.SetInjury(injury);
    }
}

void SeasonBase::UpdateInjuriesFromGame(TeamPlayerInjuries& gameInjuries, engine::DateTime gameTime) {
    const eTeam team = gameInjuries.TeamId();
    EnterInjuries("UpdateInjuriesFromGame", team, gameInjuries.PlayerInjuries());
    if (team != _userTeam) {
        UpdateInjuries(team, gameTime, false);
    }
}

void SeasonBase::UpdateInjuriesFromSimGame(eTeam team, InjuryRecords& gameInjuries, engine::DateTime gameTime) {
    EnterInjuries("UpdateInjuriesFromSimGame", team, gameInjuries);
    if (team == _userTeam) {
        return;
    }
    UpdateInjuries(team, gameTime, true);
    if (testHealing) {
        framework::Log::Info("{0} healing test", team);
        UpdateInjuries(team, gameTime.AddDays(testHealingDays), true);
    }
}

void SeasonBase::EnterInjuries(std::string_view caller, eTeam team, InjuryRecords& gameInjuries) {
    if (!gameInjuries.empty() && GlobalData::Instance()->RosterSize() == kClassicRosterSize &&
        InjuryTunables::Current().InstaHeal16ManRosterInjuries) {
        framework::Log::Info("{1} {2}() ignoring/insta-healing all {0} game injuries (16-man Roster)",
                             gameInjuries.size(), team, caller);
        gameInjuries.clear();
    }

    const std::vector<int> newlyInjured = _playerInjuries.UpdateFromGame(gameInjuries);
    if (team != _userTeam) {
        return;
    }
    for (const int id : newlyInjured) {
        _newlyInjuredList.try_emplace(id, false);
        std::erase_if(_newlyHealedList, [id](const auto& healed) { return healed->Id() == id; });
    }
}

void SeasonBase::UpdateInjuries(eTeam teamId, engine::DateTime gameTime, bool healOnly) {
    const auto club = SimulationDataManager::Instance()->GetZarvoTeam(teamId, _rosterType);
    // On most days nobody of the club is back, and then a pass that only heals has nothing to do.
    if (healOnly && !AnyoneDueBack(*club, gameTime)) {
        return;
    }
    // The copy is made in the room of the last pass's: the clubs heal men on most days of a season, and a copy made
    // anew for each pass was a dozen lists made and freed. It is taken out while in use, so that a pass begun inside
    // this one would make a copy of its own.
    std::shared_ptr<CompleteRosterData> roster = std::move(_rosterRoom);
    if (roster == nullptr) {
        roster = std::make_shared<CompleteRosterData>(teamId);
    }
    club->FillCompleteRosterData(*roster, _rosterSize);
    const RecordMap<PlayerInjury> before = teamId == _userTeam ? _playerInjuries.Records() : RecordMap<PlayerInjury>();

    RosterChanges changes;
    if (roster->HandleInjuries(*this, gameTime, healOnly, false, changes)) {
        club->UpdateRosterData(_rosterSize, *roster);
        NoteHealed(before);
    }
    _rosterRoom = std::move(roster);
}

bool SeasonBase::AnyoneDueBack(const ZarvoTeam& club, engine::DateTime gameTime) const {
    // The roster rules may read the injuries of the match under way, or the postseason's: only when they read this
    // list do its dates answer for them.
    if (PlayerDataManager::Instance()->CurrentInjurySource().list != &_playerInjuries) {
        return true;
    }
    const int team = engine::ToInt(club.Team());
    if (team < 0 || team >= engine::ToInt(eTeam::Count)) {
        const std::span<const int> due = _playerInjuries.PlayersDueBy(gameTime);
        return std::ranges::any_of(due, [&](int playerId) { return club.HoldsOnRoster(playerId, _rosterSize); });
    }
    // The club's own men are asked about rather than the league's due: the injuries of players on no club's roster
    // (free agents, retired men) are never healed, so that from some season on somebody is always due.
    const RosterPlayers& players = HurtOnRoster(club, static_cast<std::size_t>(team));
    return std::ranges::any_of(players.hurt, [gameTime](const auto& hurt) { return !(gameTime < hurt.second); });
}

const SeasonBase::RosterPlayers& SeasonBase::HurtOnRoster(const ZarvoTeam& club, std::size_t slot) const {
    if (slot >= _rosterPlayers.size()) {
        _rosterPlayers.resize(slot + 1);
    }
    RosterPlayers& known = _rosterPlayers[slot];
    const std::optional<std::span<const int>> changed = _playerInjuries.ChangedSince(known.injuriesSeen);
    // The places are written again after most passes of the roster rules, and mostly hold the same men in the same
    // order as before: their ids are sorted out again only when they do not.
    if (known.placesMark != club.PlacesMark() || known.rosterSize != _rosterSize) {
        if (std::vector<int> inPlaces = club.PlayersOnRoster(_rosterSize); inPlaces != known.inPlaces) {
            std::vector<int> ids = inPlaces;
            std::ranges::sort(ids);
            ids.erase(std::ranges::unique(ids).begin(), ids.end());
            if (changed.has_value()) {
                // Those who left take their injuries with them; only those who came are looked up.
                std::erase_if(known.hurt, [&ids](const auto& hurt) { return !SortedIdsHold(ids, hurt.first); });
                std::vector<int> arrived;
                std::ranges::set_difference(ids, known.ids, std::back_inserter(arrived));
                for (const int playerId : arrived) {
                    NoteInjuryOf(playerId, known);
                }
            }
            known.ids = std::move(ids);
            known.inPlaces = std::move(inPlaces);
        }
        known.placesMark = club.PlacesMark();
        known.rosterSize = _rosterSize;
    }
    if (changed.has_value()) {
        // Most of the league's changes are of other clubs' men.
        for (const int playerId : *changed) {
            if (SortedIdsHold(known.ids, playerId)) {
                NoteInjuryOf(playerId, known);
            }
        }
    } else {
        known.hurt.clear();
        for (const int playerId : known.ids) {
            NoteInjuryOf(playerId, known);
        }
    }
    known.injuriesSeen = _playerInjuries.Changes();
    return known;
}

void SeasonBase::NoteInjuryOf(int playerId, RosterPlayers& players) const {
    const RecordMap<PlayerInjury>& injuries = _playerInjuries.Records();
    const auto found = injuries.find(playerId);
    const auto kept = std::ranges::find(players.hurt, playerId, &std::pair<int, engine::DateTime>::first);
    if (found == injuries.end() || found->second == nullptr) {
        if (kept != players.hurt.end()) {
            players.hurt.erase(kept);
        }
        return;
    }
    const engine::DateTime back = found->second->DateOfReturn();
    if (kept != players.hurt.end()) {
        kept->second = back;
    } else {
        players.hurt.emplace_back(playerId, back);
    }
}

void SeasonBase::HealNonDLInjuries(eTeam teamId, engine::DateTime gameTime) {
    const auto club = SimulationDataManager::Instance()->GetZarvoTeam(teamId, _rosterType);
    // Asked before each of the user's games, and on most days nobody of his club is back.
    if (!AnyoneDueBack(*club, gameTime)) {
        return;
    }
    const auto roster = club->GetCompleteRosterData(_rosterSize);

    const auto due = roster->GetNonDLHealedInjuries(gameTime);
    framework::Log::Info(due.empty(), "{0} ----------- HealNonDLInjuries found:", teamId);
    for (const auto& player : due) {
        const auto injury = _playerInjuries.GetInjury(player->Id());
        framework::Log::Info("  {0} {1}", player->ToString(), injury ? injury->ToString(gameTime) : "No Injury!");
    }

    const RecordMap<PlayerInjury> before = _playerInjuries.Records();
    roster->HealNonDLInjuries(gameTime);
    NoteHealed(before);
}

void SeasonBase::NoteHealed(const RecordMap<PlayerInjury>& before) {
    for (const auto& [id, injury] : before) {
        if (const auto current = _playerInjuries.GetInjury(id); current && *current == *injury) {
            continue;
        }
        _newlyInjuredList.erase(id);
        if (std::ranges::find(_newlyHealedList, id, &PlayerInjury::Id) == _newlyHealedList.end()) {
            _newlyHealedList.push_back(injury);
        }
    }
}

void SeasonBase::UpdatePlayersBackFromDL(const std::vector<std::shared_ptr<PlayerData>>& healed) {
    for (const auto& player : healed) {
        PlayerStats& record = *_playerStats->GetPlayerStatsRecord(player->Id());
        if (record.SavedStamina() != record.MaxStamina()) {
            framework::Log::Info("UpdatePlayersBackFromDL: SavedStamina {0} -> {1} {2}", record.SavedStamina(),
                                 record.MaxStamina(), player->ToString());
            record.SetSavedStamina(record.MaxStamina());
        }
    }
}

void SeasonBase::ClearAllInjuries() {
    ClearNewlyInjuredList();
    ClearNewlyHealedList();
    _playerInjuries.Clear();
}

eTeam SeasonBase::ReadClub(IBufferDeserializer& reader, FieldId id) {
    return reader.ReadInRange(id, eTeam::None, kLastSavedClub);
}

int SeasonBase::ReadPlayerLimit(IBufferDeserializer& reader, FieldId id) {
    return reader.ReadInRange(id, kFullRosterSize, kMostPlayersPerTeam);
}

namespace {

/// The notices in the order of the file, for writing (the lists const) and reading alike: each newly injured
/// player's id and whether the user has been shown his injury, then the newly healed.
void ListNoticeFields(auto& newlyInjured, auto& newlyHealed, auto& fields) {
    fields.Pairs("s"_id, "t"_id, "u"_id, newlyInjured);
    fields.List("v"_id, "w"_id, newlyHealed);
}

}  // namespace

void SeasonBase::ReadNotices(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListNoticeFields(_newlyInjuredList, _newlyHealedList, fields);
}

void SeasonBase::WriteNotices(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListNoticeFields(_newlyInjuredList, _newlyHealedList, fields);
}

}  // namespace game
