#include "game/camera/camera_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/template.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/post_effects.h"
#include "engine/camera/timeline.h"
#include "engine/camera/timeline_player.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/render/lighting/render_settings.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/configuration_file.h"
#include "game/boot/records/global_data.h"
#include "game/camera/camera_helpers.h"
#include "game/camera/cutscene/intro_cutscene_camera.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/camera/effects/camera_transitions.h"
#include "game/camera/free_camera.h"
#include "game/camera/main_camera.h"
#include "game/camera/spline/camera_spline_manager.h"
#include "game/camera/virtual_camera_selector.h"
#include "game/characters/parts/player_references.h"
#include "game/fielding/fielder.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/input/zones/input_controller.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/binary_stream.h"
#include "game/online/multiplayer_manager.h"
#include "game/running/runner.h"
#include "game/stadium/quality_manager.h"
#include "game/ui/screens/online/menu_remote_calls.h"
#include "probe/harness/full_match.h"
#include "support/game/database_test.h"
#include "support/game/forced_throwing_hand.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 60;

/// A match that has no figures yet, and the shipped rig over it.
BallGameModel& MakeMatchAndRig() {
    engine::Node* node = engine::CreateNode("Match");
    node->AddComponent<SimulationManager>();
    BallGameModel* match = node->AddComponent<BallGameModel>();
    match->SetEnabled(false);
    engine::Reflected::Of(*match)
        .FindField("_playableDirector")
        .Set(engine::Ref(node->AddComponent<engine::TimelinePlayer>()));
    engine::InstantiateTemplate("camera/camera_manager.json");
    return *match;
}

/// The shipped rig over a match that has no figures yet.
class CameraManagerTest : public support::DatabaseTest {
protected:
    CameraManagerTest() {
        BallGameModel& match = MakeMatchAndRig();
        Cameras().OnCameraModeChanged.Add(&match, [this](CameraMode mode) { _modes.push_back(mode); });
        match.OnSetupCompleted.Raise();
        RunFrames(2);
    }

    static CameraManager& Cameras() { return *CameraManager::Instance(); }
    static TimelineCutsceneManager& Cutscenes() { return *TimelineCutsceneManager::Instance(); }
    static engine::CameraBrain& Brain() { return *Cameras().GetMainCamera()->GetComponent<engine::CameraBrain>(); }
    static std::string LiveShot() { return Brain().LiveCamera()->GetNode().Name(); }
    static void TickCameras() { SimulationManager::Instance()->OnCamera.Raise(0.0f); }

    std::vector<CameraMode> _modes;
};

/// A touch manager made while the rig stands aims its touches through the match's main camera, unless it names a camera
/// of its own; once the rig is gone, a new one takes whatever the engine draws with.
TEST_F(CameraManagerTest, ATouchManagerTakesTheMatchsMainCameraWhileTheRigStands) {
    const engine::Ref<engine::Camera> main = Cameras().GetCamera(CameraManager::CameraInstance::Main);
    ASSERT_TRUE(main);
    const auto makeController = [](engine::Camera* own) {
        engine::Node* node = engine::CreateNode("Touches");
        node->SetActive(false);
        InputController* controller = node->AddComponent<InputController>();
        controller->mo_DefaultCamera = own;
        node->SetActive(true);
        return engine::Ref<InputController>(controller);
    };
    // With the rig's lens switched off, the engine's main camera is another one, or none.
    main->SetEnabled(false);
    ASSERT_NE(engine::Camera::Main(), main);
    EXPECT_EQ(makeController(nullptr)->mo_DefaultCamera, main);
    main->SetEnabled(true);
    engine::Camera* own = engine::CreateNode("OwnCamera")->AddComponent<engine::Camera>();
    EXPECT_EQ(makeController(own)->mo_DefaultCamera.Get(), own);

    engine::Destroy(&Cameras().GetNode());
    RunFrame();
    ASSERT_FALSE(CameraManager::IsValid());
    EXPECT_EQ(makeController(nullptr)->mo_DefaultCamera.Get(), engine::Camera::Main());
}

TEST_F(CameraManagerTest, TheScoreboardYieldsOnlyToTheBattingViewAndNonsenseFromThePeerIsIgnored) {
    EXPECT_EQ(LiveShot(), "Bat");
    Cameras().ChangeMode(CameraMode::Scoreboard, 5.0f, true);
    Cameras().ChangeMode(CameraMode::Injury, 0.0f, true);
    RunFrames(1);
    EXPECT_EQ(LiveShot(), "Scoreboard");

    Cameras().RPC_ChangeMode(static_cast<int>(CameraMode::Bat), 0.0f);
    for (const int mode : {-1, 15, 9999}) {
        Cameras().RPC_ChangeMode(mode, 0.0f);
    }
    RunFrames(1);
    EXPECT_EQ(LiveShot(), "Bat");
    EXPECT_EQ(_modes, (std::vector{CameraMode::Scoreboard, CameraMode::Bat}));
}

TEST_F(CameraManagerTest, OnlyTheTurnsBetweenBattingAndFieldingWaitAndAWaitingTurnIsReplacedNotCancelled) {
    CameraConstants& constants = *Cameras().CameraConstants();
    const auto setDelay = [&](float seconds) {
        engine::Reflected::Of(constants).FindField("_fieldingToBattingDelay").Set(seconds);
    };
    const float shipped = constants.FieldingToBattingDelay();
    MainCamera& camera = *Cameras().GetMainCamera();
    const auto framesUntilBat = [&](int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            TickCameras();
            if (Cameras().CurrentMode() == CameraMode::Bat) {
                return frame;
            }
        }
        return -1;
    };

    // The configured delay, an immediate change in between that leaves it be, and then the delayed one.
    setDelay(0.5f);
    camera.SetCurrentMode(CameraMode::Fielding);
    Cameras().ChangeMode(CameraMode::Bat, CameraManager::kConfiguredDelay, false);
    EXPECT_EQ(Cameras().CurrentMode(), CameraMode::Fielding);
    Cameras().ChangeMode(CameraMode::Injury, 5.0f, false);
    EXPECT_EQ(Cameras().CurrentMode(), CameraMode::Injury);
    const int waited = framesUntilBat(2 * kFramesPerSecond);
    EXPECT_GE(waited, kFramesPerSecond / 2);
    EXPECT_LE(waited, kFramesPerSecond / 2 + 2);

    // A second delayed request replaces the first, which never applies.
    camera.SetCurrentMode(CameraMode::Fielding);
    _modes.clear();
    Cameras().ChangeMode(CameraMode::Bat, 0.25f, false);
    Cameras().ChangeMode(CameraMode::Bat, 1.0f, false);
    EXPECT_GE(framesUntilBat(2 * kFramesPerSecond), kFramesPerSecond);
    RunFrames(1);
    TickCameras();
    EXPECT_EQ(_modes, std::vector{CameraMode::Bat});

    // A configured delay of nothing applies at once.
    setDelay(0.0f);
    camera.SetCurrentMode(CameraMode::Fielding);
    Cameras().ChangeMode(CameraMode::Bat, CameraManager::kConfiguredDelay, false);
    EXPECT_EQ(Cameras().CurrentMode(), CameraMode::Bat);
    setDelay(shipped);
}

