/*
 * Runs the bar at the bottom of the lobby, using its own local y as the record of whether it is
 * collapsed or open. The tab and mask handlers read that position to choose between expand(), a
 * change of tab and collapse(), and the two slides are routines that start tweens and wait them
 * out. The friend and race lists are filled through callbacks from their scrollers, which
 * resolutionChangeHandler() first asks to work out their size. update() drives the race countdown.
 * The race itself is held in DailyRace's statics, so refreshUI() has to run after those change.
 */
#include "lobby/MainLobbyBottomOverlayMVL.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/scene/CommonRenderer.h"
#include "core/scene/CommonTransform.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/scrollers/PageScroller.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/friends/FriendPanel.h"
#include "features/friends/MFSDialog.h"
#include "features/friends/MissingFriendsWarning.h"
#include "features/promotions/carousel/LobbyCarousel.h"
#include "features/races/DailyRace.h"
#include "features/races/DailyRaceMOTD.h"
#include "features/races/DailyRacePanel.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyMVL.h"
#include "lobby/PlayerScroller.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/layout/Anchor.h"
#include "platform/widgets/layout/Stretch.h"
#include "sdk/analytics/StatsManager.h"
#include "services/identity/SocialMember.h"
#include "store/CreditsEconomy.h"
#include "store/vip/LinkedVipConnectDialog.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/LinkedVipStatusDialog.h"
#include "ui/MobileUIUtil.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>
#include <cstdlib>

namespace casino {

namespace {

constexpr const char* slideSound = "minimenuopen0";

// Accepts an unset reference, so refreshUI() and selectBottomTab() can address every variant of a
// tab whether or not the layout fills it in.
void show(const Ref<SceneObject>& object, bool isShown)
{
    if (object)
        object->setActive(isShown);
}

void setText(const Ref<RichText>& label, const std::string& text)
{
    if (label)
        label->setText(text);
}

void setLocalZ(const Ref<SceneObject>& object, float z)
{
    if (object)
        CommonTransform::setZ(object->transform(), z);
}

} // namespace

REGISTER_COMPONENT(MainLobbyBottomOverlayMVL, RuxoCoroutineBehaviour);

// Pairs string names with members. Renaming a member leaves its registered name as it was, so the
// two have to be kept in step by hand.
void MainLobbyBottomOverlayMVL::describe(Description<MainLobbyBottomOverlayMVL>& type)
{
    using Bar = MainLobbyBottomOverlayMVL;
    type.field("friendsPanel", &Bar::friendsPanel)
        .field("friendsTabPanel", &Bar::friendsTabPanel)
        .field("friendsTabStretch", &Bar::friendsTabStretch)
        .field("dailyRacePanel", &Bar::dailyRacePanel)
        .field("dailyRaceTabPanel", &Bar::dailyRaceTabPanel)
        .field("dailyRaceTabFlags", &Bar::dailyRaceTabFlags)
        .field("facebookConnectTabPanelHalf", &Bar::facebookConnectTabPanelHalf)
        .field("friendsTabPanelThird", &Bar::friendsTabPanelThird)
        .field("dailyRaceTabPanelThird", &Bar::dailyRaceTabPanelThird)
        .field("linkedVipTabPanelHalf", &Bar::linkedVipTabPanelHalf)
        .field("linkedVipTabPanelThird", &Bar::linkedVipTabPanelThird)
        .field("friendsScroller", &Bar::friendsScroller)
        .field("dailyRaceScroller", &Bar::dailyRaceScroller)
        .field("panelSizer", &Bar::panelSizer)
        .field("mask", &Bar::mask)
        .field("dailyRaceTooltip", &Bar::dailyRaceTooltip)
        .field("dailyRaceTooltipLabel", &Bar::dailyRaceTooltipLabel)
        .field("dailyRaceTooltipTimeRemainingLabel", &Bar::dailyRaceTooltipTimeRemainingLabel)
        .field("dailyRaceTodaysPrizeButton", &Bar::dailyRaceTodaysPrizeButton)
        .field("dailyRacePrizeLabel", &Bar::dailyRacePrizeLabel)
        .field("dailyRaceTimeRemainingLabel", &Bar::dailyRaceTimeRemainingLabel)
        .field("dailyRaceBeginsSoon", &Bar::dailyRaceBeginsSoon)
        .field("dailyRaceBeginsBgStretch", &Bar::dailyRaceBeginsBgStretch)
        .field("lastWinnerInfo", &Bar::lastWinnerInfo)
        .field("dailyRaceScrollAnchor", &Bar::dailyRaceScrollAnchor)
        .field("fbConnectLabelHalf", &Bar::fbConnectLabelHalf)
        .field("linkedVipConnectLabelHalf", &Bar::linkedVipConnectLabelHalf)
        .field("linkedVipConnectLabelThird", &Bar::linkedVipConnectLabelThird)
        .method("friendsTabClicked", &Bar::friendsTabClicked)
        .method("dailyRaceTabClicked", &Bar::dailyRaceTabClicked)
        .method("maskClicked", &Bar::maskClicked)
        .method("clickFacebookLogin", &Bar::clickFacebookLogin)
        .method("clickInviteFriends", &Bar::clickInviteFriends)
        .method("clickAskForCredits", &Bar::clickAskForCredits)
        .method("clickLinkedVipLogin", &Bar::clickLinkedVipLogin)
        .method("lastWinnerClicked", &Bar::lastWinnerClicked)
        .method("todaysPrizeClicked", &Bar::todaysPrizeClicked)
        .method("updateMaskAlpha", &Bar::updateMaskAlpha)
        .method("updateDailyRaceScrollAnchor", &Bar::updateDailyRaceScrollAnchor);
}

void MainLobbyBottomOverlayMVL::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    // Published at creation and not at start, so instance() can already give out this bar while
    // onStart() has yet to run.
    current = this;
}

