#include <sys/resource.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "framework/core/game_hooks.h"
#include "framework/io/global_storage.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/localization/ui_localization.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/platform/core.h"
#include "game/save/exhibition.h"
#include "game/save/format/record_file.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/storage/operation.h"
#include "game/save/storage/save_container.h"
#include "game/save/storage/save_object.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "support/game/database_test.h"
#include "support/real_time.h"

namespace game {
namespace {

/// While it lives, no file of this process may grow past `bytes`: a write beyond stops part way.
class CutShortWrites {
public:
    explicit CutShortWrites(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_previous);
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, _previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CutShortWrites() {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }
    CutShortWrites(const CutShortWrites&) = delete;
    CutShortWrites& operator=(const CutShortWrites&) = delete;

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = nullptr;
};

class SavedGames : public DatabaseTest {
protected:
    engine::Path File(const std::string& name) const { return UserFolder() / name; }

    /// Leaves a mark in four of the files.
    void PlayAndSave() {
        SignIn();
        MainUser().Options()->SetFavoriteTeam(eTeam::ARC);
        MainUser().GameProgress()->totalHits = 12;
        MainUser().Exhibition()->SetNumberOfInnings(5);
        MainUser().FranchiseSeasonalData()->SetSeasonsPlayed(1);
        MainUser().SaveOptionsData();
        MainUser().SaveGameProgressData();
        MainUser().SaveExhibitionData();
        MainUser().SaveFranchiseSeasonalData();
        RunFrames(kFramesForFileWork);
        RunUntilOnDisk();
    }

    /// Until the player may be told that every file saved is on the disk: the writer flushes them beside the frames.
    void RunUntilOnDisk() {
        support::RunUntilInRealTime(*this, [] { return !MainUser().IsWritingToDisk(); }, "the saved files on the disk");
    }

