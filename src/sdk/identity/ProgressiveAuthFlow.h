#pragma once

#include "sdk/identity/AuthFlowBase.h"

namespace sdk {

/// The game's side of an account merge: it owns the local saved state, the "blob".
class IProgressiveAuthFlowBroker {
public:
    virtual ~IProgressiveAuthFlowBroker() = default;

    /// None while the state is unlocked.
    virtual std::optional<Qid> GetBlobLockedQid() = 0;
    virtual Task<> SetBlobLockedQid(const Qid& qid) = 0;
    virtual Task<> MergeLocalToRemote(const ChannelPtr& remoteChannel) = 0;
};

/// A flow that merges the device's account with the social network's, and decides whose player id wins.
class ProgressiveAuthFlow : public AuthFlowBase {
public:
    ProgressiveAuthFlow(ChannelPtr primaryChannel, platform::List<ChannelPtr> channels,
        std::shared_ptr<IProgressiveAuthFlowBroker> authFlowBroker, std::shared_ptr<IServiceClient> serviceClient);

private:
    Task<ConnectResult> Login(const ChannelPtr& channel) override;
    Task<ConnectResult> merge(const ChannelPtr& social);
    Task<ConnectResult> mergePlayedAccount(const ChannelPtr& social, const std::optional<Qid>& lockedQid);
    Task<ConnectResult> carryPlayerOver(const ChannelPtr& social);
    Task<ConnectResult> startAnew(const ChannelPtr& social);
    Task<ConnectResult> givePlayerIdToPrimary(const ChannelPtr& social) const;

    std::shared_ptr<IServiceClient> serviceClient;
    std::shared_ptr<IProgressiveAuthFlowBroker> authFlowBroker;
};

} // namespace sdk
