/*
 * Turns the shared buy button into a video button while watching to earn is enabled, and logs the
 * view to match; otherwise both handlers pass to the base.
 */
#include "store/sales/NeedCreditsBRAQDialogMVL.h"

#include "dialogs/Dialog.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "store/rewards/WatchToEarn.h"

namespace casino {

REGISTER_COMPONENT(NeedCreditsBRAQDialogMVL, NeedCreditsBRAQDialog);

void NeedCreditsBRAQDialogMVL::logViewStats()
{
    // This is the test by which the base init chooses the video layout, so the view is logged for
    // what is on screen.
    if (WatchToEarn::isEnabled() && w2eOfferInfo) {
        StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "watch_Ad", gameKeyOrDefault(), "", "view");
        return;
    }
    NeedCreditsBRAQDialog::logViewStats();
}

void NeedCreditsBRAQDialogMVL::buyClicked(Ref<SceneObject> button)
{
    if (!WatchToEarn::isEnabled()) {
        NeedCreditsBRAQDialog::buyClicked(button);
        return;
    }
    WatchToEarn::watchVideo("", false);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, "need_credits", "watch_Ad", StatsManager::getGameTheme(),
        StatsManager::getGameName(""), "click");
    Dialog::close(this);
}

} // namespace casino
