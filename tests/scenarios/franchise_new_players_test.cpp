#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/global.h"
#include "engine/render/screen.h"

#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/data/player_data_manager.h"
#include "game/data/teams/zarvo_team.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/save/zarvo_roster.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_view.h"
#include "game/ui/screens/rosters/roster_editor_component.h"
#include "game/ui/screens/season_transition/franchise_import_new_players.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

/// A franchise's lineups, a downloaded roster with players that the franchise lacks, and the pages that take them in.
class FranchiseNewPlayers : public ScenarioTest {
protected:
    static Franchise& TheFranchise() { return *Session::Current().MainUser()->GameProgress()->Franchise(); }
    static ManageRostersHubLineupsView& Lineups() {
        return *UIScreenFactory::Get<ManageRostersHubLineupsView>(UIScreenID::eManageRostersFranchiseLineups);
    }
    template <class Page>
    static Page* TheOnly() {
        const auto pages = engine::FindComponents<Page>();
        return pages.size() == 1 ? pages.front() : nullptr;
    }

    /// A newer roster than the franchise's, and a reserve of another club whom the franchise no longer has: the
    /// download lists him, so he is new to it.
    int StartWithANewPlayer() {
        Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
        GameProgress& progress = *Session::Current().MainUser()->GameProgress();
        progress.LocalRosterVersions()[GameProgress::kStandardRosterVersionIndex] = franchise.ActiveRosterVersion + 1;
        std::vector<int>& reserves = franchise.ActiveRoster->TeamList()->at(engine::ToInt(_club))->ReservePlayers();
        EXPECT_FALSE(reserves.empty());
        const int newcomer = reserves.back();
        reserves.pop_back();
        return newcomer;
    }

    void OpenLineups() {
        probe::JumpToScreen(*this, eManageGlobalRostersFranchiseLineupsContext);
        RunUntil([] { return Lineups().IsDataLoaded() && Lineups().IsIntroAnimFinished(); }, "the lineups' rosters");
        RunSeconds(1.0f);
    }

    /// The lineups' import, new players only.
    void AskForTheNewPlayers() {
        Press(Key::Q);
        RunUntil([] { return App::M().Popup().open(); }, "the question what to import");
        RunSeconds(0.5f);
        Press(Key::Enter);
        RunUntil([] { return TheOnly<FranchiseImportNewPlayerOptionsVariables>() != nullptr; }, "the choices");
    }

    /// With ZARVO_SHOTS, the screen at the two sizes that its look is judged at.
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("ZARVO_SHOTS");
        if (folder == nullptr) {
            return;
        }
        OpenRenderer();
        for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
            engine::Global<engine::Screen>().ReportSize(width, height);
            RunFrames(20);
            SaveScreenshot(engine::Path(folder) /
                           (name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
        }
    }

    eTeam _club = eTeam::KNG;
};

TEST_F(FranchiseNewPlayers, TheNewPlayersAreLookedAtThenJoinTheirClubsReservesAndTheLineupsComeBack) {
    const int newcomer = StartWithANewPlayer();
    OpenLineups();
    Shoot("lineups_with_import");
    AskForTheNewPlayers();
    EXPECT_FALSE(Lineups().UIObject()->IsActive());

    // The press that opened the page does not choose: input waits half a second.
    Press(Key::Escape);
    EXPECT_NE(TheOnly<FranchiseImportNewPlayerOptionsVariables>(), nullptr);
    RunSeconds(0.6f);
    Shoot("import_choices");

    const eRosterType rosterType = PlayerDataManager::Instance()->RosterType();
    Press(Key::C);
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerListPrefabVariables>() != nullptr; }, "the new players");
    RunSeconds(0.6f);
    Shoot("import_new_players");
    auto* list = TheOnly<FranchiseImportNewPlayerListPrefabVariables>();
    EXPECT_EQ(PlayerDataManager::Instance()->RosterType(), eRosterType::Current);
    const auto& entries = list->Entries();
    const auto listed = std::ranges::find_if(
        entries, [newcomer](const PlayerStatData& entry) { return entry.PlayerDataObj->Id() == newcomer; });
    ASSERT_NE(listed, entries.end());
    EXPECT_EQ(listed->PlayerTeam, _club);
    EXPECT_EQ(list->Side()._rowList.size(), entries.size());
    Press(Key::Down);
    EXPECT_EQ(list->HighlightedRowIndex(), entries.size() > 1 ? 1 : 0);

    // Back from the list: the choices again, and the franchise's own players in the lookups.
    Press(Key::Escape);
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerOptionsVariables>() != nullptr; }, "the choices again");
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerListPrefabVariables>() == nullptr; }, "the list to go");
    EXPECT_EQ(PlayerDataManager::Instance()->RosterType(), rosterType);
    EXPECT_EQ(PlayerDataManager::Instance()->DataSource(), eDataSource::Franchise);
    RunSeconds(0.6f);

    // Right and left pick the second and the first choice; the first puts each into his club's reserves.
    Press(Key::Right);
    Press(Key::Left);
    Press(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the word that the import is done");
    const auto& reserves = TheFranchise().ActiveRoster->TeamList()->at(engine::ToInt(_club))->ReservePlayers();
    EXPECT_NE(std::ranges::find(reserves, newcomer), reserves.end());
    EXPECT_EQ(TheFranchise().ActiveRosterVersion,
              Session::Current().MainUser()->GameProgress()->GetStandardLocalRosterVersion());
    EXPECT_FALSE(TheFranchise().GetNewPlayerListFromUpdatedRosters());
    RunSeconds(0.5f);
    Press(Key::Enter);
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerOptionsVariables>() == nullptr; }, "the choices to go");
    EXPECT_TRUE(Lineups().UIObject()->IsActive());
    EXPECT_EQ(Observe("context"), std::to_string(engine::ToInt(eManageGlobalRostersFranchiseLineupsContext)));
}

TEST_F(FranchiseNewPlayers, FreeAgencyTakesEveryNewPlayerAndBackLeavesTheFranchiseAsItWas) {
    const int newcomer = StartWithANewPlayer();
    OpenLineups();
    AskForTheNewPlayers();
    RunSeconds(0.6f);
    // Back changes nothing.
    Press(Key::Escape);
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerOptionsVariables>() == nullptr; }, "the choices to go");
    EXPECT_TRUE(Lineups().UIObject()->IsActive());
    ASSERT_TRUE(TheFranchise().GetNewPlayerListFromUpdatedRosters());

    AskForTheNewPlayers();
    RunSeconds(0.6f);
    Press(Key::Right);
    Press(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the word that the import is done");
    const auto& freeAgents = TheFranchise().FreeAgentPlayers();
    EXPECT_NE(std::ranges::find(freeAgents, newcomer), freeAgents.end());
    const auto& reserves = TheFranchise().ActiveRoster->TeamList()->at(engine::ToInt(_club))->ReservePlayers();
    EXPECT_EQ(std::ranges::find(reserves, newcomer), reserves.end());
    RunSeconds(0.5f);
    Press(Key::Enter);
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerOptionsVariables>() == nullptr; }, "the choices to go");
    EXPECT_TRUE(Lineups().UIObject()->IsActive());
}

}  // namespace
}  // namespace game
