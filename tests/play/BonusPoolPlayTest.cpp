/*
 * Plays the bonus pool pick, in which the player taps one of three objects, and checks the money
 * it pays and the pictures it leaves. The first two tests force a feature on the test server,
 * spin, pick and compare the credits gained with the win meter or the share offer; the server
 * chooses the item there, so they repeat rounds until the items they need have come. The dim test
 * forces a spin only to measure the screen. The last three start the component's playBonus
 * themselves with chosen items, which fixes what each object must show.
 */
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusPool.h"
#include "bonus/pools/BonusPoolItem.h"
#include "bonus/pools/GravennaBonusPoolsComponent.h"
#include "bonus/pools/LionBonusPoolsComponent.h"
#include "bonus/pools/LuckyElvesBonusPoolsComponent.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "features/friends/BigWinDialog.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "services/identity/SocialMember.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineVisitTest.h"
#include "tests/support/NetworkLogin.h"

namespace casino {
namespace {

class BonusPoolPlayTest : public MachineVisitTest {
public:
    // The search includes inactive objects because the pick is hidden while it is not being
    // played. Callers assert the result before using it, as a machine may have no such component.
    template <typename Component>
    static Ref<Component> pick()
    {
        return SlotBaseGame::instance()->sceneObject()->componentInChildren<Component>(Include::Inactive);
    }

    // Objects are numbered from 0, so Pick2 is the last of three, and it is also the one that
    // pickTheLastObject taps.
    static bool isPickShown() { return isShown("Bonus Pool/Pick2"); }

    /// Waits for the pool's pick and picks its last object, with a picture of the pick when named; the name of the
    /// item that the server gave.
    std::string pickTheLastObject(const std::string& picture = "")
    {
        waitFor("the pool's pick", [] { return isPickShown(); });
        seconds(0.5);
        if (!picture.empty())
            screenshot(picture + "_pick.png");
        tap("Bonus Pool/Pick2");
        // The name is read from the spin's outcome and not from the screen. It is the first key of
        // the first entry in the first pool's picks: a pool holding "picks": [{"wild": ...}] gives
        // "wild". A spin without pools gives an empty name.
        const Shared<JSON> pools = SlotBaseGame::instance()->outcome->getBonusPools();
        return pools ? pools->getJSON(pools->getKeyList().front())->getJsonArray("picks").front()->getKeyList().front()
                     : "";
    }

