/*
 * Runs the inbox dialog: it sorts incoming items into credits, spins and charms, pads the first
 * two with suggestions to help or invite friends, and shows the chosen tab as a scrolling list.
 * init waits for a pending server response before initalizeWithData builds the lists. selectTab
 * then updates buttons, counts and message, and refreshList makes one scroller item per entry,
 * with configureItemPanel as the callback that fills its row. The tabs point at lists owned by
 * this dialog, so those lists must last as long as the tabs use them.
 */
#include "features/inbox/InboxDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/scene/colors/CommonColor.h"
#include "dialogs/ToDoList.h"
#include "dialogs/help/SortColumnButton.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "features/friends/AntisocialDialog.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/MissingFriendsWarning.h"
#include "features/inbox/InboxItem.h"
#include "features/inbox/InboxListItem.h"
#include "features/inbox/InboxTab.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "server/Server.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmsMeterInGame.h"
#include "store/rewards/InviteRewards.h"
#include "store/sales/SubscriptionManager.h"
#include "ui/MobileUIUtil.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(InboxDialog, DialogBase);

REGISTER_RESET(InboxDialog);

namespace {

/// How far a row's message moves aside for the machine's picture.
constexpr float GAME_PIC_ROOM = 115;

// The makers of suggestion rows call this to avoid a second row for a friend who already has one
// in the same list.
bool holdsMemberOf(const List<Shared<InboxItem>>& list, const Shared<SocialMember>& member)
{
    return std::ranges::any_of(list, [&](const Shared<InboxItem>& item) { return item->member == member; });
}

/// A charm gift whose charm shows only once it is accepted.
bool isHiddenCharm(const Shared<InboxItem>& entry)
{
    // Both parts are needed: other items, such as invite incentives, can carry an event ID too,
    // and a charm without one is shown openly.
    return !entry->eventId.empty() && entry->charm;
}

/// What the rows are ordered by in the "From" column: the name in lower case, and rows from no one after the rest.
std::pair<bool, std::string> senderOf(const Shared<InboxItem>& entry)
{
    // false sorts before true, so "Bob" gives (false, "bob") and comes before an item without a
    // member, which gives (true, "").
    return entry->member ? std::pair(false, toLower(entry->member->fullName())) : std::pair(true, std::string());
}

} // namespace

void InboxDialog::describe(Description<InboxDialog>& type)
{
    type.field("tabUINoCharms", &InboxDialog::tabUINoCharms)
        .field("tabUICharms", &InboxDialog::tabUICharms)
        .field("listScroller", &InboxDialog::listScroller)
        .field("listPanelTabletTemplate", &InboxDialog::listPanelTabletTemplate)
        .field("listPanelSmallDeviceTemplate", &InboxDialog::listPanelSmallDeviceTemplate)
        .field("messageLabel", &InboxDialog::messageLabel)
        .field("helpAllButton", &InboxDialog::helpAllButton)
        .field("collectAllButton", &InboxDialog::collectAllButton)
        .field("inviteAllButton", &InboxDialog::inviteAllButton)
        .field("charmsLegendButton", &InboxDialog::charmsLegendButton)
        .field("flyingCoinDestination", &InboxDialog::flyingCoinDestination)
        .field("risingTextTemplate", &InboxDialog::risingTextTemplate)
        .field("waitingLabel", &InboxDialog::waitingLabel)
        .field("noCharmsInfo", &InboxDialog::noCharmsInfo)
        .field("sortBySenderButton", &InboxDialog::sortBySenderButton)
        .method("tabClicked", &InboxDialog::tabClicked)
        .method("helpAllClicked", &InboxDialog::helpAllClicked)
        .method("inviteAllClicked", &InboxDialog::inviteAllClicked)
        .method("collectAllClicked", &InboxDialog::collectAllClicked)
        .method("charmsLegendClicked", &InboxDialog::charmsLegendClicked)
        .method("charmsLearnMoreClicked", &InboxDialog::charmsLearnMoreClicked)
        .method("sortBySenderClicked", &InboxDialog::sortBySenderClicked)
        .method("clickClose", &InboxDialog::clickClose);
}

