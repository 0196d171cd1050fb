/*
 * Boots the whole game without drawing and follows it from the logos to the start screen, the
 * menus, a match and back. Contexts are watched by number: 3 is the start screen, 33 the main
 * menu, 17 a match and 69 the box scores after it. The roster tests add a loopback server that
 * plays the download server. Undrawn frames run faster than disk and network, so waits on those go
 * by real time or by a very large number of frames. Handlers hung on events that outlive a test
 * are taken off again before it ends.
 */
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/assets/scenes.h"
#include "engine/core/file.h"
#include "engine/core/settings.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "framework/context/gf_context.h"
#include "framework/io/jenkins96.h"
#include "game/boot/boot_manager.h"
#include "game/boot/game_utils.h"
#include "game/boot/levels/level_loader.h"
#include "game/boot/opening/opening_tasks.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/analytics/analytics.h"
#include "game/platform/downloads/bundle_utils.h"
#include "game/platform/downloads/download_tasks.h"
#include "game/platform/downloads/roster_info.h"
#include "game/platform/downloads/storage_tasks.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "probe/harness/menu_walk.h"
#include "support/game/exhibition_screens.h"
#include "support/game/paced_server_check.h"
#include "support/game/scenario_test.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace game {
namespace {

class Booting : public ScenarioTest {
protected:
    // Returns as soon as Enter is pressed. What comes next depends on the server and the saves,
    // either a popup or context 33, so the caller has to wait for it.
    void PassStartScreen() {
        WaitFor("context", "3");
        RunSeconds(2.0f);
        Press(engine::Key::Enter);
    }
};

/// Lists the game-flow contexts in the order in which they finish entering.
class EnteredContexts : public framework::GFContext::IClassEventHandler {
public:
    void OnActionStart(framework::GFContext& /*context*/, framework::GFContextAction /*action*/) override {}
    // The event carries the context but not its number, so the number is found by comparing
    // addresses over the flow's list. A context that is not in that list leaves no entry, and
    // neither does one entered before the flow exists.
    void OnActionDone(framework::GFContext& context, framework::GFContextAction action) override {
        GameFlowContextMgr* flow = BootManager::GameFlow();
        if (action != framework::GFContextAction::eEnter || flow == nullptr) {
            return;
        }
        for (const framework::GFId uid : flow->GetContextUidList()) {
            if (flow->Get(uid) == &context) {
                entered.push_back(static_cast<int>(uid.Value()));
            }
        }
    }

