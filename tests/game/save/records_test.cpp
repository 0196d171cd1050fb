#include "game/data/player_data_list.h"
#include "game/data/player_stats_list.h"
#include "game/data/team_player_stats.h"
#include "game/data/zarvo_player_attributes_list.h"
#include "game/data/zarvo_player_list.h"
#include "game/save/exhibition.h"
#include "game/save/format/record_file.h"
#include "game/save/franchise_seasonal_data.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/zarvo_roster.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using SavedRecords = DatabaseTest;

/// A field that is lost or misplaced on the way in shows as a difference on the way out.
template <typename T>
std::unique_ptr<T> RoundTrip(const T& record) {
    const auto bytes = EncodeRecord(record);
    auto loaded = DecodeRecord<T>(bytes);
    EXPECT_TRUE(EncodeRecord(*loaded) == bytes) << T::kTypeName;
    return loaded;
}

TEST_F(SavedRecords, OptionsAndProgressSurvive) {
    Options options;
    options.SetFieldingControlScheme(eFielderControlScheme::Modern);
    options.SetCpuDifficulty(eAiDifficulty::Hard);
    options.SetFavoriteTeam(eTeam::OKH);
    options.SetMusicVolumeValue(0.3f);
    options.VoiceVolumeValue = 0.6f;
    options.IsDay = false;
    options.RateMyAppTimerBinary = 1LL << 40;
    EXPECT_EQ(RoundTrip(options)->FavoriteTeam(), eTeam::OKH);

    GameProgress progress;
    progress.SetActiveRosterName("Mine");
    progress.totalHits = 150;
    progress.totalWalks = 4;
    progress.hasCanceledPitchingTutorial = true;
    progress.completedTutorials = {"bunt", "steal"};
    progress.LocalRosterVersions().fill(7);
    const auto loaded = DecodeRecord<GameProgress>(EncodeRecord(progress));
    EXPECT_EQ(loaded->GetStandardLocalRosterVersion(), 7);
    EXPECT_EQ(loaded->GetDerbyLocalRosterVersion(), 0);
    progress.LocalRosterVersions().back() = 0;
    RoundTrip(progress);
}

TEST_F(SavedRecords, AnExhibitionSurvivesWithAndWithoutItsRoster) {
    Exhibition exhibition;
    EXPECT_FALSE(RoundTrip(exhibition)->ActiveRoster);

    exhibition.SetUserTeam(eTeam::BEL);
    exhibition.SetNumberOfInnings(3);
    exhibition.UpdateSaveTime(true);
    exhibition.ActiveRoster = Database().CreateRosterFromCurrentTeamList("Exhibition");
    EXPECT_EQ(RoundTrip(exhibition)->ActiveRoster->TeamList()->size(), kTeamCount);
}

TEST_F(SavedRecords, AFranchiseKeepsItsCompletedSeasonsAndItsOwnCopiesOfPlayers) {
    FranchiseSeasonalData data;
    for (const auto& player : Database().PlayerList()->GetRawList()) {
        data.AddDatabasePlayer(*player, *Database().ZarvoPlayerAttributesList());
    }
    data.SetSeasonsPlayed(3);
    data.YearlyTeamPlayerStats()[1][1]->AddPlayer(Players().GetPlayerStats(5));

    const auto loaded = RoundTrip(data);
    EXPECT_EQ(loaded->YearlyTeamPlayerStats()[1][1]->GetPlayerStatsRecord(5)->GetOPS(),
              Players().GetPlayerStats(5)->GetOPS());
    EXPECT_FALSE(loaded->YearlyTeamPlayerStats()[1][2]);
    RoundTrip(*Database().PlayerStatsList());

    data.PlayerListGenerated()->GetPlayer(5)->SetTeam(eTeam::SDR);
    EXPECT_EQ(Players().GetPlayerData(5)->Team(), eTeam::HRB);
    EXPECT_NE(data.PlayerAttributesGenerated()->GetBattingAttributes(5), Players().GetPlayerBattingAttributes(5));

    data.SetSeasonsPlayed(-3);
    EXPECT_THROW(DecodeRecord<FranchiseSeasonalData>(EncodeRecord(data)), BufferCorruptedException);
}

}  // namespace
}  // namespace game
