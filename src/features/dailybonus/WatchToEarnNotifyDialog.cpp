/*
 * Tells the player the outcome of a video request, with one class serving both the apology and the
 * thanks. The two static openers differ only in the dialog key they pass. The counter family and
 * the sound are registered fields, so init can treat both notices alike.
 */
#include "features/dailybonus/WatchToEarnNotifyDialog.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "store/rewards/WatchToEarn.h"

namespace casino {

REGISTER_COMPONENT(WatchToEarnNotifyDialog, DialogBase);

void WatchToEarnNotifyDialog::describe(Description<WatchToEarnNotifyDialog>& type)
{
    type.field("backgroundRenderer", &WatchToEarnNotifyDialog::backgroundRenderer)
        .field("statFamily", &WatchToEarnNotifyDialog::statFamily)
        .field("audioToPlay", &WatchToEarnNotifyDialog::audioToPlay)
        .method("closeClicked", &WatchToEarnNotifyDialog::closeClicked);
}

// No arguments are passed, so init must not depend on dialogArgs.
void WatchToEarnNotifyDialog::showSorry()
{
    Dialog::instance()->showDialogAfterDownloadingTextures("w2e_sorry", ART, nullptr, false, false);
}

void WatchToEarnNotifyDialog::showThanks()
{
    Dialog::instance()->showDialogAfterDownloadingTextures("w2e_thanks", ART, nullptr, false, false);
}

void WatchToEarnNotifyDialog::init()
{
    if (backgroundRenderer)
        downloadedTextureToRenderer(backgroundRenderer, 0);
    StatsManager::Instance()->LogCount("dialog", statFamily, "", WatchToEarn::lastKnownSrc, "", "view", 1);
    // An empty name means a silent notice.
    if (!audioToPlay.empty())
        Audio::play(audioToPlay);
}

void WatchToEarnNotifyDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &WatchToEarnNotifyDialog::closeClicked});
}

// Serves the button and the back key alike, so both are counted as "ok".
void WatchToEarnNotifyDialog::closeClicked()
{
    StatsManager::Instance()->LogCount("dialog", statFamily, "", WatchToEarn::lastKnownSrc, "ok", "click", 1);
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