void InboxDialog::showDialog(Tab initialTab)
{
    // Only the charms tab works without Facebook, so a player without it gets the inbox only while
    // charms are on. The tab travels as the TYPE argument and is read back in initalizeWithData.
    if (SlotsPlayer::isFacebookUser() || Charm::isClientEnabled)
        ToDoList::addDialog("inbox", Dict::create(D::TYPE, initialTab), false);
    else
        AntisocialDialog::showDialog(Dict::create(D::STACK, true));
}

void InboxDialog::resetStaticClassData()
{
    didLaunchBonusGame = false;
}

void InboxDialog::init()
{
    instance = Held<InboxDialog>(this);
    if (listScroller)
        listScroller->dialog = Ref<DialogBase>(this);
    didLaunchBonusGame = false;

    // fillRow looks colours up by these keys, and for charms it passes the item's type itself. A
    // new charm type therefore needs an entry here, or colorOf paints its rows white.
    for (const auto& [key, hex] : {std::pair{"expired", "bfbfbf"}, {"accept", "dff4c0"}, {"invite", "e5ecf0"},
             {"help", "f5eac4"}, {"ask", "f6e4a5"}, {"thanks", "fad6d8"}, {"webOnly", "abbec8"},
             {"won_charm", "cbafe2"}, {"gift_charm", "ddcfe8"}})
        bgColors.set(key, CommonColor::colorFromHex(hex));

    tabUI = Charm::isClientEnabled ? tabUICharms : tabUINoCharms;
    // The parent of a set's first tab is that set's bar.
    for (const List<Ref<InboxTab>>* set : {&tabUICharms, &tabUINoCharms}) {
        // tabUI holds the contents of the chosen set, so the sets are matched by content: the bar
        // of the matching set is shown and the other hidden. A set without a first tab has no bar
        // to reach and is skipped.
        if (!set->empty() && set->at(0))
            SafeSet::sceneObjectActive(
                set->at(0)->transform()->parent()->sceneObject(), set == &tabUI || *set == tabUI);
    }

    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const auto setUp = [&](Tab tab, List<Shared<InboxItem>>* list, const char* stat,
                           void (InboxDialog::*accept)(Shared<InboxItem>), const char* buttonKey,
                           const char* limitKey) {
        // The enum value is the index, so the tabs in the scene must stand in the order of Tab. A
        // short set or an empty slot just leaves that tab out of _tabs.
        const int index = static_cast<int>(tab);
        if (index >= tabUI.count() || !tabUI[index])
            return;
        // The list goes in by address while still unfilled, so rows routed into it later reach the
        // tab without another init.
        tabUI[index]->init(list, stat, {this, accept}, buttonKey, limitKey);
        _tabs.set(tab, tabUI[index]);
    };
    setUp(Tab::CREDITS, &_credits, "credits_tab_clicked", &InboxDialog::acceptCredits, "accept",
        "credits_inbox_message_{0}");
    setUp(
        Tab::SPINS, &_spins, "spins_tab_clicked", &InboxDialog::acceptFreeSpins, "play_now", "spins_inbox_message_{0}");
    // Charms need no limit text, because updateMessageText answers for that tab before it reads
    // limitLocalize.
    if (Charm::isClientEnabled)
        setUp(Tab::CHARMS, &_charms, "charms_tab_clicked", &InboxDialog::viewCharm, "use_now", "");
    // The limits must be in place before the build, which ends in selectTab, where the message,
    // the collect-all button and the rows read them.
    if (const Ref<InboxTab>* credits = _tabs.find(Tab::CREDITS))
        (*credits)->limit = player->creditsAcceptLimit;
    if (const Ref<InboxTab>* spins = _tabs.find(Tab::SPINS))
        (*spins)->limit = player->giftBonusAcceptLimit;

    // Until the build has run, tabClicked ignores clicks, as _didInit is set only at its end.
    if (Server::waitingForActionsResponse)
        StartCoroutine(waitForServerThenBuild());
    else
        initalizeWithData();
    Audio::play("initialbet0");
    if (const Held<CharmsMeterInGame> meter = CharmsMeterInGame::instance(); meter && meter->buttonCollider)
        meter->buttonCollider->setEnabled(true);
}

