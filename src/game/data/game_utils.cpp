/*
 * Gathers independent helpers for random draws, easing, ages, node searches, player lists, the
 * process id file and serialization records. The player lists all read the PlayerDataManager
 * instance, which must exist before they are called. The process id functions share one path in
 * the user's folder, so what CreatePIDFile writes is what ReadPIDFile and DeletePIDFile find.
 */
#include "game/data/game_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "engine/core/host.h"
#include "engine/core/random.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/text_format.h"
#include "engine/scene/node.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"

namespace game::Utils {

namespace {

constexpr int kYearsBeforeFirstBirthDate = 1899;

engine::Path PidFilePath() {
    return engine::UserFolder() / "_serverPID.txt";
}

std::vector<std::shared_ptr<PlayerData>> PlayersOfTypes(std::initializer_list<ePlayerDataType> types) {
    const PlayerDataManager& manager = *PlayerDataManager::Instance();
    std::vector<std::shared_ptr<PlayerData>> players;
    for (const int id : manager.GetAllPlayerIds()) {
        if (auto player = manager.GetPlayerData(id); std::ranges::count(types, player->PlayerType()) > 0) {
            players.push_back(std::move(player));
        }
    }
    return players;
}

}  // namespace

// Uses the Box-Muller transform: two uniform draws give one normal value with mean `mu` and
// standard deviation `sigma`. The lower limit on the first draw also bounds the result to about
// 5.6 sigmas either side of the mean.
float RandGaussian(float mu, float sigma) {
    // A draw of exactly 0 would give an infinite result.
    const double u1 = std::max(engine::PlayRandom().Value(), std::numeric_limits<float>::epsilon());
    const double u2 = engine::PlayRandom().Value();
    return static_cast<float>(std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2) * sigma + mu);
}

float Slerp(float from, float to, float ratio) {
    // The sine runs from -1 to 1 as the ratio goes from 0 to 1, and is then scaled to 0 to 1. A
    // ratio of 0.25 gives about 0.146, so a blend from 0 to 10 stands at 1.46 there, while 0.5
    // gives exactly the middle.
    const float eased = (std::sin((ratio - 0.5f) * std::numbers::pi_v<float>) + 1.0f) / 2.0f;
    return eased * to + (1.0f - eased) * from;
}

engine::Vec2 Slerp(engine::Vec2 from, engine::Vec2 to, float ratio) {
    return {Slerp(from.x, to.x, ratio), Slerp(from.y, to.y, ratio)};
}

int CalculateAgeFromDateOfBirth(engine::DateTime currentDate, int dateOfBirth) {
    const engine::DateTime birth = engine::DateTime().AddDays(dateOfBirth - 1).AddYears(kYearsBeforeFirstBirthDate);
    const int years = currentDate.Year() - birth.Year();
    // The birthday has not yet come this year if the birth falls after today's date moved back by
    // the difference in years. Born on 15 June 1990, a player on 1 March 2024 has a difference of
    // 34, and since 15 June is later than 1 March 1990 his age is 33.
    return birth > currentDate.AddYears(-years) ? years - 1 : years;
}

engine::Node* GetTransformByName(std::string_view name, engine::Node& node) {
    if (node.Name() == name) {
        return &node;
    }
    // Each child's whole subtree is searched before its next sibling, so a deep match under the
    // first child wins over a direct second child.
    for (engine::Node* child : node.Children()) {
        if (engine::Node* found = GetTransformByName(name, *child)) {
            return found;
        }
    }
    return nullptr;
}

std::string GetPercentageFormat(float value) {
    return value == 1.0f ? "1.00" : engine::FormatNumber(value, ".000");
}

std::vector<std::shared_ptr<PlayerStats>> GetTeamPlayerListSortedByStat(eTeam targetTeam, eStats statType,
                                                                        bool ascending) {
    const PlayerDataManager& manager = *PlayerDataManager::Instance();
    std::vector<std::shared_ptr<PlayerStats>> records;
    for (const int id : manager.GetPlayerIdsByTeam(targetTeam)) {
        records.push_back(manager.GetPlayerStats(id));
    }
    const int sign = ascending ? 1 : -1;
    // Negating the key, rather than reversing the sorted list, keeps ties in id order when
    // descending too.
    std::ranges::stable_sort(records, {}, [&](const auto& record) { return sign * record->GetTotalStat(statType); });
    return records;
}

std::vector<std::shared_ptr<PlayerData>> GetFreeAgentPlayersData() {
    return PlayersOfTypes({ePlayerDataType::FreeAgent});
}

std::vector<std::shared_ptr<PlayerData>> GetLegendPlayersData() {
    return PlayersOfTypes({ePlayerDataType::AlumniLegend, ePlayerDataType::AlumniModern});
}

int MyProcessId() {
    return engine::ProcessId();
}

bool IsMyProcess(int processId) {
    return processId == MyProcessId();
}

void CreatePIDFile(int processId) {
    engine::WriteTextFile(PidFilePath(), std::to_string(processId == -1 ? MyProcessId() : processId) + "\n");
}

void DeletePIDFile() {
    engine::RemoveFile(PidFilePath());
}

int ReadPIDFile() {
    const std::optional<std::string> text = engine::TryReadTextFile(PidFilePath());
    if (!text || text->empty()) {
        return text ? 0 : -1;
    }
    // Only the first line counts, and it is trimmed, so the line break that CreatePIDFile appends
    // does no harm.
    const std::optional<int> id = engine::ParseInt(engine::Trim(engine::SplitLines(*text).front()));
    if (!id) {
        throw std::runtime_error("The process id file holds no number.");
    }
    return *id;
}

void MakeWriteable(const engine::Path& file) {
    // `add` leaves the file's other permission bits as they are.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

void AddSerializedValue(SerializationRecord& record, const std::string& key, std::any value) {
    // try_emplace leaves an existing entry untouched, so the record is unchanged when this throws.
    if (!record.try_emplace(key, std::move(value)).second) {
        throw std::invalid_argument("The record already holds an entry named " + key + ".");
    }
}

std::string GetLocalAddress() {
    const std::vector<std::string> addresses = engine::OwnAddresses();
    return addresses.empty() ? "?" : addresses.back();
}

}  // namespace game::Utils
