#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/math.h"
#include "engine/core/time/date_time.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team.h"

namespace engine {
class Node;
}

namespace game {
class PlayerData;
}

/// Small services that belong to no one part of the game.
namespace game::Utils {

float RandGaussian(float mu, float sigma);
/// An eased blend. It follows its sine beyond 0 and 1.
float Slerp(float from, float to, float ratio);
engine::Vec2 Slerp(engine::Vec2 from, engine::Vec2 to, float ratio);
/// `dateOfBirth` counts days, with 1 for 1 January 1900.
int CalculateAgeFromDateOfBirth(engine::DateTime currentDate, int dateOfBirth);
/// The node itself, or the first of that name below it.
engine::Node* GetTransformByName(std::string_view name, engine::Node& node);
/// As in ".500", but "1.00".
std::string GetPercentageFormat(float value);

/// Players with equal totals keep the order of their ids.
std::vector<std::shared_ptr<PlayerStats>> GetTeamPlayerListSortedByStat(eTeam targetTeam, eStats statType,
                                                                        bool ascending);
std::vector<std::shared_ptr<PlayerData>> GetFreeAgentPlayersData();
std::vector<std::shared_ptr<PlayerData>> GetLegendPlayersData();

int MyProcessId();
bool IsMyProcess(int processId);
/// In the user's folder. -1 stands for this process.
void CreatePIDFile(int processId);
void DeletePIDFile();
/// -1 without a file and 0 for an empty one; throws for one that holds no number.
int ReadPIDFile();
void MakeWriteable(const engine::Path& file);
/// "?" when the machine has none.
std::string GetLocalAddress();

template <class T>
void InitializeObjIfNull(std::shared_ptr<T>& object) {
    if (!object) {
        object = std::make_shared<T>();
    }
}

template <class T>
void InitializeListIfNull(std::shared_ptr<std::vector<T>>& list) {
    InitializeObjIfNull(list);
}

using SerializationRecord = std::map<std::string, std::any>;

/// Adds an entry; a record never holds two entries of one name, so a name already there is refused.
void AddSerializedValue(SerializationRecord& record, const std::string& key, std::any value);

/// Writes the count, and each item under `itemsKey` followed by its index.
template <class T>
void InitializeSerializedList(SerializationRecord& record, const std::vector<T>& list, const std::string& countKey,
                              const std::string& itemsKey) {
    AddSerializedValue(record, countKey, static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        AddSerializedValue(record, itemsKey + std::to_string(i), list[i]);
    }
}

template <class T>
void InitializeDeserializedList(const SerializationRecord& record, std::vector<T>& list, const std::string& countKey,
                                const std::string& itemsKey) {
    const int count = std::any_cast<int>(record.at(countKey));
    list.clear();
    for (int i = 0; i < count; ++i) {
        list.push_back(std::any_cast<T>(record.at(itemsKey + std::to_string(i))));
    }
}

}  // namespace game::Utils
