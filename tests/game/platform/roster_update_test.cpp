/*
 * Runs whole roster updates against a server on this machine and checks what the player is asked,
 * what is fetched, what is stored and what is announced. The fixture prepares the local archive,
 * the stored versions and the published ones so that only the first team's pictures are out of
 * date; each test then changes one circumstance. Update drives a RosterUpdateTask until it stops
 * running, while the Requester answers its questions and a subscription gathers the results.
 * Record 0 stands for the roster itself and the records from 1 on for the teams' pictures, in the
 * stored versions, the published ones and the file names alike.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "framework/io/global_storage.h"
#include "game/platform/downloads/download_tasks.h"
#include "game/platform/downloads/roster_info.h"
#include "game/platform/downloads/roster_update_task.h"
#include "game/platform/downloads/storage_tasks.h"
#include "game/save/game_progress.h"
#include "support/game/database_test.h"
#include "support/game/roster_archives.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace game {
namespace {

using Result = eRosterUpdateResult;
using Error = eRosterUpdateError;

/// The requester of an update: it notes every question and answers each as told.
struct Requester : IRosterUpdateListener, engine::Trackable {
    // The answer is given before this call returns, so the task has to cope with a callback that
    // comes back at once.
    void AskPermission(eRosterUpdateReason reason, std::function<void(bool)> userResponseCallback) override {
        questions.push_back(reason);
        userResponseCallback(answer);
    }
    void OnRosterDownloadStart(DownloadFileTask& /*downloadTask*/) override {}

    bool answer = true;
    std::vector<eRosterUpdateReason> questions;
};

/// A signed-in player whose stored roster is version 3 with every team's pictures at version 4, and a roster server
/// on this machine that publishes the same, but for the pictures of the first team, which it has at version 5.
class RosterUpdate : public DatabaseTest, public engine::Trackable {
protected:
    RosterUpdate() {
        SignIn();
        const std::string url = _server.Url("");
        // The setting takes the address without its scheme, so everything up to and including the
        // two slashes is cut off.
        engine::Global<engine::Settings>().SetString(RosterServerTypeExt::kServerAddressSetting,
                                                     url.substr(url.find("//") + 2));
        _folder = RosterServerTypeExt::GetUrl(GameContentAcessibilityManager::Instance().GetRosterServerType(), true);
        // The search starts after the scheme, whose own slashes would otherwise be found first.
        // What remains is the path from the host's first slash on, the same form in which the
        // server records a request's target.
        _folder = _folder.substr(_folder.find('/', std::string("http://").size()));

        roster = RosterInfo::StandardRosterInfo();
        const int format = roster.rosterFormatVersion;
        // The local archive has to be valid and in the expected format, or each update would start
        // by replacing a corrupted roster instead of checking for a new one.
        engine::WriteFile(*framework::GlobalStorage::PathOf(RosterInfo::kRosterFileName),
                          support::ArchiveOf({{"UpdatedTeamInfo.rtcheck", "teams"}}, format));
        auto& stored = MainUser().GameProgress()->LocalRosterVersions();
        stored.at(0) = 3;
        std::vector<std::pair<int, int>> published{{3, format}};
        for (std::size_t team = 1; team < roster.fileNamesOnServer.size(); ++team) {
            stored.at(team) = 4;
            // Only team 1 differs, with 5 published against 4 stored. The format is the same in
            // every record, since one other format would make the roster incompatible.
            published.emplace_back(team == 1 ? 5 : 4, format);
        }
        Serve(RosterInfo::kVersionFileName, support::VersionFile(published));
        _subscriptions.Add(RosterUpdateTask::OnResult(), this,
                           [this](Result result, Error error, bool isRosterValid, int, int rosterVersion, bool) {
                               // Keeps the result, the error, whether the local roster is valid
                               // and its version; the other two arguments are dropped.
                               results.emplace_back(result, error, isRosterValid, rosterVersion);
                           });
    }

    void Serve(const std::string& name, const framework::Bytes& body) {
        _server.Serve(_folder + name, std::string(body.begin(), body.end()));
    }

    std::string FirstTeamsPictures() const { return roster.fileNamesOnServer.at(1); }

