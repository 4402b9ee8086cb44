/*
 * Takes a subscription through its life: the offer in the center, the purchase, the daily claims,
 * the automatic collection, the free-spin surprise, the lapse and the notices that ask for a
 * renewal. The fixture reaches the lobby first, and its helpers work by taps, so most of them
 * expect a certain dialog to be open. The benefits are read from SubscriptionManager's static
 * event table. The client credits coins on its own, so tests that move money compare its balance
 * with the server's.
 */
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/data/UncollectedPrizes.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/inbox/InboxItem.h"
#include "features/promotions/DoSomething.h"
#include "platform/base/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/Sounds.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "store/NewEconomyManager.h"
#include "store/sales/SubscriptionEventCenterDialog.h"
#include "store/sales/SubscriptionMOTD.h"
#include "store/sales/SubscriptionManager.h"
#include "tests/support/DailyBonusGuide.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace casino {
namespace {

constexpr int64_t SECONDS_PER_DAY = 86'400;
// What the purchase itself credits; the daily coins below come on top of it and have to be
// claimed.
constexpr int64_t PACKAGE_CREDITS = 260'000;
constexpr int64_t COIN_DRIP = 50'000;

/// The stand-in sells a 30-day subscription as its ten-dollar coin package, bought from the subscription center.
class SubscriptionTest : public GameTest {
public:
    SubscriptionTest()
    {
        startToLobby();
        closeDialogs();
    }

    static int64_t clientCredits() { return SlotsPlayer::instance()->credits->amount; }

    void openCenter()
    {
        tap("Right/Club");
        waitFor("the subscription center", [] { return Dialog::currentTypeKey() == "subscription_center"; });
        seconds(1);
    }

    /// Subscribes by taps, through the store's sheet, and ends in the center with its benefits revealed.
    void subscribe()
    {
        openCenter();
        tap("Sizer/NonSubscriber/Buy");
        waitFor("the store's sheet", [] { return isShown("Sheet/Buy"); });
        // While the store's sheet is open, the pending purchase must name the subscription,
        // although it is sold as a coin package.
        EXPECT_EQ(NewEconomyManager::purchase.purchaseTransactionPending, "Jax Trelle-Boost");
        tap("Sheet/Buy");
        waitFor("the thank-you panel", [] { return isShown("Sizer/ThankYou/Continue"); });
        seconds(2);
        screenshot("subscription_thank_you.png");
        tap("Sizer/ThankYou/Continue");
        // Leaves time for the benefits to be revealed, since callers tap their buttons straight
        // afterwards.
        seconds(5);
    }

    /// The first subscription makes the player a VIP member, whose level-up follows the center.
    void waitForTheCenterToClose()
    {
        // Waits for the center to be gone, not for an empty screen: another dialog may follow at
        // once, and closeDialogs then clears it.
        waitFor("the center to close", [] { return Dialog::currentTypeKey() != "subscription_center"; });
        closeDialogs();
    }

    /// Turns on the auto-collect in the open center, closes it, and waits a day for the bonus to collect itself.
    void collectAutomaticallyADayLater()
    {
        // The center must be open with its benefits revealed, as subscribe leaves it.
        tap("AutoCollect/Active/Collect");
        waitFor("the auto-collect to run",
            [] { return SubscriptionManager::getEventByType(SubscriptionEvent::Type::AUTO_COLLECT)->isActive(); });
        tap("Sizer/Close");
        waitForTheCenterToClose();
        passTime(SECONDS_PER_DAY);
        waitFor("the automatic collection", [] {
            return SubscriptionManager::getEventByType(SubscriptionEvent::Type::AUTO_COLLECT)->numAutoCollectsUsed >= 1;
        });
    }