// Puts the bar in its collapsed place, then fills in tabs, texts and lists. The flag timer is made
// before the first refresh, and the scrollers are sized last, once the starting tab has been
// chosen.
void MainLobbyBottomOverlayMVL::onStart()
{
    if (MobileUIUtil::isSmallMobile() && panelSizer) {
        // Only the height changes on a small device. refreshDailyRacePageScroller() later reads
        // this same scale as the distance the race list drops, so there the list slides by 600.
        Vec3 scale = panelSizer->transform()->localScale();
        scale.y = 600;
        panelSizer->transform()->setLocalScale(scale);
    }
    // isCollapsed() compares y for equality, so the bar has to stand exactly on friendsOffY()
    // before the first tap on a tab can open it.
    setY(static_cast<float>(friendsOffY()));
    dailyRaceFlagTimer = makeShared<GameTimer>(DAILY_RACE_FLAG_ANIM_INTERVAL);
    refreshUI();
    selectBottomTab(BottomTab::FRIENDS);
    resolutionChangeHandler();

    const int64_t incentive = LinkedVipProgram::incentiveCredits;
    // A positive incentive picks the text with a {0} for the amount. With 0 or less the other key
    // is used, which has no placeholder, so the amount passed along with it does not appear.
    const std::string key = incentive > 0 ? "linked_vip_connect_and_earn_{0}" : "linked_vip_connect_and_earn_rewards";
    const std::string text = Localize::text(key, CreditsEconomy::convertCredits(incentive, true));
    setText(linkedVipConnectLabelHalf, text);
    setText(linkedVipConnectLabelThird, text);
}

float MainLobbyBottomOverlayMVL::y() const
{
    return transform()->localPosition().y;
}

void MainLobbyBottomOverlayMVL::setY(float newY)
{
    CommonTransform::setY(transform(), newY);
}

int MainLobbyBottomOverlayMVL::friendsOffY() const
{
    return MobileUIUtil::isSmallMobile() ? FRIENDS_OFF_Y_SMALL_DEVICE : FRIENDS_OFF_Y;
}

// An exact comparison, true only once the bar rests at its open position. During a slide both this
// and isCollapsed() are false, which is how the tab handlers come to ignore taps until the bar has
// settled.
bool MainLobbyBottomOverlayMVL::isExpanded() const
{
    return y() == FRIENDS_ON_Y;
}

bool MainLobbyBottomOverlayMVL::isCollapsed() const
{
    return y() == static_cast<float>(friendsOffY());
}