TEST_F(CameraManagerTest, SideCamerasTakeTurnsAndEitherCanBeSwitchedOffInEitherTurn) {
    const auto payload = [] {
        BinaryWriter writer;
        Cameras().SerializeNetworkView(writer);
        return writer.Bytes().at(0);
    };
    constexpr int kBat = static_cast<int>(CameraMode::Bat) << 2;
    for (const int ticks : {1, 2}) {
        Cameras().SetSideCameraActive(eThrowLocation::ke_FirstBase, true);
        Cameras().SetSideCameraActive(eThrowLocation::ke_ThirdBase, true);
        EXPECT_EQ(payload(), kBat | 3);
        for (int tick = 0; tick < ticks; ++tick) {
            TickCameras();
            EXPECT_TRUE(payload() == (kBat | 1) || payload() == (kBat | 2));
        }
        Cameras().SetSideCameraActive(eThrowLocation::ke_FirstBase, false);
        TickCameras();
        EXPECT_EQ(payload(), kBat | 1);
    }
}

// The streamed byte keeps the shot in its six high bits, so that no shot at all reads as all six set.
TEST_F(CameraManagerTest, TheStreamedByteCarriesTheShotAboveTheTwoSidePictures) {
    struct Case {
        CameraMode mode;
        bool sidesOn;
        std::uint8_t byte;
    };
    const Case cases[] = {
        {CameraMode::Scoreboard, true, 0x0B},
        {CameraMode::Scoreboard, false, 0x08},
        {CameraMode::None, false, 0xFC},
        {CameraMode::None, true, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.mode));
        Cameras().GetMainCamera()->SetCurrentMode(c.mode);
        Cameras().SetSideCameraActive(eThrowLocation::ke_FirstBase, c.sidesOn);
        Cameras().SetSideCameraActive(eThrowLocation::ke_ThirdBase, c.sidesOn);
        BinaryWriter writer;
        Cameras().SerializeNetworkView(writer);
        EXPECT_EQ(writer.Bytes(), (std::vector<std::uint8_t>{c.byte}));
    }
}

/// The peer has already chosen the moment: its delay holds on any change of view, and its request for the configured
/// delay takes this side's delay between batting and fielding, or waits for the tick after the one that starts it.
TEST_F(CameraManagerTest, ThePeersRequestsWaitAsItAsksAndAConfiguredDelayElsewhereWaitsOneTick) {
    auto delay = engine::Reflected::Of(*Cameras().CameraConstants()).FindField("_fieldingToBattingDelay");
    const float shipped = Cameras().CameraConstants()->FieldingToBattingDelay();
    delay.Set(0.5f);
    struct Case {
        CameraMode from;
        CameraMode to;
        float delay;
        // Camera ticks until the view changes; 0 is at once.
        int lowest;
        int highest;
    };
    const int halfSecond = kFramesPerSecond / 2;
    for (const Case& c :
         {Case{CameraMode::Injury, CameraMode::Scoreboard, kConfiguredCameraDelay, 2, 2},
          Case{CameraMode::Injury, CameraMode::Scoreboard, 0.0f, 0, 0},
          Case{CameraMode::Injury, CameraMode::Bat, 0.5f, halfSecond, halfSecond + 2},
          Case{CameraMode::Fielding, CameraMode::Bat, kConfiguredCameraDelay, halfSecond, halfSecond + 2}}) {
        SCOPED_TRACE(fmt::format("{} to {} after {}", c.from, c.to, c.delay));
        Cameras().GetMainCamera()->SetCurrentMode(c.from);
        Cameras().RPC_ChangeMode(engine::ToInt(c.to), c.delay);
        int ticks = 0;
        while (Cameras().CurrentMode() != c.to && ticks <= 2 * kFramesPerSecond) {
            RunFrames(1);
            TickCameras();
            ++ticks;
        }
        EXPECT_GE(ticks, c.lowest);
        EXPECT_LE(ticks, c.highest);
    }
    delay.Set(shipped);
}

/// Only the camera tick runs a waiting change, so a pause holds it, and the side pictures stop taking turns. A change
/// to the same view at once leaves it waiting, and it applies that view a second time.
TEST_F(CameraManagerTest, AWaitingChangeSitsOutAPauseAndAppliesEvenAfterTheSameViewCameAtOnce) {
    SimulationManager& simulation = *SimulationManager::Instance();
    // The rig's match has no figures and was never started; here its frame loop runs.
    simulation.SetPause(false);
    MainCamera& camera = *Cameras().GetMainCamera();
    Cameras().SetSideCameraActive(eThrowLocation::ke_FirstBase, true);
    Cameras().SetSideCameraActive(eThrowLocation::ke_ThirdBase, true);
    camera.SetCurrentMode(CameraMode::Fielding);
    _modes.clear();
    Cameras().ChangeMode(CameraMode::Bat, 0.25f, false);
    RunFrames(1);

    simulation.SetPause(true);
    const bool firstBaseDrawing = Cameras().IsSideCameraActive(eThrowLocation::ke_FirstBase);
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        RunFrames(1);
        ASSERT_EQ(Cameras().IsSideCameraActive(eThrowLocation::ke_FirstBase), firstBaseDrawing);
    }
    EXPECT_TRUE(_modes.empty());
    simulation.SetPause(false);
    RunFrames(1);
    EXPECT_NE(Cameras().IsSideCameraActive(eThrowLocation::ke_FirstBase), firstBaseDrawing);

    camera.SetCurrentMode(CameraMode::Fielding);
    _modes.clear();
    Cameras().ChangeMode(CameraMode::Bat, 0.25f, false);
    Cameras().ChangeMode(CameraMode::Bat, 0.0f, false);
    EXPECT_EQ(_modes, std::vector{CameraMode::Bat});
    RunFrames(kFramesPerSecond / 4 + 2);
    EXPECT_EQ(_modes, (std::vector{CameraMode::Bat, CameraMode::Bat}));
    RunFrames(kFramesPerSecond);
    EXPECT_EQ(_modes.size(), 2u);
}