Routine InboxDialog::waitForServerThenBuild()
{
    while (Server::waitingForActionsResponse)
        co_yield nullptr;
    initalizeWithData();
}

void InboxDialog::initalizeWithData()
{
    SafeSet::sceneObjectActive(waitingLabel, false);
    // The same canSendCredits test serves the count and the draw, so no more friends are asked for
    // than can be helped.
    _helpFriends = getRandomFriends(SocialMember::friendPlayers, getNumberOfGiftableFriends(),
        [](const Shared<SocialMember>& member) { return member->canSendCredits; });
    _inviteFriends = getRandomFriends(SocialMember::friendsNonPlayers, INVITEES_PER_PAGE * _tabs.count(),
        [](const Shared<SocialMember>& member) { return member->canSendInvite; });
    // The order of the steps matters. Real items are routed first, so that suggestions can skip
    // friends who already have a row. Sorting and counting come before the suggestions are added,
    // which keeps these below the real items and out of the tab counts.
    routeItems();

    // Not stable, as the order of equals does not matter.
    const auto byExpiry = [](const auto& a, const auto& b) { return InboxItem::sortExpiredLast(a, b) < 0; };
    // Charms are left out because refreshList gives them an order of their own.
    for (List<Shared<InboxItem>>* list : {&_credits, &_spins, &_results})
        std::ranges::sort(*list, byExpiry);

    for (const auto& [tab, list] :
        {std::pair{Tab::CREDITS, &_credits}, {Tab::SPINS, &_spins}, {Tab::CHARMS, &_charms}}) {
        if (const Ref<InboxTab>* shown = _tabs.find(tab))
            (*shown)->count = InboxItem::getUnexpiredCount(*list);
    }
    addHelpRows();
    addInviteRows();
    setButtonCounts();

    // A tab named by the caller wins even if it is empty. With none named, the first tab with a
    // count above zero is opened, and credits if there is none: counts of 0, 3 and 1 open the
    // second.
    const Tab asked = dialogArgs ? dialogArgs->valueOr(D::TYPE).valueOr(Tab::NONE) : Tab::NONE;
    Tab chosen = asked;
    if (asked == Tab::NONE) {
        chosen = Tab::CREDITS;
        for (const auto& [tab, shown] : _tabs) {
            if (shown->count > 0) {
                chosen = tab;
                break;
            }
        }
    }
    selectTab(chosen);
    // Set after the first selectTab, so opening the dialog does not play the sound of a tab
    // change.
    _didInit = true;
    MissingFriendsWarning::displayIfNecessary();
}

void InboxDialog::routeItems()
{
    for (const Shared<InboxItem>& item : InboxItem::all) {
        // The items live in a static list and may carry values from an earlier opening, so both
        // fields are reset before the type decides them. A type that matches no branch lands in no
        // tab.
        item->panelType = PanelType::ACCEPT;
        item->textureFilename.clear();
        const std::string& type = item->type;
        // Five types share the credits tab. Three of them get a panel type of their own, while
        // send_credits and gift_credits keep ACCEPT.
        if (type == "send_credits" || type == "gift_credits" || type == "ask_for_credits" || type == "sent_credits"
            || type == "friend_invite_incentive") {
            if (type == "ask_for_credits")
                item->panelType = PanelType::ASK_FOR_CREDITS;
            else if (type == "sent_credits")
                item->panelType = PanelType::THANKS_FOR_CREDITS;
            else if (type == "friend_invite_incentive")
                item->panelType = PanelType::COLLECT_INCENTIVE;
            item->textureFilename = receiveCreditsIcon;
            _credits.push_back(item);
        } else if (type == "send_gift_bonus" || type == "gift_bonus") {
            // A key of "abc" gives "abc.png", which configureItemPanel loads from beneath
            // INBOX_IMAGE_PATH.
            item->textureFilename = item->slotsGameKey + ".png";
            item->bonusGameType = "gifting";
            _spins.push_back(item);
        } else if (type == "gift_charm" || type == "won_charm") {
            // No texture name is set here, since a charm row shows a sprite that fillRow picks.
            item->panelType = PanelType::CHARM;
            _charms.push_back(item);
        }
    }
}

