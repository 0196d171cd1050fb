#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/settings.h"
#include "engine/core/text/unicode.h"
#include "engine/render/camera.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/image.h"
#include "engine/render/materials/texture.h"
#include "engine/render/screen.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/slider.h"
#include "game/batting/types/difficulty_context.h"
#include "game/boot/boot_manager.h"
#include "game/boot/game_utils.h"
#include "game/boot/records/global_data.h"
#include "game/data/roster/roster_utils.h"
#include "game/input/input_utils.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/core.h"
#include "game/platform/leaderboards/leaderboard.h"
#include "game/save/autosave_game_type.h"
#include "game/save/exhibition.h"
#include "game/save/format/record_file.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/loading_icon_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/records/ui_constants.h"
#include "game/ui/screens/controls/controls_view.h"
#include "game/ui/screens/credits/credits_view.h"
#include "game/ui/screens/downloads/roster_update_ui_controller.h"
#include "game/ui/screens/leaderboard/leaderboard_view.h"
#include "game/ui/screens/main_menu/gamer_info_panel.h"
#include "game/ui/screens/main_menu/tile_main_menu_context.h"
#include "game/ui/screens/main_menu/tile_main_menu_view.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/online/online_popup_ui_view.h"
#include "game/ui/screens/options/boot_settings_manager.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/pause/pause_menu_view.h"
#include "game/ui/screens/settings/options_screen_size_context.h"
#include "game/ui/screens/settings/settings_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/match_choice.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using enum eGameFlowContext;

class Menus : public ScenarioTest {
protected:
    static Options& MainOptions() { return *Session::Current().MainUser()->Options(); }

    static std::string Selection(Device device = Device::LocalPadDevice1) {
        const engine::Node* node = UIKitExtensions::GetSelectedObject(device);
        return node != nullptr ? node->Name() : "nothing";
    }

    void PressAll(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            Press(key);
        }
    }

    void OpenSettings() {
        probe::ClickNode(*this, "Options/Settings");
        probe::WaitForScreen(*this, eSettingsContext);
    }

    void BackToMainMenu() {
        Press(Key::Escape);
        probe::WaitForScreen(*this, eTileMainMenuContext);
    }

    std::map<engine::Path, std::filesystem::file_time_type> WriteTimes() {
        // What was saved is on the disk first: the writer flushes the files beside the frames, and a file it is
        // moving into place would be gone by the time it is read.
        support::RunUntilInRealTime(
            *this, [] { return !Session::Current().MainUser()->IsWritingToDisk(); }, "the saved files on the disk");
        std::map<engine::Path, std::filesystem::file_time_type> times;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(UserFolder())) {
            times[entry.path()] = entry.last_write_time();
        }
        return times;
    }
};

TEST_F(Menus, TheOnlineEntrysRankedGameDoesNothingInAFriendlyAndLeadsToTheBoardsOtherwise) {
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "Online");
    RunSeconds(1.0f);
    const auto isOnlinePopupOpen = [] {
        const OnlinePopupUIView* popup = engine::FindComponent<OnlinePopupUIView>();
        return popup != nullptr && popup->GetNode().IsActiveInHierarchy();
    };
    ASSERT_TRUE(isOnlinePopupOpen());

    const eGameMode mode = GameSetup::Current().GameMode();
    GameSetup::Current().SetGameMode(eGameMode::Friendly);
    probe::ClickText(*this, "Ranked Game");
    RunSeconds(1.0f);
    EXPECT_TRUE(isOnlinePopupOpen());
    EXPECT_EQ(Observe("context"), "33");

    // The choice was swallowed, not taken: the same button works once the mode allows it.
    GameSetup::Current().SetGameMode(mode);
    probe::ClickText(*this, "Ranked Game");
    probe::WaitForScreen(*this, eLeaderboardContext);
}

// The main user started on the second controller: the first one neither chooses on the Online entry's popup nor closes
// it.
TEST_F(Menus, TheOnlineEntrysPopupTakesSelectAndBackOnlyFromTheMainUsersController) {
    probe::BootToStartScreen(*this);
    Press(PadButton::South, 1);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    ASSERT_EQ(App::M().Device().Primary(), Device::LocalPadDevice2);
    RunSeconds(1.0f);
    probe::ClickNode(*this, "Online");
    RunSeconds(1.0f);
    const auto isOnlinePopupOpen = [] {
        const OnlinePopupUIView* popup = engine::FindComponent<OnlinePopupUIView>();
        return popup != nullptr && popup->GetNode().IsActiveInHierarchy();
    };
    ASSERT_TRUE(isOnlinePopupOpen());

    Press(PadButton::South, 0);
    RunSeconds(1.0f);
    Press(PadButton::East, 0);
    RunSeconds(1.0f);
    EXPECT_TRUE(isOnlinePopupOpen());
    EXPECT_FALSE(engine::FindComponent<OnlinePopupUIView>()->IsChoosing());
    EXPECT_FALSE(MultiplayerManager::HasConnection());

    Press(PadButton::East, 1);
    RunSeconds(1.0f);
    EXPECT_FALSE(isOnlinePopupOpen());
}

// A friend's game that this one is already in cannot be joined: once that is said, the menu that heard it gives way to
// the main menu, and the main menu itself stays where it is.
TEST_F(Menus, AFailedJoinToAGameAlreadyJoinedLeadsToTheMainMenuFromTheMenuThatHeardIt) {
    probe::BootToMainMenu(*this);
    const auto failAndAnswer = [this] {
        MultiplayerManager::Shared().onFailedToConnect.Raise(ConnectionError::AlreadyConnectedToServer);
        WaitFor("popup", "FriendlySessionUnavailableAutoDecline");
        RunSeconds(1.0f);
        Press(Key::Enter);
        RunUntil([this] { return Observe("popup").empty(); }, "the popup to close");
        RunSeconds(1.0f);
    };
    int mainMenuEntries = 0;
    OnFrameRun.Add(&engine::Global<engine::Trackable>(), [&, wasThere = true](double) mutable {
        const bool isThere = Observe("context") == "33";
        mainMenuEntries += isThere && !wasThere ? 1 : 0;
        wasThere = isThere;
    });
    failAndAnswer();
    EXPECT_EQ(Observe("context"), "33");
    EXPECT_EQ(mainMenuEntries, 0);

    BootManager::GameFlow()->RequestContextTransition(eControlsContext, {}, Device::LocalPadDevice1);
    probe::WaitForScreen(*this, eControlsContext);
    failAndAnswer();
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(mainMenuEntries, 1);
    OnFrameRun.Clear();
}

TEST_F(Menus, TheControllerThatPressesStartBecomesTheMainUsers) {
    probe::BootToStartScreen(*this);
    Press(PadButton::South, 1);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(App::M().Device().Primary(), Device::LocalPadDevice2);
    EXPECT_EQ(Session::Current().FindUser(Device::LocalPadDevice2), Session::Current().MainUser());
    EXPECT_EQ(Selection(Device::LocalPadDevice2), "Exhibition");

    for (const PadButton step : {PadButton::Down, PadButton::Right, PadButton::Right}) {
        Press(step, 1);
    }
    EXPECT_EQ(Selection(Device::LocalPadDevice2), "Settings");
    Press(PadButton::South, 1);
    probe::WaitForScreen(*this, eSettingsContext);
    Press(PadButton::Right, 1);
    Press(PadButton::East, 1);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(MainOptions().CpuDifficulty(), eAiDifficulty::Hard);
}

// The main user started on the second controller; once it is gone the keyboard, the mouse and the first controller
// are his, and no menu waits for good for the controller that left.
TEST_F(Menus, WhenTheMainUsersControllerIsUnpluggedTheKeyboardAndTheMouseWorkTheMenus) {
    probe::BootToStartScreen(*this);
    Press(PadButton::South, 1);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    RunSeconds(1.0f);
    UnplugPad(1);
    RunFrames(2);
    EXPECT_EQ(App::M().Device().Primary(), Device::LocalPadDevice1);
    EXPECT_EQ(Session::Current().FindUser(Device::LocalPadDevice1), Session::Current().MainUser());

    Press(Key::Escape);
    RunSeconds(0.5f);
    ASSERT_TRUE(App::M().Popup().open()) << "the keyboard's back asks before quitting";
    Press(Key::Escape);
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open());

    OpenSettings();
    BackToMainMenu();
}

