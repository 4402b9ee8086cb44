/*
 * Plays the comic progressive of com01 through its three stages: a strip that tells the number of
 * picks, the twelve panels, and the showdown that a POW opens for a jackpot. A test calls deal,
 * then pickStrip, waitForPanels and pickTile in that order, and reads the result from game and the
 * presenter. The bet multiplier is 3 throughout, and much of the checking is about applying it
 * once: by the presenter at the end when no POW was picked, or by the bonus itself before the
 * jackpot is added.
 */
#include "games/com01/SundayComicBonus.h"
#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "games/com01/SundayComicPickem.h"
#include "games/com01/SundayComicPostpickem.h"
#include "games/com01/SundayComicPrepickem.h"
#include "lobby/data/LobbyGame.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/ProgressivePools.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"
#include "tests/support/LogRecorder.h"

#include <algorithm>

namespace casino {
namespace {

/// The jackpots of the board, top to bottom, as the machine's game data lists its pools.
const char* const POOLS[] = {"com01_common_grand", "com01_common_major", "com01_common_minor", "com01_common_mini"};

/// The comic progressive of com01 on deals of the test's own: picks "100", "250" or "PROGRESSIVE", and a POW that
/// leads to a wheel whose slices are the machine's four pools.
class SundayComicBonusTest : public ChallengeTest {
public:
    // The multiplier is set after the machine has opened and before a deal, so each bonus here
    // starts at 3X.
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("com01");
        BonusGameManager::instance()->currentMultiplier = 3;
    }

    /// The POW's wheel stops on the slice of this pool, whose base credits are given.
    void deal(const std::string& picks, const std::string& reveals, const std::string& pool = POOLS[1],
        int64_t baseCredits = 777)
    {
        // The wheel has one slice, so the pool and base credits passed in are what a POW wins. The
        // number of picks dealt is also the number that the strip shows; picks and reveals
        // together come to twelve when a test covers the board.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "comic",
                "cards": [{"id": "100", "credits": 100}, {"id": "250", "credits": 250},
                    {"id": "PROGRESSIVE", "group_code": "PROGRESSIVE"}],
                "groups": [{"group_code": "PROGRESSIVE", "bonus_game": "comic_jackpots",
                    "cards": [{"id": "PROGRESSIVE", "group_code": "PROGRESSIVE"}]}]}]})"),
            JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "comic_jp", "rounds": [{"wins": [
                {"id": 1, "credits": )"
                + std::to_string(baseCredits) + R"(, "progressive_pool": ")" + pool + R"("}]}]}]})")});
        game = dealLeadingInto<SundayComicBonus>("machines/com01/credit_bonus", "com_common", "comic", picks, reveals,
            wheelStoppingAt("comic_jackpots", "comic_jp", 1));
    }

    Ref<SceneObject> strip(int n) const { return screen->find("Screen/Stage/Strips/Strip" + std::to_string(n)); }
    Ref<SceneObject> tile(int n) const { return screen->find("Screen/Stage/Panels/Tile" + std::to_string(n)); }
    Ref<SceneObject> jackpot(int k) const { return screen->find("Screen/Stage/Jackpots/Jackpot" + std::to_string(k)); }
    std::string picksShown() const { return game->picksRemainingLabel->text(); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    // Worth of jackpot k at the machine's present multiplier. It is read from the player's pools
    // and not from the machine's own list, so it still answers when a test empties that list.
    static int64_t pool(int k)
    {
        return SlotsPlayer::instance()->progressivePools->getPoolCredits(
            POOLS[k], SlotBaseGame::instance()->multiplier(), false);
    }

    void pickStrip(int n)
    {
        waitFor("the strips", [&] { return canTap(strip(n)->find("Button")); });
        tap(strip(n)->find("Button"));
        frames(2);
    }
    // Waits for the panel's button, a place that can be tapped, and a pick still to spend. Calling
    // it more often than picks were dealt would therefore wait in vain, since the count drops to
    // -1 for the end reveal.
    void pickTile(int n)
    {
        const Ref<SceneObject> button = tile(n)->find("Button");
        waitFor("a panel to take a pick", [&] {
            return button->component<ClickMessage>()->isEnabled() && canTap(button) && game->numberOfPicks() > 0;
        });
        tap(button);
        frames(2);
    }
    void waitForPanels()
    {
        waitFor("the panels", [&] { return game->pickemGame->isActive(); });
    }

    Ref<SundayComicBonus> game;
};

