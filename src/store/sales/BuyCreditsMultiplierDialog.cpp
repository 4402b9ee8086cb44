/*
 * Runs a wheel that multiplies a purchase, in one of two forms that init picks from the dialog's
 * arguments. In the fresh form, spinClicked starts a purchase, purchaseSucceeded reads the winning
 * wedge from the result, spinWheel turns the wheel to it and counts up the total, and
 * collectClicked adds that total to the player's credits. The missed form starts with the result
 * in place, accepts its event after the fade-in and adds nothing on collect. Both fill the wedge
 * lists before setAmounts, which searches them, and missedEventId tells them apart.
 */
#include "store/sales/BuyCreditsMultiplierDialog.h"

#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/animation/CommonAnimation.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/engine/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/CreditAction.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "store/NewEconomyManager.h"
#include "store/purchases/BuyCreditsConfirmationDialog.h"
#include "store/purchases/PurchasablePackage.h"
#include "ui/effects/CommonEffects.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(BuyCreditsMultiplierDialog, DialogBase);
REGISTER_RESET(BuyCreditsMultiplierDialog);

void BuyCreditsMultiplierDialog::describe(Description<BuyCreditsMultiplierDialog>& type)
{
    type.field("titleLabel", &BuyCreditsMultiplierDialog::titleLabel)
        .field("background", &BuyCreditsMultiplierDialog::background)
        .field("mainContent", &BuyCreditsMultiplierDialog::mainContent)
        .field("begContent", &BuyCreditsMultiplierDialog::begContent)
        .field("resultsContent", &BuyCreditsMultiplierDialog::resultsContent)
        .field("closeButton", &BuyCreditsMultiplierDialog::closeButton)
        .field("spinButton", &BuyCreditsMultiplierDialog::spinButton)
        .field("collectButton", &BuyCreditsMultiplierDialog::collectButton)
        .field("collectButtonLabel", &BuyCreditsMultiplierDialog::collectButtonLabel)
        .field("wheelSpin", &BuyCreditsMultiplierDialog::wheelSpin)
        .field("wheelRenderer", &BuyCreditsMultiplierDialog::wheelRenderer)
        .field("descriptionMultiplierLabel", &BuyCreditsMultiplierDialog::descriptionMultiplierLabel)
        .field("purchaseAmountSubheaderLabel", &BuyCreditsMultiplierDialog::purchaseAmountSubheaderLabel)
        .field("purchaseAmountLabel", &BuyCreditsMultiplierDialog::purchaseAmountLabel)
        .field("multiplierLabel", &BuyCreditsMultiplierDialog::multiplierLabel)
        .field("totalAmountLabel", &BuyCreditsMultiplierDialog::totalAmountLabel)
        .field("wheelWedgeLabels", &BuyCreditsMultiplierDialog::wheelWedgeLabels)
        .field("missedSpinHeader", &BuyCreditsMultiplierDialog::missedSpinHeader)
        .field("wheelSpinParticles", &BuyCreditsMultiplierDialog::wheelSpinParticles)
        .field("totalSparkles", &BuyCreditsMultiplierDialog::totalSparkles)
        .field("totalGlow", &BuyCreditsMultiplierDialog::totalGlow)
        .field("resultsAnimator", &BuyCreditsMultiplierDialog::resultsAnimator)
        .method("spinClicked", &BuyCreditsMultiplierDialog::spinClicked)
        .method("collectClicked", &BuyCreditsMultiplierDialog::collectClicked)
        .method("closeClicked", &BuyCreditsMultiplierDialog::closeClicked);
}

void BuyCreditsMultiplierDialog::showDialog(const Shared<Dict>& args)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, WHEEL_TEXTURE_PATH, args, false, false);
}

void BuyCreditsMultiplierDialog::showDialogMissed(const Shared<JSON>& data)
{
    showDialog(Dict::create(D::CUSTOM_INPUT, data));
}