// The pointer serves the main user, so a click on a prompt is his press even when he started on another controller.
TEST_F(Menus, AClickOnAPromptPressesItForTheMainUserOnTheSecondController) {
    probe::BootToStartScreen(*this);
    Press(PadButton::South, 1);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    probe::ClickNode(*this, "Derby");
    probe::WaitForScreen(*this, eDerbyLeaderboardContext);
    // The derby's welcome first.
    RunSeconds(2.0f);
    Press(PadButton::South, 1);
    RunSeconds(1.0f);
    // On the mouse the hints are laid out as buttons.
    MoveMouse({0.5f, 0.5f});
    RunSeconds(0.5f);
    probe::ClickPrompt(*this, InputUtils::eInput::UI_Back);
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

// A touch of the start button is the first controller's press, whichever controller started the session before.
TEST_F(Menus, ATouchOfStartMakesTheFirstControllerTheMainUsersAfterAnotherOneStartedBefore) {
    probe::BootToStartScreen(*this);
    Press(PadButton::South, 1);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    ASSERT_EQ(App::M().Device().Primary(), Device::LocalPadDevice2);

    Utils::GoToStartMenu(BootManager::Instance()->GameContextSystem());
    probe::WaitForScreen(*this, eStartMenuContext);
    RunSeconds(1.0f);
    Click({0.5f, 0.5f});
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(App::M().Device().Primary(), Device::LocalPadDevice1);
    EXPECT_EQ(Session::Current().FindUser(Device::LocalPadDevice1), Session::Current().MainUser());
}

TEST_F(Menus, AMessageOverTheStartScreenIsShownAndStartStillWorksAfterIt) {
    probe::BootToStartScreen(*this);
    Core::MessageBox("Saving", "The disk is full.");
    RunSeconds(0.5f);
    const auto* popup = dynamic_cast<GenericPopupUIView*>(App::M().Popup().View());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PopupDescription().Text(), "The disk is full.");

    Press(Key::Enter);
    RunSeconds(0.5f);
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_EQ(BootManager::GameFlow()->Current(), eStartMenuContext);
    Click({0.5f, 0.5f});
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

TEST_F(Menus, EndingTheSessionLeadsToAStartScreenThatWorks) {
    probe::BootToMainMenu(*this);
    Utils::GoToStartMenu(BootManager::Instance()->GameContextSystem());
    probe::WaitForScreen(*this, eStartMenuContext);
    RunSeconds(1.0f);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    OpenSettings();
    BackToMainMenu();
}

// The session may end while the main menu is still being made: the menu is made without a main user, and the
// start screen follows.
TEST_F(Menus, EndingTheSessionAsTheMainMenuComesUpLeadsToAStartScreenThatWorks) {
    probe::BootToMainMenu(*this);
    for (const int frames : {0, 2, 4}) {
        SCOPED_TRACE(frames);
        OpenSettings();
        Press(Key::Escape);
        RunFrames(frames);
        ASSERT_NE(BootManager::GameFlow()->Current(), eTileMainMenuContext) << "the main menu is still to come";
        Utils::GoToStartMenu(BootManager::Instance()->GameContextSystem());
        probe::WaitForScreen(*this, eStartMenuContext);
        RunSeconds(1.0f);
        Press(Key::Enter);
        probe::WaitForScreen(*this, eTileMainMenuContext);
        ASSERT_NE(Session::Current().MainUser(), nullptr);
    }
}

TEST_F(Menus, BackAsksBeforeQuittingAndNoGivesTheTilesBack) {
    probe::BootToMainMenu(*this);
    Press(Key::Escape);
    RunSeconds(0.5f);
    PressAll({Key::Right, Key::Enter});
    RunSeconds(1.0f);
    EXPECT_FALSE(engine::IsQuitRequested());
    EXPECT_EQ(Selection(), "Exhibition");
    Press(Key::Down);
    EXPECT_EQ(Selection(), "Pitching");

    Press(Key::Escape);
    RunSeconds(0.5f);
    Press(Key::Enter);
    RunUntil(engine::IsQuitRequested, "the request to quit");
}

// Backing out of the question answers no, by key and by controller alike, and the next back asks again.
TEST_F(Menus, BackingOutOfTheQuitQuestionAnswersNo) {
    probe::BootToMainMenu(*this);
    for (const std::function<void()>& back : std::initializer_list<std::function<void()>>{
             [this] { Press(Key::Escape); }, [this] { Press(PadButton::East); }}) {
        back();
        RunSeconds(0.5f);
        ASSERT_TRUE(App::M().Popup().open());
        back();
        RunSeconds(1.0f);
        EXPECT_FALSE(App::M().Popup().open()) << "back leaves the question";
        EXPECT_FALSE(engine::IsQuitRequested());
        EXPECT_EQ(BootManager::GameFlow()->Current(), eTileMainMenuContext);
    }
}

TEST_F(Menus, OnTheMouseThePromptsAreButtonsWithoutKeysAndAClickOnOnePressesIt) {
    probe::BootToMainMenu(*this);
    const engine::Node& quit = *engine::FindNode("Navbar_PromptQuit");
    EXPECT_TRUE(quit.Find("Symbol")->IsActive());
    EXPECT_FALSE(quit.Find("Plate")->IsActive());

    MoveMouse({0.5f, 0.05f});
    RunFrames(2);
    EXPECT_FALSE(quit.Find("Symbol")->IsActive());
    EXPECT_TRUE(quit.Find("Plate")->IsActive());
    probe::ClickNode(*this, "Navbar_PromptQuit");
    RunSeconds(0.5f);
    EXPECT_TRUE(App::M().Popup().open());

    Press(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(quit.Find("Symbol")->IsActive());
    EXPECT_FALSE(quit.Find("Plate")->IsActive());
}

TEST_F(Menus, TheControlsScreenEnteredWithoutADeviceStillLetsThePlayerBackOut) {
    probe::BootToMainMenu(*this);
    BootManager::GameFlow()->RequestContextTransition(eControlsContext, {}, Device::Invalid);
    probe::WaitForScreen(*this, eControlsContext);
    Press(Key::Escape);
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

// The effects are heard at their new level as the slider moves, the crowd with them, but the level is kept only when
// the screen is left.
TEST_F(Menus, TheEffectsLevelIsHeardAtOnceInTheCrowdTooAndKeptOnlyOnLeaving) {
    probe::BootToMainMenu(*this);
    const float stored = MainOptions().SfxVolumeValue;
    OpenSettings();
    RunSeconds(1.0f);
    for (int presses = 0; presses < 8 && Selection() != "Effects"; ++presses) {
        Press(Key::Down);
    }
    ASSERT_EQ(Selection(), "Effects");
    PressAll({Key::Left, Key::Left});
    const engine::Audio& audio = engine::Global<engine::Audio>();
    const float heard = audio.CategoryVolume("Gameplay");
    EXPECT_LT(heard, stored);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("UI"), heard);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Crowd"), heard) << "no crowd is held down in the menus";
    EXPECT_FLOAT_EQ(MainOptions().SfxVolumeValue, stored);

    BackToMainMenu();
    EXPECT_FLOAT_EQ(MainOptions().SfxVolumeValue, heard);
}

TEST_F(Menus, ChangedSettingsAreAppliedAndOutlastARestart) {
    probe::BootToMainMenu(*this);
    const int samplesOfTier = engine::Global<engine::RenderQuality>().samples;
    OpenSettings();
    PressAll({Key::Right, Key::Down, Key::Down, Key::Down, Key::Down, Key::Left, Key::Left});
    probe::ClickNode(*this, "VerticalSync/Next");
    Press(Key::Down);
    EXPECT_EQ(Selection(), "AntiAliasing") << "the frame-rate cap is skipped while vertical sync is on";
    ASSERT_FALSE(engine::Global<engine::Screen>().fullScreen);
    probe::ClickNode(*this, "WindowMode/Next");
    BackToMainMenu();
    EXPECT_TRUE(engine::Global<engine::Screen>().verticalSync);
    EXPECT_TRUE(engine::Global<engine::Screen>().fullScreen);
    engine::Global<engine::Screen>().fullScreen = false;

    Restart();
    probe::BootToMainMenu(*this);
    EXPECT_EQ(MainOptions().CpuDifficulty(), eAiDifficulty::Hard);
    EXPECT_FLOAT_EQ(MainOptions().MusicVolumeValue(), 0.9f);
    // The sound fades to the saved level as the options are read; the music plays at 0.6 of the chosen volume.
    RunUntil([] { return std::abs(engine::Global<engine::Audio>().CategoryVolume("Music") - 0.9f * 0.6f) < 0.001f; },
             "the saved music volume");
    EXPECT_TRUE(engine::Global<engine::Screen>().verticalSync);
    EXPECT_TRUE(engine::Global<engine::Screen>().fullScreen) << "the game opens in the window mode chosen";
    EXPECT_EQ(engine::Global<engine::RenderQuality>().samples, samplesOfTier);
    EXPECT_EQ(MainOptions().ResolutionSelection(), Options::kNoResolutionChosen);
}

// The screen has no way out that drops a change, and the player hears a volume as it is moved: closing the game
// over it, even with the credits open, must not take back what was chosen.
TEST_F(Menus, SettingsChangedAndNotLeftOutlastClosingTheGame) {
    probe::BootToMainMenu(*this);
    OpenSettings();
    Press(Key::Right);
    probe::ClickNode(*this, "Credits");
    RunSeconds(0.5f);
    ASSERT_EQ(MainOptions().CpuDifficulty(), eAiDifficulty::Medium) << "nothing is stored before the screen is left";

    Restart();
    probe::BootToMainMenu(*this);
    EXPECT_EQ(MainOptions().CpuDifficulty(), eAiDifficulty::Hard);
}

TEST_F(Menus, SettingsChangedAreStoredWhenTheGameIsSentToTheBackground) {
    probe::BootToMainMenu(*this);
    OpenSettings();
    Press(Key::Right);
    const auto before = WriteTimes();
    engine::Global<engine::Screen>().ReportSuspended(true);
    RunSeconds(0.5f);
    EXPECT_EQ(MainOptions().CpuDifficulty(), eAiDifficulty::Hard);
    EXPECT_NE(WriteTimes(), before) << "the options file was not written";
    engine::Global<engine::Screen>().ReportSuspended(false);
    BackToMainMenu();
}

// A lost connection or an ended session sends the game back to the start screen from under the settings.
TEST_F(Menus, SettingsChangedAndTakenAwayByTheStartScreenAreKept) {
    probe::BootToMainMenu(*this);
    OpenSettings();
    Press(Key::Right);
    Utils::GoToStartMenu(BootManager::Instance()->GameContextSystem());
    probe::WaitForScreen(*this, eStartMenuContext);

    // The next start reads the options from the file afresh.
    RunSeconds(1.0f);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(MainOptions().CpuDifficulty(), eAiDifficulty::Hard);
}

// A resolution is remembered for each window mode, and for the one that the screen shows as it is left, though the
// window was in the other while the resolution was chosen.
TEST_F(Menus, AResolutionIsKeptForTheWindowModeShownBesideItAndTheOtherModeKeepsItsOwn) {
    probe::BootToMainMenu(*this);
    ASSERT_FALSE(engine::Global<engine::Screen>().fullScreen);
    OpenSettings();
    probe::ClickNode(*this, "Resolution/Prev");
    BackToMainMenu();
    const std::optional<int> windowed = BootSettingsManager::Resolution(eWindowMode::Windowed);
    ASSERT_TRUE(windowed.has_value());
    ASSERT_FALSE(BootSettingsManager::Resolution(eWindowMode::Fullscreen).has_value());

    OpenSettings();
    probe::ClickNode(*this, "WindowMode/Next");
    probe::ClickNode(*this, "Resolution/Prev");
    const std::string chosen = engine::FindNode("Resolution/Value")->GetComponent<engine::Label>()->Text();
    BackToMainMenu();
    const std::optional<int> fullScreen = BootSettingsManager::Resolution(eWindowMode::Fullscreen);
    ASSERT_TRUE(fullScreen.has_value());
    EXPECT_NE(*fullScreen, *windowed);
    EXPECT_EQ(BootSettingsManager::Resolution(eWindowMode::Windowed), windowed);
    EXPECT_EQ(MainOptions().WindowMode(), eWindowMode::Fullscreen);
    EXPECT_EQ(MainOptions().ResolutionSelection(), *fullScreen);
    OpenSettings();
    EXPECT_EQ(engine::FindNode("Resolution/Value")->GetComponent<engine::Label>()->Text(), chosen);
    BackToMainMenu();
    engine::Global<engine::Screen>().fullScreen = false;
}

TEST_F(Menus, TheResolutionChosenOutlastsARestart) {
    const auto renderScale = [] { return engine::Global<engine::RenderQuality>().renderScale; };
    probe::BootToMainMenu(*this);
    const float fullScale = renderScale();
    OpenSettings();
    probe::ClickNode(*this, "Resolution/Prev");
    const std::string chosen = engine::FindNode("Resolution/Value")->GetComponent<engine::Label>()->Text();
    BackToMainMenu();
    const int index = MainOptions().ResolutionSelection();
    ASSERT_NE(index, Options::kNoResolutionChosen);
    const float chosenScale = renderScale();
    ASSERT_LT(chosenScale, fullScale);

    Restart();
    probe::BootToMainMenu(*this);
    EXPECT_EQ(MainOptions().ResolutionSelection(), index);
    EXPECT_FLOAT_EQ(renderScale(), chosenScale);
    OpenSettings();
    EXPECT_EQ(engine::FindNode("Resolution/Value")->GetComponent<engine::Label>()->Text(), chosen);
}

TEST_F(Menus, ThePictureKeepsTheSizeChosenForItAfterARestart) {
    const auto viewport = [] { return UIManager::Instance()->UIKitCamera->viewport; };
    probe::BootToMainMenu(*this);
    BootManager::GameFlow()->RequestContextTransition(eOptionsScreenSizeContext, {}, Device::LocalPadDevice1);
    probe::WaitForScreen(*this, eOptionsScreenSizeContext);
    PressAll({Key::Down, Key::Down, Key::Down, Key::Up, Key::Enter});
    probe::WaitForScreen(*this, eTileMainMenuContext);
    ASSERT_EQ(MainOptions().ScreenSizeSelection(), 2);
    const engine::Rect chosen = viewport();
    ASSERT_LT(chosen.width, 1.0f);

    Restart();
    probe::BootToMainMenu(*this);
    EXPECT_FLOAT_EQ(viewport().x, chosen.x);
    EXPECT_FLOAT_EQ(viewport().width, chosen.width);
    EXPECT_FLOAT_EQ(UIManager::Instance()->UIKitForegroundCamera()->viewport.height, chosen.height);
    EXPECT_EQ(MainOptions().ScreenSizeSelection(), 2) << "the screen starts again from the size chosen";
    EXPECT_TRUE(MainOptions().HasChoosenScreenSize);
}

// Asked whether the franchise under way may be overwritten, "no" keeps it, and the tiles answer again at once.
TEST_F(Menus, RefusingToOverwriteTheFranchiseKeepsItAndGivesTheTilesBack) {
    const Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    const int gamesPlayed = franchise.CurrentSeason()->GamesPlayed();
    // The hub drawn anew shows the franchise's own tiles.
    OpenSettings();
    BackToMainMenu();
    RunSeconds(1.0f);

    probe::ClickNode(*this, "NewFranchise");
    RunUntil([] { return App::M().Popup().open(); }, "the question before a new franchise");
    Press(Key::Escape);
    RunUntil([] { return !App::M().Popup().open(); }, "the question answered");
    RunSeconds(1.0f);
    EXPECT_TRUE(franchise.Initialized());
    EXPECT_EQ(franchise.CurrentSeason()->GamesPlayed(), gamesPlayed);

    OpenSettings();
}

// A roster download that the player cancels is not told, neither by the menu that asked for it nor by the download
// itself, and the tiles still answer the pointer afterwards.
TEST_F(Menus, ARosterDownloadCancelledFromTheMenuSaysNothingAndTheTilesStillTakeAClick) {
    probe::BootToMainMenu(*this);
    auto* menu = dynamic_cast<TileMainMenuContext*>(BootManager::GameFlow()->CurrentContext());
    ASSERT_NE(menu, nullptr);
    menu->TileMenuComponent().HandleRosterUpdateResult(eRosterUpdateResult::DownloadCancelled, eRosterUpdateError::None,
                                                       true, 0, 0, true);
    RunSeconds(0.5f);
    EXPECT_EQ(Observe("popup"), "");
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
}

TEST_F(Menus, ARosterDownloadCancelledAsItRunsSaysNothingAndTheTilesStillTakeAClick) {
    probe::BootToMainMenu(*this);
    RosterUpdateUIController::HandleRosterUpdateResult(eRosterUpdateResult::DownloadCancelled, eRosterUpdateError::None,
                                                       true, 0, 0, true);
    RunSeconds(0.5f);
    EXPECT_EQ(Observe("popup"), "");
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
}

// An update asked for without a handler of its own: only a failure is told, a new roster without a choice to make is
// noted as one to offer, and anything but a refusal marks the rosters as checked.
TEST_F(Menus, TheDefaultAnswerToARosterUpdateTellsOnlyAFailureAndNotesWhatCameIn) {
    probe::BootToMainMenu(*this);
    using Result = eRosterUpdateResult;
    const struct {
        Result result;
        bool forceSelection;
        std::string popup;
        bool isChecked;
        bool hasNewRoster;
    } cases[] = {
        {Result::RosterUpdated, false, "", true, true},
        {Result::NoUpdateNeeded, true, "", true, false},
        {Result::IncompatibleRoster, true, "RosterUpdateFailed", false, false},
        {Result::Error, false, "RosterUpdateFailed", false, false},
        {Result::UserRefusedUpdate, true, "", false, false},
        {Result::None, true, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.result));
        MultiplayerManager::Get().hasUpdatedRoster = false;
        RosterUtils::SetHasDownloadableRoster(false);
        RosterUpdateUIController::HandleRosterUpdateResult(c.result, eRosterUpdateError::None, true, 0, 0,
                                                           c.forceSelection);
        RunSeconds(0.5f);
        EXPECT_EQ(Observe("popup"), c.popup);
        EXPECT_EQ(MultiplayerManager::Get().hasUpdatedRoster, c.isChecked);
        EXPECT_EQ(RosterUtils::HasDownloadableRoster(), c.hasNewRoster);
        if (!c.popup.empty()) {
            RunSeconds(1.0f);
            Press(Key::Enter);
            RunUntil([this] { return Observe("popup").empty(); }, "the popup to close");
        }
    }
    RosterUtils::SetHasDownloadableRoster(false);
}

// The press that closed a popup must not choose a tile: the tiles answer again only a moment after the menu has
// its focus back, and not while select is still held; a focus lost again in that moment keeps them away.
TEST_F(Menus, TheTilesAnswerAgainOnlyOnceTheSelectThatClosedAPopupIsLetGo) {
    probe::BootToMainMenu(*this);
    TileMainMenuVariables& menu = *UIScreenFactory::TileMainMenuViewInstance()->Menu();
    menu.SetFocused(false);
    RunFrames(2);
    ASSERT_TRUE(menu.Input().Suspended());

    Hold(PadButton::South);
    menu.SetFocused(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(menu.Input().Suspended()) << "select is still held";
    Hold(PadButton::South, false);
    RunSeconds(0.1f);
    EXPECT_FALSE(menu.Input().Suspended());

    menu.SetFocused(false);
    menu.SetFocused(true);
    RunSeconds(0.1f);
    menu.SetFocused(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(menu.Input().Suspended()) << "the focus was lost before the tiles came back";
}

// The main menu that follows a finished postseason asks for the next one by itself, once, with the device stored for
// it, as if that device had chosen the tile; entered again, it is an ordinary main menu.
TEST_F(Menus, TheMainMenuAfterAFinishedPostseasonAsksForANewOneOnItsFirstEntryOnly) {
    const auto context = [this] { return Observe("context").substr(0, Observe("context").find('-')); };
    probe::BootToMainMenu(*this);
    TileMainMenuComponent::AutoSelectNewStandalonePostSeasonDevice() = Device::LocalPadDevice1;
    probe::JumpToScreen(*this, eTileMainMenuAutoSelectNewStandalonePostSeason);
    RunUntil([&] { return context() != std::to_string(engine::ToInt(eTileMainMenuAutoSelectNewStandalonePostSeason)); },
             "the new postseason's first screen");
    probe::WaitForScreen(*this, eManageRosterListPostSeasonRosterSelectContext);
    EXPECT_EQ(UISession::GameMode(), eGameMode::Postseason);

    probe::JumpToScreen(*this, eTileMainMenuContext);
    probe::JumpToScreen(*this, eTileMainMenuAutoSelectNewStandalonePostSeason);
    RunSeconds(1.0f);
    EXPECT_EQ(context(), std::to_string(engine::ToInt(eTileMainMenuAutoSelectNewStandalonePostSeason)));
}

// The picture's size goes no further than its limits, and backing out gives back the size that was stored, and
// stores nothing.
TEST_F(Menus, ThePictureShrinksWithinItsLimitsAndBackingOutRestoresItAndStoresNothing) {
    const auto viewport = [] { return UIManager::Instance()->UIKitCamera->viewport; };
    probe::BootToMainMenu(*this);
    const auto before = WriteTimes();
    BootManager::GameFlow()->RequestContextTransition(eOptionsScreenSizeContext, {}, Device::LocalPadDevice1);
    probe::WaitForScreen(*this, eOptionsScreenSizeContext);
    ASSERT_EQ(MainOptions().ScreenSizeSelection(), 0);

    Press(Key::Up);
    EXPECT_FLOAT_EQ(viewport().width, 1.0f) << "nothing is larger than the whole display";
    const OptionsConstants& limits = GlobalData::Instance()->UiConstantsAsset()->OptionsConstants();
    for (int step = 0; step < limits.MaxScreenSizeOffset() + 3; ++step) {
        Press(Key::Down);
    }
    const float smallest = 1.0f - static_cast<float>(limits.MaxScreenSizeOffset()) * limits.SizeOffsetMultiplier();
    EXPECT_FLOAT_EQ(viewport().width, smallest);
    EXPECT_FLOAT_EQ(viewport().x, (1.0f - smallest) * 0.5f);
    EXPECT_FLOAT_EQ(UIManager::Instance()->UIKitForegroundCamera()->viewport.height, smallest);

    Press(Key::Escape);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_FLOAT_EQ(viewport().x, 0.0f);
    EXPECT_FLOAT_EQ(viewport().width, 1.0f);
    EXPECT_FLOAT_EQ(UIManager::Instance()->UIKitForegroundCamera()->viewport.height, 1.0f);
    EXPECT_EQ(MainOptions().ScreenSizeSelection(), 0);
    EXPECT_FALSE(MainOptions().HasChoosenScreenSize);
    EXPECT_EQ(WriteTimes(), before);
}

// Each step takes the same share off every side, so that a size gives exactly the same picture however it was
// reached: stepping there and back, or backing out to it.
TEST_F(Menus, EachStepOfThePicturesSizeTakesHalfItsOffsetOffEverySide) {
    probe::BootToMainMenu(*this);
    BootManager::GameFlow()->RequestContextTransition(eOptionsScreenSizeContext, {}, Device::LocalPadDevice1);
    probe::WaitForScreen(*this, eOptionsScreenSizeContext);
    const OptionsConstants& limits = GlobalData::Instance()->UiConstantsAsset()->OptionsConstants();
    ASSERT_GE(limits.MaxScreenSizeOffset(), 3);
    struct Step {
        Key key;
        int offset;
    };
    for (const Step step : {Step{Key::Down, 1}, Step{Key::Down, 2}, Step{Key::Down, 3}, Step{Key::Up, 2},
                            Step{Key::Up, 1}, Step{Key::Up, 0}}) {
        Press(step.key);
        SCOPED_TRACE(fmt::format("offset {}", step.offset));
        const float share = static_cast<float>(step.offset) * limits.SizeOffsetMultiplier();
        for (const engine::Rect viewport :
             {UIManager::Instance()->UIKitCamera->viewport, UIManager::Instance()->UIKitForegroundCamera()->viewport}) {
            EXPECT_EQ(viewport.x, share * 0.5f);
            EXPECT_EQ(viewport.y, share * 0.5f);
            EXPECT_EQ(viewport.width, 1.0f - share);
            EXPECT_EQ(viewport.height, 1.0f - share);
        }
    }
}

// A held direction steps again and again after a pause; once the size is confirmed, no direction steps it any more.
TEST_F(Menus, AHeldDirectionKeepsSteppingThePicturesSizeUntilTheSizeIsConfirmed) {
    const auto context = [this] { return Observe("context").substr(0, Observe("context").find('-')); };
    const auto width = [] { return UIManager::Instance()->UIKitCamera->viewport.width; };
    probe::BootToMainMenu(*this);
    BootManager::GameFlow()->RequestContextTransition(eOptionsScreenSizeContext, {}, Device::LocalPadDevice1);
    probe::WaitForScreen(*this, eOptionsScreenSizeContext);
    const OptionsConstants& limits = GlobalData::Instance()->UiConstantsAsset()->OptionsConstants();
    const float step = limits.SizeOffsetMultiplier();

    Hold(Key::Down);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(width(), 1.0f - step) << "one step until the repeat begins";
    RunSeconds(1.0f);
    Hold(Key::Down, false);
    RunFrames(2);
    const int offset = static_cast<int>(std::lround((1.0f - width()) / step));
    EXPECT_GT(offset, 2) << "the held key repeats";
    ASSERT_LT(offset, limits.MaxScreenSizeOffset()) << "room left for the presses below";

    Press(Key::Enter);
    ASSERT_EQ(context(), std::to_string(engine::ToInt(eOptionsScreenSizeContext))) << "still leaving";
    PressAll({Key::Down, Key::Down});
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(MainOptions().ScreenSizeSelection(), offset);
    EXPECT_FLOAT_EQ(width(), 1.0f - static_cast<float>(offset) * step);
}

// Opened from the settings the screen goes back where it came from; as the first screen after the start screen it
// goes on to the roster check, whether the size is confirmed or not.
TEST_F(Menus, ThePictureSizeScreenLeadsToWhatFollowsTheWayItWasOpened) {
    probe::BootToMainMenu(*this);
    struct Case {
        eGameFlowContext entry;
        Key key;
        eGameFlowContext next;
    };
    for (const Case entry : {Case{eOptionsScreenSizeContext, Key::Enter, eOptionsScreenSizeContext},
                             Case{eOptionsScreenSizeContext, Key::Escape, eOptionsScreenSizeContext},
                             Case{eOptionsScreenSizeInitialContext, Key::Enter, eRosterCheckContext},
                             Case{eOptionsScreenSizeInitialContext, Key::Escape, eRosterCheckContext}}) {
        SCOPED_TRACE(fmt::format("{} left by {}", engine::ToInt(entry.entry), engine::EnumName(entry.key)));
        BootManager::GameFlow()->RequestContextTransition(entry.entry, {}, Device::LocalPadDevice1);
        probe::WaitForScreen(*this, entry.entry);
        Press(entry.key);
        // The roster check at the start of a run passes straight on to the main menu.
        probe::WaitForScreen(*this, eTileMainMenuContext);
        EXPECT_EQ(BootManager::GameFlow()->PreviousContextUid(), engine::ToInt(entry.next));
    }
}

// Only the main controller owns the picture's size: another one can neither confirm it nor back out of the screen.
TEST_F(Menus, AControllerOtherThanTheMainOneNeitherConfirmsNorCancelsThePicturesSize) {
    const auto context = [this] { return Observe("context").substr(0, Observe("context").find('-')); };
    probe::BootToMainMenu(*this);
    BootManager::GameFlow()->RequestContextTransition(eOptionsScreenSizeContext, {}, Device::LocalPadDevice1);
    probe::WaitForScreen(*this, eOptionsScreenSizeContext);
    Press(Key::Down);
    for (const PadButton button : {PadButton::South, PadButton::East}) {
        SCOPED_TRACE(std::string(engine::EnumName(button)));
        Press(button, 1);
        RunSeconds(0.5f);
        EXPECT_EQ(context(), std::to_string(engine::ToInt(eOptionsScreenSizeContext)));
    }
    EXPECT_FALSE(MainOptions().HasChoosenScreenSize);

    Press(Key::Enter);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(MainOptions().ScreenSizeSelection(), 1);
    EXPECT_TRUE(MainOptions().HasChoosenScreenSize);
}

// Until somebody has confirmed a size the screen says how to; afterwards it no longer does.
TEST_F(Menus, ThePictureSizesConfirmPromptIsShownOnlyUntilASizeIsConfirmed) {
    const auto isPrompted = [] {
        return UIScreenFactory::OptionsScreenSizeViewInstance()->MenuVariables()->SelectPrompt->IsActiveInHierarchy();
    };
    probe::BootToMainMenu(*this);
    ASSERT_FALSE(MainOptions().HasChoosenScreenSize);
    for (const bool prompted : {true, false}) {
        BootManager::GameFlow()->RequestContextTransition(eOptionsScreenSizeContext, {}, Device::LocalPadDevice1);
        probe::WaitForScreen(*this, eOptionsScreenSizeContext);
        EXPECT_EQ(isPrompted(), prompted);
        Press(Key::Enter);
        probe::WaitForScreen(*this, eTileMainMenuContext);
    }
}

// Before anybody has pressed start nobody owns the picture, so nobody may shrink it.
TEST_F(Menus, ThePictureKeepsItsSizeWhileNoControllerIsTheMainOne) {
    const auto width = [] { return UIManager::Instance()->UIKitCamera->viewport.width; };
    probe::BootToMainMenu(*this);
    BootManager::GameFlow()->RequestContextTransition(eOptionsScreenSizeContext, {}, Device::LocalPadDevice1);
    probe::WaitForScreen(*this, eOptionsScreenSizeContext);
    const float full = width();

    App::M().Device().SetPrimary(Device::Invalid);
    PressAll({Key::Down, Key::Down});
    EXPECT_FLOAT_EQ(width(), full);

    App::M().Device().SetPrimary(Device::LocalPadDevice1);
    Press(Key::Down);
    EXPECT_LT(width(), full);
}

TEST_F(Menus, AnUntouchedVisitToTheSettingsAndControlsWritesNoFile) {
    engine::Global<engine::Settings>().SetInt("MaxFps", 3);
    probe::BootToMainMenu(*this);
    EXPECT_EQ(engine::Global<engine::Screen>().targetFrameRate, 240);
    const auto before = WriteTimes();

    OpenSettings();
    EXPECT_EQ(engine::FindNode("MaxFps/Value")->GetComponent<engine::Label>()->Text(), "60");
    probe::ClickNode(*this, "ViewControls");
    probe::WaitForScreen(*this, eControlsContext);
    Press(Key::Enter);
    // The controls opened from the settings go back to them.
    Press(Key::Escape);
    probe::WaitForScreen(*this, eSettingsContext);
    BackToMainMenu();
    EXPECT_EQ(WriteTimes(), before);
}

// Each of the two players opens only his own panel, with his own controller; without a second player his prompt is
// locked and the second controller opens nothing.
TEST_F(Menus, OnTheControlsEachPlayerOpensHisOwnPanelAndASecondControllerOfNoPlayerNone) {
    struct Case {
        std::optional<Device> secondary;
        bool isSecondLocked;
        int secondPanels;
    };
    const Case kCases[] = {{std::nullopt, true, 0}, {Device::LocalPadDevice2, false, 1}};
    probe::BootToMainMenu(*this);
    for (const auto& [secondary, isSecondLocked, secondPanels] : kCases) {
        const std::string what = secondary ? "with a second player" : "alone";
        App::M().Device().SetSecondary(secondary.value_or(Device::Invalid));
        BootManager::GameFlow()->RequestContextTransition(eControlsContext, {}, Device::LocalPadDevice1);
        probe::WaitForScreen(*this, eControlsContext);
        RunSeconds(1.0f);
        const ControlsVariables& menu = *UIScreenFactory::ControlsViewInstance()->Menu();
        EXPECT_EQ(MenuUtils::IsInState(menu.controlsPlayer2.prompt, "Lock"), isSecondLocked) << what;

        Press(PadButton::South, 1);
        RunSeconds(1.0f);
        EXPECT_EQ(menu.controlsPlayer1.segmentAnchor->ChildCount(), 0) << what;
        ASSERT_EQ(menu.controlsPlayer2.segmentAnchor->ChildCount(), secondPanels) << what;
        if (secondPanels > 0) {
            const engine::Node& panel = *menu.controlsPlayer2.segmentAnchor->Children().front();
            EXPECT_EQ(panel.FindDescendant("Player")->GetComponent<engine::Label>()->Text(),
                      engine::Localize("PLAYER_2"));
            // A second press closes it, once it has opened; the panel goes when it has played its close.
            Press(PadButton::South, 1);
            RunSeconds(1.0f);
            EXPECT_EQ(menu.controlsPlayer2.segmentAnchor->ChildCount(), 0) << what;
        }
        // Only the device that opened the screen goes back.
        Press(PadButton::East, 1);
        RunSeconds(0.5f);
        EXPECT_EQ(BootManager::GameFlow()->CurrentContextUid(), eControlsContext) << what;
        Press(PadButton::East, 0);
        probe::WaitForScreen(*this, eTileMainMenuContext);
    }
}

TEST_F(Menus, TheControlsScreenStoresTheScheme) {
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "Options/Controls");
    probe::WaitForScreen(*this, eControlsContext);
    EXPECT_EQ(probe::TitlePathOf(UIScreenFactory::ControlsViewInstance()),
              "[B4B4B4]" + engine::ToUpper(engine::Localize("HomeScreenTitle")))
        << "from the main menu the path is the main menu's alone";
    PressAll({Key::Right, Key::Enter, Key::Right});
    BackToMainMenu();
    EXPECT_EQ(Selection(), "Controls");

    Restart();
    probe::BootToMainMenu(*this);
    EXPECT_EQ(MainOptions().FieldingControlScheme(), eFielderControlScheme::Modern);
}

// The settings can be opened by a device that no player has signed in with: the controller that closes a system
// popup in a match, or a second controller. Leaving them after a change once crashed the game.
TEST_F(Menus, SettingsOpenedByADeviceOfNoPlayerAreLeftSafely) {
    probe::BootToMainMenu(*this);
    BootManager::GameFlow()->RequestContextTransition(eSettingsContext, {}, Device::LocalPadDevice2);
    probe::WaitForScreen(*this, eSettingsContext);
    RunSeconds(1.5f);
    // The pointer works whoever opened the screen: a setting changed, then on to the controls.
    probe::ClickNode(*this, "Scheme/Next");
    RunSeconds(0.5f);
    probe::ClickNode(*this, "ViewControls");
    probe::WaitForScreen(*this, eControlsContext);
    Press(Key::Escape);
    probe::WaitForScreen(*this, eSettingsContext);
    Press(Key::Escape);
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

// The tutorials' reset and the credits belong to the main user: a second player's settings offer only options. The
// screen size is a console's, never the desktop's.
TEST_F(Menus, TheSettingsOfferTheirActionsOnlyToTheMainUser) {
    struct Visit {
        Device device;
        std::vector<bool> offered;  // tutorials, credits, screen size
    };
    const Visit kVisits[] = {{Device::LocalPadDevice1, {true, true, false}},
                             {Device::LocalPadDevice2, {false, false, false}}};
    probe::BootToMainMenu(*this);
    for (const auto& [device, offered] : kVisits) {
        // The menus hear the second pad only from a second player.
        if (device != App::M().Device().Primary()) {
            App::M().Device().SetSecondary(device);
        }
        BootManager::GameFlow()->RequestContextTransition(eSettingsContext, {}, device);
        probe::WaitForScreen(*this, eSettingsContext);
        RunSeconds(1.5f);
        const engine::Node& settings = UIScreenFactory::SettingsViewInstance()->MenuVariables()->GetNode();
        std::vector<bool> shown;
        for (const char* entry : {"Tutorials", "Credits", "Resize"}) {
            shown.push_back(settings.FindDescendant(entry)->IsActiveInHierarchy());
        }
        EXPECT_EQ(shown, offered) << engine::ToInt(device);
        // Only the device that opened them closes them.
        Press(PadButton::East, engine::ToInt(device));
        probe::WaitForScreen(*this, eTileMainMenuContext);
    }
}

// Back from the credits, the settings are whole again: shown, answering the keys and keeping what was changed.
TEST_F(Menus, TheSettingsAnswerAgainWhenTheCreditsOpenedFromThemAreClosed) {
    probe::BootToMainMenu(*this);
    OpenSettings();
    probe::ClickNode(*this, "Credits");
    RunSeconds(0.5f);
    const engine::Node& settings = UIScreenFactory::SettingsViewInstance()->MenuVariables()->GetNode();
    ASSERT_FALSE(settings.IsActiveInHierarchy()) << "the credits take the screen";

    Press(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_EQ(BootManager::GameFlow()->Current(), eSettingsContext);
    EXPECT_TRUE(settings.IsActiveInHierarchy());
    for (int presses = 0; presses < 16 && Selection() != "Difficulty"; ++presses) {
        Press(Key::Down);
    }
    ASSERT_EQ(Selection(), "Difficulty");
    Press(Key::Right);
    BackToMainMenu();
    EXPECT_EQ(MainOptions().CpuDifficulty(), eAiDifficulty::Hard);
}

// No to the question of the tutorials' reset keeps every lesson completed, and the screen goes on as before.
TEST_F(Menus, RefusingTheTutorialsResetKeepsTheCompletedLessons) {
    probe::BootToMainMenu(*this);
    GameProgress& progress = *Session::Current().MainUser()->GameProgress();
    progress.completedTutorials = {"OnboardingBattingTitle"};
    OpenSettings();
    probe::ClickNode(*this, "Tutorials");
    RunUntil([] { return App::M().Popup().open(); }, "the question");
    RunSeconds(0.5f);
    PressAll({Key::Right, Key::Enter});
    RunUntil([] { return !App::M().Popup().open(); }, "the question answered");
    EXPECT_EQ(progress.completedTutorials, std::vector<std::string>{"OnboardingBattingTitle"});
    RunSeconds(0.5f);
    BackToMainMenu();
}

// Against a person online the match's own rules stand: a ranked match keeps its fixed choices, a friendly one lets
// only its host choose the computer's skill, and neither lets the controls scheme be changed from here. A frame-rate
// cap means nothing while the screen's refresh paces the frames.
TEST_F(Menus, TheSettingsOfferOnlyTheChoicesThatTheMatchAndTheDisplayAllow) {
    struct Case {
        eGameMode mode;
        eVsyncType vsync;
        std::vector<bool> enabled;  // difficulty, fielding, fly-ball indicator, controls scheme, frame-rate cap, scheme
    };
    const Case kCases[] = {
        {eGameMode::None, eVsyncType::Disabled, {true, true, true, true, true, true}},
        {eGameMode::Ranked, eVsyncType::Disabled, {false, false, false, false, true, true}},
        {eGameMode::Friendly, eVsyncType::Disabled, {false, true, true, false, true, true}},
        {eGameMode::None, eVsyncType::Enabled, {true, true, true, true, false, true}},
    };
    probe::BootToMainMenu(*this);
    ASSERT_FALSE(MultiplayerManager::IsHost());
    for (const auto& [mode, vsync, enabled] : kCases) {
        const std::string what =
            std::string(engine::EnumName(mode)) + ", vsync " + std::string(engine::EnumName(vsync));
        GameSetup::Current().SetGameMode(mode);
        BootSettingsManager::SetVsyncType(vsync);
        BootManager::GameFlow()->RequestContextTransition(eSettingsContext, {}, Device::LocalPadDevice1);
        probe::WaitForScreen(*this, eSettingsContext);
        RunSeconds(1.0f);
        const engine::Node& settings = UIScreenFactory::SettingsViewInstance()->MenuVariables()->GetNode();
        std::vector<bool> shown;
        for (const char* row : {"Difficulty", "Fielding", "Indicator", "ViewControls", "MaxFps", "Scheme"}) {
            shown.push_back(settings.FindDescendant(row)->GetComponent<UIElement>()->IsEnabled());
        }
        EXPECT_EQ(shown, enabled) << what;
        Press(Key::Escape);
        probe::WaitForScreen(*this, eTileMainMenuContext);
    }
}

TEST_F(Menus, DuringAMatchTheSettingsAndTheControlsGoBackToThePauseMenu) {
    using enum PauseMenuFlowContextMgr::ContextUid;
    const auto waitForPauseScreen = [this](PauseMenuFlowContextMgr::ContextUid screen) {
        const PauseMenuFlowContextMgr& flow = BootManager::Instance()->GameContextSystem().PauseMenuFlowContextMgr();
        RunUntil([&flow, screen] { return flow.CurrentContextUid() == screen; },
                 "the pause menu's " + std::string(engine::EnumName(screen)));
        RunSeconds(1.0f);
    };
    probe::BootToMainMenu(*this);
    for (const auto screen :
         {eExhibitionModeContext, eExhibitionChoosePitcherContext, eExhibitionModifyLineupContext}) {
        Press(Key::Enter);
        probe::WaitForScreen(*this, screen);
    }
    Press(Key::P);
    RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    // A pitch may be under way: the key is pressed again between pitches, as a person would.
    for (int tries = 0; tries < 5 && UIScreenFactory::Get(UIScreenID::ePauseMenu) == nullptr; ++tries) {
        RunUntil(
            [] {
                const BallGameModel& match = *BallGameModel::Instance();
                return match.IsValidSubstitutionTiming() && match.IsValidPauseTiming() &&
                       match.IsPauseButtonPressAllowed();
            },
            "a moment to pause", 60 * probe::kFramesPerSecond);
        Press(Key::Escape);
        RunSeconds(0.5f);
    }
    waitForPauseScreen(ePauseMenuContext);
    // The screens of the pause menu name the way the player came, through the match being played, as it does.
    const std::string pausePath = probe::TitlePathOf(UIScreenFactory::PauseMenuViewInstance());
    EXPECT_NE(pausePath.find(engine::ToUpper(engine::Localize("ExhibitionTitle"))), std::string::npos) << pausePath;

    // Options, then a harder computer.
    PressAll({Key::Down, Key::Down, Key::Enter});
    waitForPauseScreen(eSettingsInGameContext);
    const engine::Node& settings = UIScreenFactory::SettingsViewInstance()->MenuVariables()->GetNode();
    EXPECT_FALSE(settings.FindDescendant("Credits")->IsActiveInHierarchy());
    EXPECT_EQ(probe::TitlePathOf(UIScreenFactory::SettingsViewInstance()), pausePath);
    PressAll({Key::Right, Key::Escape});
    waitForPauseScreen(ePauseMenuContext);
    EXPECT_EQ(MainOptions().CpuDifficulty(), eAiDifficulty::Hard);
    EXPECT_EQ(BallGameModel::Instance()->DifficultyContext()->Difficulty(), engine::ToInt(eAiDifficulty::Hard));
    // Options read from a file while the match is played, a second player's for one, set its computer's difficulty.
    Options easier;
    easier.SetCpuDifficulty(eAiDifficulty::Easy);
    DecodeRecord<Options>(EncodeRecord(easier));
    EXPECT_EQ(BallGameModel::Instance()->DifficultyContext()->Difficulty(), engine::ToInt(eAiDifficulty::Easy));

    // Help shows the controls.
    for (int presses = 0; presses < 5 && Selection() != "Controls"; ++presses) {
        Press(Key::Down);
    }
    Press(Key::Enter);
    waitForPauseScreen(eControlsInGameContext);
    EXPECT_EQ(probe::TitlePathOf(UIScreenFactory::ControlsViewInstance()), pausePath);
    Press(Key::Escape);
    waitForPauseScreen(ePauseMenuContext);
}

// A board is fetched once a visit and then answered from what came: all but the first board of the visit, which is
// shown on entering before anything is kept. Moving along the columns only marks one; the sort fetches it.
TEST_F(Menus, TheLeaderboardsFetchEachBoardOnceAVisitAndMovingAlongTheColumnsFetchesNothing) {
    using enum UIEventID;
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eLeaderboardContext);
    LeaderboardView& view = *UIScreenFactory::LeaderboardViewInstance();
    const LeaderboardVariables& screen = *view.MenuVariables();
    const auto settle = [this, &view] { RunUntil([&view] { return !view.RetrievingStats; }, "the board to arrive"); };
    settle();
    const std::string topPerformers = screen.CurrentBoardTitle()->Text();
    ASSERT_EQ(view.FocusedColumn(), eLeaderboardColumn::StatWins);

    struct Step {
        UIEventID event;
        std::string board;  // empty: the top performers
        eLeaderboardColumn column;
        bool fetches;
    };
    const Step kSteps[] = {
        {eLeaderboardSortingStats, "", eLeaderboardColumn::StatWins, true},
        {eLeaderboardSortingStats, "", eLeaderboardColumn::StatWins, false},
        {eLeaderboardChangeColumnIncreased, "", eLeaderboardColumn::StatHomeRuns, false},
        {eLeaderboardSetColumnLast, "", eLeaderboardColumn::StatEra, false},
        {eLeaderboardChangeColumnIncreased, "", eLeaderboardColumn::StatWins, false},
        {eLeaderboardChangeColumnDecreased, "", eLeaderboardColumn::StatEra, false},
        {eLeaderboardSortingStats, "", eLeaderboardColumn::StatEra, true},
        {eLeaderboardSetColumnFirst, "", eLeaderboardColumn::StatWins, false},
        {eLeaderboardFilterTypeIncreased, "Friends", eLeaderboardColumn::StatWins, true},
        {eLeaderboardFilterTypeIncreased, "Around You", eLeaderboardColumn::StatWins, true},
        {eLeaderboardFilterTypeIncreased, "", eLeaderboardColumn::StatWins, false},
        {eLeaderboardChangeColumnDecreased, "", eLeaderboardColumn::StatEra, false},
        {eLeaderboardFilterTypeDecreased, "Around You", eLeaderboardColumn::StatWins, false},
        {eLeaderboardFilterTypeDecreased, "Friends", eLeaderboardColumn::StatWins, false},
    };
    for (const auto& [event, board, column, fetches] : kSteps) {
        const std::string what = fmt::format("{} on {}", engine::EnumName(event), board);
        view.Request(event, Device::LocalPadDevice1);
        EXPECT_EQ(view.RetrievingStats, fetches) << what;
        settle();
        EXPECT_EQ(screen.CurrentBoardTitle()->Text(), board.empty() ? topPerformers : board) << what;
        EXPECT_EQ(view.FocusedColumn(), column) << what;
    }

    // A new main user has other friends: their board is fetched again, and nothing that was kept is used.
    const auto switchMainUser = [] {
        Session::Current().ProfileCollection()->OnRefresh.Raise(
            {{Session::Current().MainUser()->Profile(), framework::eProfileUpdate::SWITCH_MAINUSER}});
    };
    switchMainUser();
    EXPECT_TRUE(view.RetrievingStats) << "the friends of the new main user";
    settle();
    view.Request(eLeaderboardFilterTypeDecreased, Device::LocalPadDevice1);
    EXPECT_TRUE(view.RetrievingStats) << "the top performers after the switch";
    settle();
    switchMainUser();
    EXPECT_FALSE(view.RetrievingStats) << "a switch away from the friends' board";
    BackToMainMenu();
}

// A connection error answered on the boards leads back to the main menu, whatever the answer; other popups leave
// the boards where they are.
TEST_F(Menus, AConnectionErrorAnsweredOnTheLeaderboardsLeadsToTheMainMenu) {
    const std::pair<ePopupTransition, eGameFlowContext> kCases[] = {
        {ePopupTransition::QuitRankedSession, eLeaderboardContext},
        {ePopupTransition::NoInternet, eTileMainMenuContext},
        {ePopupTransition::NonDescriptiveConnectivityError, eTileMainMenuContext},
    };
    probe::BootToMainMenu(*this);
    for (const auto& [popup, next] : kCases) {
        probe::JumpToScreen(*this, eLeaderboardContext);
        auto& context = dynamic_cast<MenuContext&>(*BootManager::GameFlow()->CurrentContext());
        context.PopupUserFeedbackComponent().onTransitionCompleted.Raise(popup, nullptr, Device::LocalPadDevice1);
        RunSeconds(1.0f);
        EXPECT_EQ(BootManager::GameFlow()->CurrentContextUid(), next) << engine::EnumName(popup);
    }
}

// A request for no popup still keeps the roster flags that came with it, and shows nothing.
TEST_F(Menus, ASessionRequestForNoPopupKeepsItsRosterFlagsAndShowsNothing) {
    probe::BootToMainMenu(*this);
    auto* screen = dynamic_cast<MultiplayerGlobalDataListenerComponent*>(
        MultiplayerManager::Shared().CurrentContextComponent.Get());
    ASSERT_NE(screen, nullptr) << "the main menu hears the session";
    ASSERT_TRUE(screen->ShouldForceRosterSelection());
    MultiplayerManager::Shared().OnDisplayPopup.Raise(ePopupTransition::None, Device::Invalid, false, true);
    RunSeconds(1.0f);
    EXPECT_FALSE(screen->ShouldForceRosterSelection());
    EXPECT_EQ(Observe("popup"), "");
    EXPECT_EQ(Observe("context"), "33");
}

// The answers to an invitation on the main menu: turning either question down stays on the menu, and only turning
// down the friend who has connected hangs up; taking the invitation joins under the loading icon, and taking the
// friend who has connected skips his barriers and goes to the friendly.
TEST_F(Menus, TheAnswersToAnInvitationOnTheMainMenuJoinHangUpOrGoToTheFriendly) {
    using Status = GlobalData::eDisconnectionStatus;
    using Answer = PopupButtonData::eButtonType;
    struct Row {
        ePopupTransition popup;
        Answer answer;
        Status status;
        bool isLoading;
        bool skipsBarriers;
        eGameFlowContext next;
    };
    const Row rows[] = {
        {ePopupTransition::FriendlyAcceptInvite, Answer::NegativeAnswer, Status::None, false, false,
         eTileMainMenuContext},
        {ePopupTransition::FriendlyInviteAccepted, Answer::NegativeAnswer, Status::CancelConnection, false, false,
         eTileMainMenuContext},
        {ePopupTransition::FriendlyAcceptInvite, Answer::PositiveAnswer, Status::InviteAccepted, true, false,
         eTileMainMenuContext},
        {ePopupTransition::FriendlyInviteAccepted, Answer::PositiveAnswer, Status::None, false, true,
         eFriendlyModeContext},
    };
    probe::BootToMainMenu(*this);
    GlobalData& data = *GlobalData::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(engine::EnumName(row.popup)) +
                     (row.answer == Answer::PositiveAnswer ? " yes" : " no"));
        data.DisconnectionStatus = Status::None;
        MultiplayerManager::Get().SetSkipBarrier(false);
        auto& context = dynamic_cast<MenuContext&>(*BootManager::GameFlow()->CurrentContext());
        const PopupButtonData button{.Type = row.answer};
        context.PopupUserFeedbackComponent().onTransitionCompleted.Raise(row.popup, &button, Device::LocalPadDevice1);
        EXPECT_EQ(data.DisconnectionStatus, row.status);
        EXPECT_EQ(MultiplayerManager::Get().SkipBarrier(), row.skipsBarriers);
        RunFrames(1);
        EXPECT_EQ(App::M().Alerts().LoadingIcon().Visible(), row.isLoading);
        RunSeconds(1.0f);
        EXPECT_EQ(BootManager::GameFlow()->CurrentContextUid(), row.next);
        App::V().IndependentMV()->HideLoadingIcon(MultiplayerManager::kLoadingIconId);
    }
    data.DisconnectionStatus = Status::None;
    MultiplayerManager::Get().SetSkipBarrier(false);
}

// With the mouse the page turns are drawn as buttons without key caps: each says what it does, and a click turns.
TEST_F(Menus, TheLeaderboardsPageTurnsSayWhatTheyDoAndAreClicked) {
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eLeaderboardContext);
    MoveMouse({0.5f, 0.5f});
    RunSeconds(0.5f);
    const LeaderboardVariables& screen = *UIScreenFactory::LeaderboardViewInstance()->MenuVariables();
    const std::string first = screen.CurrentBoardTitle()->Text();
    for (const char* turn : {"PrevBoard", "NextBoard"}) {
        const engine::Node& prompt = *engine::FindNode(turn);
        const engine::Label& caption = *prompt.FindDescendant("Caption")->GetComponent<engine::Label>();
        EXPECT_TRUE(caption.GetNode().IsActiveInHierarchy()) << turn;
        EXPECT_FALSE(caption.Text().empty()) << turn;
    }
    probe::ClickNode(*this, "NextBoard");
    RunSeconds(0.5f);
    EXPECT_NE(screen.CurrentBoardTitle()->Text(), first);
}

