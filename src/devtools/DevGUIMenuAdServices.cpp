/*
 * Shows the live state of watch-to-earn on one panel page, lets two static switches be flipped,
 * opens its dialogs and displays its log. Log lines come in through WatchToEarnLinks::debugLog(),
 * defined at the end, so a caller can write to the log without knowing the page. They pass through
 * w2eLog() into one static string, which drawGuts() then shows and e-mails. The labels are read
 * again on each drawing pass.
 */
#include "devtools/DevGUIMenuAdServices.h"

#include "devtools/DevGUI.h"
#include "features/dailybonus/WatchToEarnCollectDialog.h"
#include "features/dailybonus/WatchToEarnFeatureMOTD.h"
#include "features/dailybonus/WatchToEarnNotifyDialog.h"
#include "platform/gui/Gui.h"
#include "platform/storage/Settings.h"
#include "services/ads/SupersonicAdManager.h"
#include "services/ads/WatchToEarnLinks.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/rewards/WatchToEarn.h"

namespace casino {

namespace {

constexpr float requestGap = 10;

std::string yesNo(bool value)
{
    return value ? "True" : "False";
}

void drawRequestRow()
{
    {
        // The inner block ends this row before the gap is drawn, so that the gap falls below the
        // buttons.
        const Gui::Row row;
        if (Gui::button("Force welcome popup next load")) {
            Settings::setInt("force_intro_welcome", 1);
            Settings::save();
        }
        if (Gui::button("Request Ad"))
            DevGUI::setIsActive(false);
        if (Gui::button("Request More Games Ad"))
            DevGUI::setIsActive(false);
        // These three ask nothing of anyone on this edition.
        Gui::button("Request Credit Check");
        Gui::button("Request Carousel");
        Gui::button("Request OOC");
    }
    Gui::space(requestGap);
    const Gui::Row empty;
}

/// Runs a dialog's show action, and gets the panel out of its way.
template <typename Show>
void showAndClose(const std::string& title, const Show& show)
{
    if (Gui::button(title)) {
        // Runs inside the pass that takes the press, before the panel closes. An action takes no
        // arguments, so the lambda supplies them: the collect dialog gets the reward amount as it
        // stands at the press.
        show();
        DevGUI::setIsActive(false);
    }
}

} // namespace

// A node with class_name "AdServices" finds the page by this name. Without the entry, create()
// logs an error and drops the node along with its submenus.
REGISTER_DEVGUI_MENU(DevGUIMenuAdServices);

void DevGUIMenuAdServices::w2eLog(const std::string& msg)
{
    // The newline makes even an empty message lengthen the log, and drawLog() tells a changed log
    // by its length alone.
    w2eTrackingLog += msg + "\n";
}

void DevGUIMenuAdServices::drawGuts()
{
    drawRequestRow();

    using W2EExperiment = ExperimentWrapper::WatchToEarn;
    Gui::label("========== Watch To Earn =============");
    Gui::label("isServerEnabled : " + yesNo(WatchToEarn::isServerEnabled));
    Gui::label("isBraqEnabled : " + yesNo(WatchToEarn::isBraqEnabled)
        + " (If this is false you need to have the Watch To Earn action in your BRAQ personna.)");
    Gui::label("SuperSonic initialized : " + yesNo(WatchToEarn::isInitialized()));
    Gui::label("SuperSonic ads  available: " + yesNo(WatchToEarn::isAdAvailable()));
    Gui::label("ad  inventory: " + std::to_string(WatchToEarn::inventory));
    // The labels above were read before this toggle, so whatever a flip changes in them shows on
    // the next pass.
    superSonicTestMode =
        Gui::toggle(superSonicTestMode, "SuperSonic is considered to be initialized and have ads available if true");
    useOneSecondCoinsComingDelay =
        Gui::toggle(useOneSecondCoinsComingDelay, "Coins are coming dialog will only wait 1 second before showing");
    if (Gui::button("Mark Video Watched"))
        WatchToEarn::markVideoWatched();

    Gui::label("========== Watch To Earn Experiment Settings ============");
    Gui::label("isInExperiment : " + yesNo(W2EExperiment::isInExperiment()));
    Gui::label("maxViews : " + std::to_string(W2EExperiment::maxViews()));
    Gui::label("maxAccepts : " + std::to_string(W2EExperiment::maxAccepts()));
    Gui::label("surface_point_daily_bonus_collect : " + yesNo(W2EExperiment::shouldShowDailyBonusCollect()));
    Gui::label("surface_point_daily_bonus_lobby : " + yesNo(W2EExperiment::shouldShowDailyBonusLobbyButton()));
    Gui::label("surface_point_ooc : " + yesNo(W2EExperiment::shouldShowOutOfCredits()));
    showAndClose("W2E Sorry Dialog", [] { WatchToEarnNotifyDialog::showSorry(); });
    showAndClose("W2E Thanks Dialog", [] { WatchToEarnNotifyDialog::showThanks(); });
    showAndClose("W2E Feature MOTD", [] { WatchToEarnFeatureMOTD::showDialog(""); });
    showAndClose("W2E Collect Dialog", [] { WatchToEarnCollectDialog::showDialog(WatchToEarn::rewardAmount); });

    drawEmailButtonGuts("Email w2e Log", [] { sendDebugEmail("Watch To Earn log for", w2eTrackingLog); });
    // Shows the tail: of 40000 characters, the first 8000 are left out.
    drawLog(w2eTrackingLog, w2eTrackingDisplayLog, logBufferSize);
}

void WatchToEarnLinks::debugLog(const std::string& text)
{
    DevGUIMenuAdServices::w2eLog(text);
}

} // namespace casino