void InboxDialog::addHelpRows()
{
    for (const Shared<SocialMember>& member : _helpFriends) {
        // The skipped friend is not replaced, so the tab may show fewer help rows than friends
        // were drawn.
        if (holdsMemberOf(_credits, member))
            continue;
        auto row = makeShared<InboxItem>(
            "help_friend", member, Localize::text("help_inbox_credits_{0}", member->firstName), PanelType::HELP);
        row->textureFilename = sendCreditsIcon;
        _credits.push_back(row);
    }
}

void InboxDialog::addInviteRows()
{
    for (int i = 0; i < _inviteFriends.count(); ++i) {
        // Indexes 0, 3, 6 go to credits and 1, 4, 7 to spins, so six drawn friends give at most
        // two rows in each list. A friend skipped as a duplicate still uses up the index.
        const Shared<SocialMember>& member = _inviteFriends[i];
        // Every third suggestion is left out.
        List<Shared<InboxItem>>* target = i % 3 == 0 ? &_credits : i % 3 == 1 ? &_spins : nullptr;
        if (!target || holdsMemberOf(*target, member))
            continue;
        const char* key = target == &_credits ? "invite_inbox_credits_{0}" : "invite_inbox_spins_{0}";
        auto row = makeShared<InboxItem>("invite_friend", member, "", PanelType::INVITE);
        row->textureFilename = inviteIcon;
        row->message = Localize::text(key, member->firstName);
        target->push_back(row);
    }
}

int InboxDialog::getNumberOfGiftableFriends()
{
    int count = 0;
    for (const Shared<SocialMember>& member : SocialMember::friendPlayers) {
        // Stopping here makes the result the smaller of NUM_OF_HELPEES and the number of friends
        // who can be sent credits.
        if (count == NUM_OF_HELPEES)
            break;
        if (member->canSendCredits)
            ++count;
    }
    return count;
}

List<Shared<SocialMember>> InboxDialog::getRandomFriends(const List<Shared<SocialMember>>& sourceList, int listSize,
    const std::function<bool(const Shared<SocialMember>&)>& conditionCheck)
{
    List<Shared<SocialMember>> chosen;
    if (sourceList.empty())
        return chosen;
    const int wanted = std::min(listSize, sourceList.count());
    // Friends are drawn with repeats possible, and a draw that repeats one or fails the condition
    // is spent. The bound ends the loop when too few qualify: with 5 friends there are at most 10
    // draws. The result can therefore be shorter than listSize, and callers must use its real
    // count.
    for (int draw = 0; draw < 2 * sourceList.count() && chosen.count() < wanted; ++draw) {
        // The index relies on range leaving out its upper bound.
        const Shared<SocialMember>& member = sourceList[Random::range(0, sourceList.count())];
        if (conditionCheck(member) && !chosen.contains(member))
            chosen.push_back(member);
    }
    return chosen;
}

void InboxDialog::selectTab(Tab tabIndex)
{
    // The check comes before _selectedTab changes, so a refused switch leaves the current tab, its
    // buttons and its rows as they were.
    if (tabIndex != Tab::CHARMS && !SlotsPlayer::isFacebookUser()) {
        AntisocialDialog::showDialog(Dict::create(D::STACK, true));
        return;
    }
    _selectedTab = tabIndex;
    for (const auto& [tab, shown] : _tabs) {
        // The open tab's own button stops taking clicks, so it cannot be chosen twice in a row.
        if (shown->button)
            shown->button->setClickable(tab != tabIndex);
    }
    // These calls read _selectedTab, so they must follow its assignment. They settle whether each
    // button can be clicked, while the lines after them have the last word on showing collect-all
    // and help-all, which belong to credits alone.
    setupHelpAllButton();
    setupInviteAllButton();
    setupCollectAllButton();
    if (charmsLegendButton)
        charmsLegendButton->sceneObject()->setActive(tabIndex == Tab::CHARMS);
    if (collectAllButton)
        collectAllButton->sceneObject()->setActive(tabIndex == Tab::CREDITS);
    if (helpAllButton)
        helpAllButton->sceneObject()->setActive(tabIndex == Tab::CREDITS);
    setButtonCounts();
    updateMessageText();
    refreshList();
    SafeSet::sceneObjectActive(noCharmsInfo, tabIndex == Tab::CHARMS && _charms.empty());
    if (_didInit)
        Audio::play("rollover_sparkly");
}