void BuyCreditsMultiplierDialog::resetStaticClassData()
{
    lastPackagePurchased = nullptr;
}

void BuyCreditsMultiplierDialog::init()
{
    collectButton->setActive(false);
    totalGlow->setAlpha(0);
    downloadedTextureToRenderer(wheelRenderer, 0);
    // The slice angle follows the number of labels, not of multipliers: 8 labels give 360 / 8 = 45
    // degrees. An empty list gives 0 instead of a division by zero.
    degreesPerSlice = wheelWedgeLabels.empty() ? 0 : 360.0f / static_cast<float>(wheelWedgeLabels.size());

    if (const Shared<JSON> missed = dialogArgs->getWithDefault<Shared<JSON>>(D::CUSTOM_INPUT, nullptr)) {
        Vec3 size = background->localScale();
        size.y = MISSED_SPIN_DIALOG_HEIGHT;
        background->setLocalScale(size);
        Vec3 position = mainContent->localPosition();
        position.y = MISSED_SPIN_CONTENTS_Y;
        mainContent->setLocalPosition(position);
        titleLabel->setText(Localize::textUpper("missed_spin"));
        missedSpinHeader->setActive(true);
        begContent->setActive(false);
        resultsContent->setActive(true);
        purchaseAmountSubheaderLabel->sceneObject()->setActive(false);
        collectButton->setActive(true);
        closeButton->setActive(false);
        missedEventId = missed->getString("event");
        setWheelWedgeData(missed->getStringLongDict("wheel_values"));
        if (!setAmounts(missed))
            logError("BuyCreditsMultiplierDialog: The missed spin names no wedge of its wheel.");
        // No spin is played here, so the wheel is set straight to the winner: with 45 degrees per
        // slice, index 3 gives 135. An unknown wedge leaves winIndex at -1, which is raised to 0
        // so that the angle stays at 0.
        wheelSpin->transform()->setEulerAngles({0, 0, degreesPerSlice * static_cast<float>(std::max(winIndex, 0))});
        resultsAnimator->play("Missed Spin");
    } else {
        // Each wheel sells again what was bought just now, not what the first wheel of the session sold.
        takePackage(dialogArgs->getWithDefault<std::string>(D::PACKAGE_KEY, ""));
        setWheelWedgeData(dialogArgs->getWithDefault(D::VALUES, OrderedMap<std::string, int64_t>{}));
        titleLabel->setText(Localize::textUpper("multiply_your_purchase"));
        missedSpinHeader->setActive(false);
        begContent->setActive(true);
        resultsContent->setActive(false);
        purchaseAmountSubheaderLabel->sceneObject()->setActive(true);
        purchaseAmountSubheaderLabel->setText(Localize::text("purchased_credits_{0}",
            CreditsEconomy::convertCredits(dialogArgs->getWithDefault<int64_t>(D::TOTAL_CREDITS, 0), true)));
        if (!lastPackagePurchased) {
            // Without a package the spin would buy nothing, so it is not offered.
            spinButton->setActive(false);
            logError("BuyCreditsMultiplierDialog: There is no package to buy again, so the wheel cannot be spun.");
        }
    }

    // Labels and multipliers are paired by index, so the texts are set only when the counts agree;
    // otherwise the labels keep what they had.
    if (wheelWedgeMultipliers.size() == wheelWedgeLabels.size()) {
        for (size_t i = 0; i < wheelWedgeLabels.size(); ++i)
            wheelWedgeLabels[i]->setText(Localize::textUpper("{0}X", wheelWedgeMultipliers[i]));
    } else {
        logError("BuyCreditsMultiplierDialog: Different amount of wheel wedge labels than wheel multipliers provided.");
    }
    StatsManager::Instance()->LogCount(STAT_COUNTER, STAT_KINGDOM, STAT_PHYLUM, "", "view", "", 1);
}