    // A context entered twice is listed twice, so the list shows the road taken and not just the
    // places seen.
    std::vector<int> entered;
};

TEST_F(Booting, AFirstRunReachesTheMainMenuWithoutAQuestionAndWritesItsSaves) {
    const auto contexts = std::make_shared<EnteredContexts>();
    // Set before the boot, so that the very first context is caught as well.
    framework::GFContext::SetClassEventHandler(contexts);
    // Runs on every frame up to the main menu, so a popup that opens and closes between two waits
    // is still noticed.
    OnFrameRun.Add(&engine::Global<engine::Trackable>(), [&](double) { EXPECT_EQ(Observe("popup"), ""); });
    Boot();
    PassStartScreen();
    WaitFor("context", "33", 120);
    RunSeconds(1.0f);
    OnFrameRun.Clear();
    framework::GFContext::SetClassEventHandler(nullptr);

    // The logos, the legal screen and the first loading, the start screen, then the roster check and the menu.
    EXPECT_EQ(contexts->entered, (std::vector{1, 38, 2, 3, 76, 33}));
    // The first files are on the disk by the time the player is told so.
    support::RunUntilInRealTime(
        *this, [] { return !Session::Current().MainUser()->IsWritingToDisk(); }, "the first files on the disk");
    for (const char* file : {"options", "zarvo", "exhibition", "franchisecore", "franchiseseasonal", "postseason"}) {
        EXPECT_TRUE(engine::FileExists(engine::UserFolder() / file)) << file;
    }
    EXPECT_FALSE(engine::FileExists(engine::UserFolder() / "rosters"));
}

/// Of every thread of this process.
double ProcessorSeconds() {
    // User and system time are added, each as seconds plus microseconds: 1 s and 250000 µs give
    // 1.25.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

TEST_F(Booting, ReachingTheStartScreenUndrawnTakesLittleProcessorTime) {
    // Only the difference counts, so what the process and the fixture used before the boot is left
    // out.
    const double before = ProcessorSeconds();
    Boot();
    WaitFor("context", "3");
    const double seconds = ProcessorSeconds() - before;
#if !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer)
    // AddressSanitizer slows the code down, so the limit holds only in builds without it; the
    // figure is recorded in both.
    EXPECT_LT(seconds, 1.5);
#endif
    RecordProperty("boot_cpu_seconds", std::to_string(seconds));
}

// The global data, enabled as the game boots, tells the analytics when the program pauses and comes back.
TEST_F(Booting, TheAnalyticsCollectTheLifecycleWhileTheProgramRuns) {
    Boot();
    WaitFor("context", "3");
    EXPECT_TRUE(Analytics::IsCollectingLifecycleData());
    // No frame is run between the notice and the check: the collecting must stop and start within
    // the call itself.
    engine::NotifyApplicationPause(true);
    EXPECT_FALSE(Analytics::IsCollectingLifecycleData());
    engine::NotifyApplicationPause(false);
    EXPECT_TRUE(Analytics::IsCollectingLifecycleData());
}

TEST_F(Booting, AWebAnalyticsEventGoesToTheAddressSetWithItsTextsEscaped) {
    support::LoopbackServer server;
    const std::string url = server.Url("");
    engine::Settings& settings = engine::Global<engine::Settings>();
    settings.SetString(Analytics::kHostSetting, url.substr(url.find("//") + 2));
    settings.SetString(Analytics::kPropertySetting, "ZB-7");
    // The request is given up after three seconds of the game's frames; while it waits, each of ours lasts as long as
    // one of the game's own loop, so that a loaded machine's slow answer is not given up on sooner than a player's.
    bool isWaiting = false;
    OnFrameRun.Add(&engine::Global<engine::Trackable>(), [&](double) {
        if (isWaiting) {
            std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        }
    });
    Boot();
    PassStartScreen();
    WaitFor("context", "33");
    Analytics::SendEvent("Derby Won", AnalyticsCategory::HRDerby, "first & last", 7);
    // Switched on only now, so the way to the menu runs at full speed. From here on 180 frames,
    // three seconds of game time, take at least three real seconds.
    isWaiting = true;
    support::RunUntilInRealTime(*this, [&] { return !server.Requests().empty(); }, "the event at the server");
    // The handler reads `isWaiting`, a local of this test, and must not run after it.
    OnFrameRun.Clear();
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests().front().method, "GET");
    // The blank in a text becomes %20 and its ampersand %26; a bare ampersand would end the label
    // and begin another parameter.
    EXPECT_EQ(server.Requests().front().target,
              "/collect?v=1&tid=ZB-7&t=event&cid=555&ec=HRDerby&ea=Derby%20Won&el=first%20%26%20last&ev=7");
}

TEST_F(Booting, GoingBackToTheStartScreenSignsOutAndTheWayInStillWorks) {
    Boot();
    PassStartScreen();
    WaitFor("context", "33");

    Utils::GoToStartMenu(BootManager::Instance()->GameContextSystem());
    WaitFor("context", "3");
    PassStartScreen();
    WaitFor("context", "33");
    // Checked after the second pass through the start screen, so the sign-in has to work twice
    // within one run of the program.
    EXPECT_TRUE(Session::Current().IsReady());
}

TEST_F(Booting, AReturnToTheStartScreenHeldBackIsCarriedOutOnceWhenTheHoldEnds) {
    Boot();
    PassStartScreen();
    WaitFor("context", "33");
    framework::GFContextSystem& system = BootManager::Instance()->GameContextSystem();

    // The hold alone already makes the menu model say that it is returning to the start, before
    // anybody asks for the return.
    Utils::ShouldDelayGoToStartMenu(true);
    EXPECT_TRUE(App::M().Menu().ReturningToStart());
    // Asked for twice during the hold, to show that the requests are not queued up: the release
    // leads to one return.
    Utils::GoToStartMenu(system);
    Utils::GoToStartMenu(system);
    RunSeconds(2.0f);
    EXPECT_EQ(Observe("context"), "33") << "held back";

    Utils::ShouldDelayGoToStartMenu(false);
    WaitFor("context", "3");
    PassStartScreen();
    WaitFor("context", "33");
    // A second hold in which nothing is asked for. Had the earlier request been kept, this release
    // would lead to the start screen again.
    Utils::ShouldDelayGoToStartMenu(true);
    Utils::ShouldDelayGoToStartMenu(false);
    RunSeconds(2.0f);
    EXPECT_EQ(Observe("context"), "33") << "the request was carried out and forgotten";
}

TEST_F(Booting, AMissingBundleEndsTheGameWithItsName) {
    Boot();
    WaitFor("context", "3");
    ExpectError("nosuchbundle");
    ExpectError("The game cannot go on: the bundle nosuchbundle");

    // The task is stepped by hand, outside the boot, until it gives up on a bundle that does not
    // exist.
    BootBundleTask task("nosuchbundle");
    RunUntil([&] { return task.Execute(0.0f) == framework::Task::Status::Failed; }, "the failure");
    // The end of the program is only requested, as an exit code other than 0, so the test can go
    // on and read it.
    EXPECT_NE(engine::RequestedExitCode(), 0);
}

TEST_F(Booting, ATruncatedSaveIsReportedAndSparesTheFranchise) {
    probe::BootToMainMenu(*this);
    // The franchise file is read below as the measure for the later comparison, so everything the
    // start writes must be on the disk first.
    support::RunUntilInRealTime(
        *this,
        [] {
            const User& user = *Session::Current().MainUser();
            return !user.IsSavingUserData() && !user.IsWritingToDisk();
        },
        "the start's files on the disk");
    const engine::Path folder = engine::UserFolder();
    const std::string franchise = engine::ReadTextFile(folder / "franchisecore");
    Restart();
    // Cut after the restart and before the boot: the old run can no longer write over it, and the
    // new one has not read it yet.
    std::filesystem::resize_file(folder / "exhibition", 10);

    Boot();
    WaitFor("context", "3");
    RunUntil([] { return App::M().Popup().open(); }, "the message");
    RunSeconds(1.0f);
    // It says which file was damaged and where it now lies.
    const auto labels = engine::FindComponents<engine::Label>();
    // Only labels active on screen count, since a hidden one could hold the text without the
    // player seeing it.
    EXPECT_TRUE(std::ranges::any_of(labels, [](const engine::Label* label) {
        return label->GetNode().IsActiveInHierarchy() && label->Text().find("exhibition.damaged") != std::string::npos;
    }));
    EXPECT_TRUE(engine::FileExists(folder / "exhibition.damaged"));
    // The whole text is compared, so a franchise file written anew with other contents would fail
    // here too.
    EXPECT_EQ(engine::ReadTextFile(folder / "franchisecore"), franchise);
}

// The settings are read before the texts of the language are; the message about them waits for those texts.
TEST_F(Booting, ADamagedSettingsFileIsNamedToThePlayerInWords) {
    probe::BootToMainMenu(*this);
    const engine::Path folder = engine::UserFolder();
    Restart();
    // The text breaks off after a colon, where a value has to follow, so it cannot be read as
    // JSON.
    engine::WriteTextFile(folder / "settings.json", "{ \"FullScreen\": 1, \"VerticalSync\": ");

    Boot();
    WaitFor("context", "3");
    RunUntil([] { return App::M().Popup().open(); }, "the message");
    RunSeconds(1.0f);
    std::vector<std::string> shown;
    // Collected once, so that both checks below judge the same moment and a failure can print
    // every text that was shown.
    for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
        if (label->GetNode().IsActiveInHierarchy()) {
            shown.push_back(label->Text());
        }
    }
    EXPECT_TRUE(std::ranges::any_of(shown, [](const std::string& text) {
        return text.find("settings.json.damaged") != std::string::npos;
    })) << testing::PrintToString(shown);
    // Either of these on a label means that the popup shows the key of a text and not the text
    // itself.
    EXPECT_FALSE(std::ranges::any_of(shown, [](const std::string& text) {
        return text.find("ErrorTitle") != std::string::npos || text.find("_Message") != std::string::npos;
    })) << testing::PrintToString(shown);
    EXPECT_TRUE(engine::FileExists(folder / "settings.json.damaged"));
}