    static int LeadOffMan() {
        const auto club = Database().GetZarvoTeam(eTeam::HRB, Players().RosterType());
        return club->GetRosterData(true, eHandedness::Right, kFullRosterSize)->Fielders().front().PlayerId;
    }
};

TEST_F(SavedGames, AFirstStartWritesDefaultsAndTheNextFindsWhatWasSaved) {
    EXPECT_EQ(Session::Current().Users().size(), 1u);
    EXPECT_FALSE(Session::Current().IsReady());
    PlayAndSave();
    EXPECT_EQ(engine::ListFiles(UserFolder()),
              (std::vector<std::string>{"exhibition", "franchisecore", "franchiseseasonal", "options", "postseason",
                                        "zarvo"}));
    RestartAndSignIn();
    EXPECT_EQ(MainUser().Options()->FavoriteTeam(), eTeam::ARC);
    EXPECT_EQ(MainUser().GameProgress()->totalHits, 12);
    EXPECT_FALSE(Core::TakeMessage());
}

TEST_F(SavedGames, ADamagedFileCostsOnlyItselfAndIsKeptAside) {
    PlayAndSave();
    engine::WriteTextFile(File("exhibition"), "not a saved game");
    engine::RemoveFile(File("postseason"));
    RestartAndSignIn();

    EXPECT_TRUE(Core::TakeMessage());
    EXPECT_EQ(engine::ReadTextFile(File("exhibition.damaged")), "not a saved game");
    EXPECT_EQ(MainUser().Exhibition()->NumberOfInnings(), 9);
    RestartAndSignIn();
    EXPECT_FALSE(Core::TakeMessage());
    EXPECT_EQ(MainUser().GameProgress()->totalHits, 12);
    EXPECT_EQ(MainUser().FranchiseSeasonalData()->SeasonsPlayed(), 1);
}

TEST_F(SavedGames, TheTwoFilesOfAFranchiseAreResetTogether) {
    PlayAndSave();
    const engine::Bytes seasonal = engine::ReadFile(File("franchiseseasonal"));
    engine::WriteTextFile(File("franchisecore"), "not a saved game");
    RestartAndSignIn();

    EXPECT_EQ(MainUser().FranchiseSeasonalData()->SeasonsPlayed(), 0);
    EXPECT_EQ(engine::ReadFile(File("franchiseseasonal.damaged")), seasonal);
    RunUntilOnDisk();
    EXPECT_TRUE(engine::FileExists(File("franchisecore")) && engine::FileExists(File("franchiseseasonal")));
    EXPECT_EQ(MainUser().Exhibition()->NumberOfInnings(), 5);
}

TEST_F(SavedGames, ASaveThatFailsTellsThePlayerAndLeavesTheOldFile) {
    PlayAndSave();
    MainUser().GameProgress()->totalHits = 99;
    MainUser().GameProgress()->completedTutorials = {std::string(70000, 'x')};
    MainUser().SaveGameProgressData();
    ExpectError("Serialization failed");
    EXPECT_TRUE(Core::TakeMessage());

    // With a file where the folder should be, nothing can be written.
    const engine::Path moved = UserFolder().string() + ".moved";
    std::filesystem::rename(UserFolder(), moved);
    engine::WriteTextFile(UserFolder(), "");
    MainUser().SaveOptionsData();
    RunFrames(kFramesForFileWork);
    // The game has gone on; the writer tells of the failure when it has tried.
    EXPECT_FALSE(MainUser().IsSavingUserData());
    RunUntilOnDisk();
    engine::RemoveFile(UserFolder());
    std::filesystem::rename(moved, UserFolder());
    ExpectError("Error is not managed yet : 6");
    EXPECT_TRUE(Core::TakeMessage());
    EXPECT_FALSE(MainUser().IsSavingUserData());

    RestartAndSignIn();
    EXPECT_EQ(MainUser().GameProgress()->totalHits, 12);
    EXPECT_EQ(MainUser().Options()->FavoriteTeam(), eTeam::ARC);
}

// A storage that goes away under a save, or runs out of room for it, ends saving for the profile: every file is let go
// of, whoever waits for a roster's write is released, and later saves touch no file and mark no record as saved.
TEST_F(SavedGames, AStorageLostUnderASaveEndsSavingForTheProfileAndReleasesAWaitingRosterSave) {
    PlayAndSave();
    const struct {
        eOperationResult result;
        std::string title;
        std::string text;
    } cases[] = {
        {eOperationResult::DeviceRemoved, UILocalization::kWarningStorageDevice(), UILocalization::kNoStorageDevice()},
        {eOperationResult::NotEnoughMemory, UILocalization::kErrorTitle(), UILocalization::kNotEnoughSpaceCantSave()},
    };
    for (const auto& [result, title, text] : cases) {
        RestartAndSignIn();
        const engine::Bytes progressOnDisk = engine::ReadFile(File("zarvo"));
        bool isRosterSaveReleased = false;
        MainUser().SaveRoster("Weekend Nine", [&isRosterSaveReleased] { isRosterSaveReleased = true; });
        ASSERT_FALSE(isRosterSaveReleased) << engine::EnumName(result);

        SaveContainer<Options>& options = *MainUser().Containers().options;
        options.SaveObject()->OnSaveDone.Raise(result, &options, "lost");
        EXPECT_TRUE(isRosterSaveReleased) << engine::EnumName(result);
        EXPECT_EQ(Core::TakeMessage(), (SystemMessages::Message{title, text})) << engine::EnumName(result);
        EXPECT_FALSE(MainUser().IsSaveEnabled());
        for (const ISaveContainer* container : MainUser().AllSaveContainers()) {
            EXPECT_EQ(container->SaveObject(), nullptr) << engine::EnumName(result);
        }

        SaveContainer<GameProgress>& progress = *MainUser().Containers().gameProgress;
        progress.SetNeverSaved(true);
        MainUser().GameProgress()->totalHits = 40;
        MainUser().SaveGameProgressData();
        bool isLaterRosterSaveReleased = false;
        MainUser().SaveRoster("Sunday Nine", [&isLaterRosterSaveReleased] { isLaterRosterSaveReleased = true; });
        RunFrames(kFramesForFileWork);
        EXPECT_TRUE(isLaterRosterSaveReleased) << engine::EnumName(result);
        EXPECT_TRUE(progress.NeverSaved()) << engine::EnumName(result);
        EXPECT_FALSE(MainUser().IsSavingUserData());
        EXPECT_EQ(engine::ReadFile(File("zarvo")), progressOnDisk) << engine::EnumName(result);
        EXPECT_FALSE(Core::TakeMessage()) << engine::EnumName(result);
    }
}

TEST_F(SavedGames, AWriteCutShortByAFullDiskLeavesThePreviousSaveLoadable) {
    PlayAndSave();
    const engine::Bytes saved = engine::ReadFile(File("zarvo"));
    MainUser().GameProgress()->totalHits = 99;
    {
        // The system stops the write a few bytes in, as a full disk would.
        const CutShortWrites cut(16);
        MainUser().SaveGameProgressData();
        RunFrames(kFramesForFileWork);
        RunUntilOnDisk();
    }
    ExpectError("Error is not managed yet : 6");
    EXPECT_TRUE(Core::TakeMessage());
    EXPECT_FALSE(MainUser().IsSavingUserData());
    EXPECT_EQ(engine::ReadFile(File("zarvo")), saved);
    EXPECT_EQ(engine::ListFiles(UserFolder()).size(), 6u);

    RestartAndSignIn();
    EXPECT_FALSE(Core::TakeMessage());
    EXPECT_EQ(MainUser().GameProgress()->totalHits, 12);
}

TEST_F(SavedGames, TheUnfinishedCopyOfAKilledSaveIsClearedAtTheNextStartAndNeverRead) {
    PlayAndSave();
    // What a kill in the middle of saving the progress leaves: the old file, and a copy of the new one.
    engine::WriteTextFile(File(".writing-Xy12Zw"), "half a save");
    EXPECT_FALSE(framework::GlobalStorage::PathOf(".writing-Xy12Zw"));

    RestartAndSignIn();
    EXPECT_FALSE(engine::FileExists(File(".writing-Xy12Zw")));
    EXPECT_EQ(engine::ListFiles(UserFolder()).size(), 6u);
    EXPECT_EQ(MainUser().GameProgress()->totalHits, 12);
    EXPECT_FALSE(Core::TakeMessage());
}

TEST_F(SavedGames, AWriteIsOnTheDiskBeforeItIsReportedAndTheLaterOfTwoQuickSavesIsTheOneKept) {
    PlayAndSave();
    const engine::Bytes before = engine::ReadFile(File("zarvo"));
    // What the player is told: the saving notice goes when the file is in place.
    std::vector<engine::Bytes> toldSaved;
    MainUser().Containers().gameProgress->SaveObject()->OnSaveOnDisk.Add(
        &engine::Global<engine::Trackable>(),
        [&](const std::string&) { toldSaved.push_back(engine::ReadFile(File("zarvo"))); });
    MainUser().GameProgress()->totalHits = 20;
    MainUser().SaveGameProgressData();
    MainUser().GameProgress()->totalHits = 21;
    MainUser().SaveGameProgressData();
    int frames = 0;
    for (; MainUser().IsSavingUserData(); ++frames) {
        ASSERT_LT(frames, kFramesForFileWork) << "the saves do not end for the game";
        RunFrame();
    }
    // The game goes on before the disk has the files; the player is told once it has.
    RunUntilOnDisk();
    ASSERT_FALSE(toldSaved.empty());
    EXPECT_EQ(toldSaved.back(), engine::ReadFile(File("zarvo")));
    EXPECT_NE(engine::ReadFile(File("zarvo")), before);
    RestartAndSignIn();
    EXPECT_EQ(MainUser().GameProgress()->totalHits, 21);
}

TEST_F(SavedGames, UnchangedDataIsNotWrittenAgainUnlessTheFileWasRemovedOrChangedSince) {
    PlayAndSave();
    const engine::Bytes saved = engine::ReadFile(File("zarvo"));
    const auto fileNumber = [this] {
        struct stat status{};
        return ::stat(File("zarvo").c_str(), &status) == 0 ? status.st_ino : 0;
    };
    const auto saveProgress = [this] {
        MainUser().SaveGameProgressData();
        RunFrames(kFramesForFileWork);
        EXPECT_FALSE(MainUser().IsSavingUserData());
        RunUntilOnDisk();
    };

    // A write goes to a new file moved over the old one: the same file means that nothing was written.
    const auto written = fileNumber();
    saveProgress();
    EXPECT_EQ(fileNumber(), written);

    engine::RemoveFile(File("zarvo"));
    saveProgress();
    EXPECT_EQ(engine::ReadFile(File("zarvo")), saved);

    engine::WriteFile(File("zarvo"), engine::Bytes(saved.size(), 'x'));
    saveProgress();
    EXPECT_EQ(engine::ReadFile(File("zarvo")), saved);

    MainUser().GameProgress()->totalHits = 40;
    saveProgress();
    RestartAndSignIn();
    EXPECT_EQ(MainUser().GameProgress()->totalHits, 40);
    EXPECT_FALSE(Core::TakeMessage());
}

// The bytes that a file was last given are what an unchanged save is told by. They are let go of with what the next
// save would copy from, and the save after that writes the file again, to the same bytes; the next ones are told again.
TEST_F(SavedGames, WhatAFileWasLastGivenIsLetGoWithWhatItsNextSaveCopiesAndTheSaveAfterWritesItAgain) {
    PlayAndSave();
    const SaveObjectBase& progress = *MainUser().Containers().gameProgress->SaveObject();
    const engine::Bytes saved = engine::ReadFile(File("zarvo"));
    const auto fileNumber = [this] {
        struct stat status{};
        return ::stat(File("zarvo").c_str(), &status) == 0 ? status.st_ino : 0;
    };
    const auto saveProgress = [this] {
        MainUser().SaveGameProgressData();
        RunFrames(kFramesForFileWork);
        RunUntilOnDisk();
    };
    saveProgress();
    ASSERT_EQ(progress.EarlierSaveBytes(), saved.size());

    // Let go of while a save of the file is still being written: nothing of it is kept once it ends.
    MainUser().SaveGameProgressData();
    MainUser().ForgetEarlierSaves();
    RunFrames(kFramesForFileWork);
    RunUntilOnDisk();
    EXPECT_EQ(progress.EarlierSaveBytes(), 0u);
    const auto before = fileNumber();
    saveProgress();
    EXPECT_NE(fileNumber(), before) << "an unchanged save was told by bytes let go of";
    EXPECT_EQ(engine::ReadFile(File("zarvo")), saved);

    const auto written = fileNumber();
    saveProgress();
    EXPECT_EQ(fileNumber(), written);
    EXPECT_EQ(progress.EarlierSaveBytes(), saved.size());

    // A save made before they are let go of, still waiting for the file behind the write under way: its bytes are
    // written and then not kept.
    MainUser().GameProgress()->totalHits = 50;
    MainUser().SaveGameProgressData();
    MainUser().GameProgress()->totalHits = 51;
    MainUser().SaveGameProgressData();
    MainUser().ForgetEarlierSaves();
    RunFrames(kFramesForFileWork);
    RunUntilOnDisk();
    EXPECT_EQ(progress.EarlierSaveBytes(), 0u);
    RestartAndSignIn();
    EXPECT_EQ(MainUser().GameProgress()->totalHits, 51);
}

TEST_F(SavedGames, WhatIsSavedInTheLastFrameBeforeTheGameClosesIsThereAtTheNextStart) {
    PlayAndSave();
    MainUser().GameProgress()->totalHits = 30;
    MainUser().SaveGameProgressData();
    MainUser().Options()->SetFavoriteTeam(eTeam::HRB);
    MainUser().SaveOptionsData();
    RunFrame();
    // The second save of the same file waits for the first, and the game closes before either has ended.
    MainUser().GameProgress()->totalHits = 31;
    MainUser().SaveGameProgressData();
    RestartAndSignIn();
    EXPECT_EQ(MainUser().GameProgress()->totalHits, 31);
    EXPECT_EQ(MainUser().Options()->FavoriteTeam(), eTeam::HRB);
    EXPECT_EQ(engine::ListFiles(UserFolder()).size(), 6u);
}

TEST_F(SavedGames, ASaveDuringTheReadWaitsAndDoesNotWriteDefaultsOverTheFile) {
    PlayAndSave();
    Session::Current().Reset();
    Session::Current().RetrieveProfiles(framework::Device::LocalPadDevice1);
    MainUser().SaveOptionsData();
    EXPECT_TRUE(MainUser().IsSavingUserData());
    RunFrames(kFramesForFileWork);
    EXPECT_FALSE(MainUser().IsSavingUserData());

    RestartAndSignIn();
    EXPECT_EQ(MainUser().Options()->FavoriteTeam(), eTeam::ARC);
}

TEST_F(SavedGames, ARosterSavedOnTheFirstRunIsInPlayAfterARestart) {
    constexpr int kNewcomer = 9002;
    SignIn();
    const int shippedLeadOffMan = LeadOffMan();
    Database().GetZarvoTeam(eTeam::HRB, eRosterType::Original)->ReplacePlayer(shippedLeadOffMan, kNewcomer);
    bool isSaved = false;
    MainUser().SaveCurrentTeamListAsRoster("Mine", eRosterType::Original, [&] { isSaved = true; });
    RunUntil([&] { return isSaved; }, "the roster to be saved");
    MainUser().SetActiveRosterName("Mine");
    MainUser().SaveGameProgressData();

    RestartAndSignIn();
    EXPECT_EQ(Players().RosterType(), eRosterType::Current);
    EXPECT_EQ(LeadOffMan(), kNewcomer);
    EXPECT_TRUE(Players().GetPlayerData(kNewcomer) && Players().GetPlayerStats(kNewcomer));

    MainUser().DeleteRoster("Mine", nullptr);
    RunFrames(kFramesForFileWork);
    EXPECT_EQ(LeadOffMan(), shippedLeadOffMan);
    EXPECT_TRUE(MainUser().RosterNames().empty());
}

TEST_F(SavedGames, TenRostersFitAndSurviveAStrayWrite) {
    SignIn();
    while (MainUser().CanCreateNewRoster()) {
        MainUser().SaveRoster("Roster " + std::to_string(MainUser().RosterNames().size()), nullptr);
        RunFrames(kFramesForFileWork);
    }
    MainUser().SaveRostersData();

    RestartAndSignIn();
    MainUser().ReloadRosters(nullptr);
    RunFrames(kFramesForFileWork);
    EXPECT_EQ(MainUser().RosterNames().size(), User::MaxNumberOfGlobalRosters);
}

TEST_F(SavedGames, ARosterFileHoldsOneRosterOfANameAndOnlyItsNamesStayInMemoryAfterAWrite) {
    SignIn();
    User& user = MainUser();
    int saves = 0;
    for (int pass = 0; pass < 2; ++pass) {
        user.SaveRoster("Mine", [&saves] { ++saves; });
        RunFrames(kFramesForFileWork);
    }
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(user.RosterNames(), std::vector<std::string>{"Mine"});
    EXPECT_TRUE(user.Rosters()->UserRosters().empty());

    bool answered = false;
    user.LoadRoster("Mine", [&answered] { answered = true; });
    RunFrames(kFramesForFileWork);
    ASSERT_TRUE(answered && user.LoadedRoster());
    EXPECT_EQ(user.LoadedRoster()->Name(), "Mine");

    // A name that the file lacks leaves the loaded roster as it was, and the caller is still answered.
    const auto mine = user.LoadedRoster();
    answered = false;
    user.LoadRoster("Nobody's", [&answered] { answered = true; });
    RunFrames(kFramesForFileWork);
    EXPECT_TRUE(answered);
    EXPECT_EQ(user.LoadedRoster(), mine);

    // The downloaded roster is never in the file, and is made from the downloaded list.
    user.LoadRoster(UILocalization::kDownloadedRosterName(), nullptr);
    RunFrames(kFramesForFileWork);
    ASSERT_NE(user.LoadedRoster(), mine);
    EXPECT_EQ(user.LoadedRoster()->Name(), UILocalization::kDownloadedRosterName());
}

TEST_F(SavedGames, AnUnfinishedMatchIsKeptByTheOneEnabledRecord) {
    SignIn();
    MainUser().FranchiseCoreData()->EnableAutosave();
    MainUser().Exhibition()->EnableAutosave();
    GameInProgress match;
    match.HomeTeamInfo.Team = eTeam::FRP;
    AutosaveGameType::OnAutosaveTriggered().Raise(match, nullptr, true);
    EXPECT_FALSE(engine::FileExists(File("franchisegip")));

    RestartAndSignIn();
    const auto exhibition = MainUser().Exhibition();
    EXPECT_TRUE(exhibition->HasAutoSave());
    exhibition->EnableAutosave();
    exhibition->LoadGameProgress(nullptr);
    RunUntil([&] { return exhibition->HasGameInProgress(); }, "the snapshot");
    EXPECT_EQ(exhibition->HomeTeam(), eTeam::FRP);
}

TEST_F(SavedGames, AMatchSavedAtEveryPitchRewritesItsModesRecordOnlyWhenWhatThatHoldsChanges) {
    SignIn();
    const auto exhibition = MainUser().Exhibition();
    exhibition->EnableAutosave();
    const auto fileNumber = [this](const std::string& name) {
        struct stat status{};
        return ::stat(File(name).c_str(), &status) == 0 ? status.st_ino : 0;
    };
    GameInProgress match;
    match.HomeTeamInfo.Team = eTeam::FRP;
    const auto savePitch = [&](int pitches, bool isValid) {
        match.AtBatInfo.AtBatPitchCount = pitches;
        AutosaveGameType::OnAutosaveTriggered().Raise(match, nullptr, isValid);
        RunFrames(kFramesForFileWork);
        RunUntilOnDisk();
    };

    savePitch(1, true);
    const auto record = fileNumber("exhibition");
    ASSERT_NE(record, 0u);
    for (int pitches = 2; pitches <= 4; ++pitches) {
        const engine::Bytes before = engine::ReadFile(File("exhibitiongip"));
        savePitch(pitches, true);
        EXPECT_NE(engine::ReadFile(File("exhibitiongip")), before) << "pitch " << pitches;
    }
    // A write goes to a new file moved over the old one, which keeps its number while it lives: the record's file is
    // the same. (The numbers of files replaced since are free again, so the match's own can come back.)
    EXPECT_EQ(fileNumber("exhibition"), record);

    RestartAndSignIn();
    const auto continued = MainUser().Exhibition();
    EXPECT_TRUE(continued->HasAutoSave());
    continued->EnableAutosave();
    continued->LoadGameProgress(nullptr);
    RunUntil([&] { return continued->HasGameInProgress(); }, "the snapshot");
    EXPECT_EQ(continued->GameInProgress()->AtBatInfo.AtBatPitchCount, 4);

    // A match that can no longer be continued is told in the record at once.
    savePitch(5, false);
    EXPECT_NE(fileNumber("exhibition"), record);
    RestartAndSignIn();
    EXPECT_FALSE(MainUser().Exhibition()->HasAutoSave());
}

TEST_F(SavedGames, AMatchIsSavedAsItStoodWhenAskedThoughItChangesBeforeTheWriterEncodesIt) {
    SignIn();
    const auto exhibition = MainUser().Exhibition();
    exhibition->EnableAutosave();
    GameInProgress match;
    match.HomeTeamInfo.Team = eTeam::FRP;
    match.AtBatInfo.AtBatPitchCount = 3;
    constexpr int kBatter = 4401;
    match.HomeTeamInfo.PlayerStats = std::make_shared<TeamPlayerStats>(0);
    auto batter = std::make_shared<PlayerStats>();
    batter->InitRecord(kBatter, 0.0f);
    batter->SetPlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 1);
    match.HomeTeamInfo.PlayerStats->AddPlayer(batter);
    AutosaveGameType::OnAutosaveTriggered().Raise(match, nullptr, true);
    // In the same frame, so mostly before the writer has had its turn: the match goes on, its figures changing in
    // place, and the record's own copy, which the menus read, is changed too.
    match.AtBatInfo.AtBatPitchCount = 4;
    batter->SetPlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 2);
    exhibition->GameInProgress()->AtBatInfo.AtBatPitchCount = 5;
    exhibition->GameInProgress()->HomeTeamInfo.PlayerStats = nullptr;
    RunFrames(kFramesForFileWork);
    RunUntilOnDisk();

