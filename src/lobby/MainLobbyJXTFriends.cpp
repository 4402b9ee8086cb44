/*
 * Runs the friends popout of the lobby: it ranks the friends by credits, builds a row for each,
 * animates the rows in and offers the invite button. refreshFriendsList makes the items, and the
 * scroller calls back configureFriendPanel to fill a panel for an item. Opening the popout turns
 * swiping off and closing it turns swiping on again, so each way of closing goes through
 * friendsMaskClicked. A stored player flag, shared by friendsClicked and initIncentiveIntro, keeps
 * the invite intro from being started again once it has been seen.
 */
#include "lobby/MainLobbyJXT.h"

#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CustomPlayerData.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "dialogs/scrollers/PageScroller.h"
#include "features/friends/AntisocialDialog.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FriendPanel.h"
#include "features/friends/MFSDialog.h"
#include "features/friends/MissingFriendsWarning.h"
#include "features/promotions/carousel/LobbyCarousel.h"
#include "media/text/Localize.h"
#include "platform/math/Vector.h"
#include "platform/render/Particles.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/InviteRewards.h"
#include "ui/MobileUIUtil.h"
#include "ui/touch/SwipeArea.h"

#include <algorithm>

namespace casino {

namespace {

constexpr float PANEL_REVEAL_TIME = 0.25f;
constexpr float PANEL_FADE_STAGGER = 0.1f;
constexpr float PANEL_SCALE_STAGGER = 0.05f;
constexpr float INTRO_DELAY = 1;
// A fraction of the tooltip's own scale, not an absolute size.
constexpr float TOOLTIP_START_SCALE = 0.1f;

} // namespace

void MainLobbyJXT::refreshFriendsList()
{
    // Closes through the mask handler rather than just hiding the popout, so that swiping and the
    // sparkles come back as well.
    if (friendsListPopout->isActiveSelf())
        friendsMaskClicked();
    const Ref<SceneObject> panel = MobileUIUtil::isSmallMobile() ? friendPanelSmallDevice : friendPanel;
    List<ListScroller::Item> items;
    // Until the friends are populated the item list stays empty, and setItemMap below still runs,
    // replacing whatever rows were there.
    if (SocialMember::isFriendsPopulated && panel) {
        // Sorts the shared list in place, so its other readers see the new order too. The
        // three-way result is turned into a strict "comes before" test, and members that compare
        // equal keep their earlier order.
        std::ranges::stable_sort(SocialMember::friendPlayersAndMe,
            [](const auto& a, const auto& b) { return SocialMember::sortCreditsReverse(a, b) < 0; });
        for (const Shared<SocialMember>& member : SocialMember::friendPlayersAndMe)
            items.push_back(makeShared<ListScrollerItem>(
                panel, ListScrollerItemDelegate{this, &MainLobbyJXT::configureFriendPanel}, member));
    }
    friendsList->setItemMap(items);
}

Routine MainLobbyJXT::configureFriendPanel(Shared<ListScrollerItem> item)
{
    const auto member = item->data.as<Shared<SocialMember>>();
    const auto panel = item->panel->component<FriendPanel>();
    // The item index starts at 0, so the first row after the credits sort is given rank 1. This
    // relies on refreshFriendsList having sorted before it made the items.
    panel->init(member, friendsList->getItemIndex(item) + 1);
    SafeSet::labelText(panel->friendInfo->otherSdfText, CommonText::formatNumber(member->experienceLevel));
    co_return;
}

void MainLobbyJXT::resetFriendsList()
{
    for (const ListScroller::Item& item : friendsList->itemMap) {
        // An item can be without a panel, and there is then nothing to reset.
        if (item->panel)
            item->panel->component<FriendPanel>()->resetGiftNotification();
    }
}

void MainLobbyJXT::friendsClicked()
{
    // Leaves before anything is switched off, so a player without Facebook gets the dialog and the
    // lobby keeps its swiping.
    if (!SlotsPlayer::isFacebookUser())
        return AntisocialDialog::showDialog(nullptr);

    enableSwiping(false);
    // The player's own row was drawn when the list was made; it shows the balance of now, as the top bar does.
    for (const ListScroller::Item& item : friendsList->itemMap) {
        const auto member = item->data.as<Shared<SocialMember>>();
        if (item->panel && member && member->isUser)
            item->panel->component<FriendPanel>()->refresh();
    }
    // The rows are made invisible and flat before the popout becomes active; in the other order
    // they could appear at full size before the reveal starts. A y scale of 0 grows to 1 in
    // scalePanels below while x and z stay at 1.
    friendsList->setPanelsAlpha(0);
    friendsList->setPanelsScale({1, 0, 1});
    friendsListPopout->setActive(true);
    sparklesParticle->setActive(false);

    // Opening the list counts as having seen the intro, so a later run of initIncentiveIntro stops
    // at its flag check.
    CustomPlayerData::setValue(CustomPlayerData::SHOWN_INCENTIVE_INVITE_INTRO, true);
    SafeSet::sceneObjectActive(friendsIconTooltip, false);
    if (friendsIconSparkle) {
        friendsIconSparkle->stop();
        friendsIconSparkle->clear();
        friendsIconSparkle->sceneObject()->setActive(false);
    }

    MissingFriendsWarning::displayIfNecessary();
    friendsList->fadePanels(1, PANEL_REVEAL_TIME, PANEL_FADE_STAGGER);
    friendsList->scalePanels(Vec3::one(), PANEL_REVEAL_TIME, PANEL_SCALE_STAGGER);
}

void MainLobbyJXT::friendsMaskClicked()
{
    enableSwiping(true);
    friendsListPopout->setActive(false);
    sparklesParticle->setActive(true);
}

void MainLobbyJXT::backPressed()
{
    // The first press closes an open popout and goes no further; the base lobby handles a press
    // only when the popout is closed.
    if (friendsListPopout && friendsListPopout->isActiveSelf())
        friendsMaskClicked();
    else
        MainLobby::backPressed();
}

void MainLobbyJXT::enableSwiping(bool isEnabled)
{
    scroller->swipeArea->setEnabled(isEnabled);
    if (const auto carousel = LobbyCarousel::instance())
        carousel->pageScroller->swipeArea->setEnabled(isEnabled);
}

void MainLobbyJXT::inviteFriendsClicked()
{
    MFSDialog::showDialog(MFSDialog::Mode::INVITE);
    StatsManager::Instance()->LogCount("bottom_nav", "overlay", "friends", "invite_friends", "", "click");
}

void MainLobbyJXT::showInviteButton(bool isIncentivized)
{
    SafeSet::sceneObjectActive(inviteFriendsIncentivized, isIncentivized);
    SafeSet::sceneObjectActive(inviteFriendsOld, !isIncentivized);
    std::string offer;
    if (isIncentivized) {
        // The amount is asked for the invite that comes next: with 3 accepted, the offer is for
        // number 4.
        const int nextInvite = InviteRewards::acceptedIncentiveInvites + 1;
        const int64_t amount = ExperimentWrapper::IncentivizedInviteLite::getIncentiveAmountForNextInstall(nextInvite);
        offer = Localize::textLower("plus_{0}_credits_per_friend", CreditsEconomy::convertCredits(amount));
    }
    // Written in both cases, so that the label does not keep an offer from an earlier call.
    SafeSet::labelText(inviteFriendsText, offer);
}

Routine MainLobbyJXT::initIncentiveIntro()
{
    const bool isIncentivized = ExperimentWrapper::IncentivizedInviteLite::isInExperiment();
    showInviteButton(isIncentivized);
    SafeSet::sceneObjectActive(friendsIconTooltip, false);
    SafeSet::componentSceneObjectActive(friendsIconSparkle, false);
    if (!isIncentivized || CustomPlayerData::getBool(CustomPlayerData::SHOWN_INCENTIVE_INVITE_INTRO))
        co_return;

    while (Loading::isLoading())
        co_yield nextFrame;
    co_yield WaitSeconds(INTRO_DELAY);
    // Stored after the waits, so a run that is cut short while loading leaves the intro for
    // another time.
    CustomPlayerData::setValue(CustomPlayerData::SHOWN_INCENTIVE_INVITE_INTRO, true);
    if (friendsIconTooltip) {
        // The full scale is read before the tooltip is shrunk, since the tween needs it as its
        // target. A scale of 2 starts at 0.2 and springs back to 2.
        const Vec3 fullScale = friendsIconTooltip->transform()->localScale();
        friendsIconTooltip->transform()->setLocalScale(fullScale * TOOLTIP_START_SCALE);
        friendsIconTooltip->setActive(true);
        Tween::scaleTo(friendsIconTooltip, fullScale, {.ease = Ease::OutElastic});
    }
    if (friendsIconSparkle) {
        friendsIconSparkle->sceneObject()->setActive(true);
        friendsIconSparkle->play();
    }
}

} // namespace casino
