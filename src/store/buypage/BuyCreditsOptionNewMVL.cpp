/*
 * Fills one row of the newer buy page, animates its sale badge and handles its tap. setIndex
 * writes the texts and, for a row on sale, leaves the bonus badge hidden and shrunk with the total
 * still at its amount without the sale. startAnimation then runs the intro, which swaps the equals
 * sign for the badge and rolls the total up to the amount setIndex stored. When the intro ends,
 * finalizeAnimation sets a flag, and from then on update makes the badge throb at random
 * intervals. A video row leaves setIndex early and has no part in this.
 */
#include "store/buypage/BuyCreditsOptionNewMVL.h"

#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "media/text/Localize.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/display/ProgressiveJackpot.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "store/buypage/BuyCreditsDialogMVL.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/rewards/WatchToEarn.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

namespace {

// Scales evenly on all axes and ignores a null object, so optional parts of the template need no
// test at the call.
void setScale(const Ref<SceneObject>& object, float scale)
{
    if (object)
        object->transform()->setLocalScale({scale, scale, scale});
}

// Draws a new length each time, so rows do not keep throbbing in step.
Shared<GameTimer> randomThrobTimer()
{
    return makeShared<GameTimer>(platform::Random::range(
        BuyCreditsOptionNewMVL::THROB_TIMER_MINIMUM, BuyCreditsOptionNewMVL::THROB_TIMER_MAXIMUM));
}

} // namespace

REGISTER_COMPONENT(BuyCreditsOptionNewMVL, BuyCreditsOptionVIP);

void BuyCreditsOptionNewMVL::describe(Description<BuyCreditsOptionNewMVL>& type)
{
    type.field("baseCreditsLabel", &BuyCreditsOptionNewMVL::baseCreditsLabel)
        .field("mostPopular", &BuyCreditsOptionNewMVL::mostPopular)
        .field("bestValue", &BuyCreditsOptionNewMVL::bestValue)
        .field("totalBonusLabel", &BuyCreditsOptionNewMVL::totalBonusLabel)
        .field("saleBonusParent", &BuyCreditsOptionNewMVL::saleBonusParent)
        .field("saleBonusPercentageParent", &BuyCreditsOptionNewMVL::saleBonusPercentageParent)
        .field("saleBonusMultiplierParent", &BuyCreditsOptionNewMVL::saleBonusMultiplierParent)
        .field("saleBonusPercentageLabel", &BuyCreditsOptionNewMVL::saleBonusPercentageLabel)
        .field("saleBonusMultiplierLabel", &BuyCreditsOptionNewMVL::saleBonusMultiplierLabel)
        .field("equalsSizer", &BuyCreditsOptionNewMVL::equalsSizer)
        .field("purchaseInfoParent", &BuyCreditsOptionNewMVL::purchaseInfoParent)
        .field("buyButton", &BuyCreditsOptionNewMVL::buyButton)
        .field("jackpotIcon", &BuyCreditsOptionNewMVL::jackpotIcon)
        .field("freeCharmIcon", &BuyCreditsOptionNewMVL::freeCharmIcon)
        .field("buyAgainButton", &BuyCreditsOptionNewMVL::buyAgainButton)
        .field("badgePlaceOne", &BuyCreditsOptionNewMVL::badgePlaceOne)
        .field("badgePlaceTwo", &BuyCreditsOptionNewMVL::badgePlaceTwo)
        .field("watchToEarnOverlay", &BuyCreditsOptionNewMVL::watchToEarnOverlay)
        .field("watchToEarnLabel", &BuyCreditsOptionNewMVL::watchToEarnLabel)
        .method("OnClick", &BuyCreditsOptionNewMVL::OnClick);
}

// Needs both a bonus on the package and a running sale; a bonus left on the package after the sale
// does not count.
bool BuyCreditsOptionNewMVL::isOnSale() const
{
    return creditPackage && creditPackage->saleBonusPercent > 0 && BRAQAction::isSaleActive();
}

