/*
 * Picks free loopback ports and runs a small HTTP server for tests. One thread accepts a
 * connection, reads one request, records it, sends the prepared response and closes the connection
 * before it takes the next, so clients are answered one at a time. The mutex guards the response
 * table, the recorded requests, the pace and the stop flag, which the server's thread shares with
 * its users. The destructor sets the flag and shuts the listener down before it joins that thread.
 */
#include "support/loopback.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "engine/core/text/strings.h"

namespace support {
namespace {

constexpr int kNotFound = 404;
// Limits each wait for a silent client, which would otherwise hold up all later connections.
constexpr timeval kClientPatience{.tv_sec = 5};

// The port is left at zero, which lets the system choose a free one; PortOf then asks which it
// was.
int BoundSocket(int type) {
    const int socket = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (socket < 0 || ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("Cannot open a socket on the loopback address.");
    }
    return socket;
}

int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

int FreePort(int type) {
    const int socket = BoundSocket(type);
    const int port = PortOf(socket);
    ::close(socket);
    return port;
}

std::string Response(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(),
                       body);
}

/// Nothing until the whole request has come.
std::optional<LoopbackServer::Request> ParseRequest(const std::string& received) {
    constexpr std::string_view kBlankLine = "\r\n\r\n";
    constexpr std::string_view kLengthHeader = "Content-Length:";
    const std::size_t headEnd = received.find(kBlankLine);
    const std::vector<std::string> words = engine::SplitWords(received.substr(0, received.find('\r')));
    if (headEnd == received.npos || words.size() < 2) {
        return std::nullopt;
    }
    const std::string body = received.substr(headEnd + kBlankLine.size());
    // A body may arrive in pieces: with a length of 5 and only "abc" so far, this asks for more.
    // Without the header the request ends at the blank line.
    for (const std::string& line : engine::SplitLines(received.substr(0, headEnd))) {
        if (line.starts_with(kLengthHeader) && engine::ParseInt(line.substr(kLengthHeader.size())) > std::ssize(body)) {
            return std::nullopt;
        }
    }
    return LoopbackServer::Request{words[0], words[1], body};
}

}  // namespace

int FreeUdpPort() {
    return FreePort(SOCK_DGRAM);
}

int FreeTcpPort() {
    return FreePort(SOCK_STREAM);
}

LoopbackServer::LoopbackServer() : _listener(BoundSocket(SOCK_STREAM)) {
    ::listen(_listener, SOMAXCONN);
    // Listening has begun already, so a client that connects before the first accept waits in the
    // queue.
    _thread = std::thread([this] {
        for (int connection = 0; (connection = ::accept(_listener, nullptr, nullptr)) >= 0; ::close(connection)) {
            Answer(connection);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the lock, so that SendSlowly cannot test the flag just before the change and
        // then miss the wake-up.
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _stopped.notify_all();
    // This makes the waiting accept fail.
    ::shutdown(_listener, SHUT_RDWR);
    // Join before close: a closed descriptor's number could be reused while the thread still calls
    // accept on it.
    _thread.join();
    ::close(_listener);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", PortOf(_listener), path);
}

void LoopbackServer::Serve(const std::string& path, const std::string& body, int status) {
    const std::scoped_lock lock(_mutex);
    _responses[path] = Response(status, body);
}

void LoopbackServer::ServeCutShort(const std::string& path, const std::string& body) {
    const std::scoped_lock lock(_mutex);
    const std::string whole = Response(200, body);
    // Cuts off the larger half, so that even a one-byte body falls short: of 5 bytes 2 go out,
    // under a Content-Length of 5.
    _responses[path] = whole.substr(0, whole.size() - (body.size() + 1) / 2);
}

void LoopbackServer::SetPace(int bytesPerSecond) {
    const std::scoped_lock lock(_mutex);
    _bytesPerSecond = bytesPerSecond;
}

void LoopbackServer::SendSlowly(int connection, const std::string& response, int bytesPerSecond) {
    for (std::size_t sent = 0; sent < response.size();) {
        std::unique_lock lock(_mutex);
        // Each portion waits its second first, so 250 bytes at 100 a second go out after 1, 2 and
        // 3 seconds. At 0 the loop goes round until the server stops.
        if (_stopped.wait_for(lock, std::chrono::seconds(1), [this] { return _isStopping; })) {
            return;
        }
        lock.unlock();
        const std::size_t count = std::min(response.size() - sent, static_cast<std::size_t>(bytesPerSecond));
        if (count > 0 && ::send(connection, response.data() + sent, count, MSG_NOSIGNAL) <= 0) {
            return;
        }
        sent += count;
    }
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackServer::Answer(int connection) {
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kClientPatience, sizeof kClientPatience);
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &kClientPatience, sizeof kClientPatience);
    std::string received;
    std::optional<Request> request;
    while (!request) {
        char buffer[4096];
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) {
            return;
        }
        request = ParseRequest(received.append(buffer, count));
    }

    std::unique_lock lock(_mutex);
    // Recorded before the answer goes out, so a client that has its answer finds its request in
    // Requests().
    _requests.push_back(*request);
    // The query plays no part in the lookup: "/a?x=1" is answered as "/a".
    const auto found = _responses.find(request->target.substr(0, request->target.find('?')));
    const std::string response = found != _responses.end() ? found->second : Response(kNotFound, "");
    const int bytesPerSecond = _bytesPerSecond;
    // SendSlowly locks this mutex itself, so holding it any longer would deadlock.
    lock.unlock();
    if (bytesPerSecond >= 0) {
        SendSlowly(connection, response, bytesPerSecond);
    } else {
        ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    }
}

}  // namespace support