    void Update(engine::Ref<IRosterUpdateListener> listener) {
        RosterUpdateTask task(listener, {roster});
        // The task advances only when it is executed, so the condition itself drives it, once per
        // check. The wait is in real time because the answers come over a real connection.
        support::RunUntilInRealTime(
            *this, [&] { return task.Execute(0.0f) != framework::Task::Status::Running; }, "the update's end");
    }

    void Update() { Update(&requester); }

    bool Asked(const std::string& name) const {
        for (const auto& request : _server.Requests()) {
            // The whole target has to match, so a request with parameters added would not count.
            if (request.target == _folder + name) {
                return true;
            }
        }
        return false;
    }

    int StoredVersion(std::size_t record) { return MainUser().GameProgress()->LocalRosterVersions().at(record); }

    RosterInfo roster;
    Requester requester;
    std::vector<std::tuple<Result, Error, bool, int>> results;

private:
    support::LoopbackServer _server;
    std::string _folder;
    engine::Subscriptions _subscriptions;
};

TEST_F(RosterUpdate, NewPicturesOfOneTeamAreFetchedAfterAYesWithoutTheRosterAndNoted) {
    const framework::Bytes pictures = support::ArchiveOf({{"logo", "pixels"}});
    Serve(FirstTeamsPictures(), pictures);
    std::vector<std::string> logged;
    // The sink has to exist before the update starts, as it sees only what is logged during its
    // life. The filter keeps other messages from upsetting the count below.
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.text.find("update complete") != std::string_view::npos) {
            logged.emplace_back(entry.text);
        }
    });
    Update();
    EXPECT_EQ(requester.questions, std::vector{eRosterUpdateReason::CheckForNewRoster});
    EXPECT_FALSE(Asked(RosterInfo::kRosterFileName)) << "the roster itself is as published";
    // One announcement covers the whole update, although the roster and the pictures each log
    // their own end. The version is still 3, as it is the roster's and not that of the pictures.
    EXPECT_EQ(results, (std::vector{std::tuple{Result::RosterUpdated, Error::None, true, 3}}));
    EXPECT_EQ(engine::ReadFile(*framework::GlobalStorage::PathOf(FirstTeamsPictures())), pictures);
    // Only the fetched record moves, from 4 to 5; the next team and the roster keep their numbers.
    EXPECT_EQ(StoredVersion(1), 5);
    EXPECT_EQ(StoredVersion(2), 4);
    EXPECT_EQ(StoredVersion(0), 3);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0],
              "Roster update complete, result : NoUpdateNeeded, error : None, valid local roster : True, "
              "device ID : 0");
    EXPECT_TRUE(logged[1].starts_with("Picture update complete for team ")) << logged[1];
    EXPECT_TRUE(logged[1].ends_with(", result : RosterUpdated, error : None, valid local roster : True, device ID : 0"))
        << logged[1];
}

TEST_F(RosterUpdate, ANoFetchesNothingAndKeepsTheStoredVersions) {
    requester.answer = false;
    Update();
    EXPECT_EQ(requester.questions.size(), 1u);
    EXPECT_FALSE(Asked(FirstTeamsPictures()));
    // A refusal is a result and not an error, and the local roster stays valid at version 3.
    EXPECT_EQ(results, (std::vector{std::tuple{Result::UserRefusedUpdate, Error::None, true, 3}}));
    EXPECT_EQ(StoredVersion(0), 3);
    EXPECT_EQ(StoredVersion(1), 4);
}

// The pictures are published in the version file but never served, so the request is made and
// fails. The roster itself remains valid in the result.
TEST_F(RosterUpdate, PicturesMissingOnTheServerEndTheUpdateInAnErrorWhoseCodeNamesTheTeam) {
    Update();
    EXPECT_TRUE(Asked(FirstTeamsPictures()));
    EXPECT_EQ(results, (std::vector{std::tuple{Result::Error, Error::RosterFileDownloadFailed, true, 3}}));
    EXPECT_EQ(StoredVersion(1), 5) << "the server's version, so that the missing file is not asked for again";
    EXPECT_EQ(RosterUpdateErrorCodes::Current().RosterUpdateFailedErrorCode, "000065");
}

