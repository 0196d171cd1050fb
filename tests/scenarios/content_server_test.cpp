#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/slider.h"
#include "framework/io/crc32.h"
#include "framework/io/file_requests.h"
#include "game/platform/downloads/content_update_task.h"
#include "game/platform/downloads/download_tasks.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/records/ui_config.h"
#include "probe/harness/menu_walk.h"
#include "support/game/paced_server_check.h"
#include "support/game/scenario_test.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace game {
namespace {

constexpr const char* kContentFolder = "/zarvo_19/content/live/PhoneA/";
constexpr const char* kMainMenu = "33";
/// Undrawn frames pass much faster than a server answers, and each request may take its whole time.
constexpr int kFramesForNetwork = 200'000;

/// Every file of the player's folder but the settings, which the test itself changes, the downloads, and the copies of
/// writes still under way.
std::map<std::string, std::string> Saves() {
    std::map<std::string, std::string> saves;
    for (const std::string& name : engine::ListFiles(engine::UserFolder())) {
        if (name != "settings.json" && name != "bundles.txt" && !name.ends_with(".pak3d") &&
            !engine::IsTemporaryFileName(name)) {
            saves[name] = engine::ReadTextFile(engine::UserFolder() / name);
        }
    }
    return saves;
}

class ContentServer : public ScenarioTest, public engine::Trackable {
protected:
    ContentServer() { support::PaceTheStartsServerCheck(*this, *this); }

    void SetUp() override {
        probe::BootToMainMenu(*this);
        // The first check with a server notes the rosters' versions in the progress file, as it should.
        StartWithServer();
        _saves = Saves();
        ASSERT_TRUE(_saves.contains("exhibition"));
        ASSERT_TRUE(_saves.contains("options"));
    }

    /// A real bundle, so that it passes the download's check.
    static std::string GoodBundle() { return engine::ReadTextFile(engine::DataFolder() / "bundles/commonshaders"); }
    static std::string GoodEntry() {
        return "uniforms/extra.pak3d," + std::to_string(framework::Crc32(engine::AsBytes(GoodBundle()))) + "\r\n";
    }

    void List(const std::string& listing) { _server.Serve(std::string(kContentFolder) + "bundles.txt", listing); }
    void Offer(const std::string& name, const std::string& body) {
        _server.Serve(std::string(kContentFolder) + name, body);
    }

    /// From a fresh start to the main menu, with the server in the settings. `booted` runs once the game is made.
    void StartWithServer(const std::function<void()>& booted = {}) {
        Restart();
        const std::string url = _server.Url("");
        engine::Global<engine::Settings>().SetString(RosterServerTypeExt::kServerAddressSetting,
                                                     url.substr(url.find("//") + 2));
        Boot();
        if (booted) {
            booted();
        }
        WaitFor("context", "3");
        RunSeconds(2.0f);
        Press(engine::Key::Enter);
        WaitFor("context", kMainMenu, kFramesForNetwork);
        // The files that the start asked for are written beside the frames, and then flushed to the disk.
        support::RunUntilInRealTime(
            *this,
            [] {
                const User& user = *Session::Current().MainUser();
                return !user.IsSavingUserData() && !user.IsWritingToDisk();
            },
            "the saves of the start on the disk");
    }

    void ExpectSavesUnchanged() {
        const std::map<std::string, std::string> saves = Saves();
        for (const auto& [name, bytes] : _saves) {
            EXPECT_TRUE(saves.contains(name) && saves.at(name) == bytes) << name << " has changed";
        }
        for (const auto& [name, bytes] : saves) {
            EXPECT_TRUE(_saves.contains(name)) << name << " has appeared";
        }
    }

    void ExpectSavesUnchangedAndTheGoodUpdateStored() {
        ExpectSavesUnchanged();
        EXPECT_EQ(engine::TryReadTextFile(engine::UserFolder() / "uniforms~extra.pak3d"), GoodBundle());
        EXPECT_FALSE(framework::FileDownloader::AreDownloadsCutOff());
    }

