/*
 * Draws two developer pages: one opens the game's dialogs on demand with made-up or current data,
 * the other edits the animation settings shared through Dialog's static fields. On the first page
 * most buttons go through showButton, which runs an action and closes the panel, while the Path to
 * Riches buttons first check that the feature is active. Where a dialog needs data that may be
 * absent, the page picks a fallback, logs an error or draws a button that does nothing. Everything
 * is redrawn from the current state, so conditions are tested again at each draw.
 */
#include "devtools/DevGUIMenuDialogs.h"

#include "app/GameState.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "core/time/GameTimerRange.h"
#include "devtools/DevGUI.h"
#include "dialogs/Dialog.h"
#include "dialogs/age/AgeGateDialog.h"
#include "dialogs/paytables/PaytablesDialog.h"
#include "dialogs/prompts/EnablePNPromptDeepLinkedDialog.h"
#include "dialogs/prompts/EnablePNPromptDialog.h"
#include "dialogs/prompts/IntroDialog.h"
#include "dialogs/prompts/MobileXPromoDialog.h"
#include "dialogs/prompts/SoftwareUpdateDialog.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/campaigns/DailyChallengeCreditGrant.h"
#include "features/campaigns/DailyChallengeMOTD.h"
#include "features/campaigns/DailyChallengeOver.h"
#include "features/campaigns/LTLDialogComplete.h"
#include "features/campaigns/LTLDialogIntro.h"
#include "features/campaigns/LTLDialogOver.h"
#include "features/campaigns/LTLDialogProgress.h"
#include "features/dailybonus/CreditRewardDialog.h"
#include "features/dailybonus/ProgressiveJackpotDialog.h"
#include "features/dailybonus/WatchToEarnCollectDialog.h"
#include "features/friends/FriendInviteAcceptDialog.h"
#include "features/levelup/JackpotUnlockGameMotd.h"
#include "features/levelup/SelectGameUnlockDialog.h"
#include "features/levelup/SneakPreviewMOTD.h"
#include "features/levelup/XPMultiplierDialog.h"
#include "features/promotions/MOTDFramework.h"
#include "features/promotions/motd/MOTDDialog.h"
#include "features/promotions/motd/MOTDKinds.h"
#include "features/quests/PTRChallengeOverDialog.h"
#include "features/quests/PTRChallengeProgressDialog.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PTRWheelDialog.h"
#include "features/quests/PTRYouWonDialog.h"
#include "features/quests/PathToRiches.h"
#include "features/quests/PathToRichesMOTD.h"
#include "features/races/DailyRace.h"
#include "features/unlocks/GameUnlockedDialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/gui/Gui.h"
#include "platform/storage/Settings.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/TestPurchaseDialog.h"
#include "store/buypage/BuyCreditsTwiceDialog.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmAnnounceDialog.h"
#include "store/charms/CharmSelectDialog.h"
#include "store/charms/CharmWithBuyMOTDDialog.h"
#include "store/charms/CharmWonDialog.h"
#include "store/purchases/BuyCreditsConfirmationDialog.h"
#include "store/rewards/IncreaseMysteryGiftChanceMOTD.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BuyCreditsMultiplierDialog.h"
#include "store/sales/BuyCreditsProgressiveWinDialog.h"
#include "store/sales/BuyPagePerkMOTD.h"
#include "store/sales/CreditSweepstakes.h"
#include "store/sales/CreditSweepstakesLoser.h"
#include "store/sales/CreditSweepstakesMOTD.h"
#include "store/sales/CreditSweepstakesWinner.h"
#include "store/sales/NeedCreditsBRAQDialog.h"
#include "store/sales/NeedCreditsMultiDialog.h"
#include "store/sales/RainyDayBuyDialog.h"
#include "store/vip/DoubleFreeSpinsMOTD.h"
#include "store/vip/EarlyAccessDialog.h"
#include "store/vip/LinkedVIPCongrats.h"
#include "store/vip/LinkedVIPPendingDialog.h"
#include "store/vip/LinkedVipConnectDialog.h"
#include "store/vip/LinkedVipProgramDialog.h"
#include "store/vip/LinkedVipStatusDialog.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPLevelUpDialog.h"
#include "store/vip/VIPPhoneCollectRewardDialog.h"