// Brings tabs, race widgets and last winner in line with the player and DailyRace. It ends by
// offering the tooltip, so any caller may cause a change of rank to be announced.
void MainLobbyBottomOverlayMVL::refreshUI()
{
    const bool isAnonymous = SlotsPlayer::isAnonymous();
    // There are three layouts. An anonymous player gets the connect tab beside the race tab, a
    // logged-in player gets friends beside the race, and a logged-in player who should be prompted
    // for the linked program gets three narrower tabs. An anonymous player is not prompted,
    // whatever the program says.
    const bool promptsForVip = !isAnonymous && LinkedVipProgram::shouldPromptForConnect();
    show(facebookConnectTabPanelHalf, isAnonymous);
    show(friendsTabPanel, !isAnonymous && !promptsForVip);
    show(dailyRaceTabPanel, !promptsForVip);
    show(friendsTabPanelThird, promptsForVip);
    if (!isAnonymous)
        show(dailyRaceTabPanelThird, promptsForVip);
    show(linkedVipTabPanelThird, promptsForVip);
    show(linkedVipTabPanelHalf, false);

    // The prize button and race list show while a race is up, and the notice that one begins soon
    // takes their place otherwise.
    show(dailyRaceTodaysPrizeButton, DailyRace::isUp);
    if (dailyRaceScroller)
        show(dailyRaceScroller->sceneObject(), DailyRace::isUp);
    show(dailyRaceBeginsSoon, !DailyRace::isUp);

    if (lastWinnerInfo) {
        // Without a winner the name and credits give way to the other text and the picture is
        // tinted black. White is the neutral tint, which lets the picture's own colours through.
        const bool hasWinner = static_cast<bool>(DailyRace::lastWinner);
        if (hasWinner)
            lastWinnerInfo->setMember(DailyRace::lastWinner);
        for (const Ref<RichText>& label : {lastWinnerInfo->nameSdfText, lastWinnerInfo->creditsSdfText}) {
            if (label)
                label->sceneObject()->setActive(hasWinner);
        }
        if (lastWinnerInfo->otherSdfText)
            lastWinnerInfo->otherSdfText->sceneObject()->setActive(!hasWinner);
        if (lastWinnerInfo->image)
            CommonRenderer::colorRenderer(lastWinnerInfo->image, hasWinner ? Color::white() : Color::black());
    }
    if (dailyRaceBeginsBgStretch) {
        dailyRaceBeginsBgStretch->pixelOffset.x = MobileUIUtil::isSmallMobile()
            ? DAILY_RACE_BEGINS_BG_SMALL_DEVICE_PIXEL_OFFSET
            : DAILY_RACE_BEGINS_BG_PIXEL_OFFSET;
    }
    // Not forced, so the tooltip appears here only if the player's rank has changed within the
    // same race. With no race up, or outside the main lobby, this call hides it.
    showDailyRaceTooltip(false);
}

// Changes what the bar shows without moving it. The handlers call it before expand(), so the right
// panel is already in place as the bar slides up.
void MainLobbyBottomOverlayMVL::selectBottomTab(BottomTab tab)
{
    selectedBottomTab = tab;
    const bool isFriends = tab == BottomTab::FRIENDS;
    show(friendsPanel, isFriends);
    show(dailyRacePanel, !isFriends);
    // The chosen tab lies in front of the other.
    const float friendsZ = isFriends ? -1 : 1;
    // Both widths of each tab get the depth, because refreshUI() can later swap one width for the
    // other without coming back here. For the race tab the friends tabs go to 1 and the race tabs
    // to -1.
    setLocalZ(friendsTabPanel, friendsZ);
    setLocalZ(friendsTabPanelThird, friendsZ);
    setLocalZ(dailyRaceTabPanel, -friendsZ);
    setLocalZ(dailyRaceTabPanelThird, -friendsZ);
}

