#include "sdk/identity/ProgressiveAuthFlow.h"

#include "sdk/logging/Logger.h"

namespace sdk {

namespace {

using FlowLog = Log<ProgressiveAuthFlow>;

constexpr const char* assignFailed = "Assign player ID failed.";

} // namespace

ProgressiveAuthFlow::ProgressiveAuthFlow(ChannelPtr primaryChannel, platform::List<ChannelPtr> channels,
    std::shared_ptr<IProgressiveAuthFlowBroker> authFlowBroker, std::shared_ptr<IServiceClient> serviceClient)
    : AuthFlowBase(std::move(primaryChannel), std::move(channels))
    , serviceClient(std::move(serviceClient))
    , authFlowBroker(std::move(authFlowBroker))
{
}

Task<ConnectResult> ProgressiveAuthFlow::Login(const ChannelPtr& channel)
{
    if (channel == PrimaryChannel())
        return loginPrimary(FlowLog::Instance(), serviceClient);
    if (channel->Snid() != Snid::Facebook)
        return channel->Connect();

    const auto associated =
        thenIfConnected(channel->Connect(), [this, channel] { return associateWithPrimary(channel); });
    return thenIfConnected(associated, [this, channel] { return merge(channel); });
}

Task<ConnectResult> ProgressiveAuthFlow::merge(const ChannelPtr& social)
{
    const std::optional<Qid> lockedQid = authFlowBroker->GetBlobLockedQid();
    return thenIfConnected(asStep(social->PopulatePlayerId(), social, "Populate failed."), [this, social, lockedQid] {
        if (social->Session()->HasPlayerId)
            return mergePlayedAccount(social, lockedQid);
        return lockedQid ? startAnew(social) : carryPlayerOver(social);
    });
}

Task<ConnectResult> ProgressiveAuthFlow::mergePlayedAccount(
    const ChannelPtr& social, const std::optional<Qid>& lockedQid)
{
    const SessionPtr session = social->Session();
    Task<> prepared = Tasks::CompletedTask();
    if (!lockedQid) {
        FlowLog::Info("FB Account: Played. Blob: Unlocked. Merging local state to remote state and switching to FB "
                      "Blob and Qid {0}",
            session->Qid);
        prepared =
            authFlowBroker->SetBlobLockedQid(session->Qid).CallbackAndForwardErrors([broker = authFlowBroker, social] {
                return broker->MergeLocalToRemote(social);
            });
    } else if (*lockedQid == session->Qid) {
        FlowLog::Info("FB Account: Played. Blob: already locked to FB Qid {0}. Assuming good state and doing nothing.",
            session->PlayerId);
    } else {
        FlowLog::Info(
            "FB Account: Played. Blob: Locked to unrelated FB Qid {0}. Switching to FB Blob", session->PlayerId);
    }

    return prepared.CallbackAndForwardErrors([this, self = shared_from_this(), social] {
        if (PrimaryChannel()->Session()->PlayerId == social->Session()->PlayerId)
            return Tasks::FromResult(ConnectResult(social->Snid()));
        return givePlayerIdToPrimary(social);
    });
}

Task<ConnectResult> ProgressiveAuthFlow::carryPlayerOver(const ChannelPtr& social)
{
    const SessionPtr primary = PrimaryChannel()->Session();
    FlowLog::Info("FB Account: New. Blob: Unlocked. Assign primary channel's Qid {0} to FB, and Lock Blob to FB Qid.",
        primary->Qid);
    return thenIfConnected(asStep(social->AssignPlayerId(primary->PlayerId), social, assignFailed), [this, social] {
        return authFlowBroker->SetBlobLockedQid(social->Session()->Qid).CallbackAndForwardErrors([social] {
            return ConnectResult(social->Snid());
        });
    });
}

Task<ConnectResult> ProgressiveAuthFlow::startAnew(const ChannelPtr& social)
{
    const Qid qid = social->Session()->Qid;
    FlowLog::Info("FB Account: New. Blob: Locked to unrelated FB Qid. Promote current FB Qid {0} to PlayerId, and "
                  "switch to FB blob, practically starting anew.",
        qid);
    const auto promoted =
        asStep(social->PopulatePlayerIdWithDefault(Pid::FromQid(qid)), social, "PopulatePlayerIdWithDefault failed.");
    return thenIfConnected(promoted, [this, social] { return givePlayerIdToPrimary(social); });
}

Task<ConnectResult> ProgressiveAuthFlow::givePlayerIdToPrimary(const ChannelPtr& social) const
{
    return asStep(PrimaryChannel()->AssignPlayerId(social->Session()->PlayerId), social, assignFailed);
}

} // namespace sdk