void InboxDialog::tabClicked(Ref<SceneObject> go)
{
    if (!_didInit)
        return;
    for (int i = 0; i < tabUI.count(); ++i) {
        if (tabUI[i] && tabUI[i]->sceneObject() == go)
            return selectTab(static_cast<Tab>(i));
    }
}

Ref<InboxTab> InboxDialog::currentTab() const
{
    // The result is empty when the selected tab was not set up, for instance because its slot in
    // the scene is empty, so callers check it before use.
    const Ref<InboxTab>* tab = _tabs.find(_selectedTab);
    return tab ? *tab : Ref<InboxTab>();
}

void InboxDialog::setButtonCounts()
{
    for (const auto& [tab, shown] : _tabs)
        setCount(shown);
    // The overlay shows an inbox count as well, so it is refreshed together with the tabs if it
    // exists.
    const Held<Overlay> overlay = Overlay::instance();
    if (overlay && overlay->top)
        overlay->top->updateInboxCount();
}

void InboxDialog::setCount(const Ref<InboxTab>& tab)
{
    SafeSet::labelText(tab->countLabel, std::to_string(tab->count));
}

void InboxDialog::setupHelpAllButton()
{
    if (_selectedTab != Tab::CREDITS || !helpAllButton)
        return;
    // One friend still waiting for help is enough, whether the row is a suggestion or a request.
    // Friends already helped do not count.
    helpAllButton->setClickable(std::ranges::any_of(_credits, [](const Shared<InboxItem>& item) {
        return (item->panelType == PanelType::HELP || item->panelType == PanelType::ASK_FOR_CREDITS)
            && !item->isHelpedFriend;
    }));
    helpAllButton->sceneObject()->setActive(_selectedTab != Tab::CHARMS);
}

void InboxDialog::setupInviteAllButton()
{
    if (!inviteAllButton)
        return;
    const Ref<InboxTab> tab = currentTab();
    const List<Shared<InboxItem>> none;
    // The button follows the list on show, so it can be live on spins and dead on credits. Without
    // a tab the empty list leaves it unclickable.
    const List<Shared<InboxItem>>& list = tab ? *tab->data : none;
    inviteAllButton->setClickable(std::ranges::any_of(list,
        [](const Shared<InboxItem>& item) { return item->panelType == PanelType::INVITE && !item->isInvitedFriend; }));
    inviteAllButton->sceneObject()->setActive(_selectedTab != Tab::CHARMS);
}

void InboxDialog::setupCollectAllButton()
{
    if (_selectedTab != Tab::CREDITS || !collectAllButton)
        return;
    const Ref<InboxTab> tab = currentTab();
    // Gifts and thanks need room under the tab's limit, while incentives draw on their own
    // remaining claims. With a limit of 0 and two claims left, a single incentive row still
    // enables the button.
    const bool canCollect = tab && std::ranges::any_of(_credits, [&](const Shared<InboxItem>& item) {
        const bool isGift = item->panelType == PanelType::ACCEPT || item->panelType == PanelType::THANKS_FOR_CREDITS;
        return (isGift && tab->limit > 0)
            || (item->panelType == PanelType::COLLECT_INCENTIVE && InviteRewards::incentivizeClaimsRemaining > 0);
    });
    collectAllButton->setClickable(canCollect);
    collectAllButton->sceneObject()->setActive(_selectedTab != Tab::CHARMS);
}