// The server belongs to the fixture and not to the game, so its files and the list of its requests
// last through `Restart`. A test publishes first, then calls `BootWithServer`, then answers the
// popups in the order in which they come.
class RosterServer : public Booting, public engine::Trackable {
protected:
    RosterServer() { support::PaceTheStartsServerCheck(*this, *this); }

    static constexpr const char* kFolder = "/zarvo_19/rosters/live/PhoneA/";

    // Gives the raw bytes of the words in the byte order of this machine, four for each: two words
    // make a text of 8 bytes, zeros included.
    static std::string Words(const std::vector<std::int32_t>& words) {
        return {reinterpret_cast<const char*>(words.data()), words.size() * sizeof(std::int32_t)};
    }
    // Puts the hash of the data in front as one word, so n bytes become n + 4. Data changed
    // afterwards no longer agrees with it.
    static std::string Hashed(const std::string& data) {
        return Words({framework::Jenkins96::ComputeHash(engine::AsBytes(data))}) + data;
    }
    /// Holds the smallest shipped bundle as the roster's.
    static std::string ArchiveOfVersion(int version) {
        const std::string bundle = engine::ReadTextFile(engine::DataFolder() / "bundles/commonshaders");
        // The name is 23 characters long and is filled up with zero bytes to the fixed width of
        // 128.
        std::string name = "UpdatedTeamInfo.rtcheck";
        name.resize(128);
        // The fourth word, 152, equals the length of the first hashed block: 4 bytes of hash, 20
        // of words and 128 of name. The second block starts right there with its own hash, which
        // the bundle's size in the fifth word does not count.
        return Hashed(Words({version, 0, 1, 16 + 136, static_cast<int>(bundle.size())}) + name) + Hashed(bundle);
    }

