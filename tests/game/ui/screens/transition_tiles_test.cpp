/*
 * Checks the season tiles shown between the stages of a franchise or a postseason: their text,
 * their scores and whether they are seen at all. Tiles and labels are made in code and joined by
 * Bind and AddImage, which set the tile's fields by name; SetState then draws the tile for a given
 * state. The states are reached by really playing: a helper runs a short season through
 * FranchiseYear::Advance, and the stand-alone postseason is simulated game by game. The order
 * matters, as the tile reads the season, the series and the loaded texts at the moment it draws.
 */
#include <string>

#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team_extension.h"
#include "game/localization/localization_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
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
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"
#include "game/ui/screens/season_transition/franchise_tile_transition_states.h"
#include "game/ui/screens/season_transition/postseason_tile_transition_states.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;
using TransitionTiles = DatabaseTest;

constexpr eTeam kUserClub{7};

// The node is named as the caller asks and hangs below the tile; that alone does not tie it to the
// tile, which takes a call of Bind.
engine::Label* AddLabel(engine::Node& tile, std::string_view name) {
    return engine::CreateNode(std::string(name), &tile)->AddComponent<engine::Label>();
}

// Sets the field through reflection, so the text has to match the field's reflected name exactly.
template <class Tile>
void Bind(Tile& tile, std::string_view field, engine::Label* label) {
    engine::Reflected::Of(tile).FindField(field).Set(engine::Ref<engine::Label>(label));
}

/// The game's English texts for the length of a test, so that the numbers written into them can be read back.
struct EnglishTexts {
    EnglishTexts() {
        engine::TextTable::Get().Load("English",
                                      LocalizationManager::ReadLanguageFile(SystemLanguage::English).value());
    }
    // Replaces the loaded texts when the guard goes out of scope, so that the English does not
    // carry over into the tests that follow.
    ~EnglishTexts() { engine::TextTable::Get().Load("", ""); }
    // A copy would run the destructor as well and take the texts away while the first guard still
    // needs them.
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;
};

// Makes a sprite in a node named after the field and binds it there. The reference is made for the
// base type Graphic, not for Sprite, and the caller gets the same base pointer to check whether
// the image is shown.
template <class Tile>
engine::Graphic* AddImage(Tile& tile, std::string_view field) {
    engine::Graphic* image =
        engine::CreateNode(std::string(field), &tile.GetNode())->template AddComponent<engine::Sprite>();
    engine::Reflected::Of(tile).FindField(field).Set(engine::Ref<engine::Graphic>(image));
    return image;
}

// Builds the expected line with the visitors on the left: codes AAA and BBB with 5 and 2 give "AAA
// 5-2 BBB". The order of the parameters follows the line as it is read.
std::string ScoreLine(eTeam visitors, int left, int right, eTeam home) {
    return eTeamExtension::GetCodeName(visitors) + " " + std::to_string(left) + "-" + std::to_string(right) + " " +
           eTeamExtension::GetCodeName(home);
}

TEST_F(TransitionTiles, ASeriesScoreNamesTheClubWithoutHomeFieldFirstAndAWildCardShowsItsOneGamesRuns) {
    engine::Label* label = AddLabel(*engine::CreateNode("Tile"), "Score");

    PostseasonSeries wildCard(eLeague::American, ePostseasonLevel::WildCardSeries, 0);
    wildCard.SetHomeFieldAdvantageTeam(eTeam::KNG);
    wildCard.SetOtherTeam(eTeam::SOL);
    // The home club's runs come first in the result: 2 for KNG and 5 for SOL. The line names the
    // visitors first, so it reads 5-2.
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

    // Without a series the label is emptied, so an earlier score does not stay behind.
    FranchiseTile_TransitionStates::SetRightScore(label, nullptr);
    EXPECT_EQ(label->Text(), "");
    // A tile may lack this label, so the call has to return without touching it; reaching the end
    // of the test is the check.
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
        // Shown again on each pass because the pass before hid both nodes. Otherwise a SetState
        // that did nothing would pass from the second state on.
        franchiseNode.SetActive(true);
        postseasonNode.SetActive(true);
        franchiseTile->SetState(eGameMode::Franchise, state);
        postseasonTile->SetState(state);
        EXPECT_FALSE(franchiseNode.IsActive()) << engine::EnumName(state);
        EXPECT_FALSE(postseasonNode.IsActive()) << engine::EnumName(state);
    }
}