void InboxDialog::updateMessageText()
{
    if (_selectedTab == Tab::NONE || !messageLabel)
        return;
    if (_selectedTab == Tab::CHARMS) {
        const Shared<Charm> active = Charm::activeCharm();
        messageLabel->setText(
            active ? Localize::text("{0}_charm_is_active", active->title) : Localize::text("no_charm_active"));
        return;
    }
    const Ref<InboxTab> tab = currentTab();
    if (!tab) {
        messageLabel->setText(Localize::text("waiting"));
        return;
    }
    if (tab->limit < 1) {
        messageLabel->setText(Localize::text("inbox_limit_reached"));
        return;
    }
    const Shared<SubscriptionEvent> boost = SubscriptionManager::findEvent(SubscriptionEvent::Type::GIFT_MULTIPLIER);
    // While an inbox animation is queued the number stays plain, even if the boost is active.
    const bool isBoosted = ExperimentWrapper::Subscriptions::isInExperiment() && boost && boost->isActive()
        && !SubscriptionManager::inboxAnimationQueued;
    const std::string limit = std::to_string(tab->limit);
    messageLabel->setText(
        Localize::text(tab->limitLocalize, isBoosted ? "<color=orange>" + limit + "</color>" : limit));
}

Ref<SceneObject> InboxDialog::listPanelTemplate() const
{
    // A small device without a template of its own falls back to the tablet one.
    return MobileUIUtil::isSmallMobile() && listPanelSmallDeviceTemplate ? listPanelSmallDeviceTemplate
                                                                         : listPanelTabletTemplate;
}

void InboxDialog::refreshList()
{
    _itemMap = {};
    if (const Ref<InboxTab> tab = currentTab()) {
        List<Shared<InboxItem>>& list = *tab->data;
        if (_selectedTab == Tab::CHARMS) {
            // Sorts the tab's own list in descending order. IDs compare as text, so "10", "" and
            // "9" end up as "9", "10" and "", with charms that have no event ID last.
            std::ranges::sort(list, [](const Shared<InboxItem>& a, const Shared<InboxItem>& b) {
                if (a->eventId != b->eventId)
                    return a->eventId > b->eventId;
                // An entry may lack a charm; the empty key puts it last among those with the same
                // event ID.
                const std::string aKey = a->charm ? a->charm->keyName : "";
                const std::string bKey = b->charm ? b->charm->keyName : "";
                return aKey > bKey;
            });
        }
        // Sorting by sender works on a copy, so switching it off brings back the list's own order.
        // The sort is stable, so rows from one sender keep the order they had.
        List<Shared<InboxItem>> shown = list;
        if (sortBySenderButton && sortBySenderButton->isSorting())
            std::ranges::stable_sort(shown, {}, senderOf);
        for (const Shared<InboxItem>& entry : shown)
            _itemMap.push_back(makeShared<ListScrollerItem>(
                listPanelTemplate(), ListScrollerItemDelegate{this, &InboxDialog::configureItemPanel}, entry));
    }
    if (listScroller) {
        listScroller->setItemMap(_itemMap);
        listScroller->scrollToTop();
    }
}

Color InboxDialog::colorOf(const std::string& key) const
{
    const Color* color = bgColors.find(key);
    return color ? *color : Color::white();
}

int InboxDialog::getEffectiveLimit(const Shared<InboxItem>& item) const
{
    // These panels are free of the tab's limit, so they get a number that fillRow's test for less
    // than 1 cannot catch. For other rows, having no tab counts as a limit of 0.
    if (item->panelType == PanelType::HELP || item->panelType == PanelType::INVITE
        || item->panelType == PanelType::CHARM)
        return 999999;
    const Ref<InboxTab> tab = currentTab();
    return tab ? tab->limit : 0;
}

