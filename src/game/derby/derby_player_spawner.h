#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/scene/component.h"
#include "game/data/teams/team.h"

namespace engine {
class MeshCollider;
class Node;
}  // namespace engine

namespace game {

class DerbyBatter;
class DerbyCatcher;
class DerbyData;
class DerbyPitcher;
class PlayerData;
class UniformInfo;
struct DerbyIndicatorActions;
struct DerbyTeamData;

/// Builds, dresses and hands over the batter, pitcher and catcher of one player's turn.
class DerbyPlayerSpawner : public engine::Trackable {
public:
    using Spawned = std::function<void(engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>, engine::Ref<DerbyCatcher>)>;

    void SpawnPlayers(std::function<void(std::shared_ptr<DerbyTeamData>, int)> onPause,
                      const DerbyIndicatorActions& indicators, const DerbyData& settings, engine::Node* playerParent,
                      Spawned callback);
    static std::shared_ptr<UniformInfo> GetUniformInfo(eTeam team);

private:
    engine::Routine SpawnPlayersRoutine(std::shared_ptr<PlayerData> batterData, engine::Ref<DerbyBatter> newBatter,
                                        engine::Ref<DerbyPitcher> newPitcher, engine::Ref<DerbyCatcher> newCatcher,
                                        Spawned callback);
};

/// Stands in the derby's scene; the derby's colliders are those authored there.
class DerbyColliderCreator : public engine::Component {
public:
    /// Set in the scene; nothing builds, moves or removes them at run time.
    std::vector<engine::Ref<engine::MeshCollider>> colliders;

private:
    ENGINE_DESCRIBED(DerbyColliderCreator);

    void OnStart() override;
    void Nothing() {}
};

}  // namespace game