    const auto saved = DecodeRecord<GameInProgress>(engine::ReadFile(File("exhibitiongip")));
    EXPECT_EQ(saved->AtBatInfo.AtBatPitchCount, 3);
    EXPECT_EQ(saved->HomeTeamInfo.Team, eTeam::FRP);
    ASSERT_TRUE(saved->HomeTeamInfo.PlayerStats->Holds(kBatter));
    EXPECT_EQ(
        saved->HomeTeamInfo.PlayerStats->GetPlayerStatsRecord(kBatter)->GetStat(eStats::Hits, eStatUpdateMode::eNormal),
        1);
}

TEST_F(SavedGames, EachAutosaveOfAMatchHoldsEveryPlayersFiguresAsTheyStandWhateverChangedSinceTheSaveBefore) {
    SignIn();
    const auto exhibition = MainUser().Exhibition();
    exhibition->EnableAutosave();
    GameInProgress match;
    match.HomeTeamInfo.Team = eTeam::FRP;
    match.HomeTeamInfo.PlayerStats = std::make_shared<TeamPlayerStats>(3);
    const auto player = [](int id, int hits) {
        auto record = std::make_shared<PlayerStats>();
        record->InitRecord(id, 10.0f);
        record->SetPlayerStat(eStats::Hits, eStatUpdateMode::eNormal, hits);
        return record;
    };
    TeamPlayerStats& stats = *match.HomeTeamInfo.PlayerStats;
    const auto batter = player(4401, 1);
    stats.AddPlayer(batter);
    stats.AddPlayer(player(4402, 5));

    // The match's own figures change in place between its saves, as a match's do.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"the first save", [] {}},
        {"a hit", [&] { batter->SetPlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 2); }},
        {"a stamina", [&] { batter->SetSavedStamina(4.0f); }},
        {"nothing", [] {}},
        {"a player gone and another in his slot",
         [&] {
             stats.RemovePlayer(4402);
             stats.AddPlayer(player(4403, 7));
         }},
        {"figures set back to those of an earlier save",
         [&] {
             batter->SetPlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 1);
             batter->SetSavedStamina(0.0f);
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        match.AtBatInfo.AtBatPitchCount += 1;
        AutosaveGameType::OnAutosaveTriggered().Raise(match, nullptr, true);
        RunFrames(kFramesForFileWork);
        RunUntilOnDisk();

        GameInProgress copy;
        copy.CopyDataFrom(match);
        copy.SetIsDataValid(true);
        std::vector<std::uint8_t> expected;
        EncodeRecord(&copy, Version(Session::Current().SaveVersion()), expected);
        EXPECT_EQ(engine::ReadFile(File("exhibitiongip")), expected) << change;
    }
}