/// A side picture is announced only when it really goes on or off; a base without one changes nothing.
TEST_F(CameraManagerTest, ASidePictureIsAnnouncedOnlyWhenItChanges) {
    using enum eThrowLocation;
    std::vector<std::pair<bool, bool>> heard;
    Cameras().OnSideCameraChange.Add(BallGameModel::Instance().Get(),
                                     [&heard](bool first, bool third) { heard.emplace_back(first, third); });
    struct Step {
        eThrowLocation base;
        bool on;
        std::optional<std::pair<bool, bool>> announced;
    };
    for (const Step& step : {Step{ke_FirstBase, true, std::pair{true, false}}, Step{ke_FirstBase, true, {}},
                             Step{ke_SecondBase, true, {}}, Step{ke_ThirdBase, true, std::pair{true, true}},
                             Step{ke_FirstBase, false, std::pair{false, true}}, Step{ke_FirstBase, false, {}}}) {
        SCOPED_TRACE(fmt::format("{} {}", step.base, step.on));
        heard.clear();
        Cameras().SetSideCameraActive(step.base, step.on);
        EXPECT_EQ(heard.size(), step.announced ? 1u : 0u);
        if (step.announced && !heard.empty()) {
            EXPECT_EQ(heard.front(), *step.announced);
        }
    }
    EXPECT_FALSE(Cameras().IsSideCameraActive(ke_SecondBase));
}

/// On the device that watches a connected match, what this device asks for itself with a word to the peer changes
/// nothing: its views and side pictures follow the peer's calls, and the changes it keeps to itself.
TEST_F(CameraManagerTest, TheWatchingDeviceFollowsThePeerAndIgnoresWhatItWouldTellIt) {
    BallGameModel& match = *BallGameModel::Instance();
    MultiplayerManager::SharedState& shared = MultiplayerManager::Shared();
    shared.IsOnlineGame = shared.IsConnected = true;
    match.SetIsNetworkObserver(true);
    MainCamera& camera = *Cameras().GetMainCamera();
    camera.SetCurrentMode(CameraMode::Injury);
    _modes.clear();

    Cameras().ChangeMode(CameraMode::Scoreboard, 0.0f, true);
    match.OnFieldingModeEnabled.Raise(false, kConfiguredCameraDelay, false, false, false);
    Cameras().SetSideCameraActive(eThrowLocation::ke_FirstBase, true);
    EXPECT_TRUE(_modes.empty());
    EXPECT_FALSE(Cameras().IsSideCameraActive(eThrowLocation::ke_FirstBase));

    Cameras().RPC_CameraManager_SetSideCameraActive(engine::ToInt(eThrowLocation::ke_FirstBase), true);
    EXPECT_TRUE(Cameras().IsSideCameraActive(eThrowLocation::ke_FirstBase));
    Cameras().RPC_ChangeMode(engine::ToInt(CameraMode::Scoreboard), 0.0f);
    Cameras().ChangeMode(CameraMode::Bat, 0.0f, false);
    EXPECT_EQ(_modes, (std::vector{CameraMode::Scoreboard, CameraMode::Bat}));

    match.SetIsNetworkObserver(false);
    shared.IsOnlineGame = shared.IsConnected = false;
}

/// Each switch of a side camera decides afresh, from both cameras, whether an object of the batting view stands where
/// a picture would be; one hidden always goes only while the batting view is on.
TEST_F(CameraManagerTest, ABattingViewObjectGivesWayOnlyToTheSidePicturesItsConditionNames) {
    using enum BattingViewVisibility::eHideCondition;
    struct Expected {
        BattingViewVisibility::eHideCondition condition;
        // Shown after first on, both on, third only and none; then the same in the fielding view.
        std::array<bool, 4> inBat;
        std::array<bool, 4> inFielding;
    };
    const Expected expected[] = {
        {FirstBaseCameraVisible, {false, false, true, true}, {false, false, true, true}},
        {ThirdBaseCameraVisible, {true, false, false, true}, {true, false, false, true}},
        {BothBaseCameraVisible, {true, false, true, true}, {true, false, true, true}},
        {AlwaysHidden, {false, false, false, false}, {true, true, true, true}},
        {Never, {true, true, true, true}, {true, true, true, true}},
    };
    std::vector<engine::Ref<engine::Node>> objects;
    for (const Expected& object : expected) {
        engine::Node* node = engine::CreateNode(std::string(engine::EnumName(object.condition)));
        auto* visibility = node->AddComponent<BattingViewVisibility>();
        engine::Reflected::Of(*visibility).FindField("_hideCondition").Set(object.condition);
        objects.emplace_back(node);
    }
    RunFrames(1);
    const std::pair<eThrowLocation, bool> switches[] = {{eThrowLocation::ke_FirstBase, true},
                                                        {eThrowLocation::ke_ThirdBase, true},
                                                        {eThrowLocation::ke_FirstBase, false},
                                                        {eThrowLocation::ke_ThirdBase, false}};
    MainCamera& camera = *Cameras().GetMainCamera();
    for (const CameraMode mode : {CameraMode::Bat, CameraMode::Fielding}) {
        camera.SetCurrentMode(mode);
        ASSERT_EQ(Cameras().CurrentMode(), mode);
        for (int step = 0; step < std::ssize(switches); ++step) {
            // Each object starts the switch the other way round, so that the switch alone puts it right.
            for (std::size_t i = 0; i < objects.size(); ++i) {
                const auto& shown = mode == CameraMode::Bat ? expected[i].inBat : expected[i].inFielding;
                objects[i]->SetActive(!shown[step]);
            }
            Cameras().SetSideCameraActive(switches[step].first, switches[step].second);
            for (std::size_t i = 0; i < objects.size(); ++i) {
                const auto& shown = mode == CameraMode::Bat ? expected[i].inBat : expected[i].inFielding;
                EXPECT_EQ(objects[i]->IsActive(), shown[step])
                    << objects[i]->Name() << " at switch " << step << " in mode " << engine::EnumName(mode);
            }
        }
    }
}

using BattingViewBeforeTheRig = support::DatabaseTest;

// An object of the batting view may come before the cameras: it hears their switches from the first frame they exist.
TEST_F(BattingViewBeforeTheRig, AnObjectMadeBeforeTheCamerasHearsTheirSwitchesOnceTheyCome) {
    engine::Node& object = *engine::CreateNode("Sign");
    object.AddComponent<BattingViewVisibility>();
    RunFrames(3);
    ASSERT_FALSE(CameraManager::IsValid());

    MakeMatchAndRig().OnSetupCompleted.Raise();
    RunFrames(1);
    CameraManager::Instance()->SetSideCameraActive(eThrowLocation::ke_FirstBase, true);
    EXPECT_FALSE(object.IsActive()) << "the first base's picture hides it";
    CameraManager::Instance()->SetSideCameraActive(eThrowLocation::ke_FirstBase, false);
    EXPECT_TRUE(object.IsActive());
}

