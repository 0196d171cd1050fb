#include "game/save/storage/save_file.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/log.h"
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

}  // namespace
}  // namespace game
