/*
 * Has the player factory create the batter, pitcher and catcher of the current turn, dresses them
 * from the contestant's data and hands them over when all three are ready. SpawnPlayers sends the
 * request, the factory's callback fills in the figures and starts a routine, and that routine
 * waits for their setup before it calls back. The receiver gets the three with their renderers
 * disabled. When a figure is missing or lost on the way, the work ends without a call to the
 * receiver.
 */
#include "game/derby/derby_player_spawner.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/data/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/meshes/renderer.h"
#include "engine/scene/node.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/characters/figures/character.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/players/player_data.h"
#include "game/derby/derby_batter.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_pitcher.h"
#include "game/derby/derby_player_list.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/player_factory.h"

namespace game {

namespace {

constexpr int kBatterLayer = 21;
constexpr int kPitcherLayer = 14;
constexpr int kCatcherLayer = 0;

void HideRenderers(engine::Node& node) {
    for (engine::Renderer* renderer : node.GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetEnabled(false);
    }
}

// A null figure counts as not ready, so the waiting loop can pass in whatever its references hold.
bool SetUp(const Character* figure) {
    return figure != nullptr && figure->GetCharacterSetupState() == Character::eCharacterSetupState::Complete;
}

}  // namespace

std::shared_ptr<UniformInfo> DerbyPlayerSpawner::GetUniformInfo(eTeam team) {
    const eUniform uniform = eUniformExtension::GetUniform(team, eUniformType::Home);
    const std::shared_ptr<TeamUniformAsset> asset = TeamUniformAsset::GetTeamUniformAsset(team, uniform);
    // A team without a uniform asset gets an empty info, so callers never receive null, and the id
    // is set in both cases.
    auto info = asset ? std::make_shared<UniformInfo>(*asset) : std::make_shared<UniformInfo>();
    info->Id = uniform;
    return info;
}

void DerbyPlayerSpawner::SpawnPlayers(std::function<void(std::shared_ptr<DerbyTeamData>, int)> onPause,
                                      const DerbyIndicatorActions& indicators, const DerbyData& settings,
                                      engine::Node* playerParent, Spawned callback) {
    const std::shared_ptr<DerbyTeamData> trioData = settings.GetCurrentTurnParticipant();
    PlayerFactory* factory = PlayerFactory::Instance();
    // Without a contestant, his player record or a factory, nothing is requested and the callback
    // is not called.
    if (!trioData || !trioData->batterData || factory == nullptr) {
        return;
    }
    auto creationData = std::make_shared<CreationRequest>();
    creationData->Add<DerbyBatter>(1, true);
    creationData->Add<DerbyPitcher>(1, true);
    creationData->Add<DerbyCatcher>(1, true);
    // The factory calls back through a stored function, and the spawner may be gone by then, so
    // the callback holds a reference it can test and not a bare this. The contestant is held by
    // shared pointer and the indicators are copied, as the arguments of this call may not last
    // that long.
    const engine::Ref<DerbyPlayerSpawner> self(this);
    factory->CreateInstances(
        playerParent, creationData,
        [self, trioData, onPause, indicators, callback](std::shared_ptr<CreationRequest> created) {
            if (!self) {
                return;
            }
            // One object of each type was requested, so index 0 is the one; an object that is gone
            // shows as an empty reference in the test below.
            const engine::Ref<DerbyBatter> batter = created->Line<DerbyBatter>()->GetCreatedObjects<DerbyBatter>()[0];
            const engine::Ref<DerbyPitcher> pitcher =
                created->Line<DerbyPitcher>()->GetCreatedObjects<DerbyPitcher>()[0];
            const engine::Ref<DerbyCatcher> catcher =
                created->Line<DerbyCatcher>()->GetCreatedObjects<DerbyCatcher>()[0];
            if (!batter || !pitcher || !catcher) {
                return;
            }
            const std::shared_ptr<PlayerData>& batterData = trioData->batterData;
            batter->SetTeamData(trioData);
            batter->SetCallbacks(onPause, indicators.showEarly, indicators.showLate, indicators.showInside,
                                 indicators.showOutside);
            batter->SetPlayerData(batterData);
            batter->SetPlayerData(std::make_shared<BatterEntry>(batterData), GetUniformInfo(batterData->Team()),
                                  TeamSide::Home, ePlayPosition::Batter, false, false, kBatterLayer);

            // Decides the uniform of the pitcher and catcher. For a batter of Zarvo they are
            // picked from AL_AllStar but wear the Zarvo uniform, so the three match; for a batter
            // of a club they come from that club and wear its own.
            const bool ownTeam = batterData->Team() == eTeam::None || batterData->Team() == eTeam::Zarvo;
            const auto dress = [ownTeam](Player& figure, const std::shared_ptr<PlayerData>& data,
                                         ePlayPosition position, int layer) {
                // The contestant has no pitcher or catcher when his club offers none; the figure
                // then stays as the factory made it.
                if (!data) {
                    return;
                }
                figure.SetPlayerData(data);
                figure.SetPlayerData(std::make_shared<BatterEntry>(data),
                                     GetUniformInfo(ownTeam ? eTeam::Zarvo : data->Team()), TeamSide::Home, position,
                                     false, false, layer);
            };
            dress(*pitcher, trioData->PitcherData(), ePlayPosition::Pitcher, kPitcherLayer);
            dress(*catcher, trioData->CatcherData(), ePlayPosition::Catcher, kCatcherLayer);

            // The figures are hidden before the wait begins, so that they are not seen half set
            // up.
            batter->TogglePlayerVisibility(false);
            catcher->TogglePlayerVisibility(false);
            pitcher->TogglePlayerVisibility(false);
            if (batter->bat != nullptr) {
                batter->bat->SetActive(false);
            }
            engine::StartRoutine(*self, self->SpawnPlayersRoutine(batterData, batter, pitcher, catcher, callback));
        });
}

// The parameters are taken by value because the routine goes on over later frames, when references
// to the caller's objects could dangle.
engine::Routine DerbyPlayerSpawner::SpawnPlayersRoutine(std::shared_ptr<PlayerData> batterData,
                                                        engine::Ref<DerbyBatter> newBatter,
                                                        engine::Ref<DerbyPitcher> newPitcher,
                                                        engine::Ref<DerbyCatcher> newCatcher, Spawned callback) {
    bool complete = false;
    while (!complete) {
        // All three must be ready in the same check. The wait follows even a successful check, so
        // at least one frame passes before the handover.
        complete = SetUp(newBatter.Get()) && SetUp(newPitcher.Get()) && SetUp(newCatcher.Get());
        co_await engine::NextFrame();
        // Figures can be destroyed during the frame just waited for. Testing here, after each
        // wait, is what allows the code below the loop to use all three without another test.
        if (!newBatter || !newPitcher || !newCatcher) {
            co_return;
        }
    }
    const AnimData idle =
        OffAnimHelper::GetBattingIdleData(batterData->BattingHeight(), batterData->BattingStance(), batterData->Id());
    if (AnimatorBridge* bridge = newBatter->AnimatorBridge()) {
        // The controller goes in first, since the parameters and the idle state played next belong
        // to its graph.
        bridge->SetController(newBatter->GetRuntimeAnimationController());
        newBatter->ApplyAnimatorParameters();
        if (engine::Animator* animator = bridge->Animator()) {
            animator->Play(idle.Hash, 0, 0.0f);
        }
    }
    // Runs after setup, so that it reaches the renderers the finished figures have by now.
    HideRenderers(newCatcher->GetNode());
    HideRenderers(newPitcher->GetNode());
    HideRenderers(newBatter->GetNode());
    if (callback) {
        // No wait lies between the last test of the references and this call, so the receiver gets
        // the figures in the same frame.
        callback(newBatter, newPitcher, newCatcher);
    }
}

ENGINE_TYPE(DerbyColliderCreator, engine::Component) {
    ENGINE_FIELD(colliders);
}

void DerbyColliderCreator::OnStart() {
    // Both events lead to an empty handler, so the start and the exit of a derby leave the
    // colliders as they were authored.
    DerbyGame::Events().DerbyGameStart.Add(this, &DerbyColliderCreator::Nothing);
    DerbyGame::Events().DerbyExit.Add(this, &DerbyColliderCreator::Nothing);
}

}  // namespace game