Routine InboxDialog::configureItemPanel(Shared<ListScrollerItem> item)
{
    const Ref<InboxTab> tab = currentTab();
    // fillRow reads the current tab without checking it, so this test has to come first.
    if (!tab || !item->panel)
        co_return;
    const Shared<InboxItem> entry = item->data.as<Shared<InboxItem>>();
    const Ref<InboxListItem> row = item->panel->component<InboxListItem>();
    row->dialog = Ref<InboxDialog>(this);
    // gamePicLoaded finds the item through the row, so this link must be set before a load starts.
    row->item = entry;
    row->scrollerItem = item;
    // Text and buttons are set before the first wait, so they do not depend on the pictures having
    // loaded.
    fillRow(row, entry);

    // A texture kept from an earlier load spares loading it again when the row is rebuilt.
    if (entry->texture) {
        setGamePic(row);
    } else if (!entry->textureFilename.empty()) {
        co_yield StartCoroutine(
            DisplayAsset::loadTextureFromBundle(std::string(INBOX_IMAGE_PATH) + entry->textureFilename,
                TextureDelegate{this, &InboxDialog::gamePicLoaded}, Dict::create(D::LIST_ITEM, row), "", false));
    }
    if (!row->friendInfo)
        co_return;
    // An item without a member shows the player's own picture, and without Facebook the friend
    // part is hidden.
    if (entry->member)
        co_yield StartCoroutine(row->friendInfo->showMember(entry->member));
    else if (SlotsPlayer::isFacebookUser())
        co_yield StartCoroutine(row->friendInfo->showMember(SlotsPlayer::instance()->socialMember));
    else
        row->friendInfo->sceneObject()->setActive(false);
}

// A panel may have shown another entry before, so what that entry hid, moved or coloured must be
// set again here. An expired entry settles its text and colour at once. Otherwise a used-up limit
// on a gift comes before the panel type, and a web-only game replaces text and colour after the
// panel type has chosen them.
void InboxDialog::fillRow(const Ref<InboxListItem>& row, const Shared<InboxItem>& entry)
{
    const Ref<InboxTab> tab = currentTab();
    SafeSet::labelText(row->messageLabel, isHiddenCharm(entry) ? Localize::text("reveal_desc") : entry->message);
    for (const Ref<SceneObject>& picture : {row->gamePicParent, row->charmParent}) {
        // The picture's active flag doubles as the record that the message was moved aside.
        // Undoing the move only while it is on keeps the label from drifting by 115 with each
        // reuse of the row.
        if (picture && picture->isActiveSelf())
            moveMessageForGamePic(row, -1);
        SafeSet::sceneObjectActive(picture, false);
    }
    row->resetFriendImage();
    if (row->friendInfo && row->friendInfo->image && row->friendInfo->defaultFemale)
        DialogBase::textureToRenderer(row->friendInfo->image, row->friendInfo->defaultFemale);

    const auto paint = [&](const std::string& key) {
        if (row->background)
            row->background->setColor(colorOf(key));
    };
    const auto enable = [&](bool isEnabled) {
        if (row->button)
            row->button->setClickable(isEnabled);
    };
    // The tab's own text is the default, which a plain gift row keeps; the cases below replace it.
    std::string key = tab->buttonLocalize;
    if (entry->isExpired) {
        key = "expired";
        enable(false);
        paint("expired");
    } else {
        enable(true);
        if (!entry->eventId.empty()) {
            if (isHiddenCharm(entry))
                key = "reveal_click";
            else if (entry->panelType == PanelType::COLLECT_INCENTIVE) {
                key = InviteRewards::incentivizeClaimsRemaining > 0 ? "collect" : "limit_reached";
                if (InviteRewards::incentivizeClaimsRemaining <= 0) {
                    enable(false);
                    paint("expired");
                }
            }
        }
        const bool isGift = entry->panelType == PanelType::ACCEPT || entry->panelType == PanelType::THANKS_FOR_CREDITS;
        if (tab->limit <= 0 && isGift) {
            enable(false);
            paint("expired");
            key = "limit_reached";
        } else {
            switch (entry->panelType) {
            case PanelType::ACCEPT:
                paint("accept");
                break;
            case PanelType::HELP:
            case PanelType::ASK_FOR_CREDITS:
                paint(entry->panelType == PanelType::HELP ? "help" : "ask");
                // The flag lives on the item and not on the row, so a friend already helped still
                // reads as "helped" after the list is rebuilt.
                enable(!entry->isHelpedFriend);
                key = entry->isHelpedFriend ? "helped" : "help";
                break;
            case PanelType::INVITE:
                paint("invite");
                enable(!entry->isInvitedFriend);
                key = entry->isInvitedFriend ? "invited" : "invite";
                break;
            case PanelType::RESULTS:
                paint("accept");
                key = "view_results";
                break;
            case PanelType::THANKS_FOR_CREDITS:
                paint("thanks");
                break;
            case PanelType::CHARM:
                paint(entry->type);
                if (entry->charm) {
                    if (row->charmIcon) {
                        // The message moves before the parent is switched on, because the parent's
                        // state tells whether the move has been made.
                        if (row->charmParent && !row->charmParent->isActiveSelf())
                            moveMessageForGamePic(row, 1);
                        SafeSet::sceneObjectActive(row->charmParent, true);
                        row->charmIcon->setSpriteName(
                            isHiddenCharm(entry) ? INBOX_REVEAL_SPRITE_NAME : entry->charm->keyName);
                        row->charmIcon->makePixelPerfect();
                    }
                    // A hidden charm keeps the reveal text set above, while an open one that
                    // cannot be activated offers information instead.
                    if (!entry->charm->canActivate() && !isHiddenCharm(entry))
                        key = "info";
                } else {
                    enable(false);
                    key = "no charm_type";
                }
                break;
            default:
                break;
            }
            if (entry->panelType != PanelType::RESULTS && entry->isWebOnlyGame) {
                paint("webOnly");
                key = "web_only_title";
            }
        }
    }
    SafeSet::labelText(row->buttonLabel, Localize::textUpper(key));
    // A charm can be dismissed only once it has expired.
    SafeSet::sceneObjectActive(row->closeButton, entry->panelType != PanelType::CHARM || entry->isExpired);
    // Label and button return to their normal state first, as limitReachedItem may have swapped
    // them for the row's previous entry.
    SafeSet::sceneObjectActive(row->limitReachedLabel, false);
    if (row->button)
        row->button->sceneObject()->setActive(true);
    if (getEffectiveLimit(entry) < 1)
        limitReachedItem(row);
}

