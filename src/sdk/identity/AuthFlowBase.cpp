#include "sdk/identity/AuthFlowBase.h"

#include "platform/base/Log.h"
#include "sdk/logging/Logger.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/util/Action.h"

#include <algorithm>
#include <utility>

namespace sdk {

using platform::formatText;
using platform::logInfo;
using platform::logWarning;

namespace {

/// Without a limit, a primary login that fails would leave the flow locked, and so never be tried again.
constexpr float primaryWaitSeconds = 30;

} // namespace

AuthFlowBase::AuthFlowBase(ChannelPtr primary, platform::List<ChannelPtr> given)
    : primaryChannel(std::move(primary))
    , channels(std::move(given))
{
    if (std::find(channels.begin(), channels.end(), primaryChannel) == channels.end())
        channels.insert(channels.begin(), primaryChannel);
    for (const ChannelPtr& channel : channels) {
        channelTasks.set(channel, {});
        pidListeners.push_back(
            channel->PidChanged.subscribe([this](const PidChangedEventArgs& args) { HandlePidChanged(args); }));
    }
}

bool AuthFlowBase::IsChannelLoggedIn(const ChannelPtr& channel) const
{
    return channel->IsConnected() && loggedInChannels.contains(channel);
}

bool AuthFlowBase::AllLoggedIn() const
{
    const auto isMissing = [this](const ChannelPtr& channel) {
        return channel->IsEnabled() && !IsChannelLoggedIn(channel);
    };
    return IsChannelLoggedIn(primaryChannel) && std::none_of(channels.begin(), channels.end(), isMissing);
}

Task<> AuthFlowBase::Connect(const ChannelPtr& channel)
{
    logInfo("Connect started.");
    return authLock.Lock([channel] { return channel->Activate(); });
}

Task<> AuthFlowBase::Disconnect(const ChannelPtr& channel)
{
    logInfo("Disconnect started.");
    return authLock.Lock([self = shared_from_this(), channel] { return self->disconnectNow(channel); });
}

Task<> AuthFlowBase::disconnectNow(const ChannelPtr& channel)
{
    channelTasks.set(channel, {});
    loggedInChannels.erase(channel);
    if (channel == primaryChannel)
        return Tasks::CompletedTask();

    return primaryChannel->Disassociate(channel).CallbackAndForwardErrors([channel](const Result<>& result) {
        if (!result.IsSuccessful()) {
            logWarning(formatText("Unable to disassociate when disconnecting from channel {0}.  User is still "
                                  "associated with primary channel.  {1}",
                channel->Snid(), toText(result.ErrorInfo())));
        }
        return channel->Disconnect();
    });
}

Task<ConnectResult> AuthFlowBase::WaitForConnectAttempt(const ChannelPtr& channel) const
{
    return runningLoginAttempts.valueOr(channel, Tasks::FromResult(ConnectResult(channel->Snid())));
}

Task<> AuthFlowBase::ReconnectAll()
{
    logInfo("ReconnectAll started.");
    return authLock.Lock([self = shared_from_this()] { return self->reconnectNow(); });
}

Task<> AuthFlowBase::reconnectNow()
{
    runningLoginAttempts.clear();
    for (const ChannelPtr& channel : channels) {
        if ((channel == primaryChannel || channel->IsEnabled()) && !IsChannelLoggedIn(channel))
            startLogin(channel);
    }
    if (runningLoginAttempts.empty())
        return Tasks::FromResult(true);
    return reconnectSource.emplace().Task();
}

void AuthFlowBase::startLogin(const ChannelPtr& channel)
{
    logInfo(formatText("{0} should be connected but isn't. Attempting login...", channel->ToString()));

    // Inside a continuation, what Login throws becomes the attempt's fault.
    const Task<ConnectResult> login = Tasks::CompletedTask().Callback([&] { return Login(channel); });
    runningLoginAttempts.set(channel, login);
    login.Callback([self = shared_from_this(), channel](const Task<ConnectResult>& ended) {
        return ResultHelper::DropErrors(self->loginEnded(channel, ended));
    });
}

ConnectResult AuthFlowBase::loginEnded(const ChannelPtr& channel, const Task<ConnectResult>& login)
{
    logInfo(formatText("Login complete for {0}.", channel->Snid()));
    const ConnectResult result = recordOutcome(channel, login);

    runningLoginAttempts.remove(channel);
    logInfo(formatText("Remaining channels to reconnect: {0}", runningLoginAttempts.count()));
    if (runningLoginAttempts.empty()) {
        logInfo(formatText("ReconnectAll finished on channel {0}.", channel->Snid()));
        if (const auto source = std::exchange(reconnectSource, {}))
            source->SetResult(true);
    }
    return result;
}

ConnectResult AuthFlowBase::recordOutcome(const ChannelPtr& channel, const Task<ConnectResult>& login)
{
    const Snid snid = channel->Snid();
    if (login.IsFaulted()) {
        const ExceptionPtr exception = firstInnerError(login);
        logInfo(formatText("Exception while attempting to reconnect. {0}", exception.ToString()));
        return {ConnectError::InternalError, snid, "Exception while attempting to reconnect.", {}, exception};
    }
    if (login.IsCanceled()) {
        logWarning(formatText("Attempt to login to {0} was canceled.", snid));
        return {ConnectError::Unknown, snid, "Attempt to login was canceled."};
    }

    const ConnectResult& result = login.Result();
    if (!result.IsSuccessful()) {
        logInfo(formatText("Could not reconnect to {0}.  {1}", snid, toText(result.ErrorInfo())));
        return result;
    }
    loggedInChannels.insert(channel);
    if (const TaskCompletionSource<> waiter = channelTasks.at(channel); !waiter.Task().IsCompleted())
        waiter.SetResult(true);
    runGuarded("A handler of ChannelLoggedIn", [&] { ChannelLoggedIn.raise({channel}); });
    return result;
}

Task<ConnectResult> AuthFlowBase::thenIfConnected(const Task<ConnectResult>& step, LoginStep next)
{
    return step.CallbackAndForwardErrors([self = shared_from_this(), next](const ConnectResult& result) {
        if (result.IsSuccessful())
            return next();
        result.ResetErrorCheck();
        return Tasks::FromResult(result);
    });
}

Task<ConnectResult> AuthFlowBase::loginPrimary(Logger& log, const std::shared_ptr<IServiceClient>& serviceClient)
{
    const ChannelPtr channel = primaryChannel;
    log.Trace("LoginPrimary - called for channel {0}", channel);
    const auto connected = channel->Activate().CallbackAndForwardErrors([channel] { return channel->Connect(); });
    return thenIfConnected(connected, [channel, serviceClient] {
        serviceClient->SetSession(channel->Session());
        return asStep(channel->PopulatePlayerIdWithDefault(Pid::FromQid(channel->Session()->Qid)), channel,
            "PopulatePlayerIdWithDefault failed.");
    });
}

Task<ConnectResult> AuthFlowBase::associateWithPrimary(const ChannelPtr& channel)
{
    const Task<> waited =
        primaryChannel->WaitForConnect().CallbackWithTimeout([](const Task<>&, bool) {}, primaryWaitSeconds);
    return waited.Callback([this, self = shared_from_this(), channel] {
        if (IsChannelLoggedIn(primaryChannel))
            return asStep(primaryChannel->Associate(channel), channel, "Associate failed.");
        return Tasks::FromResult(ConnectResult(ConnectError::InternalError, channel->Snid(),
            "Primary channel connect failed, cannot connect to secondary."));
    });
}

} // namespace sdk
