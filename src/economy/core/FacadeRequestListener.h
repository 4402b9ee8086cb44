#pragma once

#include "economy/core/EconomyManager.h"
#include "economy/requests/BoundRequestListener.h"

#include <memory>
#include <string>

namespace economy {

/// The reply listener of one request that the facade's handlers answer: the caller's listener rides with the request,
/// so a later request of the same kind cannot take its answer.
template <typename Listener, typename OnData, typename OnError>
std::shared_ptr<BoundRequestListener> facadeRequestListener(
    std::shared_ptr<Listener> listener, OnData onData, OnError onError)
{
    return BoundRequestListener::make(
        [listener, onData](JsonMap data) { (EconomyManager::GetInstance().*onData)(data, listener); },
        [listener, onError](JsonMap data, int32_t code, const std::string& message) {
            (EconomyManager::GetInstance().*onError)(data, code, message, listener);
        });
}

} // namespace economy