    support::LoopbackServer _server;
    std::map<std::string, std::string> _saves;
};

TEST_F(ContentServer, NothingItSendsCrashesTheStartTouchesASaveOrKeepsTheMainMenuAway) {
    Offer("uniforms/extra.pak3d", GoodBundle());
    List(GoodEntry());
    StartWithServer();
    ExpectSavesUnchangedAndTheGoodUpdateStored();

    // A bundle the player lacks, with no checksum to hold it to.
    SCOPED_TRACE("checksum 0");
    Offer("notes.txt", "anything at all");
    List(GoodEntry() + "notes.txt,0\r\n");
    StartWithServer();
    ExpectSavesUnchangedAndTheGoodUpdateStored();
    EXPECT_FALSE(engine::FileExists(engine::UserFolder() / "notes.txt"));

    // Every name that the game writes itself, with checksums that a download could match.
    const std::string planted = GoodBundle();
    const std::string crc = std::to_string(framework::Crc32(engine::AsBytes(planted)));
    std::string reserved = GoodEntry();
    for (const char* name : {"exhibitiongip", "franchisegip", "postseasongip", "exhibition", "options", "zarvo",
                             "settings.json", "exhibition.damaged", "_serverPID.txt"}) {
        Offer(name, planted);
        reserved += std::string(name) + "," + crc + "\r\n";
    }
    SCOPED_TRACE("reserved names");
    List(reserved);
    StartWithServer();
    ExpectSavesUnchangedAndTheGoodUpdateStored();
    for (const char* name :
         {"exhibitiongip", "franchisegip", "postseasongip", "exhibition.damaged", "_serverPID.txt"}) {
        EXPECT_NE(engine::TryReadTextFile(engine::UserFolder() / name), planted) << name;
    }
    EXPECT_NE(engine::ReadTextFile(engine::UserFolder() / "settings.json"), planted);

    SCOPED_TRACE("paths that leave the folder");
    Offer("../escape.pak3d", planted);
    List(GoodEntry() + "../escape.pak3d," + crc + "\r\na/../../b.pak3d," + crc + "\r\n..," + crc + "\r\n");
    StartWithServer();
    ExpectSavesUnchangedAndTheGoodUpdateStored();
    EXPECT_FALSE(std::filesystem::exists(engine::UserFolder().parent_path() / "escape.pak3d"));

    SCOPED_TRACE("a file past the cap");
    Offer("huge.pak3d", std::string(framework::FileDownloader::kMostBytes + 1, 'x'));
    List(GoodEntry() + "huge.pak3d,12345\r\n");
    StartWithServer();
    ExpectSavesUnchangedAndTheGoodUpdateStored();
    EXPECT_FALSE(engine::FileExists(engine::UserFolder() / "huge.pak3d"));

    SCOPED_TRACE("a listing of 3,000 bundles");
    std::string many = GoodEntry();
    for (int bundle = 0; bundle < 3000; ++bundle) {
        many += "many/" + std::to_string(bundle) + ".pak3d,1\r\n";
    }
    List(many);
    const std::size_t requestsBefore = _server.Requests().size();
    StartWithServer();
    ExpectSavesUnchangedAndTheGoodUpdateStored();
    EXPECT_LT(_server.Requests().size() - requestsBefore, 10u);

    SCOPED_TRACE("two bytes a second");
    _server.SetPace(2);
    StartWithServer();
    ExpectSavesUnchangedAndTheGoodUpdateStored();

    SCOPED_TRACE("no answer at all");
    _server.SetPace(0);
    StartWithServer();
    ExpectSavesUnchangedAndTheGoodUpdateStored();
}

TEST_F(ContentServer, ABundleWhoseChecksumChangedIsFetchedAgainAndOneNoLongerListedIsDeleted) {
    const auto entry = [](const std::string& name, const std::string& bundle) {
        return name + "," + std::to_string(framework::Crc32(engine::AsBytes(bundle))) + "\r\n";
    };
    const std::string first = GoodBundle();
    const std::string second = engine::ReadTextFile(engine::DataFolder() / "bundles/defensesignaturecontrollers");
    ASSERT_NE(first, second);
    const engine::Path folder = engine::UserFolder();
    Offer("uniforms/extra.pak3d", first);
    Offer("heads/old.pak3d", first);
    List(entry("uniforms/extra.pak3d", first) + entry("heads/old.pak3d", first));
    StartWithServer();
    EXPECT_EQ(engine::TryReadTextFile(folder / "uniforms~extra.pak3d"), first);
    EXPECT_EQ(engine::TryReadTextFile(folder / "heads~old.pak3d"), first);
    EXPECT_EQ(engine::TryReadTextFile(folder / "bundles.txt"),
              entry("uniforms/extra.pak3d", first) + entry("heads/old.pak3d", first));

    Offer("uniforms/extra.pak3d", second);
    List(entry("uniforms/extra.pak3d", second));
    StartWithServer();
    EXPECT_EQ(engine::TryReadTextFile(folder / "uniforms~extra.pak3d"), second);
    EXPECT_FALSE(engine::FileExists(folder / "heads~old.pak3d"));
    EXPECT_EQ(engine::TryReadTextFile(folder / "bundles.txt"), entry("uniforms/extra.pak3d", second));
    ExpectSavesUnchanged();
}

TEST_F(ContentServer, AFileTheLocalListDoesNotNameIsLeftAloneAndOnlyAWholeServerListChangesTheDownloads) {
    const auto entry = [](const std::string& name, const std::string& bundle) {
        return name + "," + std::to_string(framework::Crc32(engine::AsBytes(bundle))) + "\r\n";
    };
    const std::string good = GoodBundle();
    const engine::Path folder = engine::UserFolder();
    const auto fetches = [this](const std::string& name) {
        const std::vector<support::LoopbackServer::Request> requests = _server.Requests();
        return std::ranges::count_if(requests, [&](const auto& request) { return request.target.ends_with(name); });
    };
    // A file of that name that the player's folder already holds, put there by no update that the list recalls.
    engine::WriteTextFile(folder / "heads~loose.pak3d", "kept as it is");
    Offer("uniforms/extra.pak3d", good);
    Offer("heads/loose.pak3d", good);
    List(entry("uniforms/extra.pak3d", good) + entry("heads/loose.pak3d", good));
    StartWithServer();
    EXPECT_EQ(engine::TryReadTextFile(folder / "heads~loose.pak3d"), "kept as it is");
    EXPECT_EQ(fetches("heads/loose.pak3d"), 0);
    EXPECT_EQ(engine::TryReadTextFile(folder / "bundles.txt"), entry("uniforms/extra.pak3d", good));

    // A blank line in the middle breaks the list, which then counts as no answer: nothing is deleted.
    List(entry("uniforms/extra.pak3d", good) + "\r\n" + entry("heads/loose.pak3d", good));
    StartWithServer();
    EXPECT_EQ(engine::TryReadTextFile(folder / "uniforms~extra.pak3d"), good);
    EXPECT_EQ(engine::TryReadTextFile(folder / "bundles.txt"), entry("uniforms/extra.pak3d", good));

    // A list with nothing in it retires every download that the local list names, and the local list itself.
    List("\r\n");
    StartWithServer();
    EXPECT_FALSE(engine::FileExists(folder / "uniforms~extra.pak3d"));
    EXPECT_FALSE(engine::FileExists(folder / "bundles.txt"));
    EXPECT_EQ(engine::TryReadTextFile(folder / "heads~loose.pak3d"), "kept as it is");
    ExpectSavesUnchanged();
}

/// The value of the loading bar over the overlay's layer, or nothing.
std::optional<float> BarOverTheOverlay() {
    const engine::Node* layer = engine::FindWithTag(UITags::kOverlayLayer);
    const auto* bar = layer != nullptr ? layer->GetComponentInChildren<engine::ProgressBar>(true) : nullptr;
    return bar != nullptr ? std::optional(bar->Value()) : std::nullopt;
}

TEST_F(ContentServer, TheOverlayShowsHowFarTheUpdateHasComeAndTakesItsBarDownAtItsEnd) {
    Offer("uniforms/extra.pak3d", GoodBundle());
    List(GoodEntry());
    int steps = 0;
    std::optional<float> shownAtTheEnd;
    StartWithServer([&] {
        ContentUpdateTask::OnProgress().Add(this, [&](float) { ++steps; });
        // A bar that is taken down goes at the end of the frame.
        ContentUpdateTask::OnResult().Add(this, [&] { shownAtTheEnd = BarOverTheOverlay(); });
    });

    EXPECT_EQ(steps, 1);
    // Half way through the only bundle, which was fetched.
    EXPECT_EQ(shownAtTheEnd, 0.5f);
    EXPECT_EQ(BarOverTheOverlay(), std::nullopt);
    ExpectSavesUnchangedAndTheGoodUpdateStored();
}

TEST_F(ContentServer, BackSkipsTheCheckAndTheStartGoesOnWithWhatIsOnDisk) {
    _server.SetPace(0);
    Restart();
    const std::string url = _server.Url("");
    engine::Global<engine::Settings>().SetString(RosterServerTypeExt::kServerAddressSetting,
                                                 url.substr(url.find("//") + 2));
    Boot();
    WaitFor("context", "3");
    RunSeconds(2.0f);
    Press(engine::Key::Enter);
    RunSeconds(3.0f);
    // Still waiting for the server, behind a screen that says so.
    EXPECT_NE(Observe("context"), kMainMenu);
    Press(engine::Key::Escape);
    // Well within the time that the server itself is given.
    WaitFor("context", kMainMenu, 10 * 60);
    ExpectSavesUnchanged();
}

}  // namespace
}  // namespace game
