/*
 * Plays oz01's free spins from a forced spin to their end and checks what each basket pick shows,
 * pays and leaves behind. Control runs in a loop: the bonus is started, nextPick lets it run to
 * the next pick, and a basket may be tapped once nextPick has returned true. The tests share the
 * live game object with the running bonus, reading its fields and in some cases writing them, so
 * what they read before a tap may be gone after it. The closing checks compare credits only once
 * the game is idle.
 */
#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "games/oz01/Oz01BasketButton.h"
#include "games/oz01/oz01FreeSpins.h"
#include "media/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/Button.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/play/BasketPicks.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

using WinPosition = oz01FreeSpins::winPosition;
using BasketPicks::firstUnpicked;
using BasketPicks::isTakingTaps;
using BasketPicks::namedCard;

/// oz01's free spins, whose trigger symbol opens a pick of baskets that each hide a prize card.
class BasketPickPlayTest : public MachineVisitTest {
public:
    // Empty before the bonus is created and after it has gone, so a wait that spans either moment
    // tests it before using it.
    static Held<oz01FreeSpins> game() { return BasketPicks::game(); }
    static int timesPlayed(const char* key)
    {
        // The log holds every play since it was last cleared, so callers note the count before an
        // action and compare it afterwards.
        return static_cast<int>(std::ranges::count(Sounds::instance().played(), Audio::soundMap(key)));
    }
    static Ref<Oz01BasketButton> basket(int index) { return game()->basketButtons[index]; }
    static std::string basketPath(int index) { return "Pick/Board/Baskets/Basket" + std::to_string(index); }

    void openFreeSpins(bool isBetRaised = false)
    {
        enter("oz01");
        if (isBetRaised)
            tap("Bet Up");
        // The outcome has to be forced before the spin is tapped, and the bet raised before both,
        // since the spin is played at the bet then set.
        server.force("oz01", "free_spins");
        tap("Go/Spin");
        // The game object can exist before its spins have started, so both are waited for.
        waitFor("the free spins", [] { return game() && game()->hasFreespinGameStarted; });
    }

    /// Whether the baskets left at the end are showing what they held, or the bonus has gone.
    static bool isEndRevealShowing()
    {
        // The missing game is tested first, so the later checks run only while the bonus exists.
        return !game() || isShown("Sizer/Collect") || BasketPicks::areLeftBasketsRevealed();
    }

    /// Lets the free spins run until a trigger opens the pick and its baskets take taps. False if they end first.
    bool nextPick()
    {
        // Counted before the wait so that the sounds of earlier picks do not pass for a new one:
        // with one pick behind, only a second start sound counts. A pick that is already open has
        // played its sound, and is recognised by its baskets taking taps instead.
        const int opened = timesPlayed(oz01FreeSpins::PICKEM_START);
        const auto isOpening = [opened] {
            return game() && (isTakingTaps() || timesPlayed(oz01FreeSpins::PICKEM_START) > opened);
        };
        waitFor("a pick or the end", [&] { return isOpening() || isEndRevealShowing(); }, 300);
        // Asked again because the wait may have ended for either reason; if a pick is opening, it
        // takes precedence over the end.
        if (!isOpening())
            return false;
        // The start sound can come before the baskets take taps, and a tap made in between would
        // be lost.
        waitFor("the baskets", [] { return isTakingTaps(); });
        return true;
    }

    // For tests that cannot go on without a pick. A failed ASSERT returns from this function only,
    // not from the test that called it.
    void waitForPick() { ASSERT_TRUE(nextPick()) << "the free spins ended without a pick"; }

    static void waitForPickClosed(MachineVisitTest& test)
    {
        // Both conditions are needed: the shining has to be over and the buttons' parent has to
        // have moved down past the limit. Tests that must sample something on the way repeat this
        // condition in their own wait.
        test.waitFor(
            "the pick to close", [] { return !game()->isShining && game()->buttonParent->localPosition().y < -949; });
    }
};

