/*
 * Plays the game from the login to the purchases through taps, keys and waits, and brings it back
 * to the lobby from whatever state a test has left it in. playVisit runs the steps of a visit in a
 * fixed order, while getBackToLobby looks at what is on the screen and picks the next move from
 * that. expectPlayableWithServersBalance builds on it to show that the game still plays and agrees
 * with the server. From the constructor to the destructor a log listener counts exceptions, and
 * any that it counted fail the test at the end.
 */
#include "tests/support/WholeGameTest.h"

#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/inbox/InboxItem.h"
#include "features/races/DailyRace.h"
#include "lobby/MainLobby.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/device/StoreSheet.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/InAppPurchasePackage.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/iap/Transaction.h"
#include "sdk/tasks/QTaskExtensions.h"
#include "store/charms/Charm.h"
#include "store/vip/VIPLobby.h"
#include "tests/support/DialogPlayers.h"

#include <cstdlib>

namespace casino {

namespace {

constexpr const char* product = "example.luckyreels.coins_5";

std::shared_ptr<iap::IInAppPurchase> store()
{
    return iap::InAppPurchasePackage::instance()->InAppPurchase();
}

} // namespace

namespace {

bool isInLobby()
{
    // The scene may already be the lobby's while the loading is still going on, so both are asked.
    return Scenes::currentName() == Glb::LOBBY_SCENE && !Loading::isLoading();
}

} // namespace

std::string WholeGameTest::firstBonusOf(const std::string& key)
{
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    const DataNode& bonus = record->get("bonuses").items().at(0);
    // A bonus without a name goes by its type.
    return bonus["name"].asString(bonus["type"].asString());
}

WholeGameTest::WholeGameTest()
    : GameTest(Tables::Live)
    , m_faults([this](LogLevel level, const std::string& message) { noteLogged(level, message); })
{
    allowError("");
    LogOutput::addListener(m_faults);
}

WholeGameTest::~WholeGameTest()
{
    // The listener writes to this object's members, so it is removed before they are destroyed.
    LogOutput::removeListener(m_faults);
    // Checked here rather than in the tests, so that a fault at any time in a test's body fails
    // it, even if the game went on as if nothing had happened.
    EXPECT_EQ(m_caughtFaults, 0) << "The first caught fault: " << m_firstCaughtFault;
}

bool WholeGameTest::isLongRun()
{
    const char* asked = std::getenv("CASINO_WHOLE");
    // The variable may be unset, and a string view must not be made from null, so the pointer is
    // tested first.
    return asked && std::string_view(asked) == "long";
}

void WholeGameTest::noteLogged(LogLevel level, const std::string& message)
{
    // Other levels are not counted. The count is read before it goes up, so the first exception
    // sees 0 and leaves its message, and later ones just add to the count.
    if (level == LogLevel::Exception && m_caughtFaults++ == 0)
        m_firstCaughtFault = message;
}

void WholeGameTest::useNewDevice()
{
    // The engine is stopped before its folder is taken away, and the new folder is set before the
    // restart, so that the next start finds nothing stored.
    stopEngine();
    Files::removeFolder(options.storageFolder);
    options.storageFolder = Files::makeTemporaryFolder().value();
    restartEngine();
}

DataNode WholeGameTest::visitTables()
{
    // The quest ends 30 * 86400 = 2592000 seconds, thirty days, after unixStart, so the hour that
    // claimDailyRace adds to the server's clock does not end it. That date depends on the test's
    // start, which is why it is joined on as text.
    return DataNode::parse(R"({"settings": {"levels": {"max_level": 1},
        "race_to_riches": {"spins_per_token": 1, "data": {"rewards": [
            {"milestone": 1, "quest_reward_type": "mystery_gift", "quest_reward_paytable": ""},
            {"milestone": 2, "quest_reward_type": "coin_reward", "quest_reward_paytable": "rtr_payout"},
            {"milestone": 3, "quest_reward_type": "avg_wager_reward", "quest_reward_paytable": "rtr_coins"},
            {"milestone": 4, "quest_reward_type": "coin_reward", "quest_reward_paytable": "rtr_payout"},
            {"milestone": 5, "quest_reward_type": "avg_wager_reward", "quest_reward_paytable": "rtr_coins"},
            {"milestone": 6, "quest_reward_type": "coin_reward", "quest_reward_paytable": "rtr_payout"},
            {"milestone": 7, "quest_reward_type": "avg_wager_reward", "quest_reward_paytable": "rtr_coins"},
            {"milestone": 8, "quest_reward_type": "coin_reward", "quest_reward_paytable": "rtr_payout"},
            {"milestone": 9, "quest_reward_type": "avg_wager_reward", "quest_reward_paytable": "rtr_coins"},
            {"milestone": 10, "quest_reward_type": "coin_reward", "quest_reward_paytable": "rtr_payout"}]}},
        "daily_race": {"enabled": true, "seconds": 3600, "prize_base": 100000, "prize_percent": 10,
            "friend_scores": [3000, 2000, 1000, 500, 0, 0, 0]}},
        "login": {"exp_variants": {"mvlm_quest_race_to_riches": {"variant": 2}}},
        "live_data": {"QUESTS_CURRENT_ACTIVE_QUEST": "race_to_riches", "QUESTS_DYNAMIC_THEME": "vault",
            "QUESTS_ACTIVE_QUEST_START_DATE": 1, "QUESTS_ACTIVE_QUEST_END_DATE": )"
        + std::to_string(static_cast<int64_t>(unixStart) + 30 * 86400) + "}}");
}

