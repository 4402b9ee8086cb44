/*
 * Extends the top bar with a subscription button, a quest counter and a buy button that can split
 * in two while a timed sale runs. Layout builds on the base class: that sets both meters afresh,
 * and this code then takes away the room its own buttons need, so the base call has to come first.
 * The look of the buy button depends on the active sale, the perks and the timer found for the
 * split. A polling routine redraws it when the perks change, and the step refreshes the time left
 * once a second.
 */
#include "lobby/overlay/OverlayTopJXT.h"

#include "platform/animation/Animator.h"

#include "app/GameState.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/quests/PTRChallengeProgressDialog.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PathToRiches.h"
#include "features/quests/PathToRichesUI.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "lobby/overlay/XPUI.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/effects/LabelCycler.h"
#include "platform/input/TouchArea.h"
#include "platform/math/Color.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/layout/Anchor.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/games/SlotBaseGame.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/BRAQSaleDialog.h"
#include "store/sales/BuyPagePerk.h"
#include "store/sales/SubscriptionEvent.h"
#include "store/sales/SubscriptionEventCenterDialog.h"
#include "store/sales/SubscriptionManager.h"

namespace casino {

REGISTER_COMPONENT(OverlayTopJXT, OverlayTop);

namespace {

constexpr const char* FLYING_COINS_SOUND = "SubscriptionsAutoCollectCoinsFoley";
// The box width and position that both captions of the buy button take while it is split.
constexpr float SPLIT_LABEL_WIDTH = 180;
constexpr float SPLIT_LABEL_X = -135;
// Seconds between two looks at the perks, so a change can take that long to show.
constexpr float PERKS_POLL_TIME = 5;

bool hasPerk()
{
    return BuyPagePerk::isActiveAndBest() || BuyPagePerk::isInUse();
}

// Folds a missing sale, a sale without a range and a range that is not running into null, so
// callers need a single test.
Shared<GameTimerRange> activeRangeOf(const Shared<BRAQAction>& sale)
{
    return sale && sale->timerRange && sale->timerRange->isActive() ? sale->timerRange : nullptr;
}

/// Every state of the button shows the sprite, so that a hover, a press or a disabled button keeps the look. The
/// button goes first, as it sizes its own face to the new picture.
void setSpriteName(const std::string& spriteName, const Ref<Sprite>& buttonSprite, const Ref<ImageButton>& imageButton)
{
    if (imageButton) {
        imageButton->normalSprite = spriteName;
        imageButton->hoverSprite = spriteName;
        imageButton->pressedSprite = spriteName;
        imageButton->disabledSprite = spriteName;
        imageButton->updateImage();
    }
    // The button may already have brought the sprite up to date, so it is set only if the name
    // still differs. Either argument may be null, which leaves that part out.
    if (buttonSprite && buttonSprite->spriteName() != spriteName)
        buttonSprite->setSpriteName(spriteName);
}

// The caption fades from white at the top to the given colour. White as the bottom colour
// therefore gives a plain white text.
void setCaption(const Ref<RichText>& label, const std::string& textKey, Color bottom)
{
    label->setText(Localize::textUpper(textKey));
    label->setGradient(CornerColors::vertical(Color::white(), bottom));
}

} // namespace

void OverlayTopJXT::describe(Description<OverlayTopJXT>& type)
{
    type.method("onClickSubscriptions", &OverlayTopJXT::onClickSubscriptions)
        .method("onClickPTRUI", &OverlayTopJXT::onClickPTRUI)
        .method("clickBuyCreditsRightSide", &OverlayTopJXT::clickBuyCreditsRightSide)
        .field("pathToRichesUI", &OverlayTopJXT::pathToRichesUI)
        .field("lobbyButtonAnchor", &OverlayTopJXT::lobbyButtonAnchor)
        .field("lobbyButtonBG", &OverlayTopJXT::lobbyButtonBG)
        .field("specialOfferUIButton", &OverlayTopJXT::specialOfferUIButton)
        .field("creditMeterAnchor", &OverlayTopJXT::creditMeterAnchor)
        .field("subscriptionObjectsParent", &OverlayTopJXT::subscriptionObjectsParent)
        .field("subscriptionNotifCount", &OverlayTopJXT::subscriptionNotifCount)
        .field("notifBackgound", &OverlayTopJXT::notifBackgound)
        .field("subscriptionEnabledState", &OverlayTopJXT::subscriptionEnabledState)
        .field("subscriptionDisabledState", &OverlayTopJXT::subscriptionDisabledState)
        .field("subscriptionEnabledBackground", &OverlayTopJXT::subscriptionEnabledBackground)
        .field("subscriptionsButton", &OverlayTopJXT::subscriptionsButton)
        .field("subscriptionFlyingCoins", &OverlayTopJXT::subscriptionFlyingCoins)
        .field("subscriptionFTUEParent", &OverlayTopJXT::subscriptionFTUEParent)
        .field("subscriptionButtonRevealAnimation", &OverlayTopJXT::subscriptionButtonRevealAnimation)
        .field("buyButtonSprite", &OverlayTopJXT::buyButtonSprite)
        .field("buyButtonLabel", &OverlayTopJXT::buyButtonLabel)
        .field("perkButtonLabel", &OverlayTopJXT::perkButtonLabel)
        .field("buyButtonLabelCycler", &OverlayTopJXT::buyButtonLabelCycler)
        .field("normalEffect", &OverlayTopJXT::normalEffect)
        .field("cornerSparkle", &OverlayTopJXT::cornerSparkle)
        .field("splitUIElements", &OverlayTopJXT::splitUIElements)
        .field("leftSplitImageButton", &OverlayTopJXT::leftSplitImageButton)
        .field("rightBuyImageButton", &OverlayTopJXT::rightBuyImageButton)
        .field("rightBuyButtonLabel", &OverlayTopJXT::rightBuyButtonLabel)
        .field("rightBuyButtonTimerLabel", &OverlayTopJXT::rightBuyButtonTimerLabel);
}

void OverlayTopJXT::step()
{
    OverlayTop::step();
    // The timer exists only while the button is split. It is created with 0 seconds, so the time
    // left is filled in at the first chance, and is then restarted for one second after each
    // refresh.
    if (timerTextUpdateTimer && timerTextUpdateTimer->isExpired()) {
        updateTimerLabels();
        timerTextUpdateTimer->startTimer(1);
    }
}

// Lays the bar out from the left: lobby button, special offer, level meter. With a lobby button
// 150 wide at offset 10, 160 is taken and the offer moves right by that much. An offer 100 wide
// makes it 260, by which the level meter is both moved and narrowed. A hidden button takes no
// room.
void OverlayTopJXT::adjustForResolution()
{
    if (!didInitialize)
        return;
    OverlayTop::adjustForResolution();
    float taken = 0;
    if (lobbyButton->sceneObject()->isActiveSelf())
        taken = lobbyButtonBG->localScale().x + lobbyButtonAnchor->pixelOffset.x;
    specialOfferAnchor->pixelOffset.x = taken + specialOfferAnchorOffset;
    if (specialOfferButton->sceneObject()->isActiveSelf())
        taken += specialOfferButton->component<TouchArea>()->size.x;
    xpUI->uiAnchor->pixelOffset.x = taken + xpMeterAnchorOffset;
    CommonTransform::setWidth(xpUI->xpMeterBG, xpUI->xpMeterBG->localScale().x - taken);
    // Called after the meter has its final width, so that the level display can follow it.
    xpUI->updateXP();
    if (ExperimentWrapper::Subscriptions::isInExperiment())
        setupSubscriptionButton();
}

void OverlayTopJXT::showLobbyButton()
{
    // Switched first, because the layout reads the active flag to decide whether to leave room.
    lobbyButton->sceneObject()->setActive(true);
    adjustForResolution();
}

void OverlayTopJXT::hideLobbyButton()
{
    SafeSet::componentSceneObjectActive(lobbyButton, false, true);
    adjustForResolution();
}

void OverlayTopJXT::setButtons(bool isEnabled)
{
    OverlayTop::setButtons(isEnabled);
    specialOfferUIButton->setClickable(isEnabled);
    // The highlights follow the buttons, so a buy button that is held off does not sparkle.
    showBuyButtonHighlights(isEnabled);
    if (SpinPanel::jxt() && SpinPanel::jxt()->tournaments)
        SpinPanel::jxt()->tournaments->setButtons(isEnabled);
}

void OverlayTopJXT::updateSubscriptionUI(int forcedNotifCount)
{
    if (!sceneObject())
        return;
    // The count is worked out only if the player is in the experiment, which leaves the button
    // shown, and if the scene has a label for it.
    subscriptionObjectsParent->setActive(ExperimentWrapper::Subscriptions::isInExperiment());
    if (subscriptionObjectsParent->isActiveSelf() && subscriptionNotifCount)
        updateSubscriptionNotif(forcedNotifCount);
}

void OverlayTopJXT::updatePerksUI()
{
    // Any routine already polling is stopped by its name first, or each call would add another one
    // beside it.
    stopRoutines("perks");
    startRoutine(DoCheckPerksUIPeriodically(), "perks");
}

void OverlayTopJXT::showBuyButtonHighlights(bool shouldShow)
{
    if (BRAQAction::isSaleActive())
        saleNotification->setActive(shouldShow);
    else
        SafeSet::sceneObjectListActive({normalEffect, cornerSparkle}, shouldShow);
}

void OverlayTopJXT::onClickSubscriptions()
{
    SubscriptionEventCenterDialog::showDialog();
}

void OverlayTopJXT::onClickPTRUI()
{
    // The click is counted before the checks, so clicks that lead nowhere are counted too.
    StatsManager::Instance()->LogCount("path_to_riches", "toaster", "", "", "click");
    if (!ExperimentWrapper::PathToRichesQuest::isInExperiment())
        return;
    if (GameState::isMainLobby()) {
        StatsManager::Instance()->LogCount("dialog", "path_to_riches", "gameboard", "toaster", "view");
    } else if (SlotBaseGame::instance() && SlotBaseGame::instance()->isGameBusy()) {
        return;
    } else if (!PathToRiches::allChallengesComplete()) {
        return PTRChallengeProgressDialog::showDialog(PathToRiches::getCurrentNodeInfo(), false, true);
    }
    PTRGameBoardDialog::showDialog(nullptr, false, true);
}

void OverlayTopJXT::clickBuyCreditsRightSide()
{
    // Checked here as well as in clickBuyCredits, because the sale dialogs are opened without
    // going through that method.
    if (isAutoSpinning())
        return;
    // The order is the priority: with both sales active, the popcorn sale is the one opened. With
    // neither, the click goes to the ordinary shop.
    for (const auto type : {BRAQSale::SaleType::POPCORN, BRAQSale::SaleType::PAYER_REACTIVATION}) {
        if (const Shared<BRAQSale> sale = BRAQSale::getActiveSale(type))
            return BRAQSaleDialog::showDialog(sale);
    }
    clickBuyCredits();
}

void OverlayTopJXT::onStart()
{
    // The base class already calls adjustForResolution, which lands in the override above. It also
    // hides the sale notification, so initBuyButtons has to come later to show it where it is due.
    OverlayTop::onStart();
    if (pathToRichesUI)
        pathToRichesUI->updateNodeCount();
    updateSubscriptionUI(0);
    initBuyButtons();
}

void OverlayTopJXT::onCreate()
{
    // The coin burst is optional; the captions are not.
    if (subscriptionFlyingCoins) {
        subscriptionFlyingCoins->setActive(false);
        originalCoinsLocation = subscriptionFlyingCoins->transform()->localPosition();
    }
    // The captions' own size and place, recorded while they are still as designed. This has to
    // happen before initSplitButton first runs, since a split overwrites them and these are the
    // only copies to go back to.
    origLabelWidth = buyButtonLabel->boxSize.x;
    origLabelX = buyButtonLabel->transform()->localPosition().x;
    origPerkLabelWidth = perkButtonLabel->boxSize.x;
    origPerkLabelX = perkButtonLabel->transform()->localPosition().x;
}

// Narrows the credits meter by the button's width and moves it left by the same: a meter of 600
// beside a button of 80 becomes 520 at offset -80. The width is taken from the current one, so
// this may run only after the base layout has set the meter afresh. Twice in a row would narrow it
// twice.
void OverlayTopJXT::setupSubscriptionButton()
{
    const float width = subscriptionsButton->size.x;
    CommonTransform::setWidth(creditsMeterBG, creditsMeterBG->localScale().x - width);
    creditMeterAnchor->pixelOffset.x = -width;
}

void OverlayTopJXT::updateSubscriptionNotif(int forcedNotifCount)
{
    const bool isActive = SubscriptionManager::isUserSubscriptionActive();
    // A forced count lights the button up even without a subscription, while the background goes
    // by the subscription alone.
    subscriptionEnabledState->setActive(isActive || forcedNotifCount != 0);
    subscriptionEnabledBackground->setActive(isActive);
    subscriptionDisabledState->setActive(!isActive);

    int count = forcedNotifCount;
    // Each event that can be collected adds 1 to the forced count, except free spins. A forced
    // count of 1 with two such events, one of them free spins, gives 2.
    for (const auto& [type, event] : SubscriptionManager::eventDict)
        count += event->canCollect() && event->type != SubscriptionEvent::Type::FREE_SPINS;
    StatsManager::Instance()->LogCount("top_nav", std::to_string(count), "subscriptions_button", "", "", "click");
    subscriptionNotifCount->setText(CommonText::formatNumber(count));
    subscriptionNotifCount->sceneObject()->setActive(count > 0);
    if (notifBackgound)
        notifBackgound->setActive(count > 0);
}

Routine OverlayTopJXT::DoCheckPerksUIPeriodically()
{
    // The flag says that the labels have been put in their state without perks. It starts as
    // false, so without a perk the first pass stops the cycling and redraws the button. With a
    // perk the first pass changes nothing. Later passes act only when the perk comes or goes,
    // because the flag and hasPerk are then equal for one pass. The loop ends if the cycler is
    // gone.
    for (bool perksOff = false; buyButtonLabelCycler;) {
        if (hasPerk() == perksOff) {
            perksOff = !perksOff;
            perksOff ? buyButtonLabelCycler->stopTransition(0) : buyButtonLabelCycler->doLabelTransition();
            initBuyButtons();
        }
        co_yield WaitSeconds{PERKS_POLL_TIME};
    }
}

Routine OverlayTopJXT::flyCoinsToCredits()
{
    constexpr float flightSeconds = 1.5f;
    if (!subscriptionFlyingCoins)
        co_return;
    subscriptionFlyingCoins->setActive(true);
    Audio::play(FLYING_COINS_SOUND);
    // The target is the world position of the credits text, so the burst lands there wherever the
    // bar stands.
    co_yield RuxoTweenYieldInstruction(Tween::moveTo(subscriptionFlyingCoins, creditsSdfText->transform()->position(),
        {.time = flightSeconds, .ease = Ease::InOutQuad}));
    co_yield WaitSeconds{flightSeconds};
    // The bar may have gone on without its burst meanwhile.
    if (!subscriptionFlyingCoins)
        co_return;
    // Hidden before it is moved back, so the jump is not seen. The next flight needs the recorded
    // position, as it starts from wherever the object is.
    subscriptionFlyingCoins->setActive(false);
    subscriptionFlyingCoins->transform()->setLocalPosition(originalCoinsLocation);
}

void OverlayTopJXT::initBuyButtons()
{
    // A sale goes before a perk in the choice of picture, and the caption mentions only the sale.
    const bool isSale = BRAQAction::isSaleActive();
    setSpriteName(isSale ? "Button Coin Sale Stretchy"
            : hasPerk()  ? "Button Coin Sale Perks Stretchy"
                         : "Button Buy Coins Stretchy",
        buyButtonSprite, buyCreditsButton);
    setCaption(buyButtonLabel, isSale ? "coin_sale_ex" : "buy_coins", isSale ? Color::yellow() : Color::white());
    // Has to run before the test below, since it looks up buyButtonTimer again. An old timer would
    // leave the wrong highlights on.
    initSplitButton();

    // Either a sale or a running timer is enough to show the notification instead of the plain
    // effects, so the two are never switched on together here.
    const bool isPlain = !isSale && !buyButtonTimer;
    SafeSet::sceneObjectListActive({normalEffect, cornerSparkle}, isPlain);
    saleNotification->setActive(!isPlain);
}

void OverlayTopJXT::initSplitButton()
{
    // The popcorn sale goes first. The key is chosen before falling back to the targeted sale, so
    // that the caption says which of the two the time belongs to. If neither is running, the key
    // is set but not used.
    buyButtonTimer = getActivePopcornSaleTimer();
    timerLocKey = buyButtonTimer ? "sale" : "offer";
    if (!buyButtonTimer)
        buyButtonTimer = getActiveStarterSaleTimer();

    const bool isSplit = static_cast<bool>(buyButtonTimer);
    // Created and dropped together with the split, which is what stops the step from asking a
    // missing timer for its time.
    timerTextUpdateTimer = isSplit ? makeShared<GameTimer>(0) : nullptr;
    splitUIElements->setActive(isSplit);
    // The one-piece picture gives way to the two halves, and comes back when the split ends.
    buyButtonSprite->setEnabled(!isSplit);
    if (isSplit) {
        setLabelToHalfSize(buyButtonLabel);
        setLabelToHalfSize(perkButtonLabel);
    } else {
        // Both branches write fixed or recorded values, so the method can run again in either
        // state without the captions drifting.
        setLabelToOriginalSize(buyButtonLabel, origLabelWidth, origLabelX);
        setLabelToOriginalSize(perkButtonLabel, origPerkLabelWidth, origPerkLabelX);
    }
    if (!isSplit)
        return;
    // The halves have no separate sprite to update, so only the image button is passed.
    setSpriteName("Buy Button Green Strechy", nullptr, leftSplitImageButton);
    setSpriteName("Sale Button Pink Strechy", nullptr, rightBuyImageButton);
    setCaption(rightBuyButtonLabel, timerLocKey, Color::red());
    rightBuyButtonTimerLabel->setGradient(CornerColors::vertical(Color::white(), Color::red()));
}

Shared<GameTimerRange> OverlayTopJXT::getActivePopcornSaleTimer()
{
    return activeRangeOf(BRAQAction::findPopcornSale());
}

Shared<GameTimerRange> OverlayTopJXT::getActiveStarterSaleTimer()
{
    return activeRangeOf(BRAQAction::findTargetedSale());
}

// Only the values differ from a restore, so the same setter does both jobs.
void OverlayTopJXT::setLabelToHalfSize(const Ref<RichText>& label)
{
    setLabelToOriginalSize(label, SPLIT_LABEL_WIDTH, SPLIT_LABEL_X);
}

void OverlayTopJXT::setLabelToOriginalSize(const Ref<RichText>& label, float width, float x)
{
    // The box is resized rather than the label scaled, so the width limits the text without
    // squeezing its letters.
    label->boxSize.x = width;
    CommonTransform::setX(label->transform(), x);
}

// Needs buyButtonTimer to be set. The step keeps to this, as it comes here only while the refresh
// timer exists, and initSplitButton makes that one only when it has found a sale timer.
void OverlayTopJXT::updateTimerLabels()
{
    rightBuyButtonLabel->setText(Localize::textUpper(timerLocKey));
    rightBuyButtonTimerLabel->setText(buyButtonTimer->timeRemainingFormatted());
}

} // namespace casino
