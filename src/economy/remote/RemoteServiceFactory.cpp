/*
 * Gives callers the gateway transport's single instance until another service is put in its place;
 * both methods work on one shared pointer, where null means no replacement.
 */
#include "economy/remote/RemoteService.h"

#include "economy/remote/VelkRemoteService.h"

namespace economy {

namespace {
std::shared_ptr<RemoteService>& replacement()
{
    static std::shared_ptr<RemoteService> service;
    return service;
}
} // namespace

RemoteService& RemoteServiceFactory::GetInstance()
{
    if (replacement())
        return *replacement();
    return VelkRemoteService::GetInstance();
}

void RemoteServiceFactory::SetInstance(std::shared_ptr<RemoteService> service)
{
    replacement() = std::move(service);
}

} // namespace economy