void BuyCreditsOptionNewMVL::setIndex(int newIndex, const Ref<BuyCreditsDialog>& page, bool buyTwice)
{
    dialog = page.as<BuyCreditsDialogNewMVL>();
    index = newIndex;
    // The row at index 5 gets its own overshoot size for the badge; the intro reads it later.
    badgeLargeSize = newIndex == 5 ? TOP_BADGE_INTRO_TWEEN_SIZE : NORMAL_BADGE_INTRO_TWEEN_SIZE;
    // Hidden before any of the returns below, so that video rows and rows without a package show
    // none of the three badges.
    show(freeCharmIcon, false);
    show(buyAgainButton, false);
    show(jackpotIcon, false);
    if (isWatchToEarnRow())
        return setupWatchToEarnState();
    // The same texts as the classic page's rows.
    creditPackage = findPackage("BuyCreditsOptionMVL", "BuyCreditsOptionMVL");
    if (!creditPackage)
        return;
    const Shared<PurchasablePackage>& package = creditPackage->package;
    if (!package) {
        // The store does not sell this package: the row says so and buys nothing.
        cost->setText(Localize::textUpper("unavailable"));
        totalCredits->setText("");
        vipBonus->setText("");
        show(saleBonusParent, false);
        return;
    }

    // Both amounts are kept in the row because the rollup runs later, from the base to this total.
    totalCreditsAmount = totalAmount();
    baseCreditsAmount = package->creditsBase(false);
    // Serves the bonus percent and, on a sale row, the text that stands until the rollup. A base
    // of zero gives a bonus of 0 percent instead of a division by zero.
    const int64_t totalWithoutSale = package->totalCredits(creditPackage->bonus, true, 0);
    // In whole numbers: in floating point 126,000 over 120,000 comes to just under 105 percent, and would show 4.
    const int totalBonusPercent =
        baseCreditsAmount > 0 ? static_cast<int>(totalWithoutSale * 100 / baseCreditsAmount - 100) : 0;

    cost->setText(package->getLocalizedPrice());
    vipBonus->setText(Localize::textUpper("plus_{0}_vip_pts", CommonText::formatNumber(package->vipPoints())));
    baseCreditsLabel->setText(CreditsEconomy::convertCredits(baseCreditsAmount));
    // The division drops the fraction: 127,000 over 120,000 is 105.8 percent, cut to 105, and the
    // label reads 5.
    totalBonusLabel->setText(Localize::textUpper("{0}_percent", CommonText::formatNumber(totalBonusPercent)));
    show(jackpotIcon, false);

    if (isOnSale()) {
        const int percent = creditPackage->saleBonusPercent;
        // Whole hundreds read as a multiplier, the rest as a percent: 100 shows 2X, 200 shows 3X
        // and 150 shows plus 150 percent. isOnSale has ruled out zero, which would otherwise read
        // 1X.
        if (percent % 100 != 0) {
            saleBonusPercentageLabel->setText(Localize::textUpper("plus_{0}_percent", percent));
            show(saleBonusPercentageParent, true);
            show(saleBonusMultiplierParent, false);
        } else {
            saleBonusMultiplierLabel->setText(Localize::textUpper("{0}X", (percent + 100) / 100));
            show(saleBonusMultiplierParent, true);
            show(saleBonusPercentageParent, false);
        }
        // The intro grows the badge from this size, so it must be shrunk before the intro makes it
        // visible.
        show(saleBonusParent, false);
        setScale(saleBonusParent, EQUALS_HIDE_TWEEN_SIZE);
        // The intro rolls the total from the base credits to the sale's total in a wider, larger label.
        totalCredits->boxSize.x = TOTAL_CREDITS_SALE_WIDTH;
        totalCredits->maxFontSize = SALE_CREDITS_FONT_SIZE_MAX;
        totalCredits->setText(CreditsEconomy::convertCredits(totalWithoutSale));
    } else {
        totalCredits->setText(CreditsEconomy::convertCredits(totalCreditsAmount));
        show(saleBonusParent, false);
        const Shared<BRAQAction> action = BRAQAction::findBuyCreditsDialog();
        show(freeCharmIcon, action && action->isFreeCharmsActive() && creditPackage->isFreeCharmEligible);
        show(buyAgainButton, buyTwice);
        // Goes by which badges are shown, so it has to follow the calls that show or hide them.
        arrangeBadges();
    }
    show(bestValue, creditPackage->isBestValue);
    // Cleared first, so that the best-value tag wins over the most-popular one.
    show(mostPopular, false);
    if (!creditPackage->isBestValue)
        show(mostPopular, creditPackage->isMostPopular);
}

