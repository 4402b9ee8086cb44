/*
 * Plays the book of pages to its end by tapping the screen, and checks both the payout and the
 * labels. deal() fixes the outcome: taps take the picks in the order dealt, whichever page is
 * tapped, and the reveals fill the pages left over. The monster's tests then call wakeTheMonster()
 * and tap one of its three pieces, which ends the bonus on the dealt result. The screen and the
 * presenter come from the test base, and deal() has to run before the helpers that look things up
 * on the screen.
 */
#include "games/dead01/dead01Pickem.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/json/JSON.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// The spell book on a deal of the test's own, whose third spell page wakes a monster stopping on the result given.
class dead01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        // Names GameTest's SetUp outright, so a SetUp of ChallengeTest's own, should it have one,
        // would not run for these tests.
        GameTest::SetUp();
        openMachineToPlay("dead01");
    }

    // Both lists are the inside of a JSON array, so entries keep their quotes and commas. Picks
    // and reveals together come to fifteen, for pages 0 to 14: 1 and 14, or 4 and 11.
    // monsterResult is the id of a win in mon_pt, 3 being the multiplier of 3.
    void deal(const std::string& picks, const std::string& reveals, int monsterResult = 3)
    {
        // The names tie the tables together: the tornado group leads to "mon", the name that
        // wheelStoppingAt() gets below, and that wheel reads mon_pt. The end card both pays its 30
        // and closes the bonus.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "book",
                "cards": [{"id": "p100", "credits": 100}, {"id": "p50", "credits": 50},
                    {"id": "s20", "group_code": "tornado", "credits": 20}, {"id": "s0", "group_code": "tornado"},
                    {"id": "end", "group_code": "shark", "credits": 30, "game_over": true}],
                "groups": [{"group_code": "tornado", "bonus_game": "mon"}, {"group_code": "shark"}]}]})"),
            JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "mon_pt", "rounds": [{"wins": [
                {"id": 1, "credits": 500}, {"id": 2, "multiplier": 2}, {"id": 3, "multiplier": 3},
                {"id": 4, "credits": 0}]}]}]})")});
        dealLeadingInto<dead01Pickem>("machines/dead01/challenge", "dead01_pickem", "book", picks, reveals,
            wheelStoppingAt("mon", "mon_pt", monsterResult));
    }

    Ref<SceneObject> page(int index) const { return screen->find("Screen/Stage/Pages/Page" + std::to_string(index)); }
    Ref<SceneObject> piece(const std::string& name) const { return screen->find("Screen/Stage/Tree/" + name); }
    Ref<Label> win() const { return screen->find("Screen/Stage/Win/Amount")->component<Label>(); }
    // The tests write amounts in pay table units; this brings them to what the presenter counts,
    // and shown() to the text of a label.
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static std::string shown(int64_t credits) { return CreditsEconomy::convertCredits(scaled(credits)); }

    /// Three spell pages and a credit page, worth 140 before the monster.
    void wakeTheMonster()
    {
        // Fits deals whose picks are s20, p100, s0, s20, which pay 20 + 100 + 0 + 20. The fourth
        // tap is the third tornado card and so wakes the monster.
        for (const int index : {0, 6, 7, 14}) {
            tap(page(index));
            waitFor("the page's reveal", [&] { return page(index)->find("Cover")->component<Sprite>()->alpha() < 1; });
            seconds(2);
        }
        waitFor("the monster", [&] { return piece("Face")->isActive(); }, 10);
        seconds(1.1);
    }
};

// What the pages beside the tapped one hold, in page order: page 0 gets p50, page 1 p100 and page
// 2 s20.
const char* const fourteen = R"("p50", "p100", "s20", "p50", "p100", "p50", "p100", "s0", "p50", "p100", "p50", "p100",
    "p50", "p100")";

