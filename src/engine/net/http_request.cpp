/*
 * Runs one HTTP request through libcurl's non-blocking multi interface. The constructor sets up
 * the transfer, and repeated `Poll` calls drive it, during which libcurl hands body data to
 * `Receive`. `Finish` turns the outcome into a result and frees the handles, so `_transfer` exists
 * only while the result is Pending. Code that uses the handles must check `IsDone` first.
 */
#include "engine/net/http_request.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kWebProtocols = "http,https";

/// One pass of the library reads a single buffer; several passes a poll keep a download from being paced by the frame.
constexpr int kPassesPerPoll = 32;
// At one full buffer a pass, 32 passes take in up to 8 MiB a poll.
constexpr long kReceiveBufferBytes = 256 * 1024;

// Redirects are followed by libcurl, so a 3xx status that still arrives here, such as 304, counts
// as a server error.
HttpResult ResultOfStatus(int status) {
    if (status >= 200 && status < 300) {
        return HttpResult::Ok;
    }
    return status == 404 || status == 410 ? HttpResult::NotFound : HttpResult::ServerError;
}

HttpResult ResultOfFailure(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return HttpResult::NoHost;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpResult::TimedOut;
        case CURLE_FILESIZE_EXCEEDED:
        // libcurl reports a write error when `Receive` takes fewer bytes than offered, which it
        // does when the body would pass the limit.
        case CURLE_WRITE_ERROR:
            return HttpResult::TooLarge;
        case CURLE_PARTIAL_FILE:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
            return HttpResult::CutShort;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpResult::BadAddress;
        default:
            return HttpResult::Failed;
    }
}

}  // namespace

// Ties libcurl's global setup to the handles. Global init calls are counted, so each needs its own
// cleanup. The easy handle has to leave the multi handle before either is freed.
struct HttpRequest::Transfer {
    Transfer() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        easy = curl_easy_init();
    }

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
    CURL* easy = nullptr;
};

std::unique_ptr<HttpRequest> HttpRequest::Get(const std::string& url, const HttpOptions& options) {
    return std::unique_ptr<HttpRequest>(new HttpRequest(url, nullptr, options));
}

std::unique_ptr<HttpRequest> HttpRequest::Post(const std::string& url, const HttpForm& form,
                                               const HttpOptions& options) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Escaping both parts keeps a '&' or '=' inside a value from splitting the form: q = "a&b"
        // and n = "1" give "q=a%26b&n=1".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return std::unique_ptr<HttpRequest>(new HttpRequest(url, &body, options));
}

HttpRequest::HttpRequest(const std::string& url, const std::string* postBody, const HttpOptions& options)
    : _transfer(std::make_unique<Transfer>()), _maxBytes(options.maxBytes) {
    CURL* easy = _transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    // Redirects have a protocol list of their own; without it a server could send the request on
    // to another scheme that libcurl allows by default.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectSeconds * 1000.0f));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The option takes whole seconds and zero turns the check off, so 0.5 is rounded up to 1
    // instead of being cut to 0.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(options.stallSeconds)));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::Receive);
    // libcurl keeps this pointer, so the request must stay at one address while the transfer runs.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (postBody) {
        // The copying option is needed because the body is a local of `Post` and is gone once that
        // returns.
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
    }
    if (curl_multi_add_handle(_transfer->multi, easy) != CURLM_OK) {
        Finish(CURLE_FAILED_INIT);
    }
}

HttpRequest::~HttpRequest() = default;

std::size_t HttpRequest::Receive(char* data, std::size_t size, std::size_t count, void* request) {
    auto& self = *static_cast<HttpRequest*>(request);
    const std::size_t bytes = size * count;
    // Comparing with the room left avoids an overflowing sum, and the subtraction cannot wrap, as
    // the body never grows past the limit. With a limit of 1000 and 900 held, 100 more bytes fit
    // and 101 end the transfer.
    if (bytes > self._maxBytes - self._body.size()) {
        return 0;
    }
    self._body.insert(self._body.end(), data, data + bytes);
    return bytes;
}

// Repeats while body data keeps coming, and stops early at a pass that brings none, so waiting
// costs a single pass. Once `Finish` has run, `IsDone` ends the loop before the freed handles
// could be used again.
bool HttpRequest::Poll() {
    for (int pass = 0; pass < kPassesPerPoll && !IsDone(); ++pass) {
        const std::size_t before = _body.size();
        int count = 0;
        if (curl_multi_perform(_transfer->multi, &count) != CURLM_OK) {
            Finish(CURLE_FAILED_INIT);
        } else if (const CURLMsg* message = curl_multi_info_read(_transfer->multi, &count)) {
            Finish(message->data.result);
        } else if (_body.size() == before) {
            break;
        }
    }
    return IsDone();
}

void HttpRequest::Finish(int transferCode) {
    const auto code = static_cast<CURLcode>(transferCode);
    long status = 0;
    // Must come before the reset below, which frees the handle. The status stays 0 if no answer
    // came.
    curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    _statusCode = static_cast<int>(status);
    _result = code == CURLE_OK ? ResultOfStatus(_statusCode) : ResultOfFailure(code);
    if (!Succeeded()) {
        _error = code == CURLE_OK ? fmt::format("The server answered {}", status) : curl_easy_strerror(code);
        // Error pages and partly received bodies are dropped here too.
        _body.clear();
    }
    _transfer.reset();
}

float HttpRequest::Progress() const {
    if (IsDone()) {
        return 1.0f;
    }
    curl_off_t total = 0;
    curl_easy_getinfo(_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // libcurl gives -1 for an unknown size, which yields 0. With 50 of 200 bytes the result is
    // 0.25.
    return total > 0 ? std::min(1.0f, static_cast<float>(_body.size()) / static_cast<float>(total)) : 0.0f;
}

// Meant for single parts of an address, since '/' and ':' are encoded as well: "a b/c" becomes
// "a%20b%2Fc".
std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        // The cast keeps bytes above 127 from turning negative where `char` is signed; the UTF-8
        // bytes of "é" become "%C3%A9".
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace engine