// Deals the shown badges out to two places, in the order jackpot, free charm, buy again. A place
// that is active counts as free and is switched off once taken. With all three badges shown, the
// jackpot takes place one, the charm place two, and the buy-again button is hidden.
void BuyCreditsOptionNewMVL::arrangeBadges()
{
    show(badgePlaceOne, true);
    show(badgePlaceTwo, true);
    for (const Ref<SceneObject>& badge : {jackpotIcon, freeCharmIcon, buyAgainButton}) {
        if (!isShown(badge))
            continue;
        Ref<SceneObject> place;
        if (isShown(badgePlaceOne))
            place = badgePlaceOne;
        else if (isShown(badgePlaceTwo))
            place = badgePlaceTwo;
        if (!place) {
            badge->setActive(false);
            continue;
        }
        // Local positions are copied, so badges and places have to sit in the same parent space of
        // the template.
        badge->transform()->setLocalPosition(place->transform()->localPosition());
        place->setActive(false);
    }
}

// Call it after setIndex, which hides the icon and finds the package. The badges are dealt out
// again because the jackpot comes first: a charm standing in place one moves to place two when the
// jackpot appears.
void BuyCreditsOptionNewMVL::setupJackpotIcon(bool isProgressive)
{
    if (jackpotIcon) {
        jackpotIcon->setActive(isProgressive && ProgressiveJackpot::buyCreditsJackpot && creditPackage
            && creditPackage->isJackpotEligible);
    }
    arrangeBadges();
}

// The row has no package, so OnClick relies on the flag set here to tell a video offer from an
// empty row.
void BuyCreditsOptionNewMVL::setupWatchToEarnState()
{
    isWatchToEarn = true;
    watchToEarnLabel->setText(
        Localize::text("watch_video_for_credits_{0}", CreditsEconomy::convertCredits(WatchToEarn::rewardAmount)));
    cost->setText(Localize::textUpper("free"));
    show(purchaseInfoParent, false);
    show(watchToEarnOverlay, true);
}

// Needs the amounts stored by setIndex. For a row without a bonus nothing starts, so the finished
// flag stays unset and update does nothing.
void BuyCreditsOptionNewMVL::startAnimation()
{
    if (creditPackage && creditPackage->saleBonusPercent > 0)
        StartCoroutine(saleAnimationRoutine());
}