TEST_F(dead01PickemTest, TheEndPageFirstPaysItsCreditsGreysTheOtherPagesAndNeverWakesTheMonster)
{
    deal(R"("end")", fourteen);
    tap(page(3));
    seconds(0.5);
    EXPECT_TRUE(page(3)->find("End")->isActive());
    EXPECT_EQ(presenter->currentPayout, scaled(30));
    // What the end page adds to the win is written on it, beside its word.
    const Ref<Label> paid = page(3)->find("Amount")->component<Label>();
    EXPECT_TRUE(paid->isActiveAndEnabled());
    EXPECT_EQ(paid->text(), shown(30));
    // A second, a quarter of a second for each of the fourteen pages, a second.
    seconds(1 + 14 * 0.25 + 0.5);
    EXPECT_EQ(page(0)->find("Amount")->component<Label>()->text(), shown(50));
    EXPECT_EQ(page(0)->find("Cover")->component<Sprite>()->color().r, 0.5f);
    EXPECT_EQ(page(2)->find("Spell/Amount")->component<Label>()->text(), shown(20));
    screenshot("dead01_end_first.png");
    waitFor("the end", [&] { return hasEnded(); }, 2);
    // The reveals hold two spell cards, but a revealed card starts nothing, so the tree stays
    // hidden.
    EXPECT_FALSE(screen->find("Screen/Stage/Tree")->isActive());
    EXPECT_EQ(presenter->currentPayout, scaled(30));
}

TEST_F(dead01PickemTest, ThreeSpellPagesThenTimesThreeTriplesTheWholeWinAndShowsTheOtherResults)
{
    deal(R"("s20", "p100", "s0", "s20")", R"("p50", "p100", "p50", "end", "p100", "p50", "p100", "p50", "p100",
        "p50", "p100")");
    wakeTheMonster();
    EXPECT_EQ(presenter->currentPayout, scaled(140));
    EXPECT_FALSE(screen->find("Screen/Stage/Pages")->isActive());
    screenshot("dead01_monster.png");
    // The piece tapped does not choose the result. The deal stops on id 3, so 140 becomes 3 x 140
    // = 420. Left over are 500 credits, 2x and 0 credits, of which the other two pieces take the
    // first two.
    tap(piece("Left Hand"));
    EXPECT_EQ(presenter->currentPayout, scaled(420));
    EXPECT_EQ(piece("Left Hand")->find("Multiplier")->component<Label>()->text(), "3x");
    seconds(3.2);
    // The other two pieces show the results not won, in their order.
    EXPECT_EQ(piece("Face")->find("Foreground Value")->component<Label>()->text(), shown(500));
    EXPECT_EQ(piece("Right Hand")->find("Foreground Value")->component<Label>()->text(), "2x");
    EXPECT_TRUE(piece("Right Hand")->find("Foreground Page")->isActive());
    EXPECT_EQ(win()->text(), shown(420));
    screenshot("dead01_monster_reveal.png");
    waitFor("the end", [&] { return hasEnded(); }, 8);
    EXPECT_EQ(presenter->currentPayout, scaled(420));
}

TEST_F(dead01PickemTest, AtAHigherBetThePagesTheMonsterAndTheWinShowWhatThePlayerIsPaid)
{
    // Set before the deal, so that the whole bonus plays at the higher bet. The labels include the
    // multiplier, 2 x 140 = 280 and then 2 x 420 = 840, while currentPayout leaves it out and ends
    // at 420.
    BonusGameManager::instance()->currentMultiplier = 2;
    deal(R"("s20", "p100", "s0", "s20")", R"("p50", "p100", "p50", "end", "p100", "p50", "p100", "p50", "p100",
        "p50", "p100")");
    wakeTheMonster();
    EXPECT_EQ(page(6)->find("Amount")->component<Label>()->text(), shown(2 * 100)) << "a credit page";
    EXPECT_EQ(win()->text(), shown(2 * 140));
    tap(piece("Left Hand"));
    seconds(3.2);
    EXPECT_EQ(piece("Face")->find("Foreground Value")->component<Label>()->text(), shown(2 * 500));
    EXPECT_EQ(win()->text(), shown(2 * 420));
    waitFor("the end", [&] { return hasEnded(); }, 8);
    EXPECT_EQ(presenter->currentPayout, scaled(420)) << "the presenter pays it at the bet";
}

TEST_F(dead01PickemTest, AMonsterResultOfNeitherCreditsNorAMultiplierLeavesTheWinAsItIs)
{
    deal(R"("s20", "p100", "s0", "s20")", R"("p50", "p100", "p50", "end", "p100", "p50", "p100", "p50", "p100",
        "p50", "p100")",
        4);
    wakeTheMonster();
    // Result 4 has 0 credits and no multiplier, so the tap logs this error, which has to be
    // expected beforehand. The bonus still runs to its end.
    expectError("neither credits nor a multiplier");
    tap(piece("Face"));
    EXPECT_EQ(presenter->currentPayout, scaled(140));
    waitFor("the end", [&] { return hasEnded(); }, 12);
    EXPECT_EQ(presenter->currentPayout, scaled(140));
}

} // namespace
} // namespace casino