TEST_F(SavedGames, AMatchDiscardedAsTheRecordHoldsItIsWrittenAsItStandsNotAsACopy) {
    SignIn();
    const auto franchise = MainUser().FranchiseCoreData();
    franchise->EnableAutosave();
    franchise->DiscardUnfinishedMatch();
    RunFrames(kFramesForFileWork);
    RunUntilOnDisk();

    // An empty record's sides hold no score, statistics or injuries; a copy of it would make each of them.
    GameInProgress empty;
    empty.SetIsDataValid(false);
    std::vector<std::uint8_t> expected;
    EncodeRecord(&empty, Version(Session::Current().SaveVersion()), expected);
    EXPECT_EQ(engine::ReadFile(File("franchisegip")), expected);
}

/// A record of one text, which cannot be written once the text is longer than a field may hold.
struct Note : IBufferSerializable {
    static constexpr std::string_view kTypeName = "Game.Note";

    explicit Note(std::string words) : text(std::move(words)) {}
    explicit Note(IBufferDeserializer& reader) : text(reader.ReadString("a"_id)) {}
    void SerializeToBuffer(IBufferSerializer& writer) const override { writer.WriteString("a"_id, text); }

    std::string text;
};

TEST_F(SavedGames, ACopyThatCannotBeEncodedEndsForTheGameThenIsToldLostAndLeavesTheFileAsItWas) {
    SignIn();
    const auto notes = std::make_shared<SaveObject<Note>>(Version(1), SaveFileInfo{.filename = "notes"});
    std::vector<eOperationResult> ended;
    std::vector<eOperationResult> lost;
    const auto owner = &engine::Global<engine::Trackable>();
    notes->OnSaveDone.Add(
        owner, [&](eOperationResult result, ISaveContainer*, const std::string&) { ended.push_back(result); });
    notes->OnSaveLost.Add(
        owner, [&](eOperationResult result, ISaveContainer*, const std::string&) { lost.push_back(result); });
    const auto saveAndWait = [&](std::string text) {
        notes->SaveCopy(std::make_shared<Note>(std::move(text)));
        for (int frame = 0; frame < kFramesForFileWork; ++frame) {
            notes->Execute();
            RunFrame();
        }
        support::RunUntilInRealTime(
            *this,
            [&] {
                notes->Execute();
                return !notes->IsWritingToDisk();
            },
            "the note on the disk");
    };

    saveAndWait("first");
    EXPECT_EQ(ended, std::vector{eOperationResult::Success});
    EXPECT_TRUE(lost.empty());

    saveAndWait(std::string(70000, 'x'));
    EXPECT_EQ(ended, (std::vector{eOperationResult::Success, eOperationResult::Success}));
    EXPECT_EQ(lost, std::vector{eOperationResult::Other});
    EXPECT_EQ(DecodeRecord<Note>(engine::ReadFile(File("notes")))->text, "first");
}

