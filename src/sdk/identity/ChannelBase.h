#pragma once

#include "sdk/identity/IChannel.h"

namespace sdk {

class ITrackService;

/// What all login channels share: the connected state, the player id and the links between accounts.
class ChannelBase : public IChannel, public std::enable_shared_from_this<ChannelBase> {
public:
    ChannelBase(std::shared_ptr<IPlayerIdService> playerIdService,
        std::shared_ptr<IIdentitiesService> identitiesService, std::shared_ptr<ITrackService> trackService);

    SessionPtr Session() const override { return session; }
    bool IsConnected() const override { return isConnected; }
    virtual void SetIsEnabled(bool enabled) = 0;

    Task<> WaitForConnect() const override { return waitForConnectTaskSource.Task(); }
    Task<Result<>> PopulatePlayerId() override;
    Task<Result<>> PopulatePlayerIdWithDefault(const Pid& defaultPid) override;
    Task<Result<AssignPlayerIdError>> AssignPlayerId(const Pid& pid) override;
    Task<Result<AssociateError>> Associate(const ChannelPtr& otherChannel) override;
    Task<Result<>> Disassociate(const ChannelPtr& otherChannel) override;

protected:
    void SetSession(SessionPtr newSession) { session = std::move(newSession); }
    void SetIsConnected(bool connected);

    std::shared_ptr<IPlayerIdService> playerIdService;
    std::shared_ptr<IIdentitiesService> identitiesService;
    std::shared_ptr<ITrackService> trackService;

private:
    void announceSwap(const Pid& oldPid);

    TaskCompletionSource<> waitForConnectTaskSource;
    bool isConnected = false;
    SessionPtr session;
};

} // namespace sdk
