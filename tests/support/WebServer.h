#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on the loopback address, which can also misbehave. A path it does not know gets a 404.
class WebServer {
public:
    enum class Then { Close, Stall, Flood };
    struct Reply {
        std::string bytes;  ///< Sent as they are, head included.
        Then then = Then::Close;
    };

    static Reply ok(const std::string& body);
    static Reply redirect(const std::string& location);

    WebServer();
    ~WebServer();

    const std::string& address() const { return address_; }
    /// The query is no part of the path.
    void serve(const std::string& path, Reply reply);
    /// The paths asked for, with their queries.
    std::vector<std::string> requests();

private:
    void answer(int client);

    int listener_;
    std::string address_;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