TEST_F(CameraManagerTest, ACutsceneCallsBackOnceAndLeavesNothingBehindHoweverItEnds) {
    enum class Ending { PlayedOut, Skipped, SkippedAfterItsMarker, Stopped };
    const engine::ObjectCounts before = engine::CountObjects();
    for (const CutsceneType type : engine::EnumValues<CutsceneType>()) {
        for (const Ending ending :
             {Ending::PlayedOut, Ending::Skipped, Ending::SkippedAfterItsMarker, Ending::Stopped}) {
            SCOPED_TRACE(fmt::format("{}, ending {}", type, static_cast<int>(ending)));
            int calls = 0;
            Cutscenes().Play(type, type == CutsceneType::Intro, [&] { ++calls; }, -1);
            RunFrames(kFramesPerSecond);
            EXPECT_TRUE(LiveShot().ends_with("(Clone)"));
            if (ending == Ending::PlayedOut || ending == Ending::SkippedAfterItsMarker) {
                RunFrames((ending == Ending::PlayedOut ? 25 : 9) * kFramesPerSecond);
            }
            if (ending != Ending::Stopped) {
                InputManagerAbstractionLayer::Instance()->AddInput(
                    InputUtils::GetInputName(InputUtils::eInput::UI_Select, 0), 1.0f);
                Cutscenes().OnUpdate();
                EXPECT_FALSE(Cutscenes().IsPlaying());
                Cutscenes().SkipCutscene();
            }
            Cutscenes().Stop();
            Cutscenes().SkipCutscene();
            RunFrames(3);
            EXPECT_EQ(calls, ending == Ending::Stopped ? 0 : 1);
            EXPECT_EQ(LiveShot(), "Bat");
            EXPECT_EQ(engine::CountObjects(), before);
            EXPECT_EQ(engine::Global<engine::RenderQuality>().lodBias, 1.0f);
        }
    }
    Cutscenes().Play(CutsceneType::Intro, true, {}, 99);
    EXPECT_FALSE(Cutscenes().IsPlaying());
}

TEST_F(CameraManagerTest, APausedCutsceneIgnoresATouchAndASkippedHomeRunHoldsItsFrameUntilItIsStopped) {
    engine::TimelinePlayer& director = *BallGameModel::Instance()->PlayableDirector();
    SimulationManager& simulation = *SimulationManager::Instance();
    engine::Devices& devices = engine::Global<engine::Devices>();
    int calls = 0;
    Cutscenes().Play(CutsceneType::HRSequence, false, [&calls] { ++calls; }, -1);
    RunFrames(kFramesPerSecond);
    ASSERT_TRUE(Cutscenes().IsPlaying());

    simulation.SetPauseMenu(true);
    RunFrames(2);
    EXPECT_FALSE(Cutscenes().IsPlaying());
    EXPECT_EQ(director.Speed(), 0.0f);
    EXPECT_FALSE(Brain().IsEnabled());
    devices.ReportFinger(1, {300.0f, 300.0f}, true);
    RunFrames(2);
    devices.ReportFinger(1, {300.0f, 300.0f}, false);
    RunFrames(2);
    EXPECT_EQ(calls, 0) << "a touch during the pause skips nothing";

    simulation.SetPauseMenu(false);
    RunFrames(kFramesPerSecond);
    EXPECT_TRUE(Cutscenes().IsPlaying());
    EXPECT_EQ(director.Speed(), 1.0f);
    EXPECT_TRUE(Brain().IsEnabled());

    devices.ReportFinger(1, {300.0f, 300.0f}, true);
    RunFrames(2);
    devices.ReportFinger(1, {300.0f, 300.0f}, false);
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    const float heldAt = director.PlayTime();
    RunFrames(kFramesPerSecond);
    EXPECT_FALSE(Cutscenes().IsPlaying());
    EXPECT_EQ(director.PlayTime(), heldAt) << "the skipped sequence stays on its frame for the scoreboard";
    EXPECT_LT(heldAt, director.Duration());

    Cutscenes().Stop();
    RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Brain().IsEnabled());
    EXPECT_EQ(engine::Global<engine::RenderQuality>().lodBias, 1.0f);
}

TEST_F(CameraManagerTest, OverlappingBlurRampsEndOnTheAuthoredAngle) {
    const auto profile = std::make_shared<engine::PostProfile>();
    profile->settings = {{.kind = engine::PostEffectKind::MotionBlur, .amount = 270.0f}};
    MainCamera& camera = *Cameras().GetMainCamera();
    for (int ramp = 0; ramp < 2; ++ramp) {
        camera.StartRoutine(camera.AdjustMotionBlurShutterAngleRoutine(profile));
        RunFrames(5);
    }
    EXPECT_LT(profile->settings.front().amount, 270.0f);
    RunFrames(20);
    EXPECT_EQ(profile->settings.front().amount, 270.0f);
}

/// Where the device and the configuration allow the full picture, only a close-up casts contact shadows and darkens
/// its creases, the batting view draws no depth, and a shot of a cinematic mode fades its motion blur in from nothing.
TEST_F(CameraManagerTest, AShotChoosesItsEffectsByItsKindAndTheModeItIsTakenIn) {
    const auto previous = QualityManager::SetQualitySettingsType(QualityManager::eQualitySettingsType::ConsoleB);
    MainCamera& main = *Cameras().GetMainCamera();
    auto& shadows = *main.GetComponent<engine::ContactShadowsEffect>();
    auto& occlusion = *main.GetComponent<engine::AmbientOcclusionEffect>();
    auto& lens = *main.GetComponent<engine::Camera>();
    const struct {
        const char* tag;
        CameraMode mode;
        bool closeUp;
        bool keepsDepth;
        bool blurFades;
    } cases[] = {
        {"NarrowFOVCloseUp", CameraMode::HomeRunSequence, true, true, true},
        {"Untagged", CameraMode::IntroCutScene, false, true, true},
        {"WideFOVCloseUp", CameraMode::Fielding, true, true, false},
        {"Untagged", CameraMode::Fielding, false, true, false},
        {"WideFOVCloseUp", CameraMode::Bat, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " in " + engine::EnumName(c.mode));
        engine::Node* shot = engine::CreateNode("Shot");
        shot->SetTag(c.tag);
        auto& camera = *shot->AddComponent<engine::VirtualCamera>();
        camera.priority = -1;
        const auto profile = std::make_shared<engine::PostProfile>();
        profile->settings = {{.kind = engine::PostEffectKind::MotionBlur, .amount = 270.0f}};
        shot->AddComponent<engine::ShotPostEffects>()->profile = profile;
        shadows.SetEnabled(!c.closeUp);
        occlusion.SetEnabled(!c.closeUp);
        lens.depthTexture = true;
        main.SetCurrentMode(c.mode);

        Cameras().OnVirtualCameraActivatedEvent.Raise(camera);
        EXPECT_EQ(shadows.IsEnabled(), c.closeUp);
        EXPECT_EQ(occlusion.IsEnabled(), c.closeUp);
        EXPECT_EQ(lens.depthTexture, c.keepsDepth);
        float& blur = profile->settings.front().amount;
        EXPECT_EQ(blur, c.blurFades ? 0.0f : 270.0f);
        RunFrame();
        EXPECT_EQ(blur, c.blurFades ? 13.5f : 270.0f);
        RunFrames(25);
        EXPECT_EQ(blur, 270.0f);
        engine::DestroyNow(shot);
    }
    main.SetCurrentMode(CameraMode::Bat);
    QualityManager::SetQualitySettingsType(previous);
}

