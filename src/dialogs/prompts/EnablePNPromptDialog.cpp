/*
 * Offers to turn on push notifications, with a reward when the server finds the player eligible
 * and the experiment includes them. The check comes first: its reply sets two static flags, then
 * opens the dialog, whose init reads them to choose the wording. EnablePNPromptDeepLinkedDialog
 * goes through the same check with its own type and background, and both name a paid reward
 * through announceIncentive.
 */
#include "dialogs/prompts/EnablePNPromptDialog.h"

#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/prompts/EnablePNPromptDeepLinkedDialog.h"
#include "dialogs/toasters/ToasterManager.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "server/ServerAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/notifications/IncentivizedPushNotificationAction.h"
#include "services/notifications/NotificationLinks.h"
#include "services/notifications/NotificationManager.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(EnablePNPromptDialog, DialogBase);

namespace {

// These flags are static and outlive any one dialog, so they are reset together at shutdown,
// including the deep-linked dialog's note that the player went to the settings.
void forgetEligibility()
{
    EnablePNPromptDialog::IS_INCENTIVE_ENABLED = false;
    EnablePNPromptDialog::IS_ELIGIBLE = false;
    EnablePNPromptDeepLinkedDialog::awaitingPNState = false;
}

} // namespace

REGISTER_SHUTDOWN(forgetEligibility);

void EnablePNPromptDialog::describe(Description<EnablePNPromptDialog>& type)
{
    type.method("onClickEnable", &EnablePNPromptDialog::onClickEnable)
        .method("onClickNo", &EnablePNPromptDialog::onClickNo)
        .field("backgroundRenderer", &EnablePNPromptDialog::backgroundRenderer)
        .field("incentiveEnabledObject", &EnablePNPromptDialog::incentiveEnabledObject)
        .field("incentivizedMessage", &EnablePNPromptDialog::incentivizedMessage)
        .field("amountText", &EnablePNPromptDialog::amountText);
}

void EnablePNPromptDialog::showDialog()
{
    logInfo(formatText("PN> showDialog() {0}", DIALOG_TYPE));
    showAfterEligibilityCheck(DIALOG_TYPE, BACKGROUND_PATH);
}

// The dialog opens whatever the answer is; eligibility changes only the offer. The strings are
// captured by value because the reply may come after the caller's own are gone.
void EnablePNPromptDialog::showAfterEligibilityCheck(const std::string& typeKey, const std::string& backgroundPath)
{
    IncentivizedPushNotificationAction::getEligibility([typeKey, backgroundPath](Shared<JSON> data) {
        IS_ELIGIBLE = data->getBool("eligible");
        // Both conditions must hold: an eligible player outside the experiment gets true for
        // IS_ELIGIBLE but false here, and sees the plain wording. The flags are set before the
        // dialog is asked for, as init depends on them.
        IS_INCENTIVE_ENABLED = IS_ELIGIBLE && ExperimentWrapper::IncentivizedPNSignUp::isInExperiment();
        Dialog::instance()->showDialogAfterDownloadingTextures(typeKey, backgroundPath);
    });
}

void EnablePNPromptDialog::announceIncentive(int64_t amount)
{
    ToasterManager::announceCredits("pn_incentive_credited_{0}", amount);
}

void EnablePNPromptDialog::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    // Without a reward, incentiveValue keeps its earlier value and amountText is not written. The
    // view is counted after this choice so that it carries the amount on offer.
    if (IS_INCENTIVE_ENABLED) {
        incentiveValue = ExperimentWrapper::IncentivizedPNSignUp::value();
        const std::string amount = CreditsEconomy::convertCredits(incentiveValue);
        amountText->setText(Localize::text("plus_{0}", amount));
        incentivizedMessage->setText(Localize::text("incentive_enabled_{0}", amount));
    } else {
        incentivizedMessage->setText(Localize::text("incentive_disabled"));
    }
    count("", "view");
    incentiveEnabledObject->setActive(IS_INCENTIVE_ENABLED);
    ServerAction::processPendingActions(true);

    constexpr const char* seenKey = "enable_pn_soft_prompt_seen_count";
    Settings::setInt(seenKey, Settings::getInt(seenKey) + 1);
    Settings::save();
}

// Accepting pays nothing here: the notification manager is told, and IS_INCENTIVE_ENABLED is left
// as it was.
void EnablePNPromptDialog::onClickEnable()
{
    NotificationManager::PushNotifSoftPromptAccepted();
    count("confirm", "click");
    Dialog::close(this);
}

void EnablePNPromptDialog::onClickNo()
{
    count("decline", "click");
    Dialog::close(this);
}

void EnablePNPromptDialog::count(const std::string& family, const std::string& genus) const
{
    countDialog("pn_incentivized_soft_prompt", "", CreditsEconomy::convertCredits(incentiveValue), family, genus);
}

// Defined with the prompt, so that the reward is named however the player came to register.
void NotificationLinks::announceIncentiveCredits(int64_t amount)
{
    // Ends in the same toast as the deep-linked dialog's grant, and adds no credits itself.
    EnablePNPromptDialog::announceIncentive(amount);
}

} // namespace casino