void InboxDialog::gamePicLoaded(Shared<Texture> tex, Shared<Dict> data)
{
    const Ref<InboxListItem> row =
        data ? data->valueOr(D::LIST_ITEM).valueOr(Ref<InboxListItem>()) : Ref<InboxListItem>();
    // A failed load ends here and leaves the row without a picture. Otherwise the texture is kept
    // on the item, where configureItemPanel looks first.
    if (!tex || !row || !row->item)
        return;
    row->item->texture = tex;
    setGamePic(row);
}

void InboxDialog::setGamePic(const Ref<InboxListItem>& row)
{
    // The message moves only after the texture has been applied, so a missing picture leaves no
    // gap.
    if (!DialogBase::textureToRenderer(row->gamePicRenderer, row->item->texture))
        return;
    // Tied to the change from hidden to shown, so setting the picture twice moves the message
    // once.
    if (row->gamePicParent && !row->gamePicParent->isActiveSelf())
        moveMessageForGamePic(row, 1);
    SafeSet::sceneObjectActive(row->gamePicParent, true);
}

// A direction of 1 makes room and -1 takes it back: a label at x = 40 goes to 155 and returns to
// 40. The move is relative, so each 1 needs a matching -1.
void InboxDialog::moveMessageForGamePic(const Ref<InboxListItem>& row, float direction)
{
    // The machine's picture or the charm's icon stands where the message begins, so the message moves aside while
    // one shows.
    if (row->messageLabel)
        CommonTransform::setX(row->messageLabel->transform(),
            row->messageLabel->transform()->localPosition().x + direction * GAME_PIC_ROOM);
}

void InboxDialog::limitReachedItem(const Ref<InboxListItem>& row)
{
    // The label takes the button's place until fillRow next resets the row.
    SafeSet::sceneObjectActive(row->limitReachedLabel, true);
    if (row->button)
        row->button->sceneObject()->setActive(false);
}

void InboxDialog::update()
{
    // Checked on each update, so the device's back button leads to the same clickClose as the
    // dialog's own control.
    AndroidUtil::checkBackButton(GenericDelegate{this, &InboxDialog::clickClose});
}

} // namespace casino
