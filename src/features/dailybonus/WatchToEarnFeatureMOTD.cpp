/*
 * Announces that videos earn credits. The static showDialog requests two pictures and passes the
 * message key along; init then applies the pictures by index, fills in the reward and reports the
 * message seen. Both ways out only count their click and close.
 */
#include "features/dailybonus/WatchToEarnFeatureMOTD.h"

#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/WatchToEarn.h"

namespace casino {

REGISTER_COMPONENT(WatchToEarnFeatureMOTD, DialogBase);

void WatchToEarnFeatureMOTD::describe(Description<WatchToEarnFeatureMOTD>& type)
{
    type.field("backgroundRenderer", &WatchToEarnFeatureMOTD::backgroundRenderer)
        .field("playIconRenderer", &WatchToEarnFeatureMOTD::playIconRenderer)
        .field("rewardLabel", &WatchToEarnFeatureMOTD::rewardLabel)
        .method("okClicked", &WatchToEarnFeatureMOTD::okClicked)
        .method("closeClicked", &WatchToEarnFeatureMOTD::closeClicked);
}

void WatchToEarnFeatureMOTD::showDialog(const std::string& motdKey)
{
    // The order of this list is a contract with init: index 0 is the background and index 1 the
    // play icon.
    Dialog::instance()->showDialogAfterDownloadingTextures("watch_to_earn",
        List<std::string>{"misc_dialogs/watch_to_earn/MOTD_Art_02.png", "misc_dialogs/watch_to_earn/Icon_Play.png"},
        Dict::create(D::MOTD_KEY, motdKey), false, false);
}

void WatchToEarnFeatureMOTD::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    downloadedTextureToRenderer(playIconRenderer, 1);
    // The reward is read from WatchToEarn as the dialog opens, not passed in by showDialog, so it
    // reflects the value at that moment.
    if (rewardLabel)
        rewardLabel->setText(Localize::text(
            "w2e_earn_more_coins", CreditsEconomy::convertCreditsAbbreviated(WatchToEarn::rewardAmount, true, 1)));
    // Reads the key that showDialog stored under D::MOTD_KEY. The message counts as seen on
    // opening, whichever way the player leaves.
    MOTDFramework::markMotdSeen(dialogArgs);
    StatsManager::Instance()->LogCount("dialog", "w2e", "motd", "", "", "view", 1);
    Audio::play("W2EFeatureIntroMOTD");
}

void WatchToEarnFeatureMOTD::okClicked()
{
    StatsManager::Instance()->LogCount("dialog", "w2e", "motd", "", "ok", "click", 1);
    Dialog::close(Ref<DialogBase>(this));
}

void WatchToEarnFeatureMOTD::closeClicked()
{
    StatsManager::Instance()->LogCount("dialog", "w2e", "motd", "", "close", "click", 1);
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
