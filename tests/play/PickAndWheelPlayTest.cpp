#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "core/data/PlayerResource.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/math/Scalar.h"
#include "platform/render/Particles.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/tweens/ColorTween.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachinePlayTest.h"
#include "tests/support/WheelPrizesThroughASpin.h"

#include <algorithm>

namespace casino {

namespace {

TEST_F(MachinePlayTest, AFreeSpinPickRevealsTheServersMajorAndTheOthers)
{
    enter("forest01");
    tap("Bet Up");
    server.force("forest01", "forest01_free_spins_M2");
    tap("Go/Spin");
    waitFor("the pick", [] { return FreeSpinGame::instance() && isShown("Pick/Mushroom0"); });
    seconds(4);
    screenshot("pick_major.png");
    tap("Pick/Mushroom2");
    seconds(0.6);
    EXPECT_TRUE(isShown("Pick/Mushroom2/M2"));
    seconds(2.5);
    screenshot("pick_major_revealed.png");
    for (const char* other : {"Mushroom0", "Mushroom1", "Mushroom3"})
        EXPECT_FALSE(isShown(std::string("Pick/") + other + "/M2")) << other;
    waitFor("the free spins", [] { return FreeSpinGame::instance()->hasFreespinGameStarted; });
    seconds(3);
    screenshot("pick_major_spins.png");
    waitUntilIdle();
    expectCreditsAgree();
}

// The stall boards open on a stall and then show the gowns or the bells while the board's own count of rounds stays at
// its first: the player picks what is shown until the board ends, whatever the first picks bring.
TEST_F(MachinePlayTest, AStallBoardIsPickedThroughWhatItShowsToItsEnd)
{
    startToLobby();
    for (const auto& [key, bonus] :
        {std::pair{"bride01", "bride01_stall_wheel"}, {"downton01", "downton01_bell_wheel"}}) {
        SCOPED_TRACE(key);
        moveTo(key);
        tap("Bet Up");
        server.force(key, bonus);
        tap("Go/Spin");
        seconds(5);
        waitUntilIdle();
        expectCreditsAgree();
    }
}

// The crown and what it carries, its multiplier and the sparkle that it sends to the shields, are drawn at the bar's
// scale: the multiplier beside the crown, the sparkle the size of a shield's coins, not a flood over the screen.
void expectTheCrownAtTheBarsScale()
{
    const Ref<SceneObject> crown = GameTest::find("Tug/Bar/EndB/Prize/Crown");
    const Ref<SceneObject> times = GameTest::find("Tug/Bar/EndB/Prize/Crown/Times");
    ASSERT_TRUE(crown && times);
    const Vec3 crownAt = GameTest::drawnAt(crown);
    const Vec3 timesAt = GameTest::drawnAt(times);
    EXPECT_LT(std::abs(timesAt.x - crownAt.x) + std::abs(timesAt.y - crownAt.y), 80)
        << "the multiplier beside the crown";
    const float bar = GameTest::find("Tug/Bar")->transform()->worldScale().x;
    EXPECT_LT(times->transform()->worldScale().x, bar * 60) << "a label of the record's size";
    const List<Ref<Particles>> sparkles = crown->componentsInChildren<Particles>(Include::Inactive);
    ASSERT_EQ(sparkles.count(), 2) << "the trail and its burst on arrival";
    for (const Ref<Particles>& sparkle : sparkles)
        EXPECT_LT(sparkle->transform()->worldScale().x, bar * 2) << "a sparkle of the record's size";
}

TEST_F(MachinePlayTest, ATugOfWarJackpotPlaysOverTheReelsIsPaidAndCanBeWonAgain)
{
    enter("viking01");
    for (int jackpot = 1; jackpot <= 2; ++jackpot) {
        SCOPED_TRACE("jackpot " + std::to_string(jackpot));
        const int64_t before = SlotsPlayer::instance()->credits->amount;
        server.force("viking01", "viking01_tug_of_war");
        tap("Go/Spin");
        waitFor("the jackpot board", [] { return isShown("Jackpot/Screen/Round0"); }, 120);
        seconds(1);
        screenshot("tug_jackpot_" + std::to_string(jackpot) + ".png");
        EXPECT_TRUE(SlotBaseGame::instance()->sceneObject()->isActive()) << "the reels stay under the board";
        EXPECT_EQ(textOf("Tug/Bar/EndB/Prize/Crown/Times"), "×3") << "the crown reached shows the record's multiplier";
        if (jackpot == 1)
            expectTheCrownAtTheBarsScale();
        // Every jackpot opens on covered shields, whatever the one before revealed.
        const List<Ref<PickingGameBasePickItem>> items =
            find("Jackpot/Screen/Round0")->componentsInChildren<PickingGameBasePickItem>();
        ASSERT_EQ(items.size(), 9u);
        for (const Ref<PickingGameBasePickItem>& item : items) {
            EXPECT_FALSE(item->sceneObject()->find("Coins")->isActive()) << item->sceneObject()->path();
            EXPECT_GT(item->sceneObject()->find("Cover")->transform()->localScale().x, 0)
                << "a revealed cover shrinks to nothing";
        }
        waitUntilIdle();
        screenshot("tug_jackpot_" + std::to_string(jackpot) + "_paid.png");
        EXPECT_FALSE(isShown("Jackpot/Screen"));
        frames(1);
        EXPECT_EQ(SlotBaseGame::instance()
                      ->sceneObject()
                      ->componentsInChildren<ModularChallengeGame>(Include::Inactive)
                      .size(),
            1u)
            << "each jackpot's board goes when it is paid";
        EXPECT_GT(SlotsPlayer::instance()->credits->amount, before - SpinPanel::betAmount());
        expectCreditsAgree();
    }
    spin();
    expectCreditsAgree();
}

// The jackpot over the reels has no summary, so the free spins' summary that follows is the one acknowledged, and the
// next start tells of no bonus that the player watched.
TEST_F(MachinePlayTest, FreeSpinsAfterARopePullJackpotAreNotToldOfAgainAtTheNextStart)
{
    readsSummaries = true;
    enter("viking01");
    for (const char* bonus : {"viking01_tug_of_war", "viking01_free_spins"}) {
        SCOPED_TRACE(bonus);
        server.force("viking01", bonus);
        tap("Go/Spin");
        waitUntilIdle();
    }
    exchangeBatch();
    server.withPlayer([](standin::Player& player) {
        EXPECT_EQ(player.state("bonus_summaries")["unseen"].size(), 0) << player.state("bonus_summaries").toText();
    });
    restart();
    seconds(3);
    EXPECT_FALSE(showsText("YOU WON A BONUS"));
    closeDialogs();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, AShieldTappedWhileTheLastOneIsStillCountedShowsThatItMustWait)
{
    enter("viking01");
    server.force("viking01", "viking01_tug_of_war");
    tap("Go/Spin");
    waitFor("the jackpot board", [] { return isShown("Jackpot/Screen/Round0"); }, 120);
    const auto round = [] { return find("Jackpot/Screen/Round0")->component<ModularPickingGameVariant>(); };
    waitFor("the shields to take a tap", [&] { return round() && round()->inputEnabled(); });
    const List<Ref<PickingGameBasePickItem>> items =
        find("Jackpot/Screen/Round0")->componentsInChildren<PickingGameBasePickItem>();
    ASSERT_EQ(items.size(), 9u);
    tap(items[0]->sceneObject());
    seconds(0.4);
    ASSERT_FALSE(round()->inputEnabled()) << "the first shield is still being revealed";
    tap(items[1]->sceneObject());
    frames(2);
    EXPECT_TRUE(items[1]->pickAnimator->isInState("refused")) << "the tap is seen, not silently lost";
    frames(6);
    screenshot("tug_jackpot_tap_refused.png");
    waitFor("the next pick", [&] { return round()->inputEnabled(); });
    EXPECT_FALSE(items[1]->isRevealed) << "a refused tap takes no pick";
    EXPECT_FALSE(items[1]->sceneObject()->find("Coins")->isActive());
    tap(items[1]->sceneObject());
    seconds(1);
    EXPECT_TRUE(items[1]->isRevealed);
    tap(items[2]->sceneObject());
    waitUntilIdle();
    expectCreditsAgree();
}

// Each shield's prize, grown by the crown, is counted on from what the board has won so far, so that the board's win
// shows the sum of its shields rather than the last one alone.
TEST_F(MachinePlayTest, TheRopePullJackpotsWinCountsOnFromShieldToShield)
{
    enter("viking01");
    server.force("viking01", "viking01_tug_of_war");
    tap("Go/Spin");
    waitFor("the jackpot board", [] { return isShown("Jackpot/Screen/Round0"); }, 120);
    const auto round = [] { return find("Jackpot/Screen/Round0")->component<ModularPickingGameVariant>(); };
    const List<Ref<PickingGameBasePickItem>> items =
        find("Jackpot/Screen/Round0")->componentsInChildren<PickingGameBasePickItem>();
    ASSERT_EQ(items.size(), 9u);
    for (int shield = 0; shield < 2; ++shield) {
        SCOPED_TRACE(shield);
        waitFor("the shields to take a tap", [&] { return round() && round()->inputEnabled(); });
        tap(items[shield]->sceneObject());
        frames(2);
        waitFor("the shield counted", [&] { return round()->inputEnabled(); });
        EXPECT_EQ(textOf("Jackpot/Screen/Win/Amount"),
            CreditsEconomy::convertCredits(BonusGamePresenter::instance()->currentPayout));
    }
    screenshot("tug_jackpot_two_shields.png");
    const Shared<ModularChallengeGameOutcome> outcome = round()->outcome;
    const int64_t crown = outcome->newBaseBonusAwardMultiplier();
    ASSERT_GT(crown, 1) << "the crown reached multiplies the board";
    List<int64_t> unpicked;
    for (const Shared<ModularChallengeGameOutcomeEntry>& reveal : outcome->getRound(0)->reveals.value())
        unpicked.push_back(reveal->credits() * crown);
    ASSERT_EQ(unpicked.size(), 6u);
    tap(items[2]->sceneObject());
    // The shields not picked show what they would have paid here, on the scale of those picked beside them.
    const auto shown = [&](const Ref<PickingGameBasePickItem>& item) {
        return PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
            item->sceneObject(), PickingGameCreditPickItem::CreditsPickItemType::Default)
            ->currentCreditsValue;
    };
    waitFor("the unpicked shields shown", [&] {
        return std::ranges::all_of(items, [&](const Ref<PickingGameBasePickItem>& item) { return shown(item) > 0; });
    });
    seconds(1);
    screenshot("tug_jackpot_unpicked.png");
    List<int64_t> leftovers;
    for (size_t item = 3; item < items.size(); ++item)
        leftovers.push_back(shown(items[item]));
    std::ranges::sort(leftovers);
    std::ranges::sort(unpicked);
    EXPECT_EQ(leftovers, unpicked);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, AFreeSpinPickSetsHowManySpinsAreLeft)
{
    enter("viking01");
    server.force("viking01", "free_spins");
    tap("Go/Spin");
    waitFor("the stones", [] { return FreeSpinGame::instance() && isShown("Pick/Holder3/Stone"); }, 120);
    seconds(1);
    screenshot("spin_pick.png");
    EXPECT_TRUE(FreeSpinGame::instance()->endlessMode);
    tap("Pick/Holder1/Stone");
    seconds(1.2);
    EXPECT_EQ(textOf("Pick/Holder1/Value"), "8 FREE SPINS");
    EXPECT_FALSE(FreeSpinGame::instance()->endlessMode);
    seconds(2);
    screenshot("spin_pick_revealed.png");
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    waitUntilIdle();
    expectCreditsAgree();
}

class WheelPlayTest : public MachinePlayTest {
public:
    /// By the bonus's name where the machine has a wheel within its wheel.
    void winWheel(const std::string& key, const std::string& bonus = "wheel")
    {
        enter(key);
        tap("Bet Up");
        server.force(key, bonus);
        tap("Go/Spin");
    }

