/*
 * Shows how many credits a video brought and lets the player collect, close or watch another. The
 * amount travels from showDialog to init in the dialog arguments. There init fills the label, asks
 * WatchToEarn whether another video is on offer and stores the answer in statFamily. The click
 * handlers report that same statFamily, so they count correctly only after init has run.
 */
#include "features/dailybonus/WatchToEarnCollectDialog.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/WatchToEarn.h"

namespace casino {

REGISTER_COMPONENT(WatchToEarnCollectDialog, DialogBase);

namespace {

constexpr const char* KINGDOM = "w2e_rewards";

} // namespace

void WatchToEarnCollectDialog::describe(Description<WatchToEarnCollectDialog>& type)
{
    type.field("coinAmountLabel", &WatchToEarnCollectDialog::coinAmountLabel)
        .field("collectKey", &WatchToEarnCollectDialog::collectKey)
        .field("collectButton", &WatchToEarnCollectDialog::collectButton)
        .field("watchToEarnButton", &WatchToEarnCollectDialog::watchToEarnButton)
        .field("watchToEarnLabel", &WatchToEarnCollectDialog::watchToEarnLabel)
        .method("watchToEarnClicked", &WatchToEarnCollectDialog::watchToEarnClicked)
        .method("acceptClicked", &WatchToEarnCollectDialog::acceptClicked)
        .method("closeClicked", &WatchToEarnCollectDialog::closeClicked);
}

void WatchToEarnCollectDialog::showDialog(int64_t amount)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "w2e_collect", ART, Dict::create(D::BONUS_CREDITS, amount), false, false);
}

// An amount absent from the arguments is shown as 0 rather than stopping the dialog.
void WatchToEarnCollectDialog::init()
{
    const int64_t amount = dialogArgs->valueOr(D::BONUS_CREDITS).valueOr(int64_t(0));
    if (coinAmountLabel) {
        // The abbreviated amount is used only when collectKey is set and has a translation;
        // otherwise the label gets the bare amount in full, so an unknown key never reaches the
        // player.
        coinAmountLabel->setText(!collectKey.empty() && Localize::keyExists(collectKey)
                ? Localize::text(collectKey, CreditsEconomy::convertCreditsAbbreviated(amount, true, 1))
                : CreditsEconomy::convertCredits(amount));
    }
    const bool isOffered = WatchToEarn::initWatchToEarnUI(watchToEarnButton, collectButton, watchToEarnLabel, true);
    // Set before the view is counted, because that event and the later clicks both carry it.
    statFamily = isOffered ? "more_ads" : "no_ads";
    StatsManager::Instance()->LogCount("dialog", KINGDOM, "", WatchToEarn::lastKnownSrc, statFamily, "view", 1);
}

// The back key goes through closeClicked, so leaving that way is counted as a close and not as a
// collect.
void WatchToEarnCollectDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &WatchToEarnCollectDialog::closeClicked});
}

// The click is counted and the video requested before the dialog closes itself.
void WatchToEarnCollectDialog::watchToEarnClicked()
{
    StatsManager::Instance()->LogCount("dialog", KINGDOM, statFamily, "", "watch_more", "click", 1);
    WatchToEarn::watchVideo(WatchToEarn::lastKnownSrc, true);
    Dialog::close(Ref<DialogBase>(this));
}

// Grants nothing here: it counts the click and closes.
void WatchToEarnCollectDialog::acceptClicked()
{
    StatsManager::Instance()->LogCount("dialog", KINGDOM, statFamily, "", "collect", "click", 1);
    Dialog::close(Ref<DialogBase>(this));
}

void WatchToEarnCollectDialog::closeClicked()
{
    StatsManager::Instance()->LogCount("dialog", KINGDOM, statFamily, "", "close", "close", 1);
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
