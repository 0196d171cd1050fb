/*
 * Runs real HTTP requests over the loopback interface and checks which HttpResult each one ends
 * with. A request makes progress only as it is polled, so a helper drives it to its end before the
 * result and text are read. Most cases talk to a small local server; the timeout case opens a bare
 * socket that accepts nothing.
 */
#include "engine/net/http_request.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "support/loopback.h"

namespace engine {
namespace {

// Owns the request while polling and hands it back finished. There is no time limit here, so the
// loop relies on the request ending by itself.
std::unique_ptr<HttpRequest> Finished(std::unique_ptr<HttpRequest> request) {
    while (!request->Poll()) {
        std::this_thread::yield();
    }
    return request;
}

TEST(HttpRequest, TellsHowADownloadEnded) {
    support::LoopbackServer server;
    server.Serve("/whole", "hello");
    server.Serve("/busy", "later", 503);
    server.Serve("/large", "far more than the ten bytes allowed");
    server.ServeCutShort("/cut", "12345678");
    // With a limit of 10 bytes the 8 of "/cut" stay below it, so that case can fail only by being
    // cut short. Wherever no body is given the text must be empty, even for "/busy", which does
    // send one.
    const struct {
        std::string url;
        HttpResult result;
        const char* body = "";
    } cases[] = {
        {server.Url("/whole"), HttpResult::Ok, "hello"},
        {server.Url("/missing"), HttpResult::NotFound},
        {server.Url("/busy"), HttpResult::ServerError},
        {server.Url("/large"), HttpResult::TooLarge},
        {server.Url("/cut"), HttpResult::CutShort},
        {"http://127.0.0.1:" + std::to_string(support::FreeTcpPort()), HttpResult::NoHost},
        {"file:///etc/hostname", HttpResult::BadAddress},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.url);
        const auto request = Finished(HttpRequest::Get(expected.url, {.maxBytes = 10}));
        EXPECT_EQ(request->Result(), expected.result);
        EXPECT_EQ(request->Text(), expected.body);
    }
}

TEST(HttpRequest, PostEscapesItsForm) {
    support::LoopbackServer server;
    server.Serve("/form", "");
    EXPECT_TRUE(Finished(HttpRequest::Post(server.Url("/form"), {{"name", "a b&c"}, {"n", "1"}}))->Succeeded());
    // A space is written as %20 and not as a plus sign, and the ampersand inside the value is
    // escaped so that it does not start another field.
    EXPECT_EQ(server.Requests().at(0).body, "name=a%20b%26c&n=1");
}

TEST(HttpRequest, AServerThatTakesTheRequestAndNeverAnswersTimesOut) {
    // Its queue of connections takes ours, and nobody ever reads it.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, which lets the system pick a free one; getsockname then reads
    // back which it was.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The system completes connections for a listening socket even if nobody accepts them.
    // Connecting therefore succeeds, and the limit that runs out is the 0.2 seconds of silence
    // rather than the second allowed for connecting.
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    const auto request = Finished(HttpRequest::Get(url, {.connectSeconds = 1.0f, .stallSeconds = 0.2f}));
    EXPECT_EQ(request->Result(), HttpResult::TimedOut);
    ::close(listener);
}

}  // namespace
}  // namespace engine
