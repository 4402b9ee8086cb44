/*
 * Draws six independent pages for trying out promotions, notifications and sales by hand. Their
 * widgets are drawn and read in the same call, so the code under a button runs during the pass in
 * which it was pressed. Values that must last are read from and written back to stored settings or
 * the owning class, and the editable ones are written only when they differ. Buttons that open a
 * dialog also close the panel. The jackpot buttons share one path: they build a JSON notice, which
 * is parsed and handed to ProgressiveJackpot at the end of the pass.
 */
#include "devtools/DevGUIMenuPromotions.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "devtools/DevGUI.h"
#include "dialogs/prompts/SoftPromptDialog.h"
#include "dialogs/toasters/ToasterManager.h"
#include "features/promotions/MOTDDialogData.h"
#include "features/promotions/MOTDFramework.h"
#include "features/promotions/motd/MOTDDialog.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "platform/storage/Settings.h"
#include "server/actions/PlayerAction.h"
#include "services/RateMe.h"
#include "services/notifications/NotificationEvents.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/QorvexPushNotification.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/BRAQSaleDialog.h"
#include "store/sales/StarterDialog.h"
#include "store/sales/TargetedSaleDialog.h"

#include <limits>

namespace casino {

namespace {

constexpr const char* recentNewGameKey = "recently_viewed_new_game_motd_mobile";
// Names the setting for both the constructor and SaveQid; the two must agree or the target is
// forgotten.
constexpr const char* notifQidKey = "devGuiNotifRememberQid";
constexpr const char* slidingTimeKey = "starterPackPromptSlidingTime";
constexpr const char* testFbid = "100004237765891";

void closePanel()
{
    DevGUI::setIsActive(false);
}

// Draws the button and handles its press in one call. The press is logged before the manager is
// looked up, so a log line does not prove that a notification was sent: with no manager nothing
// follows it.
void socialPushButton(const std::string& qid, const char* name, NotificationEvents event)
{
    if (!Gui::button(name))
        return;
    logInfo(std::string("DevGUI-> PN> Testing SocialPushNotification ") + name);
    if (const Shared<NotificationManager> manager = NotificationManager::Instance())
        manager->SendSocialPushNotification(qid, event);
}

// The action only decides whether the sale is on offer, while the dialog gets its sale by type. A
// caller must therefore pass an action and a type that belong together.
void saleButton(const char* available, const char* missing, const Shared<BRAQAction>& action, BRAQSale::SaleType type)
{
    if (!action) {
        // Drawn for its text alone: the result is dropped, so a press does nothing.
        Gui::button(missing);
    } else if (Gui::button(available)) {
        BRAQSaleDialog::showDialog(BRAQSale::getSale(type), "");
        closePanel();
    }
}

// Builds the JSON text of a jackpot notice. notice(false, "jxt_pool_1") gives {"first_name": null,
// "last_name": null, "fbid": null, "credits": "1234", "jackpot_key": "jxt_pool_1"}. The credits go
// in as a quoted string and are not sanitized, so they must hold no quotes or backslashes.
std::string notice(bool isNamed, const std::string& jackpotKey, const std::string& credits = "1234")
{
    // The nameless form writes bare null without quotes, so that the parser yields a null and not
    // the word "null".
    const std::string who = isNamed
        ? formatText(R"("first_name": "Rudmer", "last_name": "Thesselby", "fbid": "{0}")", testFbid)
        : R"("first_name": null, "last_name": null, "fbid": null)";
    // Doubled braces stand for literal ones, so "{{{0}" is an opening brace followed by the first
    // argument.
    return formatText(
        R"({{{0}, "credits": "{1}", "jackpot_key": "{2}"}})", who, credits, JSON::sanitizeString(jackpotKey));
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuMOTD);
REGISTER_DEVGUI_MENU(DevGUIMenuNotifs);
REGISTER_DEVGUI_MENU(DevGUIMenuRateMe);
REGISTER_DEVGUI_MENU(DevGUIMenuStarterPack);
REGISTER_DEVGUI_MENU(DevGUIMenuBRAQSale);
REGISTER_DEVGUI_MENU(DevGUIMenuToaster);

void DevGUIMenuMOTD::drawGuts()
{
    {
        const Gui::Row row;
        Gui::label("Specific MOTD Key:");
        // Trimmed on each pass, so that a space pasted with the key does not spoil the lookup. The
        // text is static and outlives the page object.
        motdKey = trim(Gui::textField(motdKey));
        // The test for an empty key comes first, so without a key the button is not even drawn.
        if (!motdKey.empty() && Gui::button("Show " + motdKey)) {
            MOTDFramework::showMOTD(motdKey);
            closePanel();
        }
        if (Gui::button("Clear MOTDs")) {
            // The dialog class and the framework keep separate seen marks; both are cleared before
            // a new list is asked for.
            MOTDDialog::clearAllSeenDialogs();
            MOTDFramework::clearAllSeenDialogs();
            PlayerAction::getNewMotdList();
        }
    }
    {
        const Gui::Row row;
        Gui::label("Recently seen new game MOTD's: " + Settings::getString(recentNewGameKey));
        if (Gui::button("Clear")) {
            Settings::setString(recentNewGameKey, "");
            // Saved before the game is reset, so that the emptied list is already stored when the
            // game starts over.
            Settings::save();
            closePanel();
            Glb::resetGame("Cleared recently seen new game MOTD's on dev panel.");
        }
    }
    Gui::label("Use the MOTD key filter above to see the reason why the MOTD isn't being shown.");
    Gui::label("If no reasons are shown, you need to implement the MOTDDialogData.noShowReason override.");
    if (motdKey.empty())
        return;
    const Shared<MOTDDialogData> data = MOTDDialogData::find(motdKey);
    // A key that is still being typed also ends up here, until it matches an entry.
    if (!data) {
        Gui::label("Could not find MOTDDialogData key " + motdKey + " on client.");
        return;
    }
    const Gui::Row row;
    Gui::label(motdKey, {.width = 200});
    // The order is optional: a key without one shows "No Sort?" and not a made-up number.
    const std::optional<int> sort = MOTDFramework::sortOrderOf(motdKey);
    Gui::label(sort ? formatText("Sort: {0}", *sort) : "No Sort?", {.width = 50});
    // The reason is asked for anew on each pass, and the text area's result is dropped, so edits
    // to it have no effect.
    Gui::textArea(data->noShowReason(), {.height = scaled(60)});
}

DevGUIMenuNotifs::DevGUIMenuNotifs()
    : qid(Settings::getString(notifQidKey))
{
}

// Sets the member and the setting together, so that the field and the stored target do not drift
// apart.
void DevGUIMenuNotifs::SaveQid(const std::string& newQid)
{
    qid = newQid;
    Settings::setString(notifQidKey, qid);
}

void DevGUIMenuNotifs::drawGuts()
{
    Gui::label("========== Push Notifications =============");
    Gui::label(std::string("PNs Enabled : ") + (NotificationManager::DevicePushNotifsEnabled() ? "True" : "False"));
    // With no token the label ends after the colon.
    Gui::label("Device Token : " + QorvexPushNotification::GetDeviceToken().value_or(""));
    {
        const Gui::Row row;
        if (Gui::button("PN Soft Prompt")) {
            SoftPromptDialog::showDialog();
            closePanel();
        }
        // Works one way: the page has no button that turns this off again.
        if (Gui::button("PushNotificationAllowOnEnv3"))
            NotificationManager::AllowEnv3PushNotifs = true;
    }
    Gui::label("=== Social Push Notifications ===");
    {
        const Gui::Row row;
        Gui::label("Target QID : ");
        // The comparison keeps a pass without typing from writing the setting again.
        if (const std::string typed = Gui::textField(qid); typed != qid)
            SaveQid(typed);
    }
    {
        const Gui::Row row;
        socialPushButton(qid, "StartPlaying", NotificationEvents::StartPlaying);
        socialPushButton(qid, "SendCoins", NotificationEvents::SendCoins);
        socialPushButton(qid, "SendSpins", NotificationEvents::SendSpins);
        socialPushButton(qid, "Jackpot", NotificationEvents::Jackpot);
    }
    Gui::label("========== Local Notifications =============");
    const Gui::Row row;
    const Shared<NotificationManager> manager = NotificationManager::Instance();
    // The delay makes both the label and the argument: 0 reads "LocalNotification: Now" and 30
    // reads "LocalNotification: 30s".
    for (const int seconds : {0, 30, 60}) {
        // The button stands before the manager test, so the three are drawn even without a
        // manager, and a press then does nothing.
        if (Gui::button(seconds == 0 ? "LocalNotification: Now" : formatText("LocalNotification: {0}s", seconds))
            && manager)
            manager->testLocalNotifications(seconds);
    }
}

void DevGUIMenuRateMe::drawGuts()
{
    {
        const Gui::Row row;
        if (Gui::button("Rate Me Dialog"))
            RateMe::checkAndPrompt(RateMe::RateMeTrigger::MISC, false);
        // Differs from the button above in the last argument alone.
        if (Gui::button("Force Rate Me Dialog"))
            RateMe::checkAndPrompt(RateMe::RateMeTrigger::MISC, true);
    }
    {
        const Gui::Row row;
        const int views = intInputField(
            "Rate Me! Views", std::to_string(RateMe::versionViewCount()), 1, 0, std::numeric_limits<int>::max());
        // The field returns the stored count when nobody edits it, so the setter runs just for a
        // real change. The date below follows the same pattern.
        if (views != RateMe::versionViewCount())
            RateMe::setVersionViewCount(views);
    }
    const Gui::Row row;
    const DateTime last = dateInputField("Last Prompt", RateMe::lastPromptDateTime(), 1);
    if (last != RateMe::lastPromptDateTime())
        RateMe::setLastPromptDateTime(last);
}

// Finds the reason why the pack would not show by itself. The checks run in order and the first
// that applies ends the page: timer disabled, payer, too early, sliding time set. The button for
// the dialog comes before them, so it works whatever they say.
void DevGUIMenuStarterPack::drawGuts()
{
    const Held<SlotsPlayer> player = SlotsPlayer::instance();
    const bool isPayer = player && (player->isPayerMobile || player->isPayerWeb);
    {
        const Gui::Row row;
        if (player && player->isPayerMobile)
            Gui::label("Is Payer on Mobile.");
        if (player && player->isPayerWeb)
            Gui::label("Is Payer on Web.");
    }
    const Gui::Row row;
    if (Gui::button("Starter Pack Dialog")) {
        StarterDialog::showDialog("");
        closePanel();
    }
    if (Glb::STARTERPACK_SEC_AFTER_INSTALL == -1) {
        Gui::label("Starter pack timer is invalid, starter packs are disabled.");
        return;
    }
    if (isPayer) {
        Gui::label("User is a payer, starter packs are disabled.");
        return;
    }
    // Seconds from the first play to the session's start, less the required delay. With a start at
    // 10000, a first play at 9000 and a delay of 3600 this is -2600, so the label shows a negative
    // number that nears 0 as the time comes. A first play at 5000 gives 1400 and passes. Without a
    // player the first play counts as 0.
    const int wait =
        GameTimer::sessionStartTime - (player ? player->firstPlayTime : 0) - Glb::STARTERPACK_SEC_AFTER_INSTALL;
    if (wait < 1) {
        Gui::label(formatText("Countdown until enabled: {0}", wait));
        return;
    }
    // A setting that is absent or 0 falls through to the last label. With 4400 stored and a
    // current time of 5000 the button reads "Clear Time:4400 Nxt:600". Pressing it removes the
    // setting, so the next pass gets past this check.
    if (const int sliding = Settings::getInt(slidingTimeKey); sliding != 0) {
        if (Gui::button(formatText("Clear Time:{0} Nxt:{1}", sliding, GameTimer::currentTime() - sliding))) {
            Settings::remove(slidingTimeKey);
            Settings::save();
        }
        return;
    }
    Gui::label("Should be displayed on next game start.");
}

void DevGUIMenuBRAQSale::drawGuts()
{
    using Type = BRAQSale::SaleType;
    {
        const Gui::Row row;
        saleButton("Popcorn Sale", "No Popcorn Sale", BRAQAction::findPopcornSale(), Type::POPCORN);
        saleButton("Happy Hour Sale", "No Happy Hour Sale", BRAQAction::findHappyHourSale(), Type::HAPPY_HOUR);
    }
    {
        const Gui::Row row;
        saleButton("Payer Reactivation Sale", "No Payer Reactivation Sale", BRAQAction::findPayerReactivationSale(),
            Type::PAYER_REACTIVATION);
        saleButton("VIP Sale", "No VIP Sale", BRAQAction::findVipSale(), Type::VIP);
    }
    // Drawn apart from saleButton because it opens TargetedSaleDialog, which takes no sale type.
    if (!BRAQAction::findTargetedSale()) {
        Gui::button("No Targeted Sale");
    } else if (Gui::button("Targeted Sale")) {
        closePanel();
        TargetedSaleDialog::showDialog("");
    }
}

void DevGUIMenuToaster::drawGuts()
{
    // The jackpot buttons just record their notice here, so that parsing, processing and closing
    // the panel are written once, below. If two were set in one pass, the later would win.
    std::optional<std::string> pressed;
    {
        const Gui::Row row;
        if (Gui::button("Generic Toaster")) {
            ToasterManager::addToaster(ToasterType::GENERIC, Dict::create(D::TITLE, "text here"), nullptr, 0);
            closePanel();
        }
        if (Gui::button("Prog. Notif. Player"))
            pressed = notice(true, "jxt_pool_1");
        if (Gui::button("Prog. Notif. Anon."))
            pressed = notice(false, "jxt_pool_1");
    }
    {
        const Gui::Row row;
        // Without this jackpot there is no key to put in a notice, so its two buttons are left
        // out.
        if (const Shared<ProgressiveJackpot> vip = ProgressiveJackpot::vipJackpot) {
            if (Gui::button("VIP Prog. Player"))
                pressed = notice(true, vip->keyName);
            if (Gui::button("VIP Prog. Anon."))
                pressed = notice(false, vip->keyName);
        }
        // The pointer is tested before the button call, so a missing jackpot leaves no button and
        // its key is not read.
        if (const Shared<ProgressiveJackpot> giant = ProgressiveJackpot::giantJackpot;
            giant && Gui::button("Giant Progressive Toaster"))
            pressed = notice(false, giant->keyName);
    }
    const Gui::Row row;
    if (const Shared<ProgressiveJackpot> buy = ProgressiveJackpot::buyCreditsJackpot;
        buy && Gui::button("Buy Progressive Toaster"))
        pressed = notice(false, buy->keyName, "1500000");
    // Runs the notice through the parser and the jackpot handler, so a press also tests the
    // reading of the JSON.
    if (pressed) {
        ProgressiveJackpot::processJackpotTaken(JSON::parse(*pressed));
        closePanel();
    }
    // The label shows the present state and a press flips it; the new text appears on the next
    // pass.
    if (Gui::button(formatText("Toaster Pause: {0}", onOff[ToasterManager::isPaused() ? 1 : 0])))
        ToasterManager::setPaused(!ToasterManager::isPaused());
}

} // namespace casino