// Looks the key up among the buy page's default packages and wraps the match for spinClicked. An
// empty key, a key outside that list or a failed find leaves no package, and init then hides the
// spin button.
void BuyCreditsMultiplierDialog::takePackage(const std::string& packageKey)
{
    // Cleared first because the field is static: a failed lookup must not leave an earlier
    // dialog's package to be bought.
    lastPackagePurchased = nullptr;
    const List<std::string>& defaults = Glb::BUY_PAGE_DEFAULT_PACKAGES;
    const bool isDefault = std::find(defaults.begin(), defaults.end(), packageKey) != defaults.end();
    const Shared<PurchasablePackage> package =
        !packageKey.empty() && isDefault ? PurchasablePackage::find(packageKey) : nullptr;
    if (package)
        lastPackagePurchased = makeShared<BRAQAction::BRAQCreditPackage>(package, 0, false);
    else
        logError(
            formatText("BuyCreditsMultiplierDialog.init() - The fallback Package {0} could not be found in the buy "
                       "page default packages.",
                packageKey));
}

// Splits the map into two parallel lists, so one index gives a wedge's id, multiplier and label.
// It appends without clearing, so it is for one call per dialog; init makes that call in either
// form.
void BuyCreditsMultiplierDialog::setWheelWedgeData(const OrderedMap<std::string, int64_t>& values)
{
    for (const auto& [id, multiplier] : values) {
        wheelWedgeIds.push_back(id);
        wheelWedgeMultipliers.push_back(multiplier);
    }
}

// Works out the win and fills the result labels. With credits 5000 and a winning wedge of 3,
// creditsAdded becomes 15000, the whole total and not an extra on top of the 5000. An unknown
// win_id gives winIndex -1, creditsAdded 0 and a return of false.
bool BuyCreditsMultiplierDialog::setAmounts(const Shared<JSON>& data)
{
    const std::string winId = data->getString("win_id");
    const auto found = std::find(wheelWedgeIds.begin(), wheelWedgeIds.end(), winId);
    winIndex = found == wheelWedgeIds.end() ? -1 : static_cast<int>(found - wheelWedgeIds.begin());
    const int64_t credits = data->getLong("credits");
    const int64_t multiplier = winIndex >= 0 ? wheelWedgeMultipliers[winIndex] : 0;
    creditsAdded = credits * multiplier;
    purchaseAmountLabel->setText(CreditsEconomy::convertCredits(credits, true));
    multiplierLabel->setText(CommonText::formatNumber(multiplier));
    totalAmountLabel->setText(CommonText::formatNumber(int64_t{0}));
    return winIndex >= 0;
}

// Only starts the purchase; the wheel stays still until purchaseSucceeded gets a result with a
// wedge it knows. The guard is needed because takePackage can leave the package null.
void BuyCreditsMultiplierDialog::spinClicked()
{
    if (!lastPackagePurchased || !lastPackagePurchased->package) {
        logError("BuyCreditsMultiplierDialog: The wheel was spun without a package to buy.");
        return;
    }
    StatsManager::Instance()->LogCount(STAT_COUNTER, STAT_KINGDOM, STAT_PHYLUM, "", "click", "buy", 1);
    lastPackagePurchased->package->makePurchase(
        lastPackagePurchased->bonus, NewEconomyManager::REBUY_NONE, true, -1, {}, 0, {});
}

// Decides who handles the bought credits. False means this dialog does, through spinWheel and
// collectClicked; true is returned for null data, a missing win_id or an unknown wedge, and no
// spin starts then.
bool BuyCreditsMultiplierDialog::purchaseSucceeded(Shared<JSON> data)
{
    const std::string winId = data ? data->getString("win_id") : "";
    if (winId.empty()) {
        logError("Multiplier purchase made with no win_index provided in the credits event!");
        return true;
    }
    // A wedge that this wheel does not have cannot be shown or paid here, so the purchase is granted as any other.
    if (std::find(wheelWedgeIds.begin(), wheelWedgeIds.end(), winId) == wheelWedgeIds.end()) {
        logError("Multiplier purchase names the wedge " + winId + ", which the wheel does not have.");
        return true;
    }
    StartCoroutine(spinWheel(data));
    return false;
}