// Each frame it waves the flags when their timer is due, refreshes the prize and countdown, ends a
// race whose time is up, and decides whether the pinned copy of the player's race panel is needed.
void MainLobbyBottomOverlayMVL::update()
{
    if (dailyRaceFlagTimer && dailyRaceFlagTimer->isExpired()) {
        for (const Ref<SceneObject>& flag : dailyRaceTabFlags) {
            if (!flag)
                continue;
            // The flag is flipped by scaling x from 162 to -162 and back. Both tweens are started
            // now, and the delay on the second equals the length of the first, so the wave takes
            // 0.7 seconds in all, well inside the 5 second interval.
            Tween::scaleTo(flag, Axes::x(-FLAG_WIDTH), {.time = DAILY_RACE_FLAG_ANIM_TIME, .ease = Ease::InOutQuad});
            Tween::scaleTo(flag, Axes::x(FLAG_WIDTH),
                {.time = DAILY_RACE_FLAG_ANIM_TIME, .delay = DAILY_RACE_FLAG_ANIM_TIME, .ease = Ease::InOutQuad});
        }
        // Restarted even when there are no flags, otherwise the timer would stay expired and this
        // block would run every frame.
        dailyRaceFlagTimer->startTimer(DAILY_RACE_FLAG_ANIM_INTERVAL);
    }
    setText(dailyRacePrizeLabel, CreditsEconomy::convertCredits(DailyRace::currentPrizeRollupValue(), true));
    if (DailyRace::raceTimer) {
        if (DailyRace::raceTimer->isExpired()) {
            // Clearing the timer makes the end of the race happen once, since the next frame finds
            // no timer and skips the block. isUp has to be false before refreshUI() below, which
            // reads it to switch to the notice that a race begins soon.
            DailyRace::raceTimer = nullptr;
            DailyRace::isUp = false;
            StatsManager::Instance()->LogCount(
                "daily_race", DailyRace::currentRaceId, "", "", "", "", DailyRace::currentPrizeRollupValue());
            refreshUI();
        } else {
            const std::string remaining = DailyRace::raceTimer->timeRemainingFormatted();
            setText(dailyRaceTimeRemainingLabel, remaining);
            setText(dailyRaceTooltipTimeRemainingLabel, remaining);
        }
    }
    // A touch anywhere dismisses the tooltip, except while a dialog is up, when the touch is meant
    // for the dialog.
    if (TouchInput::isTouchDown && !Dialog::isShowing())
        hideDailyRaceTooltip();
    if (pinnedDailyRacePanel && dailyRaceScroller && dailyRaceScroller->pageScroller) {
        // The list moves left as it scrolls towards higher indexes. If the player's panel is index
        // 3 and the spacing 200, the stored x is -600: at a scroll x of -800 their panel has been
        // passed and the pinned copy shows, while at -600 or -400 it is hidden. The active checks
        // avoid setting a state the copy already has.
        const float scrollX = dailyRaceScroller->pageScroller->transform()->localPosition().x;
        if (pinnedDailyRaceScrollX > scrollX && !pinnedDailyRacePanel->isActiveSelf())
            pinnedDailyRacePanel->setActive(true);
        else if (pinnedDailyRaceScrollX <= scrollX && pinnedDailyRacePanel->isActiveSelf())
            pinnedDailyRacePanel->setActive(false);
    }
}

void MainLobbyBottomOverlayMVL::slideTo(float targetY, float time, Ease ease)
{
    Tween::moveTo(sceneObject(), Axes::y(targetY), {.time = time, .ease = ease, .local = true});
}

// Slides the bar up past its resting place and lets it settle back. The carousel's swipe stays off
// until collapse() has finished, so dragging in the open lists does not turn the carousel's pages.
Routine MainLobbyBottomOverlayMVL::expand()
{
    if (const Held<LobbyCarousel> carousel = LobbyCarousel::instance())
        carousel->setSwipeEnabled(false);
    if (const Held<MainLobbyMVL> lobby = MainLobby::mvl())
        lobby->slideFeatureButtonsOff(FRIENDS_SLIDE_TIME);
    Audio::play(slideSound);
    if (mask) {
        mask->sceneObject()->setActive(true);
        // The fade starts from the mask's present alpha and not from 0, so it carries on smoothly
        // if the mask is already partly visible.
        Tween::value(sceneObject(), mask->alpha(), MASK_ALPHA, {this, &MainLobbyBottomOverlayMVL::updateMaskAlpha},
            {.time = FRIENDS_SLIDE_TIME});
    }
    slideTo(FRIENDS_SLIDE_OVERSHOOT, FRIENDS_SLIDE_TIME, Ease::OutQuad);
    co_yield RuxoWaitForSeconds(FRIENDS_SLIDE_TIME);
    // The way back from 60 to 0 takes 0.0375 seconds, and the routine then waits 0.0625, leaving a
    // little room for the tween to reach its end. The bar counts as expanded only when it stands
    // exactly on 0.
    slideTo(FRIENDS_ON_Y, FRIENDS_SLIDE_TIME * 0.15f, Ease::InQuad);
    co_yield RuxoWaitForSeconds(FRIENDS_SLIDE_TIME * 0.25f);
}

