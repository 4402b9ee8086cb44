#include "sdk/identity/ChannelBase.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "sdk/services/ServiceUtils.h"
#include "sdk/tracking/ITrackService.h"
#include "sdk/util/Exception.h"

#include <utility>

namespace sdk {

namespace {

SessionPtr requireSession(const IChannel& channel)
{
    if (!channel.Session())
        throw InvalidOperationException(channel.ToString() + " has no session.");
    return channel.Session();
}

} // namespace

ChannelBase::ChannelBase(std::shared_ptr<IPlayerIdService> playerIdService,
    std::shared_ptr<IIdentitiesService> identitiesService, std::shared_ptr<ITrackService> trackService)
    : playerIdService(std::move(playerIdService))
    , identitiesService(std::move(identitiesService))
    , trackService(std::move(trackService))
{
}

void ChannelBase::SetIsConnected(bool connected)
{
    if (std::exchange(isConnected, connected) == connected)
        return;
    if (connected)
        TaskCompletionSource(waitForConnectTaskSource).SetResult(true);
    else
        waitForConnectTaskSource = {};
}

Task<Result<>> ChannelBase::PopulatePlayerId()
{
    const auto adopt = [this, self = shared_from_this()](const GetPidsForPrimaryQidsResult& result) -> Result<> {
        if (!result.IsSuccessful())
            return result.ResetErrorCheck();

        const Pid oldPid = session->PlayerId;
        if (const PidInfo* found = result.QidMappings.find(session->Qid))
            session->SetPlayerId(found->PlayerId);
        if (session->PlayerId != oldPid)
            PidChanged.raise({self, oldPid});
        return Result<>::Success();
    };
    return playerIdService->GetPidsForPrimaryQids({requireSession(*this)->Qid}).CallbackAndForwardErrors(adopt);
}

Task<Result<>> ChannelBase::PopulatePlayerIdWithDefault(const Pid& defaultPid)
{
    return PopulatePlayerId().CallbackAndForwardErrors([this, self = shared_from_this(), defaultPid](
                                                           const Result<>& result) {
        if (!result.IsSuccessful() || session->HasPlayerId)
            return Tasks::FromResult(result.ResetErrorCheck());
        return AssignPlayerId(defaultPid).CallbackAndForwardErrors([](const Result<>& assigned) { return assigned; });
    });
}

Task<Result<AssignPlayerIdError>> ChannelBase::AssignPlayerId(const Pid& pid)
{
    if (!session || !session->HasToken)
        throw Exception(
            "Cannot assign PlayerID to Channel because Channel's session either does not exist or has no token");

    const std::optional<Pid> oldPid = session->HasPlayerId ? std::optional(session->PlayerId) : std::nullopt;
    const auto adopt = [this, self = shared_from_this(), pid, oldPid](const Result<AssignPlayerIdError>& result) {
        if (result.IsSuccessful()) {
            session->SetPlayerId(pid);
            if (oldPid && *oldPid != pid)
                announceSwap(*oldPid);
        }
        return result.ResetErrorCheck();
    };
    return playerIdService->Assign(pid, session).CallbackAndForwardErrors(adopt);
}

void ChannelBase::announceSwap(const Pid& oldPid)
{
    platform::logInfo(
        platform::formatText("Pid has changed from {0} to {1} for Channel {2}", oldPid, session->PlayerId, ToString()));
    ServiceUtils::DiscardErrors(trackService->LogAssociate("snuid_playerid_swap", "", {},
        static_cast<int64_t>(Snid::Qorvex), platform::tryParseLong(oldPid.ToString()), {}));
    PidChanged.raise({shared_from_this(), oldPid});
}

Task<Result<AssociateError>> ChannelBase::Associate(const ChannelPtr& otherChannel)
{
    return identitiesService->Associate(requireSession(*otherChannel));
}

Task<Result<>> ChannelBase::Disassociate(const ChannelPtr& otherChannel)
{
    // A channel that never connected must still be able to disconnect.
    if (!otherChannel->Session())
        return Tasks::FromResult(Result<>::Error(nullptr, "The channel has no session."));
    return identitiesService->Disassociate(otherChannel->Session()->Qid);
}

} // namespace sdk
