#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// A port of 127.0.0.1 that nothing used a moment ago, so that tests can run side by side.
int FreeUdpPort();
int FreeTcpPort();

/// A web server on 127.0.0.1 that answers from a table, and with 404 otherwise. It works on a thread of its own.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// With its query.
        std::string target;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// `path` starts with a slash and has no query.
    std::string Url(const std::string& path = "/") const;
    void Serve(const std::string& path, const std::string& body, int status = 200);
    /// Promises the whole body, sends half of it and hangs up.
    void ServeCutShort(const std::string& path, const std::string& body);
    std::vector<Request> Requests() const;
    /// From now on every answer goes out at this many bytes a second; at 0 nothing is ever sent. The connection is
    /// held until the answer is out or the server goes.
    void SetPace(int bytesPerSecond);

private:
    void Answer(int connection);
    void SendSlowly(int connection, const std::string& response, int bytesPerSecond);

    int _listener = -1;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _responses;
    std::vector<Request> _requests;
    /// Negative: all at once.
    int _bytesPerSecond = -1;
    bool _isStopping = false;
    std::condition_variable _stopped;
    std::thread _thread;
};

}  // namespace support
