#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/data/enum.h"
#include "engine/ui/text/text_table.h"
#include "game/data/teams/team.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/localization/localization_manager.h"
#include "game/localization/ui_localization.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/types/match_enums.h"
#include "support/game/database_test.h"

namespace game {
namespace {

class SavedMatchSummary : public DatabaseTest {
protected:
    void TearDown() override {
        engine::TextTable::Get().Load("", "");
        DatabaseTest::TearDown();
    }

    static void SpeakIn(SystemLanguage language) {
        engine::TextTable::Get().Load(engine::EnumName(language),
                                      LocalizationManager::ReadLanguageFile(language).value());
    }
};

// The offer to continue a saved match reads like a scoreboard: the visitors and their runs come first, then the half
// inning in the order of the player's language.
TEST_F(SavedMatchSummary, ListsTheVisitorsBeforeTheHomeClubAndNamesTheHalfAsTheLanguageDoes) {
    GameInProgress saved;
    saved.HomeTeamInfo.Team = eTeam::CPA;
    saved.HomeTeamInfo.TeamScoreData = std::make_shared<GameInProgressTeamData::ScoreData>();
    saved.HomeTeamInfo.TeamScoreData->TotalRuns = 5;
    saved.AwayTeamInfo.Team = eTeam::HRB;
    saved.AwayTeamInfo.TeamScoreData = std::make_shared<GameInProgressTeamData::ScoreData>();
    saved.AwayTeamInfo.TeamScoreData->TotalRuns = 2;
    saved.InningInfo.CurrentInning = 6;
    saved.InningInfo.CurrentInningSide = eInningSide::Bottom;

    const std::string score = Database().GetVexaTeamInfo(eTeam::HRB)->Abbreviation() + " 2, " +
                              Database().GetVexaTeamInfo(eTeam::CPA)->Abbreviation() + " 5 - ";
    const std::pair<SystemLanguage, const char*> halves[] = {{SystemLanguage::English, "Bottom 7th"},
                                                             {SystemLanguage::French, "Bas de la 7e"},
                                                             {SystemLanguage::German, "7. Inning, unten"},
                                                             {SystemLanguage::Spanish, "Baja de la 7ª"},
                                                             {SystemLanguage::Japanese, "7回裏"}};
    for (const auto& [language, half] : halves) {
        SpeakIn(language);
        EXPECT_EQ(saved.GetGameInfoString(), score + half) << engine::EnumName(language);
    }
}

// A team whose code only names its assets is printed by its short name.
TEST_F(SavedMatchSummary, ALegendsClubIsPrintedByItsShortName) {
    SpeakIn(SystemLanguage::English);
    GameInProgress saved;
    saved.HomeTeamInfo.Team = eTeam::NL_Legends;
    saved.AwayTeamInfo.Team = eTeam::AL_Classics;
    saved.InningInfo.CurrentInningSide = eInningSide::Top;
    EXPECT_EQ(saved.GetGameInfoString(), "ALCL 0, NLLG 0 - Top 1st");
}

// Only the first three innings have a suffix of their own; the eleventh to thirteenth and the twenty-first to
// twenty-third take the common one like every other inning.
TEST_F(SavedMatchSummary, OnlyTheFirstThreeInningsHaveASuffixOfTheirOwn) {
    SpeakIn(SystemLanguage::English);
    const std::pair<int, std::string> suffixes[] = {
        {0, UILocalization::kDefaultInningAbbrv()},  {1, UILocalization::kFirstInningAbbrv()},
        {2, UILocalization::kSecondInningAbbrv()},   {3, UILocalization::kThirdInningAbbrv()},
        {4, UILocalization::kDefaultInningAbbrv()},  {11, UILocalization::kDefaultInningAbbrv()},
        {12, UILocalization::kDefaultInningAbbrv()}, {13, UILocalization::kDefaultInningAbbrv()},
        {21, UILocalization::kDefaultInningAbbrv()}, {22, UILocalization::kDefaultInningAbbrv()},
        {23, UILocalization::kDefaultInningAbbrv()}};
    for (const auto& [inning, suffix] : suffixes) {
        EXPECT_EQ(GameInProgress::GetInningSuffix(inning), suffix) << inning;
    }
    // The eleventh inning of a saved match.
    GameInProgress saved;
    saved.InningInfo.CurrentInning = 10;
    saved.InningInfo.CurrentInningSide = eInningSide::Top;
    EXPECT_TRUE(saved.GetGameInfoString().ends_with("Top 11th"));
}

// Each language picks the singular or plural after a count by its own rule: French counts none as one.
TEST_F(SavedMatchSummary, TheOutsTakeTheWordOfTheirNumberInEveryLanguage) {
    const std::pair<SystemLanguage, std::array<const char*, 4>> outs[] = {
        {SystemLanguage::English, {"0 Outs", "1 Out", "2 Outs", "3 Outs"}},
        {SystemLanguage::French, {"0 Retrait", "1 Retrait", "2 Retraits", "3 Retraits"}},
        {SystemLanguage::Spanish, {"0 Outs", "1 Out", "2 Outs", "3 Outs"}},
        {SystemLanguage::German, {"0 Aus", "1 Aus", "2 Aus", "3 Aus"}},
        {SystemLanguage::Japanese, {"0 アウト", "1 アウト", "2 アウト", "3 アウト"}}};
    ASSERT_EQ(std::size(outs), LocalizationManager::SupportedLanguages.size());
    for (const auto& [language, texts] : outs) {
        SpeakIn(language);
        for (int count = 0; count < std::ssize(texts); ++count) {
            EXPECT_EQ(GameInProgress::GetOutsText(count), texts[count]) << engine::EnumName(language);
        }
    }
}

}  // namespace
}  // namespace game
