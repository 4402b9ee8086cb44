#pragma once

#include "core/Prelude.h"

namespace casino {

class Charm;
class JSON;

/// A gift or request in the inbox.
class InboxItem : public Counted {
public:
    // TODO(inbox): read the items. Until then these members answer as an inactive feature would.
    std::string slotsGameKey;
    std::string bonusGameKey;
    std::string bonusGameType;
    static void registerEventDelegates() {}
    static inline List<Shared<InboxItem>> all;
    std::string type;
    static int getUnexpiredCount(const List<Shared<InboxItem>>& items) { return 0; }
    std::string eventId;
    Shared<JSON> outcomeJSON;
    void startGame() {}
    std::string message;
    Shared<Charm> charm;
};

} // namespace casino