// Builds a franchise tile with only its subtitle and right score bound. The other fields stay
// unset, and a test that looks at one binds it before calling SetState.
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
        // Nothing is saved at any stage, so the played season exists only in memory.
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never),
            "the start");
        // Plays on until the state leaves InSeason, whatever number of games the short season has.
        while (FranchiseYear::State() == eSeasonState::InSeason) {
            Run(FranchiseYear::Advance(eSaving::Never), "a game of the season");
        }
        // A failed assertion here leaves only this helper. That is why the tests call it inside
        // ASSERT_NO_FATAL_FAILURE, which then ends the test too.
        ASSERT_EQ(FranchiseYear::State(), eSeasonState::SeasonFinished);
        WinLossRecord& record = TheSeason().GetWinLossRecord(kUserClub);
        // The number of games is read before the record is reset. A club that went 6-4 becomes
        // 10-0, which puts it on top of its division however the simulated games went. The record
        // is a reference, so the season itself is changed.
        const int played = record.GamesPlayed();
        record = WinLossRecord();
        record.SetWins(played);
    }

    // Looks the season up at each call and needs the franchise to have a current one, so it is
    // used only after the start of a franchise.
    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    FranchiseTile_TransitionStates* tile = nullptr;
    engine::Label* subTitle = nullptr;
    engine::Label* rightScore = nullptr;
};

TEST_F(FranchiseTransitionTile, TellsADivisionChampionOfThePlayoffsAndALoserOfTheSeriesThatPutHimOut) {
    ASSERT_NO_FATAL_FAILURE(FinishASeasonWonThroughout());
    // Starts as true so that the false asserted below must have been written by the call: the club
    // goes through as a division champion, not as a wild card.
    bool wildCard = true;
    ASSERT_TRUE(TheSeason().UserWillAdvanceToPostseason(wildCard));
    ASSERT_FALSE(wildCard);
    tile->SetState(eGameMode::Franchise, eSeasonState::SeasonFinished);
    EXPECT_TRUE(tile->GetNode().IsActive());
    const bool isNational = eTeamExtension::GetLeague(kUserClub) == eLeague::National;
    // The expected line is put together from the same localized pieces, with the league's prefix
    // chosen by the club's own league, so the test does not depend on which league that is.
    EXPECT_EQ(subTitle->Text(), TileText("AdvancingToPlayoffsYearLeagueDivisionChampion", TheSeason().CurrentYear(),
                                         engine::Localize(isNational ? "SeasonStandingNationalDivisionPrefix"
                                                                     : "SeasonStandingAmericanDivisionPrefix"),
                                         DivisionName(eTeamExtension::GetDivision(kUserClub), " ")));
    EXPECT_EQ(rightScore->Text(), "");

    // Advancing from a finished season draws up the postseason, which has to exist before its user
    // series can be played.
    Run(FranchiseYear::Advance(eSaving::Never), "the set-up of the postseason");
    const Postseason& postseason = *TheSeason().Postseason();
    for (int game = 0; game < 3; ++game) {
        // The user's club loses each game.
        const bool homeWins = postseason.HomeTeam() != kUserClub;
        // The home club's runs come first. With the user's club at home the score is 2-4, away it
        // is 4-2, so it loses in either park. Three losses put it out, as the assertion after the
        // loop confirms.
        TheSeason().ApplyUserGameResult(LWGameScore(homeWins ? 4 : 2, homeWins ? 2 : 4, false), -1, -1, -1);
    }
    ASSERT_TRUE(postseason.IsUserEliminated());
    tile->SetState(eGameMode::Franchise, eSeasonState::PostSeasonEliminated);
    EXPECT_TRUE(tile->GetNode().IsActive());
    const auto series = postseason.GetUserSeries();
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(subTitle->Text(),
              TileText("EliminatedSeries", SeasonTile_TwoLogo::GetSeriesString(series->League(), series->Level())));
    // The club without home field stands on the left here too, followed by the wins of the series
    // and not the runs of its last game.
    EXPECT_EQ(rightScore->Text(),
              ScoreLine(series->OtherTeam(), series->GetWins(series->OtherTeam()),
                        series->GetWins(series->HomeFieldAdvantageTeam()), series->HomeFieldAdvantageTeam()));

    // The tile is visible at this point, so this shows that an ordinary state hides it again.
    tile->SetState(eGameMode::Franchise, eSeasonState::InPostSeason);
    EXPECT_FALSE(tile->GetNode().IsActive());
}

