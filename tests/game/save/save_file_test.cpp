#include "game/save/storage/save_file.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "game/save/storage/filenames.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Reports = std::vector<std::string>;

/// One file's queue, run a frame at a time as its save object runs it.
class SaveFileQueue : public EngineTest {
protected:
    void RunUntilIdle() {
        constexpr int kMostFrames = 10;
        for (int frame = 0; frame < kMostFrames && _file.HasPendingOperations(); ++frame) {
            _file.Execute();
        }
        ASSERT_FALSE(_file.HasPendingOperations());
    }

    static SaveBytesMaker BytesOf(SaveBuffer bytes) {
        return [bytes] { return std::make_shared<const SaveBuffer>(bytes); };
    }

    SaveFile _file;
    Reports _reports;
};

// A file being read takes no write until the read has ended, and the refused write is never reported.
TEST_F(SaveFileQueue, TakesNoSecondOperationOnAFileUntilTheFirstHasEnded) {
    LoadOperation read({.filename = "scratch"}, [this] { _reports.push_back("read"); });
    SaveOperation write({.filename = "scratch"}, [this] { _reports.push_back("write"); });
    EXPECT_TRUE(read.Succeeded()) << "an operation that never ran has not failed";

    std::vector<std::string> logged;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { logged.emplace_back(entry.text); });
    EXPECT_TRUE(_file.Load(read));
    EXPECT_FALSE(_file.Save(write)) << "queued behind the read";
    _file.Execute();
    EXPECT_FALSE(_file.Save(write)) << "while the read is under way";
    RunUntilIdle();
    EXPECT_EQ(_reports, Reports{"read"});
    EXPECT_EQ(read.Result(), eOperationResult::InvalidName) << "the file does not exist";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(logged[0].starts_with("ERROR HAPPENED WHILE LOADING FILE : ")) << logged[0];
}

// The name is free again when the owner hears of the end, so that he may queue the next operation on the file; it
// starts at the next frame's run, not inside his callback.
TEST_F(SaveFileQueue, AnOperationQueuedOnTheSameFileWhenOneEndsRunsFromTheNextFrame) {
    LoadOperation read({.filename = "scratch"}, [this] { _reports.push_back("read"); });
    bool isQueued = false;
    std::size_t waitingInCallback = 0;
    SaveOperation write({.filename = "scratch"}, [&] {
        _reports.push_back("write");
        isQueued = _file.Load(read);
        waitingInCallback = _file.PendingOperations().size();
    });
    write.InBuffer = BytesOf({1, 2, 3});
    ASSERT_TRUE(_file.Save(write));
    while (_reports.empty()) {
        _file.Execute();
    }
    EXPECT_TRUE(write.Succeeded());
    EXPECT_TRUE(isQueued);
    EXPECT_EQ(waitingInCallback, 1u) << "not launched inside the callback";
    _file.Execute();
    EXPECT_TRUE(_file.PendingOperations().empty()) << "launched by the next run";
    RunUntilIdle();
    EXPECT_EQ(_reports, (Reports{"write", "read"}));
    EXPECT_TRUE(read.Succeeded());
    EXPECT_EQ(read.OutBuffer, (SaveBuffer{1, 2, 3}));
}

TEST_F(SaveFileQueue, AnEmptyFileReadsAsNoBytes) {
    engine::WriteFile(engine::UserFolder() / "empty", {});
    LoadOperation read({.filename = "empty"}, [this] { _reports.push_back("read"); });
    read.OutBuffer = {9, 9};
    ASSERT_TRUE(_file.Load(read));
    RunUntilIdle();
    EXPECT_EQ(_reports, Reports{"read"});
    EXPECT_TRUE(read.Succeeded());
    EXPECT_TRUE(read.OutBuffer.empty());
}

// A read tells a file that was never saved from one that is there but is no save, and both from one that cannot be
// reached; only a read that succeeds touches the bytes that the owner was left.
TEST_F(SaveFileQueue, AReadEndsWithTheCodeOfWhatItFound) {
    engine::WriteFile(engine::UserFolder() / "saved", SaveBuffer{4, 5});
    std::filesystem::create_directory(engine::UserFolder() / "folder");
    engine::WriteFile(engine::UserFolder() / "plain", SaveBuffer{1});
    const struct {
        const char* filename;
        eOperationResult result;
        SaveBuffer bytes;
        bool isLogged;
    } cases[] = {
        {"saved", eOperationResult::Success, {4, 5}, false},
        {"missing", eOperationResult::InvalidName, {9, 9}, true},
        {"folder", eOperationResult::Corrupted, {9, 9}, true},
        {"plain/inside", eOperationResult::Other, {9, 9}, true},
    };
    for (const auto& [filename, result, bytes, isLogged] : cases) {
        SCOPED_TRACE(filename);
        std::vector<std::string> logged;
        const engine::LogSink sink([&](const engine::LogEntry& entry) { logged.emplace_back(entry.text); });
        LoadOperation read({.filename = filename}, [this] { _reports.push_back("read"); });
        read.OutBuffer = {9, 9};
        ASSERT_TRUE(_file.Load(read));
        RunUntilIdle();
        EXPECT_EQ(read.Result(), result);
        EXPECT_EQ(read.Succeeded(), result == eOperationResult::Success);
        EXPECT_EQ(read.OutBuffer, bytes);
        ASSERT_EQ(logged.size(), isLogged ? 1u : 0u);
        if (isLogged) {
            EXPECT_TRUE(logged[0].starts_with("ERROR HAPPENED WHILE LOADING FILE : ")) << logged[0];
            EXPECT_EQ(read.ReadError(),
                      logged[0].substr(std::string_view("ERROR HAPPENED WHILE LOADING FILE : ").size()));
        }
    }
    EXPECT_EQ(_reports.size(), std::size(cases));
}

// Each kind of record keeps its file; the names are those of the files that players already have.
TEST(SaveFileNames, EachRecordKindHasItsFile) {
    EXPECT_EQ(Filenames::GetFilename<Options>(), "options");
    EXPECT_EQ(Filenames::GetFilename<GameProgress>(), "zarvo");
    EXPECT_EQ(Filenames::GetFilename<Exhibition>(), "exhibition");
    EXPECT_EQ(Filenames::GetFilename<Franchise>(), "franchisecore");
    EXPECT_EQ(Filenames::GetFilename<FranchiseSeasonalData>(), "franchiseseasonal");
    EXPECT_EQ(Filenames::GetFilename<Postseason>(), "postseason");
    EXPECT_EQ(Filenames::GetFilename<RosterCollection>(), "rosters");
    EXPECT_EQ(Filenames::GetFilename<SaveFile>(), "unknown");
}

}  // namespace
}  // namespace game