// The saves of a file write into the room of earlier ones that nothing reads any more: each file holds its own save's
// bytes, whether the saves come one after another or while earlier ones are still being written.
TEST_F(SavedGames, EverySaveOfAFileHoldsItsOwnBytesWhateverRoomItWasWrittenInto) {
    SignIn();
    const auto notes = std::make_shared<SaveObject<Note>>(Version(1), SaveFileInfo{.filename = "notes"});
    const auto runUntilOnDisk = [&] {
        for (int frame = 0; frame < kFramesForFileWork; ++frame) {
            notes->Execute();
            RunFrame();
        }
        support::RunUntilInRealTime(
            *this,
            [&] {
                notes->Execute();
                return !notes->IsWritingToDisk();
            },
            "the note on the disk");
    };
    const auto expected = [](const std::string& text) {
        const Note note(text);
        SaveBuffer bytes;
        EncodeRecord(&note, Version(1), bytes);
        return bytes;
    };
    // Large and small in turn, the same again, and larger than any room kept; copies encoded by the writer too.
    const std::vector<std::string> texts = {std::string(60000, 'a'), "b",
                                            std::string(60000, 'c'), std::string(60000, 'c'),
                                            std::string(200, 'd'),   std::string(65000, 'e')};
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const Note note(texts[index]);
        if (index % 2 == 0) {
            notes->Save(&note);
        } else {
            notes->SaveCopy(std::make_shared<Note>(texts[index]));
        }
        runUntilOnDisk();
        EXPECT_EQ(engine::ReadFile(File("notes")), expected(texts[index])) << index;
    }
    // Quick saves, each while the one before is still being written: the last is the one the file keeps.
    for (const std::string& text : texts) {
        const Note note(text);
        notes->Save(&note);
        notes->Execute();
        RunFrame();
    }
    runUntilOnDisk();
    EXPECT_EQ(engine::ReadFile(File("notes")), expected(texts.back()));
}