    /// Moves the game's clock and the server's together.
    void passTime(int64_t duration)
    {
        // Were one clock moved alone, client and server would disagree on whether a day had passed
        // or the subscription had run out. The pause lets the game act on the new time.
        server.advanceClock(duration);
        clock.advance(static_cast<double>(duration));
        seconds(2);
    }
};

TEST_F(SubscriptionTest, APlayerWhoDoesNotSubscribeSeesWhatTheSubscriptionBrings)
{
    EXPECT_FALSE(SubscriptionManager::isUserSubscriptionActive());
    EXPECT_EQ(SubscriptionManager::eventDict.count(), 4);
    EXPECT_EQ(SubscriptionManager::subscriptionCoinPackage, "coins_10");
    EXPECT_FALSE(SubscriptionManager::hasLapsedRecently());
    openCenter();
    screenshot("subscription_center_offer.png");
    EXPECT_TRUE(showsText("Join for $9.99"));
    EXPECT_TRUE(showsText("Claim 50,000 coins every day."));
    EXPECT_FALSE(isShown("CoinDrip/Active/Collect"));
    tap("Sizer/Close");
    waitForTheCenterToClose();
}

TEST_F(SubscriptionTest, ASubscriberClaimsTheDailyCoinsAndTheBalancesAgree)
{
    const int64_t before = server.credits();
    subscribe();
    EXPECT_TRUE(SubscriptionManager::isUserSubscriptionActive());
    EXPECT_EQ(server.credits(), before + PACKAGE_CREDITS);
    EXPECT_EQ(clientCredits(), server.credits());
    // The purchase's VIP points are added once, as the server adds them.
    int serverPoints = 0;
    // Reads the points from the server's own record, so that the client's sum is compared with a
    // source it cannot have changed. Points added twice by the client would show as 2,000 against
    // 1,000.
    server.withPlayer([&](standin::Player& player) { serverPoints = player.record.get("vip_points").asInt(); });
    EXPECT_EQ(serverPoints, 1000);
    EXPECT_EQ(SlotsPlayer::instance()->vipPoints, serverPoints);
    screenshot("subscription_center_benefits.png");
    EXPECT_TRUE(SubscriptionManager::getEventByType(SubscriptionEvent::Type::COIN_DRIP)->canCollect());

    tap("CoinDrip/Active/Collect");
    // The flag drops when the reply has come, so the balances below are not compared while the
    // claim is under way.
    waitFor("the claim's reply",
        [] { return !SubscriptionManager::getEventByType(SubscriptionEvent::Type::COIN_DRIP)->isAwaitingClaim; });
    seconds(3);
    screenshot("subscription_coin_drip_claimed.png");
    // 260,000 from the package and 50,000 from the claim put the server 310,000 above the start.
    EXPECT_EQ(server.credits(), before + PACKAGE_CREDITS + COIN_DRIP);
    EXPECT_EQ(clientCredits(), server.credits());
    EXPECT_FALSE(SubscriptionManager::getEventByType(SubscriptionEvent::Type::COIN_DRIP)->canCollect());
    EXPECT_TRUE(showsText("READY IN"));

    // Closing after the purchase points at the club button behind a shroud, which a tap takes away.
    tap("Sizer/Close");
    waitForTheCenterToClose();
    seconds(1);
    screenshot("subscription_pointer.png");
    EXPECT_TRUE(isShown("Right/Club/Pointer"));

    // A new day brings the coins again, and a restart keeps the subscription.
    passTime(SECONDS_PER_DAY + 60);
    // The clock was moved a minute past the full day, so the claim does not hang on the exact
    // second at which the coins return.
    restart();
    closeDialogs();
    EXPECT_TRUE(SubscriptionManager::isUserSubscriptionActive());
    EXPECT_TRUE(SubscriptionManager::getEventByType(SubscriptionEvent::Type::COIN_DRIP)->canCollect());
    EXPECT_EQ(clientCredits(), server.credits());
}

// The server has booked a level's credits that the player is still to collect when the subscription is bought: the
// purchase adds its own coins and leaves the level to its collect, where it paid the level a second time.
TEST_F(SubscriptionTest, APrizeStillToCollectIsPaidOnceByItsCollect)
{
    constexpr int64_t LEVEL_CREDITS = 2'000;
    // The server has the 2,000 in its balance at once, while the client merely books them as owed.
    // From here the two balances differ on purpose.
    server.withPlayer([&](standin::Player& player) { player.addCredits(LEVEL_CREDITS); });
    CreditLedger::book(LEVEL_CREDITS, PrizeSource::LevelUp, "LEVEL UP");
    const int64_t before = clientCredits();
    subscribe();
    EXPECT_EQ(clientCredits(), before + PACKAGE_CREDITS);
    // The purchase must not close the gap: the client stays 2,000 behind until the prize is
    // collected. Taking over the server's balance here would pay the level now, and its collect
    // would pay it again.
    EXPECT_EQ(clientCredits(), server.credits() - LEVEL_CREDITS);

    // Pays what was booked, after which the client, the server and the ledger's expected balance
    // all agree.
    SlotsPlayer::instance()->credits->collect(LEVEL_CREDITS, PrizeSource::LevelUp, "level up");
    EXPECT_EQ(clientCredits(), server.credits());
    EXPECT_EQ(clientCredits(), CreditLedger::expected());
}

TEST_F(SubscriptionTest, TwoClaimsSentTogetherEachGetTheirReply)
{
    subscribe();
    const int64_t before = server.credits();
    // The second tap follows without waiting for the first reply, so two claims are under way
    // together and each reply has to find its own benefit.
    tap("AutoCollect/Active/Collect");
    tap("CoinDrip/Active/Collect");
    // True while a benefit still waits for its reply. Looking at the whole table keeps the test
    // from moving on after the first of the two.
    const auto awaiting = [] {
        for (const auto& [type, event] : SubscriptionManager::eventDict) {
            if (event->isAwaitingClaim)
                return true;
        }
        return false;
    };
    waitFor("both replies", [&] { return !awaiting(); });
    seconds(3);
    EXPECT_TRUE(SubscriptionManager::getEventByType(SubscriptionEvent::Type::AUTO_COLLECT)->isActive());
    // The daily bonus was ready, so starting the auto-collect collected it at once.
    EXPECT_EQ(SubscriptionManager::getEventByType(SubscriptionEvent::Type::AUTO_COLLECT)->numAutoCollectsUsed, 1);
    // A lower bound, as the daily bonus collected on the way adds to the 50,000.
    EXPECT_GT(server.credits(), before + COIN_DRIP);
    EXPECT_EQ(clientCredits(), server.credits());

    // On the wire a claim names its benefit and nothing else.
    const List<DataNode> actions = server.received("action");
    // Finds the first claim sent, which is the auto-collect because it was tapped first.
    const auto claim = std::find_if(actions.begin(), actions.end(),
        [](const DataNode& action) { return action["type"].asString() == "subscriptions_benefit_activate"; });
    ASSERT_NE(claim, actions.end());
    EXPECT_EQ(claim->size(), 3) << claim->toText();
    EXPECT_EQ((*claim)["benefit_type"].asString(), "auto_collect");
}

TEST_F(SubscriptionTest, DailyCoinsWhoseReplyComesAfterTheCenterClosedAreStillCredited)
{
    subscribe();
    const int64_t before = server.credits();
    tap("Sizer/Close");
    waitForTheCenterToClose();
    // The button went with the center, so the claim is made directly. The credit must therefore
    // not depend on the dialog being there to receive the reply.
    SubscriptionManager::getEventByType(SubscriptionEvent::Type::COIN_DRIP)->claimItem();
    seconds(3);
    EXPECT_EQ(server.credits(), before + COIN_DRIP);
    EXPECT_EQ(clientCredits(), server.credits());
}

TEST_F(SubscriptionTest, TheSubscriptionLapsesWithTheClockAndRenewalIsOffered)
{
    subscribe();
    tap("Sizer/Close");
    waitForTheCenterToClose();
    // Kept now, because the lapse sets this stamp to 0 and the test still has to compare the old
    // end.
    const int endsAt = SubscriptionManager::subscriptionEndTimeStamp;
    // A lapsed player has no benefits, and the look-ups that still ask for one say so.
    allowError("NOT FOUND");

    // Of the 30 days four are left, which counts as lapsing soon. The next step passes the end by
    // a minute.
    passTime(26 * SECONDS_PER_DAY);
    EXPECT_TRUE(SubscriptionManager::isLapsingSoon());
    passTime(4 * SECONDS_PER_DAY + 60);
    EXPECT_FALSE(SubscriptionManager::isSubscriber());
    EXPECT_EQ(SubscriptionManager::subscriptionEndTimeStamp, 0);
    EXPECT_TRUE(SubscriptionManager::eventDict.empty());
    EXPECT_TRUE(SubscriptionManager::hasLapsedRecently());
    // The timer keeps the old end after the stamp is cleared, so the moment of the lapse is still
    // known.
    EXPECT_EQ(SubscriptionManager::subscriptionTime->endTimestamp, endsAt);

    closeDialogs();
    openCenter();
    screenshot("subscription_center_renewal.png");
    EXPECT_TRUE(showsText("Join for $9.99"));
    tap("Sizer/Close");

    // The server agrees at the next login, and the lapse is then older than this session.
    restart();
    closeDialogs();
    EXPECT_FALSE(SubscriptionManager::isSubscriber());
    // Survives the new login, which tells a former subscriber from a player who never joined.
    EXPECT_TRUE(SubscriptionManager::wasEverSubscriber);
}

TEST_F(SubscriptionTest, AnActiveAutoCollectCollectsTheDailyBonusWhenItIsReady)
{
    subscribe();
    collectAutomaticallyADayLater();
    seconds(2);
    EXPECT_EQ(clientCredits(), server.credits());
}

TEST_F(SubscriptionTest, AFirstBonusCollectedAutomaticallyLeavesTheLobbyNoGuideToCollectIt)
{
    subscribe();
    collectAutomaticallyADayLater();
    closeDialogs();
    // Hands the check to the shared guide helper. The automatic collection has to come before it,
    // or the guide would rightly have a bonus to point at.
    expectNoDailyBonusGuideAfterASpin(*this);
}

TEST_F(SubscriptionTest, ASubscriberOpeningTheCenterInTheLobbyIsSurprisedWithFreeSpinsAndPlaysThem)
{
    subscribe();
    tap("Sizer/Close");
    waitForTheCenterToClose();
    seconds(2);
    openCenter();
    // While the surprise is on its way the center shows neither its close button nor its rows of
    // benefits.
    EXPECT_FALSE(isShown("Sizer/Close"));
    EXPECT_FALSE(isShown("Sizer/Rows/CoinDrip"));
    waitFor("the surprise", [] { return isShown("Sizer/Surprise/Collect"); });
    seconds(1);
    screenshot("subscription_surprise.png");
    // Held for the whole test, so the same event can be asked again once the free spins have
    // begun.
    const Shared<SubscriptionEvent> surprise = SubscriptionManager::getEventByType(SubscriptionEvent::Type::FREE_SPINS);
    EXPECT_TRUE(surprise->canCollect());
    EXPECT_EQ(surprise->gameKey, "orchard01");

    const int64_t before = server.credits();
    ASSERT_EQ(clientCredits(), before);
    tap("Sizer/Surprise/Collect");
    waitFor("the surprise's free spins",
        [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    EXPECT_TRUE(surprise->isActive());
    EXPECT_EQ(GameState::giftedBonus()->slotsGameKey, "orchard01");
    seconds(6);
    screenshot("subscription_surprise_free_spins.png");
    // The free spins have to play to their end first, hence the much longer limit.
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    seconds(3);
    screenshot("subscription_surprise_summary.png");
    // The amount is shown with separators, which have to go before it can be read as a number:
    // "1,250,000" becomes 1250000.
    const int64_t summarised = parseLong(replaceAll(textOf("Sizer/Total/Amount"), ",", ""));
    tap("Sizer/Collect");

    waitFor("the way back to the lobby",
        [] { return !GameState::giftedBonus() && Scenes::currentName() == Glb::LOBBY_SCENE && !Loading::isLoading(); });
    // Exchanges the waiting actions with the server before the balances are compared.
    exchangeBatch();
    EXPECT_EQ(server.credits(), before + summarised) << "The summary shows what the server paid.";
    EXPECT_EQ(clientCredits(), server.credits());
    // A balance that was put right later would also match in the end, so the log is searched for
    // corrections, which are entered in red.
    for (const auto& change : PlayerResource::changeLog)
        EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;

    // The spins are had once, and the lobby goes on as before: a machine opens and spins.
    closeDialogs();
    seconds(1);
    screenshot("subscription_surprise_back_in_the_lobby.png");
    EXPECT_FALSE(SubscriptionManager::getEventByType(SubscriptionEvent::Type::FREE_SPINS)->canCollect());
    openMachine("orchard01");
    tap("Go/Spin");
    waitFor("the spin", [] { return !SlotBaseGame::instance()->isGameBusy(); });
    exchangeBatch();
    EXPECT_EQ(clientCredits(), server.credits());
}

} // namespace
} // namespace casino

namespace casino {
namespace {

/// The same screens on a squarer display.
/// Whether the sound has been played since the sounds were last cleared.
bool hasPlayed(const std::string& key)
{
    const List<std::string>& played = Sounds::instance().played();
    // Looks for the key within the clip's name, so a clip whose name has more around the key
    // matches too.
    return std::ranges::any_of(played, [&](const std::string& clip) { return containsText(clip, key); });
}

// Takes no arguments, so it can be handed to waitFor as it is. It also waits for the animation to
// end.
bool isNoticeShowing()
{
    return Dialog::currentTypeKey() == SubscriptionMOTD::DIALOG_TYPE && !Dialog::isAnimating();
}

TEST_F(SubscriptionTest, TheAnnouncementForANonSubscriberLeadsToTheCenterAndBadgesTheClubButton)
{
    // Forgets the sounds played so far, or one from the start of the game could pass for the
    // notice's own.
    Sounds::instance().clearPlayed();
    // Each announcement comes as a return's one prompt, the start having shown its own.
    ToDoList::beginArrival();
    DoSomething::now("subscription");
    waitFor("the notice", isNoticeShowing);
    EXPECT_EQ(textOf("Sizer/Go/Label"), "Learn More");
    EXPECT_TRUE(isShown("Sizer/Normal"));
    EXPECT_FALSE(isShown("Sizer/Lapsing"));
    EXPECT_EQ(textOf("Sizer/Normal/CoinDrip/Text"), "GET 50,000 COINS DAILY");
    EXPECT_TRUE(hasPlayed(SubscriptionMOTD::NORMAL_MOTD_OPEN_SOUND));
    screenshot("subscription_motd_announcement_16x9.png");
    Screen::setSize({1024, 768});
    seconds(1);
    screenshot("subscription_motd_announcement_4x3.png");
    Screen::setSize({1280, 720});
    seconds(1);
    EXPECT_FALSE(isShown("Right/Club/Badge/Count"));
    tap("Sizer/Close");
    waitFor("the notice to close", [] { return !Dialog::isShowing(); });
    // Closing the announcement without following it leaves a 1 on the club button, which had no
    // count before.
    EXPECT_EQ(textOf("Right/Club/Badge/Count"), "1");

    ToDoList::beginArrival();
    DoSomething::now("subscription");
    waitFor("the notice", isNoticeShowing);
    tap("Sizer/Go");
    waitFor("the center", [] { return Dialog::currentTypeKey() == "subscription_center"; });
    tap("Sizer/Close");
}

TEST_F(SubscriptionTest, TheRenewalOffersFollowTheLapseWithTheirCaptionsAndSounds)
{
    subscribe();
    tap("Sizer/Close");
    waitForTheCenterToClose();
    allowError("NOT FOUND");
    struct Case {
        int64_t wait;
        const char* sound;
        const char* bottom;
        const char* screenshot;
    };
    // The cases share one subscription and must keep this order. After 26 of the 30 days the first
    // notice warns of the end; 4 days and a minute more bring the second past it.
    for (const Case& expected : {Case{26 * SECONDS_PER_DAY, SubscriptionMOTD::RENEW_MOTD_OPEN_SOUND,
                                     "Your benefits run out in ", "subscription_motd_lapsing.png"},
             Case{4 * SECONDS_PER_DAY + 60, SubscriptionMOTD::SUBSCRIPTION_ENDED_SOUND,
                 "Your club benefits have cooled off.", "subscription_motd_lapsed.png"}}) {
        passTime(expected.wait);
        closeDialogs();
        Sounds::instance().clearPlayed();
        ToDoList::beginArrival();
        SubscriptionMOTD::showDialog("subscriptions_lapsing_motd");
        waitFor("the notice", isNoticeShowing);
        EXPECT_EQ(textOf("Sizer/Go/Label"), "Renew for $9.99");
        EXPECT_TRUE(containsText(textOf("Sizer/Bottom"), expected.bottom)) << textOf("Sizer/Bottom");
        EXPECT_TRUE(isShown("Sizer/Lapsing"));
        EXPECT_TRUE(hasPlayed(expected.sound)) << expected.sound;
        screenshot(expected.screenshot);
        // A hidden badge is read as an empty text, so the comparison after closing also notices a
        // badge that has newly appeared or vanished.
        const std::string badge = isShown("Right/Club/Badge/Count") ? textOf("Right/Club/Badge/Count") : "";
        pressKey(KeyCode::Escape);
        waitFor("the notice to close", [] { return !Dialog::isShowing(); });
        EXPECT_EQ(isShown("Right/Club/Badge/Count") ? textOf("Right/Club/Badge/Count") : "", badge)
            << "A renewal leaves the badge alone.";
    }
}

// Has a fixture of its own because SubscriptionTest starts the game in its constructor, before a
// test could choose the screen's size.
class SubscriptionSquareScreenTest : public GameTest {};

TEST_F(SubscriptionSquareScreenTest, TheCenterFitsAFourByThreeScreen)
{
    // Set before the start, so that the lobby and the center are laid out for this shape from the
    // beginning instead of being adjusted to it.
    Screen::setSize({1024, 768});
    startToLobby();
    closeDialogs();
    tap("Right/Club");
    waitFor("the subscription center", [] { return Dialog::currentTypeKey() == "subscription_center"; });
    seconds(1);
    screenshot("subscription_center_offer_1024x768.png");
    tap("Sizer/NonSubscriber/Buy");
    tap("Sheet/Buy");
    waitFor("the thank-you panel", [] { return isShown("Sizer/ThankYou/Continue"); });
    tap("Sizer/ThankYou/Continue");
    seconds(5);
    screenshot("subscription_center_benefits_1024x768.png");
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

} // namespace
} // namespace casino