    void swipe(const Ref<SceneObject>& wheel, float sense)
    {
        const Vec2 hub = screenPointOf(wheel);
        drag(hub + Vec2{140 * sense, 110}, hub + Vec2{-140 * sense, 110}, 6);
    }

    /// What is written on the slice that stands under a pointer, which is so many degrees clockwise from the top.
    static int64_t amountUnder(const Ref<SceneObject>& wheel, float pointerDegrees = 0)
    {
        for (const Ref<Label>& label : wheel->componentsInChildren<Label>()) {
            // A slice that leads to another bonus shows no amount and pays nothing itself.
            // A prize on the wheel's lower half stands turned to read upright; its slice points the other way.
            const float laid = label->transform()->eulerAngles().z + (label->isTurnedUpright() ? 180.0f : 0.0f);
            if (std::abs(deltaAngle(laid, -pointerDegrees)) < 1)
                return label->text().empty() ? 0 : parseLong(replaceAll(label->text(), "\n", ""));
        }
        return -1;
    }

    /// What the bonus has won so far, at the player's bet, which the slices show.
    static int64_t shownPayout()
    {
        return CreditsEconomy::multipliedCredits(
            BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout));
    }

    void collect(const std::string& picture)
    {
        // A slice of wow01's wheel flies on around the globe, which plays to its end before the summary.
        for (int step = 0; step < 400 && BonusGamePresenter::instance()->isGameActive; ++step) {
            for (const char* path : {"Globe/Spin", "Landmarks/Landmark2/Button"}) {
                if (const Ref<SceneObject> target = find(path); target && canTap(target))
                    tap(target);
            }
            seconds(0.5);
        }
        waitFor("the end", [] { return !BonusGamePresenter::instance()->isGameActive; });
        screenshot(picture);
        tap("Sizer/Collect");
        waitUntilIdle();
        expectCreditsAgree();
    }
};

