#include "economy/remote/AbstractRemoteService.h"

#include "economy/core/EconomyManager.h"
#include "economy/model/PlayerMessage.h"

namespace economy {

void AbstractRemoteService::Stop()
{
    std::lock_guard lock(RemoteServiceLock);
    remoteServiceStopped = true;
}

void AbstractRemoteService::Start()
{
    std::lock_guard lock(RemoteServiceLock);
    remoteServiceStopped = false;
}

bool AbstractRemoteService::IsRemoteServiceStopped()
{
    std::lock_guard lock(RemoteServiceLock);
    return remoteServiceStopped;
}

std::string AbstractRemoteService::GetAcknowledgePlayerMessageCodes()
{
    EconomyManager& manager = EconomyManager::GetInstance();
    if (manager.NeedToReSyncPlayerData() || !manager.HasData())
        return {};
    std::string codes;
    bool first = true;
    for (const auto& message : manager.GetPlayerMessages(true)) {
        if (!first)
            codes += ",";
        first = false;
        codes += message->Code.value_or("");
    }
    return codes;
}

} // namespace economy
