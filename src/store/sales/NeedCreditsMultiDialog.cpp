/*
 * Offers several credit packages side by side, with a video in place of the first one where that
 * is allowed. init looks up the deal, pairs its rows with the option slots and builds the list of
 * package keys that onFadeInComplete logs. If rows and slots do not match in number, init sets
 * shouldCloseImmediately and the dialog closes itself once it has faded in. Clicks are logged
 * under the game key that init stored.
 */
#include "store/sales/NeedCreditsMultiDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/CreditsEconomy.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/rewards/WatchToEarn.h"
#include "store/sales/BuyCreditsDialog.h"
#include "store/sales/NeedCreditsOption.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(NeedCreditsMultiDialog, DialogBase);

void NeedCreditsMultiDialog::describe(Description<NeedCreditsMultiDialog>& type)
{
    type.field("options", &NeedCreditsMultiDialog::options)
        .field("backgroundRenderer", &NeedCreditsMultiDialog::backgroundRenderer)
        .field("vipIcon", &NeedCreditsMultiDialog::vipIcon)
        .field("vipBonus", &NeedCreditsMultiDialog::vipBonus)
        .field("watchToEarnUI", &NeedCreditsMultiDialog::watchToEarnUI)
        .field("watchToEarnLabel", &NeedCreditsMultiDialog::watchToEarnLabel)
        .field("watchToEarnBackgroundRenderer", &NeedCreditsMultiDialog::watchToEarnBackgroundRenderer)
        .method("moreOptionsClicked", &NeedCreditsMultiDialog::moreOptionsClicked)
        .method("closeClicked", &NeedCreditsMultiDialog::closeClicked)
        .method("watchToEarnClicked", &NeedCreditsMultiDialog::watchToEarnClicked);
}

void NeedCreditsMultiDialog::showDialog()
{
    // Without a deal nothing opens and the caller is not told, so callers that need a fallback
    // must check for the deal themselves.
    if (!BRAQAction::findOutOfCreditsThreeDialog())
        return;
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, List<std::string>{BACKGROUND_PATH, WATCH_TO_EARN_PATH});
}

void NeedCreditsMultiDialog::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    downloadedTextureToRenderer(watchToEarnBackgroundRenderer, 1);
    // Slots are switched on before the video may hide the first, because the pairing loop below
    // skips inactive ones.
    for (const Ref<NeedCreditsOption>& option : options) {
        if (option)
            option->sceneObject()->setActive(true);
    }

    // The feature must be enabled and the experiment must also allow it for players out of
    // credits.
    const bool offersVideo = WatchToEarn::isEnabled() && ExperimentWrapper::WatchToEarn::shouldShowOutOfCredits();
    if (offersVideo) {
        Audio::play("W2ECoinBoosterDialog");
        if (!options.empty() && options.front())
            options.front()->sceneObject()->setActive(false);
        // The first slot is given up to the video, so the remaining slots shift back by one to
        // still start at the first row.
        packageIndexOffset = -1;
        if (watchToEarnLabel)
            watchToEarnLabel->setText(CreditsEconomy::convertCredits(WatchToEarn::rewardAmount));
    }
    if (watchToEarnUI)
        watchToEarnUI->setActive(offersVideo);

    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // Without a player the level is 0, which also feeds the badge lookup further down.
    const int playerLevel = player ? player->vipNewLevel : 0;
    if (vipIcon)
        vipIcon->setLevel(playerLevel);

    const Shared<BRAQAction> deal = BRAQAction::findOutOfCreditsThreeDialog();
    // The sizes are compared in full, so the hidden first slot counts as well: three slots need
    // three rows even when the video takes one place.
    if (deal && deal->newCreditPackages.size() == options.size()) {
        const int count = static_cast<int>(options.size());
        for (int j = 0; j < count; ++j) {
            if (!options[j] || !options[j]->sceneObject()->isActiveSelf())
                continue;
            // With three slots, rows a, b and c and the video on, slot 0 is skipped, slot 1 gets
            // a, slot 2 gets b, and c is not offered. The lower bound keeps the index from going
            // below zero.
            const Shared<BRAQAction::BRAQCreditPackage>& row =
                deal->newCreditPackages[std::max(j + packageIndexOffset, 0)];
            options[j]->init(row, this);
            coinPackagesStatsString += row && row->package ? row->package->keyName : std::string();
            // The comma follows every filled slot but the last position, so the example above
            // gives "a,b", and the video then makes it "a,b,w2e".
            if (j < count - 1)
                coinPackagesStatsString += ",";
        }
        if (offersVideo)
            coinPackagesStatsString += ",w2e";
    } else {
        shouldCloseImmediately = true;
    }

    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view");
    const Shared<VIPLevel> level = VIPLevel::find(playerLevel);
    if (vipBonus)
        vipBonus->setActive(level && level->purchaseBonusPct > 0);
    // Kept for the click statistics, and left empty in the main lobby.
    gameKey = GameState::isMainLobby() ? std::string() : GameState::gameKey();
}

void NeedCreditsMultiDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    const std::string currentGame = GameState::gameKey();
    StatsManager::Instance()->LogCount(
        TRACK_COUNTER, KINGDOM, coinPackagesStatsString, currentGame.empty() ? "unknown" : currentGame, "", "view");
    // The view is logged before this test, so a dialog that closes itself still counts as viewed.
    if (shouldCloseImmediately) {
        logWarning("NeedCreditsMultiDialog -- Something went wrong, closing dialog.");
        Dialog::close(this);
    }
}

void NeedCreditsMultiDialog::makePurchase(const Shared<BRAQAction::BRAQCreditPackage>& row)
{
    // A slot can be given a row without a package, and then a purchase neither logs nor starts
    // anything.
    if (!row || !row->package)
        return;
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", gameKey, row->package->keyName, "click");
    row->package->makePurchase(row->bonus, 0, false, -1, {}, 0, {});
}

// The family names what was pressed, in the argument position where makePurchase puts the package
// key.
void NeedCreditsMultiDialog::logClick(const std::string& family) const
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", gameKey, family, "click");
}

void NeedCreditsMultiDialog::moreOptionsClicked()
{
    logClick("more_offers");
    // This dialog is closed before the full store is requested.
    Dialog::close(this);
    BuyCreditsDialog::showDialog("", true);
    Audio::play("minimenuclose0");
}

void NeedCreditsMultiDialog::closeClicked()
{
    logClick("close");
    Dialog::close(this);
    Audio::play("minimenuclose0");
}

void NeedCreditsMultiDialog::watchToEarnClicked()
{
    // The click goes to the handler with this dialog's kingdom and game key, in place of a
    // logClick call.
    WatchToEarn::watchVideoClickHandler(KINGDOM, gameKey, "ooc");
    Dialog::close(this);
    Audio::play("minimenuclose0");
}

void NeedCreditsMultiDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &NeedCreditsMultiDialog::closeClicked}, "", "", "", "", "", "");
}

} // namespace casino
