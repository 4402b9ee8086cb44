/*
 * Handles what every edition of the purchase confirmation shares. init unpacks the purchase from
 * the dialog arguments into the protected fields, logs the view and acknowledges the purchase; the
 * subclasses call it first and then write those fields into their labels. The OK button, the close
 * button and the back button all end in closeDialog, which leads to the multiplier wheel or to the
 * rating prompt, not both.
 */
#include "store/purchases/BuyCreditsConfirmationDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/CreditAction.h"
#include "services/RateMe.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/sales/BuyCreditsMultiplierDialog.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

constexpr const char* KINGDOM = "buy_credits_confirm";
constexpr const char* MULTIPLIER_WHEEL = "purchase_multiplier_wheel";

} // namespace

REGISTER_COMPONENT(BuyCreditsConfirmationDialog, DialogBase);

void BuyCreditsConfirmationDialog::describe(Description<BuyCreditsConfirmationDialog>& type)
{
    type.field("creditsLabel", &BuyCreditsConfirmationDialog::creditsLabel)
        .field("vipPointsLabel", &BuyCreditsConfirmationDialog::vipPointsLabel)
        .method("okClicked", &BuyCreditsConfirmationDialog::okClicked)
        .method("closeClicked", &BuyCreditsConfirmationDialog::closeClicked);
}

void BuyCreditsConfirmationDialog::showDialog(const Shared<Dict>& args)
{
    // The experiment picks the template, and the template decides which subclass runs.
    ToDoList::addDialog(
        ExperimentWrapper::BuyPageVersionThree::isInExperiment() ? "buy_credits_confirm_new" : "buy_credits_confirm",
        args);
}

void BuyCreditsConfirmationDialog::init()
{
    WidgetExt::enableAllMouseInput();
    data = dialogArgs->get<Shared<JSON>>(D::DATA);
    bonusCredits = dialogArgs->get<int64_t>(D::BONUS_CREDITS);
    totalCredits = dialogArgs->get<int64_t>(D::TOTAL_CREDITS);
    vipPoints = dialogArgs->get<int>(D::VIP_POINTS);
    const std::string packageKey = dialogArgs->getWithDefault(D::PACKAGE_KEY, "");

    StatsManager::Instance()->LogCount(
        TRACK_COUNTER, KINGDOM, packageKey, StatsManager::getGameTheme(), StatsManager::getGameName(""), "view", 1);
    // The purchase is acknowledged as the dialog opens, not when the player taps OK. Without data
    // or an event id there is nothing to acknowledge.
    if (const std::string eventId = data ? data->getString("event") : ""; !eventId.empty())
        CreditAction::acceptPurchasedItem(eventId);
}

void BuyCreditsConfirmationDialog::closeDialog()
{
    // This is the dialog system's close; the class's own close() is empty and would leave the
    // dialog open.
    Dialog::close();
    if (data && data->getString("trigger_feature") == MULTIPLIER_WHEEL) {
        // The wheel dialog gets the same arguments, with the wheel's values added under VALUES
        // before it is shown.
        dialogArgs->set(D::VALUES, data->getStringLongDict("wheel_values"));
        BuyCreditsMultiplierDialog::showDialog(dialogArgs);
        // The rating prompt is left out here, so that it does not compete with the wheel.
        return;
    }
    ratingPrompt();
}

void BuyCreditsConfirmationDialog::ratingPrompt()
{
    if (GameState::isMainLobby())
        RateMe::checkAndPrompt(RateMe::RateMeTrigger::PURCHASE, false);
    else
        RateMe::pendingPurchasePrompt = true;
}

void BuyCreditsConfirmationDialog::update()
{
    // Goes through closeClicked, so the wheel or the rating prompt follows the back button too.
    AndroidUtil::checkBackButton(GenericDelegate{this, &BuyCreditsConfirmationDialog::closeClicked});
}

} // namespace casino
