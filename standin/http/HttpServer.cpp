#include "standin/http/HttpServer.h"

#include "platform/base/Strings.h"

#include <httplib.h>

namespace standin {

namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr size_t maxBodyBytes = 1 << 20;
constexpr int workerCount = 8;
// How long a connection may stay silent before its request. The game sends between frames, and a frame that loads a
// scene on a busy machine can take seconds; a connection that never speaks is closed by its client at a shutdown.
constexpr int idleSeconds = 30;

bool isPlainHost(const std::string& host)
{
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || std::strchr(".-:", letter); };
    return !host.empty() && std::all_of(host.begin(), host.end(), isPlain);
}

Request translate(const httplib::Request& source, const std::string& ownUrl)
{
    Request request{.method = source.method, .path = source.path};
    for (const auto& [name, value] : source.params)
        request.query[name] = value;
    for (const auto& [name, value] : source.headers)
        request.headers[toLower(name)] = value;
    const std::string host = request.header("host");
    request.origin = isPlainHost(host) ? "http://" + host : ownUrl;
    return request;
}

/// An oversized body is read to its end all the same: a sender that is cut off never sees the refusal.
void readBody(const httplib::Request& source, const httplib::ContentReader& reader, Request& request)
{
    if (source.is_multipart_form_data())
        return;
    reader([&](const char* bytes, size_t count) {
        request.isOversized |= request.body.size() + count > maxBodyBytes;
        if (!request.isOversized)
            request.body.append(bytes, count);
        return true;
    });
}

void send(const Response& response, httplib::Response& target)
{
    target.status = response.status;
    for (const auto& [name, value] : response.headers.members())
        target.set_header(name, value.asString());
    if (response.isLost)
        target.set_content_provider(1, response.contentType, [](size_t, size_t, auto&) { return false; });
    else
        target.set_content(response.body, response.contentType);
}

} // namespace

HttpServer::HttpServer(int port, Handler handler)
    : handler(std::move(handler))
    , server(std::make_unique<httplib::Server>())
{
    configure();
    if (port == 0)
        boundPort = server->bind_to_any_port(loopback);
    else if (server->bind_to_port(loopback, port))
        boundPort = port;
    if (boundPort <= 0)
        throw Fault("The stand-in could not listen on port " + std::to_string(port));

    listener = std::thread([this] { server->listen_after_bind(); });
    // A server that is not yet running would miss the request to stop.
    while (!server->is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer()
{
    server->stop();
    listener.join();
}

std::string HttpServer::url() const
{
    return std::string("http://") + loopback + ":" + std::to_string(boundPort);
}

void HttpServer::configure()
{
    server->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    // An idle connection would hold a worker, and with it the shutdown.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(idleSeconds);
    server->set_tcp_nodelay(true);
    // The library's own options would let a second server share the port.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    server->Get(".*", [this](const httplib::Request& source, httplib::Response& target) {
        send(handler(translate(source, url())), target);
    });
    server->Post(
        ".*", [this](const httplib::Request& source, httplib::Response& target, const httplib::ContentReader& reader) {
            Request request = translate(source, url());
            readBody(source, reader, request);
            send(handler(request), target);
        });
}

} // namespace standin
