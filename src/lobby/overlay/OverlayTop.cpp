/*
 * Runs the top bar: it counts the credits up, fits the two meters to the screen width, slides the
 * bar away and back, and answers its buttons. The start-up code records the designed widths and
 * offsets first, and no layout is done until it has. After that, a step in each frame handles
 * going back, a remembered tap on the home button and the end of the special offer. Every way
 * home, be it a click, a swipe, the back button or a remembered tap, ends in the same method,
 * which decides whether leaving is possible now.
 */
#include "lobby/overlay/OverlayTop.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/ChallengeGame.h"
#include "core/data/PlayerResource.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/help/HelpDialog.h"
#include "features/campaigns/VOZLobby.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/InboxItem.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyMVL.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/XPUI.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/math/Vector.h"
#include "platform/render/Camera.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/layout/Anchor.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/cascade/TumbleSlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmsMeterInGame.h"
#include "store/sales/BuyCreditsDialog.h"
#include "store/sales/StarterDialog.h"
#include "store/vip/VIPDialog.h"
#include "store/vip/VIPLevelUpDialog.h"
#include "store/vip/VIPLobby.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(OverlayTop, Component);

// At this width both meters keep the widths they had when the bar started.
static constexpr float referenceWidth = 2048;

// The overlay's own camera draws this layer, below the loading screen and the dialogs.
static constexpr int shownLayer = 8;

// The least that a count taking over from another is given.
static constexpr float SHORTEST_TAKEOVER_COUNT = 0.25f;

// The names are plain strings that the compiler does not check against the members, so renaming a
// member leaves its string as it was.
void OverlayTop::describe(Description<OverlayTop>& type)
{
    type.method("inboxTopClicked", &OverlayTop::inboxTopClicked)
        .method("onClickLobbyButton", &OverlayTop::onClickLobbyButton)
        .method("MVLLogoClicked", &OverlayTop::MVLLogoClicked)
        .method("clickVIPButton", &OverlayTop::clickVIPButton)
        .method("clickBuyCredits", &OverlayTop::clickBuyCredits)
        .method("settingsClicked", &OverlayTop::settingsClicked)
        .method("specialOfferClicked", &OverlayTop::specialOfferClicked)
        .field("xpUI", &OverlayTop::xpUI)
        .field("creditsSdfText", &OverlayTop::creditsSdfText)
        .field("lobbyButton", &OverlayTop::lobbyButton)
        .field("bottomEdge", &OverlayTop::bottomEdge)
        .field("background", &OverlayTop::background)
        .field("backgroundWingsWidth", &OverlayTop::backgroundWingsWidth)
        .field("creditsMeterBG", &OverlayTop::creditsMeterBG)
        .field("toolsButton", &OverlayTop::toolsButton)
        .field("buyCreditsButton", &OverlayTop::buyCreditsButton)
        .field("saleNotification", &OverlayTop::saleNotification)
        .field("specialOfferAnchor", &OverlayTop::specialOfferAnchor)
        .field("specialOfferButton", &OverlayTop::specialOfferButton);
}

void OverlayTop::step()
{
    xpUI->step();
    noticeHomeTapWhileBusy();
    // A swipe takes the same way home as the button and is counted as a click on it. The back
    // button is looked at only in a frame without such a swipe, so one frame cannot ask to go home
    // by both.
    if (canGoBack() && TouchInput::didSwipeToGoBack) {
        Crittercism::LeaveBreadcrumb("Swiped left to right to go back to previous screen.");
        clickLobbyButton();
        countClick("home_icon");
    } else if (canGoBack()) {
        AndroidUtil::checkBackButton(GenericDelegate{this, &OverlayTop::clickLobbyButton});
    }
    // The button is hidden before the layout runs, because an edition's layout may ask whether it
    // is active to decide how much room it takes. Testing the active flag first means that the
    // layout is redone once when the offer ends, not in each frame.
    if (specialOfferButton->sceneObject()->isActiveSelf() && !StarterDialog::isActive()) {
        specialOfferButton->sceneObject()->setActive(false);
        adjustForResolution();
    }
}

void OverlayTop::show(bool doShow)
{
    // Only the layer changes, for the whole tree below the bar, and nothing is deactivated. That
    // is why a hidden bar still steps and counts.
    if (sceneObject())
        CommonSceneObject::setLayerRecursively(sceneObject(), doShow ? shownLayer : SceneObject::hiddenLayer);
}