TEST_F(SavedGames, AFilesSavesReachItInTheirOrderEvenFromARecordDisabledWhileTheyAreWritten) {
    SignIn();
    const auto exhibition = MainUser().Exhibition();
    GameInProgress match;
    match.HomeTeamInfo.Team = eTeam::FRP;
    // What the file holds, frame after frame: never an earlier save than one that it has held already.
    int lastHeld = 0;
    const auto look = [&] {
        if (const std::optional<engine::Bytes> bytes = engine::TryReadFile(File("exhibitiongip"))) {
            const int pitches = DecodeRecord<GameInProgress>(*bytes)->AtBatInfo.AtBatPitchCount;
            EXPECT_GE(pitches, lastHeld);
            lastHeld = pitches;
        }
    };
    constexpr int kSaves = 40;
    constexpr int kSavesBetweenDisables = 7;
    for (int pitches = 1; pitches <= kSaves; ++pitches) {
        exhibition->EnableAutosave();
        match.AtBatInfo.AtBatPitchCount = pitches;
        AutosaveGameType::OnAutosaveTriggered().Raise(match, nullptr, true);
        // Disabled at once, the record lets go of the file with a write under way and, mostly, one waiting for it.
        if (pitches % kSavesBetweenDisables == 0 || pitches == kSaves) {
            exhibition->DisableAutosave();
        }
        RunFrame();
        look();
    }

    // A read waits for the writes of its file, whichever record made them.
    exhibition->ResetGameInProgress();
    exhibition->EnableAutosave();
    exhibition->LoadGameProgress(nullptr);
    RunUntil([&] { return exhibition->HasGameInProgress(); }, "the snapshot");
    EXPECT_EQ(exhibition->GameInProgress()->AtBatInfo.AtBatPitchCount, kSaves);
    look();
    EXPECT_EQ(lastHeld, kSaves);
    // Nor is a copy of a save that a later one overtook left behind.
    WaitForSaveWriters();
    EXPECT_EQ(engine::ListFiles(UserFolder()).size(), 7u);
}