// The picks are 100, 250 and 100, so the presenter ends at scaled(450) and pays three times that.
// The panels already show their credits times three, which must not feed back into the payout.
TEST_F(SundayComicBonusTest, OneStripCountsAndWithoutThePowOnlyThePresenterMultipliesThePanelsWin)
{
    deal(R"("100", "250", "100")", R"("250", "PROGRESSIVE", "100", "100", "250", "100", "250", "100", "100")");
    EXPECT_FALSE(game->pickemGame->isActive());
    EXPECT_FALSE(game->progressiveParent->isActive());
    EXPECT_TRUE(game->prePickTitle->isEnabled());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(game->progressiveTexts[k]->component<Label>()->text(), CreditsEconomy::convertCredits(pool(k)));

    pickStrip(2);
    // Tapped directly and not through pickStrip, which would wait for a strip that can be tapped,
    // while this one should no longer react.
    tap(strip(4)->find("Button"));
    frames(2);
    EXPECT_EQ(timesHeard("SummaryTotal"), 1) << "a second strip changes nothing";
    waitFor("the count", [&] { return picksShown() == "3"; });
    EXPECT_EQ(strip(2)->find("Slide Button/Text")->component<Label>()->text(), "3\nPICKS");
    waitForPanels();
    // Five strips less the one picked.
    EXPECT_EQ(timesHeard("reveal_not_chosen"), 4);
    EXPECT_EQ(strip(4)->find("Button")->component<Sprite>()->color(), Color::grey());
    EXPECT_FLOAT_EQ(strip(4)->transform()->localScale().x, strip(2)->transform()->localScale().x * 0.98f);
    EXPECT_FALSE(game->prePickemGame->isActive());
    EXPECT_FALSE(game->coverTexture->isActive());
    EXPECT_TRUE(game->winLabel->sceneObject()->isActive());
    EXPECT_EQ(game->title->text(), "OPEN THE PANELS AND FIND THE POW!");

    pickTile(5);
    const Ref<Label> first = tile(5)->find("Text")->component<Label>();
    // The text is filled in some time after the tap, so the checks on it wait until there is
    // something to read.
    waitFor("the picked panel's credits", [&] { return !first->text().empty(); });
    EXPECT_FLOAT_EQ(first->alpha(), 1) << "the picked panel's credits show";
    EXPECT_EQ(first->text(), CreditsEconomy::convertCredits(scaled(100) * 3)) << "the panel shows what it pays at 3X";
    EXPECT_EQ(picksShown(), "2");
    pickTile(0);
    pickTile(11);
    // Here the count and its label part ways: numberOfPicks() goes to -1 to mark the end reveal
    // while the label stays at 0.
    waitFor("the end reveal", [&] { return game->numberOfPicks() == -1; });
    EXPECT_EQ(picksShown(), "0") << "never below zero";
    waitFor("the end", [&] { return hasEnded(); });

    // The sound count runs through the whole bonus: four strips, then the nine panels left of
    // twelve.
    EXPECT_EQ(timesHeard("reveal_not_chosen"), 4 + 9);
    // Panels 0, 5 and 11 were picked, so the reveals fill 1, 2, 3 and so on: panel 1 gets the 250
    // and panel 2 the POW.
    const Ref<Sprite> pow = tile(2)->find("Revealed")->component<Sprite>();
    EXPECT_EQ(pow->spriteName(), "art/blast") << "the second tile left holds the second reveal, the POW";
    EXPECT_EQ(pow->color(), Color::grey());
    EXPECT_FALSE(tile(2)->find("Text"));
    EXPECT_EQ(tile(1)->find("Text")->component<Label>()->text(), CreditsEconomy::convertCredits(scaled(250) * 3));
    EXPECT_EQ(tile(1)->find("Text")->component<Label>()->color(), Color::grey());
    EXPECT_EQ(presenter->currentPayout, scaled(450));
    EXPECT_TRUE(presenter->useMultiplier);
    EXPECT_EQ(BonusGameManager::instance()->finalPayout, scaled(450) * 3);
}

