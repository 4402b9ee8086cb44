// What the inbox's row buttons, close buttons and bulk buttons do.

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "devtools/DevGUIMenuIdentities.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/help/SortColumnButton.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "features/inbox/InboxAction.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/InboxItem.h"
#include "features/inbox/InboxListItem.h"
#include "features/inbox/InboxTab.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/RequestAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"
#include "services/notifications/NotificationAction.h"
#include "services/notifications/NotificationManager.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmInfoDialog.h"
#include "store/charms/CharmMOTDDialog.h"
#include "store/charms/CharmWonDialog.h"
#include "store/charms/CharmsLegendDialog.h"
#include "store/rewards/Gifts.h"
#include "store/rewards/InviteRewards.h"
#include "store/sales/SubscriptionEvent.h"
#include "store/sales/SubscriptionManager.h"
#include "store/vip/VIPLevel.h"
#include "ui/WidgetExt.h"
#include "ui/effects/coins/CoinScript.h"
#include "ui/effects/motion/RisingText.h"

#include <algorithm>

namespace casino {

namespace {

// The layer flyingCoin puts the coin and its children on.
constexpr int coinLayer = 12;

// Puts each count under "dialog" and "gift_center", so callers supply just the varying parts. The
// genus comes last here but is logged after an empty slot: countGiftCenter("charm", "dismiss",
// "view") logs charm, dismiss, an empty string, view, and a count of 1.
void countGiftCenter(const std::string& phylum, const std::string& klass = {}, const std::string& genus = {})
{
    StatsManager::Instance()->LogCount("dialog", "gift_center", phylum, klass, "", genus, 1);
}

std::string playerName()
{
    return SlotsPlayer::instance()->socialMember->fullName();
}

std::string creditsMessage()
{
    return Localize::text("send_to_friends_credit_message_{0}", playerName());
}

std::string inviteMessage()
{
    return Localize::text("send_invite_{0}", playerName());
}

// Does nothing while there is no overlay or it has no top bar, so callers need not check first.
void refreshInboxBadge()
{
    const Held<Overlay> overlay = Overlay::instance();
    if (overlay && overlay->top)
        overlay->top->updateInboxCount();
}

} // namespace

// Adds the gift bonus of the player's VIP level, or nothing when the level is not found.
// Multiplying before dividing keeps small gifts from losing their bonus: 50 credits at 10 percent
// give 50 + 500 / 100 = 55. The division drops fractions, so 99 credits at 10 percent give 99 + 9
// = 108.
int64_t InboxDialog::creditsWithVIPBonus(int64_t credits)
{
    const Shared<VIPLevel> level = VIPLevel::find(SlotsPlayer::instance()->vipNewLevel);
    const int64_t percent = level ? level->receiveGiftBonusPct : 0;
    return credits + credits * percent / 100;
}

// Matches by identity, not content: the row must hold this very item. Null means that the item has
// no row in the list at present, which callers must expect.
Shared<ListScrollerItem> InboxDialog::findInboxListItem(const Shared<InboxItem>& item) const
{
    for (const Shared<ListScrollerItem>& listItem : _itemMap) {
        if (listItem->data.as<Shared<InboxItem>>() == item)
            return listItem;
    }
    return nullptr;
}

void InboxDialog::clickItemAccept(Shared<ListScrollerItem> listScrollerItem)
{
    // Once a gifted bonus is on its way, a second tap must not act on the row that slides into its place.
    if (!listScrollerItem || !listScrollerItem->panel || didLaunchBonusGame)
        return;
    // The item is taken as a shared pointer before the row can be removed below, so it outlives
    // the row and can still be accepted.
    const Ref<InboxListItem> row = listScrollerItem->panel->component<InboxListItem>();
    const Shared<InboxItem> entry = row->item;
    // An incentive that cannot be granted now keeps its row and its claim.
    if (entry->panelType == PanelType::COLLECT_INCENTIVE && !canGrantIncentive())
        return;
    // Leaves before anything is removed or counted, so the gift keeps its row and uses up none of
    // the limit.
    if (entry->isWebOnlyGame) {
        GenericDialog::showDialog(Dict::create(D::TITLE, Localize::text("web_only_title"), D::MESSAGE,
                                      Localize::text("web_only_message"), D::STACK, true),
            false);
        return;
    }
    // The coin is only for show; the credits themselves are added in acceptCredits. Both work out
    // the sum with creditsWithVIPBonus, so the number shown agrees with the one paid.
    if (_selectedTab == Tab::CREDITS
        && (entry->panelType == PanelType::ACCEPT || entry->panelType == PanelType::THANKS_FOR_CREDITS))
        StartCoroutine(flyingCoin(creditsWithVIPBonus(entry->amount)));
    if (entry->doRemoveWhenClicked())
        removeListItem(entry, row);
    checkLimitReachedItem(listScrollerItem);
    Audio::play("menuselect0");
    acceptItem(entry, true);
}

// Carries out the row's action, then charges it against the limits. Kinds that send something
// return from the switch and skip the charging; kinds that receive something break out of it and
// fall through. doRefresh is false when collectAllClicked accepts many rows, since it refreshes
// the list once at the end.
void InboxDialog::acceptItem(Shared<InboxItem> entry, bool doRefresh)
{
    const Ref<InboxTab> tab = currentTab();
    switch (entry->panelType) {
    case PanelType::HELP:
        return helpFriend(entry);
    case PanelType::INVITE:
        return inviteFriend(entry);
    case PanelType::ASK_FOR_CREDITS:
        return answerWithCredits(entry);
    case PanelType::THANKS_FOR_CREDITS:
        thanksForCredits(entry);
        break;
    case PanelType::COLLECT_INCENTIVE:
        collectIncentive(entry);
        break;
    default:
        // A spin gift leads into a game, so input is blocked and the flag raised before the gift's
        // action runs. clickItemAccept reads the flag and ignores later taps.
        if (tab && tab->func && _selectedTab == Tab::SPINS) {
            WidgetExt::disableAllMouseInput();
            didLaunchBonusGame = true;
        }
        // A charm with an event still pending is revealed in place of the tab's usual action.
        // revealCharm clears the event, so accepting the same item again goes to the tab's action.
        if (!entry->eventId.empty() && entry->charm) {
            revealCharm(entry);
        } else if (tab && tab->func) {
            tab->func(entry);
        }
        break;
    }

    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const std::string& type = entry->type;
    // The player's allowance and the tab's own limit are separate counters and must drop together.
    // With both at 5, accepting a "gift_credits" item leaves 4 in each. An invite incentive
    // touches neither: it moves one claim from remaining to accepted.
    if (type == "gift_bonus" || type == "send_gift_bonus") {
        --player->giftBonusAcceptLimit;
    } else if (type == "gift_credits" || type == "send_credits" || type == "sent_credits"
        || type == "thanks_for_credits") {
        --player->creditsAcceptLimit;
    } else if (type == "friend_invite_incentive") {
        --InviteRewards::incentivizeClaimsRemaining;
        ++InviteRewards::incentivizeClaimsAccepted;
    }
    if (tab && type != "friend_invite_incentive")
        --tab->limit;
    // A tester's switch: one accepted gift uses up the whole allowance.
    if (Data::debugMode && DevGUIMenuFakeGifts::subtractAllCoinGiftsOnAccept) {
        if (type == "gift_credits" || type == "send_credits" || type == "sent_credits" || type == "thanks_for_credits")
            player->creditsAcceptLimit = 0;
        if (tab && type != "friend_invite_incentive")
            tab->limit = 0;
    }
    updateMessageText();
    if (_selectedTab == Tab::CREDITS && doRefresh) {
        refreshList();
        setupCollectAllButton();
    }
}

// The event id is needed by both the handling call and the search, so it is cleared only after
// them. It is cleared even when no win data is found; acceptItem then no longer tries to reveal
// the charm, and closeItem no longer declines the event.
void InboxDialog::revealCharm(const Shared<InboxItem>& entry)
{
    InboxAction::handleCharm(entry->eventId);
    const Shared<JSON> winData = findDelayedCharm(entry->eventId);
    entry->eventId.clear();
    if (!winData)
        return;
    StatsManager::Instance()->LogCount(
        "gift_chest", "reveal_charm", winData->getString("charm_key"), "", "button", "click", 1);
    // Repackages the chosen fields by writing them as text and parsing that back, which turns a
    // DataNode into the JSON type that Charm::winData holds.
    Charm::winData =
        JSON::parse(DataNode::object({
                                         {"bonus_game_pay_table", winData->getString("bonus_game_pay_table")},
                                         {"round_1_stop_id", winData->getString("round_1_stop_id")},
                                         {"is_test", false},
                                     })
                .toText());
    CharmWonDialog::showDialog();
}

// Looks first at the charm won through a new feature, then through the delayed charms of the login
// data. Missing login data or a missing "charms" entry counts as an empty list, so the result is
// null rather than a failure.
Shared<JSON> InboxDialog::findDelayedCharm(const std::string& eventKey)
{
    if (Charm::winDataNewFeature && Charm::winDataNewFeature->getString("event") == eventKey)
        return Charm::winDataNewFeature;
    const Shared<JSON> charms = Data::login ? Data::login->getJSON("charms") : nullptr;
    for (const Shared<JSON>& delayed : charms ? charms->getJsonArray("delayed") : List<Shared<JSON>>()) {
        if (delayed->getString("event") == eventKey)
            return delayed;
    }
    return nullptr;
}

// Adds the gift with its VIP bonus to the player's credits. The request to the server names the
// event alone and carries no amount.
void InboxDialog::acceptCredits(Shared<InboxItem> entry)
{
    Crittercism::LeaveBreadcrumb("Accepting credits from inbox");
    const int64_t credits = creditsWithVIPBonus(entry->amount);
    SlotsPlayer::instance()->credits->addClaimed(
        credits, [&entry] { RequestAction::acceptCredits(entry->eventId); }, "credits gift", true, true);
}

// Closes the inbox before the game starts. The item is passed by value, so this method's own
// reference keeps it alive even if the dialog lets go of it.
void InboxDialog::acceptFreeSpins(Shared<InboxItem> entry)
{
    Crittercism::LeaveBreadcrumb("Starting Free Spins from inbox");
    Dialog::close();
    entry->startGame();
}

void InboxDialog::viewCharm(Shared<InboxItem> entry)
{
    CharmInfoDialog::showDialog(entry);
}

// The row is not greyed here. That waits for the sender's report, which reaches markSent through
// sentCallback.
void InboxDialog::helpFriend(Shared<InboxItem> entry)
{
    Gifts::sendCredits({entry->member}, creditsMessage(), true, "gift_center", false);
    NotificationAction::sendCoins({entry->member});
    countGiftCenter("coin");
}

// Unlike helpFriend, this passes the event id along, tying the credits to the friend's request.
void InboxDialog::answerWithCredits(Shared<InboxItem> entry)
{
    Gifts::answerWithCredits({entry->member}, creditsMessage(), "gift_center", entry->eventId);
    NotificationManager::Instance()->SocialPushNotification({entry->member}, NotificationEvents::RequestCoinsGranted);
    countGiftCenter("coin");
}

// Pays out like a plain credits gift. Inside the subscriptions experiment it also logs the
// multiplier of the running gift boost, or 0 when there is none.
void InboxDialog::thanksForCredits(Shared<InboxItem> entry)
{
    acceptCredits(entry);
    countGiftCenter("coin");
    if (ExperimentWrapper::Subscriptions::isInExperiment()) {
        const Shared<SubscriptionEvent> boost =
            SubscriptionManager::findEvent(SubscriptionEvent::Type::GIFT_MULTIPLIER);
        StatsManager::Instance()->LogCount(
            "dialog", "gift_center", "coin", "accept", "subscriptions_boost", "view", boost ? boost->creditMulti : 0);
    }
}

// Marks the friend as invited at once, without waiting for a report; reopenInvites undoes this if
// the invitation fails. The flags are set before setupInviteAllButton so that the button is set up
// from the new state.
void InboxDialog::inviteFriend(Shared<InboxItem> entry)
{
    Gifts::sendCredits({entry->member}, inviteMessage(), true, "neighbor", true);
    entry->member->canSendInvite = false;
    entry->isInvitedFriend = true;
    if (const Shared<ListScrollerItem> shown = findInboxListItem(entry))
        disableItem(shown);
    setupInviteAllButton();
    countGiftCenter("invite");
}

// Checked before acceptItem by both the single tap and the bulk collect, because acceptItem lowers
// the remaining claims without testing them. That keeps the counter from going below zero.
bool InboxDialog::canGrantIncentive()
{
    return ExperimentWrapper::IncentivizedInviteLite::isInExperiment() && InviteRewards::incentivizeClaimsRemaining > 0;
}

void InboxDialog::collectIncentive(Shared<InboxItem> entry)
{
    if (!ExperimentWrapper::IncentivizedInviteLite::isInExperiment())
        return;
    acceptCredits(entry);
    countGiftCenter("install_incentive", "accept", "click");
}

// Takes the item out of the inbox's data and, when a row is given, out of the visible list.
// Callers that pass a null row must rebuild the list themselves, as collectAllClicked does with
// refreshList.
void InboxDialog::removeListItem(const Shared<InboxItem>& item, const Ref<InboxListItem>& row)
{
    // A friend's request for credits stays in the tab lists and leaves only InboxItem::all.
    if (item->panelType != PanelType::ASK_FOR_CREDITS) {
        for (List<Shared<InboxItem>>* list : {&_credits, &_spins, &_results, &_charms})
            list->remove(item);
    }
    InboxItem::all.remove(item);
    refreshInboxBadge();
    // Removing a suggestion to help or invite leaves the tab's count alone. For other kinds the
    // count drops by one and stops at zero.
    if (item->panelType != PanelType::HELP && item->panelType != PanelType::INVITE) {
        if (const Ref<InboxTab> tab = currentTab()) {
            tab->count = std::max(0, tab->count - 1);
            setCount(tab);
        }
    }
    // The row leaves both the map and the scroller; otherwise findInboxListItem could still return
    // a row that is no longer shown.
    if (row && listScroller) {
        _itemMap.remove(row->scrollerItem);
        listScroller->removeItem(row->scrollerItem);
    }
}

// Greys a row that has been dealt with but leaves it in the list. An item without a panel has
// nothing to change and is skipped.
void InboxDialog::disableItem(const Shared<ListScrollerItem>& item)
{
    if (!item->panel)
        return;
    const Ref<InboxListItem> row = item->panel->component<InboxListItem>();
    std::string key;
    switch (row->item->panelType) {
    case PanelType::ASK_FOR_CREDITS:
        // An answered request is no longer waiting, so it leaves the full item list while its row
        // stays visible.
        InboxItem::all.remove(row->item);
        key = "helped";
        break;
    case PanelType::HELP:
        key = "helped";
        break;
    case PanelType::INVITE:
        key = "invited";
        break;
    default:
        break;
    }
    // Kinds without a word of their own keep their label and merely stop being clickable.
    if (!key.empty())
        SafeSet::labelText(row->buttonLabel, Localize::textUpper(key));
    if (row->button)
        row->button->setClickable(false);
}

void InboxDialog::checkLimitReachedItem(const Shared<ListScrollerItem>& item)
{
    if (item->panel) {
        const Ref<InboxListItem> row = item->panel->component<InboxListItem>();
        if (getEffectiveLimit(row->item) < 1)
            limitReachedItem(row);
    }
}

// Dismisses an item and declines its event if it still has one. With a null listItem it leaves the
// item in the lists, so the caller must remove it; collectAllClicked does this for expired gifts
// once its walk is over.
void InboxDialog::closeItem(Shared<InboxItem> item, Ref<InboxListItem> listItem)
{
    if (!item->eventId.empty())
        RequestAction::declineEvent(item->eventId);
    Crittercism::LeaveBreadcrumb("Close button clicked for an inbox item");
    if (listItem) {
        removeListItem(item, listItem);
        setupHelpAllButton();
        setupInviteAllButton();
        setupCollectAllButton();
    }
    const std::string& type = item->type;
    // Sorts the item's type into a group for the statistics: "gift_charm" counts as "charm", and a
    // type not named here counts as "result".
    const char* phylum = (type == "send_gift_bonus" || type == "gift_bonus") ? "bonus_spin"
        : (type == "send_credits" || type == "gift_credits")                 ? "coin"
        : type == "gift_charm"                                               ? "charm"
                                                                             : "result";
    countGiftCenter(phylum, "dismiss", "view");
}

void InboxDialog::helpAllClicked()
{
    const Ref<InboxTab> tab = currentTab();
    if (!tab)
        return;
    Audio::play("BellCelebrate");
    // Two lists, because suggestions and requests go out through different sender calls. Friends
    // already helped are in neither.
    List<Shared<SocialMember>> helped;
    List<Shared<SocialMember>> answered;
    for (const Shared<InboxItem>& entry : *tab->data) {
        if (entry->isHelpedFriend)
            continue;
        if (entry->panelType == PanelType::ASK_FOR_CREDITS)
            answered.push_back(entry->member);
        else if (entry->panelType == PanelType::HELP)
            helped.push_back(entry->member);
    }
    // The rows are greyed once the sender confirms the send. A list often holds only one of the two kinds of row, and
    // the sender takes an empty send for a mistake.
    if (!helped.empty()) {
        Gifts::sendCredits(helped, creditsMessage(), true, "gift_center", false);
        NotificationAction::sendCoins(helped);
    }
    if (!answered.empty())
        Gifts::answerWithCredits(answered, creditsMessage(), "gift_center", "");
}

void InboxDialog::inviteAllClicked()
{
    const Ref<InboxTab> tab = currentTab();
    if (!tab)
        return;
    Audio::play("BellCelebrate");
    List<Shared<SocialMember>> recipients;
    // Each invited row is flagged and greyed as it is collected. With five invite rows of which
    // two are already invited, three friends go to the sender.
    for (const Shared<InboxItem>& entry : *tab->data) {
        if (entry->panelType != PanelType::INVITE || entry->isInvitedFriend)
            continue;
        recipients.push_back(entry->member);
        entry->member->canSendInvite = false;
        entry->isInvitedFriend = true;
        if (const Shared<ListScrollerItem> shown = findInboxListItem(entry))
            disableItem(shown);
    }
    Gifts::sendCredits(recipients, inviteMessage(), true, "neighbor", true);
    setupInviteAllButton();
}

// Accepts rows in list order until the tab's limit is used up. With a limit of 2 and gifts of 100,
// 200 and 300, the first two are accepted, the limit reaches 0 and the walk stops. The total is
// 300, shown as 330 at a 10 percent VIP bonus, and the third gift keeps its place.
void InboxDialog::collectAllClicked()
{
    const Ref<InboxTab> tab = currentTab();
    if (!tab)
        return;
    Audio::play("BellCelebrate");
    int64_t total = 0;
    List<Shared<InboxItem>> processed;
    // Accepting changes the list, so walk a copy.
    const List<Shared<InboxItem>> rows = *tab->data;
    for (const Shared<InboxItem>& entry : rows) {
        const PanelType kind = entry->panelType;
        if (kind != PanelType::ACCEPT && kind != PanelType::THANKS_FOR_CREDITS && kind != PanelType::COLLECT_INCENTIVE)
            continue;
        // An expired gift is declined rather than accepted, so it adds nothing to the total and
        // uses none of the limit. It still counts as processed and is removed below.
        if (entry->isExpired) {
            closeItem(entry, nullptr);
        } else {
            // A gift waits while the day's limit is spent, even one that an incentive row let the walk reach; a row
            // that is not granted adds nothing and stays in the inbox.
            const bool isGranted = kind == PanelType::COLLECT_INCENTIVE ? canGrantIncentive() : tab->limit > 0;
            if (!isGranted)
                continue;
            acceptItem(entry, false);
            total += entry->amount;
        }
        processed.push_back(entry);
        if (tab->limit == 0)
            break;
    }
    StartCoroutine(flyingCoin(creditsWithVIPBonus(total)));
    // Removal waits until the walk is over and passes no row, so the list is rebuilt once by
    // refreshList instead of being changed row by row.
    for (const Shared<InboxItem>& entry : processed)
        removeListItem(entry, nullptr);
    refreshList();
    setupCollectAllButton();
}

// Static, since a report may arrive after the inbox has gone; it is then dropped.
void InboxDialog::sentCallback(const List<std::string>& successQids, PanelType sentWithPanelType)
{
    if (const Held<InboxDialog> inbox = instance)
        inbox->markSent(successQids, sentWithPanelType);
}

void InboxDialog::inviteErrorCallback(const List<std::string>& ids)
{
    if (const Held<InboxDialog> inbox = instance)
        inbox->reopenInvites(ids);
}

// Matches the reported ids against the qId of each member in the current tab. Items without a
// member are skipped.
void InboxDialog::markSent(const List<std::string>& successQids, PanelType sentWithPanelType)
{
    const Ref<InboxTab> tab = currentTab();
    if (!tab)
        return;
    // Walks a copy, so a change to the tab's list during the loop cannot upset the iteration.
    const List<Shared<InboxItem>> rows = *tab->data;
    for (const Shared<InboxItem>& entry : rows) {
        if (!entry->member || !successQids.contains(entry->member->qId))
            continue;
        if ((entry->panelType == PanelType::HELP || entry->panelType == PanelType::ASK_FOR_CREDITS)
            && !entry->isHelpedFriend) {
            entry->member->canSendCredits = false;
            entry->isHelpedFriend = true;
        } else if (entry->panelType == PanelType::INVITE && !entry->isInvitedFriend) {
            entry->member->canSendInvite = false;
            entry->isInvitedFriend = true;
        }
        // The flags above are set for each matching friend, but a row is greyed only if its kind
        // is the one the report is about. This also covers rows flagged earlier, as invitations
        // are when they are sent.
        const Shared<ListScrollerItem> shown = findInboxListItem(entry);
        if (shown && entry->panelType == sentWithPanelType)
            disableItem(shown);
    }
    setupHelpAllButton();
    setupInviteAllButton();
}

// The reverse of inviteFriend for invitations that failed: both flags go back, and a visible row
// is configured again to replace its greyed look. These reports are matched against the member's
// id, whereas markSent uses qId.
void InboxDialog::reopenInvites(const List<std::string>& ids)
{
    const Ref<InboxTab> tab = currentTab();
    if (!tab)
        return;
    for (const Shared<InboxItem>& entry : *tab->data) {
        if (entry->panelType != PanelType::INVITE || !entry->isInvitedFriend || !ids.contains(entry->member->id))
            continue;
        entry->member->canSendInvite = true;
        entry->isInvitedFriend = false;
        if (const Shared<ListScrollerItem> shown = findInboxListItem(entry); shown && shown->panel)
            StartCoroutine(configureItemPanel(shown));
    }
    setupInviteAllButton();
}

// Only shows the amount, exactly as given: it adds no VIP bonus and pays no credits. The sizer is
// checked because flyingCoin parents the coin to it.
bool InboxDialog::tellCreditsLanding(int64_t amount)
{
    const Held<InboxDialog> inbox = instance;
    if (!inbox || !inbox->sizer)
        return false;
    inbox->StartCoroutine(inbox->flyingCoin(amount));
    return true;
}

// Flies a coin from the credits tab, or from the sizer if that tab is not shown, while a text with
// the amount rises. Callers include any VIP bonus in the amount beforehand.
Routine InboxDialog::flyingCoin(int64_t amount)
{
    const Ref<InboxTab> creditsTab = _tabs.find(Tab::CREDITS) ? *_tabs.find(Tab::CREDITS) : Ref<InboxTab>();
    const Vec3 start = creditsTab ? creditsTab->transform()->position() : sizer->position();
    const Ref<CoinScript> coin = CoinScript::create(sizer, start, {0, 0, -100});
    CommonSceneObject::setLayerRecursively(coin->sceneObject(), coinLayer);
    const Vec2 destination =
        flyingCoinDestination ? WidgetExt::localPositionOfPosition(sizer, flyingCoinDestination->position()) : Vec2{};
    if (risingTextTemplate) {
        const Ref<SceneObject> rising = instantiate(risingTextTemplate, sizer);
        rising->component<RisingText>()->init(Localize::text("plus_{0}", CommonText::formatNumber(amount)), sizer,
            {-720, 222, -232}, {-720, 322, -232}, 1.5f, 1.0f);
    }
    // Waits for the flight to end before destroying the coin; destroying it sooner would cut the
    // animation short.
    co_yield StartCoroutine(coin->flyTo(destination, 1.0f));
    coin->destroy();
}

void InboxDialog::charmsLegendClicked()
{
    if (charmsLegendButton)
        charmsLegendButton->setClickable(false);
    CharmsLegendDialog::showDialog();
}

// Closes the inbox first, so the charms dialog does not open on top of it.
void InboxDialog::charmsLearnMoreClicked()
{
    Dialog::close();
    CharmMOTDDialog::showDialog("");
}

void InboxDialog::sortBySenderClicked()
{
    if (!sortBySenderButton)
        return;
    // The state is switched before the refresh, so that the list is rebuilt in the newly chosen
    // order.
    sortBySenderButton->setIsSorting(!sortBySenderButton->isSorting());
    refreshList();
}

void InboxDialog::clickClose()
{
    Dialog::close();
}

// Brings the overlay's inbox count up to date as the dialog goes, whichever way it was closed.
void InboxDialog::close()
{
    refreshInboxBadge();
}

} // namespace casino
