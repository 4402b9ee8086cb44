#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

class InboxItem;
class Dict;

class JSON;
class LiveData;

/// Chooses the messages of the day.
class MOTDFramework {
public:
    // TODO(promotions): choose the messages. Until then these members answer as an inactive feature would.
    static void init(const Shared<LiveData>& liveData) {}
    static Routine showPreLobbyDialog(std::string message) { return {}; }
    static void processMotdQueue(const List<Shared<JSON>>& data) {}
    static void showMOTD(const std::string& keyName) {}
    enum class SURFACE_POINT { RTL, APP_ENTRY, VIP };
    static void showGlobalMOTD(SURFACE_POINT location) {}
    static void markMotdSeen(const Shared<Dict>& args) {}
    static void queueCallToActionFunction() {}
    static inline List<Shared<InboxItem>> callToActionFreeSpins;
    static inline std::string callToActionGameKey;
};

} // namespace casino