// A franchise past its last season shows its length and its grade, and no series score at all.
TEST_F(FranchiseTransitionTile, AFinishedFranchiseShowsItsSeasonsAndGradeWithoutAScore) {
    ASSERT_NO_FATAL_FAILURE(FinishASeasonWonThroughout());
    engine::Node& node = tile->GetNode();
    engine::Label* ratingTitle = AddLabel(node, "RightRatingTitle");
    engine::Label* rating = AddLabel(node, "RightRating");
    engine::Label* finalScore = AddLabel(node, "RightScoreVexaSeries");
    Bind(*tile, "RightRatingTitle", ratingTitle);
    Bind(*tile, "RightRating", rating);
    Bind(*tile, "RightScoreVexaSeries", finalScore);
    engine::Graphic* trophy = AddImage(*tile, "TrophyImage");
    // Both score labels hold something beforehand, so finding them empty later shows that the tile
    // cleared them.
    rightScore->SetText("stale");
    finalScore->SetText("stale");

    // Loaded before SetState because the tile composes its text there. It stays loaded to the end
    // of the test, so the expected texts come from the same table.
    const EnglishTexts texts;
    tile->SetState(eGameMode::Franchise, eSeasonState::AllSeasonsCompleted);
    EXPECT_TRUE(node.IsActive());
    EXPECT_EQ(subTitle->Text(), TileText("FranchiseFinishedTileDetails", 10));
    // The comparison above would also hold if both sides had lost the number, so the 10 is looked
    // for separately.
    EXPECT_NE(subTitle->Text().find("10"), std::string::npos) << subTitle->Text();
    EXPECT_TRUE(ratingTitle->IsEnabled());
    EXPECT_TRUE(ratingTitle->GetNode().IsActive());
    EXPECT_FALSE(rating->Text().empty());
    // The grade comes from the same function that the closing popup offers, so the tile and the
    // popup cannot disagree.
    EXPECT_EQ(rating->Text(), FranchiseOverPopupUIView::FranchiseGrade(TheFranchise()));
    EXPECT_EQ(rightScore->Text(), "");
    EXPECT_EQ(finalScore->Text(), "");
    EXPECT_FALSE(trophy->GetNode().IsActive());

    // Back at the end of a season the grade goes.
    tile->SetState(eGameMode::Franchise, eSeasonState::SeasonFinished);
    // Leaving the final state disables the title's label and empties the grade itself.
    EXPECT_FALSE(ratingTitle->IsEnabled());
    EXPECT_EQ(rating->Text(), "");
}

// A tile told its state while its node was still hidden draws itself once it is shown.
TEST_F(FranchiseTransitionTile, AStateToldBeforeTheTileWasShownIsDrawnWhenItIs) {
    ASSERT_NO_FATAL_FAILURE(FinishASeasonWonThroughout());
    engine::Node& hidden = *engine::CreateNode("HiddenTile");
    // Hidden before the component is added, so the tile has not been active when it is told its
    // state.
    hidden.SetActive(false);
    engine::Label* late = AddLabel(hidden, "SubTitle");
    auto* lateTile = hidden.AddComponent<FranchiseTile_TransitionStates>();
    Bind(*lateTile, "SubTitle", late);
    lateTile->SetState(eGameMode::Franchise, eSeasonState::SeasonFinished);
    // SetState shows the node by itself; the test does not activate it.
    EXPECT_TRUE(hidden.IsActive());
    // The late tile gets two frames to draw itself before its text is read.
    RunFrames(2);
    EXPECT_FALSE(late->Text().empty());
    // The fixture's tile was visible from the start and gets the same state, so its text is the
    // measure for the late one.
    tile->SetState(eGameMode::Franchise, eSeasonState::SeasonFinished);
    EXPECT_EQ(late->Text(), subTitle->Text());
}