    /// With the pictures of one club, when `pictures` is not -1, and one record of another format, when `oddRecord` is
    /// not -1.
    void Publish(int version, const std::string& archive, eTeam team = eTeam::None, int pictures = -1,
                 int oddRecord = -1) {
        // Two words make a record. The first record is the roster's own and club n has record n +
        // 1, so the version of club 5 stands in word 12. A club without pictures on the server has
        // -1 there.
        std::vector<std::int32_t> records{version, 0};
        for (int other = 0; other < kTeamCount; ++other) {
            records.insert(records.end(), {other == engine::ToInt(team) ? pictures : -1, 0});
        }
        if (oddRecord != -1) {
            // The second word of a record is its format, 0 in all the others. For record 17 that
            // is word 35; a record beyond the list makes `at` throw.
            records.at(2 * oddRecord + 1) = 1;
        }
        _server.Serve(std::string(kFolder) + "Version.rtcheck", Hashed(Words(records)));
        _server.Serve(std::string(kFolder) + "UpdatedRoster.archive", archive);
    }
    void BootWithServer() {
        // The address is set before each boot, because the check for updates runs on the way from
        // the start screen to the menu.
        const std::string url = _server.Url("");
        engine::Global<engine::Settings>().SetString(RosterServerTypeExt::kServerAddressSetting,
                                                     url.substr(url.find("//") + 2));
        Boot();
        PassStartScreen();
    }
    // Serves for questions and for plain messages alike, since Enter answers both. The wait is
    // long because the popup may depend on an answer from the server.
    void Accept(const std::string& popup) {
        WaitFor("popup", popup, kFramesForNetwork);
        RunSeconds(1.5f);
        Press(engine::Key::Enter);
    }
    static std::string StoredArchive() { return engine::ReadTextFile(engine::UserFolder() / "UpdatedRoster.archive"); }

    /// Undrawn frames pass much faster than a server answers.
    static constexpr int kFramesForNetwork = 200'000;

    support::LoopbackServer _server;
};

TEST_F(RosterServer, AnAcceptedUpdateIsKeptAndNotOfferedAgainAndACorruptOneChangesNothing) {
    const std::string first = ArchiveOfVersion(1);
    Publish(1, first);
    BootWithServer();
    Accept("AskRosterUpdate");
    Accept("RosterUpdated");
    RunSeconds(2.0f);
    EXPECT_EQ(StoredArchive(), first);

    Restart();
    BootWithServer();
    WaitFor("context", "33", kFramesForNetwork);
    EXPECT_EQ(Observe("popup"), "");

    std::string corrupt = ArchiveOfVersion(2);
    // Flips one bit in the last byte, which belongs to the bundle. The first block still agrees
    // with its hash, so only the check of the second can find the damage.
    corrupt.back() ^= 1;
    Publish(2, corrupt);
    Restart();
    BootWithServer();
    Accept("AskRosterUpdate");
    Accept("RosterUpdateFailed");
    WaitFor("context", "33");
    EXPECT_EQ(StoredArchive(), first);
    // The version on record still fits the archive that was kept; the failed update has moved
    // neither.
    EXPECT_EQ(Session::Current().MainUser()->GameProgress()->GetStandardLocalRosterVersion(), 1);
}

TEST_F(RosterServer, PicturesWhoseDownloadBrokeOffAreFetchedAgainAtTheNextStart) {
    constexpr eTeam kClub = eTeam::CRS;
    const std::string path = std::string(kFolder) + RosterServerTypeExt::GetPictureFileNameOnServer(kClub);
    const std::string pictures = ArchiveOfVersion(3);
    const auto storedVersion = [] {
        // The first entry is the roster's own, so the clubs are shifted by one, as in the records
        // that `Publish` writes.
        return Session::Current().MainUser()->GameProgress()->LocalRosterVersions().at(1 + engine::ToInt(kClub));
    };
    Publish(1, ArchiveOfVersion(1), kClub, 3);
    _server.ServeCutShort(path, pictures);
    BootWithServer();
    Accept("AskRosterUpdate");
    Accept("RosterUpdateFailed");
    WaitFor("context", "33", kFramesForNetwork);
    EXPECT_EQ(storedVersion(), GameProgress::kInvalidLocalRosterVersion);
    // The part that did arrive must not stay behind under the final name. What follows the last
    // slash of the server's path is the name on the disk.
    EXPECT_FALSE(engine::FileExists(engine::UserFolder() / path.substr(path.rfind('/') + 1)));

    // The published versions stay as they were and only the picture file is whole now, so the new
    // offer comes from what the first run failed to store.
    _server.Serve(path, pictures);
    Restart();
    BootWithServer();
    Accept("AskRosterUpdate");
    Accept("RosterUpdated");
    // The new rosters are offered in the roster file list, which back leaves for the main menu.
    probe::WaitForScreen(*this, eGameFlowContext::eManageRosterListLoadDeleteContext);
    RunSeconds(0.5f);
    Press(engine::Key::Escape);
    WaitFor("context", "33", kFramesForNetwork);
    EXPECT_EQ(storedVersion(), 3);
    EXPECT_EQ(engine::ReadTextFile(engine::UserFolder() / path.substr(path.rfind('/') + 1)), pictures);
}

