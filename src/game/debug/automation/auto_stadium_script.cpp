#include "game/debug/automation/auto_stadium_script.h"

#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/match/setup/game_setup.h"

namespace game {
namespace {

/// A nudge that moves the club list one entry down.
constexpr float kNextClubNudge = -1.0f;

}  // namespace

ENGINE_TYPE(AutoStadiumScript, BaseAutomationScript) {}

int AutoStadiumScript::TotalNumberOfTeams() {
    // The exhibition's club list, special teams included: walking all of it reaches every park.
    return static_cast<int>(eTeamExtension::GetAllTeamsOrdered().size());
}

engine::Routine AutoStadiumScript::Run() {
    InitControls();
    Log("Auto Stadium Script Start");
    co_await CloseDebugMenu();
    co_await SelectNextTeamAndGoToGame();
    co_await GoToMainMenu();
    ScriptCompleted(true);
}

engine::Routine AutoStadiumScript::SelectNextTeamAndGoToGame() {
    // The clubs are known once the league's database has been read.
    co_await engine::Until([] { return SimulationDataManager::IsValid(); });
    const int visits = TotalNumberOfTeams();
    for (int visit = 0; visit < visits; ++visit) {
        co_await GoToMainMenu();
        co_await EnterTeamSelectScreen();
        // The user's club plays at home, and is the one `visit` entries down the list.
        PressButton(UI_LeftBumper);
        co_await engine::RealSeconds(3.0f);
        for (int nudge = 0; nudge < visit; ++nudge) {
            PressAxis(DPad_Vertical, kNextClubNudge);
            co_await engine::RealSeconds(2.5f);
        }
        PressButton(UI_Select);
        co_await engine::RealSeconds(2.0f);
        SetTeamStrings();
        PressConfirm();
        co_await engine::RealSeconds(5.0f);
        PressConfirm();
        co_await engine::RealSeconds(5.0f);
        PressConfirm();
        co_await engine::RealSeconds(5.0f);
        AwaitMatchSetup();
        co_await WaitForBackEndToLoad();
        Log("Now in the Back End. Soak for 10 seconds");
        // The match opens on a view of the whole park.
        co_await engine::RealSeconds(kPictureSeconds);
        WriteStadiumPicture();
        co_await engine::RealSeconds(kSoakSeconds - kPictureSeconds);
    }
}

void AutoStadiumScript::WriteStadiumPicture() {
    engine::Graphics& graphics = engine::Global<engine::Graphics>();
    if (!graphics.IsOpen()) {
        return;
    }
    const eTeam park = GameSetup::Current().CurrentStadiumTeam();
    const engine::Path folder = engine::UserFolder() / kPicturesFolder;
    std::filesystem::create_directories(folder);
    const engine::Path file = folder / (engine::EnumName(park) + ".png");
    engine::WriteFile(file, graphics.Screenshot().EncodePng());
    Log("Automation :: the park of {} is pictured in {}", engine::EnumName(park), file.string());
}

}  // namespace game
