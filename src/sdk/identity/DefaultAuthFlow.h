#pragma once

#include "sdk/identity/AuthFlowBase.h"

namespace sdk {

/// Logs the primary channel in, and associates every further channel with it.
class DefaultAuthFlow : public AuthFlowBase {
public:
    DefaultAuthFlow(
        ChannelPtr primaryChannel, platform::List<ChannelPtr> channels, std::shared_ptr<IServiceClient> serviceClient);

private:
    Task<ConnectResult> Login(const ChannelPtr& channel) override;

    std::shared_ptr<IServiceClient> serviceClient;
};

} // namespace sdk
