#pragma once

#include "standin/http/Request.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace standin {

/// Listens on the loopback address from its creation to its destruction, and answers on threads of its own.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Port 0 takes any free one. Throws a Fault when the port cannot be had.
    HttpServer(int port, Handler handler);
    ~HttpServer();

    int port() const { return boundPort; }
    std::string url() const;

private:
    void configure();

    Handler handler;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int boundPort = 0;
};

} // namespace standin