Routine OverlayTop::slideOut(SlideOutDir direction, float duration, bool isWingsDistance)
{
    // The anchors' states are recorded only if none are held yet. A second slide before
    // restorePosition would otherwise record the anchors as the first one left them, disabled, and
    // they would never come back on.
    if (anchorEnabledMap.empty())
        anchorEnabledMap = CommonSceneObject::getUIAnchorEnabledMapForSceneObject(sceneObject());
    background->setEnabled(!isWingsDistance);
    backgroundWingsWidth->setEnabled(isWingsDistance);
    CommonSceneObject::disableUIAnchorsForSceneObject(sceneObject());

    // With the wings shown, the bar has to travel their full width to clear the screen, not just
    // the width of the screen.
    const float across = isWingsDistance ? backgroundWingsWidth->size().x : WidgetExt::uiScreenWidth();
    const float upwards = WidgetExt::uiScreenHeight();
    // The order must match SlideOutDir, whose value is the index: Left is 0, Right 1, Up 2 and
    // Down 3. The targets are local positions, measured from a bar that rests at the local origin.
    const Vec3 targets[] = {{-across, 0, 0}, {across, 0, 0}, {0, upwards, 0}, {0, -upwards, 0}};
    co_yield RuxoTweenYieldInstruction(Tween::moveTo(
        sceneObject(), targets[static_cast<int>(direction)], {.time = duration, .ease = Ease::Linear, .local = true}));
}

void OverlayTop::restorePosition()
{
    // The bar goes back to its place before the anchors are switched on again. Emptying the map in
    // the same step lets the next slideOut record the anchors afresh.
    transform()->setLocalPosition({});
    CommonSceneObject::restoreUIAnchorActiveMapToSceneObject(sceneObject(), std::exchange(anchorEnabledMap, {}));
}

void OverlayTop::updateCredits(bool playCreditsRollupSound)
{
    // Until the player's credits are there, the bar keeps what it shows.
    const Shared<PlayerResource> credits = SlotsPlayer::instance()->credits;
    if (!credits)
        return;
    if (MainLobby::mvl())
        MainLobby::mvl()->refreshUserPanel();

    // An earlier roll-up would go on to overwrite this balance with its own.
    const int rollupNumber = ++latestRollup;
    // The first balance, a balance that has not risen and a bar that is not active are all shown
    // without a count. The number above was raised before this, so a count still running cannot
    // write over the new value either.
    if (creditsDisplayAmount == 0 || credits->amount <= creditsDisplayAmount || !sceneObject()->isActive()) {
        countEndsBy = 0;
        return updateCreditsRoll(credits->amount);
    }

    // A tumbling game names its own base time for the count; for others the 0 goes on to
    // SlotUtils.
    const auto* tumbling = dynamic_cast<const TumbleSlotBaseGame*>(SlotBaseGame::instance().get());
    float time = tumbling ? tumbling->getBaseRollUpTime(creditsDisplayAmount, credits->amount) : 0;
    // A count that takes over from one still under way ends when that one would have. Every bet taken and every win
    // paid meanwhile starts a count again from what the bar shows, and a prize counted across a run of autospins
    // otherwise crept on for as long as the spins came.
    const float now = Time::gameTime();
    // With a count due to end at 12.0 and the clock at 10.0, the new one gets 2 seconds. At 11.9
    // only 0.1 would be left, so it gets 0.25. The end time itself is not moved here, so a string
    // of takeovers cannot push it back.
    if (now < countEndsBy)
        time = std::max(SHORTEST_TAKEOVER_COUNT, countEndsBy - now);
    else
        countEndsBy = now + SlotUtils::rollupTime(credits->amount - creditsDisplayAmount, playCreditsRollupSound, time);
    const int64_t end = credits->amount;
    // The delegate carries the number of its own count. Once a later update has raised
    // latestRollup, the older count still runs but its values are dropped. Reaching the target
    // clears the end time, so that the next win gets a full count of its own.
    const RollupDelegate roll{this, [this, rollupNumber, end](int64_t value) {
                                  if (rollupNumber != latestRollup)
                                      return;
                                  updateCreditsRoll(value);
                                  if (value >= end)
                                      countEndsBy = 0;
                              }};
    startRoutine(SlotUtils::rollup(creditsDisplayAmount, credits->amount, roll, playCreditsRollupSound, time));
}

void OverlayTop::updateCreditsRoll(int64_t value)
{
    // The shown amount is kept with each value, so a count that takes over starts from what the
    // player sees and not from the last target.
    creditsDisplayAmount = value;
    creditsSdfText->setText(CreditsEconomy::convertCredits(value, true));
}

int OverlayTop::updateInboxCount()
{
    const int count = InboxItem::getUnexpiredCount(InboxItem::all);
    // The label belongs to the main lobby, so without one the number is only returned.
    if (MainLobby::instance())
        showCount(MainLobby::instance()->inboxCountLabel, count);
    return count;
}

