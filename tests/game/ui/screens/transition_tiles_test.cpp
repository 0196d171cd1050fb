#include <string>

#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/data/teams/team_extension.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_level.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/season.h"
#include "game/season/season_state.h"
#include "game/season/standings/game_result.h"
#include "game/season/standings/win_loss_record.h"
#include "game/ui/screens/season_hub/season_tile_helpers.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "game/ui/screens/season_transition/franchise_tile_transition_states.h"
#include "game/ui/screens/season_transition/postseason_tile_transition_states.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;
using TransitionTiles = DatabaseTest;

constexpr eTeam kUserClub{7};

engine::Label* AddLabel(engine::Node& tile, std::string_view name) {
    return engine::CreateNode(std::string(name), &tile)->AddComponent<engine::Label>();
}

template <class Tile>
void Bind(Tile& tile, std::string_view field, engine::Label* label) {
    engine::Reflected::Of(tile).FindField(field).Set(engine::Ref<engine::Label>(label));
}

std::string ScoreLine(eTeam visitors, int left, int right, eTeam home) {
    return eTeamExtension::GetCodeName(visitors) + " " + std::to_string(left) + "-" + std::to_string(right) + " " +
           eTeamExtension::GetCodeName(home);
}

TEST_F(TransitionTiles, ASeriesScoreNamesTheClubWithoutHomeFieldFirstAndAWildCardShowsItsOneGamesRuns) {
    engine::Label* label = AddLabel(*engine::CreateNode("Tile"), "Score");

    PostseasonSeries wildCard(eLeague::American, ePostseasonLevel::WildCardSeries, 0);
    wildCard.SetHomeFieldAdvantageTeam(eTeam::KNG);
    wildCard.SetOtherTeam(eTeam::SOL);
    wildCard.ApplyGameResult(GameResult(false, 2, 5, false), -1, -1, -1);
    FranchiseTile_TransitionStates::SetRightScore(label, &wildCard);
    EXPECT_EQ(label->Text(), ScoreLine(eTeam::SOL, 5, 2, eTeam::KNG)) << "the visitors' runs, then the home club's";

    // The first two games are at the home-field club's park, the third at the other's: each home club wins.
    PostseasonSeries division(eLeague::American, ePostseasonLevel::DivisionSeries, 0);
    division.SetHomeFieldAdvantageTeam(eTeam::KNG);
    division.SetOtherTeam(eTeam::SOL);
    for (int game = 0; game < 3; ++game) {
        division.ApplyGameResult(GameResult(true, 6, 1, false), -1, -1, -1);
    }
    ASSERT_EQ(division.GetWins(eTeam::KNG), 2);
    FranchiseTile_TransitionStates::SetRightScore(label, &division);
    EXPECT_EQ(label->Text(), ScoreLine(eTeam::SOL, 1, 2, eTeam::KNG)) << "series wins, not runs";

    FranchiseTile_TransitionStates::SetRightScore(label, nullptr);
    EXPECT_EQ(label->Text(), "");
    FranchiseTile_TransitionStates::SetRightScore(nullptr, &division);
}

TEST_F(TransitionTiles, BothTilesHideOutsideTheTransitionStates) {
    SignIn();
    engine::Node& franchiseNode = *engine::CreateNode("FranchiseTile");
    auto* franchiseTile = franchiseNode.AddComponent<FranchiseTile_TransitionStates>();
    engine::Node& postseasonNode = *engine::CreateNode("PostseasonTile");
    auto* postseasonTile = postseasonNode.AddComponent<PostSeasonTile_TransitionStates>();
    for (const eSeasonState state : {eSeasonState::NotInProgress, eSeasonState::InSeason, eSeasonState::InSeasonMidGame,
                                     eSeasonState::InPostSeason, eSeasonState::InPostSeasonMidGame}) {
        franchiseNode.SetActive(true);
        postseasonNode.SetActive(true);
        franchiseTile->SetState(eGameMode::Franchise, state);
        postseasonTile->SetState(state);
        EXPECT_FALSE(franchiseNode.IsActive()) << engine::EnumName(state);
        EXPECT_FALSE(postseasonNode.IsActive()) << engine::EnumName(state);
    }
}

