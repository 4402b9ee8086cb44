#pragma once

#include "sdk/net/INetStatus.h"
#include "sdk/net/IWebClient.h"
#include "sdk/net/NetSettings.h"
#include "sdk/net/TransportBase.h"

namespace sdk {

class IThreadDispatcher;

/// The package that offers the SDK's networking.
class INetPackage : public IDisposable {
public:
    virtual std::shared_ptr<IWebClient> WebClient() const = 0;
    virtual std::shared_ptr<NetSettings> Settings() const = 0;
    virtual std::shared_ptr<INetStatus> NetStatus() const = 0;
    virtual std::shared_ptr<TransportFactoryBase> TransportFactory() const = 0;
};

/// Bundles a web client with its settings, a status and TCP transports.
class NetPackage : public INetPackage {
public:
    /// Without a status it builds one that follows the web client.
    NetPackage(std::shared_ptr<IWebClient> webClient, std::shared_ptr<IThreadDispatcher> threadDispatcher,
        std::shared_ptr<NetSettings> settings, std::shared_ptr<INetStatus> netStatus);

    std::shared_ptr<IWebClient> WebClient() const override { return webClient; }
    std::shared_ptr<NetSettings> Settings() const override { return settings; }
    std::shared_ptr<INetStatus> NetStatus() const override { return netStatus; }
    std::shared_ptr<TransportFactoryBase> TransportFactory() const override { return transportFactory; }
    void Dispose() override;

private:
    std::shared_ptr<IWebClient> webClient;
    std::shared_ptr<NetSettings> settings;
    std::shared_ptr<INetStatus> netStatus;
    std::shared_ptr<TransportFactoryBase> transportFactory;
};

} // namespace sdk