/// The configuration's switch that turns the full picture off, as a start-up file gives it.
void SwitchOffPostProcessing() {
    auto switches = std::make_shared<EmbeddedConfigFile>();
    switches->Config.disablePostProcessing = true;
    auto* container = GlobalData::Instance()->GetNode().AddComponent<ConfigurationFileContainer>();
    engine::Reflected::Of(*container).FindField("EmbeddedConfigFile").Set(switches);
    container->Initialize();
    engine::Reflected::Of(*GlobalData::Instance())
        .FindField("_configuration")
        .Set(engine::Ref<ConfigurationFileContainer>(container));
}

/// Without the full picture, on a phone's quality or by the configuration, no shot casts contact shadows or darkens
/// its creases, a shot's own effects keep only their colours, and no blur fades in even in a cinematic mode.
TEST_F(CameraManagerTest, WithoutTheFullPictureAShotKeepsOnlyItsColoursAndNoCloseUpEffects) {
    using Quality = QualityManager::eQualitySettingsType;
    const Quality previous = QualityManager::SetQualitySettingsType(Quality::ConsoleB);
    MainCamera& main = *Cameras().GetMainCamera();
    auto& shadows = *main.GetComponent<engine::ContactShadowsEffect>();
    auto& occlusion = *main.GetComponent<engine::AmbientOcclusionEffect>();
    auto& lens = *main.GetComponent<engine::Camera>();
    const struct {
        const char* why;
        void (*limit)();
    } cases[] = {
        {"a phone's quality", [] { QualityManager::SetQualitySettingsType(Quality::MobileHigh); }},
        {"the configuration",
         [] {
             QualityManager::SetQualitySettingsType(Quality::ConsoleB);
             SwitchOffPostProcessing();
         }},
    };
    using Kind = engine::PostEffectKind;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        c.limit();
        engine::Node* shot = engine::CreateNode("Shot");
        shot->SetTag("NarrowFOVCloseUp");
        auto& camera = *shot->AddComponent<engine::VirtualCamera>();
        camera.priority = -1;
        const auto profile = std::make_shared<engine::PostProfile>();
        profile->settings = {{.kind = Kind::Bloom},
                             {.kind = Kind::ColorGrading, .enabled = false},
                             {.kind = Kind::MotionBlur, .amount = 270.0f},
                             {.kind = Kind::Vignette}};
        shot->AddComponent<engine::ShotPostEffects>()->profile = profile;
        shadows.SetEnabled(true);
        occlusion.SetEnabled(true);
        lens.depthTexture = true;
        main.SetCurrentMode(CameraMode::IntroCutScene);

        Cameras().OnVirtualCameraActivatedEvent.Raise(camera);
        EXPECT_FALSE(shadows.IsEnabled());
        EXPECT_FALSE(occlusion.IsEnabled());
        EXPECT_FALSE(lens.depthTexture);
        std::vector<bool> enabled;
        for (const engine::PostEffectSetting& setting : profile->settings) {
            enabled.push_back(setting.enabled);
        }
        EXPECT_EQ(enabled, (std::vector{false, true, false, false}));
        RunFrames(2);
        EXPECT_EQ(profile->Find(Kind::MotionBlur)->amount, 270.0f);
        engine::DestroyNow(shot);
    }
    main.SetCurrentMode(CameraMode::Bat);
    QualityManager::SetQualitySettingsType(previous);
}

/// The configuration's switch puts out every effect of the level's foremost volume on the default layer, and leaves
/// the volumes behind it and those of other layers alone.
TEST_F(CameraManagerTest, TheConfigurationPutsOutOnlyTheForemostVolumeOfTheLevel) {
    const auto volume = [](const char* name, float priority, int layer) {
        engine::Node* node = engine::CreateNode(name);
        node->SetLayer(layer);
        auto* volume = node->AddComponent<engine::PostVolume>();
        volume->priority = priority;
        volume->sharedProfile = std::make_shared<engine::PostProfile>();
        volume->sharedProfile->settings = {{.kind = engine::PostEffectKind::Bloom},
                                           {.kind = engine::PostEffectKind::ColorGrading}};
        return volume;
    };
    const auto lit = [](const engine::PostVolume* volume) {
        return std::ranges::count_if(volume->sharedProfile->settings, &engine::PostEffectSetting::enabled);
    };
    engine::PostVolume* behind = volume("Behind", 1.0f, 0);
    engine::PostVolume* foremost = volume("Foremost", 2.0f, 0);
    engine::PostVolume* elsewhere = volume("Elsewhere", 5.0f, 3);

    // Without the switch the level keeps its picture.
    Cameras().SetupPostProcessingVolume();
    EXPECT_EQ(lit(foremost), 2);

    SwitchOffPostProcessing();
    Cameras().SetupPostProcessingVolume();
    EXPECT_EQ(lit(foremost), 0);
    EXPECT_EQ(lit(behind), 2);
    EXPECT_EQ(lit(elsewhere), 2);
}

/// Coming back to the batting view from a certain home run lets the player pause again, a return from any other view
/// leaves the pause as it was, and a reset of the play's camera puts the clock back to the configured pace.
TEST_F(CameraManagerTest, TheBattingViewAfterACertainHomeRunAllowsThePauseAndAResetRestoresThePace) {
    MainCamera& main = *Cameras().GetMainCamera();
    BallGameModel& match = *BallGameModel::Instance();
    for (const auto& [from, allowed] : {std::pair{CameraMode::Injury, false}, std::pair{CameraMode::NoDoubter, true}}) {
        SCOPED_TRACE(engine::EnumName(from));
        match.SetIsPauseButtonPressAllowed(false);
        main.SetCurrentMode(from);
        main.ChangeMode(CameraMode::Bat);
        EXPECT_EQ(main.CurrentMode(), CameraMode::Bat);
        EXPECT_EQ(match.IsPauseButtonPressAllowed(), allowed);
    }

    engine::Time::SetScale(0.25f);
    match.OnCameraTransitionReset.Raise(false);
    EXPECT_EQ(engine::Time::Scale(), GlobalData::Instance()->GetConfigAutoPlayTimeScaleValue());
}