// The stand-alone postseason is played in the first year of a franchise: both of its faces name that year or the series
// that put the user's club out, and the final's face shows the trophy.
TEST_F(FranchiseTest, TheStandAlonePostseasonTileTellsTheSeriesLostAndTheFinalOfItsOwnYear) {
    SignIn();
    // The mode is set before the bracket is drawn, and Clear removes whatever the user's
    // stand-alone postseason held, so the draw starts from nothing.
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    const std::shared_ptr<Postseason> postseason = MainUser().GameProgress()->StandalonePostseason();
    postseason->Clear();
    constexpr eTeam kWildCardClub{9};
    Run(postseason->SetupRandom(kWildCardClub, kFullRosterSize, eRosterType::Original), "the draw of the bracket");

    const EnglishTexts texts;
    engine::Node& node = *engine::CreateNode("PostseasonTile");
    auto* tile = node.AddComponent<PostSeasonTile_TransitionStates>();
    engine::Label* title = AddLabel(node, "Title");
    engine::Label* subTitle = AddLabel(node, "SubTitle");
    engine::Label* eliminated = AddLabel(node, "RightStatusEliminated");
    engine::Label* finalScore = AddLabel(node, "RightStatusVexaSeries");
    // The first entry spells out std::pair so that the type of the list can be deduced and the
    // rest can be plain braces.
    for (const auto& [field, label] : {std::pair{"Title", title},
                                       {"SubTitle", subTitle},
                                       {"RightStatusEliminated", eliminated},
                                       {"RightStatusVexaSeries", finalScore}}) {
        Bind(*tile, field, label);
    }
    engine::Graphic* trophy = AddImage(*tile, "TrophyImage");
    engine::Graphic* picture = AddImage(*tile, "PostSeasonImage");

    // Ends either when the user's club is out or when the postseason is over, so the loop stops
    // even if the club keeps winning.
    while (!postseason->EntireSeasonComplete() && !postseason->IsUserEliminated()) {
        Run(postseason->SimCurrentUserGame(), "a game of the user's club");
    }
    // The expectations below are about the eliminated face. If a change in the draw or the
    // simulation brought this club through, the test would stop here and another club would have
    // to be chosen.
    ASSERT_TRUE(postseason->IsUserEliminated()) << "this draw puts the wild card out before the final";
    {
        const auto series = postseason->GetUserSeries();
        ASSERT_NE(series, nullptr);
        tile->SetState(eSeasonState::PostSeasonEliminated);
        EXPECT_TRUE(node.IsActive());
        EXPECT_EQ(title->Text(), engine::Localize("SimPostseason"));
        EXPECT_EQ(subTitle->Text(), TileText("YouDidntMakeItToVexaSeries",
                                             SeasonTile_TwoLogo::GetSeriesString(series->League(), series->Level())));
        // The club that is not the user's choice of wording but the series' other team opens the
        // line, so its three-letter code is compared with the first three characters.
        EXPECT_EQ(eliminated->Text().substr(0, 3), eTeamExtension::GetCodeName(series->OtherTeam()));
        EXPECT_EQ(finalScore->Text(), "");
        EXPECT_FALSE(trophy->GetNode().IsActive());
        // The eliminated face shows the picture and hides the trophy; the finished face at the end
        // of the test swaps the two.
        EXPECT_TRUE(picture->GetNode().IsActive());
    }

    while (!postseason->EntireSeasonComplete()) {
        Run(postseason->SimCurrentUserGame(), "a game of the user's club");
    }
    // The final needs a winner before the last face is drawn, because the tile and the expectation
    // below both depend on it.
    Run(postseason->SimRemainderOfPlayoffs(), "the rest of the bracket");
    tile->SetState(eSeasonState::PostSeasonFinished);
    EXPECT_TRUE(node.IsActive());
    EXPECT_EQ(title->Text(), engine::Localize("PostSeasonFinalStateTitle"));
    EXPECT_NE(subTitle->Text().find("2019"), std::string::npos) << subTitle->Text();
    const eTeam champion = postseason->GetVexaSeries()->Winner();
    // The wording depends on whether the user's chosen club won the final. Otherwise the line
    // names the champion in capitals, so both outcomes of the simulation are covered.
    EXPECT_EQ(subTitle->Text(), champion == postseason->ChosenUserTeam()
                                    ? TileText("CongratulationsYear", 2019)
                                    : TileText("LostVexaSeriesTeamYearTryAgain",
                                               engine::ToUpper(eTeamExtension::GetTeamName(champion)), 2019));
    // The line of the lost series, filled by the earlier face, has to be gone now that the final's
    // score is shown.
    EXPECT_EQ(eliminated->Text(), "");
    EXPECT_FALSE(finalScore->Text().empty());
    EXPECT_TRUE(trophy->GetNode().IsActive());
    EXPECT_FALSE(picture->GetNode().IsActive());
}

}  // namespace
}  // namespace game