TEST_F(SavedGames, DamageToOneFileIsToldByNameAndNeverHidesTheSavedMatchOrAnotherFile) {
    PlayAndSave();
    MainUser().Exhibition()->EnableAutosave();
    GameInProgress match;
    match.HomeTeamInfo.Team = eTeam::FRP;
    AutosaveGameType::OnAutosaveTriggered().Raise(match, nullptr, true);
    RunFrames(kFramesForFileWork);
    RunUntilOnDisk();
    std::map<std::string, std::string> intact;
    for (const std::string& name : engine::ListFiles(UserFolder())) {
        intact[name] = engine::ReadTextFile(File(name));
    }
    ASSERT_TRUE(intact.contains("exhibitiongip"));

    const auto truncate = [](std::size_t size) {
        return [size](const engine::Path& file) { std::filesystem::resize_file(file, size); };
    };
    const auto flip = [](const engine::Path& file) {
        std::string bytes = engine::ReadTextFile(file);
        bytes[bytes.size() / 2] ^= 0x5A;
        engine::WriteTextFile(file, bytes);
    };
    const auto replace = [](const std::function<void(const engine::Path&)>& make) {
        return [make](const engine::Path& file) {
            std::filesystem::remove(file);
            make(file);
        };
    };
    const struct {
        const char* file;
        const char* damage;
        std::function<void(const engine::Path&)> apply;
    } cases[] = {
        {"exhibition", "cut to 16 bytes", truncate(16)},
        {"exhibition", "cut to nothing", truncate(0)},
        {"exhibition", "a byte flipped", flip},
        {"exhibition", "a version that no game writes",
         [](const engine::Path& file) {
             std::string bytes = engine::ReadTextFile(file);
             bytes.replace(0, 4, "\xFF\xFF\xFF\x7F");
             engine::WriteTextFile(file, bytes);
         }},
        {"zarvo", "cut to 16 bytes", truncate(16)},
        {"options", "a pipe", replace([](const engine::Path& file) { ::mkfifo(file.c_str(), 0600); })},
        {"options", "a link to an endless device",
         replace([](const engine::Path& file) { std::filesystem::create_symlink("/dev/zero", file); })},
        {"franchiseseasonal", "a folder",
         replace([](const engine::Path& file) { std::filesystem::create_directory(file); })},
        {"exhibitiongip", "a byte flipped", flip},
    };
    for (const auto& [name, damage, apply] : cases) {
        SCOPED_TRACE(std::string(name) + ", " + damage);
        // What the last case's game wrote reaches the disk before the files are laid out again under it.
        WaitForSaveWriters();
        for (const std::string& stray : engine::ListFiles(UserFolder())) {
            std::filesystem::remove_all(File(stray));
        }
        for (const std::string& aside : {"options.damaged", "franchiseseasonal.damaged"}) {
            std::filesystem::remove_all(File(aside));
        }
        for (const auto& [file, bytes] : intact) {
            engine::WriteTextFile(File(file), bytes);
        }
        apply(File(name));
        RestartAndSignIn();

        for (const auto& [file, bytes] : intact) {
            if (file != name && file != "franchisecore") {
                EXPECT_EQ(engine::TryReadTextFile(File(file)), bytes) << file;
            }
        }
        const auto exhibition = MainUser().Exhibition();
        exhibition->EnableAutosave();
        exhibition->LoadGameProgress(nullptr);
        RunFrames(kFramesForFileWork);
        // The match is offered whenever its own file is whole.
        EXPECT_EQ(exhibition->HasAutoSave(), std::string_view(name) != "exhibitiongip");
        EXPECT_TRUE(std::filesystem::exists(File(std::string(name) + ".damaged")));
        // The start screen's test reads the words; here the texts are their keys.
        const std::optional<Core::Message> message = Core::TakeMessage();
        ASSERT_TRUE(message);
        EXPECT_EQ(message->title, UILocalization::kSaveFileSetAside_Title());
        while (Core::TakeMessage()) {
        }
    }
}

TEST_F(SavedGames, TheAutosaveRoutinesCompleteWhenSavingIsOff) {
    SignIn();
    MainUser().Profile()->SetIsSaveEnabled(false);
    int completions = 0;
    const auto count = [&](AutosaveGameType&) { ++completions; };
    Database().StartRoutine(MainUser().GameProgress()->LoadInProgressGameAsync(eGameMode::Exhibition, count));
    Database().StartRoutine(MainUser().GameProgress()->ResetAutosaveGameAsync(eGameMode::Exhibition, count));
    RunFrames(kFramesForFileWork);
    EXPECT_EQ(completions, 2);
}

TEST_F(SavedGames, ASecondReadOfAnUnfinishedMatchWhileOneRunsEndsAtOnceAndOnlyTheFirstIsAnswered) {
    SignIn();
    GameProgress& progress = *MainUser().GameProgress();
    progress.Exhibition()->EnableAutosave();
    std::vector<std::string> answered;
    Database().StartRoutine(progress.LoadInProgressGameAsync(eGameMode::Exhibition,
                                                             [&](AutosaveGameType&) { answered.push_back("first"); }));
    Database().StartRoutine(progress.LoadInProgressGameAsync(eGameMode::Exhibition,
                                                             [&](AutosaveGameType&) { answered.push_back("second"); }));
    RunFrames(kFramesForFileWork);
    EXPECT_EQ(answered, std::vector<std::string>{"first"});

    // Once the first has ended, a read may start again.
    Database().StartRoutine(progress.LoadInProgressGameAsync(eGameMode::Exhibition,
                                                             [&](AutosaveGameType&) { answered.push_back("third"); }));
    RunFrames(kFramesForFileWork);
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "third"}));
}

TEST_F(SavedGames, AModesLineAboutItsUnfinishedMatchIsItsLabelAloneWithoutOneAndEmptyForOtherModes) {
    SignIn();
    const GameProgress& progress = *MainUser().GameProgress();
    ASSERT_FALSE(progress.Exhibition()->GameInProgress());
    EXPECT_EQ(progress.GetGameInfoString(eGameMode::Exhibition), UILocalization::kExhibitionLabel());
    for (const eGameMode mode :
         {eGameMode::None, eGameMode::Ranked, eGameMode::Friendly, eGameMode::Demo, eGameMode::Derby}) {
        EXPECT_EQ(progress.GetGameInfoString(mode), "") << engine::EnumName(mode);
    }
}

