#include "economy/core/EconomyManager.h"

#include "economy/core/EconomyListener.h"
#include "economy/model/PlayerMessage.h"
#include "economy/storage/LocalStorage.h"

namespace economy {

platform::List<std::shared_ptr<PlayerMessage>> EconomyManager::GetPlayerMessages(bool acknowledged) const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetPlayerMessages(acknowledged);
}

platform::List<std::shared_ptr<PlayerMessage>> EconomyManager::GetAllPlayerMessages() const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetAllPlayerMessages();
}

std::shared_ptr<PlayerMessage> EconomyManager::GetPlayerMessage(const std::string& code) const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetPlayerMessage(code);
}

void EconomyManager::AcknowledgePlayerMessage(const std::string& code)
{
    CheckStartupHasFinished();
    LocalStorageFactory::GetInstance().AcknowledgePlayerMessage(code);
}

bool EconomyManager::HasUnacknowledgedPlayerMessages() const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().HasUnacknowledgedPlayerMessages();
}

void EconomyManager::HandleRecordEventsData(JsonMap, std::shared_ptr<RecordEventListener> listener)
{
    if (listener)
        listener->OnSuccess();
}

void EconomyManager::HandleOnEconomyCallabckError(
    JsonMap, int32_t, const std::string&, std::shared_ptr<RecordEventListener> listener)
{
    if (listener)
        listener->OnError();
}

} // namespace economy