// Each step waits for the one before it. A missing object is logged and its step skipped, so the
// routine still reaches finalizeAnimation.
Routine BuyCreditsOptionNewMVL::saleAnimationRoutine()
{
    if (equalsSizer) {
        // The sign is shrunk before it is switched off, so it does not vanish at full size.
        co_yield StartCoroutine(
            tweenObjectAndForceSize(equalsSizer, EQUALS_HIDE_TWEEN_SIZE, EQUALS_HIDE_TWEEN_DURATION));
        equalsSizer->setActive(false);
    } else {
        logWarning("BuyCreditsOptionNewMVL -- saleAnimationRoutine -- equalsSizer is null for some reason.");
    }
    if (saleBonusParent) {
        saleBonusParent->setActive(true);
        // Three tweens make the pop: up to the row's large size, down to the small one, then to 1.
        co_yield StartCoroutine(tweenObjectAndForceSize(saleBonusParent, badgeLargeSize, INTRO_TWEEN_DURATION));
        co_yield StartCoroutine(tweenObjectAndForceSize(saleBonusParent, BADGE_TWEEN_SMALL_SIZE, INTRO_TWEEN_DURATION));
        co_yield StartCoroutine(tweenObjectAndForceSize(saleBonusParent, 1.0f, INTRO_TWEEN_DURATION));
    } else {
        logWarning("BuyCreditsOptionNewMVL -- saleAnimationRoutine -- saleBonusParent is null for some reason.");
    }
    if (totalCredits) {
        co_yield StartCoroutine(SlotUtils::rollup(
            baseCreditsAmount, totalCreditsAmount, totalCredits, true, ROLLUP_DURATION, true, true, {}, {}, true));
        co_yield platform::WaitSeconds{ROLLUP_DURATION};
    } else {
        logWarning("BuyCreditsOptionNewMVL -- saleAnimationRoutine -- totalCredits label is null for some reason.");
    }
    finalizeAnimation();
}

// Waits for the given time and not for the tween itself, then sets the goal if the scale is not
// exactly there, so the next step starts from a known size. The target is taken by value, because
// the coroutine goes on using it after the caller's expression has ended.
Routine BuyCreditsOptionNewMVL::tweenObjectAndForceSize(Ref<SceneObject> target, float scale, float duration)
{
    const Vec3 goal{scale, scale, scale};
    platform::Tween::scaleTo(target, goal, {.time = duration, .ease = platform::Ease::Linear});
    co_yield platform::WaitSeconds{duration};
    if (target && target->transform()->localScale() != goal)
        target->transform()->setLocalScale(goal);
}

// Puts badge and total in their end state whatever the tweens and the rollup left behind. Setting
// the flag is what lets update begin.
void BuyCreditsOptionNewMVL::finalizeAnimation()
{
    setScale(saleBonusParent, 1);
    if (totalCredits)
        totalCredits->setText(CreditsEconomy::convertCredits(totalCreditsAmount));
    hasSaleAnimationFinished = true;
}

void BuyCreditsOptionNewMVL::update()
{
    if (!hasSaleAnimationFinished || !creditPackage || creditPackage->saleBonusPercent <= 0)
        return;
    // The first pass after the intro only sets the timer, so the first throb comes a full interval
    // later.
    if (!throbTimer) {
        throbTimer = randomThrobTimer();
    } else if (throbTimer->isExpired()) {
        // Renewed before the throb and even without a badge; with the expired timer left in place,
        // a throb would start on every update.
        throbTimer = randomThrobTimer();
        if (saleBonusParent)
            StartCoroutine(CommonEffects::throb(saleBonusParent, THROB_SIZE, THROB_SPEED));
    }
}

void BuyCreditsOptionNewMVL::OnClick()
{
    // The page's own name is used for the statistics; the fixed one stands in when the row was
    // given a page of another type.
    const std::string kingdom = dialog ? dialog->dialogStatName : "buy_page_v3";
    if (WatchToEarn::isEnabled() && isWatchToEarn) {
        StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, kingdom, "watch_Ad", StatsManager::getGameTheme(),
            StatsManager::getGameName(""), "click", 1);
        WatchToEarn::watchVideo("", false);
        Dialog::close();
        return;
    }
    if (!creditPackage)
        return;
    // A missing package entry ends quietly above, while an entry the store does not sell is
    // logged, as the row is on screen marked unavailable.
    if (!creditPackage->package) {
        logError("BuyCreditsOptionNewMVL -- the row's package is not sold by the store");
        return;
    }
    buyRowPackage(kingdom);
    if (dialog)
        dialog->didPressPurchase = true;
}

} // namespace casino