void WholeGameTest::playVisit()
{
    // The order matters: the VIP room is entered from the lobby's bar, so it comes before the
    // machine is opened, and the daily race is claimed after the spins that win it.
    startToLobby();
    closeDialogs();
    visitVipRoom();
    activateHeldCharm();
    openMachine(machine);
    waitUntilIdle();
    // The first stop of the race holds the mystery gift, whose dialog the harness plays through.
    for (int spins = 0; spins < 3; ++spins) {
        server.force(machine, "loss");
        spin();
    }
    server.force(machine, firstBonusOf(machine));
    spin();
    spin();
    claimDailyRace();
    buyCredits();
    buyThroughEconomy();
}

void WholeGameTest::visitVipRoom()
{
    tap("Bottom/Bar/VIP");
    waitFor("the VIP room", [] { return static_cast<bool>(VIPLobby::instance()); });
    seconds(1.5);
    pressKey(KeyCode::Escape);
    // The lobby counts as back only once the VIP room is gone as well.
    waitFor("the lobby", [] { return MainLobby::instance() && !VIPLobby::instance(); });
    closeDialogs();
}

void WholeGameTest::activateHeldCharm()
{
    Shared<InboxItem> held;
    // If several items hold a charm, the last one is taken.
    for (const Shared<InboxItem>& item : InboxItem::all) {
        if (item->charm)
            held = item;
    }
    if (!held)
        throw Fault("No charm is held in the inbox");
    Charm::activatingInboxItem = held;
    RoutineRunner::instance()->StartCoroutine(held->charm->preactivate(held, false));
    // The charm can be active while its wait dialog still shows, so both are waited for before the
    // dialogs are closed.
    waitFor("the charm", [] { return static_cast<bool>(Charm::activeCharm()); });
    waitFor("the wait to close", [] { return !Charm::pleaseWaitDialog; });
    closeDialogs();
}

void WholeGameTest::claimDailyRace()
{
    // A second more than the interval, to leave room for an update at that pace. The same wait
    // follows the move of the clock, so that the end of the race can be noticed.
    seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);
    waitFor("the race", [] { return DailyRace::isUp && DailyRace::cachedRacers.userMember; });
    // The 3600 seconds are the length of the race in visitTables; if that changes, this has to
    // change with it.
    server.advanceClock(3600);
    seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);
    waitForDialog("daily_race_win");
    waitFor("the dialog in place", [] { return !Dialog::isAnimating(); });
    tap("Sizer/Collect");
    waitFor("the prize", [] { return !Dialog::isShowing(); });
}

