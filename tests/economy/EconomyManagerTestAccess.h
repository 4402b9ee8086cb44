#pragma once

#include "economy/core/EconomyManager.h"

#include <memory>

namespace economy {

/// Puts the library's facade in the state a finished start-up leaves, with the test's listener as the host's.
class EconomyManagerTestAccess {
public:
    static void synced(std::shared_ptr<EconomyListener> listener)
    {
        EconomyManager& manager = EconomyManager::GetInstance();
        manager.needToReSyncPlayerData = false;
        manager.primaryListener = std::move(listener);
        manager.lastSeenCatalogVersion = std::string();
        manager.subscribeReplyHandlers(true);
    }

    /// The facade's handlers take the replies of its requests, as after a start-up; or they no longer do.
    static void listen(bool on) { EconomyManager::GetInstance().subscribeReplyHandlers(on); }

    static void reset()
    {
        EconomyManager& manager = EconomyManager::GetInstance();
        manager.needToReSyncPlayerData = true;
        manager.primaryListener = nullptr;
        manager.lastSeenCatalogVersion = std::string();
        manager.subscribeReplyHandlers(false);
    }
};

} // namespace economy