TEST_F(SundayComicBonusTest, ATapDuringTheStripsOrThePanelsRevealsOpensTheRestAtOnceAndSilently)
{
    deal(R"("100")", R"("250", "100", "PROGRESSIVE", "100", "250", "100", "250", "100", "100", "250", "100")");
    // A point on the titles, so that the tap hits neither a strip nor a panel and can act only as
    // a skip.
    const Vec2 aside = screenPointOf(screen->find("Screen/Stage/Titles"));
    pickStrip(0);
    // One sound shows that the reveal has begun with three strips still to go; a tap before that
    // would not test the skip.
    waitFor("the first strip not won", [&] { return timesHeard("reveal_not_chosen") == 1; });
    tapAt(aside);
    // Not waited for, the three strips left would take 0.6 s.
    seconds(0.3f);
    // The sounds count as one total over both stages: one strip here, and one panel more below.
    EXPECT_EQ(timesHeard("reveal_not_chosen"), 1) << "the strips after the tap open silently";
    EXPECT_EQ(strip(4)->find("Button")->component<Sprite>()->color(), Color::grey()) << "and at once";

    waitForPanels();
    pickTile(6);
    waitFor("the first panel not picked", [&] { return timesHeard("reveal_not_chosen") == 2; }, 30);
    tapAt(aside);
    // And the ten panels left, 2 s.
    seconds(0.5f);
    EXPECT_EQ(timesHeard("reveal_not_chosen"), 2) << "the panels after the tap open silently";
    for (int n = 0; n < 12; ++n)
        EXPECT_TRUE(tile(n)->find("Revealed")) << "and at once, panel " << n;
    waitFor("the end", [&] { return hasEnded(); }, 5);
}

// The panels win 250 + 100 = 350 and the POW adds no credits. That becomes 350 * 3 = 1050 before
// scaling, and the jackpot is then added without being multiplied again.
TEST_F(SundayComicBonusTest, ThePowMultipliesThePanelsOnceThenTheKissesLeaveTheWonPoolStandingAndAddIt)
{
    deal(R"("250", "PROGRESSIVE", "100")", R"("100", "100", "250", "100", "100", "250", "100", "100", "250")");
    pickStrip(0);
    waitForPanels();
    // Panel 7 is the second pick and so the POW; the picks go on after it, and panel 8 still pays
    // its 100.
    for (int n : {3, 7, 8})
        pickTile(n);
    const Ref<Sprite> pow = tile(7)->find("Revealed")->component<Sprite>();
    EXPECT_EQ(pow->spriteName(), "art/blast");
    EXPECT_EQ(pow->color(), Color::white()) << "the picked POW shows in full colour";
    // The wheel's outcome has to be stored by now, as the showdown takes its jackpot from it;
    // without it the waits below would only run out.
    ASSERT_TRUE(BonusGameManager::instance()->outcomes.contains(BonusGameType::CHALLENGE_BONUS));

    waitFor("the showdown", [&] { return game->postPickemGame->isActive(); }, 30);
    EXPECT_EQ(presenter->currentPayout, scaled(350) * 3);
    // Turned off because the payout already holds the three times; left on, the final payout would
    // be multiplied twice.
    EXPECT_FALSE(presenter->useMultiplier);
    EXPECT_EQ(game->winLabel->text(), CreditsEconomy::convertCredits(scaled(350) * 3));
    EXPECT_EQ(game->title->text(), "WIN THE LAST JACKPOT STANDING!");
    EXPECT_FALSE(game->pickemGame->isActive());

    const Ref<SundayComicPostpickem> showdown = game->postPickemGame->component<SundayComicPostpickem>();
    // The first rise above the panels' win marks the start of the jackpot's count, which the tap
    // below can then cut short.
    waitFor("the jackpot's count", [&] { return presenter->currentPayout > scaled(350) * 3; }, 60);
    // A count of so many bets runs long, and a tap ends it.
    tapAt({Screen::width() / 2.0f, Screen::height() / 2.0f});
    waitFor("the end", [&] { return hasEnded(); }, 60);
    EXPECT_EQ(showdown->progressiveAmount, pool(1)) << "a pool of the table is paid from it";
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(jackpot(k)->isActive(), k == 1) << "only the won jackpot stays, jackpot " << k;
    EXPECT_FALSE(jackpot(1)->find("Gem")->isActiveSelf()) << "its win animation takes the gem's place";
    EXPECT_EQ(timesHeard("EliminateProgressiveComix"), 3);
    EXPECT_EQ(timesHeard("ViroravKiss"), 3);
    EXPECT_EQ(timesHeard("RevealProgressiveComix"), 1);
    EXPECT_EQ(presenter->currentPayout, scaled(350) * 3 + pool(1));
    EXPECT_EQ(game->winLabel->text(), CreditsEconomy::convertCredits(scaled(350) * 3 + pool(1)));
    EXPECT_EQ(BonusGameManager::instance()->finalPayout, presenter->currentPayout) << "multiplied once, not twice";
}

