#pragma once

#include "sdk/identity/AuthPackage.h"
#include "sdk/identity/ChannelBase.h"
#include "sdk/tracking/TrackPackage.h"

namespace sdk {

/// A channel that is never enabled.
// TODO(social login): goes when the networks have their own channels.
class InactiveChannel : public ChannelBase {
public:
    InactiveChannel(sdk::Snid snid, const IAuthPackage& auth, const ITrackPackage& track)
        : ChannelBase(auth.PlayerId(), auth.Identities(), track.Service())
        , snid(snid)
    {
    }

    sdk::Snid Snid() const override { return snid; }
    bool IsEnabled() const override { return false; }
    void SetIsEnabled(bool enabled) override {}
    Task<> Activate() override { return Tasks::CompletedTask(); }
    Task<ConnectResult> Connect() override { return Tasks::FromResult(ConnectResult(ConnectError::NotEnabled, snid)); }
    Task<> Disconnect() override { return Tasks::CompletedTask(); }

private:
    sdk::Snid snid;
};

} // namespace sdk
