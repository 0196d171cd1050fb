#pragma once

#include "engine/assets/template.h"
#include "engine/core/routine.h"
#include "game/boot/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/save/session.h"
#include "game/season/franchise.h"
#include "support/engine_test.h"

namespace support {

/// The database as the game boots it, a signed-in main user, and no screens: where seasons are simulated.
class FranchiseTest : public EngineTest {
protected:
    FranchiseTest() { CreateManagers(); }

    static game::SimulationDataManager& Database() { return *game::SimulationDataManager::Instance(); }
    static game::PlayerDataManager& Players() { return *game::PlayerDataManager::Instance(); }
    static game::User& MainUser() { return *game::Session::Current().MainUser(); }
    static game::Franchise& TheFranchise() { return *MainUser().FranchiseCoreData(); }

    void SignIn() {
        game::Session::Current().RetrieveProfiles(framework::Device::LocalPadDevice1);
        RunUntil([] { return game::Session::Current().IsReady(); }, "the session");
        RunFrames(kFramesForFileWork);
    }

    /// Quits, boots again over the same player's folder and waits for the files.
    void RestartAndSignIn() {
        Restart();
        CreateManagers();
        SignIn();
    }

    /// Runs a routine of the seasons on their host to its end.
    void Run(engine::Routine routine, const std::string& goal, int frameLimit = kFramesForAFranchiseYear) {
        const engine::RoutineHandle handle = engine::StartRoutine(Database(), std::move(routine));
        RunUntil([&] { return !handle.IsRunning(); }, goal, frameLimit);
    }

    /// Lets the files that were asked for be written.
    void FinishSaving() { RunFrames(kFramesForFileWork); }

    static constexpr int kFramesForFileWork = 8;
    // A day of the season and a game of the postseason take a frame each; a year has fewer than 300 of them.
    static constexpr int kFramesForAFranchiseYear = 2000;

private:
    static void CreateManagers() {
        engine::Node* node = engine::CreateNode("Managers");
        node->AddComponent<game::GlobalData>();
        engine::InstantiateTemplate("boot/database.json");
    }
};

}  // namespace support

using support::FranchiseTest;