// Mirrors expand(): a short lift to the overshoot, then the long slide down. Called while the bar
// is collapsed or still moving it does nothing, so repeated taps on the mask do not start a second
// slide.
Routine MainLobbyBottomOverlayMVL::collapse()
{
    if (!isExpanded())
        co_return;
    if (const Held<MainLobbyMVL> lobby = MainLobby::mvl())
        lobby->slideFeatureButtonsOn(FRIENDS_SLIDE_TIME);
    slideTo(FRIENDS_SLIDE_OVERSHOOT, FRIENDS_SLIDE_TIME * 0.15f, Ease::OutQuad);
    co_yield RuxoWaitForSeconds(FRIENDS_SLIDE_TIME * 0.25f);
    Audio::play(slideSound);
    if (mask) {
        Tween::value(sceneObject(), mask->alpha(), 0.0f, {this, &MainLobbyBottomOverlayMVL::updateMaskAlpha},
            {.time = FRIENDS_SLIDE_TIME});
    }
    slideTo(static_cast<float>(friendsOffY()), FRIENDS_SLIDE_TIME, Ease::InQuad);
    co_yield RuxoWaitForSeconds(FRIENDS_SLIDE_TIME);
    // The mask is removed and the carousel's swipe given back only after the slide has had its
    // full time, so the lobby behind stays dimmed while the bar is moving.
    hideMask();
    if (const Held<LobbyCarousel> carousel = LobbyCarousel::instance())
        carousel->setSwipeEnabled(true);
    if (DailyRace::isUp && dailyRaceScroller && dailyRaceScroller->pageScroller)
        dailyRaceScroller->pageScroller->setScrollPosQuietly(DailyRace::racers.count());
}

void MainLobbyBottomOverlayMVL::updateMaskAlpha(float alpha)
{
    if (mask)
        mask->setAlpha(alpha);
}

// Besides clearing the alpha this switches the mask's object off. expand() switches it on again
// and fades it from the alpha left here, which is 0.
void MainLobbyBottomOverlayMVL::hideMask()
{
    if (!mask)
        return;
    mask->setAlpha(0);
    mask->sceneObject()->setActive(false);
}

// Gives the bar's click counts a common shape, with the event and the click action fixed and the
// three parts between them chosen by the caller.
void MainLobbyBottomOverlayMVL::countNav(
    const std::string& kingdom, const std::string& phylum, const std::string& klass)
{
    StatsManager::Instance()->LogCount("bottom_nav", kingdom, phylum, klass, "", "click", 1);
}

// One tap has three meanings: open a collapsed bar on friends, change an open bar from the race to
// friends, or close a bar already showing friends. In mid-slide none of the branches applies and
// only the tooltip is hidden.
void MainLobbyBottomOverlayMVL::friendsTabClicked()
{
    hideDailyRaceTooltip();
    if (isCollapsed()) {
        countNav("overlay", "friends", "expand");
        selectBottomTab(BottomTab::FRIENDS);
        StartCoroutine(expand());
        MissingFriendsWarning::displayIfNecessary();
    } else if (isExpanded() && selectedBottomTab == BottomTab::DAILY_RACE) {
        countNav("overlay", "friends", "switch_tab");
        selectBottomTab(BottomTab::FRIENDS);
    } else if (isExpanded()) {
        countNav("overlay", "friends", "retract");
        StartCoroutine(collapse());
    }
}

// The same three-way choice as friendsTabClicked(), with the race as the tab to open, change to or
// close.
void MainLobbyBottomOverlayMVL::dailyRaceTabClicked()
{
    if (isCollapsed()) {
        countNav("overlay", "daily_race", "expand");
        selectBottomTab(BottomTab::DAILY_RACE);
        StartCoroutine(expand());
    } else if (isExpanded() && selectedBottomTab == BottomTab::FRIENDS) {
        countNav("overlay", "daily_race", "switch_tab");
        selectBottomTab(BottomTab::DAILY_RACE);
    } else if (isExpanded()) {
        countNav("overlay", "daily_race", "retract");
        StartCoroutine(collapse());
    }
}

void MainLobbyBottomOverlayMVL::maskClicked()
{
    hideDailyRaceTooltip();
    countNav("overlay", "mask", "retract");
    StartCoroutine(collapse());
}

void MainLobbyBottomOverlayMVL::clickFacebookLogin()
{
    StatsManager::Instance()->LogCount("bottom_nav", "fbAuth", "", "", "", "click", 1);
    SlotsPlayer::facebookLogin();
}

