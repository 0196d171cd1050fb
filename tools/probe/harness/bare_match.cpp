#include "probe/harness/bare_match.h"

#include "engine/assets/bundle.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/core/unicode.h"
#include "engine/scene/scene.h"
#include "game/audio/audio_scripts.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/field/foul_detector.h"
#include "game/boot/global_data.h"
#include "game/camera/camera_manager.h"
#include "game/characters/uniforms/team_uniform_asset.h"
#include "game/data/player_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/team_roster.h"
#include "game/data/vexa_team_info.h"
#include "game/localization/localization_manager.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/stadium/quality_manager.h"
#include "probe/harness/harness.h"

namespace probe {

using namespace game;

namespace {

void StartMatchServices(Harness& harness) {
    engine::Node* managers = engine::CreateNode("Managers");
    engine::KeepAcrossLoads(*managers);
    managers->AddComponent<GlobalData>();
    managers->AddComponent<SimulationDataManager>();
    managers->AddComponent<PlayerDataManager>();
    managers->AddComponent<QualityManager>();
    managers->AddComponent<LocalizationManager>()->SetOverrideLanguage(SystemLanguage::English);
    Session::Current().RetrieveProfiles(framework::Device::LocalPadDevice1);
    harness.RunUntil([] { return Session::Current().IsReady(); }, "the session");
    engine::KeepAcrossLoads(*engine::InstantiateTemplate("audio/audio_scripts.json"));
    harness.RunSeconds(0.5f);
}

/// The seed goes round the rotation, so that a run of matches is not all aces.
std::shared_ptr<PlayerData> PickStarter(TeamSide side, int seed) {
    const GameSetup& setup = GameSetup::Current();
    const auto roster = SimulationDataManager::Instance()
                            ->GetZarvoTeam(setup.GetTeam(side), setup.GetRosterType(side))
                            ->GetRosterData(true, eHandedness::Right, GlobalData::Instance()->RosterSize());
    const auto turn = static_cast<std::size_t>(seed) % ZarvoTeam::kPitchersInRotationClassic;
    return PlayerDataManager::Instance()->GetPlayerData(roster->Pitchers().at(turn).PlayerId);
}

void ConfigureMatch(const MatchChoice& choice) {
    GameSetup& setup = GameSetup::Current();
    setup.SetGameMode(eGameMode::Exhibition);
    setup.SetNbInnings(choice.innings);
    setup.SetDayTime(!choice.isNight);
    setup.SetMercyRule(false);

    const auto computer = Session::Current().FindUser(framework::Device::Ai)->shared_from_this();
    const auto person = Session::Current().MainUser()->shared_from_this();
    const SimulationDataManager& database = *SimulationDataManager::Instance();
    setup.SetTeam(TeamSide::Home, choice.home, eRosterType::Original, true, false);
    setup.SetTeam(TeamSide::Away, choice.away, eRosterType::Original, true, false);
    setup.SetUser(TeamSide::Away, PlayingUser::Player1, choice.userSide == TeamSide::Away ? person : computer);
    setup.SetUser(TeamSide::Home, PlayingUser::Player2, choice.userSide == TeamSide::Home ? person : computer);
    setup.SetUniform(TeamSide::Home, database.GetVexaTeamInfo(choice.home)->HomeUniform());
    setup.SetUniform(TeamSide::Away, database.GetVexaTeamInfo(choice.away)->AwayUniform());

    const auto homeStarter = PickStarter(TeamSide::Home, choice.seed);
    const auto awayStarter = PickStarter(TeamSide::Away, choice.seed);
    setup.SetHomeTeamPitcherId(homeStarter->Id());
    setup.SetHomeTeamPitcherHandedness(homeStarter->ThrowSide());
    setup.SetAwayTeamPitcherId(awayStarter->Id());
    setup.SetAwayTeamPitcherHandedness(awayStarter->ThrowSide());
    setup.SetHomeTeamRosterData(setup.BuildTeamRosterData(TeamSide::Home));
    setup.SetAwayTeamRosterData(setup.BuildTeamRosterData(TeamSide::Away));
    setup.InitLineup();
    setup.SetIsInGame(true);
}

void LoadMatchUniforms(Harness& harness) {
    bool areLoaded = false;
    GlobalData::Instance()->StartRoutine(TeamUniformAsset::LoadAllTeamUniformAssetBundles([&] { areLoaded = true; }));
    harness.RunUntil([&] { return areLoaded; }, "the uniforms");
}

engine::Routine Substitute(void (BallGameModel::*replace)(std::shared_ptr<PlayerData>),
                           std::shared_ptr<PlayerData> player) {
    co_await engine::NextFrame();
    (*BallGameModel::Instance().*replace)(std::move(player));
}

}  // namespace

BareMatch::BareMatch(Harness& harness, const MatchChoice& choice) : _choice(choice) {
    StartMatchServices(harness);
    ConfigureMatch(choice);
    LoadMatchUniforms(harness);

    const std::string code = engine::EnumName(choice.home);
    _park = engine::Bundle::OpenFile(engine::Bundle::ShippedPath("stadiums/stadium_" + engine::ToLower(code)));
    engine::LoadSceneNow("Stadium_" + code + (choice.isNight ? "_N" : "_D"));
    if (!BallGameModel::IsValid()) {
        engine::InstantiateTemplate("match/ball_game.json");
    }
    if (!CameraManager::IsValid()) {
        engine::InstantiateTemplate("camera/camera_manager.json");
    }
    harness.RunFrame();

    auto* fence = engine::FindNode(code + "_Wall_Collider")->AddComponent<FenceSimpleCollisionDetection>();
    fence->Init();
    Model().fenceCollisionSystem = fence;
    FoulDetector::SetupFoulPoleCollisionData();
}

void BareMatch::Start() {
    // The computer only announces its changes. In the game the pause layer, which is not here, makes them.
    BallGameModel& model = Model();
    model.OnAiPitcherSelect.Add(&model, [&model](std::shared_ptr<PlayerData> pitcher) {
        model.StartRoutine(Substitute(&BallGameModel::ReplacePitcher, std::move(pitcher)));
    });
    model.OnAiBatterSelect.Add(&model, [&model](std::shared_ptr<PlayerData> batter) {
        model.StartRoutine(Substitute(&BallGameModel::ReplaceBatter, std::move(batter)));
    });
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
