/*
 * Listens on a loopback port and answers HTTP requests from one background thread, one client at a
 * time. That thread shares the replies and the request log with serve and requests under a mutex,
 * and the destructor stops it through an atomic flag and the listening socket.
 */
#include "support/WebServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

WebServer::Reply WebServer::ok(const std::string& body) {
    return {"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
            body};
}

WebServer::Reply WebServer::redirect(const std::string& location) {
    return {"HTTP/1.1 302 Found\r\nConnection: close\r\nContent-Length: 0\r\nLocation: " + location + "\r\n\r\n"};
}

WebServer::WebServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at 0, so the system picks a free one, and getsockname writes it back into
    // local.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    if (bind(listener_, generic, size) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    address_ = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    setenv("no_proxy", "127.0.0.1", 1);
    thread_ = std::thread([this] {
        for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) answer(client);
    });
}

WebServer::~WebServer() {
    stopping_ = true;
    // Makes the waiting accept fail, which ends the loop; the socket stays open until the thread
    // that uses it has been joined.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

void WebServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mutex_);
    replies_[path] = std::move(reply);
}

std::vector<std::string> WebServer::requests() {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void WebServer::answer(int client) {
    std::string head;
    for (char c = 0; !head.ends_with("\r\n\r\n"); head += c) {
        if (recv(client, &c, 1, 0) != 1) return;
    }
    // Skips the four characters of "GET ": from "GET /a?b=1 HTTP/1.1" the target is /a?b=1, and /a
    // is looked up below.
    const std::string target = head.substr(4, head.find(' ', 4) - 4);
    Reply reply{"HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 7\r\n\r\n<feed/>"};
    {
        // Held only for the log and the lookup; the reply is copied, so a long flood does not
        // block serve.
        const std::scoped_lock lock(mutex_);
        requests_.push_back(target);
        if (const auto known = replies_.find(target.substr(0, target.find('?'))); known != replies_.end())
            reply = known->second;
    }
    const auto sendAll = [&](const std::string& bytes) {
        return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
    };
    sendAll(reply.bytes);
    const std::string blanks(65536, ' ');
    while (reply.then == Then::Flood && !stopping_ && sendAll(blanks)) continue;
    char ignored = 0;
    if (reply.then == Then::Stall) recv(client, &ignored, 1, 0);  // Until the client hangs up.
}