void MainLobbyBottomOverlayMVL::clickInviteFriends()
{
    countNav("overlay", "friends", "invite_friends");
    MFSDialog::showDialog(MFSDialog::Mode::INVITE, nullptr);
}

void MainLobbyBottomOverlayMVL::clickAskForCredits()
{
    countNav("overlay", "friends", "ask_for_credits");
    MFSDialog::showDialog(MFSDialog::Mode::ASK, nullptr);
}

void MainLobbyBottomOverlayMVL::clickLinkedVipLogin()
{
    // While a link is pending the player is shown its status and not asked to connect again.
    if (LinkedVipProgram::isPending)
        LinkedVipStatusDialog::checkNetworkStateAndShowDialog();
    else
        LinkedVipConnectDialog::showDialog(false);
}

void MainLobbyBottomOverlayMVL::lastWinnerClicked()
{
    DailyRaceMOTD::showDialog("");
}

void MainLobbyBottomOverlayMVL::todaysPrizeClicked()
{
    DailyRaceMOTD::showDialog("");
}

// Asks each scroller to work out its size again. The scroller is handed the matching initialize
// method, which takes the number of panels that fit and rebuilds the list for it.
void MainLobbyBottomOverlayMVL::resolutionChangeHandler()
{
    if (friendsScroller)
        friendsScroller->updateSize({this, &MainLobbyBottomOverlayMVL::initializeFriendsPageScroller});
    if (dailyRaceScroller)
        dailyRaceScroller->updateSize({this, &MainLobbyBottomOverlayMVL::initializeDailyRacePageScroller});
}

void MainLobbyBottomOverlayMVL::initializeFriendsPageScroller(int visiblePanels)
{
    // The count is stored before the early return below, so a call that arrives ahead of the
    // friends still leaves its size for a later call made with 0.
    if (visiblePanels > 0)
        visibleFriends = visiblePanels;
    if (!SocialMember::isFriendsPopulated || !friendsScroller || !friendsScroller->pageScroller)
        return;
    activeFriends = SocialMember::friendPlayersAndMe;
    const Ref<PageScroller>& scroller = friendsScroller->pageScroller;
    CommonTransform::setX(scroller->transform(), 0);
    // The sort has to come before init(), because panels look up their member by index in this
    // list. It is stable, so friends who compare equal keep the order they came in.
    std::stable_sort(activeFriends.begin(), activeFriends.end(), &SocialMember::sortCredits);
    scroller->init(activeFriends.count(), {this, &MainLobbyBottomOverlayMVL::onCreateFriendPanel});
    scroller->setPanelCounts(visibleFriends, 1);
    // A position equal to the count asks for the end of the list, where the panel numbered 1 is.
    scroller->setScrollPosQuietly(activeFriends.count());
    show(friendsScroller->loadingLabel, false);
}

// Called by the scroller for a panel and its index. Places are counted from the end: with 5
// friends, index 4 is given 1 and index 0 is given 5.
void MainLobbyBottomOverlayMVL::onCreateFriendPanel(Ref<SceneObject> panel, int index)
{
    const Ref<FriendPanel> friendPanel = panel ? panel->component<FriendPanel>() : nullptr;
    if (!friendPanel || index >= activeFriends.count())
        return;
    const Shared<SocialMember>& member = activeFriends[index];
    friendPanel->init(member, activeFriends.count() - index);
    // Remembered so that refreshUserPanel() can tell whether the player's own panel has been made
    // yet.
    if (member->isUser)
        userPanel = friendPanel;
}

void MainLobbyBottomOverlayMVL::refreshUserPanel()
{
    if (userPanel && userPanel->sceneObject())
        refreshFriendsRanks();
}

// Sorts the list the panels read from again, then sets the scroller to the position it already
// has, so the player's place in the list is kept.
void MainLobbyBottomOverlayMVL::refreshFriendsRanks()
{
    std::stable_sort(activeFriends.begin(), activeFriends.end(), &SocialMember::sortCredits);
    if (friendsScroller && friendsScroller->pageScroller)
        friendsScroller->pageScroller->setScrollPosQuietly(friendsScroller->pageScroller->scrollPos());
}

void MainLobbyBottomOverlayMVL::resetAllGiftNotifications()
{
    if (friendsScroller && friendsScroller->pageScroller)
        friendsScroller->pageScroller->forEachShownPanel({this, &MainLobbyBottomOverlayMVL::resetGiftNotification});
}

