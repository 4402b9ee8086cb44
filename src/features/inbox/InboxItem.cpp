/*
 * Turns server events into inbox items and keeps them in one static list. Registered events arrive
 * at addItem(), which checks the data, finds the sender, fills in the item, appends it and
 * refreshes the overlay's badge. The other functions count, order and classify items, or start an
 * item's game as a gifted bonus. Call registerEventDelegates() before items are expected, since it
 * connects the server's events to addItem().
 */
#include "features/inbox/InboxItem.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "core/json/JSON.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/text/Localize.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/Resources.h"
#include "server/Server.h"
#include "services/identity/SocialMember.h"
#include "services/notifications/NotificationLinks.h"
#include "services/notifications/NotificationManager.h"
#include "store/charms/Charm.h"

namespace casino {

REGISTER_RESET(InboxItem);

namespace {

constexpr const char* ASK_FOR_CREDITS = "ask_for_credits";
constexpr const char* FRIEND_INVITE_INCENTIVE = "friend_invite_incentive";

/// The sender's maker id, from the key that the item's kind uses; empty when the item is to be dropped.
std::string senderIdOf(const Shared<JSON>& itemData, const std::string& type)
{
    if (type == ASK_FOR_CREDITS) {
        const std::string id = itemData->getString("from_neighbor_id");
        if (id.empty()) {
            logWarning("InboxItem missing 'from_neighbor_id'.");
            return {};
        }
        // Only the first request of each friend is kept.
        if (InboxItem::askForCreditsIds.contains(id))
            return {};
        InboxItem::askForCreditsIds.push_back(id);
        return id;
    }
    if (type == FRIEND_INVITE_INCENTIVE) {
        const std::string id = itemData->getString("friend_qid");
        if (id.empty())
            logWarning("InboxItem is missing 'friend_qid' for type friend_invite_incentive.");
        return id;
    }
    // Types without a branch of their own use this key, so a new type that names its sender
    // differently needs a branch above.
    const std::string id = itemData->getString("sender_qid");
    if (id.empty())
        logWarning("InboxItem is missing 'sender_qid'.");
    return id;
}

void refreshInboxBadge()
{
    const Held<Overlay> overlay = Overlay::instance();
    // The overlay or its top bar may not exist when an item arrives; the item is still kept and
    // just the badge refresh is skipped.
    if (overlay && overlay->top)
        overlay->top->updateInboxCount();
}

} // namespace

// Builds an item directly, without the checks in addItem(). It does not join the static list, and
// its event id stays empty.
InboxItem::InboxItem(std::string type, Shared<SocialMember> member, std::string message, InboxPanelType panelType)
    : type(std::move(type))
    , member(std::move(member))
    , message(std::move(message))
    , panelType(panelType)
{
}

void InboxItem::addItem(Shared<JSON> itemData)
{
    if (!itemData)
        return;
    auto item = makeShared<InboxItem>();
    // The type is read first because it decides which key holds the sender's id.
    item->type = itemData->getString("type");
    if (item->type.empty()) {
        logWarning("InboxItem is missing 'type'.");
        return;
    }
    item->eventId = itemData->getString("event");
    if (item->eventId.empty()) {
        logWarning("InboxItem is missing 'event'.");
        return;
    }
    const std::string senderId = senderIdOf(itemData, item->type);
    if (senderId.empty())
        return;
    item->member = SocialMember::findByQId(senderId);
    if (!item->member) {
        logWarning("InboxItem unable to locate player by qid: " + senderId + " for InboxItem of type " + item->type);
        return;
    }

    item->bonusGameKey = itemData->getString("bonus_game");
    // The bonus game may come under either of two keys; the second is read only if the first gives
    // nothing.
    if (item->bonusGameKey.empty())
        item->bonusGameKey = itemData->getString("bonus_game_key");
    item->slotsGameKey = itemData->getString("slots_game");
    item->score = itemData->getLong("score");
    item->opponentScore = itemData->getLong("neighbor_score");
    item->message = itemData->getString("message");
    item->isExpired = itemData->getBool("expired");
    item->amount = itemData->getInt("amount");
    item->charm = Charm::find(itemData->getString("charm_type"));

    if (item->charm)
        item->message = Localize::text("invite_inbox_charms_{0}_{1}", item->member->firstName, item->charm->title);
    // This follows the charm's text on purpose of order: an invite incentive that also carries a
    // charm ends up with the invite message, and either one replaces the server's own message.
    if (item->type == FRIEND_INVITE_INCENTIVE)
        item->message = Localize::text("friend_invite_credits_{0}", item->member->firstName);
    // A game key with no active lobby option marks the item as web-only. An item with no game key
    // at all is not marked.
    item->isWebOnlyGame = !item->slotsGameKey.empty() && !LobbyOption::activeGameOption(item->slotsGameKey);

    // Appended before the badge refresh, so that the new item is already in the list when the
    // count is updated.
    all.push_back(item);
    refreshInboxBadge();
}

void InboxItem::registerEventDelegates()
{
    for (const char* eventKey :
        {"gift_bonus", "gift_credits", ASK_FOR_CREDITS, "sent_credits", "gift_charm", FRIEND_INVITE_INCENTIVE})
        Server::registerEventDelegate(eventKey, EventDelegate(&InboxItem::addItem), true);
}

// Of five items, one expired and one marked as a helped friend, this counts three. The entries
// must not be null.
int InboxItem::getUnexpiredCount(const List<Shared<InboxItem>>& items)
{
    int count = 0;
    for (const Shared<InboxItem>& item : items) {
        if (!item->isExpired && !item->isInvitedFriend && !item->isHelpedFriend)
            ++count;
    }
    return count;
}

// A negative result puts a first. Expiry is compared before the web-only mark, so an expired game
// that plays here still comes after an unexpired web-only one.
int InboxItem::sortExpiredLast(const Shared<InboxItem>& a, const Shared<InboxItem>& b)
{
    if (a->isExpired != b->isExpired)
        return a->isExpired ? 1 : -1;
    if (a->isWebOnlyGame != b->isWebOnlyGame)
        return a->isWebOnlyGame ? 1 : -1;
    return 0;
}

bool InboxItem::doRemoveWhenClicked() const
{
    switch (panelType) {
    case InboxPanelType::HELP:
    case InboxPanelType::INVITE:
    case InboxPanelType::ASK_FOR_CREDITS:
    case InboxPanelType::CHARM:
        return false;
    // A panel type that is not listed above is removed on click, so a new one that should stay in
    // the list must be added there.
    default:
        return true;
    }
}

void InboxItem::startGame()
{
    RoutineRunner::instance()->StartCoroutine(startGameAfterLoadingScreen());
}

Routine InboxItem::startGameAfterLoadingScreen()
{
    // The bonus is queued before the game loads, and the new reference keeps this item alive even
    // if the list lets go of it.
    GameState::pushGiftedBonus(Shared<InboxItem>(this));
    Loading::show(Loading::LoadingTransactionTarget::GAME);
    // Two yields separate showing the loading screen from starting the load, so the load does not
    // begin in the same step as the request for the screen.
    co_yield nullptr;
    co_yield nullptr;
    Glb::loadGame();
}

// Does nothing when the resource is missing or does not parse. The entries pass through addItem(),
// so the usual checks and the one-request-per-friend rule apply to them too.
void InboxItem::createTestItems()
{
    const std::optional<std::string> text = Resources::read("Test Data/Inbox Items Test");
    const Shared<JSON> data = text ? JSON::parse(*text) : nullptr;
    if (!data)
        return;
    for (const Shared<JSON>& message : data->getJsonArray("messages"))
        addItem(message);
}

void InboxItem::resetStaticClassData()
{
    // Just the items are emptied; askForCreditsIds is kept, so a friend's repeated request stays
    // ignored after a reset.
    all = {};
}

// Counts the whole list, expired items included, unlike getUnexpiredCount().
int NotificationLinks::inboxCount()
{
    return InboxItem::all.count();
}

} // namespace casino
