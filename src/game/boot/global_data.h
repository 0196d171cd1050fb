#pragma once

#include <memory>

#include "framework/core/singleton.h"
#include "game/data/handedness.h"
#include "game/data/roster_type.h"

namespace game {

class GameSetup;
class GameStatistic;
class Session;

/// Holds what outlives every scene: the session of local users, the match configuration and the configuration file.
// TODO(boot): the configuration file, the settings that follow the game mode, the game phase and the debug pages.
class GlobalData : public framework::ManagerSingleton<GlobalData> {
    ENGINE_DESCRIBED(GlobalData);

public:
    game::Session& Session() const { return *_session; }
    game::GameSetup& GameSetup();

    int RosterSize() const { return kFullRosterSize; }
    bool CheckConfigDisableScannedHeads() const { return false; }
    bool CheckConfigDebugFlag() const { return false; }
    bool CheckConfigSkipRosterAndCmsUpdate() const { return false; }
    bool CheckConfigShowTrajectories() const { return false; }
    bool CheckConfigShowHUDHitInfo() const { return false; }
    bool CheckConfigAutoPlay() const { return false; }
    bool CheckConfigInfiniteGame() const { return false; }
    bool CheckConfigMinimalGame() const { return false; }
    float AdjustTimeScaleForAutoPlay(float value) const { return value; }
    const std::shared_ptr<GameStatistic>& LastGameStatistics() const { return _lastGameStatistics; }
    void SetLastGameStatistics(std::shared_ptr<GameStatistic> value) { _lastGameStatistics = std::move(value); }
    bool CheckConfigDisablePostProcessing() const { return false; }
    float GetConfigAutoPlayTimeScaleValue() const { return 1.0f; }
    eHandedness BatterForcedHandedness() const { return eHandedness::None; }
    eHandedness FielderForcedHandedness() const { return eHandedness::None; }

    void OnUpdate() override;

protected:
    void Init() override;
    void DoDestroy() override;

private:
    int _saveVersion = 0;
    std::shared_ptr<game::Session> _session;
    std::shared_ptr<game::GameSetup> _gameSetup;
    std::shared_ptr<GameStatistic> _lastGameStatistics;
};

}  // namespace game