TEST_F(RosterUpdate, AnUnreadableLocalRosterIsRefetchedAndAFailedCheckOfTheDownloadLeavesItAsItWas) {
    const framework::Bytes broken{1, 2, 3};
    engine::WriteFile(*framework::GlobalStorage::PathOf(RosterInfo::kRosterFileName), broken);
    // Forty equal bytes arrive as a complete download but are no archive, so the update fails at
    // the check and not at the transfer.
    Serve(RosterInfo::kRosterFileName, framework::Bytes(40, 7));
    Update();
    EXPECT_EQ(requester.questions, std::vector{eRosterUpdateReason::CorruptedLocalRoster});
    EXPECT_TRUE(Asked(RosterInfo::kRosterFileName));
    EXPECT_EQ(results, (std::vector{std::tuple{Result::Error, Error::RosterFileInvalid, false, -1}}));
    // The download must not replace the local file before it has passed its check; even a broken
    // file is left byte for byte as it was.
    EXPECT_EQ(engine::ReadFile(*framework::GlobalStorage::PathOf(RosterInfo::kRosterFileName)), broken);
    // Pictures are not fetched once the roster itself has failed.
    EXPECT_FALSE(Asked(FirstTeamsPictures()));
}

TEST_F(RosterUpdate, WithTheRequesterGoneNobodyIsAskedAndNothingIsFetched) {
    Serve(FirstTeamsPictures(), support::ArchiveOf({{"logo", "pixels"}}));
    // The pictures are served here, so the missing listener alone keeps them from being fetched.
    // It counts as a refusal, with the same result as a no.
    Update(nullptr);
    EXPECT_FALSE(Asked(FirstTeamsPictures()));
    EXPECT_EQ(results, (std::vector{std::tuple{Result::UserRefusedUpdate, Error::None, true, 3}}));
    EXPECT_EQ(StoredVersion(1), 4);
}

TEST_F(RosterUpdate, ARosterThatCannotBeStoredIsNotedAsMissingSoThatTheNextUpdateFetchesItAgain) {
    // A folder in the archive's place takes no file.
    const engine::Path path = *framework::GlobalStorage::PathOf(RosterInfo::kRosterFileName);
    // The fixture has written a file at this path, and it must go first because no folder can be
    // created beneath a file. The inner folder keeps the outer one from being empty, so a plain
    // remove would not clear it.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path / "in the way");
    Serve(RosterInfo::kRosterFileName,
          support::ArchiveOf({{"UpdatedTeamInfo.rtcheck", "teams"}}, roster.rosterFormatVersion));
    Update();
    EXPECT_TRUE(Asked(RosterInfo::kRosterFileName));
    EXPECT_EQ(results, (std::vector{std::tuple{Result::Error, Error::RosterWriteOtherError, false, -1}}));
    // The stored 3 gives way to -1, which differs from any published version, so the next check
    // finds the roster out of date.
    EXPECT_EQ(StoredVersion(0), -1);
    EXPECT_FALSE(Asked(FirstTeamsPictures()));
    EXPECT_EQ(RosterUpdateErrorCodes::Current().RosterUpdateFailedErrorCode, "-10768");
}

TEST_F(RosterUpdate, TwoRostersInOneRequestAreAnnouncedOnceWithTheOutcomeOfTheLast) {
    Serve(FirstTeamsPictures(), support::ArchiveOf({{"logo", "pixels"}}));
    RosterUpdateTask task(&requester, {roster, RosterInfo::DerbyRosterInfo()});
    support::RunUntilInRealTime(
        *this, [&] { return task.Execute(0.0f) != framework::Task::Status::Running; }, "the update's end");
    EXPECT_EQ(StoredVersion(1), 5) << "the first roster's pictures";
    // The server's version file has no record for the derby's roster.
    EXPECT_EQ(results, (std::vector{std::tuple{Result::Error, Error::VersionFileInvalid, false, -1}}));
}

TEST_F(RosterUpdate, AnUpdateOfNoRostersEndsAtOnceAndAnnouncesNothing) {
    RosterUpdateTask task(&requester, {});
    // One step is enough, with no wait for the server.
    EXPECT_EQ(task.Execute(0.0f), framework::Task::Status::Succeeded);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(requester.questions.empty());
}

}  // namespace
}  // namespace game
