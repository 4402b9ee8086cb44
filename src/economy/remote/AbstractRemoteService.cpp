#include "economy/remote/AbstractRemoteService.h"

#include "economy/core/EconomyManager.h"
#include "economy/model/PlayerMessage.h"

namespace economy {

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