TEST_F(Menus, OnlyTheFirstRowOfEachLeaderboardIsGold) {
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eLeaderboardContext);
    Press(Key::T);
    RunSeconds(0.5f);
    Press(Key::T);
    RunSeconds(0.5f);
    const LeaderboardVariables& screen = *UIScreenFactory::LeaderboardViewInstance()->MenuVariables();
    EXPECT_EQ(screen.CurrentBoardTitle()->Text(), "Around You");
    ASSERT_EQ(std::ssize(screen.Rows()), LeaderboardView::kNumberOfVisibleItems);
    const auto stripOf = [&screen](int row) {
        return screen.Rows()[row]->GetNode().Find("Strip")->GetComponent<engine::Widget>()->GetColor();
    };
    EXPECT_NE(stripOf(0), stripOf(1));
    EXPECT_EQ(stripOf(1), stripOf(14));

    Press(Key::Left);
    EXPECT_EQ(UIScreenFactory::LeaderboardViewInstance()->FocusedColumn(), eLeaderboardColumn::StatEra);
    Press(Key::Right);
    EXPECT_EQ(Selection(), "PlayRanked");
    BackToMainMenu();
}

// The friends' board has no first rank, so the row that showed the best player of the board before is emptied.
TEST_F(Menus, ARowLeftEmptyByANewBoardKeepsNoRecordOfTheOldOne) {
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eLeaderboardContext);
    const LeaderboardVariables& screen = *UIScreenFactory::LeaderboardViewInstance()->MenuVariables();
    ASSERT_TRUE(screen.Rows()[0]->Data());
    Press(Key::T);
    RunSeconds(0.5f);
    ASSERT_EQ(screen.CurrentBoardTitle()->Text(), "Friends");
    EXPECT_FALSE(screen.Rows()[0]->GetNode().IsActive());
    EXPECT_FALSE(screen.Rows()[0]->Data());
    EXPECT_EQ(screen.Rows()[1]->Data()->Rank, 1u);
}

