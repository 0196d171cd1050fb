/*
 * Sets up a playable match straight from a MatchChoice. The constructor loads services, uniforms,
 * park and models in an order where each step builds on those before it, and Start then seeds the
 * simulation and sets the match going. The running match is reached through the BallGameModel
 * singleton, which Model looks up on each call.
 */
#include "probe/harness/bare_match.h"

#include "engine/assets/bundle.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/scene.h"
#include "game/audio/audio_scripts.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/field/foul_detector.h"
#include "game/boot/records/global_data.h"
#include "game/camera/camera_manager.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/data/player_data_manager.h"
#include "game/localization/localization_manager.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/save/session.h"
#include "game/stadium/quality_manager.h"
#include "probe/harness/harness.h"

namespace probe {

using namespace game;

namespace {

void StartMatchServices(Harness& harness) {
    engine::Node* managers = engine::CreateNode("Managers");
    // The park's scene is loaded later, and these nodes have to survive that load.
    engine::KeepAcrossLoads(*managers);
    managers->AddComponent<GlobalData>();
    managers->AddComponent<QualityManager>();
    managers->AddComponent<LocalizationManager>()->SetOverrideLanguage(SystemLanguage::English);
    engine::KeepAcrossLoads(*engine::InstantiateTemplate("boot/database.json"));
    Session::Current().RetrieveProfiles(framework::Device::LocalPadDevice1);
    harness.RunUntil([] { return Session::Current().IsReady(); }, "the session");
    engine::KeepAcrossLoads(*engine::InstantiateTemplate("audio/audio_scripts.json"));
    harness.RunSeconds(0.5f);
}

void LoadMatchUniforms(Harness& harness) {
    // The callback sets this local through a reference, so the function has to stay here, running
    // frames, until the routine is done.
    bool areLoaded = false;
    GlobalData::Instance()->StartRoutine(TeamUniformAsset::LoadAllTeamUniformAssetBundles([&] { areLoaded = true; }));
    harness.RunUntil([&] { return areLoaded; }, "the uniforms");
}

// Takes the player by value, so the coroutine holds its own pointer after the event that started
// it has returned.
engine::Routine Substitute(void (BallGameModel::*replace)(std::shared_ptr<PlayerData>),
                           std::shared_ptr<PlayerData> player) {
    // Puts the change off to the next frame, outside the event that announced it.
    co_await engine::NextFrame();
    (*BallGameModel::Instance().*replace)(std::move(player));
}

}  // namespace

BareMatch::BareMatch(Harness& harness, const MatchChoice& choice) : _choice(choice) {
    StartMatchServices(harness);
    ConfigureMatch(choice);
    LoadMatchUniforms(harness);

    const std::string code = engine::EnumName(choice.home);
    // The bundle is opened before the scene is loaded and kept in _park for as long as this object
    // lives. With a home code of Xyz it is stadiums/stadium_xyz, in lower case, while the scene
    // for a night match is Stadium_Xyz_N.
    _park = engine::Bundle::OpenFile(engine::Bundle::ShippedPath("stadiums/stadium_" + engine::ToLower(code)));
    engine::LoadSceneNow("Stadium_" + code + (choice.isNight ? "_N" : "_D"));
    // The model and the camera manager are created only if the scene has not already brought them.
    if (!BallGameModel::IsValid()) {
        engine::InstantiateTemplate("match/ball_game.json");
    }
    if (!CameraManager::IsValid()) {
        engine::InstantiateTemplate("camera/camera_manager.json");
    }
    harness.RunFrame();

    // The wall's node is found by the club code, so it is looked up only after the park is loaded.
    auto* fence = engine::FindNode(code + "_Wall_Collider")->AddComponent<FenceSimpleCollisionDetection>();
    fence->Init();
    Model().fenceCollisionSystem = fence;
    FoulDetector::SetupFoulPoleCollisionData();
}

void BareMatch::Start() {
    // The computer only announces its changes. In the game the pause layer, which is not here, makes them.
    BallGameModel& model = Model();
    // Both handlers are added before Setup, so changes announced from then on are carried out.
    model.OnAiPitcherSelect.Add(&model, [&model](std::shared_ptr<PlayerData> pitcher) {
        model.StartRoutine(Substitute(&BallGameModel::ReplacePitcher, std::move(pitcher)));
    });
    model.OnAiBatterSelect.Add(&model, [&model](std::shared_ptr<PlayerData> batter) {
        model.StartRoutine(Substitute(&BallGameModel::ReplaceBatter, std::move(batter)));
    });
    // The seed goes in before Setup, so whatever Setup draws from the simulation already follows
    // it.
    SimulationManager::Instance()->SetSeed(_choice.seed);
    Model().Setup();
}

bool BareMatch::IsOver() const {
    return Model().IsGameOver();
}

BallGameModel& BareMatch::Model() const {
    return *BallGameModel::Instance();
}

}  // namespace probe
