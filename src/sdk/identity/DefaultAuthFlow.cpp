#include "sdk/identity/DefaultAuthFlow.h"

#include "sdk/logging/Logger.h"

namespace sdk {

DefaultAuthFlow::DefaultAuthFlow(
    ChannelPtr primaryChannel, platform::List<ChannelPtr> channels, std::shared_ptr<IServiceClient> serviceClient)
    : AuthFlowBase(std::move(primaryChannel), std::move(channels))
    , serviceClient(std::move(serviceClient))
{
}

Task<ConnectResult> DefaultAuthFlow::Login(const ChannelPtr& channel)
{
    if (channel == PrimaryChannel())
        return loginPrimary(Log<DefaultAuthFlow>::Instance(), serviceClient);

    Log<DefaultAuthFlow>::Trace("LoginSecondary - called for channel {0}", channel);
    return thenIfConnected(channel->Connect(), [this, channel] { return associateWithPrimary(channel); });
}

} // namespace sdk
