#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpResult {
    Pending,
    Ok,
    NotFound,     ///< The server answered 404 or 410.
    ServerError,  ///< Any other answer outside 200 to 299.
    NoHost,       ///< The name did not resolve, or nothing accepted the connection.
    TimedOut,
    TooLarge,
    CutShort,  ///< The connection broke before the whole body had come.
    BadAddress,
    Failed,
};

struct HttpOptions {
    float connectSeconds = 10.0f;
    /// The request is given up when nothing arrives for this long.
    float stallSeconds = 30.0f;
    std::size_t maxBytes = std::size_t{512} << 20;
};

using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// One HTTP or HTTPS request, advanced by polling. It never blocks; destroying it cancels it.
class HttpRequest {
public:
    static std::unique_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {});
    static std::unique_ptr<HttpRequest> Post(const std::string& url, const HttpForm& form,
                                             const HttpOptions& options = {});
    ~HttpRequest();

    /// Moves the transfer on, and tells whether it has ended.
    bool Poll();

    bool IsDone() const { return _result != HttpResult::Pending; }
    bool Succeeded() const { return _result == HttpResult::Ok; }
    HttpResult Result() const { return _result; }
    int StatusCode() const { return _statusCode; }
    /// Empty unless the request has failed.
    const std::string& Error() const { return _error; }
    /// From 0 to 1; it stays 0 until the end when the server does not tell the size.
    float Progress() const;
    /// The body; empty after a failure.
    const std::vector<std::uint8_t>& Bytes() const { return _body; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(_body); }
    std::string Text() const { return {_body.begin(), _body.end()}; }

private:
    struct Transfer;

    HttpRequest(const std::string& url, const std::string* postBody, const HttpOptions& options);
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* request);
    void Finish(int transferCode);

    std::unique_ptr<Transfer> _transfer;
    std::vector<std::uint8_t> _body;
    std::string _error;
    std::size_t _maxBytes = 0;
    HttpResult _result = HttpResult::Pending;
    int _statusCode = 0;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace engine
