/*
 * Runs the download and connection tasks against a loopback server and checks their callbacks,
 * results and final status. Tasks that wait for an answer are executed in real time with zero
 * elapsed time, so a slow machine cannot use up their timeout; the timeout is tested apart, by
 * passing the seconds to Execute by hand. The page to check is read from the global settings, so
 * it is set before each task is made.
 */
#include <optional>
#include <set>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/host.h"
#include "engine/core/settings.h"
#include "game/platform/downloads/download_tasks.h"
#include "support/engine_test.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace game {
namespace {

using DownloadTasks = EngineTest;
using Status = framework::Task::Status;

/// Executes the task without letting any frame time pass until it has ended, and returns how it ended.
Status RunToEnd(probe::Sandbox& run, framework::Task& task) {
    Status status = Status::Running;
    support::RunUntilInRealTime(
        run,
        [&] {
            // The status is kept outside the predicate, so a task that has ended is not executed
            // again if the predicate is asked once more.
            if (status == Status::Running) {
                status = task.Execute(0.0f);
            }
            return status != Status::Running;
        },
        "the task's end");
    return status;
}

TEST_F(DownloadTasks, AFetchStartsThenReportsThenEndsAndSucceedsWhateverCameOfIt) {
    using Code = DownloadFileTask::Result::ErrorCode;
    support::LoopbackServer server;
    server.Serve("/rosters/Version.rtcheck", "records");
    struct Case {
        const char* name;
        std::string url;
        Code error;
        std::string data;
    };
    const Case cases[] = {
        {"no server set", "", Code::ServerNotFound, ""},
        {"missing on the server", server.Url("/rosters/UpdatedRoster.archive"), Code::NotFound, ""},
        {"served", server.Url("/rosters/Version.rtcheck"), Code::Success, "records"},
    };
    for (const Case& fetch : cases) {
        SCOPED_TRACE(fetch.name);
        std::vector<std::string> calls;
        std::optional<DownloadFileTask::Result> result;
        DownloadFileTask task(
            fetch.url, 0,
            [&](const DownloadFileTask::Result& reported) {
                calls.emplace_back("result");
                result = reported;
            },
            [&](DownloadFileTask& /*started*/) { calls.emplace_back("start"); }, [&] { calls.emplace_back("end"); });
        // The task succeeds even when the file is not found: the failure is carried by the Error
        // of the result, so a caller has to read that and not the status.
        EXPECT_EQ(RunToEnd(*this, task), Status::Succeeded);
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "result", "end"}));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->Error, fetch.error);
        // Data can be null, which is compared as empty text.
        EXPECT_EQ(result->Data ? std::string(engine::AsText(*result->Data)) : std::string(), fetch.data);
    }
}

// The device's own check asks the system once, tells its listener if it has one, and ends whatever the answer.
TEST_F(DownloadTasks, TheDeviceCheckAnswersInItsFirstStepWithOrWithoutAListener) {
    std::vector<bool> answers;
    CheckDeviceInternetConnectionTask heard([&answers](bool reachable) { answers.push_back(reachable); });
    EXPECT_EQ(heard.Execute(0.0f), Status::Succeeded);
    // Compared with the engine's own answer, so the test holds with or without a network, and the
    // one-element list shows that the listener was told exactly once.
    EXPECT_EQ(answers, std::vector<bool>{engine::IsNetworkReachable()});

    CheckDeviceInternetConnectionTask unheard(nullptr);
    EXPECT_EQ(unheard.Execute(0.0f), Status::Succeeded);
}

TEST_F(DownloadTasks, TheInternetCheckNeedsItsPageToAnswerWithABodyWithinFifteenSeconds) {
    support::LoopbackServer server;
    server.Serve("/page", "<html></html>");
    server.Serve("/blank", "");
    // This page has a body but a 404 status, while the blank one is served without a body; either
    // lack alone makes the check fail.
    server.Serve("/gone", "Not here", 404);
    engine::Settings& settings = engine::Global<engine::Settings>();
    struct Case {
        const char* name;
        std::string page;
        Status status;
    };
    const Case cases[] = {
        {"no page set", "", Status::Failed},
        {"a page", server.Url("/page"), Status::Succeeded},
        {"an empty page", server.Url("/blank"), Status::Failed},
        {"a missing page", server.Url("/gone"), Status::Failed},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.name);
        settings.SetString(InternetAccessCheckTask::kPageSetting, check.page);
        InternetAccessCheckTask task;
        EXPECT_EQ(RunToEnd(*this, task), check.status);
        EXPECT_EQ(task.CheckStatus(), check.status);
    }

    // A page that never answers is given up on once fifteen seconds of frames have passed, and not before.
    support::LoopbackServer silent;
    silent.Serve("/page", "<html></html>");
    // With a pace of zero the server sends no answer, so only the time passed to Execute can end
    // the task.
    silent.SetPace(0);
    settings.SetString(InternetAccessCheckTask::kPageSetting, silent.Url("/page"));
    InternetAccessCheckTask task;
    // The limit is fifteen seconds: 14.5 leaves the task running, and the next 0.5 brings the sum
    // to exactly 15, which already counts as timed out.
    EXPECT_EQ(task.Execute(InternetAccessCheckTask::kCheckTimeout - 0.5f), Status::Running);
    EXPECT_EQ(task.Execute(0.5f), Status::Failed);
}

TEST_F(DownloadTasks, ARandomNumberStringIsTenDigitsAndNeverANine) {
    // A hundred strings give 1000 digits. With nine equally likely values, the chance that one of
    // them never turns up is negligible, so the count of seen digits below can be exact.
    constexpr int kDraws = 100;
    std::set<char> seen;
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::string digits = DownloadRosterFileTask::GetRandomNumberString();
        ASSERT_EQ(digits.size(), 10U);
        for (const char digit : digits) {
            ASSERT_GE(digit, '0') << digits;
            ASSERT_LE(digit, '8') << digits;
            seen.insert(digit);
        }
    }
    EXPECT_EQ(seen.size(), 9U);
}

}  // namespace
}  // namespace game
