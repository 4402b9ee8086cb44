#pragma once

#include "sdk/identity/IChannel.h"

namespace sdk {

/// Decides in which order the channels log in, and ties their accounts to the primary one. Main thread only.
class IAuthFlow {
public:
    virtual ~IAuthFlow() = default;

    /// Whether the primary channel and every enabled one are logged in.
    virtual bool AllLoggedIn() const = 0;
    virtual ChannelPtr PrimaryChannel() const = 0;
    virtual const platform::List<ChannelPtr>& Channels() const = 0;

    /// Only activates the channel; ReconnectAll logs it in.
    virtual Task<> Connect(const ChannelPtr& channel) = 0;
    virtual Task<> Disconnect(const ChannelPtr& channel) = 0;

    /// Completes when the logins that it started have ended, however they did.
    virtual Task<> ReconnectAll() = 0;
    virtual Task<> WaitForLoggedIn(const ChannelPtr& channel) const = 0;

    Signal<const PidChangedEventArgs&> PidChanged;
    Signal<const ChannelLoggedInEventArgs&> ChannelLoggedIn;
};

} // namespace sdk