TEST_F(RosterServer, PicturesMissingOnTheServerAreReportedWithTheClubInTheErrorCodeAndNotAskedForAgain) {
    constexpr eTeam kClub = eTeam::IRN;
    // The expected error code below begins with this number, as 05, so the test first makes sure
    // of it.
    ASSERT_EQ(engine::ToInt(kClub), 5);
    const auto storedVersion = [](int record) {
        return Session::Current().MainUser()->GameProgress()->LocalRosterVersions().at(record);
    };
    const std::string roster = ArchiveOfVersion(1);
    Publish(1, roster, kClub, 4);
    BootWithServer();
    Accept("AskRosterUpdate");
    // Waited for but not answered: the checks below look at the state while the message is still
    // open.
    WaitFor("popup", "RosterUpdateFailed", kFramesForNetwork);
    // The club, nothing deleted, nothing unwritten, the result Error and the error RosterFileDownloadFailed.
    EXPECT_EQ(RosterUpdateErrorCodes::Current().RosterUpdateFailedErrorCode, "050065");
    EXPECT_EQ(StoredArchive(), roster);
    EXPECT_EQ(storedVersion(0), 1);
    // The version is recorded although no pictures came, and so they are not asked for again. A
    // download that broke off leaves the version invalid and is tried again.
    EXPECT_EQ(storedVersion(1 + engine::ToInt(kClub)), 4);
}

TEST_F(RosterServer, ARefusalAndAnOtherFormatLeaveTheDiskAloneAndOnlyTheRefusalKeepsOnlinePlayShut) {
    // Requests add up over both starts of this test, so the zero after the second start covers the
    // first one too.
    const auto fetchedArchives = [this] {
        return std::ranges::count_if(_server.Requests(), [](const support::LoopbackServer::Request& request) {
            return request.target.ends_with(".archive");
        });
    };
    const auto storedVersion = [] {
        return Session::Current().MainUser()->GameProgress()->LocalRosterVersions().at(0);
    };
    Publish(1, ArchiveOfVersion(1));
    BootWithServer();
    WaitFor("popup", "AskRosterUpdate", kFramesForNetwork);
    RunSeconds(1.5f);
    // Back answers no: the start goes on to the main menu without a word more.
    Press(engine::Key::Escape);
    WaitFor("context", "33", kFramesForNetwork);
    RunSeconds(1.0f);
    EXPECT_EQ(Observe("popup"), "");
    EXPECT_EQ(fetchedArchives(), 0);
    EXPECT_FALSE(engine::FileExists(engine::UserFolder() / RosterInfo::kRosterFileName));
    EXPECT_EQ(storedVersion(), RosterInfo::kInvalidLocalRosterVersion);
    // The player knows of a newer roster and has refused it, which shuts online play; the
    // unreadable one further down leaves it open.
    EXPECT_FALSE(GameContentAcessibilityManager::Instance().IsOnlinePlayAllowed());

    // A record of another format than the game reads, however far down the list, is reported without a question.
    Publish(2, ArchiveOfVersion(2), eTeam::None, -1, 17);
    Restart();
    BootWithServer();
    Accept("RosterUpdateFailed");
    WaitFor("context", "33", kFramesForNetwork);
    EXPECT_EQ(fetchedArchives(), 0);
    EXPECT_FALSE(engine::FileExists(engine::UserFolder() / RosterInfo::kRosterFileName));
    // No club, nothing deleted or unwritten, the result IncompatibleRoster and no error.
    EXPECT_EQ(RosterUpdateErrorCodes::Current().RosterUpdateFailedErrorCode, "-10030");
    EXPECT_TRUE(GameContentAcessibilityManager::Instance().IsOnlinePlayAllowed());
}

TEST_F(RosterServer, ARosterThatCannotBeWrittenIsReportedWithTheStorageErrorAndFetchedAgainNextTime) {
    // Something that is no file stands where the roster would be stored: there is no roster, and none can be written.
    std::filesystem::create_directories(engine::UserFolder() / RosterInfo::kRosterFileName / "in the way");
    Publish(1, ArchiveOfVersion(1));
    BootWithServer();
    Accept("AskRosterUpdate");
    Accept("RosterUpdateFailed");
    WaitFor("context", "33", kFramesForNetwork);
    // No club, nothing deleted, the write's storage error, the result Error and the error RosterWriteOtherError.
    EXPECT_EQ(RosterUpdateErrorCodes::Current().RosterUpdateFailedErrorCode,
              "-10" + std::to_string(engine::ToInt(framework::GlobalStorage::eError::Other)) + "68");
    EXPECT_EQ(Session::Current().MainUser()->GameProgress()->LocalRosterVersions().at(0),
              RosterInfo::kInvalidLocalRosterVersion);
    // The failed write must not clear away what stood in its place.
    EXPECT_TRUE(std::filesystem::is_directory(engine::UserFolder() / RosterInfo::kRosterFileName / "in the way"));
    EXPECT_FALSE(GameContentAcessibilityManager::Instance().IsUpdatedRosterAllowed());

    // With the obstacle gone the same version is offered again, because the failed write left the
    // recorded version invalid.
    std::filesystem::remove_all(engine::UserFolder() / RosterInfo::kRosterFileName);
    Restart();
    BootWithServer();
    Accept("AskRosterUpdate");
    Accept("RosterUpdated");
    RunSeconds(2.0f);
    EXPECT_EQ(StoredArchive(), ArchiveOfVersion(1));
    EXPECT_EQ(Session::Current().MainUser()->GameProgress()->LocalRosterVersions().at(0), 1);
    EXPECT_TRUE(GameContentAcessibilityManager::Instance().IsUpdatedRosterAllowed());
}