#include <algorithm>
#include <limits>

namespace casino {

namespace {

// This settings entry and the next are the ones that the first row of the page removes.
constexpr const char* earlyAccessKey = "recentEarlyAccessKey";
constexpr const char* vipJackpotKey = "hasShownVIPProgressivesJackpotMOTD";
// The JSON in showCharmWon spells this name out again, so the two must change together.
constexpr const char* charmTable = "charms_sapphire";
constexpr const char* fallbackDoubleFreeSpinsGame = "zazurovav04";

/// Runs the show action, then closes the panel so that the dialog can be seen.
bool showButton(const std::string& label, const std::function<void()>& show)
{
    // The action runs inside the draw call, on the draw that reports the press. The panel closes
    // whenever the action returns, even if it only logged an error and opened nothing.
    if (!Gui::button(label))
        return false;
    show();
    DevGUI::setIsActive(false);
    return true;
}

// Holds the place of a button whose dialog has nothing to show at present; the label says so and
// the press is ignored.
void inertButton(const std::string& label)
{
    Gui::button(label);
}

// Reads 0 while live data is not loaded, so callers need no check of their own.
int liveInt(std::string_view key)
{
    return Data::liveData ? Data::liveData->getInt(key) : 0;
}

void showDoubleFreeSpins()
{
    // The game that the real message would use comes first. Only if there is none is the fallback
    // machine looked up and marked as a double-free-spins game; nothing here clears that mark
    // afterwards.
    Shared<LobbyGame> game = makeShared<MOTDDialogDataDoubleFreeSpins>()->gameToUse();
    if (!game) {
        game = LobbyGame::find(fallbackDoubleFreeSpinsGame);
        if (game)
            game->isDoubleFreeSpins = true;
    }
    if (!game) {
        logError(std::string("Double Free Spins MOTD: there is no double-free-spins game, nor ")
            + fallbackDoubleFreeSpinsGame + ".");
        return;
    }
    // From here the game is known to exist, whichever of the two ways found it.
    DoubleFreeSpinsMOTD::showDialog(game->keyName, "");
}

void showCharmWon()
{
    // Only a charm that may be shown is used, so the made-up win refers to an entry of the real
    // pay table.
    const std::optional<std::string> key = DevGUIMenuDialogs::validCharmKey();
    if (!key) {
        logError(std::string("Charm Won: no charm of the pay table ") + charmTable + " may be shown.");
        return;
    }
    // The win is passed through a static field, as showDialog takes no argument, so it has to be
    // set first. The key goes in without quotes and must read as a JSON number: key 7 gives
    // "round_1_stop_id": 7.
    Charm::winData = JSON::parse(
        "{\"bonus_game_pay_table\": \"charms_sapphire\",\"round_1_stop_id\": " + *key + ",\"is_test\": true}");
    CharmWonDialog::showDialog();
}

void showDailyChallengeMOTD()
{
    // Both static fields are overwritten before the dialog opens and keep these values afterwards.
    // Without live data the range starts and ends at 0.
    DailyChallenge::timerRange = makeShared<GameTimerRange>(
        liveInt("QUESTS_ACTIVE_QUEST_START_DATE"), liveInt("QUESTS_ACTIVE_QUEST_END_DATE"), true);
    DailyChallenge::gameKey = "duzurudu01";
    DailyChallengeMOTD::showDialog("");
}

// Keeps the typed level between 0 and the highest known level: with a highest level of 8, an entry
// of 12 becomes 8. While no highest level is known the result is 0.
void clampVIPLevel()
{
    const int highest = VIPLevel::maxLevel ? VIPLevel::maxLevel->levelNumber : 0;
    DevGUIMenuDialogs::testVIPLevel = std::clamp(DevGUIMenuDialogs::testVIPLevel, 0, highest);
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuDialogs);
REGISTER_DEVGUI_MENU(DevGUIMenuDialogAnimations);

// Returns the key of a charm that may be shown, or nothing if the pay table is missing, empty or
// without such a charm.
std::optional<std::string> DevGUIMenuDialogs::validCharmKey()
{
    const OrderedMap<std::string, Shared<Charm>>* table = Charm::getPayTable(charmTable);
    if (!table || table->empty())
        return std::nullopt;
    // Each key is tried once, from a random start, so that a table without a valid charm cannot hang the panel.
    List<std::string> keys;
    // The keys are copied to a list so that the search can start at any position.
    for (const auto& [key, charm] : *table)
        keys.push_back(key);
    const int start = Random::range(0, keys.count());
    for (int i = 0; i < keys.count(); ++i) {
        // The remainder wraps the search round the end: with five keys and a start of 3, the order
        // is 3, 4, 0, 1, 2.
        const std::string& key = keys[(start + i) % keys.count()];
        // A null entry is passed over in the same way as a charm that may not be shown.
        if (const Shared<Charm> charm = table->valueOr(key); charm && charm->isValidToShow())
            return key;
    }
    return std::nullopt;
}

// Builds the reply for a missed purchase multiplier, with twelve fixed wheel values. Only {0} is a
// placeholder, the outer braces being the JSON object's own: a winIndex of 4 gives "win_index": 4.
std::string DevGUIMenuDialogs::missedMultiplierJSON(int winIndex)
{
    return formatText(
        "{ \"credits\":500000, \"wheel_values\":[ 10, 2, 5, 7, 3, 9, 4, 2, 8, 5, 6, 3 ], \"win_index\": {0} }",
        winIndex);
}

// Runs the action only when a Path to Riches instance exists. Otherwise the panel stays open and
// the log tells the tester which live data value to set and what it holds now.
void DevGUIMenuDialogs::showPTRDialog(const showDialogDelegate& showDlgFn)
{
    if (PathToRiches::instance()) {
        showDlgFn();
        DevGUI::setIsActive(false);
        return;
    }
    // Missing live data and an empty value both end up as "(empty)" in the message.
    const std::string active = Data::liveData ? Data::liveData->getString("QUESTS_CURRENT_ACTIVE_QUEST") : "";
    logError(formatText("Error: Path to Riches is not active on server, must set QUESTS_CURRENT_ACTIVE_QUEST to "
                        "path_to_riches on server livedata!, current value is {0}",
        active.empty() ? "(empty)" : active));
}

// The order of these calls is the order of the sections on the page.
void DevGUIMenuDialogs::drawGuts()
{
    drawSettingsAndUnlocks();
    drawWelcomeAndVIP();
    drawCharmsAndChallenges();
    drawPurchases();
    drawPromptsAndSweepstakes();
    drawLinkedVIP();
    drawPathToRiches();
    drawLikelyToLapse();
}

void DevGUIMenuDialogs::drawSettingsAndUnlocks()
{
    {
        // A Row groups what is drawn while the object lives. The braces end this one before the
        // next begins; without them the rows would nest.
        const Gui::Row row;
        // Read at each draw, so the label follows the stored value and shows "(none)" once it has
        // been cleared.
        const std::string recent = Settings::getString(earlyAccessKey);
        if (Gui::button("Clear recent Early Access: " + (recent.empty() ? std::string("(none)") : recent))) {
            Settings::remove(earlyAccessKey);
            Settings::save();
        }
        if (Gui::button("Clear VIP Progressive Jackpot"))
            Settings::remove(vipJackpotKey);
    }
    // This row has no braces of its own and lasts to the end of the method.
    const Gui::Row row;
    if (const Shared<LobbyGame> game = LobbyGame::skuGameUnlock) {
        showButton("SKU Game Unlock MotD", [] { MOTDFramework::showMOTD(MOTDDialog::getSkuGameUnlockName()); });
        // The second argument is null because no other game is named as the one that led to the
        // unlock.
        showButton("SKU Game Unlocked Dialog", [game] { GameUnlockedDialog::showDialog(game, nullptr); });
    } else {
        inertButton("No SKU Game Unlock");
    }
}

void DevGUIMenuDialogs::drawWelcomeAndVIP()
{
    {
        const Gui::Row row;
        showButton("Welcome", [] { IntroDialog::showDialog(); });
        showButton("2X XP", [] { XPMultiplierDialog::showDialog(); });
        showButton("Buy Page Perk", [] { BuyPagePerkMOTD::showDialog(false, ""); });
        showButton("Buy Another Perk", [] { BuyPagePerkMOTD::showDialog(true, ""); });
        showButton("Missed Purchase Multiplier", [] {
            // Both bounds, 2 and 11, lie within the positions 0 to 11 of the twelve wheel values.
            BuyCreditsMultiplierDialog::showDialogMissed(JSON::parse(missedMultiplierJSON(Random::range(2, 11))));
        });
    }
    const Gui::Row row;
    // The field itself only keeps out negative numbers, as its upper limit is the largest int. The
    // real limit depends on the loaded VIP levels and is applied right after.
    testVIPLevel =
        intInputField("VIP Dialog Level", std::to_string(testVIPLevel), 1, 0, std::numeric_limits<int>::max());
    // Has to come before the button below, so that a press passes on a level already brought into
    // range.
    clampVIPLevel();
    showButton("VIP New Level Up", [] { VIPLevelUpDialog::showDialog(testVIPLevel); });
    showButton("Early Access MOTD", [] { EarlyAccessDialog::showDialog(""); });
}

void DevGUIMenuDialogs::drawCharmsAndChallenges()
{
    {
        const Gui::Row row;
        showButton("Double Free Spins MOTD", showDoubleFreeSpins);
        showButton("Charm Won", showCharmWon);
        showButton("Select Charms", [] { CharmSelectDialog::showDialog(JSON::parse("{\"count\": \"2\"}")); });
        showButton("Charm with Buy MOTD", [] { CharmWithBuyMOTDDialog::showDialog("", true); });
        showButton("Charm Announce MOTD", [] { CharmAnnounceDialog::showDialog("", true); });
    }
    const Gui::Row row;
    showButton("Daily Challenge MOTD", showDailyChallengeMOTD);
    showButton("Daily Challenge Over", [] { DailyChallengeOver::showDialog(); });
    showButton("Daily Challenge Credit Grant", [] {
        DailyChallengeCreditGrant::showDialog(
            JSON::parse("{ \"reward_type\":\"xp\", \"event_type_id\":\"eventID333\", "
                        "\"credits\":\"1\", \"xp_points\":\"44\", \"vip_points\":\"88\"}"));
    });
    // There may be no current game, so the pointer is tested first. The jackpot list is tested
    // too, because front() on an empty list is undefined.
    const Shared<LobbyGame> game = GameState::game();
    if (game && game->isProgressive && !game->progressiveJackpots.empty()) {
        // The key is copied into the action and placed between quotes in the JSON, so the dialog
        // is opened for the first jackpot of the current game.
        const std::string jackpot = game->progressiveJackpots.front()->keyName;
        showButton("Prog Jackpot", [jackpot] {
            ProgressiveJackpotDialog::showDialog(
                JSON::parse("{ \"credits\":\"1234\", \"jackpot_key\":\"" + jackpot + "\" }"));
        });
    }
    showButton("Mobile XPromo PQN", [] { MobileXPromoDialog::showDialog("pqn"); });
    // Feeds a made-up result to the race's own winner handling instead of opening a dialog
    // directly.
    showButton("Daily Race Win",
        [] { DailyRace::processRaceWinner(JSON::parse("{ \"player_score\":0, \"credits\":1000000 }")); });
}

void DevGUIMenuDialogs::drawPurchases()
{
    // Makes a new Dict for each press, so the two purchase dialogs never share one. The credit
    // amounts are 64-bit and the VIP points a plain int; keep these types when changing the
    // values.
    const auto noCredits = [] {
        return Dict::create(D::BONUS_CREDITS, int64_t{0}, D::TOTAL_CREDITS, int64_t{0}, D::VIP_POINTS, 0);
    };
    {
        const Gui::Row row;
        // Capturing by reference is sound because showButton runs the action before it returns and
        // does not keep it.
        showButton("Buy Confirm", [&] { BuyCreditsConfirmationDialog::showDialog(noCredits()); });
        showButton("Buy Twice", [&] { BuyCreditsTwiceDialog::showDialog(noCredits()); });
        showButton("Invite Accept", [] { FriendInviteAcceptDialog::showDialog("", ""); });
        showButton("Unlock Game", [] {
            // The dialog needs the machine it announces; a catalogue without it has nothing to show.
            if (const Shared<LobbyGame> unlocked = LobbyGame::find("mtm01"))
                GameUnlockedDialog::showDialog(unlocked, LobbyGame::find("plimsett01"));
            else
                logError("Unlock Game: the catalogue has no machine mtm01 to announce.");
        });
    }
    {
        const Gui::Row row;
        showButton("Need Credits", [] { NeedCreditsBRAQDialog::showDialog(); });
        // Looked up at each draw, so the button turns from inert to working as soon as such a
        // dialog is available.
        if (BRAQAction::findOutOfCreditsThreeDialog())
            showButton("Need Credits 3", [] { NeedCreditsMultiDialog::showDialog(); });
        else
            inertButton("No Need Credits 3");
        showButton("Age Gate", [] {
            // The value is stored before the dialog opens and stays set after it closes.
            CustomPlayerData::setValue("show_age_gate", 1);
            AgeGateDialog::showDialog();
        });
        showButton("W2E Collect", [] { WatchToEarnCollectDialog::showDialog(25000); });
    }
    const Gui::Row row;
    // The test uses the same arguments as the dialog call, so the working button appears only when
    // the dialog itself agrees to be shown.
    if (SelectGameUnlockDialog::shouldShowDialog("generic", ""))
        showButton("Select Game Unlock", [] { SelectGameUnlockDialog::showDialog("generic", ""); });
    else
        inertButton("No Select Game Unlock");
    showButton("Jackpot Unlock Game MOTD", [] { JackpotUnlockGameMotd::showDialog(""); });
    showButton("Test Purchases Dialog", [] { TestPurchaseDialog::showDialog(); });
    showButton("Increase Mystery Gift Chance MOTD", [] { IncreaseMysteryGiftChanceMOTD::showDialog(""); });
}

void DevGUIMenuDialogs::drawPromptsAndSweepstakes()
{
    {
        const Gui::Row row;
        // The update prompt leaves the panel open.
        if (Gui::button("Software Update"))
            SoftwareUpdateDialog::showDialog("");
        // Shows the payout currently held by CreditSweepstakes, read when the button is pressed.
        showButton(
            "Credit Sweepstakes Win", [] { CreditSweepstakesWinner::showDialog(CreditSweepstakes::payout, -1); });
        showButton("Credit Sweepstakes Lose", [] { CreditSweepstakesLoser::showDialog({}); });
        showButton("Credit Sweepstakes MOTD", [] { CreditSweepstakesMOTD::showDialog(""); });
    }
    showButton("Rainy Day Buy", [] { RainyDayBuyDialog::showDialog(); });
    // Drawn only while there is a current game, as pay tables belong to a machine.
    if (GameState::game())
        showButton("Paytables", [] { PaytablesDialog::showDialog(false); });
    showButton("Buy Progressive Win", [] { BuyCreditsProgressiveWinDialog::showDialog(1000000); });
}

void DevGUIMenuDialogs::drawLinkedVIP()
{
    {
        const Gui::Row row;
        // Goes through the network state check first, unlike its neighbours, which open their
        // dialogs directly.
        showButton("Linked VIP Status", [] { LinkedVipStatusDialog::checkNetworkStateAndShowDialog(); });
        showButton("Linked VIP Connect", [] { LinkedVipConnectDialog::showDialog(false); });
        showButton("Linked VIP Program", [] { LinkedVipProgramDialog::showDialog(""); });
    }
    {
        const Gui::Row row;
        showButton("Linked VIP Pending", [] { LinkedVIPPendingDialog::showDialog(nullptr); });
        showButton("Linked VIP Congrats", [] { LinkedVIPCongrats::showDialog(nullptr, "", ""); });
        showButton("Incentive PN Dialog", [] { EnablePNPromptDialog::showDialog(); });
    }
    const Gui::Row row;
    showButton("Incentive PN Dialog deep linked", [] { EnablePNPromptDeepLinkedDialog::showDialog(); });
    showButton("Credit Rewards Dialog (Incentivized)", [] { CreditRewardDialog::showDialog(2000); });
    // The button call comes first so that it is drawn in all cases. A press has an effect only if
    // there is a sneak preview game with an active lobby option; otherwise the panel simply stays
    // open.
    if (Gui::button("Sneak Preview MOTD Test") && LobbyGame::sneakPreviewGame
        && LobbyOption::activeGameOption(LobbyGame::sneakPreviewGame)) {
        SneakPreviewMOTD::showDialog("");
        DevGUI::setIsActive(false);
    }
    showButton("VIP Phone Collect Reward",
        [] { VIPPhoneCollectRewardDialog::showDialog(JSON::parse("{ \"coin_amt\":5000000 }")); });
}

void DevGUIMenuDialogs::drawPathToRiches()
{
    // Each action is made on its first press and kept for the rest of the run.
    static std::optional<showDialogDelegate> progress, complete, wheel, over, board, motd, won;
    // Ties a button to its slot. The action passed in is moved to the slot on the first press and
    // ignored later, so an action that captured values would keep those of the first press. The
    // ones below capture nothing and look up their data when they run.
    const auto button = [](const std::string& label, std::optional<showDialogDelegate>& slot, showDialogDelegate make) {
        if (!Gui::button(label))
            return;
        if (!slot)
            slot = std::move(make);
        // The slot is filled by now, so the dereference is valid. Whether the dialog opens is
        // decided in showPTRDialog.
        showPTRDialog(*slot);
    };
    {
        const Gui::Row row;
        // Passes the current node only to players in the experiment; the others get a null node,
        // as the completed variant below does.
        button("PTR Challenge Progress", progress, [] {
            const Shared<PTRNodeInfo> node =
                ExperimentWrapper::PathToRichesQuest::isInExperiment() ? PathToRiches::getCurrentNodeInfo() : nullptr;
            PTRChallengeProgressDialog::showDialog(node, false, false);
        });
        button("PTR Challenge Progress Complete", complete,
            [] { PTRChallengeProgressDialog::showDialog(nullptr, true, false); });
        button("PTR Final Wheel Dialog", wheel, [] { PTRWheelDialog::showDialog(true); });
    }
    {
        const Gui::Row row;
        button("PTR Challenge Over", over, [] { PTRChallengeOverDialog::showDialog(); });
        button("PTR Game Board", board, [] { PTRGameBoardDialog::showDialog(nullptr, false, false); });
        button("PTR MOTD", motd, [] { PathToRichesMOTD::showDialog("", true); });
    }
    // Stands outside the rows above and so gets a line to itself.
    button("PTR You Won!", won, [] { PTRYouWonDialog::showDialog(nullptr); });
}

void DevGUIMenuDialogs::drawLikelyToLapse()
{
    const Gui::Row row;
    // The true passed to each of these four dialogs is a fixed argument of the page; no campaign
    // state is consulted here.
    showButton("LTL Progress Dialog", [] { LTLDialogProgress::showDialog(true, true); });
    showButton("LTL Over Dialog", [] { LTLDialogOver::showDialog(true); });
    showButton("LTL Complete Dialog", [] { LTLDialogComplete::showDialog(nullptr, true); });
    showButton("LTL Intro Dialog", [] { LTLDialogIntro::showDialog(true); });
}

// Edits the static animation settings of Dialog in place. Each control receives the current value
// and returns either that or the new choice, so assigning the result at every draw changes nothing
// until the tester acts.
void DevGUIMenuDialogAnimations::drawGuts()
{
    {
        const Gui::Row row;
        const float most = std::numeric_limits<float>::max();
        // Times move in steps of 0.05 and cannot go below 0; there is no practical upper limit.
        Dialog::animInTime = floatInputField("Anim In Time", formatText("{0}", Dialog::animInTime), 0.05f, 0, most);
        Dialog::animOutTime = floatInputField("Anim Out Time", formatText("{0}", Dialog::animOutTime), 0.05f, 0, most);
    }
    Dialog::animInPos = drawPositionButtons("Slide In From...", Dialog::animInPos);
    Dialog::animInScale = drawScaleButtons("Scale In From...", Dialog::animInScale);
    Dialog::animInEase = drawEaseButtons("Anim In Ease Type...", Dialog::animInEase);
    Dialog::animOutPos = drawPositionButtons("Slide Out To...", Dialog::animOutPos);
    Dialog::animOutScale = drawScaleButtons("Scale Out To...", Dialog::animOutScale);
    Dialog::animOutEase = drawEaseButtons("Anim Out Ease Type...", Dialog::animOutEase);
}

// Uses a greyed button as a heading. The Enabled object switches input off for what is drawn while
// it lives, so it must be created before the button, and it ends with the method.
void DevGUIMenuDialogAnimations::drawHeader(const std::string& title)
{
    const Gui::Row row;
    const Gui::Enabled disabled(false);
    Gui::button(title, {.color = Color{0.5f, 0.5f, 0.5f, 1}});
}

// This wrapper and the next two only fix the enum type; the drawing is shared in
// drawChoiceButtons.
Dialog::AnimPos DevGUIMenuDialogAnimations::drawPositionButtons(const std::string& title, Dialog::AnimPos current)
{
    return drawChoiceButtons(title, current);
}

Dialog::AnimScale DevGUIMenuDialogAnimations::drawScaleButtons(const std::string& title, Dialog::AnimScale current)
{
    return drawChoiceButtons(title, current);
}

Dialog::AnimEase DevGUIMenuDialogAnimations::drawEaseButtons(const std::string& title, Dialog::AnimEase current)
{
    return drawChoiceButtons(title, current);
}

// Draws one button per enum value and returns the pressed one, or current if none was pressed. The
// enum must run from 0 without gaps and end with COUNT: a COUNT of 4 gives buttons for 0 to 3. The
// definition is in this source file, so the template can be instantiated only here.
template <typename E>
E DevGUIMenuDialogAnimations::drawChoiceButtons(const std::string& title, E current)
{
    drawHeader(title);
    E chosen = current;
    {
        const Gui::Row row;
        for (int i = 0; i < static_cast<int>(E::COUNT); ++i) {
            const auto value = static_cast<E>(i);
            // The tint compares with current, not chosen, so a new choice is highlighted from the
            // next draw on. An empty optional leaves the button its normal colour.
            const std::optional<Color> tint = value == current ? std::optional(selectedButtonColor) : std::nullopt;
            if (Gui::button(enumName(value), {.color = tint}))
                chosen = value;
        }
    }
    // Sets this group apart from the heading of the next one.
    Gui::space(20);
    return chosen;
}

} // namespace casino