void OverlayTop::setButtons(bool isEnabled)
{
    for (const Ref<ImageButton>& button : {lobbyButton, toolsButton, buyCreditsButton})
        button->setClickable(isEnabled);
    if (CharmsMeterInGame::instance())
        CharmsMeterInGame::instance()->setButtonEnabled(isEnabled);
}

void OverlayTop::setVIPInfo()
{
    if (MainLobby::instance())
        MainLobby::instance()->updateFBConnectBonus();
}

// Works from the widths recorded at the start and not from the current ones, so it can run any
// number of times without the meters creeping. With scaleAdjust at 1 and a screen 2560 wide, each
// meter gains (2560 - 2048) / 2 = 256. On a narrower screen the extra is negative and the meters
// shrink.
void OverlayTop::adjustForResolution()
{
    if (!didInitialize)
        return;
    // Each meter takes half of the width beyond the reference, however wide the window.
    const float extra = std::floor(scaleAdjust() * (WidgetExt::uiScreenWidth() - referenceWidth) / 2);
    CommonTransform::setWidth(xpUI->xpMeterBG, defaultXpMeterWidth + extra);
    CommonTransform::setWidth(creditsMeterBG, defaultCreditsMeterWidth + extra);
}

void OverlayTop::clickLobbyButton()
{
    // Inside one of these two lobbies, the button only steps back out of it, and nothing below
    // runs.
    if (VIPLobby::instance())
        return VIPLobby::instance()->backClicked();
    if (VOZLobby::instance())
        return VOZLobby::instance()->backClicked();

    Overlay::instance()->hideShroud();
    // Read before the pop, since the pop can change what the current game is, and the lobby is
    // loaded only when a machine was left.
    const bool wasInGame = static_cast<bool>(GameState::game());
    // A busy game ignores the request altogether. Callers that want it kept have to wait for this
    // same condition, as noticeHomeTapWhileBusy does.
    if (!Glb::isNothingHappening() || GameState::isMainLobby())
        return;
    // Nothing happens in the machine, so its last spin is over; a transaction still open is that of a run of
    // autospins that a dialog held, and it ends with the machine rather than overlap the next machine's first spin.
    if (wasInGame)
        Glb::endSpinTransaction();
    GameState::pop();
    if (wasInGame) {
        WidgetExt::disableAllMouseInput();
        Loading::show(Loading::LoadingTransactionTarget::LOBBY);
        Glb::loadLobby();
    }

    const Ref<PlayingAudio> music = Audio::currentMusicPlayer();
    if (music && music->isPlaying() && music->relativeVolume < 0.01f)
        Audio::switchMusicKeyImmediate("");
    // The sound of the return is played after everything else has been told to stop, so that it is
    // not stopped along with the rest, and after the master volume is back at 1.
    Audio::stopAll(0.3f);
    Audio::removeDelays();
    Sounds::instance().masterVolume = 1;
    Audio::play("return_to_lobby");
}

void OverlayTop::noticeHomeTapWhileBusy()
{
    const bool isInGame = GameState::game() && SlotBaseGame::instance();
    const bool isShown = lobbyButton && lobbyButton->sceneObject()->isActive();
    // A remembered tap does not outlive the machine or the button, or it would send the player
    // home from a later game.
    if (!isInGame || !isShown) {
        isHomeTapPending = false;
        return;
    }
    // Waits for the same rest that clickLobbyButton asks for, as the request would otherwise be
    // dropped there. The flag is cleared before the call, so one tap goes home once.
    if (isHomeTapPending && lobbyButton->isClickable() && Glb::isNothingHappening()) {
        isHomeTapPending = false;
        return onClickLobbyButton();
    }
    // Only a tap on a button that is held off is remembered; one that can be clicked handles its
    // own tap. A tap made while a dialog shows is meant for the dialog.
    if (TouchInput::didTap && !lobbyButton->isClickable() && !Dialog::isShowing()
        && isUnderLobbyButton(
            Vec2{static_cast<float>(TouchInput::position.x), static_cast<float>(TouchInput::position.y)})) {
        isHomeTapPending = true;
        // Under autospins the tap ends the run there and then, and the AUTO count gives way to SPIN: the spin under
        // way plays out and the player is taken home once it rests, not after the spins the run had left.
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        if (game->hasAutoSpinsRemaining())
            game->setAutoSpins(0);
    }
}

// Tests the tap against the button's touch area with a ray from the camera that shows the button.
// Without an area or a camera, or with a point outside the camera's part of the screen, the answer
// is no.
bool OverlayTop::isUnderLobbyButton(Vec2 screenPoint) const
{
    const Ref<TouchArea> area = lobbyButton->component<TouchArea>();
    const Ref<Camera> camera = UiCamera::cameraShowing(*lobbyButton->sceneObject());
    return area && camera && camera->pixelRect().contains(screenPoint)
        && area->distanceAlong(camera->screenPointToRay(screenPoint)).has_value();
}