// The service may know the user without a rank on a board (rank 0): his own row is then not drawn, neither empty
// nor with the record of the board shown before, and it comes back with the next board where he has a rank.
TEST_F(Menus, TheOwnRowOfAUserWithoutARankIsNotDrawn) {
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eLeaderboardContext);
    LeaderboardView& view = *UIScreenFactory::LeaderboardViewInstance();
    const LeaderboardRenderer& own = *view.MenuVariables()->CurrentPlayerRenderer();
    const auto label = [&own](const char* name) {
        return own.GetNode().Find(name)->GetComponent<engine::Label>()->Text();
    };
    const GenericLeaderboardBehavior::Page page(3, LeaderboardData{.Rank = 1, .GamerTag = "Mirela Okonjo"});
    const auto showBoard = [&](std::uint32_t ownRank) {
        view.SetCurrentPlayerData({.Rank = ownRank, .GamerTag = "Tavi Brennholt", .Wins = 7});
        view.SetLeaderboardMenu(page);
        RunFrames(1);
    };

    showBoard(6);
    ASSERT_TRUE(own.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(label("Rank"), "6");
    EXPECT_EQ(label("Name"), "Tavi Brennholt");

    showBoard(0);
    EXPECT_FALSE(own.GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(own.Data());
    EXPECT_EQ(label("Rank"), "");
    EXPECT_EQ(label("Name"), "");
    EXPECT_FALSE(own.GetNode().Find("Club")->IsActive());

    showBoard(2);
    EXPECT_TRUE(own.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(label("Rank"), "2");
    BackToMainMenu();
}

TEST_F(Menus, TheSecondPlayersPictureFromTheWebIsShownAndADamagedOneIsNot) {
    support::LoopbackServer server;
    const std::vector<std::uint8_t> png = engine::Image(8, 8, {1.0f, 0.0f, 0.0f, 1.0f}).EncodePng();
    server.Serve("/picture.png", std::string(png.begin(), png.end()));
    server.Serve("/damaged.png", "not a picture");
    probe::BootToMainMenu(*this);
    GamerInfoPanel& panel = *App::V().IndependentMV()->GamerTagHeader;
    const std::shared_ptr<engine::Texture> before = panel.Picture(1);

    const auto fetch = [this, &panel](const std::string& path) {
        const engine::RoutineHandle download = engine::StartRoutine(panel, panel.GetTextureFromURI(path));
        // The picture comes from a server on a thread of its own.
        support::RunUntilInRealTime(*this, [&download] { return !download.IsRunning(); }, "the download of " + path);
        RunFrames(2);
    };
    fetch(server.Url("/damaged.png"));
    EXPECT_EQ(panel.Picture(1), before);

    fetch(server.Url("/picture.png"));
    ASSERT_NE(panel.Picture(1), before);
    EXPECT_EQ(panel.Picture(1)->Pixels().Pixel(0, 0), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

// The session's second user takes the panel's second place, by name and with the picture that the platform brings
// him; once the session says that he has gone, the place is empty again and shows the default picture. Two people at
// the machine are shown side by side.
TEST_F(Menus, TheSecondUsersNameAndPictureComeAndGoWithTheSession) {
    probe::BootToMainMenu(*this);
    RunSeconds(1.0f);
    GamerInfoPanel& panel = *App::V().IndependentMV()->GamerTagHeader;
    const auto tag = [&panel](const char* name) -> const engine::Label& {
        return *panel.GetNode().FindDescendant(name)->GetComponent<engine::Label>();
    };
    const engine::Node& secondPicture = *panel.GetNode().FindDescendant("PictureP2");
    const std::shared_ptr<engine::Texture> defaultPicture = panel.Picture(1);
    ASSERT_NE(defaultPicture, nullptr);
    ASSERT_FALSE(tag("TagP2").GetNode().IsActive());
    const std::string mainName = tag("TagP1").Text();

    Session& session = Session::Current();
    User& guest = session.AddGuestUser(Device::LocalPadDevice2, "Ines Valcour");
    App::M().Device().SetSecondary(Device::LocalPadDevice2);
    session.ProfileCollection()->DispatchOnSecondaryUserChanged(guest.Profile());
    ASSERT_EQ(session.SecondaryUser(), &guest);
    EXPECT_EQ(tag("TagP1").Text(), mainName);
    EXPECT_TRUE(tag("TagP2").GetNode().IsActive());
    EXPECT_EQ(tag("TagP2").Text(), "Ines Valcour");

    panel.HideGamerInfo();
    RunSeconds(0.5f);
    panel.ShowGamerInfo();
    RunSeconds(0.5f);
    EXPECT_TRUE(secondPicture.IsActive()) << "two people at one machine";

    const auto picture = std::make_shared<engine::Texture>(engine::Image(8, 8, {0.0f, 0.0f, 1.0f, 1.0f}));
    panel.OnLoadedImageP2(picture);
    RunFrames(1);
    EXPECT_EQ(panel.Picture(1), picture);

    session.ProfileCollection()->DispatchOnSecondaryUserChanged(nullptr);
    EXPECT_FALSE(tag("TagP2").GetNode().IsActive());
    EXPECT_EQ(tag("TagP2").Text(), "");
    EXPECT_EQ(panel.Picture(1), defaultPicture);
    EXPECT_EQ(tag("TagP1").Text(), mainName);

    App::M().Device().SetSecondary(Device::Invalid);
    session.RemoveGuestUser(Device::LocalPadDevice2);
}

// Asked again to show or to hide while it is already on its way, the panel goes on from where it is: it neither
// flickers back to the start of its fade nor stops. Once shown, it does not fade in again.
TEST_F(Menus, ThePlayersPanelAskedTwiceToShowOrToHideGoesOnWithItsFade) {
    probe::BootToMainMenu(*this);
    RunSeconds(1.0f);
    GamerInfoPanel& panel = *App::V().IndependentMV()->GamerTagHeader;
    const engine::Widget& pill = *panel.GetNode().FindDescendant("Pill")->GetComponent<engine::Widget>();
    struct Case {
        const char* name;
        void (GamerInfoPanel::*ask)();
        float end;
    };
    for (const Case step :
         {Case{"hide", &GamerInfoPanel::HideGamerInfo, 0.0f}, Case{"show", &GamerInfoPanel::ShowGamerInfo, 1.0f}}) {
        SCOPED_TRACE(step.name);
        (panel.*step.ask)();
        RunSeconds(0.1f);
        const float halfway = pill.Alpha();
        ASSERT_GT(halfway, 0.0f);
        ASSERT_LT(halfway, 1.0f);
        (panel.*step.ask)();
        RunFrames(1);
        EXPECT_LT(std::abs(pill.Alpha() - step.end), std::abs(halfway - step.end)) << "on towards its end";
        RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(pill.Alpha(), step.end);
    }
    panel.ShowGamerInfo();
    RunFrames(1);
    EXPECT_FLOAT_EQ(pill.Alpha(), 1.0f) << "shown already, it does not fade in again";
}

// Leaving a match, the phase still says "in the game" for a while after the simulation has gone.
TEST_F(Menus, StartPressedOnTheWayOutOfAMatchReachesThePlayersPanelSafely) {
    probe::BootToMainMenu(*this);
    ASSERT_FALSE(SimulationManager::IsValid());
    const eGamePhase phase = GlobalData::Instance()->GamePhase;
    GlobalData::Instance()->GamePhase = eGamePhase::IN_GAME;
    Press(PadButton::Start);
    RunFrames(2);
    GlobalData::Instance()->GamePhase = phase;
}

TEST_F(Menus, ThePlayersNameShowsOnTheMenusAndStepsAsideForLongPromptsTheLoadingIconAndTheMatch) {
    probe::BootToMainMenu(*this);
    RunSeconds(1.0f);
    IndependantMenuView& overlay = *App::V().IndependentMV();
    const GamerInfoPanel& panel = *overlay.GamerTagHeader;
    const auto shown = [&panel] {
        const engine::Widget& pill = *panel.GetNode().FindDescendant("Pill")->GetComponent<engine::Widget>();
        return panel.GetComponent<engine::Widget>()->Alpha() * pill.Alpha();
    };
    EXPECT_FLOAT_EQ(shown(), 1.0f);
    const engine::Label& tag = *panel.GetNode().FindDescendant("TagP1")->GetComponent<engine::Label>();
    EXPECT_TRUE(tag.GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(tag.Text().empty());
    EXPECT_FALSE(panel.GetNode().FindDescendant("PictureP2")->IsActiveInHierarchy()) << "one player only";

    // The lineups' prompts reach the end of the bar.
    probe::JumpToScreen(*this, eManageGlobalRostersHubLineupsContext);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(shown(), 0.0f) << "over a screen's prompts";
    probe::JumpToScreen(*this, eTileMainMenuContext);
    RunSeconds(1.0f);
    ASSERT_FLOAT_EQ(shown(), 1.0f);

    overlay.ShowLoadingIcon("a save", IndependantMenuView::LoadingIconStatus::SAVING);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(shown(), 0.0f) << "under the loading icon";
    overlay.HideLoadingIcon("a save");
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(shown(), 1.0f);

    probe::ConfigureMatch({.innings = 1});
    BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eInGameSetupContext, {},
                                                      framework::Device::LocalPadDevice1);
    RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(shown(), 0.0f) << "over the match";
}

// The online opponent's name comes once the menus already show one player: it stands by a picture of its own and
// goes again, picture and all, back on the main menu.
TEST_F(Menus, TheOpponentsNameStandsByItsOwnPictureAndGoesWithIt) {
    probe::BootToMainMenu(*this);
    RunSeconds(1.0f);
    GamerInfoPanel& panel = *App::V().IndependentMV()->GamerTagHeader;
    const engine::Node& secondPicture = *panel.GetNode().FindDescendant("PictureP2");
    const engine::Node& secondTag = *panel.GetNode().FindDescendant("TagP2");
    ASSERT_FALSE(secondPicture.IsActiveInHierarchy());

    GameSetup::Current().OpponentGamerTag = "Slugger";
    panel.SetOpponentGamerTag();
    RunSeconds(0.5f);
    EXPECT_TRUE(secondTag.IsActiveInHierarchy());
    EXPECT_EQ(secondTag.GetComponent<engine::Label>()->Text(), "Slugger");
    EXPECT_TRUE(secondPicture.IsActiveInHierarchy()) << "the second name runs on from the first";
    ASSERT_NE(panel.Picture(1), nullptr);
    EXPECT_EQ(panel.Picture(1), panel.Picture(0)) << "the opponent has no picture of his own here";

    probe::JumpToScreen(*this, eTileMainMenuContext);
    RunSeconds(1.0f);
    EXPECT_FALSE(secondTag.IsActiveInHierarchy());
    EXPECT_FALSE(secondPicture.IsActiveInHierarchy());
}

// The start screen's offer to continue a match resets its file under the loading icon, until the file is written.
TEST_F(Menus, TheLoadingIconShowsWhileASavedMatchIsReset) {
    probe::BootToMainMenu(*this);
    GameProgress& progress = *Session::Current().MainUser()->GameProgress();
    progress.Exhibition()->EnableAutosave();
    const auto iconShown = [] { return App::M().Alerts().LoadingIcon().Visible(); };
    ASSERT_FALSE(iconShown());
    bool done = false;
    const engine::RoutineHandle work = engine::StartRoutine(
        progress, progress.ResetAutosaveGameAsync(eGameMode::Exhibition, [&done](AutosaveGameType&) { done = true; }));
    RunFrames(1);
    ASSERT_FALSE(done);
    EXPECT_TRUE(iconShown());
    support::RunUntilInRealTime(*this, [&work] { return !work.IsRunning(); }, "the saved match's file");
    EXPECT_TRUE(done);
    RunUntil([&iconShown] { return !iconShown(); }, "the loading icon taken down");
}

// The screens that wait for the session may show their own icon when they hear of it. The way back to the start
// screen ends the session, and the start screen begins it anew.
TEST_F(Menus, TheLoadingIconIsGoneBeforeAnyoneHearsThatTheSessionIsReady) {
    probe::BootToMainMenu(*this);
    App::V().IndependentMV()->ShowLoadingIcon("a load", IndependantMenuView::LoadingIconStatus::LOADING);
    RunFrames(1);
    ASSERT_TRUE(App::M().Alerts().LoadingIcon().Visible());
    engine::Trackable listener;
    std::optional<bool> shownWhenHeard;
    Session::Current().OnReady.Add(&listener,
                                   [&shownWhenHeard] { shownWhenHeard = App::M().Alerts().LoadingIcon().Visible(); });

    Utils::GoToStartMenu(BootManager::Instance()->GameContextSystem());
    probe::WaitForScreen(*this, eStartMenuContext);
    ASSERT_TRUE(shownWhenHeard.has_value()) << "the session became ready again";
    EXPECT_FALSE(*shownWhenHeard);
}

TEST_F(Menus, TheLeaderboardsLockWhileItLoadsShowsTheOverlaysLoadingIconUntilItIsLifted) {
    probe::BootToMainMenu(*this);
    ASSERT_FALSE(App::M().Alerts().LoadingIcon().Visible());
    Leaderboard::DisableInputForLoading(true);
    RunFrames(1);
    EXPECT_TRUE(App::M().Alerts().LoadingIcon().Visible());
    Leaderboard::DisableInputForLoading(false);
    // The icon stays up for its least time, then goes.
    RunUntil([] { return !App::M().Alerts().LoadingIcon().Visible(); }, "the loading icon to go",
             5 * probe::kFramesPerSecond);
}

TEST_F(Menus, TheCreditsRollToTheirEndAndGoBack) {
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eCreditsContext);
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

// The stick reports a change of its direction; another report of the same hold, as when the pad's cross and the
// stick point the same way, must not add a step, and the steps of a hold end once it is let go.
TEST_F(Menus, TheCreditsScrollOnceAStepWhileTheStickIsHeld) {
    probe::BootToMainMenu(*this);
    OpenSettings();
    probe::ClickNode(*this, "Credits");
    RunSeconds(0.5f);
    CreditsVariables& credits = *engine::FindComponent<CreditsVariables>();
    const engine::ProgressBar& bar =
        *credits.GetNode().FindDescendant("ScrollBar")->GetComponent<engine::ProgressBar>();
    const Device device = credits.Controller()->UserDevice();
    const auto push = [&](UIInputState state) {
        credits.HandleDirectionalInput(nullptr, device, UIInputType::ANALOG_VERTICAL, state);
    };

    const float start = bar.Value();
    push(UIInputState::DOWN);
    const float firstStep = bar.Value() - start;
    ASSERT_GT(firstStep, 0.0f);
    push(UIInputState::DOWN);
    EXPECT_FLOAT_EQ(bar.Value() - start, firstStep) << "the same hold reported again";

    RunSeconds(0.2f);
    const float held = bar.Value();
    EXPECT_GT(held, start + firstStep) << "a held stick keeps scrolling";
    push(UIInputState::NONE);
    RunSeconds(0.2f);
    EXPECT_LE(bar.Value(), held + firstStep + 0.0001f) << "at most one more step after letting go";
}

TEST(LeaderboardRow, ShowsRatesOnlyWhenTheyMeanSomething) {
    using Texts = std::vector<std::string>;
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    const std::pair<LeaderboardData, Texts> kCases[] = {
        {{.Wins = 6, .Losses = 4, .AtBats = 9, .AVG = 0.3, .ERA = 2.0}, {"6", "0", "0", "--", "--", "--"}},
        {{.Wins = 6, .Losses = 5, .AtBats = 9, .AVG = 0.2999, .SluggingPer = 1.00005, .ERA = 2.5},
         {"6", "0", "0", ".300", "1.00", "2.50"}},
        {{.Wins = 11, .AVG = -1.0, .SluggingPer = 0.5, .ERA = kEndless}, {"11", "0", "0", "--", "--", "INF"}},
        {{.Wins = 11, .AtBats = 4, .AVG = 1.0, .SluggingPer = 1.5, .ERA = 0.0},
         {"11", "0", "0", "1.00", "1.500", "0.00"}},
        {{.Wins = 11, .AtBats = 3, .AVG = 0.0, .SluggingPer = kEndless, .ERA = -kEndless},
         {"11", "0", "0", ".000", "INF", "--"}},
    };
    for (const auto& [row, texts] : kCases) {
        EXPECT_EQ(LeaderboardRenderer::LimitedStats(row), texts);
    }
}

}  // namespace
}  // namespace game
