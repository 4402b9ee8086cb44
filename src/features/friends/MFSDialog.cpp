/*
 * Runs one friend-picking dialog in five modes, which differ in who may be chosen and what is
 * sent. showDialog queues the arguments; init reads them, builds three ranked friend lists, copies
 * them into the tabs and selects a tab. A change of tab, a search or a send leads to
 * refreshFriends, which rebuilds the rows and the counts behind the buttons and status texts.
 * Check marks live in the shared SocialMember objects and not in the rows, so members that leave
 * the view must be unchecked. sendClicked turns checked members into recipients, then starts the
 * cycle again or closes the dialog.
 */
#include "features/friends/MFSDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "core/Common.h"
#include "core/collections/Dict.h"
#include "core/scene/SafeSet.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FriendListItem.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/SendToFriendsTab.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyBottomOverlayMVL.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/MainLobbyMVL.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/controls/TextInput.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"
#include "services/notifications/NotificationAction.h"
#include "services/notifications/NotificationManager.h"
#include "store/CreditsEconomy.h"
#include "store/charms/Charm.h"
#include "store/rewards/Gifts.h"
#include "store/rewards/InviteRewards.h"
#include "store/vip/GiftedSpinsVipMultiplier.h"
#include "ui/effects/CommonEffects.h"

#include <algorithm>

