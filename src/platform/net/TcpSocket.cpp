/*
 * Wraps one blocking IPv4 socket that is created with the object and released with it. System
 * calls go through untilUninterrupted() and then check(), which turns a failure into a Fault.
 * close() only marks and shuts down the connection, which wakes a thread blocked in read() or
 * write(); the destructor releases the descriptor, so no other thread may still be using the
 * object by then.
 */
#include "platform/net/TcpSocket.h"

#include "platform/base/Fault.h"

#include <arpa/inet.h>
#include <cerrno>
#include <limits>
#include <netdb.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// Repeats the call while a signal interrupts it and returns the first other result, leaving errno
// for check() to read.
template <typename Call>
auto untilUninterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

} // namespace

TcpSocket::TcpSocket()
    : m_descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    check(m_descriptor >= 0);
}

TcpSocket::~TcpSocket()
{
    ::close(m_descriptor);
}

std::string TcpSocket::resolve(const std::string& host)
{
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        throw Fault("Could not resolve host: " + host);

    char address[INET_ADDRSTRLEN];
    // The hints ask for AF_INET alone, so the address found is a sockaddr_in.
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, address, sizeof address);
    freeaddrinfo(found);
    return address;
}

void TcpSocket::connect(const std::string& host, int port)
{
    // Checked before the cast, which would silently turn 65537 into port 1.
    if (port < 0 || port > std::numeric_limits<uint16_t>::max())
        throw Fault("No such port: " + std::to_string(port));

    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, resolve(host).c_str(), &peer.sin_addr);
    const auto* address = reinterpret_cast<const sockaddr*>(&peer);
    check(untilUninterrupted([&] { return ::connect(m_descriptor, address, sizeof peer); }) == 0);
    m_isConnected = true;
}

std::size_t TcpSocket::read(std::span<char> buffer)
{
    // A count of 0 is no error, so it passes check() and tells the caller that the peer has
    // closed.
    const ssize_t count = untilUninterrupted([&] { return recv(m_descriptor, buffer.data(), buffer.size(), 0); });
    check(count >= 0);
    return static_cast<std::size_t>(count);
}

void TcpSocket::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        // send() may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL
        // turns a broken connection into an error instead of a signal that would end the process.
        const ssize_t count =
            untilUninterrupted([&] { return send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        check(count >= 0);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void TcpSocket::close()
{
    // The descriptor stays ours until destruction, so that a blocked thread never meets a reused one.
    m_isClosed = true;
    // Comes after the flag, so that a thread woken by it already finds the socket marked as
    // closed.
    shutdown(m_descriptor, SHUT_RDWR);
}

void TcpSocket::check(bool succeeded) const
{
    // Tested before the result, because a read woken by close() returns 0 and would otherwise look
    // like the peer's own closing.
    if (m_isClosed)
        throw Fault("The socket is closed");
    if (!succeeded)
        throw Fault(std::generic_category().message(errno));
}

} // namespace platform
