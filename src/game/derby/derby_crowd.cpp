/*
 * Turns a derby hit into the crowd's response, as events for the fans and as sounds. The
 * controller raises a cheer or a sit-down through one shared pair of events, while the audio side
 * plays at once, queues a sound for the landing, or both. Both compare the ball's distance from
 * the wall with the same constant, so the fans and the swell agree.
 */
#include "game/derby/derby_crowd.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/derby/derby_commentary.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_game.h"

namespace game {

namespace {

struct CrowdEvents {
    engine::Event<> cheer;
    engine::Event<> sit;
};

// One shared instance, so those who raise and those who listen meet at the same events without
// holding a controller.
CrowdEvents& Crowd() {
    return engine::Global<CrowdEvents>();
}

/// Every sound of the list may be drawn; an empty list gives none.
std::string PickCrowdSound(const std::vector<std::string>& sounds) {
    if (sounds.empty()) {
        return {};
    }
    return sounds[static_cast<size_t>(engine::CosmeticRandom().Range(0, static_cast<int>(sounds.size())))];
}

// PickCrowdSound gives an empty id for an empty list, so a list without entries just leaves its
// moment silent.
void PlayCrowdSound(const std::string& id) {
    if (!id.empty()) {
        engine::Global<engine::Audio>().Play(id);
    }
}

}  // namespace

engine::Event<>& DerbyCrowdController::OnCrowdCheer() {
    return Crowd().cheer;
}

engine::Event<>& DerbyCrowdController::OnCrowdSit() {
    return Crowd().sit;
}

void DerbyCrowdController::CrowdCheer() {
    OnCrowdCheer().Raise();
}

void DerbyCrowdController::CrowdSitDown() {
    OnCrowdSit().Raise();
}

// The hit is taken by value so that the routine owns it; the constants are a reference and must
// still exist when the routine reads them.
engine::Routine DerbyCrowdController::DerbyCrowdReaction(DerbyHitInfoData hitResult,
                                                         const DerbyConstants& derbyConstants) {
    if (hitResult.vozazeziObject != nullptr &&
        DerbyHitResultCommentary::DistanceFromWall(hitResult) < derbyConstants.HomeRunCrowdCheerDistance) {
        CrowdCheer();
        co_await engine::NextFrame();
        co_return;
    }
    CrowdSitDown();
}

void DerbyCrowdAudio::OnHit(const DerbyHitInfoData& hitResult) {
    if (!DerbyGame::IsValid()) {
        return;
    }
    const auto game = DerbyGame::Instance();
    const DerbyConstants& constants = game->derbyConstants();
    // With the default of 60, landing angles of 60 and -65 both end here, and no landing sound is
    // queued.
    if (std::abs(DerbyHitResultCommentary::LandingAngle(hitResult)) >= constants.noCutFoulAngle) {
        PlayCrowdSound(PickCrowdSound(constants.nonHomeRunSounds));
        return;
    }
    if (hitResult.vozazeziObject != nullptr &&
        DerbyHitResultCommentary::DistanceFromWall(hitResult) < constants.HomeRunCrowdCheerDistance) {
        PlayCrowdSound(PickCrowdSound(constants.anticipationSounds));
    }
    // Drawn now but played later; the lambda keeps its own copy because this method has returned
    // by then.
    const std::string landing =
        PickCrowdSound(hitResult.hitResult == HitResult::HomeRun ? constants.homeRunSounds : constants.ohhhSounds);
    const auto& path = hitResult.VozazeziTrajectory();
    // Flight time to the first bounce: a start at 2.0 and a bounce at 6.5 wait 4.5 seconds.
    // Without a path the wait is zero.
    const float delay = path != nullptr ? path->FirstBounceTime() - path->StartTime() : 0.0f;
    game->StartRoutine(WaitAndCallBack(delay, [landing] { PlayCrowdSound(landing); }));
}

engine::Routine DerbyCrowdAudio::WaitAndCallBack(float delay, std::function<void()> callback) {
    co_await engine::Seconds(delay);
    // Calling an empty std::function would throw.
    if (callback) {
        callback();
    }
}

}  // namespace game
