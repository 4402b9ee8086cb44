/*
 * Ties a web client, its settings, an online status and a TCP transport factory into one package.
 */
#include "sdk/net/NetPackage.h"

#include "sdk/net/NetStatus.h"
#include "sdk/net/TcpTransport.h"

namespace sdk {

// The client and settings are copied, not moved, because building the default status still reads
// these parameters.
NetPackage::NetPackage(std::shared_ptr<IWebClient> webClient, std::shared_ptr<IThreadDispatcher> threadDispatcher,
    std::shared_ptr<NetSettings> settings, std::shared_ptr<INetStatus> netStatus)
    : webClient(webClient)
    , settings(settings)
    , netStatus(
          netStatus ? netStatus : std::make_shared<sdk::NetStatus>(*webClient, std::move(threadDispatcher), settings))
    , transportFactory(std::make_shared<TcpTransportFactory>())
{
}

// Also disposes a status that the caller passed in.
void NetPackage::Dispose()
{
    webClient->Dispose();
    netStatus->Dispose();
}

} // namespace sdk