void OverlayTop::inboxButtonClicked(const std::string& tracking)
{
    // The charms tab is opened directly for a player without Facebook while charms are enabled.
    const bool onlyCharms = !SlotsPlayer::isFacebookUser() && Charm::isClientEnabled;
    InboxDialog::showDialog(onlyCharms ? InboxDialog::Tab::CHARMS : InboxDialog::Tab::NONE);
    StatsManager::Instance()->LogCount(tracking, "gift_chest", "", "", "", "click");
}

void OverlayTop::onClickLobbyButton()
{
    Crittercism::LeaveBreadcrumb("Clicked the lobby button");
    clickLobbyButton();
    countClick("home_icon");
}

void OverlayTop::MVLLogoClicked()
{
    Crittercism::LeaveBreadcrumb("Clicked the MVLLogo button");
    countClick("mvl_icon");
    // Inside the VIP lobby the logo is a way back. In the main lobby it is a switch: from the
    // first page it scrolls to the last, and from any other page to the first.
    if (VIPLobby::instance())
        return VIPLobby::instance()->backClicked();
    if (!GameState::isMainLobby())
        return logWarning("clickMVLLogo got into a spot that wasn't planned");
    if (const auto lobby = MainLobby::mvl())
        lobby->isOnFirstPage() ? lobby->scrollToLastPage() : lobby->scrollToFirstPage();
}

void OverlayTop::clickVIPButton()
{
    // The welcome takes the place of the usual dialog when it is due, and the click is counted
    // either way.
    if (!VIPLevelUpDialog::showWelcomeIfNecessary())
        VIPDialog::showDialog(false, false);
    countClick("vip_program");
}

void OverlayTop::clickBuyCredits()
{
    // A click during autospins neither opens the shop nor is counted.
    if (isAutoSpinning())
        return;
    BuyCreditsDialog::showDialog();
    countClick("buy_coins_button");
}

void OverlayTop::settingsClicked()
{
    HelpDialog::showDialog();
    Audio::play("minimenuopen0");
    countClick("settings");
}

void OverlayTop::specialOfferClicked()
{
    StarterDialog::showDialog();
    countClick("starter_pack", StarterDialog::phylumName());
}

void OverlayTop::onStart()
{
    setVIPInfo();
    // The shown amount is still 0 here, so the balance appears at once instead of counting up from
    // nothing.
    updateCredits(false);
    updateInboxCount();
    saleNotification->setActive(false);
    backgroundWingsWidth->setEnabled(false);

    // These have to be read before the first layout, which overwrites the widths. Read later, they
    // would already hold the extra for the screen, and each layout would add it again.
    defaultXpMeterWidth = xpUI->xpMeterBG->localScale().x;
    defaultCreditsMeterWidth = creditsMeterBG->localScale().x;
    xpMeterAnchorOffset = xpUI->uiAnchor->pixelOffset.x;
    specialOfferAnchorOffset = specialOfferAnchor->pixelOffset.x;
    // Has to be set before adjustForResolution, which returns at once without it. The offer button
    // is also switched before that call, so that the layout can take it into account.
    didInitialize = true;
    if (StarterDialog::isActive())
        specialOfferButton->sceneObject()->setActive(true);
    adjustForResolution();
}

bool OverlayTop::isAutoSpinning()
{
    return SlotBaseGame::instance() && SlotBaseGame::instance()->hasAutoSpinsRemaining();
}

void OverlayTop::showCount(const Ref<RichText>& label, int count)
{
    // Editions or scenes without the label are allowed for; the number is then simply not shown.
    if (!label)
        return;
    label->sceneObject()->parent()->setActive(count > 0);
    label->setText(CommonText::formatNumber(count));
}

// Guards the swipe and the back button, which unlike a click are not tied to the button itself.
// They do nothing in the main lobby, in free spins, in a challenge game, under a dialog or while
// the autospin panel is open.
bool OverlayTop::canGoBack() const
{
    return SpinPanel::instance() && !SpinPanel::instance()->isAutoSpinPanelActive && !MainLobby::instance()
        && lobbyButton->isClickable() && !FreeSpinGame::instance() && !ChallengeGame::instance()
        && !Dialog::isShowing();
}

void OverlayTop::countClick(const std::string& kingdom, const std::string& phylum)
{
    StatsManager::Instance()->LogCount("top_nav", kingdom, phylum, "", "", "click");
}

} // namespace casino
