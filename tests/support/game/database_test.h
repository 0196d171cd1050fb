#pragma once

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/save/session.h"
#include "support/engine_test.h"

namespace support {

/// A run with the shipped database and the session of users, but no screens.
class DatabaseTest : public EngineTest {
protected:
    DatabaseTest() { CreateManagers(); }

    static game::SimulationDataManager& Database() { return *game::SimulationDataManager::Instance(); }
    static game::PlayerDataManager& Players() { return *game::PlayerDataManager::Instance(); }
    static game::User& MainUser() { return *game::Session::Current().MainUser(); }

    /// Returns once every file has been read and any active roster is in place.
    void SignIn() {
        game::Session::Current().RetrieveProfiles(framework::Device::LocalPadDevice1);
        RunUntil([] { return game::Session::Current().IsReady(); }, "the session");
        RunFrames(kFramesForFileWork);
    }

    void RestartAndSignIn() {
        Restart();
        CreateManagers();
        SignIn();
    }

    static constexpr int kFramesForFileWork = 8;

private:
    /// The database as the game boots it.
    static void CreateManagers() {
        engine::CreateNode("Managers")->AddComponent<game::GlobalData>();
        engine::InstantiateTemplate("boot/database.json");
    }
};

}  // namespace support

using support::DatabaseTest;