// The amount is the slice's 2000 times the machine's multiplier times the base wager multiplier.
// The jackpot left standing is found by its label, so when no label reads that amount none is
// spared.
TEST_F(SundayComicBonusTest, APoolThatTheTableDoesNotHoldPaysTheSlicesCreditsAtBothMultipliersAndAChangedLabelFalls)
{
    deal(R"("PROGRESSIVE")", R"("100", "100", "250", "100", "100", "250", "100", "100", "250", "100", "100")",
        "no_such_pool", 2000);
    // A label that no longer shows what the pool is worth falls like a losing one.
    jackpot(0)->find("Text")->component<Label>()->setText("1");
    pickStrip(1);
    waitForPanels();
    pickTile(0);
    // The only pick is the POW and it brings no credits, so the first payout above 0 comes from
    // the jackpot.
    waitFor("the jackpot's count", [&] { return presenter->currentPayout > 0; }, 60);
    tapAt({Screen::width() / 2.0f, Screen::height() / 2.0f});
    waitFor("the end", [&] { return hasEnded(); }, 60);
    const int64_t amount = 2000 * SlotBaseGame::instance()->multiplier() * GameState::baseWagerMultiplier();
    EXPECT_EQ(game->postPickemGame->component<SundayComicPostpickem>()->progressiveAmount, amount);
    EXPECT_EQ(presenter->currentPayout, amount);
    EXPECT_EQ(timesHeard("EliminateProgressiveComix"), 4) << "no label shows that amount, so all four fall";
}

// The picks are the POW and 250. With no showdown to go to, the bonus must still end, and pay the
// panels at 250 * 3 = 750 before scaling.
TEST_F(SundayComicBonusTest, WithoutItsShowdownTheBonusWarnsAndPaysWhatThePanelsWon)
{
    deal(R"("PROGRESSIVE", "250")", R"("100", "100", "250", "100", "100", "250", "100", "100", "250", "100")");
    // Removed at once, before the first strip is tapped, so that the bonus finds it gone when the
    // panels are done.
    destroyNow(game->postPickemGame->component<SundayComicPostpickem>());
    // Starts recording only now, which keeps messages from opening the machine and the deal out of
    // the search.
    LogRecorder log;
    pickStrip(3);
    waitForPanels();
    pickTile(4);
    pickTile(9);
    waitFor("the end", [&] { return hasEnded(); }, 30);
    EXPECT_NE(log.take().find("There is no postPickemGame defined and there should be. Aborting."), std::string::npos);
    EXPECT_EQ(presenter->currentPayout, scaled(250) * 3);
    EXPECT_EQ(BonusGameManager::instance()->finalPayout, scaled(250) * 3);
}

