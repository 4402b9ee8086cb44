/*
 * Shows one friend in a panel, with different backgrounds for the player and for others and a gift
 * button for friends who can be sent credits. init stores the member and rank, sets the gift state
 * through resetGiftNotification, and has refresh pass the member to the nested FacebookFriendInfo.
 * A click on the gift opens MFSDialog for the same member.
 */
#include "features/friends/FriendPanel.h"

#include "core/scene/SafeSet.h"
#include "dialogs/scrollers/MasterFader.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/MFSDialog.h"
#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "services/identity/SocialMember.h"

namespace casino {

REGISTER_COMPONENT(FriendPanel, RuxoCoroutineBehaviour);

void FriendPanel::describe(Description<FriendPanel>& type)
{
    type.field("friendInfo", &FriendPanel::friendInfo)
        .field("selfBackground", &FriendPanel::selfBackground)
        .field("friendBackground", &FriendPanel::friendBackground)
        .field("fbSend", &FriendPanel::fbSend)
        .field("sendGiftButton", &FriendPanel::sendGiftButton)
        .field("sendGiftCollider", &FriendPanel::sendGiftCollider)
        .field("sendGiftThanks", &FriendPanel::sendGiftThanks)
        .field("coin", &FriendPanel::coin)
        .field("fader", &FriendPanel::fader)
        .method("sendGiftClicked", &FriendPanel::sendGiftClicked);
}

bool FriendPanel::isPlayers() const
{
    return member && member->isUser;
}

void FriendPanel::init(const Shared<SocialMember>& member, int rank)
{
    // Stored first, because isPlayers, resetGiftNotification and refresh all read it.
    this->member = member;
    if (friendInfo)
        friendInfo->setRank(rank);
    resetGiftNotification();
    refresh();
}

void FriendPanel::resetGiftNotification()
{
    // A null member does not count as the player, so an empty panel gets the friend background.
    SafeSet::sceneObjectActive(selfBackground, isPlayers());
    SafeSet::sceneObjectActive(friendBackground, !isPlayers());
    SafeSet::sceneObjectActive(fbSend, !isPlayers());
    if (member && member->canSendCredits)
        activateGiftNotification();
    else
        deactivateGiftNotification();
}

void FriendPanel::activateGiftNotification()
{
    // The player cannot send a gift to themselves, so on their own panel this call changes
    // nothing.
    if (isPlayers())
        return;
    SafeSet::sceneObjectActive(sendGiftButton, true);
    SafeSet::sceneObjectActive(coin, true);
    if (sendGiftCollider)
        sendGiftCollider->setEnabled(true);
    SafeSet::sceneObjectActive(sendGiftThanks, false);
}

void FriendPanel::deactivateGiftNotification()
{
    SafeSet::sceneObjectActive(sendGiftButton, false);
    SafeSet::sceneObjectActive(coin, false);
    if (sendGiftCollider)
        sendGiftCollider->setEnabled(false);
    // The thanks text takes the button's place on a friend's panel, but stays hidden on the
    // player's own, where there was no gift to send.
    SafeSet::sceneObjectActive(sendGiftThanks, !isPlayers());
}

void FriendPanel::refresh()
{
    if (!friendInfo) {
        logWarning("FriendPanel Refresh Failed");
        return;
    }
    // A null member is passed on as well; FacebookFriendInfo then forgets its member but leaves
    // the labels as they were.
    friendInfo->setMember(member);
}

void FriendPanel::sendGiftClicked()
{
    StatsManager::Instance()->LogCount("bottom_nav", "overlay", "friends", "friend_thumbnail", "", "click", 1);
    MFSDialog::showDialog(MFSDialog::Mode::CREDITS, member);
}

void FriendPanel::setAlpha(float alpha)
{
    if (fader)
        fader->setAlpha(alpha);
}

} // namespace casino
