#pragma once

#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/trackable.h"

namespace engine {
class Voice;
}  // namespace engine

namespace game {

class DerbyBatter;
class DerbyCatcher;
class DerbyCommentator;
class DerbyData;
class DerbyHitInfoData;
class DerbyPitcher;

/// The derby's own sounds: its music each turn, the crowd cheer and murmur at a derby game's start, the intro, the
/// catcher's pop, and the crowd's reaction to a hit. The derby manager makes one when it is made.
class DerbyAudioManager : public engine::Trackable {
public:
    explicit DerbyAudioManager(std::shared_ptr<DerbyData> settings);

    void TurnStart(engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                   engine::Ref<DerbyCatcher> catcher);
    /// At every derby game's start, replays included.
    void StartRound(std::shared_ptr<DerbyData> settings);
    /// When the intro flight of a derby game's first played turn starts.
    void GameStart();
    void OnHit(const DerbyHitInfoData& hitResult);
    void OnBallHitGround(bool contact);
    static void GameEnd() {}
    static void ExitDerby();

    static DerbyCommentator* commentator();
    static const engine::Ref<engine::Voice>& crowdLoop();

private:
    engine::Routine StartMusic();
    engine::Routine StartCrowd();
};

}  // namespace game