// The profile of the device that pressed start is the main one. When it may not save, the session is ready at once on
// default records and never touches a file for it; another local profile that may save keeps only its settings, read
// from and first written to the one settings file, while the menus already go on.
TEST_F(SavedGames, AMainProfileThatMayNotSaveIsReadyAtOnceWhileAnotherLocalProfileReadsOnlyItsSettings) {
    Session& session = Session::Current();
    const User& computer = *session.Users().front();
    EXPECT_EQ(computer.Device(), framework::Device::Ai);
    EXPECT_EQ(computer.Profile(), nullptr);
    EXPECT_EQ(computer.Options()->FieldingControlType(), eFielderControlType::Automatic);
    EXPECT_EQ(session.FindUser(framework::Device::Ai), &computer);
    EXPECT_EQ(session.FindUser(framework::Device::LocalPadDevice3), nullptr);

    session.ProfileCollection()->AddProfile(std::make_shared<framework::Profile>(
        "Lefty Ambrose", framework::Device::LocalPadDevice2, /*isGuest=*/false, /*isSaveEnabled=*/false));
    session.RetrieveProfiles(framework::Device::LocalPadDevice2);
    ASSERT_TRUE(session.IsReady()) << "no file of the main profile is waited for";
    ASSERT_EQ(session.Users().size(), 3u);
    const User& main = *session.MainUser();
    EXPECT_EQ(main.Device(), framework::Device::LocalPadDevice2);
    EXPECT_EQ(main.GameProgress()->totalHits, 0);
    for (const ISaveContainer* container : main.AllSaveContainers()) {
        EXPECT_EQ(container->SaveObject(), nullptr);
    }

    const User& other = *session.FindUser(framework::Device::LocalPadDevice1);
    EXPECT_FALSE(other.IsMainUser());
    EXPECT_EQ(other.GameProgress(), nullptr) << "progress belongs to the main user alone";
    for (const ISaveContainer* container : other.AllSaveContainers()) {
        const bool isSettings = container == other.Containers().options.get();
        EXPECT_EQ(container->SaveObject() != nullptr, isSettings);
        EXPECT_EQ(container->IsLoading(), isSettings);
    }
    EXPECT_EQ(other.Containers().options->SaveObject()->Filename(), "options");

    // Asked again before the session ends, it makes nobody anew.
    session.RetrieveProfiles(framework::Device::LocalPadDevice1);
    EXPECT_EQ(session.MainUser(), &main);
    EXPECT_EQ(session.Users().size(), 3u);

    RunFrames(kFramesForFileWork);
    support::RunUntilInRealTime(*this, [&other] { return !other.IsWritingToDisk(); }, "the settings on the disk");
    EXPECT_EQ(engine::ListFiles(UserFolder()), std::vector<std::string>{"options"});
}

// Profiles that sign in and out while the game runs: a local profile that arrives gets its settings read; a change of
// the main profile reads its files anew, unless a mode is being played, when the main profile is given up instead.
TEST_F(SavedGames, AProfileThatArrivesLaterIsReadAndTheMainProfileIsGivenUpOnlyWhileAModeIsPlayed) {
    using framework::eProfileUpdate;
    PlayAndSave();
    Session& session = Session::Current();
    framework::IProfileCollection& profiles = *session.ProfileCollection();
    const framework::ProfilePtr mainProfile = MainUser().Profile();
    const auto arrival = std::make_shared<framework::Profile>("Dot Kessler", framework::Device::LocalPadDevice2,
                                                              /*isGuest=*/false, /*isSaveEnabled=*/true);
    profiles.AddProfile(arrival);
    profiles.DispatchOnRefresh({{arrival, eProfileUpdate::SIGNIN}});
    const User* arrived = session.FindUser(framework::Device::LocalPadDevice2);
    ASSERT_NE(arrived, nullptr);
    EXPECT_FALSE(arrived->IsMainUser());
    EXPECT_TRUE(arrived->Containers().options->IsLoading());
    RunFrames(kFramesForFileWork);
    EXPECT_FALSE(arrived->Containers().options->IsLoading());

    int given = 0;
    session.OnMainProfileLost.Add(&engine::Global<engine::Trackable>(), [&given] { ++given; });
    const User* main = session.MainUser();
    framework::GameHooks& hooks = framework::GameHooks::Get();
    const auto modeActive = std::exchange(hooks.isGameModeActive, [] { return true; });
    profiles.DispatchOnRefresh({{mainProfile, eProfileUpdate::SWITCH_MAINUSER}});
    hooks.isGameModeActive = modeActive;
    EXPECT_EQ(given, 1);
    EXPECT_EQ(session.MainUser(), main);

    MainUser().GameProgress()->totalHits = 0;
    profiles.DispatchOnRefresh({{mainProfile, eProfileUpdate::SWITCH_MAINUSER}});
    EXPECT_EQ(given, 1);
    RunFrames(kFramesForFileWork);
    EXPECT_EQ(MainUser().GameProgress()->totalHits, 12) << "read from its file again";
}

TEST_F(SavedGames, OnlyAnUpdatedRosterFromTheServerIsNotedInTheMainUsersFranchise) {
    SignIn();
    Franchise& franchise = *MainUser().FranchiseCoreData();
    for (const eRosterUpdateResult result :
         {eRosterUpdateResult::NoUpdateNeeded, eRosterUpdateResult::Error, eRosterUpdateResult::UserRefusedUpdate}) {
        RosterUpdateResults().Raise(result, eRosterUpdateError::None, true, 0, 1, false);
        EXPECT_FALSE(franchise.HasDownloadedNewRoster) << engine::EnumName(result);
    }
    RosterUpdateResults().Raise(eRosterUpdateResult::RosterUpdated, eRosterUpdateError::None, true, 0, 1, false);
    EXPECT_TRUE(franchise.HasDownloadedNewRoster);

    // A session that has been disposed of hears no more of the downloads, though its records are still held.
    franchise.HasDownloadedNewRoster = false;
    Session::Current().Dispose();
    RosterUpdateResults().Raise(eRosterUpdateResult::RosterUpdated, eRosterUpdateError::None, true, 0, 1, false);
    EXPECT_FALSE(franchise.HasDownloadedNewRoster);
}

}  // namespace
}  // namespace game
