#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// A TCP connection over IPv4. Its calls block, so they belong on a worker thread; they throw a Fault on failure.
class TcpSocket {
public:
    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// The host's first address, in dotted form.
    static std::string resolve(const std::string& host);

    void connect(const std::string& host, int port);
    bool isConnected() const { return m_isConnected && !m_isClosed; }

    /// How many bytes came; 0 when the peer has closed.
    std::size_t read(std::span<char> buffer);
    void write(std::string_view bytes);

    /// Any thread may call it, and a call that is blocked then fails.
    void close();

private:
    void check(bool succeeded) const;

    const int m_descriptor;
    std::atomic<bool> m_isConnected = false;
    std::atomic<bool> m_isClosed = false;
};

} // namespace platform
