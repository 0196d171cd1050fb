#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "game/ball/hit/hit_records.h"
#include "game/data/teams/team.h"

namespace game {

class IDerbyInputInterpreter;
class PlayerData;

ENGINE_ENUM(eDerbyEliminationStatus, eActive, eThroughToNextRound, eEliminated);

/// One contestant of a derby, shared by the bracket, the turn flow and the screens.
struct DerbyTeamData {
    /// `batter` is the contestant's own copy of the player record.
    explicit DerbyTeamData(std::shared_ptr<PlayerData> batter);

    /// While none has been found, each read looks again.
    const std::shared_ptr<PlayerData>& PitcherData();
    const std::shared_ptr<PlayerData>& CatcherData();
    void SetPitcherData();
    void SetCatcherData();

    /// The listener of the contestant's played turn; only valid while that listener lives.
    IDerbyInputInterpreter* inputHandler = nullptr;
    std::shared_ptr<PlayerData> batterData;
    eDerbyPlayerType playerType = eDerbyPlayerType::Player1;
    std::shared_ptr<PlayerData> pitcherData;
    std::string contestantUniqueID;
    int humanID = -1;
    std::shared_ptr<PlayerData> catcherData;
    eLeague league = eLeague::None;
    eDerbyEliminationStatus status = eDerbyEliminationStatus::eActive;
};

/// The batters that the derby offers on its own, by player id, in the authored order. A downloaded derby roster can
/// put another list in force while the game runs.
class ZarvoHomeRunDerbyPlayerList : public engine::Asset {
    ENGINE_DESCRIBED(ZarvoHomeRunDerbyPlayerList);

public:
    struct HRDPlayerElement {
        ENGINE_DESCRIBED(HRDPlayerElement);

    public:
        /// The player in the pool.
        int playerID = 0;
    };

    static constexpr std::string_view pathToResources = "Resources/";
    static constexpr std::string_view pathToAsset = "GameConstants/SimulationData/";
    static constexpr std::string_view filename = "ZarvoHomeRunDerbyPlayerList";
    static constexpr std::string_view extention = ".asset";

    std::vector<HRDPlayerElement> HRDPlayerList;

    /// The list in force; the derby manager's list until a downloaded one is installed.
    static const std::vector<HRDPlayerElement>& CurrentHRDPlayerList();
    /// Null makes the next read fall back to the derby manager's list.
    static void SetHRDPlayerList(std::shared_ptr<std::vector<HRDPlayerElement>> list);

    /// A fresh contestant for each entry of the list in force, in its order.
    static std::vector<std::shared_ptr<DerbyTeamData>> GetHRDPlayerList();
    /// Null while the player database is not loaded, or for an id that it does not hold.
    static std::shared_ptr<DerbyTeamData> ConvertHRDElementToData(const HRDPlayerElement& element);
    /// Empty for an empty list of ids.
    static std::vector<std::shared_ptr<DerbyTeamData>> CreateHRDPlayerList(const std::vector<int>& playerIds);
    /// `count` contestants drawn from the pool, with those of `mustInclude` among them.
    static std::vector<std::shared_ptr<DerbyTeamData>> GetRandomHRDPlayers(int count,
                                                                           const std::vector<int>* mustInclude);
    static std::shared_ptr<DerbyTeamData> GetRandomHRDPlayer();

    /// Shuffles in place, from the derby's own random stream, so that a seeded run draws the same.
    template <class T>
    static void ShuffleList(std::vector<T>& list);

    /// Writes the pool and a few draws to the log.
    static void TestHomeRunDerbyPlayerList();
};

namespace detail {
/// The next random index in [0, n) of the pool's stream.
int DerbyPoolRandomIndex(int n);
}  // namespace detail

template <class T>
void ZarvoHomeRunDerbyPlayerList::ShuffleList(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = detail::DerbyPoolRandomIndex(n);
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}

}  // namespace game
