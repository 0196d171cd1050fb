/*
 * Exercises the REST calls against a server on this machine: how an address is built, what is sent
 * and which callback gets the answer. UseService points the address setting at a LoopbackServer, a
 * call is started from a fresh component, and frames run until its Reply is filled. What the
 * server received is then compared with what was asked for. The last test leaves the address unset
 * and expects the error callback.
 */
#include "game/platform/rest.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace game {
namespace {

class RestCalls : public EngineTest {
protected:
    void UseService(const std::string& address) {
        engine::Global<engine::Settings>().SetString(REST::kAddressSetting, address);
    }

    /// Waits for one of the two callbacks, and tells which came with what.
    struct Reply {
        std::optional<std::string> contents;
        std::optional<std::string> error;
        // An error counts as an answer too, so a wait ends when a call fails; the test then checks
        // which slot was filled.
        bool IsIn() const { return contents || error; }
    };

    // The callback holds a reference to the slot, so the Reply has to outlive the call that fills
    // it.
    REST::Callback Into(std::optional<std::string>& slot) {
        return [&slot](const std::string& text) { slot = text; };
    }

    engine::Component& Host() { return *engine::CreateNode("Profiler")->AddComponent<engine::Component>(); }
};

TEST_F(RestCalls, ACallGoesToItsPageWithItsParametersInOrderAndReachesOneCallback) {
    support::LoopbackServer server;
    server.Serve("/Call.php", "stored");
    server.Serve("/PostInformation.php", "thanks");
    UseService(server.Url("/"));

    // Here b stays ahead of a: parameters are joined as given, not sorted, and without any the
    // question mark is left out as well.
    EXPECT_EQ(REST::CreatePath("Call", {{"b", "2"}, {"a", "1"}}), server.Url("/") + "Call.php?b=2&a=1");
    EXPECT_EQ(REST::CreatePath("Call"), server.Url("/") + "Call.php");

    Reply got;
    REST::GET(Host(), "Call", {{"a", "1"}, {"b", "2"}}, Into(got.contents), Into(got.error));
    support::RunUntilInRealTime(*this, [&] { return got.IsIn(); }, "the answer to the get");
    EXPECT_EQ(got.contents, "stored");
    EXPECT_FALSE(got.error);

    // A post names its address in the log before it goes.
    std::vector<std::string> logged;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { logged.emplace_back(entry.text); });
    Reply posted;
    REST::POST(Host(), "PostInformation", {{"System", "Linux"}}, Into(posted.contents), Into(posted.error));
    support::RunUntilInRealTime(*this, [&] { return posted.IsIn(); }, "the answer to the post");
    EXPECT_EQ(posted.contents, "thanks");
    EXPECT_NE(std::ranges::find(logged, server.Url("/") + "PostInformation.php"), logged.end());

    Reply missing;
    REST::POST(Host(), "Missing", {}, Into(missing.contents), Into(missing.error));
    support::RunUntilInRealTime(*this, [&] { return missing.IsIn(); }, "the answer to a call of no page");
    EXPECT_FALSE(missing.contents);
    EXPECT_TRUE(missing.error);

    const std::vector<support::LoopbackServer::Request> requests = server.Requests();
    // The get, the post and the call to the missing page make three. This asserts because the
    // lines below index into the list.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/Call.php?a=1&b=2");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].target, "/PostInformation.php");
    EXPECT_EQ(requests[1].body, "System=Linux");
}

TEST_F(RestCalls, WithoutAServiceEveryCallFailsAndNothingIsSent) {
    Reply got;
    REST::POST(Host(), "PostInformation", {{"System", "Linux"}}, Into(got.contents), Into(got.error));
    // No server takes part, so two frames are enough for the failure to arrive.
    RunFrames(2);
    EXPECT_FALSE(got.contents);
    EXPECT_TRUE(got.error);
}

}  // namespace
}  // namespace game
