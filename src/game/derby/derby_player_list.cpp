/*
 * Turns player ids into derby contestants. The ids come from an installed list, or else from the
 * derby manager's asset or the JSON file shipped with the game; each id is looked up in the player
 * database, its record is cloned, and a pitcher and a catcher are picked to go with it. The list
 * in force is one pointer shared by the whole program, filled at the first read and kept until
 * another list is installed. The shuffles and the picks draw from one random stream, so a change
 * in the order of calls changes what a seeded run yields.
 */
#include "game/derby/derby_player_list.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"
#include "game/derby/derby_game.h"

namespace game {

ENGINE_TYPE(ZarvoHomeRunDerbyPlayerList::HRDPlayerElement) {
    ENGINE_FIELD(playerID);
}

ENGINE_TYPE(ZarvoHomeRunDerbyPlayerList, engine::Asset) {
    ENGINE_FIELD(HRDPlayerList);
}

namespace {

using PlayerList = std::vector<ZarvoHomeRunDerbyPlayerList::HRDPlayerElement>;

// Handed out by reference, so that the reader which fills an empty pointer and the installer which
// replaces it work on the same one. Null means that no list has been chosen yet.
std::shared_ptr<PlayerList>& ListInForce() {
    static std::shared_ptr<PlayerList> list;
    return list;
}

/// The club whose pitchers and catchers throw to a batter: his own, or the first league's all-stars for a batter of
/// no club.
eTeam BatteryTeamFor(const PlayerData& batter) {
    const eTeam team = batter.Team();
    // Zarvo counts as no club because ConvertHRDElementToData rewrites None to Zarvo before it
    // asks for a pitcher and a catcher.
    return team == eTeam::Zarvo || team == eTeam::None ? eTeam::AL_AllStar : team;
}

/// One of the club's players of that natural position who is not among its reserves, or null.
std::shared_ptr<PlayerData> PickBatteryPlayer(eTeam team, eZarvoTeamPosition position) {
    if (!PlayerDataManager::IsValid()) {
        return nullptr;
    }
    const auto players = PlayerDataManager::Instance();
    // Stays empty when there is no simulation data or no roster for the club; then everyone of the
    // right position is a candidate.
    std::vector<int> reserves;
    if (SimulationDataManager::IsValid()) {
        if (const auto roster = SimulationDataManager::Instance()->GetZarvoTeam(team, players->RosterType())) {
            reserves = roster->ReservePlayers();
        }
    }
    std::vector<std::shared_ptr<PlayerData>> candidates;
    for (const int id : players->GetPlayerIdsByTeam(team)) {
        auto player = players->GetPlayerData(id);
        if (player != nullptr && player->NaturalPosition() == position &&
            std::find(reserves.begin(), reserves.end(), id) == reserves.end()) {
            candidates.push_back(std::move(player));
        }
    }
    // Leaves before the draw, so the random range below holds at least one index and a club
    // without candidates uses up no random number.
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[static_cast<size_t>(detail::DerbyPoolRandomIndex(static_cast<int>(candidates.size())))];
}

std::string PoolLeagueName(const DerbyTeamData& contestant) {
    return std::string(engine::EnumName(contestant.league));
}

std::string PoolFullName(const DerbyTeamData& contestant) {
    if (contestant.batterData == nullptr) {
        return {};
    }
    return contestant.batterData->FirstName() + " " + contestant.batterData->LastName();
}

/// The derby manager's pool; in the menus, before there is a manager, the shipped one.
PlayerList DefaultPool() {
    if (DerbyGame::IsValid() && DerbyGame::Instance()->HRDPlayerListAsset != nullptr) {
        return DerbyGame::Instance()->HRDPlayerListAsset->HRDPlayerList;
    }
    // Joins to GameConstants/SimulationData/ZarvoHomeRunDerbyPlayerList.json; pathToResources and
    // extention play no part in it.
    const std::string path = std::string(ZarvoHomeRunDerbyPlayerList::pathToAsset) +
                             std::string(ZarvoHomeRunDerbyPlayerList::filename) + ".json";
    try {
        return engine::LoadAsset<ZarvoHomeRunDerbyPlayerList>(path)->HRDPlayerList;
    } catch (const std::exception&) {
        // A failed load is logged and gives an empty pool. CurrentHRDPlayerList keeps that empty
        // pool like a loaded one, so the file is not tried again until a null list is installed.
        engine::LogCurrentException(typeid(ZarvoHomeRunDerbyPlayerList), "DefaultPool");
        return {};
    }
}

}  // namespace

int detail::DerbyPoolRandomIndex(int n) {
    return engine::NamedRandom("derby pool").Range(0, n);
}

DerbyTeamData::DerbyTeamData(std::shared_ptr<PlayerData> batter) : batterData(std::move(batter)) {}

const std::shared_ptr<PlayerData>& DerbyTeamData::PitcherData() {
    if (pitcherData == nullptr) {
        SetPitcherData();
    }
    return pitcherData;
}

const std::shared_ptr<PlayerData>& DerbyTeamData::CatcherData() {
    if (catcherData == nullptr) {
        SetCatcherData();
    }
    return catcherData;
}

void DerbyTeamData::SetPitcherData() {
    // A pitcher already found is kept, so a repeated call draws no other and does not advance the
    // random stream.
    if (batterData == nullptr || pitcherData != nullptr) {
        return;
    }
    const eTeam team = BatteryTeamFor(*batterData);
    pitcherData = PickBatteryPlayer(team, eZarvoTeamPosition::StartingPitcher);
    if (pitcherData == nullptr) {
        framework::Log::Error("No starting pitchers found for team {0}!", team);
    }
}

void DerbyTeamData::SetCatcherData() {
    if (batterData == nullptr || catcherData != nullptr) {
        return;
    }
    const eTeam team = BatteryTeamFor(*batterData);
    catcherData = PickBatteryPlayer(team, eZarvoTeamPosition::Catcher);
    if (catcherData == nullptr) {
        framework::Log::Error("No catchers found for team {0}!", team);
    }
}

// The default pool is copied in once, at the first read. The reference returned lasts only as long
// as that list does, so a caller that might set off an install while it reads must take a copy.
const PlayerList& ZarvoHomeRunDerbyPlayerList::CurrentHRDPlayerList() {
    auto& list = ListInForce();
    if (list == nullptr) {
        list = std::make_shared<PlayerList>(DefaultPool());
    }
    return *list;
}

void ZarvoHomeRunDerbyPlayerList::SetHRDPlayerList(std::shared_ptr<PlayerList> list) {
    ListInForce() = std::move(list);
}

std::vector<std::shared_ptr<DerbyTeamData>> ZarvoHomeRunDerbyPlayerList::GetHRDPlayerList() {
    std::vector<std::shared_ptr<DerbyTeamData>> result;
    // A copy, as an install during the walk must not pull the list away under it.
    const PlayerList elements = CurrentHRDPlayerList();
    result.reserve(elements.size());
    for (const HRDPlayerElement& element : elements) {
        // An entry that cannot be converted leaves a null in its place, so the result keeps the
        // length and the indices of the list, and callers must test each entry.
        result.push_back(ConvertHRDElementToData(element));
    }
    return result;
}

std::shared_ptr<DerbyTeamData> ZarvoHomeRunDerbyPlayerList::ConvertHRDElementToData(const HRDPlayerElement& element) {
    if (!SimulationDataManager::IsValid() || !PlayerDataManager::IsValid()) {
        framework::Log::Warning(
            "SimulationDataManager.Instance does not exist yet, cannot get PlayerData for HRD mode.");
        return nullptr;
    }
    const auto stored = PlayerDataManager::Instance()->GetPlayerData(element.playerID);
    if (stored == nullptr) {
        framework::Log::Warning("The derby's pool names player {0}, whom the database does not hold.",
                                element.playerID);
        return nullptr;
    }
    // The clone is what lets the team be changed below without touching the record in the
    // database.
    auto copy = stored->Clone();
    if (copy->Team() == eTeam::None) {
        // Must come before the league is read, which is then that of Zarvo and not of None. The
        // pitcher and catcher come from AL_AllStar in either case.
        copy->SetTeam(eTeam::Zarvo);
    }
    auto contestant = std::make_shared<DerbyTeamData>(copy);
    contestant->humanID = -1;
    contestant->status = eDerbyEliminationStatus::eActive;
    // Both picks draw from the same stream, so swapping these two calls would change a seeded run.
    contestant->SetPitcherData();
    contestant->SetCatcherData();
    contestant->league = eTeamExtension::GetLeague(copy->Team());
    return contestant;
}

std::vector<std::shared_ptr<DerbyTeamData>> ZarvoHomeRunDerbyPlayerList::CreateHRDPlayerList(
    const std::vector<int>& playerIds) {
    std::vector<std::shared_ptr<DerbyTeamData>> result;
    result.reserve(playerIds.size());
    for (const int id : playerIds) {
        result.push_back(ConvertHRDElementToData(HRDPlayerElement{id}));
    }
    return result;
}

std::vector<std::shared_ptr<DerbyTeamData>> ZarvoHomeRunDerbyPlayerList::GetRandomHRDPlayers(
    int count, const std::vector<int>* mustInclude) {
    // Converts the whole pool even for a small count, and the conversions make random picks of
    // their own before the shuffle does.
    auto pool = GetHRDPlayerList();
    ShuffleList(pool);
    std::vector<std::shared_ptr<DerbyTeamData>> result;
    // A negative count would turn into a huge size_t in the cast, and reserve would throw.
    result.reserve(static_cast<size_t>(std::max(count, 0)));
    if (mustInclude != nullptr) {
        // Required players go in whatever the count is: with a count of 2 and three required ids,
        // three come back and the loop over the pool adds nobody.
        for (auto it = mustInclude->rbegin(); it != mustInclude->rend(); ++it) {
            result.push_back(ConvertHRDElementToData(HRDPlayerElement{*it}));
        }
        // Takes the required players out of the pool so that none is drawn a second time. They are
        // matched by player id, since the pool holds other objects for the same players.
        std::erase_if(pool, [&](const std::shared_ptr<DerbyTeamData>& contestant) {
            return contestant != nullptr && contestant->batterData != nullptr &&
                   std::find(mustInclude->begin(), mustInclude->end(), contestant->batterData->Id()) !=
                       mustInclude->end();
        });
    }
    // An id that the database does not hold gives no contestant, and is passed over.
    for (size_t i = 0; static_cast<int>(result.size()) < count && i < pool.size(); ++i) {
        if (pool[i] != nullptr) {
            result.push_back(pool[i]);
        }
    }
    // Without this second shuffle the required players would stand at the front. For a count of 4
    // and required ids 7 and 9, the list reaches this line as 9, 7 and two from the pool.
    ShuffleList(result);
    return result;
}

std::shared_ptr<DerbyTeamData> ZarvoHomeRunDerbyPlayerList::GetRandomHRDPlayer() {
    auto players = GetRandomHRDPlayers(1, nullptr);
    return players.empty() ? nullptr : players.front();
}

// Its draws come from the same stream as real ones, so calling it shifts what a seeded run draws
// afterwards.
void ZarvoHomeRunDerbyPlayerList::TestHomeRunDerbyPlayerList() {
    for (const auto& contestant : GetHRDPlayerList()) {
        if (contestant != nullptr) {
            framework::Log::Info("HRDPlayer:\n{0} who is in the {1} league.", PoolFullName(*contestant),
                                 PoolLeagueName(*contestant));
        }
    }
    for (int n = 8; n >= 1; --n) {
        for (const auto& contestant : GetRandomHRDPlayers(n, nullptr)) {
            if (contestant != nullptr) {
                framework::Log::Info("RandomHRDPlayer({0}):\n{1} who is in the {2} league.", n,
                                     PoolFullName(*contestant), PoolLeagueName(*contestant));
            }
        }
    }
    GetRandomHRDPlayers(0, nullptr);
    for (int i = 0; i < 10; ++i) {
        if (const auto contestant = GetRandomHRDPlayer()) {
            framework::Log::Info("One random HRD player:\n{0} plays for the {1} league.", PoolFullName(*contestant),
                                 PoolLeagueName(*contestant));
        }
    }
}

}  // namespace game