/// Each change of mode applies its own entry alone, switching on what an entry lists both ways, and nothing once the
/// match is torn down.
TEST_F(CameraManagerTest, TheModeOptimiserSwitchesWhatTheNewModesEntryListsUntilTheMatchIsTornDown) {
    engine::Node* effects = engine::CreateNode("Effects");
    engine::Component* effect = effects->AddComponent<ViewportAdjusterListener>();
    engine::Node* crowd = engine::CreateNode("Crowd");
    engine::Node* board = engine::CreateNode("Board");
    auto* optimizer = engine::CreateNode("Optimiser")->AddComponent<MobileCameraModeOptimizer>();
    optimizer->Configurations.resize(engine::ToInt(CameraMode::Count));
    auto& bat = optimizer->Configurations[engine::ToInt(CameraMode::Bat)];
    bat.ComponentsToDeactivate = {effect};
    bat.ObjectsToDeactivate = {crowd};
    bat.ObjectsToActivate = {board};
    auto& injury = optimizer->Configurations[engine::ToInt(CameraMode::Injury)];
    injury.ComponentsToDeactivate = {effect};
    injury.ComponentsToActivate = {effect};
    injury.ObjectsToDeactivate = {board};
    injury.ObjectsToActivate = {crowd, board};
    board->SetActive(false);
    MainCamera& camera = *Cameras().GetMainCamera();
    const auto change = [&](CameraMode from, CameraMode to) {
        camera.SetCurrentMode(from);
        Cameras().ChangeMode(to, 0.0f, false);
        ASSERT_EQ(Cameras().CurrentMode(), to);
    };

    change(CameraMode::Injury, CameraMode::Bat);
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_FALSE(crowd->IsActive());
    EXPECT_TRUE(board->IsActive());
    // The scoreboard's entry is empty: what the batting view switched stays so.
    change(CameraMode::Bat, CameraMode::Scoreboard);
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_FALSE(crowd->IsActive());
    change(CameraMode::Bat, CameraMode::Injury);
    EXPECT_TRUE(effect->IsEnabled());
    EXPECT_TRUE(crowd->IsActive());
    EXPECT_TRUE(board->IsActive());

    BallGameModel::Instance()->OnUnsetupCompleted.Raise();
    change(CameraMode::Injury, CameraMode::Bat);
    EXPECT_TRUE(effect->IsEnabled());
    EXPECT_TRUE(crowd->IsActive());
}

TEST_F(CameraManagerTest, ASnapCameraGoesStraightToItsTargetInItsTimeAndStartsAgainWhereverItIsWhenReenabled) {
    engine::Node* node = engine::CreateNode("Snap");
    auto* snap = node->AddComponent<SnapCamera>();
    snap->TargetPosition = {4.0f, 2.0f, 0.0f};
    snap->SnapTime = 2.0f;
    snap->SetEnabled(false);
    snap->SetEnabled(true);
    RunFrames(kFramesPerSecond / 2);
    constexpr float kOneFrameOfTheWay = 0.05f;
    EXPECT_NEAR(node->Position().x, 1.0f, kOneFrameOfTheWay);
    EXPECT_NEAR(node->Position().y, 0.5f, kOneFrameOfTheWay);
    RunFrames(2 * kFramesPerSecond);
    EXPECT_EQ(node->Position(), snap->TargetPosition);

    snap->SetEnabled(false);
    snap->SetEnabled(true);
    RunFrames(kFramesPerSecond / 2);
    EXPECT_EQ(node->Position(), snap->TargetPosition);
}

/// Offline the intro waits for the end of the frame it is asked in, then plays a variant of its own choosing.
TEST_F(CameraManagerTest, TheIntroStartsAtTheEndOfTheFrameItIsAskedIn) {
    auto* intro = Cameras().GetMainCamera()->GetComponent<IntroCutsceneCamera>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->Mode(), CameraMode::IntroCutScene);
    intro->Begin();
    EXPECT_FALSE(Cutscenes().IsPlaying());
    RunFrame();
    EXPECT_TRUE(Cutscenes().IsPlaying());
    Cutscenes().Stop();
    RunFrames(3);
    EXPECT_EQ(LiveShot(), "Bat");
}

/// The debug free camera is a copy of the main camera that draws beneath every other; switching it off again removes
/// the copy and gives the view back to the main camera.
TEST_F(CameraManagerTest, TheFreeCameraTakesTheViewFromTheMainCameraAndGivesItBack) {
    using Instance = CameraManager::CameraInstance;
    const engine::Ref<engine::Camera> main = Cameras().GetCamera(Instance::Main);
    Cameras().SwitchFreeCam();
    RunFrame();
    const engine::Ref<engine::Camera> flying = Cameras().GetCamera(Instance::FreeCam);
    ASSERT_TRUE(flying);
    ASSERT_NE(flying, main);
    EXPECT_EQ(flying->GetNode().Name(), "FreeCamera");
    EXPECT_EQ(flying->depth, -1.0f);
    EXPECT_NE(flying->GetComponent<FreeCamera>(), nullptr);
    EXPECT_EQ(flying->GetComponent<MainCamera>(), nullptr);
    EXPECT_EQ(flying->GetComponent<engine::CameraBrain>(), nullptr);
    EXPECT_TRUE(flying->IsEnabled());
    EXPECT_FALSE(main->IsEnabled());

    Cameras().SwitchFreeCam();
    RunFrame();
    EXPECT_FALSE(flying);
    EXPECT_FALSE(Cameras().GetCamera(Instance::FreeCam));
    EXPECT_TRUE(main->IsEnabled());
}

/// Without a fielder in view, turning the fielder view round goes back to the batting view.
TEST_F(CameraManagerTest, TurningTheFielderViewWithNoFielderChosenReturnsToTheBattingView) {
    Cameras().ChangeMode(CameraMode::Scoreboard, 0.0f, true);
    RunFrames(1);
    ASSERT_EQ(LiveShot(), "Scoreboard");
    Cameras().switchPlayerSide();
    RunFrames(1);
    EXPECT_EQ(LiveShot(), "Bat");
}

/// The intro that the other device asks for plays here even while this device's ball is still on its way.
TEST_F(CameraManagerTest, TheIntroThatThePeerAsksForPlaysBeforeTheBallIsHere) {
    ASSERT_FALSE(BallGameModel::Instance()->Vozazezi());
    MenuRemoteCalls& calls = *engine::CreateNode("Calls")->AddComponent<MenuRemoteCalls>();
    const std::array<engine::Argument, 2> arguments{CutsceneType::Intro, 0};
    engine::Reflected::Of(calls).FindMethod("RPC_PlayIntroCutscene").Call(arguments);
    EXPECT_TRUE(Cutscenes().IsPlaying());
    Cutscenes().Stop();
    RunFrames(3);
    EXPECT_EQ(LiveShot(), "Bat");
}