TEST_F(SundayComicBonusTest, WithoutPoolsTheLabelsReadTheMachinesPayTableAndAnotherMachineShowsNothing)
{
    // A reference to the machine's live list: emptying it changes what the bonus finds when it
    // opens, and assigning kept to it later puts the pools back.
    List<Shared<JSON>>& pools = SlotBaseGame::instance()->slotGameData->progressivePools;
    const List<Shared<JSON>> kept = std::exchange(pools, {});
    deal(R"("100")", "[]");
    // The pay table holds credits for a bet of one, so both multipliers are needed before they can
    // be compared with a label or a pool.
    const int64_t wager = SlotBaseGame::instance()->multiplier() * GameState::baseWagerMultiplier();
    for (int k = 0; k < 4; ++k) {
        const int64_t credits =
            BonusGamePaytable::getBasePayoutCreditsForPaytable("wheel", SundayComicBonus::COM01_PAYTABLE_NAME, "-1", k);
        EXPECT_GT(credits, 0);
        EXPECT_EQ(
            game->progressiveTexts[k]->component<Label>()->text(), CreditsEconomy::convertCredits(credits * wager));
        EXPECT_EQ(credits * wager, pool(k)) << "the pay table and the pool agree on what jackpot " << k << " is worth";
    }
    // A machine of another key, with the same bets.
    GameState::game()->keyName = "t101";
    // Writes the labels a second time, now under the other key, so the amounts checked above have
    // to give way to "0".
    game->setProgressiveAmounts();
    // The key and the pools are put back before the last checks, so nothing after this point runs
    // on the changed machine.
    GameState::game()->keyName = "com01";
    pools = kept;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(game->progressiveTexts[k]->component<Label>()->text(), "0");
}

// Runs the punches by themselves, without strips, panels or a wheel. The test therefore sets up by
// hand what they use: the active objects, the game type, the character's sprite and the list of
// jackpots.
TEST_F(SundayComicBonusTest, ThePunchesSendTheFirstFourJackpotsOffAndAFifthFallsToTheRestPoseWhereItStands)
{
    deal(R"("PROGRESSIVE")", "[]");
    const Ref<SundayComicPostpickem> showdown = game->postPickemGame->component<SundayComicPostpickem>();
    game->postPickemGame->setActive(true);
    game->progressiveParent->setActive(true);
    showdown->gameType = SundayComicPostpickem::GameType::Razere;
    showdown->characterSprite = screen->find("Screen/Stage/Hero/Character")->component<Sprite>();
    // A copy under the same parent as the fourth jackpot, so its local position can be compared
    // like the others.
    const Ref<SceneObject> fifth = instantiate(jackpot(3), jackpot(3)->transform()->parent());
    showdown->progressiveChildren.push_back(fifth);
    // The third jackpot flies straight sideways and keeps its height, so that height has to be
    // read before the punches start.
    const float y = jackpot(2)->transform()->localPosition().y;
    const Vec3 fifthAt = fifth->transform()->localPosition();

    // The five punches run side by side and not in turn, so a single wait covers them all.
    for (int k = 0; k < 5; ++k)
        showdown->StartCoroutine(showdown->razereAnimation(showdown->progressiveChildren[k]));
    seconds(1.1f);
    // The jackpots leave for different places, though at the same x of 1100: the first goes far
    // down, the third keeps its height and the fourth ends at 400.
    EXPECT_EQ(jackpot(0)->transform()->localPosition(), Vec3(1100, -1500, 0));
    EXPECT_EQ(jackpot(2)->transform()->localPosition(), Vec3(1100, y, 0));
    EXPECT_EQ(jackpot(3)->transform()->localPosition(), Vec3(1100, 400, 0));
    // The angle reads back between 0 and 360, so a turn of -160 shows as 360 - 160 = 200.
    EXPECT_NEAR(jackpot(1)->transform()->localEulerAngles().z, 200, 0.01f) << "-160 degrees";
    EXPECT_EQ(fifth->transform()->localPosition(), fifthAt);
    // The first pose is the one at rest; the character has to be back in it even though the fifth
    // jackpot has no punch of its own.
    EXPECT_EQ(showdown->characterSprite->spriteName(), showdown->poses[0]->spriteName());
}

} // namespace
} // namespace casino
