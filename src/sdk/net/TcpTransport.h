#pragma once

#include "platform/net/TcpSocket.h"
#include "sdk/net/TransportBase.h"

namespace sdk {

/// A transport over a raw TCP connection.
class TcpTransport : public TransportBase {
public:
    ~TcpTransport() override { _client->close(); }

    bool Connected() const override { return _client->isConnected(); }
    Task<Result<>> Connect(const std::string& host, int port) override;
    Task<TransportReadResult> Read(const Buffer& readBuffer, int offset, int size) override;
    Task<Result<>> Write(const std::string& message) override;
    void Dispose() override { _client->close(); }

private:
    void requireConnection() const;

    std::shared_ptr<platform::TcpSocket> _client = std::make_shared<platform::TcpSocket>();
};

/// Makes TCP transports.
class TcpTransportFactory : public TransportFactoryBase {
public:
    std::shared_ptr<TransportBase> CreateTransport() override { return std::make_shared<TcpTransport>(); }
};

} // namespace sdk