/// A reset of the play stops every camera flight and puts out the main camera's ambient occlusion.
TEST_F(CameraManagerTest, AResetOfThePlayStopsTheCameraFlightsAndTheAmbientOcclusion) {
    engine::Node& main = Cameras().GetMainCamera()->GetNode();
    auto* occlusion = main.GetComponent<engine::AmbientOcclusionEffect>();
    if (occlusion == nullptr) {
        occlusion = main.AddComponent<engine::AmbientOcclusionEffect>();
    }
    occlusion->SetEnabled(true);
    engine::InstantiateTemplate("camera/splines.json");
    engine::Camera* flown = engine::CreateNode("Flown")->AddComponent<engine::Camera>();
    ASSERT_TRUE(CameraSplineManager::Play(CameraSplineManager::eCameraSplineType::HRDIntro, flown));
    RunFrames(30);

    BallGameModel::Instance()->OnPlayReset.Raise(false, false);
    EXPECT_FALSE(occlusion->IsEnabled());
    const engine::Vec3 stoppedAt = flown->GetNode().Position();
    RunFrames(30);
    EXPECT_EQ(flown->GetNode().Position(), stoppedAt);
}

/// The main camera freezes its last picture for the match's reset and fades from it at the play reset only while its
/// fade is switched on; switched off, there is nothing to wait for and nothing fades.
TEST_F(CameraManagerTest, TheMainCameraFreezesAndFadesForAResetOnlyWhileItsFadeIsOn) {
    MainCamera& main = *Cameras().GetMainCamera();
    auto& fade = *main.GetComponent<PlayResetTransitionCamera>();
    BallGameModel& match = *BallGameModel::Instance();

    fade.SetEnabled(false);
    EXPECT_FALSE(main.StartRoutine(main.PlayResetTransitionInit()).IsRunning());
    match.OnPlayReset.Raise(false, false);
    RunFrames(3);
    EXPECT_FALSE(fade.IsNeeded());

    fade.SetEnabled(true);
    const engine::RoutineHandle freeze = main.StartRoutine(main.PlayResetTransitionInit());
    EXPECT_TRUE(freeze.IsRunning());
    RunFrames(3);
    EXPECT_FALSE(freeze.IsRunning());
    EXPECT_TRUE(fade.IsNeeded());
    EXPECT_EQ(fade.BlendValue(), 1.0f);
    RunFrames(30);
    EXPECT_EQ(fade.BlendValue(), 1.0f) << "the frozen picture waits for the reset";

    match.OnPlayReset.Raise(false, false);
    RunFrames(40);
    EXPECT_FALSE(fade.IsNeeded());
}

/// A match of one device at its first pitch, with a note of each change of view.
class CamerasInAMatch : public ScenarioTest {
protected:
    CamerasInAMatch() : match(probe::EnterFullMatch(*this, {.innings = 9})) {
        int resets = 0;
        match.OnPlayReset.Add(&match, [&resets](bool, bool) { ++resets; });
        RunUntil([&] { return resets > 0 && CameraManager::IsValid(); }, "a reset", 120 * probe::kFramesPerSecond);
        match.OnPlayReset.RemoveAll(&match);
        CameraManager::Instance()->OnCameraModeChanged.Add(&match, [this](CameraMode mode) { _modes.push_back(mode); });
    }

    static CameraManager& Cameras() { return *CameraManager::Instance(); }

    BallGameModel& match;
    std::vector<CameraMode> _modes;
};

/// The match's fielding mode picks the view: the field, the batter, or the fielder of a steal before the pitch; a
/// pick-off leaves the view as it is, and an overthrow cuts to its own view at once.
TEST_F(CamerasInAMatch, TheMatchsFieldingModeChoosesTheViewAndAPickOffLeavesItBe) {
    struct Case {
        const char* name;
        bool enabled;
        bool stealing;
        bool pickoff;
        std::vector<CameraMode> modes;
    };
    for (const Case& c :
         {Case{"fielding", true, false, false, {CameraMode::Fielding}},
          Case{"batting", false, false, false, {CameraMode::Bat}},
          Case{"a steal before the pitch", true, true, false, {CameraMode::CurrentFielder}},
          Case{"a pick-off", true, false, true, {}}, Case{"the end of a pick-off", false, false, true, {}}}) {
        SCOPED_TRACE(c.name);
        // From a view whose changes never wait.
        Cameras().GetMainCamera()->SetCurrentMode(CameraMode::Injury);
        _modes.clear();
        match.OnFieldingModeEnabled.Raise(c.enabled, CameraManager::kConfiguredDelay, false, c.stealing, c.pickoff);
        EXPECT_EQ(_modes, c.modes);
    }

    Cameras().GetMainCamera()->SetCurrentMode(CameraMode::Fielding);
    _modes.clear();
    match.OnOverthrow.Raise(eThrowLocation::ke_FirstBase, engine::kZero);
    EXPECT_EQ(_modes, std::vector{CameraMode::Overthrow});
}

/// The certain home run cuts away from inside its own change: the cut-away is announced first, and the home run's view
/// is the one that stays.
TEST_F(CamerasInAMatch, ACertainHomeRunCutsAwayFromInsideItsChangeAndRemainsTheView) {
    _modes.clear();
    Cameras().ChangeMode(CameraMode::NoDoubter, 0.0f, false);
    EXPECT_EQ(_modes, (std::vector{CameraMode::NoDoubterCutCam, CameraMode::NoDoubter}));
    EXPECT_EQ(Cameras().CurrentMode(), CameraMode::NoDoubter);
    EXPECT_TRUE(Cameras().CameraIsBatting());
}

