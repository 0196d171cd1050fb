#include "engine/net/http_request.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/loopback.h"

namespace engine {
namespace {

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
    EXPECT_EQ(server.Requests().at(0).body, "name=a%20b%26c&n=1");
}

}  // namespace
}  // namespace engine