TEST_F(RosterServer, BackAtTheStartScreenAfterACheckTheWayInGoesStraightToTheMainMenu) {
    // Counts by file name, whatever folder it is in. The slash in front keeps out a longer name
    // that merely ends the same way.
    const auto fetches = [this](const std::string& name) {
        return std::ranges::count_if(_server.Requests(), [&](const support::LoopbackServer::Request& request) {
            return request.target.ends_with("/" + name);
        });
    };
    Publish(1, ArchiveOfVersion(1));
    BootWithServer();
    Accept("AskRosterUpdate");
    Accept("RosterUpdated");
    probe::WaitForScreen(*this, eGameFlowContext::eManageRosterListLoadDeleteContext);
    RunSeconds(0.5f);
    Press(engine::Key::Escape);
    WaitFor("context", "33", kFramesForNetwork);

    // A newer roster on the server waits for the next start of the game.
    Publish(2, ArchiveOfVersion(2));
    // The program is not restarted here, unlike in the other tests: the check is made once for
    // each run, not once for each visit to the start screen.
    Utils::GoToStartMenu(BootManager::Instance()->GameContextSystem());
    PassStartScreen();
    WaitFor("context", "33", kFramesForNetwork);
    RunSeconds(1.0f);
    EXPECT_EQ(Observe("popup"), "");
    // One request each, both from the first way in; the second way in asked for neither list.
    EXPECT_EQ(fetches(RosterInfo::kVersionFileName), 1);
    EXPECT_EQ(fetches("bundles.txt"), 1);
    EXPECT_EQ(StoredArchive(), ArchiveOfVersion(1));
}

TEST_F(RosterServer, ABrokenOrHostileContentListLeavesTheFolderAlone) {
    // The list of an earlier download and its file. A slash in a listed name is a tilde on the
    // disk, so a/b.pak3d lies there as a~b.pak3d.
    engine::WriteTextFile(engine::UserFolder() / "bundles.txt", "a/b.pak3d,12\r\n");
    engine::WriteTextFile(engine::UserFolder() / "a~b.pak3d", "downloaded");
    // An empty line stands between the two entries. The earlier file stays, although neither entry
    // names it.
    _server.Serve("/zarvo_19/content/live/PhoneA/bundles.txt", "x,1\r\n\r\ny,2\r\n");
    BootWithServer();
    WaitFor("context", "33", kFramesForNetwork);
    EXPECT_TRUE(engine::FileExists(engine::UserFolder() / "a~b.pak3d"));

    // This list can be read and does not name the earlier file, which is therefore removed. Its
    // own entries must not put a file named rosters, the name of a save, into the user's folder.
    _server.Serve("/zarvo_19/content/live/PhoneA/bundles.txt", "rosters,0\r\n..,0\r\n");
    _server.Serve("/zarvo_19/content/live/PhoneA/rosters", "not a save");
    Restart();
    BootWithServer();
    WaitFor("context", "33", kFramesForNetwork);
    EXPECT_FALSE(engine::FileExists(engine::UserFolder() / "rosters"));
    EXPECT_FALSE(engine::FileExists(engine::UserFolder() / "a~b.pak3d"));
}

/// The levels that finish loading while it listens.
std::vector<std::string>& LevelsLoaded() {
    // Lives as long as the process, so a test has to clear it before it listens.
    static std::vector<std::string> levels;
    return levels;
}

// A plain function and not a lambda, so that `Remove` can be given the same pointer as `Add`.
void NoteLevelLoaded(const std::string& level) {
    LevelsLoaded().push_back(level);
}

// Each screen of the menus is a context of its own: going from one to the next keeps the menu level standing, and the
// match's set-up, made ready as each screen is left, is let go again as the next one comes.
TEST_F(Booting, MovingBetweenMenuScreensLoadsNoLevelAndKeepsNoMatchSetUp) {
    probe::BootToMainMenu(*this);
    RunSeconds(1.0f);
    LevelsLoaded().clear();
    // Added once the menu stands, so the menu's own level is not counted.
    LevelLoader::Instance().LevelLoadingFinished.Add(&NoteLevelLoaded);
    support::PassExhibitionScreens(*this);
    RunSeconds(2.0f);
    LevelLoader::Instance().LevelLoadingFinished.Remove(&NoteLevelLoaded);

    EXPECT_EQ(LevelsLoaded(), std::vector<std::string>());
    EXPECT_EQ(Observe("scene"), "MainMenu_Zarvo16");
    const framework::GFContext* setup = BootManager::GameFlow()->Get(eGameFlowContext::eInGameSetupContext);
    // The set-up may be gone altogether or be there unloaded. The message reads `setup`, but gtest
    // builds it only on a failure, and a null pointer passes.
    EXPECT_TRUE(setup == nullptr || setup->LoadStatus() == framework::GFContextLoadStatus::eNotLoaded)
        << engine::EnumName(setup->LoadStatus());
}

/// How each scene that loads while it listens joins the others.
std::vector<engine::SceneMode>& SceneModesLoaded() {
    static std::vector<engine::SceneMode> modes;
    return modes;
}

