/*
 * Asks the player to turn notifications on in the device's settings, then pays the reward once
 * they return with them on. The eligibility check and the opening are shared with
 * EnablePNPromptDialog, whose static flag decides whether a reward is due. This dialog closes as
 * the settings open, so the static awaitingPNState carries the request across to
 * onEnableFromPrompt.
 */
#include "dialogs/prompts/EnablePNPromptDeepLinkedDialog.h"

#include "app/native/NativeBindings.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/prompts/EnablePNPromptDialog.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/notifications/IncentivizedPushNotificationAction.h"
#include "services/notifications/NotificationManager.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(EnablePNPromptDeepLinkedDialog, DialogBase);

void EnablePNPromptDeepLinkedDialog::describe(Description<EnablePNPromptDeepLinkedDialog>& type)
{
    type.method("onClickOpenSettings", &EnablePNPromptDeepLinkedDialog::onClickOpenSettings)
        .method("onClickClose", &EnablePNPromptDeepLinkedDialog::onClickClose)
        .field("backgroundRenderer", &EnablePNPromptDeepLinkedDialog::backgroundRenderer)
        .field("incentivizedMessage", &EnablePNPromptDeepLinkedDialog::incentivizedMessage);
}

void EnablePNPromptDeepLinkedDialog::showDialog()
{
    EnablePNPromptDialog::showAfterEligibilityCheck(DIALOG_TYPE, BACKGROUND_PATH);
}

void EnablePNPromptDeepLinkedDialog::onEnableFromPrompt()
{
    // Cleared before any early return, so one trip to the settings leads to one check, even if the
    // player comes back with notifications still off.
    awaitingPNState = false;
    if (!NotificationManager::DevicePushNotifsEnabled())
        return;

    NotificationManager::RegisteredForPushNotifications = true;
    if (!EnablePNPromptDialog::IS_INCENTIVE_ENABLED)
        return;

    // What the reply says was paid is what the player is shown: nothing where the account has had the reward.
    IncentivizedPushNotificationAction::grantIncentive([](Shared<JSON> reply) {
        // A missing reply counts as 0 credits, and the amount test then ends the callback with
        // nothing added or announced.
        const int64_t amount = reply ? reply->getLong("credits") : 0;
        if (amount <= 0 || !SlotsPlayer::instance())
            return;
        SlotsPlayer::instance()->credits->add(amount, "Incentive PN Enable");
        EnablePNPromptDialog::announceIncentive(amount);
    });
    // Cleared as soon as the request is made, without waiting for the reply, so a second return
    // cannot ask for the same reward again.
    EnablePNPromptDialog::IS_INCENTIVE_ENABLED = false;
}

void EnablePNPromptDeepLinkedDialog::init()
{
    const bool isRewarded = ExperimentWrapper::IncentivizedPNSignUp::isInExperiment();
    if (isRewarded)
        incentiveValue = ExperimentWrapper::IncentivizedPNSignUp::value();
    // Counted after incentiveValue is set, because count sends that value along; outside the
    // experiment it stays 0.
    count("", "view");

    constexpr const char* seenKey = "deep_link_prompt_count";
    Settings::setInt(seenKey, Settings::getInt(seenKey) + 1);
    Settings::save();

    downloadedTextureToRenderer(backgroundRenderer, 0);
    if (isRewarded)
        incentivizedMessage->setText(
            Localize::text("incentive_enabled_{0}", CreditsEconomy::convertCredits(incentiveValue)));
    else
        incentivizedMessage->setText(Localize::text("incentive_disabled"));
}

void EnablePNPromptDeepLinkedDialog::onClickOpenSettings()
{
    count("accepted", "click");
    // Set before the settings open, since the app may leave the front at that call.
    awaitingPNState = true;
    NativeBindings::OpenSettings();
    Dialog::close(this);
}

void EnablePNPromptDeepLinkedDialog::onClickClose()
{
    count("close", "click");
    Dialog::close(this);
}

void EnablePNPromptDeepLinkedDialog::count(const std::string& family, const std::string& genus) const
{
    countDialog("pn_deeplink", "", CreditsEconomy::convertCredits(incentiveValue), family, genus);
}

} // namespace casino
