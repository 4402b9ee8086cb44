#pragma once

#include "core/Prelude.h"
#include "features/inbox/InboxPanelType.h"

namespace platform {
class Texture;
}

namespace casino {

class Charm;
class JSON;
class SocialMember;

/// A gift, a request or a charm in the inbox. The static list is the inbox itself.
class InboxItem : public Counted {
public:
    InboxItem() = default;
    InboxItem(std::string type, Shared<SocialMember> member, std::string message, InboxPanelType panelType);

    /// Reads one item of an inbox event; an item without its ids, or from a stranger, is logged and dropped.
    static void addItem(Shared<JSON> itemData);
    static void registerEventDelegates();
    static int getUnexpiredCount(const List<Shared<InboxItem>>& items);
    /// Expired items last; among equals, web-only games after those that play here.
    static int sortExpiredLast(const Shared<InboxItem>& a, const Shared<InboxItem>& b);
    static void createTestItems();
    static void resetStaticClassData();

    bool doRemoveWhenClicked() const;
    /// Plays the item's game as a gifted bonus; keeps going when the dialog that asked closes.
    void startGame();

    std::string type;
    std::string eventId;
    Shared<SocialMember> member;
    std::string bonusGameKey;
    std::string slotsGameKey;
    std::string bonusGameType;
    bool isWebOnlyGame = false;
    int64_t score = 0;
    int64_t opponentScore = 0;
    std::string message;
    bool isExpired = false;
    int amount = 0;
    InboxPanelType panelType = InboxPanelType::ACCEPT;
    bool isHelpedFriend = false;
    bool isInvitedFriend = false;
    std::string textureFilename;
    Shared<Texture> texture;
    Shared<Charm> charm;
    /// A bonus outcome decided already, which the bonus game plays and then clears.
    Shared<JSON> outcomeJSON;

    static inline List<Shared<InboxItem>> all;
    /// The friends whose requests for credits were taken: a second one is ignored for the life of the process.
    static inline List<std::string> askForCreditsIds;

private:
    Routine startGameAfterLoadingScreen();
};

} // namespace casino