    /// Forces the pool, picks the last object and lets the result play; the name of the item picked.
    std::string playForcedPool(const std::string& machine, const std::string& feature, const std::string& picture)
    {
        // Taken before the spin with the bet already subtracted, so the difference at the end is
        // the gross win. With 10,000 credits and a bet of 100 this is 9,900; ending on 10,050
        // means that 150 was won, though the balance rose by only 50.
        const int64_t before = SlotsPlayer::instance()->credits->amount - SpinPanel::betAmount();
        // If the level changes during the round, the meter comparison is left out for that round,
        // but the credit check still runs.
        const int level = SlotsPlayer::instance()->socialMember->experienceLevel;
        server.force(machine, feature);
        tap("Go/Spin");
        const std::string picked = pickTheLastObject(picture);
        // The fixed waits only time the two pictures. The amounts are read after waitUntilIdle,
        // when the rollup has finished.
        seconds(2.5);
        screenshot(picture + "_revealed.png");
        seconds(3);
        screenshot(picture + "_applied.png");
        waitUntilIdle();
        const int64_t won = SlotsPlayer::instance()->credits->amount - before;
        // A level reached on the way pays its own reward beside the spin.
        if (SlotsPlayer::instance()->socialMember->experienceLevel == level)
            EXPECT_EQ(SpinPanel::instance()->winningsAmountLabel->text(), CreditsEconomy::convertCredits(won))
                << "The win meter shows all that the spin and its pick paid, with " << picked;
        expectCreditsAgree();
        return picked;
    }
};

// The payout is checked inside playForcedPool on every round; the test itself only makes sure that
// both kinds of item have been through that check on each machine.
TEST_F(BonusPoolPlayTest, AMultiplierAddsItsDifferenceAndAWildTurnsTheCellsThatTheServerNamed)
{
    for (const auto& [machine, feature] : List<std::pair<std::string, std::string>>{{"hol02", "hol02_presents"},
             {"gravenna01", "gravenna01_caskets"}, {"grandma01", "grandma01_baskets"}, {"ruru02", "ruru02_doors"}}) {
        SCOPED_TRACE(machine);
        // Only the first machine is entered from a fresh start, where the bet is also raised once.
        // The later ones are reached through the lobby in the same session.
        if (SlotBaseGame::instance()) {
            returnToLobby();
            openMachine(machine);
            waitUntilIdle();
        } else {
            enter(machine);
            tap("Bet Up");
        }
        bool sawWild = false;
        bool sawMultiplier = false;
        // The server picks the item, so rounds go on until both kinds have come, twelve at most.
        // Any name other than "wild" counts as the multiplier.
        for (int round = 0; round < 12 && !(sawWild && sawMultiplier); ++round) {
            const std::string picked =
                playForcedPool(machine, feature, "pool_" + machine + "_" + std::to_string(round));
            (picked == "wild" ? sawWild : sawMultiplier) = true;
        }
        EXPECT_TRUE(sawWild && sawMultiplier);
    }
}

TEST_F(BonusPoolPlayTest, TheShareOfferAfterABigWinNamesTheWholeWinOfTheSpin)
{
    // A player signed in through the social network is offered to share a big win.
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
    closeDialogs();
    openMachine("hol02");
    waitUntilIdle();
    tap("Bet Up");

    // A wild from the pool pays the reels again after their own line win has been counted, in a second rollup of
    // the same spin; a plain big win has only the one.
    struct Row {
        // An empty picked means that the forced spin has no pool, so no object is tapped and the
        // empty name matches the row.
        std::string forced;
        std::string picked;
    };
    for (const Row& row : List<Row>{{"hol02_presents", "wild"}, {"big_win", ""}}) {
        SCOPED_TRACE(row.forced);
        bool sawShare = false;
        // A round may bring the other item or no share offer at all, so it is played again, up to
        // thirty times.
        for (int round = 0; round < 30 && !sawShare; ++round) {
            const int64_t before = SlotsPlayer::instance()->credits->amount - SpinPanel::betAmount();
            const int level = SlotsPlayer::instance()->socialMember->experienceLevel;
            server.force("hol02", row.forced);
            tap("Go/Spin");
            const std::string picked = row.picked.empty() ? "" : pickTheLastObject();
            // Waiting for the dialog alone would hang on a round that offers nothing, so an idle
            // machine with no dialog also ends the wait. An open dialog counts only once its
            // animation is over.
            waitFor(
                "the share offer or the next spin",
                [] {
                    return (Dialog::isShowing() && !Dialog::isAnimating()) || (isMachineIdle() && !Dialog::isShowing());
                },
                120);
            // Another kind of dialog may be the one showing; the cast is then null and the round
            // is not counted.
            const Ref<BigWinDialog> share = Dialog::current().as<BigWinDialog>();
            // In the wild row, an offer that follows a multiplier is passed over, since only a
            // wild brings the second rollup.
            if (share && share->input() && picked == row.picked) {
                sawShare = true;
                const int64_t won = SlotsPlayer::instance()->credits->amount - before;
                screenshot("pool_share_" + row.forced + ".png");
                // A level reached on the way pays its own reward beside the spin.
                if (SlotsPlayer::instance()->socialMember->experienceLevel == level)
                    EXPECT_EQ(share->input()->winAmount, won) << "The offer names all that the spin paid";
                EXPECT_EQ(SpinPanel::instance()->winningsAmountLabel->text(),
                    CreditsEconomy::convertCredits(share->input()->winAmount))
                    << "The offer names the win that the meter and the celebration counted up to";
            }
            waitUntilIdle();
            expectCreditsAgree();
        }
        EXPECT_TRUE(sawShare) << "No big win of this kind came in the rounds played";
    }
}

TEST_F(BonusPoolPlayTest, ThePicksDimReachesBothEdgesOfAWideScreen)
{
    Screen::setSize({1600, 900});
    enter("hol02");
    server.force("hol02", "hol02_presents");
    tap("Go/Spin");
    waitFor("the pool's pick", [] { return isPickShown(); });
    const Ref<SceneObject> dim = find("Bonus Pool/Dim");
    // The dim's edges lie at -0.5 and 0.5 in its own space. Each is taken to the world and then to
    // the window, where reaching past the edge is fine: -12 and 1612 pass on a width of 1600,
    // while a left edge at 3 would leave a strip uncovered.
    const Vec3 left = drawnAt(dim, dim->transform()->toWorld({-0.5f, 0, 0}));
    const Vec3 right = drawnAt(dim, dim->transform()->toWorld({0.5f, 0, 0}));
    screenshot("pool_pick_1600x900.png");
    EXPECT_LE(left.x, 0.0f);
    EXPECT_GE(right.x, static_cast<float>(Screen::width()));
}

TEST_F(BonusPoolPlayTest, ThePickedObjectShowsThePickAndTheOthersTheRevealsInOrder)
{
    enter("hol02");
    const Shared<BonusPool> pool = BonusPool::find("hol02_presents");
    ASSERT_TRUE(pool);
    const Ref<LuckyElvesBonusPoolsComponent> presents = pick<LuckyElvesBonusPoolsComponent>();
    ASSERT_TRUE(presents);
    // The routine is started without a spin, so the items are known: "2" is for the object tapped,
    // and "wild" and "4" go to the untapped objects 0 and 1 in that order.
    presents->StartCoroutine(
        presents->playBonus(pool->findItem("2"), {pool->findItem("wild"), pool->findItem("4")}, "M1-4A"));
    // Gives the routine a moment to start before the tap.
    frames(2);
    tap(presents->buttonObjects[2]);
    seconds(3.8);
    screenshot("pool_exact_revealed.png");
    seconds(2);
    EXPECT_EQ(presents->userChoice, 2);
    // The picture shows one more than the item's name: item "2" shows 3x and item "4" shows 5x.
    EXPECT_EQ(presents->presents[2].multiplier->spriteName(), "3x_m");
    // The whole pick is hidden by now, so the picture is asked for its own active flag.
    EXPECT_TRUE(presents->presents[2].multiplier->sceneObject()->isActiveSelf());
    EXPECT_TRUE(presents->presents[0].wild->sceneObject()->isActiveSelf());
    EXPECT_FALSE(presents->presents[0].multiplier->sceneObject()->isActiveSelf());
    EXPECT_EQ(presents->presents[1].multiplier->spriteName(), "5x_m");
    EXPECT_FALSE(presents->presents[1].wild->sceneObject()->isActiveSelf());
    EXPECT_FALSE(presents->sceneObject()->isActive()) << "The pick hides once every object has shown its item.";
}

TEST_F(BonusPoolPlayTest, AnItemThatThePoolLacksLeavesItsObjectEmpty)
{
    enter("gravenna01");
    const Shared<BonusPool> pool = BonusPool::find("gravenna01_caskets");
    const Ref<GravennaBonusPoolsComponent> caskets = pick<GravennaBonusPoolsComponent>();
    ASSERT_TRUE(pool && caskets);
    // Named before the pick runs, since the error is part of what this test expects.
    expectError("The bonus pool has no item to show on this object.");
    // The spin named one item that the pool lacks, and gave no more reveals than that.
    caskets->StartCoroutine(caskets->playBonus(pool->findItem("4"), {nullptr}, "M2"));
    frames(2);
    tap(caskets->buttonObjects[0]);
    seconds(6);
    EXPECT_TRUE(caskets->caskets[0].multiplier->sceneObject()->isActiveSelf());
    // Object 1 received the null item and object 2 found the list used up; both must end with
    // neither picture shown.
    for (const int empty : {1, 2}) {
        EXPECT_FALSE(caskets->caskets[empty].multiplier->sceneObject()->isActiveSelf());
        EXPECT_FALSE(caskets->caskets[empty].wild->sceneObject()->isActiveSelf());
    }
    EXPECT_FALSE(caskets->sceneObject()->isActive());
    // Both empty objects said so, and nothing else was logged.
    const std::string missing = "The bonus pool has no item to show on this object.\n";
    EXPECT_EQ(log.take(), missing + missing);
}

TEST_F(BonusPoolPlayTest, AWildFromASymbolWithoutANumberSaysSoAndThePickStillEnds)
{
    enter("grandma01");
    const Shared<BonusPool> pool = BonusPool::find("grandma01_baskets");
    const Ref<LionBonusPoolsComponent> baskets = pick<LionBonusPoolsComponent>();
    ASSERT_TRUE(pool && baskets);
    expectError("The basket has no picture for the wild symbol WD");
    // The picked item is the wild, so its basket needs a picture for the symbol given last, and
    // "WD" carries no number to choose one by, unlike "M2".
    baskets->StartCoroutine(
        baskets->playBonus(pool->findItem("wild"), {pool->findItem("2"), pool->findItem("4")}, "WD"));
    frames(2);
    tap(baskets->buttons[0].button);
    seconds(6);
    EXPECT_FALSE(baskets->sceneObject()->isActive());
    // The message comes once, because the other two baskets show multipliers and need no symbol
    // picture.
    EXPECT_EQ(log.take(), "The basket has no picture for the wild symbol WD\n");
}

} // namespace
} // namespace casino