void NoteSceneLoaded(const std::string& /*scene*/, engine::SceneMode mode) {
    SceneModesLoaded().push_back(mode);
}

// A level loaded all additive keeps the scenes that stand, even for its first scene; one with no scene for this
// platform has nothing to wait for and is announced before its load returns.
TEST_F(Booting, ALevelLoadedAllAdditiveKeepsTheMenuAndOneWithNoSceneHereIsAnnouncedAtOnce) {
    probe::BootToMainMenu(*this);
    RunSeconds(1.0f);
    LevelLoader& loader = LevelLoader::Instance();
    LevelsLoaded().clear();
    SceneModesLoaded().clear();
    loader.LevelLoadingFinished.Add(&NoteLevelLoaded);
    engine::OnSceneLoaded().Add(&NoteSceneLoaded);

    // The load has only begun when the call returns: one level is being waited for and none is
    // announced until frames have run.
    ASSERT_TRUE(loader.LoadLevelFromBuildTargets(Levels::kEmptyScene, true));
    EXPECT_EQ(loader.ListentoLoad(), 1);
    EXPECT_EQ(LevelsLoaded(), std::vector<std::string>());
    RunFrames(3);
    EXPECT_EQ(LevelsLoaded(), std::vector<std::string>{Levels::kEmptyScene});
    EXPECT_EQ(loader.ListentoLoad(), 0);
    // The comparison also shows that exactly one scene was loaded.
    EXPECT_EQ(SceneModesLoaded(), std::vector<engine::SceneMode>{engine::SceneMode::Additive});
    EXPECT_EQ(Observe("scene"), Levels::kMainMenu);

    const auto targets = engine::FindResource<BuildTargets>("BuildTargets");
    ASSERT_NE(targets, nullptr);
    // A reference into the shared build targets: whether the first layer of the empty level has a
    // scene on this platform. Turning it off leaves the level with nothing to load.
    bool& isUsedHere = const_cast<BuildTargets::Level*>(targets->FindLevel(Levels::kEmptyScene))
                           ->Layers.front()
                           .Platforms.at(engine::ToInt(BundleUtils::PlatformToBuildTarget(GlobalData::Platform())));
    isUsedHere = false;
    LevelsLoaded().clear();
    EXPECT_TRUE(loader.LoadLevelFromBuildTargets(Levels::kEmptyScene, false));
    // Put back before any check, since every later load in this process may read the same targets.
    isUsedHere = true;
    EXPECT_EQ(LevelsLoaded(), std::vector<std::string>{Levels::kEmptyScene});
    EXPECT_EQ(loader.ListentoLoad(), 0);
    RunFrames(3);
    // Still the one scene from the first half of the test. This load was not asked to be additive,
    // and the menu stands all the same, as no scene came to replace it.
    EXPECT_EQ(SceneModesLoaded().size(), 1u) << "no scene was loaded for it";
    EXPECT_EQ(Observe("scene"), Levels::kMainMenu);

    engine::OnSceneLoaded().Remove(&NoteSceneLoaded);
    loader.LevelLoadingFinished.Remove(&NoteLevelLoaded);
}

// A park's day and night levels, asked for in any case and from any folder, open the park's one bundle.
TEST_F(Booting, TheDayAndNightLevelsOfAParkOpenItsOneBundle) {
    for (const char* level : {"Stadium_ARC_D", "Stadium_ARC_N", "levels/STADIUM_ARC_n"}) {
        const std::shared_ptr<engine::AsyncLoad> request = LevelLoader::LoadBundle(level);
        RunFrames(1);
        ASSERT_TRUE(request->IsDone()) << level;
        ASSERT_NE(request->bundle, nullptr) << level << ": " << request->error;
        // The folder, the capitals and the ending for day or night all drop out:
        // levels/STADIUM_ARC_n gives stadium_arc.
        EXPECT_EQ(request->bundle->Name(), "stadium_arc") << level;
    }
}

TEST_F(Booting, MatchesByDayAndByNightLoadTheirParkAndLeaveNothingBehind) {
    probe::BootToMainMenu(*this);
    // Counted in the menu after each match. The first count is the measure, so what stays loaded
    // for good after one match does no harm, while anything that grows with every match shows.
    std::vector<int> nodesInMenu;
    for (const bool isDay : {true, false}) {
        if (!isDay) {
            // The first match is offered to be continued; the second answer abandons it.
            Press(engine::Key::Enter);
            RunSeconds(1.5f);
            Press(engine::Key::Right);
        }
        support::PassExhibitionScreens(*this);
        // Set after the screens have been passed and before P starts the match, so that nothing on
        // the way can change it.
        GameSetup::Current().SetDayTime(isDay);
        Press(engine::Key::P);
        WaitFor("context", "17");
        EXPECT_TRUE(Observe("scene").ends_with(isDay ? "_D" : "_N")) << Observe("scene");
        RunSeconds(5.0f);

        // Leaves in the middle of play, past the pause menu. The match is therefore unfinished,
        // and the next way into an exhibition offers to continue it.
        BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {},
                                                          framework::Device::LocalPadDevice1);
        probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
        RunSeconds(3.0f);
        EXPECT_EQ(Observe("scene"), "MainMenu_Zarvo16");
        nodesInMenu.push_back(engine::CountObjects().nodes);
    }
    EXPECT_EQ(nodesInMenu.front(), nodesInMenu.back());
}

