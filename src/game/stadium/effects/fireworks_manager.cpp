/*
 * Times a fireworks display to the first bounce of a derby home run. OnStart subscribes to the hit
 * results and gathers the launch points, and CelebrateHomeRun turns a ball's path into a delay for
 * ShowFireworks. That routine runs on the derby game, not on this component.
 */
#include "game/stadium/effects/fireworks_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/derby/derby_game.h"

namespace game {
namespace {

constexpr float kFireworksLeadSeconds = 1.5f;
constexpr float kFireworksSoundFade = 0.1f;

}  // namespace

ENGINE_TYPE(FireworksManager, engine::Component) {
    ENGINE_FIELD(lifespan);
    ENGINE_FIELD(fireworksTemplate);
}

void FireworksManager::OnStart() {
    // Outside the derby the launch site stays idle for good.
    if (!DerbyGame::IsValid()) {
        return;
    }
    DerbyGame::Events().DerbyHitResult.Add(this, [this](const DerbyHitInfoData& hit) {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        if (derby && hit.hitResult == HitResult::HomeRun && hit.VozazeziTrajectory()) {
            CelebrateHomeRun(*hit.VozazeziTrajectory(), *derby);
        }
    });
    locators.assign(GetNode().Children().begin(), GetNode().Children().end());
}

void FireworksManager::CelebrateHomeRun(const VozazeziTrajectory& path, engine::Component& host) {
    // The delay counts from the start of the ball's path: a first bounce 5 seconds in gives a wait
    // of 3.5 seconds.
    host.StartRoutine(ShowFireworks(path.FirstBounceTime() - path.StartTime() - kFireworksLeadSeconds));
}

engine::Routine FireworksManager::ShowFireworks(float delay) {
    co_await engine::Seconds(delay);
    if (!fireworksTemplate) {
        engine::LogWarning("The fireworks template is missing");
        co_return;
    }
    const engine::Ref<engine::Node> fireworks = engine::InstantiateInactive(*fireworksTemplate);
    // Pairs children with launch points by index. With more children than points, the surplus keep
    // their places from the template.
    for (int i = 0; i < fireworks->ChildCount() && i < std::ssize(locators); ++i) {
        fireworks->Child(i).SetPosition(locators[i]->Position());
    }
    // Activated only after the moves, so nothing shows at the template's own positions.
    fireworks->SetActive(true);
    const auto sound = engine::Global<engine::Audio>().Play("sfx_gameplay_fireworks");

    co_await engine::Seconds(lifespan);
    engine::Destroy(fireworks);
    if (sound) {
        sound->Stop(kFireworksSoundFade);
    }
}

}  // namespace game