void MainLobbyBottomOverlayMVL::resetGiftNotification(Ref<SceneObject> panel, int index)
{
    if (const Ref<FriendPanel> friendPanel = panel ? panel->component<FriendPanel>() : nullptr)
        friendPanel->resetGiftNotification();
}

void MainLobbyBottomOverlayMVL::initializeDailyRacePageScroller(int visiblePanels)
{
    if (visiblePanels > 0)
        visibleDailyRaces = visiblePanels;
    // Run by the shared RoutineRunner and not by this component. The routine itself checks whether
    // the bar is active before it animates.
    RoutineRunner::instance()->StartCoroutine(refreshDailyRacePageScroller());
}

void MainLobbyBottomOverlayMVL::updateDailyRaceScrollAnchor(float newY)
{
    if (dailyRaceScrollAnchor)
        dailyRaceScrollAnchor->pixelOffset.y = newY;
}

// Rebuilds the race list from the present racers. If the bar is in view the old list drops out, is
// replaced out of sight and rises again after a pause, about one second in all. Otherwise it is
// replaced on the spot.
Routine MainLobbyBottomOverlayMVL::refreshDailyRacePageScroller()
{
    dailyRaces = DailyRace::racers;
    // An empty first refresh stops here and leaves isFirstDailyRaceRefresh set, so the first
    // refresh that brings racers still fills the list without a slide.
    if ((isFirstDailyRaceRefresh && dailyRaces.empty()) || !dailyRaceScroller || !dailyRaceScroller->pageScroller)
        co_return;
    // The anchor's resting offset is recorded once, before any slide has moved it. Reading it
    // afresh each time could take a value from mid-slide as the place to return to.
    if (dailyRaceScrollAnchorOffsetHomeY == DAILY_RACE_SCROLL_ANCHOR_DEFAULT && dailyRaceScrollAnchor)
        dailyRaceScrollAnchorOffsetHomeY = dailyRaceScrollAnchor->pixelOffset.y;
    const bool shouldSlide = !isFirstDailyRaceRefresh && !isCollapsed() && sceneObject()->isActive();
    const float home = dailyRaceScrollAnchorOffsetHomeY;
    const float drop = panelSizer ? panelSizer->transform()->localScale().y : 0;
    if (shouldSlide) {
        Tween::stop(sceneObject());
        show(dailyRaceScroller->loadingLabel, true);
        Tween::value(sceneObject(), home, home - drop, {this, &MainLobbyBottomOverlayMVL::updateDailyRaceScrollAnchor},
            {.time = DAILY_RACE_REFRESH_SLIDE_TIME, .ease = Ease::InQuad});
        co_yield RuxoWaitForSeconds(DAILY_RACE_REFRESH_SLIDE_TIME);
    }

    const Ref<PageScroller>& scroller = dailyRaceScroller->pageScroller;
    // Read before init(), so putting the player's place back does not depend on what init() does
    // to the position. An open bar keeps that place, and otherwise the list goes to its end, where
    // the first places are.
    const int remembered = scroller->scrollPos();
    CommonTransform::setX(scroller->transform(), 0);
    scroller->init(dailyRaces.count(), {this, &MainLobbyBottomOverlayMVL::onCreateDailyRacePanel});
    scroller->setPanelCounts(visibleDailyRaces, 1);
    scroller->setScrollPosQuietly(isExpanded() ? remembered : dailyRaces.count());
    lastRacerCount = dailyRaces.count();

    // find() gives the end of the list for a player who is not racing, which makes ownIndex equal
    // to the count, and the check below then skips the pinned copy.
    const int ownIndex = static_cast<int>(
        std::find(dailyRaces.begin(), dailyRaces.end(), DailyRace::cachedRacers.userMember) - dailyRaces.begin());
    if (DailyRace::cachedRacers.userMember && ownIndex < dailyRaces.count() && lastRacerCount > 0
        && dailyRaceScrollAnchor) {
        // The copy belongs to the previous list, so it is replaced and not updated. Without this
        // each refresh would leave another copy under the anchor.
        if (pinnedDailyRacePanel)
            destroy(pinnedDailyRacePanel);
        pinnedDailyRacePanel = instantiate(scroller->effectivePanelTemplate(), dailyRaceScrollAnchor->transform());
        pinnedDailyRacePanel->transform()->setLocalPosition({0, 0, -15});
        pinnedDailyRacePanel->transform()->setLocalScale({1, 1, 1});
        initDailyRacePanel(pinnedDailyRacePanel, ownIndex);
        // The scroll x at which the player's own panel is reached, for update() to compare
        // against. Index 3 with a spacing of 200 gives -600.
        pinnedDailyRaceScrollX = -static_cast<float>(ownIndex) * scroller->effectiveSpacingX();
    }

    if (shouldSlide) {
        co_yield RuxoWaitForSeconds(DAILY_RACE_REFRESH_WAIT_TIME);
        // The rise starts from where the anchor really is, which need not be the full drop, and
        // ends on the recorded home, so small errors do not add up over many refreshes.
        const float now = dailyRaceScrollAnchor ? dailyRaceScrollAnchor->pixelOffset.y : home;
        Tween::value(sceneObject(), now, home, {this, &MainLobbyBottomOverlayMVL::updateDailyRaceScrollAnchor},
            {.time = DAILY_RACE_REFRESH_SLIDE_TIME, .ease = Ease::OutQuad});
        co_yield RuxoWaitForSeconds(DAILY_RACE_REFRESH_SLIDE_TIME);
    }
    show(dailyRaceScroller->loadingLabel, false);
    refreshUI();
    isFirstDailyRaceRefresh = false;
}

