/*
 * Fills and runs one row of the buy page. setIndex looks up the row's package and writes its
 * price, total, badges and background, then hands over to applyV2 when the second buy page is in
 * force. applyV2 replaces some of those texts and schedules animations, sounds and a rollup, with
 * delays that depend on the row's place. setBuffIcon and OnClick work from the package that
 * setIndex stored, so they have an effect only after it has found one.
 */
#include "store/buypage/BuyCreditsOptionJXT.h"

#include "core/animation/CommonAnimation.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "store/buypage/BuyCreditsDialogJXT.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/BuyPagePerk.h"

namespace casino {

REGISTER_COMPONENT(BuyCreditsOptionJXT, BuyCreditsOptionVIP);

// The strings are the names by which a row template reaches these members, so renaming one here
// also means changing the templates that use it. The timing and offset values are listed too,
// which is why they are plain members with defaults and not constants.
void BuyCreditsOptionJXT::describe(Description<BuyCreditsOptionJXT>& type)
{
    type.field("baseCreditsLabel", &BuyCreditsOptionJXT::baseCreditsLabel)
        .field("mostPopular", &BuyCreditsOptionJXT::mostPopular)
        .field("bestValue", &BuyCreditsOptionJXT::bestValue)
        .field("percentageBonusParent", &BuyCreditsOptionJXT::percentageBonusParent)
        .field("percentageBonusLabel", &BuyCreditsOptionJXT::percentageBonusLabel)
        .field("backgroundNormal", &BuyCreditsOptionJXT::backgroundNormal)
        .field("backgroundHighlighted", &BuyCreditsOptionJXT::backgroundHighlighted)
        .field("coins", &BuyCreditsOptionJXT::coins)
        .field("buffIcons", &BuyCreditsOptionJXT::buffIcons)
        .field("panelAnimator", &BuyCreditsOptionJXT::panelAnimator)
        .field("tagAnimator", &BuyCreditsOptionJXT::tagAnimator)
        .field("crossedOutContainer", &BuyCreditsOptionJXT::crossedOutContainer)
        .field("glowPanel", &BuyCreditsOptionJXT::glowPanel)
        .field("shiftObjects", &BuyCreditsOptionJXT::shiftObjects)
        .field("xShiftValues", &BuyCreditsOptionJXT::xShiftValues)
        .field("ANIMATION_DELAY", &BuyCreditsOptionJXT::ANIMATION_DELAY)
        .field("TAG_ANIMATION_DELAY", &BuyCreditsOptionJXT::TAG_ANIMATION_DELAY)
        .field("CREDITS_OFFSET", &BuyCreditsOptionJXT::CREDITS_OFFSET)
        .field("ROLL_UP_DELAY", &BuyCreditsOptionJXT::ROLL_UP_DELAY)
        .field("Z_ORDER_OFFSET", &BuyCreditsOptionJXT::Z_ORDER_OFFSET)
        .method("OnClick", &BuyCreditsOptionJXT::OnClick);
}

void BuyCreditsOptionJXT::setIndex(int newIndex, const Ref<BuyCreditsDialog>& page, bool buyTwice)
{
    // The page is kept as its JXT type. OnClick tests it for null before use, since a page of
    // another type gives none.
    dialog = page.as<BuyCreditsDialogJXT>();
    index = newIndex;
    creditPackage = findPackage("BuyCreditsOptionJXT", "BuyCreditsOptionVIP");
    // Done before the package test, so that a row without a package still shows just the picture
    // of its own place.
    initCoins(newIndex);
    if (!creditPackage)
        return;

    const Shared<PurchasablePackage>& package = creditPackage->package;
    if (package) {
        cost->setText(package->getLocalizedPrice());
        totalCredits->setText(CreditsEconomy::convertCredits(totalAmount()));
        vipBonus->setText(Localize::textUpper("plus_{0}", CommonText::formatNumber(package->vipPoints())));
    } else {
        // The store does not sell this package: the row says so and buys nothing.
        cost->setText(Localize::textUpper("unavailable"));
        totalCredits->setText("");
        vipBonus->setText("");
    }
    baseCreditsLabel->setText(CreditsEconomy::convertCredits(creditPackage->baseCoins));
    // Above the total the base amount tells what the bonus adds; a package without a bonus would show its amount twice.
    if (!ExperimentWrapper::BuyPageV2::isInExperiment())
        show(baseCreditsLabel->sceneObject(), !package || creditPackage->baseCoins != totalAmount());

    // The badge is only ever hidden here, not switched on, so the template must have it active for
    // the percent to be seen.
    if (salePercent() > 0)
        percentageBonusLabel->setText(Localize::textUpper("{0}_percent", salePercent()));
    else
        show(percentageBonusParent, false);

    show(bestValue, creditPackage->isBestValue);
    if (!creditPackage->isBestValue)
        show(mostPopular, creditPackage->isMostPopular);
    // Read back from the two tags, so it has to come after both were set; earlier it would see the
    // template's state.
    const bool highlighted = isShown(bestValue) || isShown(mostPopular);
    show(backgroundNormal, !highlighted);
    show(backgroundHighlighted, highlighted);
    if (ExperimentWrapper::BuyPageV2::isInExperiment())
        applyV2(newIndex, highlighted, totalAmount());
}

// Runs at the end of setIndex because it builds on the labels written there. Positions are moved
// relative to where they stand, so it counts on being run once for a row.
void BuyCreditsOptionJXT::applyV2(int newIndex, bool shouldHighlight, int64_t creditsAmount)
{
    const bool onSale = BRAQAction::isSaleActive() && creditPackage->saleBonusPercent >= 1;
    // The delay shrinks as the index grows. With six coin pictures and a delay of 0.25, index 0
    // waits 1.5 seconds and index 5 waits 0.25. Index 6 waits nothing, and a higher one would come
    // out negative and gets a single 0.25 step instead.
    const int steps = static_cast<int>(coins.size()) - newIndex;
    float delay = static_cast<float>(steps) * ANIMATION_DELAY;
    if (delay < 0)
        delay = ANIMATION_DELAY;
    int64_t rollupStart = creditPackage->baseCoins;

    if (ExperimentWrapper::BuyPageV2::shouldShowNewNumbers()) {
        show(crossedOutContainer, onSale);
        if (onSale && creditPackage->package) {
            // The total without the sale is struck out, and the rollup climbs from it to the sale's total.
            rollupStart = creditPackage->package->totalCredits(creditPackage->bonus, true, 0);
            baseCreditsLabel->setText(CreditsEconomy::convertCredits(rollupStart));
            // Where the sale changes nothing in the total, there is no second number to strike
            // out.
            show(crossedOutContainer, rollupStart != creditsAmount);
        }
        // Without the struck-out number the total is moved by CREDITS_OFFSET along y.
        if (!isShown(crossedOutContainer)) {
            Vec3 position = totalCredits->transform()->localPosition();
            position.y += CREDITS_OFFSET;
            totalCredits->transform()->setLocalPosition(position);
        }
    }
    if (!ExperimentWrapper::BuyPageV2::shouldShowNewArt())
        return;

    // The tag follows the row's own delay: with 1.5 seconds for the row and 0.15 for the tag,
    // animation and sound both start at 1.65.
    const float tagDelay = delay + TAG_ANIMATION_DELAY;
    if (creditPackage->isBestValue) {
        StartCoroutine(CommonAnimation::playAnimAndWait(tagAnimator, "animation", tagDelay, 0));
        Audio::playWithDelay(AUDIO_BEST_VALUE, tagDelay);
    } else if (creditPackage->isMostPopular) {
        StartCoroutine(CommonAnimation::playAnimAndWait(tagAnimator, "animation", tagDelay, 0));
        Audio::playWithDelay(AUDIO_MOST_POPULAR, tagDelay);
    }
    initCoins(newIndex);

    if (onSale) {
        // The flag is shared by all rows, so the first sale row to get here plays the sound with
        // its own delay and the others skip it.
        if (!hasSaleAudioPlayed) {
            hasSaleAudioPlayed = true;
            Audio::playWithDelay(AUDIO_EXTRA_PERCENT, delay);
        }
        StartCoroutine(CommonAnimation::playAnimAndWait(panelAnimator, "animation", delay, 0));
        // The clip's name carries the step count: three steps give NewCoinAmount3BuyPage. A clip
        // of that name is needed for each count that can occur.
        Audio::playWithDelay(AUDIO_COIN_PREFIX + std::to_string(steps) + AUDIO_COIN_POSTFIX, delay);
        // The base label holds the amount in rollupStart, whether it was rewritten above or not,
        // so the total does not jump when the rollup begins.
        totalCredits->setText(baseCreditsLabel->text());
        StartCoroutine(delayedRollup(rollupStart, creditsAmount, delay + ROLL_UP_DELAY));
        // Z_ORDER_OFFSET is negative by default, so subtracting raises z: index 3 with -5 moves
        // the row by +15.
        Vec3 position = transform()->localPosition();
        position.z -= static_cast<float>(newIndex) * Z_ORDER_OFFSET;
        transform()->setLocalPosition(position);
    }
    // Only a highlighted row touches its glow; elsewhere the panel keeps the template's state.
    if (shouldHighlight && glowPanel)
        glowPanel->setActive(onSale);
    // This asks for the sale as a whole and not for onSale, so a row without a bonus stays in
    // place while other rows are on sale.
    if (!BRAQAction::isSaleActive()) {
        // The two lists are read in pairs. The shorter one sets the count, so four objects with
        // three values move the first three.
        const size_t count = std::min(shiftObjects.size(), xShiftValues.size());
        for (size_t i = 0; i < count; ++i) {
            if (!shiftObjects[i])
                continue;
            Vec3 position = shiftObjects[i]->transform()->localPosition();
            position.x += xShiftValues[i];
            shiftObjects[i]->transform()->setLocalPosition(position);
        }
    }
}

// Holds the rollup back until the panel's animation is under way. A row delay of 0.5 plus
// ROLL_UP_DELAY of 1.5 starts the count two seconds after the row was set up.
Routine BuyCreditsOptionJXT::delayedRollup(int64_t baseCreditsAmount, int64_t creditsAmount, float waitBeforeStart)
{
    co_yield platform::WaitSeconds{waitBeforeStart};
    co_yield StartCoroutine(
        SlotUtils::rollup(baseCreditsAmount, creditsAmount, totalCredits, false, 2.0f, true, false, {}, {}, true));
}

// An index past the end of the list matches no picture and hides them all.
void BuyCreditsOptionJXT::initCoins(int activeIndex)
{
    for (int i = 0; i < static_cast<int>(coins.size()); ++i)
        show(coins[i], i == activeIndex);
}

// Call it after setIndex, since it reads the row's package. Without a package, with an empty
// perkPackage or with an index outside the list, every icon is hidden.
void BuyCreditsOptionJXT::setBuffIcon(int iconIndex)
{
    const bool hasPerk = creditPackage && !creditPackage->perkPackage.empty();
    for (int i = 0; i < static_cast<int>(buffIcons.size()); ++i)
        show(buffIcons[i], hasPerk && i == iconIndex);
}

void BuyCreditsOptionJXT::OnClick()
{
    // Covers both a row whose package was not found and one marked unavailable.
    if (!creditPackage || !creditPackage->package)
        return;
    // The perk's key goes along with the purchase only while the perk is active and best and not
    // yet in use; otherwise an empty key is passed.
    const bool isPerkPurchase = BuyPagePerk::isActiveAndBest() && !BuyPagePerk::isInUse();
    const std::string buffKey = isPerkPurchase ? creditPackage->perkPackage : std::string();
    if (isPerkPurchase && dialog)
        dialog->economyTrackingName += "_perks";

    // An own reference keeps the package alive for the count below, even if the purchase changes
    // what the row holds.
    const Shared<PurchasablePackage> package = creditPackage->package;
    package->makePurchase(creditPackage->bonus, 0, false, index, {}, salePercent(), buffKey);
    if (!package->keyName.empty()) {
        StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, isPerkPurchase ? "buy_page_perk" : "buy_page",
            package->keyName, StatsManager::getGameTheme(), StatsManager::getGameName(""), "click", 1);
    }
}

} // namespace casino