TEST_F(WheelPlayTest, APortalLeadsToAWheelThatPaysEachSliceOnWhichItStops)
{
    winWheel("carnival01");
    waitFor("the portal", [] { return isShown("Root1/Pick Me"); });
    seconds(1);
    screenshot("portal.png");
    tap("Root1/Pick Me");
    EXPECT_FALSE(canTap(find("Root0/Pick Me")));
    seconds(2.4);
    screenshot("portal_revealed.png");

    // A double tap spins once: the second spin is still the server's to come. The button's pulse goes out with the
    // spin, even as it fades from its brightest.
    waitFor("the wheel", [this] { return isShown("Stage/Spin") && canTap(find("Stage/Spin")); });
    const Ref<SceneObject> glow = find("Stage/Spin/Flash");
    float lastGlow = 0;
    waitFor("the button's glow to fade", [&] {
        const float now = ColorTween::colorOf(glow).a;
        const bool isFading = now > 0.5f && now < lastGlow;
        lastGlow = now;
        return isFading;
    });
    const Vec2 spinButton = screenPointOf(find("Stage/Spin"));
    tapAt(spinButton);
    tapAt(spinButton);
    seconds(1);
    EXPECT_EQ(ColorTween::colorOf(glow).a, 0) << "The button glows on while the wheel turns.";
    const Ref<SceneObject> wheel = find("Stage/Wheel");
    waitFor("the first prize", [] { return shownPayout() > 0; });
    const int64_t first = shownPayout();
    EXPECT_EQ(amountUnder(wheel), first);

    // The player is told that a second spin follows: the button pulses again beside the wheel's own words.
    const Ref<ColorTween> flash = find("Stage/Spin/Flash")->component<ColorTween>();
    EXPECT_FALSE(flash->isEnabled()) << "The button pulses only while it waits.";
    waitFor("the second spin", [this] { return canTap(find("Stage/Spin")); });
    EXPECT_TRUE(flash->isEnabled());
    EXPECT_TRUE(showsText("Spin the wheel twice, and keep both prizes."));
    seconds(0.5);
    screenshot("wheel.png");
    swipe(wheel, 1);
    waitFor("the second prize", [&] { return shownPayout() > first; });
    EXPECT_EQ(amountUnder(wheel), shownPayout() - first);
    collect("wheel_won.png");
}

