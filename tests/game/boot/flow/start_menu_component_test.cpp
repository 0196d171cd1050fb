#include <memory>
#include <optional>

#include "engine/core/data/enum.h"
#include "engine/core/global.h"
#include "engine/core/time/date_time.h"
#include "game/boot/flow/start_menu_context.h"
#include "game/match/setup/game_setup.h"
#include "game/save/autosave_game_type.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

constexpr eTeam kUserClub{14};

/// A signed-in user with a franchise and a postseason under way, so that each of the three modes may hold a saved
/// match that can still be continued.
class LatestGameInProgress : public FranchiseTest {
protected:
    LatestGameInProgress() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub},
                                    FranchiseYear::eSaving::Never),
            "the franchise");
        GameSetup::Current().SetGameMode(eGameMode::Postseason);
        Postseason& postseason = *Progress().StandalonePostseason();
        postseason.Clear();
        Run(postseason.SetupRandom(kUserClub, kFullRosterSize, eRosterType::Original), "the draw of the bracket");
    }

    ~LatestGameInProgress() override { engine::Global<engine::Calendar>().start.reset(); }

    static GameProgress& Progress() { return *MainUser().GameProgress(); }

    /// Minutes after the same moment, or none for a mode without a saved match.
    static void Save(AutosaveGameType& record, std::optional<int> minute) {
        if (!minute) {
            record.UpdateSaveTime(false);
            return;
        }
        engine::Global<engine::Calendar>().start = engine::DateTime(2019, 7, 4, 19, 5).AddMinutes(*minute);
        record.UpdateSaveTime(true);
    }
};

// The match saved last is offered; of two saved at the same moment, the exhibition goes before the franchise and the
// franchise before the postseason.
TEST_F(LatestGameInProgress, TheMatchSavedLastIsOfferedAndATieGoesToTheExhibitionThenTheFranchise) {
    struct Case {
        std::optional<int> exhibition;
        std::optional<int> franchise;
        std::optional<int> postseason;
        eGameMode offered;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, eGameMode::None},
        {0, std::nullopt, std::nullopt, eGameMode::Exhibition},
        {0, 0, std::nullopt, eGameMode::Exhibition},
        {0, 5, std::nullopt, eGameMode::Franchise},
        {5, 0, 5, eGameMode::Exhibition},
        {std::nullopt, 5, 5, eGameMode::Franchise},
        {0, 5, 10, eGameMode::Postseason},
        {std::nullopt, std::nullopt, 0, eGameMode::Postseason},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.exhibition.value_or(-1) << " " << one.franchise.value_or(-1) << " "
                                        << one.postseason.value_or(-1));
        Save(*Progress().Exhibition(), one.exhibition);
        Save(*Progress().Franchise(), one.franchise);
        Save(*Progress().StandalonePostseason(), one.postseason);
        EXPECT_EQ(engine::EnumName(StartMenuComponent::FindLatestGameInProgress(Progress())),
                  engine::EnumName(one.offered));
    }
}

// A postseason begun anew and given up leaves its saved match behind, but that match belongs to nothing any more.
TEST_F(LatestGameInProgress, TheSavedMatchOfAPostseasonThatIsGoneIsNotOffered) {
    Save(*Progress().Exhibition(), 0);
    Save(*Progress().StandalonePostseason(), 10);
    Progress().StandalonePostseason()->Clear();
    EXPECT_EQ(engine::EnumName(StartMenuComponent::FindLatestGameInProgress(Progress())),
              engine::EnumName(eGameMode::Exhibition));
}

}  // namespace
}  // namespace game
