/*
 * Shows a subscription message in one of three forms: running out soon, recently ended, or a plain
 * announcement. init() picks the texts, sound and background, and variant() gives the matching
 * tracking values for the view and for later clicks. The main button closes this dialog and opens
 * SubscriptionEventCenterDialog, where the purchase itself is made. After a plain announcement,
 * close() also updates the subscription button in the top overlay.
 */
#include "store/sales/SubscriptionMOTD.h"

#include "app/native/AndroidUtil.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/MultiLabelWrapperComponent.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/iap/PurchasableItem.h"
#include "store/CreditsEconomy.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/SubscriptionEvent.h"
#include "store/sales/SubscriptionEventCenterDialog.h"
#include "store/sales/SubscriptionManager.h"
#include "ui/buttons/ButtonHandler.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(SubscriptionMOTD, DialogBase);

void SubscriptionMOTD::describe(Description<SubscriptionMOTD>& type)
{
    type.field("background", &SubscriptionMOTD::background)
        .field("lapseSoonBackground", &SubscriptionMOTD::lapseSoonBackground)
        .field("lapsedBackground", &SubscriptionMOTD::lapsedBackground)
        .field("bottomDescriptionText", &SubscriptionMOTD::bottomDescriptionText)
        .field("buttonText", &SubscriptionMOTD::buttonText)
        .field("closeBtn", &SubscriptionMOTD::closeBtn)
        .field("infoBtn", &SubscriptionMOTD::infoBtn)
        .field("descriptionTextLapsing", &SubscriptionMOTD::descriptionTextLapsing)
        .field("descriptionTextNormal", &SubscriptionMOTD::descriptionTextNormal)
        .field("coinDripDescriptions", &SubscriptionMOTD::coinDripDescriptions)
        .field("giftMultiplierDescriptions", &SubscriptionMOTD::giftMultiplierDescriptions);
}

void SubscriptionMOTD::showDialog(const std::string& keyName)
{
    ToDoList::addDialog(DIALOG_TYPE, Dict::create(D::MOTD_KEY, keyName), false);
}

// Lapsing is tested before lapsed, in the same order as init(), so the tracked form matches the
// one on screen. The two buying forms report the price without its fraction, 9.99 as 9, and the
// announcement reports 1.
SubscriptionMOTD::Variant SubscriptionMOTD::variant() const
{
    const auto price = static_cast<int64_t>(std::trunc(boostPrice));
    if (SubscriptionManager::isLapsingSoon())
        return {"continuing_activation_efforts", "buy", price};
    if (SubscriptionManager::hasLapsedRecently())
        return {"reactivation_efforts", "buy", price};
    return {"feature_announcement", "learn_more", 1};
}

void SubscriptionMOTD::init()
{
    MOTDFramework::markMotdSeen(dialogArgs);
    const Shared<SubscriptionEvent> coinDrip = SubscriptionManager::findEvent(SubscriptionEvent::Type::COIN_DRIP);
    boostPackage = PurchasablePackage::find(SubscriptionManager::subscriptionCoinPackage);
    std::string priceText;
    // Without a package the dialog still opens, and the buy-again captions are built with an empty
    // price.
    if (boostPackage) {
        if (boostPackage->newZItem)
            boostPrice = boostPackage->newZItem->PriceAmount.toDouble();
        priceText = boostPackage->getLocalizedPrice();
    }

    closeBtn->registerEventDelegate({this, &SubscriptionMOTD::closeClicked});
    infoBtn->registerEventDelegate({this, &SubscriptionMOTD::clickCallToAction});

    const bool isLapsing = SubscriptionManager::isLapsingSoon();
    const bool hasLapsed = SubscriptionManager::hasLapsedRecently();
    // The two tests are opposites, so exactly one of the descriptions is visible.
    descriptionTextLapsing->setActive(isLapsing || hasLapsed);
    descriptionTextNormal->setActive(!isLapsing && !hasLapsed);
    // With no coin drip event the label keeps the text it already has.
    if (coinDrip)
        coinDripDescriptions->setText(
            Localize::textUpper("get_{0}_coins_daily", CreditsEconomy::convertCredits(coinDrip->creditReward, true)));

    // Taken after the package lookup, because variant() reads boostPrice.
    const Variant shown = variant();
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, shown.phylum, "", "", "view", shown.value);
    if (isLapsing) {
        Audio::play(RENEW_MOTD_OPEN_SOUND);
        // A missing material leaves the normal background in place; the texts and sound still
        // change. The lapsed form below works the same way.
        if (lapseSoonBackground)
            background->setMaterial(lapseSoonBackground);
        // The time can be null, in which case the sentence is built with an empty remainder.
        const Shared<GameTimerRange>& time = SubscriptionManager::subscriptionTime;
        bottomDescriptionText->setText(
            Localize::text("benefits_run_out_in_{0}", time ? time->timeRemainingFormatted() : std::string()));
        // The button offers to buy again, yet its click leads to the subscription center and does
        // not start a purchase from here.
        buttonText->setText(Localize::text("buy_again_{0}", priceText));
    } else if (hasLapsed) {
        Audio::play(SUBSCRIPTION_ENDED_SOUND);
        if (lapsedBackground)
            background->setMaterial(lapsedBackground);
        bottomDescriptionText->setText(Localize::text("cooled_benefits"));
        buttonText->setText(Localize::text("buy_again_{0}", priceText));
    } else {
        Audio::play(NORMAL_MOTD_OPEN_SOUND);
        buttonText->setText(Localize::text("learn_more"));
    }
}

// An empty family stands for the main button and takes the name that fits the current form, "buy"
// or "learn_more"; the close button passes its own. The form is worked out again at click time, so
// it follows the subscription state of that moment.
void SubscriptionMOTD::countClick(const std::string& family)
{
    const Variant now = variant();
    StatsManager::Instance()->LogCount(
        TRACK_COUNTER, KINGDOM, now.phylum, "", family.empty() ? now.buttonFamily : family, "click", now.value);
}

void SubscriptionMOTD::clickCallToAction(Shared<Dict>)
{
    Dialog::close(this);
    // The empty key means that the center opens without naming a message of its own.
    SubscriptionEventCenterDialog::showDialog("");
    countClick({});
}

void SubscriptionMOTD::closeClicked(Shared<Dict>)
{
    Dialog::close(this);
    countClick("close");
}

// The back button's delegate takes no arguments, so this passes a null Dict on to closeClicked(),
// which ignores it. Back is therefore tracked as a close.
void SubscriptionMOTD::backClicked()
{
    closeClicked(nullptr);
}

void SubscriptionMOTD::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &SubscriptionMOTD::backClicked});
}

void SubscriptionMOTD::close()
{
    // Only the announcement points the player at the subscription's button.
    if (SubscriptionManager::isLapsingSoon() || SubscriptionManager::hasLapsedRecently())
        return;
    // Passes 1 where the center's own close passes 0, so the overlay can tell the two cases apart.
    const Held<Overlay> overlay = Overlay::instance();
    if (overlay && overlay->topJXT)
        overlay->topJXT->updateSubscriptionUI(1);
}

// Takes off the two handlers that init() put on, so the buttons keep no delegate to a dialog that
// is going away. Either button may already be gone, hence the tests.
void SubscriptionMOTD::onDestroy()
{
    if (closeBtn)
        closeBtn->unregisterEventDelegate({this, &SubscriptionMOTD::closeClicked});
    if (infoBtn)
        infoBtn->unregisterEventDelegate({this, &SubscriptionMOTD::clickCallToAction});
}

} // namespace casino