/// A pop-up that comes down in the infield far off the centre line is framed as a pop foul, by the foul shot aimed
/// from where it lands; so is any ball far off the line that an outfielder goes for, though in the fielding mode. A fly
/// ball in the infield and a pop-up near the centre line keep the fielding shot.
TEST_F(CamerasInAMatch, AnInfieldPopUpFarOffTheLineIsFramedAsAPopFoul) {
    struct Case {
        const char* name;
        float degreesOffCentre;
        eHitType hit;
        eDefensePosition bestCatcher;
        CameraMode applied;
        bool isFoulShot;
    };
    VirtualCameraSelector& selector = *engine::FindComponent<VirtualCameraSelector>();
    const auto foulShot = engine::Reflected::Of(selector)
                              .FindField("_foulCameraConstants")
                              .Get<std::shared_ptr<FieldingCameraConstants>>();
    Vozazezi& ball = *match.Vozazezi();
    for (const Case& c :
         {Case{"behind first, to the first baseman", 80.0f, eHitType::PopUp, eDefensePosition::ke_FirstBase,
               CameraMode::PopFoul, true},
          Case{"behind first, to the right fielder", 80.0f, eHitType::PopUp, eDefensePosition::ke_RightField,
               CameraMode::Fielding, true},
          Case{"a fly ball behind first", 80.0f, eHitType::FlyBall, eDefensePosition::ke_FirstBase,
               CameraMode::Fielding, false},
          Case{"over the mound", 10.0f, eHitType::PopUp, eDefensePosition::ke_Pitcher, CameraMode::Fielding, false}}) {
        SCOPED_TRACE(c.name);
        // Round from the centre line towards first base, high and short.
        const float round = (45.0f - c.degreesOffCentre) * engine::kDegToRad;
        ball.CreateNewTrajectory(
            {.position = {0.0f, 1.0f, 0.0f}, .velocity = {7.0f * std::cos(round), 22.0f, 7.0f * std::sin(round)}});
        const engine::Vec3 bounce = ball.Trajectory()->GetPosition(ball.Trajectory()->FirstBounceTime());
        ASSERT_LT(engine::Length(bounce), 45.0f) << "the pop-up comes down in the infield";
        ASSERT_GT(engine::Length(bounce), 10.0f);
        match.SetHitType(c.hit);
        match.SetBestCatcherPosition(c.bestCatcher);
        foulShot->SetOrientationXZ(engine::kZero);

        selector.Initialize(CameraMode::Fielding, CameraMode::Bat, false);
        EXPECT_EQ(selector.CurrentState(), c.applied);
        EXPECT_EQ(foulShot->OrientationXZ(), c.isFoulShot ? bounce : engine::kZero);
    }
}

/// A throw films the ball, and the receiver once most of its flight is over: after 0.8 of the second that it has left,
/// or on the next frame when it should already have arrived. A throw to nobody stays on the ball.
TEST_F(CamerasInAMatch, AThrowCutsToItsReceiverShortlyBeforeTheCatch) {
    struct Case {
        const char* name;
        float flightLeft;
        bool hasReceiver;
        int framesToTheReceiver;
    };
    Fielder& thrower = *match.GetFielder(eDefensePosition::ke_Shortstop);
    Fielder& receiver = *match.GetFielder(eDefensePosition::ke_FirstBase);
    int starts = 0;
    match.OnPlayStarted.Add(&match, [&starts] { ++starts; });
    RunUntil([&starts] { return starts > 0; }, "the end of the intro", 120 * probe::kFramesPerSecond);
    match.OnPlayStarted.RemoveAll(&match);
    for (const Case& c : {Case{"a second left", 1.0f, true, 48}, Case{"already late", -0.5f, true, 1},
                          Case{"to nobody", 1.0f, false, 0}}) {
        SCOPED_TRACE(c.name);
        Cameras().GetMainCamera()->SetCurrentMode(CameraMode::Fielding);
        _modes.clear();
        const float catchTime = SimulationManager::Instance()->CurrentPlayTime() + c.flightLeft;
        match.OnBallThrownAttempt.Raise(&thrower, c.hasReceiver ? &receiver : nullptr, eThrowType{}, catchTime);
        EXPECT_EQ(_modes, std::vector{CameraMode::Vozazezi});

        int frames = 0;
        while (frames < 2 * kFramesPerSecond && std::ranges::count(_modes, CameraMode::CurrentFielder) == 0) {
            RunFrame();
            ++frames;
        }
        if (c.hasReceiver) {
            EXPECT_NEAR(frames, c.framesToTheReceiver, 1);
            EXPECT_EQ(_modes, (std::vector{CameraMode::Vozazezi, CameraMode::CurrentFielder}));
        } else {
            EXPECT_EQ(_modes, std::vector{CameraMode::Vozazezi});
        }
    }
}

/// The ball that the pitcher holds in a cutscene sits in his glove, and only the ball's track for his hand plays; once
/// the cutscene is stopped the ball is gone.
TEST_F(CamerasInAMatch, ACutscenesBallIsInThePitchersGloveAndMovesForHisHand) {
    TimelineCutsceneManager& cutscenes = *TimelineCutsceneManager::Instance();
    const engine::TimelinePlayer& director = *match.PlayableDirector();
    const Fielder& pitcher = *match.GetFielder(eDefensePosition::ke_Pitcher);
    for (const eHandedness hand : {eHandedness::Right, eHandedness::Left}) {
        SCOPED_TRACE(engine::EnumName(hand));
        const support::ForcedThrowingHand forced(hand);
        const bool rightHanded = hand == eHandedness::Right;
        for (int variant = 0; variant < 2; ++variant) {
            cutscenes.Play(CutsceneType::Intro, true, {}, variant);
            const engine::Ref<engine::Node> ball = cutscenes.VozazeziSpawn();
            ASSERT_TRUE(ball);
            EXPECT_EQ(ball->Parent(), pitcher.PlayerReferences()->GetJointTransform(
                                          rightHanded ? eJointType::joint_WeaponLT : eJointType::joint_WeaponRT));
            int ballTracks = 0;
            for (const auto& track : director.GetTimeline()->tracks) {
                if (director.Binding(*track) == ball.Get()) {
                    ++ballTracks;
                    EXPECT_EQ(director.IsMuted(*track),
                              (track->name.find("Mirrored") == std::string::npos) != rightHanded)
                        << track->name;
                }
            }
            EXPECT_EQ(ballTracks, 2);

            cutscenes.Stop();
            RunFrame();
            EXPECT_FALSE(ball);
        }
    }
}

/// The intro flown on splines ends on the side spline of the batter's hand, aimed at him; once that flight is over the
/// match goes on to its first pitch.
TEST_F(CamerasInAMatch, TheSplineIntroEndsOnTheBattersSideAndThenHandsTheMatchBack) {
    using Kind = CameraSplineManager::eCameraSplineType;
    RunUntil([this] { return match.CurrentBatter() != nullptr; }, "a batter");
    IntroCutsceneCamera& intro = *Cameras().GetMainCamera()->GetComponent<IntroCutsceneCamera>();
    const bool right = match.CurrentAtBat()->BattingRightHanded();
    CameraSpline& side = *CameraSplineManager::Get(right ? Kind::IntroRightSide : Kind::IntroLeftSide);
    const CameraSpline& otherSide = *CameraSplineManager::Get(right ? Kind::IntroLeftSide : Kind::IntroRightSide);
    int starts = 0;
    match.OnPlayStarted.Add(&match, [&starts] { ++starts; });

    intro.OnSplineEnded(nullptr);
    EXPECT_EQ(side.m_Camera.Get(), Cameras().GetCamera(CameraManager::CameraInstance::Main).Get());
    EXPECT_EQ(side.m_FocusTransform.Get(), match.CurrentBatter()->GetFocusPoint());
    EXPECT_EQ(otherSide.m_Camera.Get(), nullptr);
    EXPECT_EQ(starts, 0);

    RunUntil([&starts] { return starts > 0; }, "the end of the side spline", 5 * probe::kFramesPerSecond);
    RunFrames(probe::kFramesPerSecond);
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace game