TEST_F(Booting, AParkOverrideBeyondTheClubsPlaysInTheHomeParkAndHoldsForOneMatchOnly) {
    probe::BootToMainMenu(*this);
    support::PassExhibitionScreens(*this);
    GameSetup& setup = GameSetup::Current();
    setup.SetDayTime(true);
    // The first team past the clubs has no park of its own.
    setup.SetStadiumOverrideTeam(eTeam::AL_AllStar);
    const SimulationDataManager& clubs = *SimulationDataManager::Instance();
    // A club's park is given as the number of the club it belongs to, so its abbreviation names
    // the scene: ARC by day gives Stadium_ARC_D.
    const auto homePark = static_cast<eTeam>(clubs.GetVexaTeamInfo(setup.GetTeam(TeamSide::Home))->Stadium());
    Press(engine::Key::P);
    WaitFor("context", "17");
    EXPECT_EQ(Observe("scene"), "Stadium_" + clubs.GetVexaTeamInfo(homePark)->Abbreviation() + "_D");
    // Used up by the load of this match, so the next one goes to the home park unless it is set
    // again.
    EXPECT_EQ(setup.StadiumOverrideTeam(), eTeam::None);
}

// The flag that tells a load into play from one back to the menus is up while the park or the viewer's scene loads,
// and down again once the mode itself has come in.
TEST_F(Booting, TheWayIntoAMatchOrTheViewerIsNotedWhileItLoadsAndForgottenOnArrival) {
    probe::BootToMainMenu(*this);
    bool notedWhileLoading = false;
    // Once true it stays true, since the flag itself is down again on arrival and a check there
    // could not tell whether it was ever up.
    OnFrameRun.Add(&engine::Global<engine::Trackable>(),
                   [&](double) { notedWhileLoading = notedWhileLoading || Utils::HasEnteredBackEndLoadingFlow(); });
    support::PassExhibitionScreens(*this);
    Press(engine::Key::P);
    WaitFor("context", "17");
    RunSeconds(1.0f);
    EXPECT_TRUE(notedWhileLoading) << "into the match";
    EXPECT_FALSE(Utils::HasEnteredBackEndLoadingFlow()) << "in the match";

    BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {},
                                                      framework::Device::LocalPadDevice1);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    // Reset only when the menu has come back, so that the way out of the match cannot count as the
    // way into the viewer.
    notedWhileLoading = false;
    probe::JumpToScreen(*this, eGameFlowContext::eCharacterViewerContext);
    RunSeconds(1.0f);
    // The handler writes to a local of this test, so it goes before the test ends.
    OnFrameRun.Clear();
    EXPECT_TRUE(notedWhileLoading) << "into the viewer";
    EXPECT_FALSE(Utils::HasEnteredBackEndLoadingFlow()) << "in the viewer";
}

using BootingLong = Booting;

// The alias is the same fixture under another name, which gives this test a suite name that a
// filter can pick or leave out.
TEST_F(BootingLong, ShortMatchesByDayAndByNightGoThroughTheirBoxScoresBackToTheMenu) {
    constexpr int kMostPresses = 2000;
    probe::BootToMainMenu(*this);
    const auto contexts = std::make_shared<EnteredContexts>();
    framework::GFContext::SetClassEventHandler(contexts);
    for (const bool isDay : {true, false}) {
        support::PassExhibitionScreens(*this);
        GameSetup::Current().SetNbInnings(1);
        GameSetup::Current().SetDayTime(isDay);
        Press(engine::Key::P);
        WaitFor("context", "17");
        EXPECT_TRUE(Observe("scene").ends_with(isDay ? "_D" : "_N")) << Observe("scene");
        // Space plays for the person, pitch after pitch, until the box scores come. The bound of
        // 2000 presses, about 43 minutes of game time, makes a match that hangs fail at the check
        // below and not run for ever.
        for (int presses = 0; presses < kMostPresses && Observe("context") != "69"; ++presses) {
            Press(engine::Key::Space);
            RunSeconds(1.3f);
        }
        ASSERT_EQ(Observe("context"), "69");
        RunSeconds(2.0f);
        Press(engine::Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
        RunSeconds(2.0f);
    }
    framework::GFContext::SetClassEventHandler(nullptr);

    std::vector<int> road;
    // Only the four stops that matter are kept, so loading and menu contexts in between may
    // change. The list begins after the main menu was reached, so its first 33 is the return from
    // the first match.
    std::ranges::copy_if(contexts->entered, std::back_inserter(road),
                         [](int uid) { return uid == 16 || uid == 17 || uid == 69 || uid == 33; });
    EXPECT_EQ(road, (std::vector{16, 17, 69, 33, 16, 17, 69, 33}));
}

}  // namespace
}  // namespace game