// Carnival's ten slices stand 36 degrees apart, so at rest four of its prizes lean a tenth and two fifths of the way
// round from upright, and turning every prize passes through every lean. Kept to its spoke, a prize leaning a third of
// the way across stood its digits corner to corner and read as well from the top as from the left; each reads in one
// piece, stacked or in a row, at rest and as the wheel turns, at either shape of the window.
TEST_F(WheelPlayTest, AWheelsPrizesReadInOnePieceAtRestAndAsItTurns)
{
    winWheel("carnival01");
    waitFor("the portal", [] { return isShown("Root1/Pick Me"); });
    tap("Root1/Pick Me");
    waitFor("the wheel", [this] { return isShown("Stage/Spin") && canTap(find("Stage/Spin")); });
    EXPECT_EQ(readWheelPrizesThroughASpin(*this, "wheel_carnival", "Stage/Spin",
                  [this] { waitFor("the first prize", [] { return shownPayout() > 0; }); }),
        "");
    waitFor("the second spin", [this] { return canTap(find("Stage/Spin")); });
    tap("Stage/Spin");
    collect("wheel_carnival_won.png");
}

// At the highest bet the credits card that the player passed over shows the longest prize that it can, written a
// digit a line: the column ends well clear of the card's foot, above the reels' own.
TEST_F(WheelPlayTest, ACreditsCardPassedOverKeepsItsPrizeClearOfItsFootAtTheHighestBet)
{
    enter("plimsett02");
    playAtTheHighestBet();
    server.force("plimsett02", "wheel");
    tap("Go/Spin");
    waitFor("the portal", [] { return isShown("Root0/Pick Me"); }, 60);
    seconds(1);
    tap("Root0/Pick Me");
    waitFor("the credits card", [] { return isShown("Faces/Credits/Amount"); }, 10);
    seconds(1);
    screenshot("portal_credits_passed_over.png");
    const Ref<SceneObject> amount = find("Faces/Credits/Amount");
    EXPECT_GE(replaceAll(amount->component<Label>()->text(), "\n", "").size(), 8u) << "a prize of the highest bet";
    const Ref<Transform> column = amount->transform();
    const float foot = drawnAt(amount, column->toWorld({0, amount->component<Label>()->localRect().yMin(), 0})).y;
    const std::optional<Bounds> card = ThemedSidebarFit::screenRectOf(find("Faces/Credits/Card"));
    ASSERT_TRUE(card);
    EXPECT_GT(foot - card->min().y, 0.12f * card->size.y) << "The prize runs down to the card's foot.";
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(WheelPlayTest, AWheelWithWideSlicesStopsInTheMiddleOfItsPrize)
{
    // By swipe, and then by button.
    winWheel("million01");
    for (const bool bySwipe : {true, false}) {
        waitFor("the wheel", [this] { return isShown("Stage/Spin") && canTap(find("Stage/Spin")); });
        seconds(1);
        if (bySwipe)
            swipe(find("Stage/Wheel"), -1);
        else
            tap("Stage/Spin");
        waitFor("the prize", [] { return shownPayout() > 0; });
        // The slice shows its prize before the bet's multiplier, which flies in and multiplies the win after it.
        EXPECT_EQ(amountUnder(find("Stage/Wheel")),
            CreditsEconomy::multipliedCredits(BonusGamePresenter::instance()->currentPayout));
        seconds(1.2);
        screenshot(bySwipe ? "wheel_million.png" : "wheel_million_by_button.png");
        collect("wheel_million_won.png");
        if (bySwipe) {
            server.force("million01", "wheel");
            tap("Go/Spin");
        }
    }
}

// Tycoon's Wheel sends the bet's multiplier from its box into the win, and the box goes with it: a "YOUR BET" that
// stayed behind stood empty over the multiplied win.
TEST_F(WheelPlayTest, TheBetBoxGoesWithTheMultiplierThatFliesIntoTheWin)
{
    winWheel("million01");
    waitFor("the wheel", [this] { return isShown("Stage/Spin") && canTap(find("Stage/Spin")); });
    const auto betBoxShown = [] {
        for (const Ref<Label>& label : find("Stage/Multiplier")->componentsInChildren<Label>()) {
            if (label->text() == "YOUR BET" && label->isActiveAndEnabled())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(betBoxShown());
    EXPECT_EQ(find("Stage/Multiplier/Amount")->component<Label>()->text(), "2X");
    tap("Stage/Spin");
    waitFor("the prize", [] { return shownPayout() > 0; });
    waitFor("the multiplier's flight", [] { return !isShown("Stage/Multiplier/Amount"); });
    EXPECT_FALSE(betBoxShown()) << "the box stands empty once its multiplier has flown";
    seconds(2);
    screenshot("wheel_million_multiplied.png");
    EXPECT_FALSE(betBoxShown());
    collect("wheel_million_multiplied_won.png");
}

// Every slice shows what it brings: its prize, or the trip around the globe for the one that pays nothing itself.
TEST_F(WheelPlayTest, NoSliceOfTheGlobetrottersWheelStandsEmpty)
{
    winWheel("wow01", "wow01_wheel");
    tap("Stage/Pick4");
    waitFor("the wheel", [] { return isShown("Spin Frame/Spin"); });
    for (int slice = 0; slice < 10; ++slice) {
        const std::string path = "Panel/Wheel/Slice" + toText(slice);
        const Ref<SceneObject> prize = find(path + "/Prize");
        const Ref<Label> label = prize ? prize->component<Label>() : nullptr;
        const bool showsPrize = label && label->isActiveAndEnabled() && !label->text().empty();
        EXPECT_NE(showsPrize, isShown(path + "/Trip")) << path << " shows its prize or the trip, and one of them alone";
    }
    screenshot("wheel_wow01_slices.png");
    tap("Spin Frame/Spin");
    collect("wheel_wow01_slices_won.png");
}

// The suitcases say what they hold while they wait for the pick, and the words go with them, clear of the wheel.
TEST_F(WheelPlayTest, TheGlobetrottersSuitcasesSayWhatTheyHoldUntilOneIsPicked)
{
    winWheel("wow01", "wow01_wheel");
    waitFor(
        "the suitcases", [] { return isShown("Stage/Pick0") && !SlotBaseGame::instance()->sceneObject()->isActive(); });
    seconds(1);
    screenshot("wheel_wow01_suitcases.png");
    EXPECT_TRUE(isShown("Stage/Pick6/Hint"));
    // The banner names the objects that the board shows, over the words that tell what each one lights.
    EXPECT_TRUE(showsText("PICK A SUITCASE"));
    EXPECT_TRUE(showsText("Every lit pointer wins the slice it stops on."));
    tap("Stage/Pick4");
    waitFor("the wheel", [] { return isShown("Spin Frame/Spin"); });
    EXPECT_FALSE(isShown("Stage/Pick6/Hint")) << "the words stand over the wheel";
    tap("Spin Frame/Spin");
    collect("wheel_wow01_suitcases_won.png");
}

TEST_F(WheelPlayTest, EachLitPointerWinsTheSliceUnderIt)
{
    // By swipe, and then by button.
    winWheel("wow01", "wow01_wheel");
    for (const bool bySwipe : {true, false}) {
        tap("Stage/Pick4");
        seconds(0.4);
        screenshot("wheel_wow01_pick.png");
        waitFor("the wheel", [] { return isShown("Spin Frame/Spin"); });
        const Ref<SceneObject> wheel = find("Panel/Wheel");
        if (bySwipe)
            swipe(wheel, 1);
        else
            tap("Spin Frame/Spin");
        waitFor(
            "the rollup", [] { return textOf("Stage/Win/Amount").find_first_of("123456789") != std::string::npos; });

        int64_t sum = 0;
        for (int pin = 0; pin < 3; ++pin) {
            if (find("Panel/Pin" + toText(pin))->componentInChildren<Sprite>()->color() == Color::white())
                sum += amountUnder(wheel, 36.0f * (pin - 1));
        }
        EXPECT_EQ(sum, shownPayout());
        collect("wheel_wow01_won.png");
        if (bySwipe) {
            server.force("wow01", "wow01_wheel");
            tap("Go/Spin");
        }
    }
}

} // namespace

} // namespace casino
