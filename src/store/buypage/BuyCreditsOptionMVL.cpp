/*
 * Fills one row of the classic buy page and handles its tap. setIndex turns the row either into
 * the video offer or into a package for sale, and OnClick follows the same split through
 * isWatchToEarn and creditPackage. The jackpot icon is decided in a separate step,
 * setupJackpotIcon, which needs the package and so must come after setIndex. The coin stacks start
 * by themselves shortly after a package row is filled.
 */
#include "store/buypage/BuyCreditsOptionMVL.h"

#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "media/text/Localize.h"
#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/CreditsEconomy.h"
#include "store/buypage/BuyCreditsDialogMVL.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/rewards/WatchToEarn.h"
#include "ui/effects/coins/CoinStacker.h"

namespace casino {

REGISTER_COMPONENT(BuyCreditsOptionMVL, BuyCreditsOptionVIP);

void BuyCreditsOptionMVL::describe(Description<BuyCreditsOptionMVL>& type)
{
    type.field("baseCreditsLabel", &BuyCreditsOptionMVL::baseCreditsLabel)
        .field("mostPopular", &BuyCreditsOptionMVL::mostPopular)
        .field("bestValue", &BuyCreditsOptionMVL::bestValue)
        .field("percentageBonusParent", &BuyCreditsOptionMVL::percentageBonusParent)
        .field("percentageBonusLabel", &BuyCreditsOptionMVL::percentageBonusLabel)
        .field("watchToEarnOverlay", &BuyCreditsOptionMVL::watchToEarnOverlay)
        .field("watchToEarnLabel", &BuyCreditsOptionMVL::watchToEarnLabel)
        .field("purchaseInfoParent", &BuyCreditsOptionMVL::purchaseInfoParent)
        .field("buyButton", &BuyCreditsOptionMVL::buyButton)
        .field("jackpotIcon", &BuyCreditsOptionMVL::jackpotIcon)
        .field("freeCharmIcon", &BuyCreditsOptionMVL::freeCharmIcon)
        .field("coinStacker", &BuyCreditsOptionMVL::coinStacker)
        .field("highlightedBackground", &BuyCreditsOptionMVL::highlightedBackground)
        .method("OnClick", &BuyCreditsOptionMVL::OnClick);
}

void BuyCreditsOptionMVL::setIndex(int newIndex, const Ref<BuyCreditsDialog>& page, bool buyTwice)
{
    dialog = page.as<BuyCreditsDialogMVL>();
    index = newIndex;
    // Tested before the package lookup, so the video row takes no package and none of the price
    // code below runs for it.
    if (isWatchToEarnRow())
        return setupWatchToEarnState();
    creditPackage = findPackage("BuyCreditsOptionMVL", "BuyCreditsOptionMVL");
    if (!creditPackage)
        return;

    if (const Shared<PurchasablePackage>& package = creditPackage->package) {
        cost->setText(package->getLocalizedPrice());
        totalCredits->setText(CreditsEconomy::convertCredits(totalAmount()));
        vipBonus->setText(CommonText::formatNumber(package->vipPoints()));
    } else {
        // The store does not sell this package: the row says so and buys nothing.
        cost->setText(Localize::textUpper("unavailable"));
        totalCredits->setText("");
        vipBonus->setText("");
    }
    baseCreditsLabel->setText(CreditsEconomy::convertCredits(creditPackage->baseCoins));
    // Stays hidden until setupJackpotIcon decides; calling that before setIndex would have its
    // result undone here.
    show(jackpotIcon, false);

    // The sale as a whole and the package's own bonus are kept apart: a row without a bonus keeps
    // its plain background during a sale but still grows to the sale's height.
    const bool saleOn = BRAQAction::isSaleActive();
    if (creditPackage->saleBonusPercent > 0 && saleOn) {
        percentageBonusLabel->setText(Localize::textUpper("{0}_percent", salePercent()));
        if (background)
            background->sceneObject()->setActive(false);
        if (highlightedBackground)
            highlightedBackground->sceneObject()->setActive(true);
    } else {
        show(percentageBonusParent, false);
    }
    if (saleOn) {
        // A sale's rows are taller, and so is the place that takes their taps.
        if (background) {
            // Only y changes, so the width set in the template stays. The page's SALE_CELL_HEIGHT
            // holds the same 165, so the two values belong together.
            Vec3 scale = background->transform()->localScale();
            scale.y = SALE_HEIGHT;
            background->transform()->setLocalScale(scale);
        }
        if (const Ref<TouchArea> area = sceneObject()->component<TouchArea>())
            area->size.y = SALE_HEIGHT;
    }

    const Shared<BRAQAction> action = BRAQAction::findBuyCreditsDialog();
    show(freeCharmIcon, action && action->isFreeCharmsActive() && creditPackage->isFreeCharmEligible);
    show(bestValue, creditPackage->isBestValue);
    // Hidden first, so a package flagged both best value and most popular shows the best-value tag
    // alone.
    show(mostPopular, false);
    if (!creditPackage->isBestValue)
        show(mostPopular, creditPackage->isMostPopular);
    StartCoroutine(animateCoinStacks());
}

// Gives the row half a second before the stacks grow. The stacker is optional and is looked at
// only after the wait.
Routine BuyCreditsOptionMVL::animateCoinStacks()
{
    co_yield platform::WaitSeconds{0.5f};
    if (coinStacker)
        coinStacker->animateStacks();
}

// Reached from setIndex for the video row. The flag set here is what later sends a tap to the
// video instead of a purchase.
void BuyCreditsOptionMVL::setupWatchToEarnState()
{
    isWatchToEarn = true;
    if (buyButton) {
        buyButton->normalSprite = W2E_BUTTON_SPRITE;
        buyButton->hoverSprite = W2E_BUTTON_SPRITE;
        // The pressed picture is found by name, here Blue Panel Stretchy Down, so a new button
        // sprite needs a partner with that ending.
        buyButton->pressedSprite = std::string(W2E_BUTTON_SPRITE) + " Down";
        // Switched off and on again so that the button is enabled anew with the sprite names just
        // set; it has to follow the three assignments.
        buyButton->sceneObject()->setActive(false);
        buyButton->sceneObject()->setActive(true);
    }
    watchToEarnLabel->setText(
        Localize::text("watch_video_for_credits_{0}", CreditsEconomy::convertCredits(WatchToEarn::rewardAmount)));
    cost->setText(Localize::textUpper("free"));
    show(purchaseInfoParent, false);
    show(watchToEarnOverlay, true);
}

// The icon needs all of these at once: the caller's flag, an existing jackpot and an eligible
// package. The video row has no package, so its icon is switched off.
void BuyCreditsOptionMVL::setupJackpotIcon(bool isProgressive)
{
    if (jackpotIcon) {
        jackpotIcon->setActive(isProgressive && ProgressiveJackpot::buyCreditsJackpot && creditPackage
            && creditPackage->isJackpotEligible);
    }
}

void BuyCreditsOptionMVL::OnClick()
{
    // Both tests matter: if the video offer has been turned off since the row was set up, the tap
    // falls through to the package test, and a row that never looked up a package does nothing.
    if (WatchToEarn::isEnabled() && isWatchToEarn) {
        StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, "buy_page", "watch_Ad",
            StatsManager::getGameTheme(), StatsManager::getGameName(""), "click", 1);
        WatchToEarn::watchVideo("", false);
        Dialog::close();
        return;
    }
    if (!creditPackage || !creditPackage->package)
        return;
    // Purchases go under the same buy_page name as the video count above.
    buyRowPackage("buy_page");
}

} // namespace casino
