#pragma once

#include "platform/base/List.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace economy {

/// A server on the loopback that answers each request with whatever bytes its script gives, so that a test can
/// send what no well-behaved server would: a connection closed at once, a body cut short, a chain of redirects.
class ScriptedHttpServer {
public:
    /// The request as it came, head and body; the answer's bytes, sent as they are before the connection closes.
    using Script = std::function<std::string(const std::string& request)>;

    explicit ScriptedHttpServer(Script script)
        : script(std::move(script))
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        worker = std::thread([this] { serve(); });
    }

    ~ScriptedHttpServer()
    {
        stopping = true;
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        worker.join();
    }

    /// A port on which nothing listens, for a connection that is refused.
    static int closedPort()
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return ntohs(address.sin_port);
    }

    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    /// Every request so far, in order.
    platform::List<std::string> requests() const
    {
        const std::lock_guard lock(guard);
        return received;
    }

    int port = 0;

private:
    void serve()
    {
        while (!stopping) {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0)
                return;
            const std::string request = readRequest(connection);
            {
                const std::lock_guard lock(guard);
                received.push_back(request);
            }
            const std::string answer = script(request);
            for (size_t sent = 0; sent < answer.size();) {
                const ssize_t count = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (count <= 0)
                    break;
                sent += static_cast<size_t>(count);
            }
            ::shutdown(connection, SHUT_RDWR);
            ::close(connection);
        }
    }

    /// The head and as much of the body as its Content-Length says.
    static std::string readRequest(int connection)
    {
        std::string request;
        char buffer[4096];
        size_t wanted = std::string::npos;
        while (wanted == std::string::npos || request.size() < wanted) {
            const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0)
                break;
            request.append(buffer, static_cast<size_t>(count));
            const size_t headEnd = request.find("\r\n\r\n");
            if (wanted == std::string::npos && headEnd != std::string::npos) {
                size_t length = 0;
                std::string lower = request.substr(0, headEnd);
                for (char& c : lower)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (const size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos)
                    length = std::stoul(lower.substr(at + 17));
                wanted = headEnd + 4 + length;
            }
        }
        return request;
    }

    Script script;
    int listener = -1;
    std::atomic<bool> stopping = false;
    std::thread worker;
    mutable std::mutex guard;
    platform::List<std::string> received;
};

} // namespace economy