class FranchiseTransitionTile : public FranchiseTest {
protected:
    FranchiseTransitionTile() {
        engine::Node& node = *engine::CreateNode("Tile");
        subTitle = AddLabel(node, "SubTitle");
        rightScore = AddLabel(node, "RightScore");
        tile = node.AddComponent<FranchiseTile_TransitionStates>();
        Bind(*tile, "SubTitle", subTitle);
        Bind(*tile, "RightScore", rightScore);
    }

    /// A short season that the user's club won every game of, just finished.
    void FinishASeasonWonThroughout() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never),
            "the start");
        while (FranchiseYear::State() == eSeasonState::InSeason) {
            Run(FranchiseYear::Advance(eSaving::Never), "a game of the season");
        }
        ASSERT_EQ(FranchiseYear::State(), eSeasonState::SeasonFinished);
        WinLossRecord& record = TheSeason().GetWinLossRecord(kUserClub);
        const int played = record.GamesPlayed();
        record = WinLossRecord();
        record.SetWins(played);
    }

    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    FranchiseTile_TransitionStates* tile = nullptr;
    engine::Label* subTitle = nullptr;
    engine::Label* rightScore = nullptr;
};

TEST_F(FranchiseTransitionTile, TellsADivisionChampionOfThePlayoffsAndALoserOfTheSeriesThatPutHimOut) {
    ASSERT_NO_FATAL_FAILURE(FinishASeasonWonThroughout());
    bool wildCard = true;
    ASSERT_TRUE(TheSeason().UserWillAdvanceToPostseason(wildCard));
    ASSERT_FALSE(wildCard);
    tile->SetState(eGameMode::Franchise, eSeasonState::SeasonFinished);
    EXPECT_TRUE(tile->GetNode().IsActive());
    const bool isNational = eTeamExtension::GetLeague(kUserClub) == eLeague::National;
    EXPECT_EQ(subTitle->Text(), TileText("AdvancingToPlayoffsYearLeagueDivisionChampion", TheSeason().CurrentYear(),
                                         engine::Localize(isNational ? "SeasonStandingNationalDivisionPrefix"
                                                                     : "SeasonStandingAmericanDivisionPrefix"),
                                         DivisionName(eTeamExtension::GetDivision(kUserClub), " ")));
    EXPECT_EQ(rightScore->Text(), "");

    Run(FranchiseYear::Advance(eSaving::Never), "the set-up of the postseason");
    const Postseason& postseason = *TheSeason().Postseason();
    for (int game = 0; game < 3; ++game) {
        // The user's club loses each game.
        const bool homeWins = postseason.HomeTeam() != kUserClub;
        TheSeason().ApplyUserGameResult(LWGameScore(homeWins ? 4 : 2, homeWins ? 2 : 4, false), -1, -1, -1);
    }
    ASSERT_TRUE(postseason.IsUserEliminated());
    tile->SetState(eGameMode::Franchise, eSeasonState::PostSeasonEliminated);
    EXPECT_TRUE(tile->GetNode().IsActive());
    const auto series = postseason.GetUserSeries();
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(subTitle->Text(),
              TileText("EliminatedSeries", SeasonTile_TwoLogo::GetSeriesString(series->League(), series->Level())));
    EXPECT_EQ(rightScore->Text(),
              ScoreLine(series->OtherTeam(), series->GetWins(series->OtherTeam()),
                        series->GetWins(series->HomeFieldAdvantageTeam()), series->HomeFieldAdvantageTeam()));

    tile->SetState(eGameMode::Franchise, eSeasonState::InPostSeason);
    EXPECT_FALSE(tile->GetNode().IsActive());
}

}  // namespace
}  // namespace game