void MainLobbyBottomOverlayMVL::onCreateDailyRacePanel(Ref<SceneObject> panel, int index)
{
    initDailyRacePanel(panel, index);
}

// Fills both the scroller's panels and the pinned copy. An index past the end, possible when the
// list has become shorter, hides the panel and logs a warning. A later valid index makes the same
// panel visible again.
void MainLobbyBottomOverlayMVL::initDailyRacePanel(const Ref<SceneObject>& panel, int index)
{
    if (!panel)
        return;
    if (index >= dailyRaces.count()) {
        logWarning(formatText("MainLobbyBottomOverlayMVL.initDailyRacePanel: index {0} is out of range. "
                              "dailyRaces.Count = {1}",
            index, dailyRaces.count()));
        panel->setActive(false);
        return;
    }
    panel->setActive(true);
    if (const Ref<DailyRacePanel> row = panel->component<DailyRacePanel>())
        row->init(dailyRaces[index], dailyRaces.count() - index);
}

// Shows the player's place in the race, with a line about the change if the rank differs from the
// last one noted. Without doForce it appears only for such a change.
void MainLobbyBottomOverlayMVL::showDailyRaceTooltip(bool doForce)
{
    if (!GameState::isMainLobby() || !DailyRace::isUp) {
        hideDailyRaceTooltip();
        return;
    }
    std::string text = Localize::text("daily_race_ranked_{0}_of_{1}", DailyRace::playerRank, DailyRace::racers.count());
    bool shouldShow = doForce;
    // Ranks from different races cannot be compared, so the first call for a new race just notes
    // its id and announces no change.
    if (DailyRace::currentRaceId != DailyRace::lastTooltipRaceId) {
        DailyRace::lastTooltipRaceId = DailyRace::currentRaceId;
    } else if (DailyRace::playerRank != DailyRace::lastTooltipPlayerRank) {
        // A lower number is a better rank. From 5 to 3 gives a move of 2 and the text for going
        // up, while from 3 to 4 gives 1 and the separate wording for going down by one. Equal
        // ranks have been ruled out above.
        const int moved = std::abs(DailyRace::playerRank - DailyRace::lastTooltipPlayerRank);
        const bool isWorse = DailyRace::playerRank >= DailyRace::lastTooltipPlayerRank;
        const std::string change = moved == 1
            ? Localize::text(isWorse ? "daily_race_rank_down_one" : "daily_race_rank_up_one")
            : Localize::text(isWorse ? "daily_race_rank_down_{0}" : "daily_race_rank_up_{0}", moved);
        text += "\n\n" + change;
        shouldShow = true;
    }
    if (shouldShow) {
        setText(dailyRaceTooltipLabel, text);
        show(dailyRaceTooltip, true);
    }
    // Noted even if nothing was shown, so the next change is measured from this call. The early
    // return above skips it, so moves made while the player is away from the lobby are announced
    // together on return.
    DailyRace::lastTooltipPlayerRank = DailyRace::playerRank;
}

void MainLobbyBottomOverlayMVL::hideDailyRaceTooltip()
{
    show(dailyRaceTooltip, false);
}

} // namespace casino