void WholeGameTest::buyCredits()
{
    closeDialogs();
    waitFor("the store's products", [] {
        // The item is looked up only in a store that is ready, and it counts only once its
        // StoreInfo has come.
        const auto item = store()->IsInitialized() ? store()->PurchasableItemsByProductId().valueOr(product) : nullptr;
        return item && item->StoreInfo;
    });
    std::vector<iap::TransactionPtr> completed;
    // Listening starts before the purchase, so that its completion cannot be missed. The
    // subscription is declared after the list that it fills, so it is also destroyed before it.
    const sdk::Subscription listening = store()->AddOnPurchaseCompleted(
        [&](const iap::TransactionEventArgs& args) { completed.push_back(args.Transaction); });
    // Started without waiting for its end, which cannot come before the Buy button of the store's
    // sheet is tapped below.
    sdk::QTaskExtensions::RunEngineCoroutine(
        store()->Purchase(store()->PurchasableItemsByProductId().valueOr(product)));
    tap("store_sheet/Buy");
    waitFor("the purchase", [&] { return !completed.empty(); });
    // The completed event does not finish the transaction, so that is a step of its own, with two
    // seconds to run.
    sdk::QTaskExtensions::RunEngineCoroutine(store()->FinishTransaction(completed[0]));
    seconds(2);
}

void WholeGameTest::buyThroughEconomy()
{
    closeDialogs();
    buyCoinsThroughEconomy();
    closeDialogs();
    seconds(2);
}

void WholeGameTest::getBackToLobby(double timeLimit)
{
    const double deadline = clock.elapsedSeconds() + timeLimit;
    // Each turn makes a move and then looks at the game afresh, since a tap may lead elsewhere.
    // The order of the cases counts: login, dialog and store sheet come before the machine beneath
    // them. In the game scene, Escape is pressed when the machine is idle; otherwise Stop or the
    // bonus's button is tapped. A dialog that is still animating falls through to the later cases,
    // and when nothing can be tapped the turn just waits.
    while (!(isInLobby() && !Dialog::isShowing())) {
        // The time is looked at between moves, so a long move can overrun the limit before the
        // fault is thrown.
        if (clock.elapsedSeconds() > deadline)
            throw Fault("The game cannot be left for the lobby, in the scene " + Scenes::currentName());
        if (isShown("Login Panel/Guest") && canTap(find("Login Panel/Guest")))
            tap("Login Panel/Guest");
        else if (Dialog::isShowing() && !Dialog::isAnimating()) {
            // A dialog that is played through, such as a mystery gift's pick, is played as a player would to leave.
            const DialogPlayer play = dialogPlayers().valueOr(Dialog::currentTypeKey());
            // A dialog that has no player, or whose player returns false, is closed instead.
            if (!play || !play(*this))
                closeDialogs();
        } else if (platform::StoreSheet::shown())
            pressKey(KeyCode::Escape);
        else if (Scenes::currentName() != Glb::GAME_SCENE)
            seconds(0.5);
        else if (isMachineIdle())
            pressKey(KeyCode::Escape), seconds(1);
        else if (isShown("Stop") && canTap(find("Stop")))
            tap("Stop");
        else if (const Ref<SceneObject> button = bonusButton())
            tap(button);
        else
            seconds(0.5);
    }
}

void WholeGameTest::expectPlayableWithServersBalance()
{
    getBackToLobby();
    openMachine(machine);
    waitUntilIdle();
    // A loss, so that what the server pays after the visit is only what the visit left to pay.
    server.force(machine, "loss");
    spin();
    // The balances are compared after the exchange, as a batch still waiting could make them
    // differ.
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits())
        << "in a spin after " << Time::frameCount() << " frames";
}

} // namespace casino
