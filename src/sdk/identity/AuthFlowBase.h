#pragma once

#include "sdk/identity/IAuthFlow.h"
#include "sdk/tasks/TaskLock.h"

#include <set>

namespace sdk {

/// Keeps which channels are logged in, and runs the flow's operations one after another. Made with std::make_shared.
class AuthFlowBase : public IAuthFlow, public std::enable_shared_from_this<AuthFlowBase> {
public:
    AuthFlowBase(ChannelPtr primaryChannel, platform::List<ChannelPtr> channels);

    bool AllLoggedIn() const override;
    ChannelPtr PrimaryChannel() const override { return primaryChannel; }
    const platform::List<ChannelPtr>& Channels() const override { return channels; }
    bool IsChannelLoggedIn(const ChannelPtr& channel) const;

    Task<> Connect(const ChannelPtr& channel) override;
    Task<> Disconnect(const ChannelPtr& channel) override;
    Task<> ReconnectAll() override;
    Task<> WaitForLoggedIn(const ChannelPtr& channel) const override { return channelTasks.at(channel).Task(); }

    /// The channel's running login, or a success when none runs.
    Task<ConnectResult> WaitForConnectAttempt(const ChannelPtr& channel) const;

protected:
    using LoginStep = std::function<Task<ConnectResult>()>;

    virtual Task<ConnectResult> Login(const ChannelPtr& channel) = 0;

    Task<ConnectResult> loginPrimary(Logger& log, const std::shared_ptr<IServiceClient>& serviceClient);
    Task<ConnectResult> associateWithPrimary(const ChannelPtr& channel);

    /// Goes on with `next` after a successful login step, and hands a failed one on. The flow lives until then.
    Task<ConnectResult> thenIfConnected(const Task<ConnectResult>& step, LoginStep next);

    /// A service call as a step of the channel's login, which fails with that message when the call does.
    template <typename R>
    static Task<ConnectResult> asStep(const Task<R>& call, const ChannelPtr& channel, const char* failure)
    {
        return call.CallbackAndForwardErrors([snid = channel->Snid(), failure](const Result<>& result) {
            return result.IsSuccessful()
                ? ConnectResult(snid)
                : ConnectResult(ConnectError::InternalError, snid, failure, result.ErrorInfo());
        });
    }

private:
    Task<> disconnectNow(const ChannelPtr& channel);
    Task<> reconnectNow();
    void startLogin(const ChannelPtr& channel);
    ConnectResult loginEnded(const ChannelPtr& channel, const Task<ConnectResult>& login);
    ConnectResult recordOutcome(const ChannelPtr& channel, const Task<ConnectResult>& login);
    void HandlePidChanged(const PidChangedEventArgs& args) { PidChanged.raise(args); }

    ChannelPtr primaryChannel;
    platform::List<ChannelPtr> channels;
    std::set<ChannelPtr> loggedInChannels;
    platform::OrderedMap<ChannelPtr, TaskCompletionSource<>> channelTasks;
    TaskLock authLock;
    platform::OrderedMap<ChannelPtr, Task<ConnectResult>> runningLoginAttempts;
    std::vector<Subscription> pidListeners;

    /// Set once all logins have been started, so that one which ends at once does not end the reconnect.
    std::optional<TaskCompletionSource<>> reconnectSource;
};

} // namespace sdk