// Plays the result in steps, each co_yield waiting for one to end. The data is taken by value so
// that the coroutine still holds it after being suspended.
Routine BuyCreditsMultiplierDialog::spinWheel(Shared<JSON> data)
{
    // Hiding this button also stops the back button, because update checks it, so neither can
    // close the dialog during the spin.
    closeButton->setActive(false);
    begContent->setActive(false);
    resultsContent->setActive(true);
    // Has to run before the spinner is made, which takes its stop angle from winIndex. The result
    // can be ignored since purchaseSucceeded has already found the wedge.
    setAmounts(data);
    wheelSpinParticles->setActive(true);

    const auto spinner = makeShared<WheelSpinner>(
        wheelSpin, degreesPerSlice * static_cast<float>(winIndex), Delegate<void()>{}, false, -80, 0, true, false);
    co_yield StartCoroutine(spinner->waitToStop());
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(resultsAnimator, "Multiplier Results", 0, 0));
    co_yield StartCoroutine(rollupTotal());
    CreditAction::acceptPurchasedItem(data->getString("event"));
}

void BuyCreditsMultiplierDialog::showTotal(int64_t amount)
{
    totalAmountLabel->setText(CommonText::formatNumber(amount));
}

// Counts the total up while the glow pulses, then shows the collect button. Both forms end here:
// spinWheel waits for it, onFadeInComplete only starts it.
Routine BuyCreditsMultiplierDialog::rollupTotal()
{
    // Started without waiting, so the count runs alongside the loop below; both are given
    // ROLLUP_TIME, 2 seconds.
    StartCoroutine(SlotUtils::rollup(0, creditsAdded, totalAmountLabel, true, ROLLUP_TIME, true, true, {}, {}, true));
    for (float elapsed = 0; elapsed < ROLLUP_TIME; elapsed += Time::delta()) {
        totalGlow->setAlpha(CommonEffects::pulsateBetween(0.4f, 1.0f, 10, 0));
        co_yield nextFrame;
    }
    // The pulse can stop anywhere between 0.4 and 1, so the glow is set to full at the end.
    totalGlow->setAlpha(1);
    totalSparkles->setActive(true);
    collectButton->setActive(true);
}

void BuyCreditsMultiplierDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (missedEventId.empty())
        return;
    CreditAction::acceptPurchasedItem(missedEventId);
    collectButtonLabel->setText(Localize::textUpper("ok"));
    StartCoroutine(rollupTotal());
}

// Pays creditsAdded in the fresh form, then closes. The isClosing check drops taps during the
// close, and hasCollected keeps the payment to one per dialog.
void BuyCreditsMultiplierDialog::collectClicked()
{
    if (Dialog::instance()->isClosing)
        return;
    // The missed form shows what the balance already holds.
    if (missedEventId.empty() && !hasCollected) {
        hasCollected = true;
        SlotsPlayer::instance()->credits->add(creditsAdded, "buy credits multiplier", true, false);
    }
    Dialog::close(this);
}

void BuyCreditsMultiplierDialog::closeClicked()
{
    StatsManager::Instance()->LogCount(STAT_COUNTER, STAT_KINGDOM, STAT_PHYLUM, "", "click", "close", 1);
    Dialog::close(this);
}

// The back button counts as a close only while the close button is showing, so it is not checked
// in the missed form or once spinWheel has started.
void BuyCreditsMultiplierDialog::update()
{
    if (closeButton && closeButton->isActive())
        AndroidUtil::checkBackButton(GenericDelegate{this, &BuyCreditsMultiplierDialog::closeClicked});
}

void BuyCreditsMultiplierDialog::close()
{
    BuyCreditsConfirmationDialog::ratingPrompt();
}

} // namespace casino