TEST_F(BasketPickPlayTest, APickedBasketShowsItsCardAndCannotBePickedAgain)
{
    // Above the smallest bet the prizes are priced at the bet, as the server pays them.
    openFreeSpins(true);
    EXPECT_EQ(game()->bonusCards.count(), 7);
    EXPECT_EQ(game()->displayedMultiplier, 1);
    EXPECT_EQ(game()->multiplier(), SlotBaseGame::instance()->multiplier());
    waitForPick();
    screenshot("basket_pick_open.png");
    // Read before the tap, because picking takes the card out of unpickedBonusCards, which is
    // checked below.
    const Shared<JSON> card = namedCard();
    ASSERT_TRUE(card) << "the server names a card while baskets are left";
    const int clicks = timesPlayed(oz01FreeSpins::BASKET_CLICK_SOUND);

    tap(basketPath(2));
    frames(2);
    EXPECT_TRUE(basket(2)->beenPicked);
    EXPECT_EQ(game()->indexChosen, 2);
    EXPECT_EQ(timesPlayed(oz01FreeSpins::BASKET_CLICK_SOUND), clicks + 1);
    for (int index = 0; index < 5; ++index)
        EXPECT_FALSE(basket(index)->button->isClickable()) << "no basket takes a tap while the prize shows";
    EXPECT_FALSE(game()->unpickedBonusCards.contains(card));
    seconds(1.6);
    screenshot("basket_pick_prize.png");
    EXPECT_EQ(game()->winningLabel->text(), game()->lastWinFullInfo);
    EXPECT_FALSE(game()->lastWinFullInfo.empty());
    waitForPickClosed(*this);
    EXPECT_FALSE(basket(2)->label->text().empty()) << "the chosen basket keeps its prize written on it";

    // The next pick leaves the picked basket as it was, its prize written on it while the new one is revealed.
    const std::string firstPrize = basket(2)->label->text();
    waitForPick();
    EXPECT_FALSE(basket(2)->button->isClickable());
    EXPECT_TRUE(basket(firstUnpicked())->button->isClickable());
    EXPECT_FALSE(canTap(basket(2)->sceneObject())) << "a picked basket is not picked again";
    const int next = firstUnpicked();
    tap(basketPath(next));
    // Sampled throughout the second pick, since a prize that vanished for a moment and came back
    // would pass a check made only at the end.
    int framesWithoutPrize = 0;
    int shot = 0;
    const double shotTimes[] = {0.5, 1.6, 3.2};
    double elapsed = 0;
    waitFor("the second pick to close", [&] {
        framesWithoutPrize += !basket(2)->label->isEnabled() || basket(2)->label->text() != firstPrize;
        // Each picture is taken at the first check on or after its time. Testing shot first keeps
        // the index inside the three times once all are taken.
        if (shot < 3 && elapsed >= shotTimes[shot])
            screenshot("basket_pick_second_" + std::to_string(shot++) + ".png");
        // Adds one frame per call, so the times hold as long as the wait tests its condition once
        // a frame.
        elapsed += frameSeconds;
        return !game()->isShining && game()->buttonParent->localPosition().y < -949;
    });
    EXPECT_EQ(framesWithoutPrize, 0) << "the earlier basket's prize stays while basket " << next << " is revealed";
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(BasketPickPlayTest, ACardPaysCreditsBeforeSpinsAndSpinsBeforeAMultiplierWhichAddsUp)
{
    openFreeSpins();
    waitForPick();
    // Nothing is in flight while the pick waits for its tap, so the rule can be tried on the game and undone.
    const int64_t start = game()->startingMultiplier;
    const int64_t multiplier = game()->multiplier();
    // A card's credits are priced in units of this: a card of 500 at a bet of 20 is expected to
    // win 10000.
    const int64_t bet = GameState::baseWagerMultiplier() * start;
    struct Case {
        const char* card;
        std::string info;
        WinPosition where;
        int64_t credits;
        int spins;
    };
    // Each card drops the prize that won the case before it. The first carries all three kinds and
    // may give only credits, the second only spins, and the third is left with its multiplier.
    const Case cases[] = {
        {R"({"id": 90, "credits": 500, "free_spins": 3, "multiplier": 2})", "500 Coins", WinPosition::right, 500, 0},
        {R"({"id": 91, "credits": 0, "free_spins": 3, "multiplier": 2})", "3 Free Spins", WinPosition::left, 0, 3},
        {R"({"id": 92, "credits": 0, "free_spins": 0, "multiplier": 2})", "+2X", WinPosition::center, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.card);
        // Cleared for each case, so that a win left by the previous card is not taken for this
        // one's.
        game()->lastCreditWin = 0;
        game()->lastFreeSpinWin = 0;
        game()->defineWinInfo(JSON::parse(test.card));
        EXPECT_EQ(game()->currentWinPos, test.where);
        EXPECT_EQ(game()->lastCreditWin, test.credits * bet);
        EXPECT_EQ(game()->lastFreeSpinWin, test.spins);
        // The expected texts are written for a bet of 1, where 500 credits read as "500 Coins".
        if (bet == 1)
            EXPECT_EQ(game()->lastWinInfo, test.info);
    }
    EXPECT_EQ(game()->lastWinFullInfo, "+2X multiplier!");
    game()->defineWinInfo(JSON::parse(R"({"id": 93, "credits": 0, "free_spins": 0, "multiplier": 3})"));
    // The 2 comes from the third case alone. Had the first two cards added their multipliers as
    // well, the sum would be 10.
    EXPECT_EQ(game()->displayedMultiplier, 6) << "1 + 2 + 3";
    EXPECT_EQ(game()->multiplier(), 6 * start);
    // A marker that no card would write, so any change to the text shows.
    game()->lastWinInfo = "kept";
    game()->defineWinInfo(JSON::parse(R"({"id": 94, "credits": 0, "free_spins": 0, "multiplier": 0})"));
    EXPECT_EQ(game()->lastWinInfo, "kept") << "a card of nothing changes nothing";

    // Puts back the values from before the trial, when no card had been picked and the displayed
    // multiplier was 1. Otherwise the real pick below would be played with the trial's sixfold
    // multiplier and wins.
    game()->displayedMultiplier = 1;
    game()->setMultiplier(multiplier);
    game()->lastCreditWin = 0;
    game()->lastFreeSpinWin = 0;
    tap(basketPath(0));
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(BasketPickPlayTest, AMultiplierPrizeStaysWhereItIsAndTheOthersFlyToTheirCounter)
{
    enter("oz01");
    int multiplierPicks = 0;
    int flights = 0;
    // Which cards come up is not fixed, so the bonus is replayed, at most four times, until both a
    // multiplier and a flight have been seen.
    for (int run = 0; run < 4 && (multiplierPicks == 0 || flights == 0); ++run) {
        server.force("oz01", "free_spins");
        tap("Go/Spin");
        waitFor("the free spins", [] { return game() && game()->hasFreespinGameStarted; });
        while (nextPick()) {
            const Shared<JSON> card = namedCard();
            ASSERT_TRUE(card);
            // Follows the order of precedence: a card counts as a multiplier only if it has
            // neither credits nor free spins.
            const bool isMultiplier = card->getLong("credits") <= 0 && card->getInt("free_spins") < 1;
            const int64_t before = game()->displayedMultiplier;
            const int moves = timesPlayed(oz01FreeSpins::SPARKLE_MOVING_SOUND);
            tap(basketPath(firstUnpicked()));
            bool flew = false;
            // Remembers whether the trail was active at any check, as it may be switched off again
            // by the time the pick has closed.
            const auto watch = [&] {
                flew = flew || game()->sparkleTrail->sceneObject()->isActiveSelf();
                return !game()->isShining && game()->buttonParent->localPosition().y < -949;
            };
            // After the closing, the same watch runs on for three seconds with a result forced to
            // false, so it keeps sampling and cannot end early.
            waitFor("the pick to close", watch);
            // The flight, if any, ends within the closing's time.
            (void)runUntil([&] { return watch() && false; }, 3);
            if (isMultiplier) {
                ++multiplierPicks;
                EXPECT_FALSE(flew) << "a multiplier does not fly";
                EXPECT_EQ(timesPlayed(oz01FreeSpins::SPARKLE_MOVING_SOUND), moves);
                EXPECT_EQ(game()->displayedMultiplier, before + card->getInt("multiplier"));
                EXPECT_EQ(game()->multiplier(), game()->displayedMultiplier * game()->startingMultiplier);
            } else {
                flights += flew;
            }
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
    // Without these two, runs that never met one of the kinds would pass with nothing checked.
    EXPECT_GT(multiplierPicks, 0);
    EXPECT_GT(flights, 0);
}

TEST_F(BasketPickPlayTest, TheBasketsLeftAtTheEndShowUnwonCardsWithoutChangingTheMultiplier)
{
    openFreeSpins();
    // One unwon card for the end: the first basket left shows it, and the others, with no card left, nothing.
    const Shared<JSON> kept = game()->bonusCards.back();
    game()->unpickedBonusCards = {kept};
    bool isKeptLeft = true;
    while (nextPick()) {
        // Asked before the tap, while the pick still names its card. Once the kept card has been
        // won, none remains for the end, and the flag stays false.
        isKeptLeft = isKeptLeft && namedCard() != kept;
        tap(basketPath(firstUnpicked()));
    }
    ASSERT_GE(firstUnpicked(), 0) << "a basket is left for the end";
    const int64_t endMultiplier = game()->multiplier();
    EXPECT_EQ(endMultiplier, SlotBaseGame::instance()->multiplier()) << "the base game's multiplier, at the end";
    seconds(0.4);
    screenshot("basket_pick_end_reveal.png");
    int written = 0;
    for (int index = 0; index < 5; ++index) {
        if (!basket(index)->beenPicked) {
            written += !basket(index)->label->text().empty();
            // Text is expected on the first unpicked basket only, and only if the kept card was
            // not won. With baskets 0 and 1 picked, basket 2 must be written on and 3 and 4 must
            // be empty.
            EXPECT_EQ(basket(index)->label->text().empty(), !isKeptLeft || written > 1 || index != firstUnpicked())
                << index;
        }
    }
    EXPECT_EQ(written, isKeptLeft ? 1 : 0);
    EXPECT_EQ(game()->multiplier(), endMultiplier) << "a multiplier card shown at the end changes nothing";
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(BasketPickPlayTest, ATriggerThatNamesNoCardShowsNoPrizeAndFliesNothing)
{
    openFreeSpins();
    // A spin whose card the client cannot find stands for one without a card: the earlier prize must not come back.
    Shared<JSON> card;
    // Plays picks through until one names a credit card, and leaves that pick open and untapped
    // for the steps below.
    while (!card) {
        ASSERT_TRUE(nextPick()) << "no credit card came up";
        if (const Shared<JSON> named = namedCard(); named && named->getLong("credits") > 0)
            card = named;
        else
            tap(basketPath(firstUnpicked()));
    }
    // Plants an earlier prize and its position, so that the checks after the pick can tell whether
    // they were cleared or shown again.
    game()->lastWinInfo = game()->lastWinFullInfo = "an earlier prize";
    game()->currentWinPos = WinPosition::right;
    const List<Shared<JSON>> cards = game()->bonusCards;
    // The pick still names this card, but the client no longer has it in its list to look up.
    game()->bonusCards.remove(card);
    const int moves = timesPlayed(oz01FreeSpins::SPARKLE_MOVING_SOUND);

    tap(basketPath(firstUnpicked()));
    bool flew = false;
    bool toldAPrize = false;
    waitFor("the pick to close", [&] {
        flew = flew || game()->sparkleTrail->sceneObject()->isActiveSelf()
            || game()->explosianTemplate->sceneObject()->isActiveSelf();
        toldAPrize = toldAPrize || !game()->winningLabel->text().empty();
        return !game()->isShining;
    });
    // A flight that began only after the closing would still raise the sound count within this
    // time.
    seconds(3);
    EXPECT_FALSE(flew);
    EXPECT_FALSE(toldAPrize);
    EXPECT_EQ(timesPlayed(oz01FreeSpins::SPARKLE_MOVING_SOUND), moves);
    EXPECT_TRUE(game()->lastWinInfo.empty());
    EXPECT_EQ(game()->currentWinPos, WinPosition::none);
    // Restored before playing on, so that the remaining picks find their cards and only one prize
    // is missing from the balance.
    game()->bonusCards = cards;

    const int64_t missing = card->getLong("credits") * game()->startingMultiplier;
    while (nextPick())
        tap(basketPath(firstUnpicked()));
    waitUntilIdle();
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount + missing, server.credits())
        << "only the card that the client did not find is missing";
}

} // namespace
} // namespace casino
