/*
 * Exercises the path of game files from a server or the disk to loaded assets: hashing, the
 * storage and file queues, archives, and the bundles that ResourceStreamer counts by holder. Small
 * helpers build zip files, hashed files and archives byte by byte, so that a test can damage one
 * byte or lie in one field. The Files fixture creates the streamer and wraps each callback request
 * in a call that waits for its answer. The queues do their work only when Execute is called, while
 * the streamer advances with the test's frames. Bundles are shipped into the bundle folder or
 * written to the user folder before they are requested.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/core/errors.h"
#include "framework/io/archive.h"
#include "framework/io/bundle_loader.h"
#include "framework/io/crc32.h"
#include "framework/io/file_requests.h"
#include "framework/io/global_storage.h"
#include "framework/io/jenkins96.h"
#include "framework/io/resource_streamer.h"
#include "support/engine_test.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace framework {
namespace {

// Writes the lowest byte first, which is the order that zip fields use. Higher bytes beyond the
// requested count are dropped: Word(0x0102, 2) gives the bytes 02 01.
std::string Word(std::size_t value, int bytes = 4) {
    std::string word;
    for (int i = 0; i < bytes; ++i) {
        word += static_cast<char>(value >> (8 * i));
    }
    return word;
}

/// A zip file whose entries are stored as they are.
std::string Zip(const std::map<std::string, std::string>& files) {
    // The version a reader needs, in tenths: 10 stands for 1.0, which is enough for stored
    // entries.
    constexpr std::size_t kVersion = 10;
    std::string entries;
    std::string directory;
    for (const auto& [name, text] : files) {
        // The part that a local header and a directory record have in common. The eight zero bytes
        // are the flags, method 0 (stored), time and date; the size appears twice because stored
        // data is as long packed as unpacked.
        const std::string fields = Word(kVersion, 2) + Word(0, 8) + Word(Crc32(engine::AsBytes(text))) +
                                   Word(text.size()) + Word(text.size()) + Word(name.size(), 2) + Word(0, 2);
        // This line must run before the entry is appended, because entries.size() is at this
        // moment the offset at which the entry's local header will begin. The ten zero bytes cover
        // the comment length, disk number and attributes.
        directory += "PK\1\2" + Word(kVersion, 2) + fields + std::string(10, '\0') + Word(entries.size()) + name;
        entries += "PK\3\4" + fields + name + text;
    }
    // The end record: two disk numbers in one zero word, the entry count twice, then the
    // directory's size and its offset, which equals the length of the entries in front of it.
    return entries + directory + "PK\5\6" + Word(0) + Word(files.size(), 2) + Word(files.size(), 2) +
           Word(directory.size()) + Word(entries.size()) + Word(0, 2);
}

// Puts the four-byte Jenkins hash of the data in front of it, low byte first. Shipped files named
// .rtcheck and both parts of an archive use this form.
std::string Hashed(const std::string& data) {
    return Word(static_cast<std::uint32_t>(Jenkins96::ComputeHash(engine::AsBytes(data)))) + data;
}

std::string NotesBundle() {
    // The content list names the assets to load from the bundle. The map sorts it in front of
    // notes.txt, so the zip begins with this entry's header.
    return Zip({{"__mainAsset__.json", R"({"type": "AssetBundleContent", "Content": ["notes.txt"]})"},
                {"notes.txt", "Play ball"}});
}

/// An archive of one entry, whose directory may lie about the count, the offset or the length.
std::string ArchiveOf(const std::string& data, std::size_t count = 1, std::size_t offset = 152,
                      std::optional<std::size_t> length = {}) {
    // The header takes 4 bytes of hash, 5 words of 4 and a name padded with zeros to 128, which
    // makes 152, the default offset of the entry's own hash. The length counts the data without
    // that hash. Since the header is hashed after the false values are put in, a lying archive
    // still passes the hash check and has to be caught by its bounds.
    std::string name = "Notes.rtcheck";
    name.resize(Archive::kRelativePathLength);
    return Hashed(Word(1) + Word(1) + Word(count) + Word(offset) + Word(length.value_or(data.size())) + name) +
           Hashed(data);
}

// Works on a copy and changes a single bit. An index past the end throws from at(), so a wrong
// offset in a test cannot go unnoticed.
std::string Flipped(std::string bytes, std::size_t index) {
    bytes.at(index) ^= 1;
    return bytes;
}

class Files : public ContentTest {
protected:
    // The tests reach this component through ResourceStreamer::Instance(), so it must exist before
    // the first call to Streamer().
    Files() { engine::CreateNode("Streamer")->AddComponent<ResourceStreamer>(); }

    /// Makes one request of a queue, with the callback that it is given, and returns what that was called with.
    template <class Result>
    Result Await(RequestQueue& queue, const std::function<void(std::function<void(const Result&)>)>& request) {
        // The callback writes into this local by reference, so the answer has to arrive before
        // Await returns; the loop below keeps executing the queue until it does.
        std::optional<Result> result;
        request([&](const Result& reported) { result = reported; });
        // A request works on a thread, or waits on a server, of its own.
        support::RunUntilInRealTime(
            *this,
            [&] {
                queue.Execute(0.0f);
                return result.has_value();
            },
            "the request's callback");
        return *result;
    }

    // The writer belongs to this call alone, so requests of different calls never share a queue.
    // The whole buffer is written.
    GlobalStorage::WriteResult Store(const std::string& name, const BytesPtr& bytes) {
        GlobalStorage::Writer writer;
        return Await<GlobalStorage::WriteResult>(
            writer, [&](auto done) { writer.Write(name, bytes, static_cast<int>(bytes->size()), 0, done); });
    }

    GlobalStorage::DeleteResult Delete(const std::string& name) {
        GlobalStorage::Deleter deleter;
        return Await<GlobalStorage::DeleteResult>(deleter, [&](auto done) { deleter.Delete(name, 0, done); });
    }

    // A crc of 0 asks for no comparison: the archive download below leaves it out and expects
    // Success, whatever its checksum is.
    FileDownloaderResult Download(const std::string& url, std::uint32_t crc = 0) {
        FileDownloader downloader;
        return Await<FileDownloaderResult>(downloader, [&](auto done) { downloader.Download(url, crc, done); });
    }

    // No queue is executed here, since the streamer is a component that the frames drive. If the
    // bundle is already loaded, the callback runs inside the request and the wait ends at once.
    RequestBundleResult Request(const BundlePath& path) {
        std::optional<RequestBundleResult> result;
        Streamer().RequestAssetBundle(path, [&](const std::string&, RequestBundleResult r) { result = r; });
        RunUntil([&] { return result.has_value(); }, "the bundle");
        return *result;
    }

    // The name decides how the bytes are read: one ending in .rtcheck needs its hash in front,
    // while a plain name such as "notes" is read as a bare zip.
    static void Ship(const std::string& name, const std::string& bytes) {
        engine::WriteTextFile(engine::Bundle::ShippedPath(name), bytes);
    }
    static ResourceStreamer& Streamer() { return *ResourceStreamer::Instance(); }
    // Names the entry that ArchiveOf writes. The first flag selects the user's storage instead of
    // a file path, and the last says whether that storage is the shared one.
    static BundlePath Stored(const std::string& archive) { return {archive, "Notes.rtcheck", true, -1, false}; }
};

TEST(Jenkins96, MatchesThePublishedHash) {
    // The hash eats 12 bytes at a time, as three words of four. "The pitcher!" is exactly 12
    // bytes; the 22 bytes of the next text leave 10, which reach the third word; the 31 of the
    // last leave 7, which end in the second.
    struct Case {
        std::string_view text;
        std::int32_t hash;
    };
    // Lengths that end on a whole block, leave bytes for the third word, and leave some for the first two only.
    const Case cases[] = {
        {"", -1119235827},
        {"abc", 622741395},
        {"The pitcher!", -1976892956},
        {"Bottom of the ninth, 2", 164733745},
        {"Four seams and a slider, 93 mph", -856447825},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Jenkins96::ComputeHash(engine::AsBytes(c.text)), c.hash) << c.text;
    }
}

TEST(Jenkins96, ARangeHashesLikeTheSameBytesOnTheirOwn) {
    const std::string_view framed = "xxBottom of the ninth, 2 outyy";
    // The framed text has 30 bytes, so the range starts at 2 and covers 26, leaving out the two x
    // and the two y. Hashing must not depend on where in the buffer the range begins.
    EXPECT_EQ(Jenkins96::ComputeHash(engine::AsBytes(framed), 2, framed.size() - 4),
              Jenkins96::ComputeHash(engine::AsBytes(framed.substr(2, framed.size() - 4))));
    EXPECT_EQ(Jenkins96::ComputeHash(engine::AsBytes(framed), 2, framed.size() - 4), -190586558);
    // Starting at 2 with a length of 30 would end at 32, two bytes past the buffer, and has to
    // throw rather than hash a shortened range.
    EXPECT_THROW(Jenkins96::ComputeHash(engine::AsBytes(framed), 2, framed.size()), std::out_of_range);
    EXPECT_EQ(EndiannessUtils::ChangeEndianness32(0x11223344), 0x44332211);
}

TEST_F(Files, BundleRequestedTwiceLoadsOnceAndStaysUntilTheSecondRelease) {
    Ship("notes.rtcheck", Hashed(NotesBundle()));
    EXPECT_EQ(Request("notes.rtcheck"), RequestBundleResult::Succeeded);
    // With the file gone, the second request can succeed only from the bundle already in memory.
    engine::RemoveFile(engine::Bundle::ShippedPath("notes.rtcheck"));
    EXPECT_EQ(Request("notes.rtcheck"), RequestBundleResult::Succeeded);

    // Two requests succeeded, so there are two holders. The first release leaves one and the asset
    // stays; the second drops the bundle and its assets.
    Streamer().ReleaseAssetBundle("notes.rtcheck");
    ASSERT_NE(Streamer().GetAsset<engine::TextAsset>("notes.txt"), nullptr);
    EXPECT_EQ(Streamer().GetAsset<engine::TextAsset>("notes.txt")->Text(), "Play ball");
    Streamer().ReleaseAssetBundle("notes.rtcheck");
    EXPECT_EQ(Streamer().GetAsset("notes.txt"), nullptr);
}

TEST_F(Files, ReleaseDuringTheLoadCancelsIt) {
    Ship("notes", NotesBundle());
    std::vector<std::string> calls;
    Streamer().RequestAssetBundle("notes", [&](auto&, RequestBundleResult r) { calls.push_back(engine::EnumName(r)); });
    // The only holder lets go before a frame has run, so the streamer forgets the bundle at once
    // even though the load is still under way.
    Streamer().ReleaseAssetBundle("notes", [&](auto&, ReleaseBundleResult) { calls.emplace_back("released"); });
    EXPECT_FALSE(Streamer().IsBundleLoadedOrRequested("notes"));
    // Enough frames for the load to finish. A late Succeeded would show up as a third entry;
    // instead the request is answered first and the release after it.
    RunFrames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"Cancelled", "released"}));
    EXPECT_EQ(Streamer().GetAsset("notes.txt"), nullptr);
}

TEST_F(Files, ARequestAfterAReleaseDuringTheLoadKeepsTheBundleUntilItsOwnRelease) {
    Ship("notes", NotesBundle());
    std::vector<std::string> calls;
    const auto requested = [&](auto&, RequestBundleResult r) { calls.push_back(engine::EnumName(r)); };
    Streamer().RequestAssetBundle("notes", requested);
    Streamer().ReleaseAssetBundle("notes", [&](auto&, ReleaseBundleResult) { calls.emplace_back("released"); });
    // This request brings the holders back from none to one while the first load is still running.
    // The first caller must not have been told Cancelled by then, because the load is kept and
    // answers both requests with Succeeded.
    Streamer().RequestAssetBundle("notes", requested);
    EXPECT_TRUE(Streamer().IsBundleLoadedOrRequested("notes"));
    RunUntil([&] { return !calls.empty(); }, "the bundle");
    EXPECT_EQ(calls, (std::vector<std::string>{"Succeeded", "Succeeded"}));
    ASSERT_NE(Streamer().GetAsset<engine::TextAsset>("notes.txt"), nullptr);

    // The one holder left lets go: only now is the earlier release told.
    Streamer().ReleaseAssetBundle("notes");
    // The last release passes no callback of its own. The entry comes from the earlier release,
    // whose callback was held back until the bundle really went.
    EXPECT_EQ(calls, (std::vector<std::string>{"Succeeded", "Succeeded", "released"}));
    EXPECT_FALSE(Streamer().IsBundleLoadedOrRequested("notes"));
    EXPECT_EQ(Streamer().GetAsset("notes.txt"), nullptr);
}

TEST_F(Files, ALoadedBundleAndAReleaseThatEndsNothingAnswerWithinTheCall) {
    Ship("notes", NotesBundle());
    const std::string full = BundlePath("notes").FullPath();
    // A StreamedObject holds just a path and looks it up on each call, so the same object gives
    // null before the load, the asset during it and null again after the release.
    StreamedObject pointer;
    pointer.AssetPath = "notes.txt";
    EXPECT_EQ(pointer.Object(), nullptr);
    std::vector<std::string> releases;
    const auto released = [&](const std::string& path, ReleaseBundleResult r) {
        releases.push_back(path + " " + std::string(engine::EnumName(r)));
    };
    Streamer().ReleaseAssetBundle("notes", released);
    EXPECT_EQ(releases, std::vector<std::string>{full + " Succeeded"}) << "a bundle that nobody asked for";

    ASSERT_EQ(Request("notes"), RequestBundleResult::Succeeded);
    std::optional<RequestBundleResult> again;
    // No frame runs between this request and the check, so the answer must come from within the
    // call. It also adds a second holder.
    Streamer().RequestAssetBundle("notes", [&](auto&, RequestBundleResult r) { again = r; });
    EXPECT_EQ(again, RequestBundleResult::Succeeded);
    Streamer().ReleaseAssetBundle("notes", released);
    // The release answers at once although it unloads nothing; the callback does not mean that the
    // bundle is gone.
    EXPECT_EQ(releases.size(), 2u) << "one holder is left";
    EXPECT_TRUE(Streamer().IsBundleLoadedOrRequested("notes"));

    std::shared_ptr<engine::TextAsset> text;
    EXPECT_TRUE(Streamer().TryGetAsset("notes.txt", text));
    EXPECT_EQ(text, pointer.Object());
    // Filled beforehand to prove that a lookup of the wrong class clears the pointer instead of
    // leaving the old value in it.
    auto content = std::make_shared<AssetBundleContent>();
    EXPECT_FALSE(Streamer().TryGetAsset("notes.txt", content)) << "an asset of another class";
    EXPECT_EQ(content, nullptr);

    Streamer().ReleaseAssetBundle("notes", released);
    EXPECT_EQ(releases.size(), 3u);
    EXPECT_FALSE(Streamer().IsBundleLoadedOrRequested("notes"));
    EXPECT_EQ(pointer.Object(), nullptr);
}

TEST_F(Files, ALaterBundlesAssetTakesThePathOfAnEarliersAndEitherReleaseClearsIt) {
    // Both bundles carry an asset under the same path with different text, so the text tells which
    // bundle the path leads to.
    for (const std::string club : {"home", "away"}) {
        Ship(club, Zip({{"__mainAsset__.json", R"({"type": "AssetBundleContent", "Content": ["lineup.txt"]})"},
                        {"lineup.txt", club + " nine"}}));
    }
    ASSERT_EQ(Request("home"), RequestBundleResult::Succeeded);
    ASSERT_EQ(Request("away"), RequestBundleResult::Succeeded);
    ASSERT_NE(Streamer().GetAsset<engine::TextAsset>("lineup.txt"), nullptr);
    EXPECT_EQ(Streamer().GetAsset<engine::TextAsset>("lineup.txt")->Text(), "away nine");

    // Assets are kept by path and not by bundle. Releasing "home" removes the path that "away" had
    // taken over, so the asset is gone while its bundle is still loaded.
    Streamer().ReleaseAssetBundle("home");
    EXPECT_TRUE(Streamer().IsBundleLoadedOrRequested("away"));
    EXPECT_EQ(Streamer().GetAsset("lineup.txt"), nullptr);
}

TEST_F(Files, ALoadThatEndsAfterItsLastReleaseAnswersEveryCallerAndMayBeAskedForAgain) {
    // A load that fails still lets the release that waited for it know that the bundle is gone.
    Ship("short.rtcheck", "ab");
    std::vector<std::string> calls;
    const auto requested = [&](auto&, RequestBundleResult r) { calls.emplace_back(engine::EnumName(r)); };
    const auto released = [&](auto&, ReleaseBundleResult) { calls.emplace_back("released"); };
    // Two bytes are too few for the hash, so the load fails. The failure is reported as Failed,
    // not Cancelled, although the release came first, and the release is answered after it.
    Streamer().RequestAssetBundle("short.rtcheck", requested);
    Streamer().ReleaseAssetBundle("short.rtcheck", released);
    RunUntil([&] { return !calls.empty(); }, "the failed load");
    EXPECT_EQ(calls, (std::vector<std::string>{"Failed", "released"}));
    EXPECT_FALSE(Streamer().IsBundleLoadedOrRequested("short.rtcheck"));

    // The cancelled request asks again at once, and gets a load of its own.
    Ship("notes", NotesBundle());
    calls.clear();
    // The new request is made from inside the callback that ends the old load. Finishing the old
    // load must therefore not clear away the new entry of the same name.
    Streamer().RequestAssetBundle("notes", [&](auto&, RequestBundleResult r) {
        calls.emplace_back(engine::EnumName(r));
        if (r == RequestBundleResult::Cancelled) {
            Streamer().RequestAssetBundle("notes", requested);
        }
    });
    Streamer().ReleaseAssetBundle("notes", released);
    // The three answers are the cancelled request, its release and the request made in the
    // callback, which ends in a loaded bundle with one holder.
    RunUntil([&] { return calls.size() == 3; }, "the second load");
    EXPECT_EQ(calls, (std::vector<std::string>{"Cancelled", "released", "Succeeded"}));
    EXPECT_TRUE(Streamer().IsBundleLoadedOrRequested("notes"));
    EXPECT_NE(Streamer().GetAsset("notes.txt"), nullptr);
}

TEST_F(Files, TheShippedBundleFolderIsWhereShippedBundlesAreRead) {
    // The folder is joined to the name without a separator, so it has to end with one itself.
    EXPECT_EQ(ResourceStreamer::GetBundlePath() + "stadiums/park", engine::Bundle::ShippedPath("stadiums/park"));
    EXPECT_TRUE(ResourceStreamer::GetUpdateBundlePath().ends_with("/"));
    EXPECT_NE(ResourceStreamer::GetUpdateBundlePath(), ResourceStreamer::GetBundlePath());
}

TEST_F(Files, DamagedBundlesAndArchivesFail) {
    const std::string bundle = NotesBundle();
    // The byte lies in a time stamp, which nothing but our hash guards.
    constexpr std::size_t kTimeStamp = 4 + 10;
    // Three ways to fail: a wrong hash over a readable zip, a file shorter than its hash, and a
    // file without a hash that is no zip. None may leave the bundle marked as loaded or requested.
    for (const auto& [name, bytes] : std::map<std::string, std::string>{
             {"flipped.rtcheck", Flipped(Hashed(bundle), kTimeStamp)}, {"short.rtcheck", "ab"}, {"noise", "no zip"}}) {
        Ship(name, bytes);
        EXPECT_EQ(Request(name), RequestBundleResult::Failed) << name;
        EXPECT_FALSE(Streamer().IsBundleLoadedOrRequested(name));
    }
    std::vector<std::string> warnings;
    // Set up after the loop, so that the list begins with the load below. Asking again for a
    // bundle that failed starts a fresh load, which warns twice, in this order.
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.channel == "Warning") {
            warnings.emplace_back(entry.text);
        }
    });
    EXPECT_EQ(Request("short.rtcheck"), RequestBundleResult::Failed);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Failed to load : " + BundlePath("short.rtcheck").FullPath() + " Assets set: False",
                            "Error occurred while loading bundle : " + BundlePath("short.rtcheck").FullPath()}));
    // The flipped byte 5 lies just behind the header's hash. As signed 32-bit numbers, 0xffffffff
    // is a count of -1 and 0xfffffff0 an offset of -16, while 0x7ffffffe plus the length would
    // overflow. The long entry ends one byte past the file. Apart from the flipped ones and the
    // stump, the hashes are right, so bounds checks must do the refusing.
    for (const auto& [name, bytes] :
         std::map<std::string, std::string>{{"flipped header", Flipped(ArchiveOf(bundle), 5)},
                                            {"flipped entry", Flipped(ArchiveOf(bundle), 152 + kTimeStamp)},
                                            {"huge count", ArchiveOf(bundle, 0x7fffffff)},
                                            {"negative count", ArchiveOf(bundle, 0xffffffff)},
                                            {"offset past the end", ArchiveOf(bundle, 1, 0x7ffffffe)},
                                            {"negative offset", ArchiveOf(bundle, 1, 0xfffffff0)},
                                            {"length past the end", ArchiveOf(bundle, 1, 152, bundle.size() + 1)},
                                            {"stump", "short"}}) {
        engine::WriteTextFile(UserFolder() / name, bytes);
        EXPECT_EQ(Request(Stored(name)), RequestBundleResult::Failed) << name;
    }
}

TEST_F(Files, AContentListKeepsOneOfATwiceNamedAssetAndGoesOnWithoutAMissingOne) {
    Ship("doubled", Zip({{"__mainAsset__.json",
                          R"({"type": "AssetBundleContent", "Content": ["lineup.txt", "ghost.txt", "lineup.txt"]})"},
                         {"lineup.txt", "Batting first"}}));
    // This bundle holds an asset but no __mainAsset__.json to name it.
    Ship("unlisted", Zip({{"score.txt", "3-2"}}));
    std::vector<std::string> warnings;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.channel == "Warning") {
            warnings.emplace_back(entry.text);
        }
    });

    // A listed asset that is missing costs a warning, not the bundle. The list is worked through
    // in order: ghost.txt warns first, then the second lineup.txt, which replaces the first.
    EXPECT_EQ(Request("doubled"), RequestBundleResult::Succeeded);
    EXPECT_NE(Streamer().GetAsset("lineup.txt"), nullptr);
    EXPECT_EQ(Streamer().GetAsset("ghost.txt"), nullptr);
    const std::string full = BundlePath("doubled").FullPath();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "AssetLoadTask::OnAssetLoaded - asset is null for ghost.txt\nThe bundle path is " + full +
                               "\nTry to keep going without it, though we may crash in follow-on logic...");
    // Only the beginning is compared, since the text after "Prev asset: " describes an object.
    EXPECT_TRUE(
        warnings[1].starts_with("AssetLoadTask::OnAssetLoaded - asset key lineup.txt is already present. "
                                "Overwriting!\n bundle path: " +
                                full + " Prev asset: "))
        << warnings[1];

    // Without a content list the bundle still loads, with nothing in it.
    warnings.clear();
    // What the list does not name is not loaded, so score.txt cannot be found although the zip
    // contains it, and no warning is given.
    EXPECT_EQ(Request("unlisted"), RequestBundleResult::Succeeded);
    EXPECT_EQ(Streamer().GetAsset("score.txt"), nullptr);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Files, BundlesAskedForTogetherAreReportedInThatOrderEachOnAFrameOfItsOwn) {
    for (const std::string name : {"leadoff", "cleanup"}) {
        Ship(name, Zip({{"__mainAsset__.json", R"({"type": "AssetBundleContent", "Content": [")" + name + R"(.txt"]})"},
                        {name + ".txt", name}}));
    }
    BundleLoader loader;
    // Serves as the owner under which the callback is registered with OnLoaded.
    const engine::Trackable listener;
    struct Report {
        std::string path;
        BundleLoader::ErrorCode error;
        std::size_t assets;
        int frame;
    };
    std::vector<Report> reports;
    int frame = 0;
    loader.OnLoaded.Add(
        &listener, [&](const std::string& path, const std::shared_ptr<engine::Bundle>&, const AssetDictionary& assets,
                       BundleLoader::ErrorCode error) { reports.push_back({path, error, assets.size(), frame}); });
    // The load of the missing bundle logs an error, which is announced to the fixture before the
    // loads begin.
    ExpectError("absent");
    for (const char* name : {"leadoff", "absent", "cleanup"}) {
        loader.LoadBundle(name);
    }
    // Each round is one frame and one step of the loader, and the counter goes up before the step,
    // so a report carries the number of the step that delivered it.
    RunUntil(
        [&] {
            ++frame;
            loader.Execute(0.0f);
            return reports.size() == 3;
        },
        "three bundles");

    ASSERT_EQ(reports.size(), 3u);
    const std::string order[] = {"leadoff", "absent", "cleanup"};
    // The absent bundle stands in the middle, to show that a failure keeps its place in the order,
    // comes with an empty dictionary and does not hold up the bundle behind it.
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].path, BundlePath(order[i]).FullPath());
        EXPECT_EQ(reports[i].error, i == 1 ? BundleLoader::ErrorCode::Failure : BundleLoader::ErrorCode::Success);
        EXPECT_EQ(reports[i].assets, i == 1 ? 0u : 1u) << order[i];
    }
    // Strictly rising numbers mean at most one report for each Execute, even if several loads are
    // ready together.
    EXPECT_LT(reports[0].frame, reports[1].frame);
    EXPECT_LT(reports[1].frame, reports[2].frame);
}

TEST_F(Files, AnArchiveEntryIsKnownByItsArchiveAndFoundOnlyUnderItsExactName) {
    // FullPath joins archive and entry and serves as the bundle's identity, while FilePath is just
    // the file to open.
    const BundlePath teams("UpdatedRoster.archive", "UpdatedTeamInfo.rtcheck", true, 0, false);
    EXPECT_EQ(teams.FullPath(), "UpdatedRoster.archive/UpdatedTeamInfo.rtcheck");
    EXPECT_EQ(teams.FilePath(), "UpdatedRoster.archive");

    engine::WriteTextFile(UserFolder() / "Roster", ArchiveOf(NotesBundle()));
    // Differs from the stored name only in its small n. The failed request leaves nothing behind
    // that would hinder the right one.
    EXPECT_EQ(Request(BundlePath("Roster", "notes.rtcheck", true, -1, false)), RequestBundleResult::Failed);
    EXPECT_EQ(Request(Stored("Roster")), RequestBundleResult::Succeeded);
    // Without this release, notes.txt could still come from the stored archive, and the lookup
    // below would prove nothing about the shipped one.
    Streamer().ReleaseAssetBundle(Stored("Roster"));

    // A shipped archive is read through the file reader, and its entries are checked as well.
    Ship("season.archive", ArchiveOf(NotesBundle()));
    const BundlePath shipped(engine::Bundle::ShippedPath("season.archive"), "Notes.rtcheck", false, -1, false);
    EXPECT_EQ(Request(shipped), RequestBundleResult::Succeeded);
    EXPECT_NE(Streamer().GetAsset("notes.txt"), nullptr);
    // Skips the 152 bytes of the header, the entry's hash of 4 and 10 more, and so hits the zip's
    // time field, which only the entry's hash covers.
    Ship("damaged.archive", Flipped(ArchiveOf(NotesBundle()), 152 + 4 + 10));
    EXPECT_EQ(Request(BundlePath(engine::Bundle::ShippedPath("damaged.archive"), "Notes.rtcheck", false, -1, false)),
              RequestBundleResult::Failed);
}

TEST_F(Files, APicturePathOutsideSharedStorageIsReportedButMadeAllTheSame) {
    std::vector<std::string> warnings;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.channel == "Warning") {
            warnings.emplace_back(entry.text);
        }
    });
    struct Case {
        std::string archive;
        std::string entry;
        bool shared;
        bool reported;
    };
    // A picture is reported when its path has no archive or is not marked as shared. The team file
    // is not shared either, but it is no picture and stays silent.
    const Case cases[] = {
        {"", "UpdatedPPictures_RVN.rtcheck", false, true},
        {"UpdatedPPictures_RVN.archive", "UpdatedPPictures_RVN.rtcheck", false, true},
        {"UpdatedPPictures_RVN.archive", "UpdatedPPictures_RVN.rtcheck", true, false},
        {"UpdatedRoster.archive", "UpdatedTeamInfo.rtcheck", false, false},
    };
    for (const Case& c : cases) {
        warnings.clear();
        // The warning comes from constructing the path, so nothing has to be requested. A path
        // without an archive counts as a shipped one, as the FullPath check shows.
        const BundlePath path =
            c.archive.empty() ? BundlePath(c.entry) : BundlePath(c.archive, c.entry, true, 0, c.shared);
        EXPECT_EQ(warnings.size(), c.reported ? 1u : 0u) << c.archive << " " << c.entry;
        EXPECT_EQ(path.FullPath(),
                  c.archive.empty() ? engine::Bundle::ShippedPath(c.entry) : c.archive + "/" + c.entry);
    }
}

TEST_F(Files, DownloadedArchiveIsStoredFlatAndLoadsAsABundle) {
    support::LoopbackServer server;
    server.Serve("/roster", ArchiveOf(NotesBundle()));
    const FileDownloaderResult download = Download(server.Url("/roster"));
    ASSERT_EQ(download.Error, FileDownloaderResult::ErrorCode::Success);

    // The slash becomes a tilde on disk, which keeps the user folder flat. A second store under
    // the same name is refused and must leave the first bytes alone, or the request below would
    // find a single byte instead of an archive.
    EXPECT_TRUE(Store("Roster/abc", download.Data).Suceeded);
    EXPECT_EQ(Store("Roster/abc", ShareBytes({1})).Error, GlobalStorage::eError::Other);
    EXPECT_EQ(engine::ListFiles(UserFolder()), std::vector<std::string>{"Roster~abc"});
    EXPECT_EQ(Request(Stored("Roster/abc")), RequestBundleResult::Succeeded);
    EXPECT_NE(Streamer().GetAsset("notes.txt"), nullptr);
}

TEST_F(Files, DownloadsAreJudgedByStatusAndChecksum) {
    using Code = FileDownloaderResult::ErrorCode;
    support::LoopbackServer server;
    // The address says 404 but the status is 503, so the expected Failure shows that the status is
    // judged and not the text of the address.
    server.Serve("/404", "busy", 503);
    server.Serve("/empty", "");
    server.Serve("/notes", NotesBundle());
    const std::uint32_t crc = Crc32(engine::AsBytes(NotesBundle()));

    EXPECT_EQ(Download(server.Url("/missing")).Error, Code::NotFound);
    EXPECT_EQ(Download(server.Url("/404")).Error, Code::Failure);
    // A reply without a body counts as a failure.
    EXPECT_EQ(Download(server.Url("/empty")).Error, Code::Failure);
    EXPECT_EQ(Download(server.Url("/notes"), crc).Error, Code::Success);
    // Bytes that are not the bundle asked for are still handed over.
    const FileDownloaderResult wrong = Download(server.Url("/notes"), crc + 1);
    // A caller that looks only at whether Data is set would take these bytes for good; the error
    // code has to be checked as well.
    EXPECT_EQ(wrong.Error, Code::BadCRC);
    ASSERT_NE(wrong.Data, nullptr);
    EXPECT_EQ(engine::AsText(*wrong.Data), NotesBundle());
    EXPECT_EQ(wrong.Length, std::ssize(NotesBundle()));
    // Nothing listens on the discard port of this machine.
    EXPECT_EQ(Download("http://127.0.0.1:9/roster").Error, Code::ServerNotFound);
}

TEST_F(Files, StorageKeepsToItsOwnFilesAndReportsRealErrors) {
    engine::WriteTextFile(UserFolder() / "options", "the player's");
    // The last name is 9 bytes long with a zero byte after "options". The length must be given, or
    // the string would end there, and code that passes it on as a C string would reach the
    // player's own file.
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "options", {"options\0x", 9}}) {
        EXPECT_FALSE(Store(name, ShareBytes({1})).Suceeded) << name;
        EXPECT_FALSE(Delete(name).Suceeded) << name;
    }
    // The refused names created no file, and the options file was not deleted either.
    EXPECT_EQ(engine::ListFiles(UserFolder()), std::vector<std::string>{"options"});

    engine::WriteTextFile(UserFolder() / "folder" / "file", "x");
    // A folder is not deleted as if it were a stored file. Deleting a missing name succeeds, since
    // nothing is left to remove.
    EXPECT_FALSE(Delete("folder").Suceeded);
    EXPECT_TRUE(Delete("missing").Suceeded);
}

TEST_F(Files, AStoredNameIsFoundUnderEitherSpellingAndAMissingOneReadsAsAFailure) {
    ASSERT_TRUE(Store("Roster/abc", ShareBytes({7, 8})).Suceeded);
    GlobalStorage::Finder finder;
    const auto find = [&](const std::string& name) {
        return Await<GlobalStorage::FindResult>(finder, [&](auto done) { finder.Find(name, done); });
    };
    // Both spellings lead to the same flat file, so a name taken from a directory listing can be
    // used as it is.
    for (const std::string& name : {"Roster/abc", "Roster~abc"}) {
        const GlobalStorage::FindResult found = find(name);
        EXPECT_TRUE(found.Suceeded && found.FileExists) << name;
        EXPECT_EQ(found.DeviceID, GlobalStorage::kInvalidDeviceID) << name;
    }
    const GlobalStorage::FindResult missing = find("Roster/xyz");
    // Suceeded tells that the search worked, not that the file is there; a caller has to read
    // FileExists too.
    EXPECT_TRUE(missing.Suceeded);
    EXPECT_FALSE(missing.FileExists);

    // Reading, unlike finding, treats a missing file as an error. The logged message holds the
    // flat name, not the one that was asked for.
    ExpectError("Roster~xyz");
    GlobalStorage::Reader reader;
    const GlobalStorage::ReadResult read = Await<GlobalStorage::ReadResult>(
        reader, [&](auto done) { reader.Read("Roster/xyz", 0, GlobalStorage::Reader::kFullLength, 0, done); });
    EXPECT_FALSE(read.Suceeded);
    EXPECT_EQ(read.Error, GlobalStorage::eError::Other);
    EXPECT_EQ(read.Buffer, nullptr);
    EXPECT_EQ(read.Length, 0);
}

TEST_F(Files, PicturesAskedOfPrivateStorageAreReportedButStillRead) {
    engine::WriteTextFile(UserFolder() / "UpdatedPPictures1", "faces");
    // A part of the message is enough here; the full text is compared at the end.
    ExpectError("UpdatedPPictures");
    std::vector<std::string> errors;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { errors.emplace_back(entry.text); },
                               engine::LogLevel::Error);
    GlobalStorage::Reader reader;
    const auto read = [&](bool shared) {
        return Await<GlobalStorage::ReadResult>(reader, [&](auto done) {
            reader.Read("UpdatedPPictures1", 0, GlobalStorage::Reader::kFullLength, 0, done, shared);
        });
    };
    // The shared read comes first, while the error list is still empty; the private one then
    // returns the same bytes and adds exactly one error.
    EXPECT_EQ(engine::AsText(*read(true).Buffer), "faces");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(engine::AsText(*read(false).Buffer), "faces");
    EXPECT_EQ(errors, std::vector<std::string>{"Found a request for UpdatedPPictures from private storage!"});
}

TEST_F(Files, ReadGivesExactlyItsRangeAndRefusesOnePastTheEnd) {
    engine::WriteTextFile(UserFolder() / "digits", "0123456789");
    GlobalStorage::Reader reader;
    const auto read = [&](int offset, int length) {
        return Await<GlobalStorage::ReadResult>(reader,
                                                [&](auto done) { reader.Read("digits", offset, length, 0, done); });
    };
    EXPECT_EQ(engine::AsText(*read(2, 3).Buffer), "234");
    EXPECT_EQ(engine::AsText(*read(7, GlobalStorage::Reader::kFullLength).Buffer), "789");
    // Bytes 8 to 10 are asked of a file that ends at 9. The read is refused as a whole and not cut
    // down to "89".
    EXPECT_FALSE(read(8, 3).Suceeded);
    EXPECT_FALSE(read(-1, 3).Suceeded);
}

TEST_F(Files, AReaderChecksTheHashInFrontOfItsDataAndServesOneRequestAtATime) {
    const engine::Path hashed = UserFolder() / "hashed";
    const engine::Path damaged = UserFolder() / "damaged";
    engine::WriteTextFile(hashed, Hashed("Play ball"));
    // Byte 6 is the third letter of the text, behind the four bytes of the hash, so the stored
    // hash no longer fits.
    engine::WriteTextFile(damaged, Flipped(Hashed("Play ball"), 6));
    FileReader reader;
    std::vector<std::pair<int, FileReaderResult>> heard;
    int step = 0;
    // Captures step by reference and notes the step that is running when the answer comes; an
    // answer given inside Read would be noted as 0.
    const auto note = [&](const FileReaderResult& result) { heard.emplace_back(step, result); };
    reader.Read("file://" + hashed.string(), true, note);
    reader.Read("file://" + damaged.string(), true, note);
    reader.Read(hashed.string(), false, note);
    // Step 1 starts the first read and step 2 answers it. The other two are answered at steps 3
    // and 4, so four steps serve the three requests, one at a time.
    for (step = 1; step <= 4; ++step) {
        reader.Execute(0.0f);
    }

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].first, 2) << "the first starts at the step after it was asked for";
    EXPECT_EQ(heard[1].first, 3) << "the next at the step after the callback";
    EXPECT_EQ(heard[2].first, 4);
    EXPECT_EQ(engine::AsText(*heard[0].second.Data), "Play ball");
    EXPECT_EQ(heard[1].second.Error, FileReaderResult::ErrorCode::Failure);
    EXPECT_EQ(heard[1].second.Data, nullptr);
    // A checked read hands over the data without its hash, whereas an unchecked one leaves the
    // four bytes in front.
    EXPECT_EQ(engine::AsText(*heard[2].second.Data), Hashed("Play ball")) << "unchecked, the whole file";
}

TEST_F(Files, AWriterCreatesANewFileFromItsRangeAndNeverOverwrites) {
    const std::string path = (UserFolder() / "digits").string();
    const BytesPtr digits = ShareBytes({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'});
    FileWriter writer;
    // Offset and length select a part of the source buffer, not a place in the file: 2 and 3 give
    // a new file that holds just "234".
    const auto write = [&](int offset, int length) {
        std::optional<FileWriterResult> result;
        writer.Write(path, digits, offset, length, [&](FileWriterResult written) { result = written; });
        support::RunUntilInRealTime(
            *this,
            [&] {
                writer.Execute(0.0f);
                return result.has_value();
            },
            "the write");
        return *result;
    };
    EXPECT_EQ(write(2, 3), FileWriterResult::Success);
    EXPECT_EQ(engine::ReadTextFile(path), "234");
    // The file exists by now, so the write fails, and the check after it shows that the old
    // content was neither replaced nor cut off.
    EXPECT_EQ(write(0, 10), FileWriterResult::OtherError);
    EXPECT_EQ(engine::ReadTextFile(path), "234");
}

TEST_F(Files, ALoaderFetchesAWholeFileOrReportsItMissing) {
    const engine::Path path = UserFolder() / "digits";
    engine::WriteTextFile(path, "0123456789");
    FileLoader loader;
    const auto load = [&](const std::string& file) {
        return Await<FileLoaderResult>(loader, [&](auto done) { loader.Load(file, done); });
    };
    for (const std::string& file : {"file://" + path.string(), path.string()}) {
        const FileLoaderResult loaded = load(file);
        EXPECT_EQ(loaded.Error, FileLoaderResult::ErrorCode::Success) << file;
        EXPECT_EQ(loaded.File, file);
        ASSERT_NE(loaded.Data, nullptr) << file;
        EXPECT_EQ(engine::AsText(*loaded.Data), "0123456789") << file;
    }

    std::vector<std::string> notes;
    // Listens from the Info level up, so other messages may arrive too; that is why the expected
    // one is searched for instead of compared with the whole list.
    const engine::LogSink sink([&](const engine::LogEntry& entry) { notes.emplace_back(entry.text); },
                               engine::LogLevel::Info);
    const std::string missing = (UserFolder() / "missing").string();
    const FileLoaderResult failed = load(missing);
    EXPECT_EQ(failed.Error, FileLoaderResult::ErrorCode::Failure);
    EXPECT_EQ(failed.Data, nullptr);
    EXPECT_NE(std::ranges::find(notes, "Error unpacking :" + missing), notes.end());
}

TEST_F(Files, ARequestWithoutItsCallbackIsRefusedWhenItIsMade) {
    const engine::Path path = UserFolder() / "written";
    FileReader reader;
    FileWriter writer;
    FileLoader loader;
    FileDownloader downloader;
    // An empty callback is refused by the call itself, where the mistake is made, and not at a
    // later Execute.
    EXPECT_THROW(reader.Read(path.string(), false, {}), MissingArgumentError);
    EXPECT_THROW(writer.Write(path.string(), ShareBytes({1}), 0, 1, {}), MissingArgumentError);
    EXPECT_THROW(loader.Load(path.string(), {}), MissingArgumentError);
    EXPECT_THROW(downloader.Download("http://127.0.0.1:9/", 0, {}), MissingArgumentError);

    // Nothing was queued, so nothing is done and no answer goes astray.
    for (int step = 0; step < 3; ++step) {
        reader.Execute(0.0f);
        writer.Execute(0.0f);
        loader.Execute(0.0f);
        downloader.Execute(0.0f);
    }
    EXPECT_FALSE(engine::FileExists(path));
}

TEST_F(Files, ACancelledDownloadIsReportedOnceAndCancellingWhenIdleDoesNothing) {
    support::LoopbackServer server;
    server.Serve("/roster", "names");
    FileDownloader downloader;
    // Nothing has been asked for yet, so there is no current task to cancel.
    downloader.CancelCurrentTask();
    std::vector<FileDownloaderResult> heard;
    downloader.Download(server.Url("/roster"), 0, [&](const FileDownloaderResult& result) { heard.push_back(result); });
    // One step makes the queued download the current task; the cancel that follows needs one to
    // act on.
    downloader.Execute(0.0f);
    downloader.CancelCurrentTask();
    // Further steps would bring a second answer if the finished download were reported as well.
    for (int step = 0; step < 3; ++step) {
        downloader.Execute(0.0f);
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Error, FileDownloaderResult::ErrorCode::Cancelled);
    // A cancelled download hands over no bytes, even if some had already arrived.
    EXPECT_EQ(heard[0].Data, nullptr);
    EXPECT_EQ(heard[0].Length, 0);
}

}  // namespace
}  // namespace framework