namespace casino {

namespace Settings = platform::Settings;

REGISTER_COMPONENT(MFSDialog, DialogBase);

namespace {

// The order functions return a negative number when the first member goes first, which is turned
// into the yes-or-no test the sort needs. Members that compare equal keep the order they had in
// SocialMember::allFriends.
void sortBy(List<Shared<SocialMember>>& list, int (*order)(const Shared<SocialMember>&, const Shared<SocialMember>&))
{
    std::ranges::stable_sort(list, [order](const auto& a, const auto& b) { return order(a, b) < 0; });
}

/// A played game without a text of its own goes by its lobby name.
std::string playedGameName(const Shared<SocialMember>& member)
{
    // An empty key ends here, so no text is looked up with nothing after its prefix.
    if (member->playedGame.empty())
        return {};
    // For a played game "abc" the text "qorvex_game_abc" is tried first, then the name of the
    // lobby game, and last "abc" itself when no such game is found.
    const Shared<LobbyGame> game = LobbyGame::find(member->playedGame);
    return Localize::textOr(formatText("qorvex_game_{0}", member->playedGame), game ? game->name : member->playedGame);
}

StatsManager& stats()
{
    return *StatsManager::Instance();
}

} // namespace

void MFSDialog::describe(Description<MFSDialog>& type)
{
    // Registers the scene references, colours and handlers under string names. State that is
    // worked out at run time, such as the mode, the counts and the friend lists, is not
    // registered, and toggleFriend is connected in code by configureFriendPanel instead.
    type.field("tabUIOne", &MFSDialog::tabUIOne)
        .field("tabUITwo", &MFSDialog::tabUITwo)
        .field("tabUIThree", &MFSDialog::tabUIThree)
        .field("standardBackground", &MFSDialog::standardBackground)
        .field("charmsBackground", &MFSDialog::charmsBackground)
        .field("titleLabel", &MFSDialog::titleLabel)
        .field("descriptionLabel", &MFSDialog::descriptionLabel)
        .field("messageLabel", &MFSDialog::messageLabel)
        .field("statusBar", &MFSDialog::statusBar)
        .field("statusBarFirstText", &MFSDialog::statusBarFirstText)
        .field("statusBarSecondText", &MFSDialog::statusBarSecondText)
        .field("statusBarProgress", &MFSDialog::statusBarProgress)
        .field("statusTitleLabel", &MFSDialog::statusTitleLabel)
        .field("sendButton", &MFSDialog::sendButton)
        .field("searchInput", &MFSDialog::searchInput)
        .field("listScroller", &MFSDialog::listScroller)
        .field("listItemTemplate", &MFSDialog::listItemTemplate)
        .field("selectAllButton", &MFSDialog::selectAllButton)
        .field("selectAllText", &MFSDialog::selectAllText)
        .field("selectAllElements", &MFSDialog::selectAllElements)
        .field("deselectAllElements", &MFSDialog::deselectAllElements)
        .field("giftedSpinsBadgeAnchor", &MFSDialog::giftedSpinsBadgeAnchor)
        .field("unselectedTabTextColor", &MFSDialog::unselectedTabTextColor)
        .field("friendInvitedColor", &MFSDialog::friendInvitedColor)
        .method("tabClicked", &MFSDialog::tabClicked)
        .method("selectAllClicked", &MFSDialog::selectAllClicked)
        .method("sendClicked", &MFSDialog::sendClicked)
        .method("closeClicked", &MFSDialog::closeClicked)
        .method("OnInputChanged", &MFSDialog::OnInputChanged);
}

// The mode and the member travel as D::TYPE and D::PLAYER, the keys that init reads back. A charm
// or a game needs further keys, so those callers have to fill the arguments themselves and use the
// other overload.
void MFSDialog::showDialog(Mode mode, const Shared<SocialMember>& defaultMember)
{
    showDialog(Dict::create(D::TYPE, mode, D::PLAYER, defaultMember), false);
}

void MFSDialog::showDialog(const Shared<Dict>& args, bool doShowImmediately)
{
    ToDoList::addDialog(DIALOG_TYPE_KEY, args, doShowImmediately);
}

// Takes no account of the cooldown, which applies only in shouldSurfaceAskForCredits.
bool MFSDialog::canOpenAskForCredits()
{
    if (SlotsPlayer::isAnonymous() || GameExperience::totalSpinCount < 1)
        return false;
    return canPopulateFriends(Mode::ASK);
}

bool MFSDialog::shouldSurfaceAskForCredits()
{
    if (InboxDialog::didLaunchBonusGame)
        return false;
    const int lastTime = Settings::getInt(ASK_FOR_COINS_LAST_TIME, 0);
    // Zero is the default of a setting that was never written, so a player who has not yet had the
    // dialog open in ASK mode skips the cooldown. init writes the time on opening, whether or not
    // anything is sent afterwards.
    if (lastTime == 0)
        return canOpenAskForCredits();
    return canOpenAskForCredits()
        && Common::hasWaitedLongEnough(GameTimer::currentTime() - lastTime, ASK_FOR_CREDITS_COOLDOWN);
}

bool MFSDialog::canPopulateFriends(Mode mode)
{
    // These tests mirror populateFriends, so the answer is yes just when at least one of the three
    // lists would get a member; a change in one place is needed in the other too. A rank below
    // zero keeps a member off that list. With ranks of -1 for all friends and 4 for game friends,
    // a valid player of the game still counts in CREDITS mode.
    return std::ranges::any_of(SocialMember::allFriends, [mode](const Shared<SocialMember>& member) {
        return isMemberValid(member, mode)
            && (member->mfsAllFriendsSortRank >= 0
                || (mode != Mode::INVITE && member->isGamePlayer && member->mfsGameFriendsSortRank >= 0)
                || (member->likesGames && member->mfsLikesGamesSortRank >= 0));
    });
}

// The one test of who can be chosen, shared by the lists, the check marks and the row texts. A
// null member fails in every mode. clearPermission resets the same flags after a send, so the two
// switches must stay in step.
bool MFSDialog::isMemberValid(const Shared<SocialMember>& member, Mode mode)
{
    if (!member)
        return false;
    switch (mode) {
    case Mode::INVITE:
        // The flag alone is not enough here: someone who already plays the game cannot be invited
        // to it.
        return member->canSendInvite && !member->isGamePlayer;
    case Mode::CREDITS:
        return member->canSendCredits;
    case Mode::SPINS:
        return member->canSendBonus;
    case Mode::ASK:
        return member->canAskForCredits;
    case Mode::CHARMS:
        return member->canSendCharms;
    default:
        return true;
    }
}

bool MFSDialog::isIncentivizedInvite(Mode mode)
{
    return mode == Mode::INVITE && ExperimentWrapper::IncentivizedInviteLite::isInExperiment();
}

// Static, with the anchor passed along in the dictionary, so the callback needs no dialog instance
// when the load ends. It logs an error and shows nothing if the asset is not a scene object or no
// anchor came with it.
void MFSDialog::badgeLoadCallbackSuccess(std::string assetPath, Value loaded, Shared<Dict> data)
{
    const Ref<SceneObject> badge = loaded.valueOr(Ref<SceneObject>());
    const Ref<SceneObject> anchor = data ? data->valueOr(D::DATA).valueOr(Ref<SceneObject>()) : nullptr;
    if (!badge || !anchor) {
        logError(formatText("MFSDialog -- the badge at {0} is not a template that can be shown.", assetPath));
        return;
    }
    const Ref<SceneObject> shown = Widgets::addChild(anchor, badge);
    // The transform is reset after the badge has its parent, so that it sits exactly on the anchor
    // at its own size, whatever offset the template had.
    shown->transform()->setLocalPosition({});
    shown->transform()->setLocalScale(Vec3::one());
    shown->setActive(true);
    anchor->setActive(true);
}

void MFSDialog::badgeLoadCallbackFailure(std::string assetPath, Shared<Dict> data)
{
    logError(formatText("MFSDialog -- could not load the badge at {0}.", assetPath));
}

void MFSDialog::init()
{
    if (listScroller)
        listScroller->dialog = Ref<DialogBase>(this);
    defaultMember = dialogArgs->valueOr(D::PLAYER).valueOr(Shared<SocialMember>());
    // The mode is read before the lists and tabs are set up, because isMemberValid and the choice
    // of tab group depend on it. Without an argument the dialog invites.
    mode = dialogArgs->valueOr(D::TYPE).valueOr(Mode::INVITE);

    SafeSet::sceneObjectActive(standardBackground, mode != Mode::CHARMS);
    SafeSet::sceneObjectActive(charmsBackground, mode == Mode::CHARMS);

    // The bonus game is read only along with a game key, and sendClicked hands both on with the
    // spins.
    const std::string gameKey = dialogArgs->valueOr(D::GAME_KEY).valueOr(std::string());
    if (!gameKey.empty()) {
        game = LobbyGame::find(gameKey);
        bonusGame = dialogArgs->valueOr(D::BONUS_GAME).valueOr(std::string());
    }

    // Each group of tabs is shown and hidden through the bar that holds it.
    const auto showGroup = [](const List<Ref<SendToFriendsTab>>& group, bool isShown) {
        if (!group.empty() && group[0])
            SafeSet::sceneObjectActive(group[0]->transform()->parent()->sceneObject(), isShown);
    };
    // Only the group in use is registered as tabs, so buttons in the hidden bars never match in
    // tabClicked.
    const List<Ref<SendToFriendsTab>>& used = mode == Mode::INVITE ? tabUITwo : tabUIThree;
    showGroup(tabUIOne, false);
    showGroup(tabUITwo, mode == Mode::INVITE);
    showGroup(tabUIThree, mode != Mode::INVITE);

    // The lists have to exist before registerTabs, which copies them into the tabs.
    populateFriends();
    logInfo(formatText("Counts: allFriends: {0}, gameFriends: {1}, likesGames: {2}", allFriends.count(),
        gameFriends.count(), likesGamesFriends.count()));
    registerTabs(used);

    const auto setTexts = [this](const std::string& title, const std::string& description) {
        SafeSet::labelText(titleLabel, title);
        SafeSet::labelText(descriptionLabel, description);
    };
    switch (mode) {
    case Mode::INVITE:
        setTexts(Localize::textUpper("invite_friends"),
            Localize::text(isIncentivizedInvite(mode) ? "select_some_friends" : "dont_see_a_friend_invite"));
        break;
    case Mode::CREDITS:
        setTexts(Localize::textUpper("send_gifts_title"), Localize::text("dont_see_a_friend_bonus"));
        break;
    case Mode::SPINS:
        setTexts(Localize::textUpper("send_spins_title"), Localize::text("dont_see_a_friend_bonus"));
        break;
    case Mode::ASK:
        setTexts(Localize::textUpper("ask_for_credits_title"), Localize::text("dont_see_a_friend_ask_credits"));
        Settings::setInt(ASK_FOR_COINS_LAST_TIME, GameTimer::currentTime());
        break;
    case Mode::CHARMS:
        charm = dialogArgs->valueOr(D::CHARM).valueOr(Shared<Charm>());
        // Without a charm init ends before a tab is selected, so no rows are built and no opening
        // is logged.
        if (!charm) {
            logError("MFSDialog: No CHARM provided in CHARMS mode.");
            return;
        }
        // The day's limit counts every charm sent today, so the choice is of as many as the day has left.
        friendSendLimit = Gifts::charmGiftsLeftToday();
        SafeSet::labelText(titleLabel, Localize::textUpper("now_send_a_charm"));
        describeCharmsLeft();
        break;
    default:
        break;
    }

    if (mode == Mode::SPINS && GiftedSpinsVipMultiplier::isActive() && giftedSpinsBadgeAnchor)
        AssetBundleManager::load(GiftedSpinsVipMultiplier::BADGE_TEMPLATE_PATH, &MFSDialog::badgeLoadCallbackSuccess,
            &MFSDialog::badgeLoadCallbackFailure, Dict::create(D::DATA, giftedSpinsBadgeAnchor));

    // Selecting a tab also checks friends up to friendSendLimit, so the limit has to be set by
    // now. Modes other than INVITE start on the game friends if there are any; an empty list falls
    // back to all friends.
    selectTab(mode != Mode::INVITE && !gameFriends.empty() ? Tab::GAME_FRIENDS : Tab::ALL_FRIENDS);
    Audio::play("minimenuopen0");
    Audio::play("initialbet0");
    logOpened();
}

// Called again after each send that leaves part of the limit, so that the number in the text goes
// down with it.
void MFSDialog::describeCharmsLeft() const
{
    if (mode == Mode::CHARMS && charm)
        SafeSet::labelText(
            descriptionLabel, Localize::text("select_friends_send_charm_{0}_{1}", friendSendLimit, charm->title));
}

// A tab's value is its position in the group, so the scene must hold all friends, game friends and
// likes in that order. In a group of two, slot 2 lies past the end, LIKES_GAMES stays unregistered
// and later lookups for it give null.
void MFSDialog::registerTabs(const List<Ref<SendToFriendsTab>>& group)
{
    for (const Tab tab : {Tab::ALL_FRIENDS, Tab::GAME_FRIENDS, Tab::LIKES_GAMES}) {
        const int slot = static_cast<int>(tab);
        if (slot >= group.count() || !group[slot])
            continue;
        const Ref<SendToFriendsTab>& shown = group[slot];
        tabs.set(tab, shown);
        if (tab == Tab::ALL_FRIENDS || shown->button)
            SafeSet::labelColor(shown->nameLabel, unselectedTabTextColor);
    }
    fillTabs();
}

// Needs no null check, because registerTabs stores only tabs that were set in the scene.
void MFSDialog::fillTabs()
{
    // A tab holds its own copy of its list, so it takes the list again whenever that is rebuilt.
    for (const auto& [tab, shown] : tabs)
        shown->members = tab == Tab::ALL_FRIENDS ? allFriends
            : tab == Tab::GAME_FRIENDS           ? gameFriends
                                                 : likesGamesFriends;
}

void MFSDialog::logOpened()
{
    if (mode == Mode::ASK)
        stats().LogCount("dialog", "mfs", "ask_for_credits", "bottom_nav", "view", "view", 1);
    else if (isIncentivizedInvite(mode))
        stats().LogCount("dialog", "invite_center", "", "", "", "view", 1);
    else
        stats().LogCount(
            "dialog", shareKingdom(), StatsManager::getGameTheme(), StatsManager::getGameName(), "view", "view", 1);
}

// Mode::ASK gives "share_ask". Renaming a mode therefore also changes the name under which its
// views and clicks are logged.
std::string MFSDialog::shareKingdom() const
{
    return "share_" + toLower(enumName(mode));
}

// NONE is never registered, so the result is null before the first selectTab, and also for a tab
// that the scene's group does not have.
Ref<SendToFriendsTab> MFSDialog::currentTab() const
{
    return tabs.valueOr(selectedTab, nullptr);
}

// Reads the permission flags afresh, so after a send the recipients drop out without further work.
// One member can be on several lists at once, and its single check mark then holds for all of
// them.
void MFSDialog::populateFriends()
{
    allFriends.clear();
    gameFriends.clear();
    likesGamesFriends.clear();
    for (const Shared<SocialMember>& member : SocialMember::allFriends) {
        // The mark sits on the shared member and closing the dialog does not clear it, so it is
        // reset here even for members who are not valid in this mode.
        member->isChecked = false;
        if (!isMemberValid(member, mode))
            continue;
        if (member->mfsAllFriendsSortRank >= 0)
            allFriends.push_back(member);
        if (mode != Mode::INVITE && member->isGamePlayer && member->mfsGameFriendsSortRank >= 0)
            gameFriends.push_back(member);
        if (member->likesGames && member->mfsLikesGamesSortRank >= 0)
            likesGamesFriends.push_back(member);
    }
    if (allFriends.empty())
        return;
    sortBy(allFriends, &SocialMember::sortAllFriendsRanking);
    sortBy(gameFriends, &SocialMember::sortGameFriendsRanking);
    sortBy(likesGamesFriends, &SocialMember::sortLikesGamesRanking);
}

// Finds the tab by comparing the clicked object with the object of each registered button. An
// object that matches none changes nothing.
void MFSDialog::tabClicked(Ref<SceneObject> go)
{
    for (const Tab tab : {Tab::ALL_FRIENDS, Tab::GAME_FRIENDS, Tab::LIKES_GAMES}) {
        const Ref<SendToFriendsTab> slot = tabs.valueOr(tab, nullptr);
        if (slot && slot->button && slot->button->sceneObject() == go) {
            selectTab(tab);
            return;
        }
    }
}

// The old tab is released before the new one is marked. That order matters when sendClicked
// selects the current tab again: the button is made clickable and then locked, and so ends up in
// its selected state.
void MFSDialog::selectTab(Tab tab)
{
    if (const Ref<SendToFriendsTab> previous = currentTab()) {
        if (previous->button)
            previous->button->setClickable(true);
        SafeSet::labelColor(previous->nameLabel, unselectedTabTextColor);
    }
    if (const Ref<SendToFriendsTab> next = tabs.valueOr(tab, nullptr)) {
        if (next->button)
            next->button->setClickable(false);
        SafeSet::labelColor(next->nameLabel, Color::white());
    }
    // Has to be set before refreshFriends, which finds its list through currentTab.
    selectedTab = tab;
    refreshFriends();
    updateStatusPanel();
    Audio::play("minimenuopen0");
}

// Rebuilds the rows from the current tab or, while there is search text, from all friends. Marks
// and counts start from zero and friends are checked anew, so choices made by hand do not survive
// a change of tab or text.
void MFSDialog::refreshFriends()
{
    const std::string search = toLower(searchInput ? searchInput->text() : std::string());
    // Done before the list is dropped; otherwise a friend checked on the tab being left would keep
    // the mark while out of view.
    for (const Shared<SocialMember>& member : shownFriends)
        member->isChecked = false;
    shownFriends.clear();

    const Ref<SendToFriendsTab> tab = currentTab();
    List<Shared<SocialMember>> empty;
    // Source is a reference and not a copy, so moving the default member below also changes the
    // order of the list it came from.
    List<Shared<SocialMember>>& source = !search.empty() ? SocialMember::allFriends : tab ? tab->members : empty;
    // Taking the member out first avoids a double row. The insertion happens even if the list did
    // not hold the member, who then appears first in any case, as a disabled row when not valid.
    if (defaultMember && !defaultMember->isUser) {
        source.remove(defaultMember);
        source.insertAt(0, defaultMember);
    }

    allSelected = false;
    selectedCount = 0;
    maxCount = 0;
    itemMap.clear();
    for (const Shared<SocialMember>& member : source) {
        // Counting stops with the rows, so maxCount never exceeds MAX_PLAYERS_SHOWN and selecting
        // all reaches only friends who have a row. Names that fail the search are skipped later
        // and do not use up the allowance.
        if (shownFriends.count() >= MAX_PLAYERS_SHOWN)
            break;
        if (!search.empty() && toLower(member->fullName()).find(search) == std::string::npos)
            continue;
        if (isMemberValid(member, mode)) {
            ++maxCount;
            // Without a default member each valid friend is a candidate for a check mark; with
            // one, only the member with the same qId is.
            const bool isDefault = !defaultMember || member->qId == defaultMember->qId;
            // With a limit of 3, ten valid friends and no default member, the first three are
            // checked: selectedCount ends at 3, maxCount at 10, and allSelected is false. A limit
            // of 0 checks nobody.
            if (isDefault && (friendSendLimit == -1 || friendSendLimit != selectedCount)) {
                member->isChecked = true;
                ++selectedCount;
            }
        }
        shownFriends.push_back(member);
        itemMap.push_back(makeShared<ListScrollerItem>(
            listItemTemplate, ListScrollerItemDelegate{this, &MFSDialog::configureFriendPanel}, member));
    }
    // A single checked friend does not count as all selected here, even when there is no other
    // row.
    allSelected = selectedCount >= 2 && selectedCount == maxCount;
    SafeSet::sceneObjectActive(selectAllButton, !source.empty());

    if (messageLabel) {
        // In ASK mode the message also appears when a search finds nobody, since it looks at the
        // rows. For incentivized invites it looks at the source, so a search without a hit shows
        // no message as long as there are friends.
        std::string key;
        if (mode == Mode::ASK && shownFriends.empty())
            key = "no_available_friends_try_again";
        else if (isIncentivizedInvite(mode) && source.empty())
            key = "no_incentive_friends_try_again";
        SafeSet::sceneObjectActive(messageLabel->sceneObject(), !key.empty());
        if (!key.empty())
            messageLabel->setText(Localize::text(key));
    }
    if (listScroller)
        listScroller->setItemMap(itemMap);
    setSendButton(selectedCount != 0 && !shownFriends.empty());
    setSelectAllElements();
    updateStatusPanel();
}

// The pulse follows the same switch as the click, so the button moves only while it can be used.
// update does the drawing.
void MFSDialog::setSendButton(bool isEnabled)
{
    if (sendButton)
        sendButton->setClickable(isEnabled);
    isButtonPulsing = isEnabled;
}

// Fills one row from its member. An item without a panel, or whose panel has no FriendListItem, is
// left alone. The texts and the check mark are set before the member is shown through its own
// routine, so they do not wait for it.
Routine MFSDialog::configureFriendPanel(Shared<ListScrollerItem> item)
{
    if (!item->panel)
        co_return;
    const Shared<SocialMember> member = item->data.valueOr(Shared<SocialMember>());
    const Ref<FriendListItem> row = item->panel->component<FriendListItem>();
    if (!row)
        co_return;
    row->clickCallback = {this, &MFSDialog::toggleFriend};
    // A null member is not valid, so playedGameName is called only with a real one.
    if (isMemberValid(member, mode)) {
        row->setFlavorText(Localize::text("plays_{0}", playedGameName(member)));
        row->setEnabled(true);
    } else {
        // The array is indexed by the mode's number: CREDITS is 1 and gives
        // "mfs_credits_sent_cooldown".
        row->setFlavorText(Localize::text(COOLDOWN_LOCALIZATION_KEYS[static_cast<int>(mode)]));
        row->setEnabled(false);
    }
    setCheckmarkIcon(row, member);
    if (!member) {
        logWarning("member is null, can't produce picture");
        co_return;
    }
    if (row->friendInfo)
        co_yield row->friendInfo->StartCoroutine(row->friendInfo->showMember(member));
}

// Asks for validity as well as the mark, so a row on cooldown never shows a tick.
void MFSDialog::setCheckmarkIcon(const Ref<FriendListItem>& listItem, const Shared<SocialMember>& member) const
{
    listItem->setChecked(member && member->isChecked && isMemberValid(member, mode));
}

// Flips one member and keeps selectedCount in step by adding or taking one, instead of counting
// the rows again. A row without a member is ignored after the idle time has been reset.
void MFSDialog::toggleFriend(Ref<FriendListItem> listItem)
{
    resetIdle();
    const Shared<SocialMember> member = listItem->friendInfo ? listItem->friendInfo->member() : nullptr;
    if (!member)
        return;
    // The limit stops only new marks. With a limit of 2 and two friends checked, a third tap does
    // nothing until one of the two is unchecked.
    if (friendSendLimit >= 0 && !member->isChecked && selectedCount >= friendSendLimit)
        return;
    member->isChecked = !member->isChecked;
    selectedCount += member->isChecked ? 1 : -1;
    allSelected = selectedCount == maxCount;
    setCheckmarkIcon(listItem, member);
    setSendButton(selectedCount > 0);
    Audio::play("menuselect0");
    setSelectAllElements();
    updateStatusPanel();
}

// Switches between selecting all and none. When three of ten valid friends are checked, the count
// goes on from 3, only the other seven are flipped, and it ends at 10.
void MFSDialog::selectAllClicked()
{
    Audio::play("minimenuopen0");
    const bool wasSelected = allSelected;
    allSelected = !allSelected;
    // The count is cleared before the loop and not lowered inside it. If it still stood at the
    // limit, setMemberSelectAllStatus would return at once and leave the friends checked.
    if (wasSelected)
        selectedCount = 0;
    // From here on the next refresh no longer singles out one friend and checks valid friends up
    // to the limit.
    defaultMember = nullptr;
    for (const Shared<ListScrollerItem>& item : List(itemMap))
        setMemberSelectAllStatus(item);
    isButtonPulsing = selectedCount > 0;
    setSelectAllElements();
    updateStatusPanel();
}

void MFSDialog::setMemberSelectAllStatus(Shared<ListScrollerItem> item)
{
    // With a limit of 5 and twenty valid friends, the first five in row order are checked and the
    // rest stay as they are.
    if (friendSendLimit > 0 && selectedCount >= friendSendLimit)
        return;
    const Shared<SocialMember> member = item->data.valueOr(Shared<SocialMember>());
    // Members that already have the wanted mark are passed over, so they are not counted twice.
    if (isMemberValid(member, mode) && member->isChecked != allSelected) {
        member->isChecked = allSelected;
        if (allSelected)
            ++selectedCount;
    }
    // An item may have no panel at the moment. Its member has been changed all the same, and
    // configureFriendPanel reads the mark when it fills the row.
    if (item->panel) {
        if (const Ref<FriendListItem> row = item->panel->component<FriendListItem>())
            setCheckmarkIcon(row, member);
    }
}

// Without rows both sets of elements are hidden; with rows exactly one of them shows, depending on
// allSelected.
void MFSDialog::setSelectAllElements()
{
    const bool hasList = !itemMap.empty();
    for (const Ref<SceneObject>& element : selectAllElements)
        SafeSet::sceneObjectActive(element, !allSelected && hasList);
    for (const Ref<SceneObject>& element : deselectAllElements)
        SafeSet::sceneObjectActive(element, allSelected && hasList);
    SafeSet::sceneObjectActive(selectAllText, hasList);
}

// Brings the status texts and the send button in line with selectedCount, so it has to run after
// the count has changed.
void MFSDialog::updateStatusPanel()
{
    if (isIncentivizedInvite(mode)) {
        SafeSet::sceneObjectActive(statusBar, true);
        const int accepted = InviteRewards::acceptedIncentiveInvites;
        using Invite = ExperimentWrapper::IncentivizedInviteLite;
        SafeSet::componentSceneObjectActive(statusBarFirstText, selectedCount == 0);
        SafeSet::componentSceneObjectActive(statusBarSecondText, selectedCount > 0);
        if (selectedCount == 0) {
            // With nobody selected the text promises the amount for the very next install, which
            // is one past those already accepted.
            SafeSet::labelText(statusBarFirstText,
                Localize::textUpper("plus_{0}_credits_next_friend",
                    CreditsEconomy::convertCredits(Invite::getIncentiveAmountForNextInstall(accepted + 1), true)));
        } else {
            int64_t sum = 0;
            // The amount can differ from one install to the next, so each is looked up. With 2
            // accepted and 3 selected, the amounts for installs 3, 4 and 5 are added.
            for (int i = 1; i <= selectedCount; ++i)
                sum += Invite::getIncentiveAmountForNextInstall(accepted + i);
            SafeSet::labelText(statusBarSecondText, CreditsEconomy::convertCredits(sum, true));
        }
        SafeSet::labelColor(statusTitleLabel, selectedCount == 0 ? Color::white() : friendInvitedColor);
        SafeSet::sceneObjectActive(statusBarProgress, selectedCount > 0);
    } else {
        SafeSet::sceneObjectActive(statusBar, false);
    }
    if (!isIncentivizedInvite(mode))
        SafeSet::labelText(statusTitleLabel, Localize::textUpper("selected_{0}_{1}", selectedCount, maxCount));
    setSendButton(selectedCount > 0);
}

// Takes away the flag that isMemberValid checks for this mode, so the friend cannot be chosen
// again here straight after a send. Flags of the other modes stay untouched.
void MFSDialog::clearPermission(const Shared<SocialMember>& member) const
{
    switch (mode) {
    case Mode::INVITE:
        member->canSendInvite = false;
        break;
    case Mode::CREDITS:
        member->canSendCredits = false;
        break;
    case Mode::SPINS:
        member->canSendBonus = false;
        break;
    case Mode::ASK:
        member->canAskForCredits = false;
        break;
    case Mode::CHARMS:
        member->canSendCharms = false;
        break;
    default:
        break;
    }
}

// Recipients are gathered first, because the next loop clears the marks that identify them. After
// sending, the lists are rebuilt and the dialog stays open while there is someone left to choose
// and the limit allows it.
void MFSDialog::sendClicked()
{
    cancelAutoClose();
    List<Shared<SocialMember>> recipients;
    for (const Shared<SocialMember>& member : shownFriends) {
        if (member->isChecked)
            recipients.push_back(member);
    }
    const bool wereAllSelected = allSelected;
    for (const Shared<SocialMember>& member : recipients) {
        clearPermission(member);
        // Otherwise refreshFriends would put this member back at the head of the list right after
        // the send.
        if (defaultMember == member)
            defaultMember = nullptr;
        allFriends.remove(member);
        gameFriends.remove(member);
        likesGamesFriends.remove(member);
        member->isChecked = false;
    }

    if (!recipients.empty()) {
        const Shared<SlotsPlayer> player = SlotsPlayer::instance();
        const std::string firstName = player && player->socialMember ? player->socialMember->firstName : std::string();
        // A game is set only when init got a game key and found the game. The spins message and
        // call both name it, so spins go out from this branch alone.
        if (game) {
            if (mode == Mode::SPINS) {
                const Held<BonusGameManager> bonus = BonusGameManager::instance();
                Gifts::sendSpinsBonus(recipients, Localize::text("send_spins_msg_{0}_{1}", firstName, game->name),
                    bonusGame, game->keyName, bonus ? bonus->paytableSetId : std::string());
                NotificationAction::sendSpins(recipients);
            }
        } else {
            switch (mode) {
            // Invites and credits go through the same call and differ in the message and the
            // fourth argument; only credits are followed by a NotificationAction.
            case Mode::INVITE:
                Gifts::sendCredits(recipients, Localize::text("send_invite_{0}", firstName), true, "neighbor", false);
                break;
            case Mode::CREDITS:
                Gifts::sendCredits(
                    recipients, Localize::text("send_to_friends_credit_message_{0}", firstName), true, "dialog", false);
                NotificationAction::sendCoins(recipients);
                break;
            case Mode::ASK:
                // NONE is -1 and would index before the array, so it is raised to 0, which is
                // "all_friends".
                Gifts::askForCredits(recipients, Localize::text("ask_for_credits_message_{0}", firstName),
                    TAB_NAMES[std::max(0, static_cast<int>(selectedTab))]);
                NotificationManager::Instance()->SocialPushNotification(recipients, NotificationEvents::RequestCoins);
                break;
            case Mode::CHARMS:
                if (charm)
                    Gifts::sendCharm(recipients, Localize::text("invite_inbox_charms_{0}_{1}", firstName, charm->title),
                        charm->keyName);
                break;
            default:
                break;
            }
        }
    }
    Audio::play("DialogCelebrate");

    // Runs after the flags have been cleared, for whichever of the two lobbies is present.
    if (const Held<MainLobbyMVL> mvl = MainLobby::mvl(); mvl && mvl->bottomOverlay)
        mvl->bottomOverlay->refreshFriendsRanks();
    if (const Held<MainLobbyJXT> jxt = MainLobby::jxt())
        jxt->resetFriendsList();

    if (isIncentivizedInvite(mode))
        stats().LogCount("dialog", "invite_center", std::to_string(recipients.count()),
            wereAllSelected ? "invite_all" : "", "invite_button", "click", 1);
    else
        stats().LogCount(
            "dialog", shareKingdom(), StatsManager::getGameTheme(), StatsManager::getGameName(), "share", "click", 1);

    // A limit of -1 skips this block. From a limit of 5, sending to three leaves 2 and the text is
    // renewed; sending to all five leaves 0 and closes the dialog.
    if (friendSendLimit >= 0) {
        friendSendLimit -= recipients.count();
        if (friendSendLimit == 0) {
            Dialog::close(Ref<DialogBase>(this));
            return;
        }
        describeCharmsLeft();
    }
    // Leftover search text would make refreshFriends read all friends instead of the tab's list.
    if (searchInput)
        searchInput->setText({});
    populateFriends();
    // The tabs still hold copies from before the send, so they are filled again before one is
    // selected.
    fillTabs();
    selectTab(selectedTab);
    if (!shownFriends.empty())
        return;
    // The current tab has run out of rows, so the first tab that still has members takes over. If
    // there is none, the dialog closes.
    for (const Tab tab : {Tab::ALL_FRIENDS, Tab::GAME_FRIENDS, Tab::LIKES_GAMES}) {
        const Ref<SendToFriendsTab> slot = tabs.valueOr(tab, nullptr);
        if (slot && !slot->members.empty()) {
            selectTab(tab);
            return;
        }
    }
    Dialog::close(Ref<DialogBase>(this));
}

// Also serves the back button and the automatic closing in update, so those are logged as the same
// click on close.
void MFSDialog::closeClicked()
{
    cancelAutoClose();
    Dialog::close(Ref<DialogBase>(this));
    stats().LogCount(
        "dialog", shareKingdom(), StatsManager::getGameTheme(), StatsManager::getGameName(), "close", "click", 1);
    if (mode == Mode::ASK)
        stats().LogCount("bottom_nav", "ask_for_credits", "", "", "", "click", 1);
}

// The argument is not used: refreshFriends reads the text from searchInput itself.
void MFSDialog::OnInputChanged(Ref<TextInput> input)
{
    refreshFriends();
    updateStatusPanel();
}

// Runs the send button's pulse, listens for the back button and handles the automatic closing.
void MFSDialog::update()
{
    if (sendButton) {
        const Ref<Transform> button = sendButton->transform();
        if (isButtonPulsing) {
            const float scale = CommonEffects::pulsateBetween(0.95f, 1.05f, 4, 0);
            button->setLocalScale(Vec3::one() * scale);
        } else if (button->localScale() != Vec3::one()) {
            // The scale is put back only when it differs, so a resting button is not written to on
            // each update.
            button->setLocalScale(Vec3::one());
        }
    }
    AndroidUtil::checkBackButton(GenericDelegate{this, &MFSDialog::closeClicked}, "dialog", "share_invite",
        StatsManager::getGameTheme(), StatsManager::getGameName(), "back");
    // Typing counts as activity, so a dialog being searched does not run into the automatic close
    // below.
    if (searchInput && searchInput->isSelected())
        resetIdle();
    // Only the SPINS mode closes by itself; the other modes wait for the player.
    if (mode == Mode::SPINS && shouldAutoClose())
        closeClicked();
}

} // namespace casino
