#include "games/common/GemCollectionPickem.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/json/JSON.h"
#include "games/gen07/Gen07Pickem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

const Color grey{0.5f, 0.5f, 0.5f, 1};

/// The coffins and the butterflies on deals of the test's own: the picks in order, then what the others hold.
class GemCollectionPickemTest : public ChallengeTest {
public:
    void open(const std::string& machine, const std::string& picks, const std::string& reveals, int betMultiplier = 1)
    {
        key = machine;
        openMachineToPlay(machine);
        BonusGameManager::instance()->currentMultiplier = betMultiplier;
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "gems",
            "groups": [{"group_code": "group_M1", "credits": 500}, {"group_code": "group_M2", "credits": 200},
                {"group_code": "group_M3", "credits": 120}, {"group_code": "group_M4", "credits": 80},
                {"group_code": "group_M5", "credits": 50}]}]})")});
        dealInto<GemCollectionPickem>("machines/" + machine + "/challenge", "gems", picks, reveals);
    }

    Ref<SceneObject> item(int index) const
    {
        const Ref<SceneObject> board = screen->find(key == "gen07" ? "Screen/Stage/Glade" : "Screen/Stage/Crypt");
        return board->find((key == "gen07" ? "Butterfly" : "Coffin") + std::to_string(index));
    }
    Ref<ClipPlayer> slot(const std::string& gem, int index) const
    {
        return screen->find("Screen/Stage/Prizes/" + gem + "/Slot" + std::to_string(index))->component<ClipPlayer>();
    }
    /// Picks the item and waits for its gem to land.
    void pick(int index)
    {
        tap(item(index));
        seconds(1.3);
    }
    /// At a bet of five times the smallest each prize reads what its find pays, the presenter's multiplication
    /// taken in, and the two stars' find pays what their row reads.
    void expectPrizesReadAtTheBet(const std::string& machine)
    {
        open(machine, R"("group_M5", "group_M5")",
            R"("group_M1", "group_M2", "group_M3", "group_M4", "group_M1", "group_M2", "group_M3", "group_M4", "group_M1", "group_M2", "group_M3", "group_M4", "group_M1", "group_M2")",
            5);
        EXPECT_EQ(screen->find("Screen/Stage/Prizes/M1/Prize")->component<Label>()->text(),
            CreditsEconomy::convertCredits(CorePickData::scaledToWager(500) * 5));
        EXPECT_EQ(screen->find("Screen/Stage/Prizes/M5/Prize")->component<Label>()->text(),
            CreditsEconomy::convertCredits(CorePickData::scaledToWager(50) * 5));
        pick(0);
        pick(1);
        waitFor("the end", [&] { return hasEnded(); });
        EXPECT_EQ(BonusGamePresenter::paidFor(presenter->currentPayout), CorePickData::scaledToWager(50) * 5);
    }
    void expectPrizesClearOfTheirWells(const std::string& machine)
    {
        open(machine, R"("group_M5", "group_M5")", "", 30000);
        for (const std::string gem : {"M1", "M2", "M3", "M4", "M5"}) {
            const Ref<SceneObject> row = screen->find("Screen/Stage/Prizes/" + gem);
            const Ref<SceneObject> prize = row->find("Prize");
            const Ref<Label> label = prize->component<Label>();
            label->fit();
            const int slots = gem == "M1" ? 3 : 2;
            const Ref<SceneObject> well = row->find("Slot" + std::to_string(slots - 1) + "/Well");
            const float wellRight = drawnAt(well, well->transform()->toWorld({0.5f, 0, 0})).x;
            const float prizeLeft = drawnAt(prize, prize->transform()->toWorld({label->localRect().xMin(), 0, 0})).x;
            EXPECT_GE(prizeLeft - wellRight, 4) << gem << "'s prize " << label->text() << " touches its last well";
        }
        screenshot(machine + "_gem_prizes.png");
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    std::string key;
};

TEST_F(GemCollectionPickemTest, ThreeLionsWinWithTheLargeMiddleGemAndPayTheFinalPickAlone)
{
    open("gravenna02", R"("group_M2", "group_M1", "group_M1", "group_M3", "group_M1")",
        R"("group_M2", "group_M4", "group_M5", "group_M1", "group_M3", "group_M4", "group_M5", "group_M2", "group_M3", "group_M4", "group_M5")");
    EXPECT_EQ(screen->find("Screen/Stage/Prizes/M1/Prize")->component<Label>()->text(),
        CreditsEconomy::convertCredits(CorePickData::scaledToWager(500)));
    pick(0);
    pick(1);
    EXPECT_TRUE(slot("M1", 0)->isPlaying("GR02_PickingBonus_M1_Jem_Reveal")
        || slot("M1", 0)->isPlaying("GR02_PickingBonus_M1_Jem_Idle"));
    pick(2);
    EXPECT_TRUE(slot("M1", 1)->isPlaying("GR02_PickingBonus_M1_LargeJem_Reveal")
        || slot("M1", 1)->isPlaying("GR02_PickingBonus_M1_Jem_Idle"));
    pick(3);
    EXPECT_FALSE(hasEnded()) << "one gem of the second prize does not end it";
    const int reveals = timesHeard("reveal_not_chosen");
    pick(4);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(500))
        << "the final find's prize, set and not added";
    EXPECT_TRUE(screen->find("Screen/Stage/Prizes/M1/Icon")
            ->component<ClipPlayer>()
            ->isPlaying("GR02_PickingBonus_IconGlow_M1_on"));
    // 0.5 s, then a quarter of a second after each of the eleven coffins left; a tap cuts the rest short.
    seconds(0.6);
    tapAt({Screen::width() / 2.0f, Screen::height() * 0.9f});
    frames(2);
    const int heard = timesHeard("reveal_not_chosen") - reveals;
    EXPECT_GE(heard, 1);
    EXPECT_LE(heard, 3);
    const Ref<SceneObject> last = item(15)->find("RO_M5_Sprite");
    EXPECT_TRUE(last->isActive());
    EXPECT_EQ(last->component<Sprite>()->color(), grey);
    screenshot("gravenna02_lions.png");
    seconds(0.9);
    EXPECT_FALSE(hasEnded());
    EXPECT_EQ(timesHeard("reveal_not_chosen") - reveals, heard) << "no reveal sound after the tap";
    EXPECT_TRUE(slot("M1", 2)->isPlaying("GR02_PickingBonus_M1_LargeJem_Idle"))
        << "the third lion's idle is the large one";
    seconds(0.3);
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(500));
}

TEST_F(GemCollectionPickemTest, TheSecondGemOfAnotherPrizeWinsAndTheButterfliesPayItASecondAfterTheGlow)
{
    open("gen07", R"("group_M1", "group_M4", "group_M1", "group_M4")",
        R"("group_M2", "group_M3", "group_M5", "group_M1", "group_M3", "group_M5", "group_M2", "group_M3", "group_M5", "group_M2", "group_M3", "group_M5")");
    const int unicornVoices = timesHeard(Gen07Pickem::REVEAL_UNICORN_VO_SOUND);
    pick(0);
    EXPECT_EQ(timesHeard(Gen07Pickem::REVEAL_UNICORN_VO_SOUND) - unicornVoices, 1);
    pick(1);
    pick(2);
    tap(item(3));
    seconds(1.1);
    EXPECT_TRUE(screen->find("Screen/Stage/Prizes/M4/Icon")
            ->component<ClipPlayer>()
            ->isPlaying("Gen07_PickingBonus_Icon_M4_Glow"));
    EXPECT_EQ(presenter->currentPayout, 0);
    seconds(1);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(80));
    seconds(0.8);
    EXPECT_TRUE(item(4)->find("M2_Revealed")->isActive());
    EXPECT_EQ(item(4)->find("M2_Revealed")->component<Sprite>()->color(), grey);
    screenshot("gen07_fairies.png");
    waitFor("the end", [&] { return hasEnded(); });
}

TEST_F(GemCollectionPickemTest, TheButterfliesPrizesReadWhatTheyPayAtTheBet)
{
    expectPrizesReadAtTheBet("gen07");
}

TEST_F(GemCollectionPickemTest, TheCoffinsPrizesReadWhatTheyPayAtTheBet)
{
    expectPrizesReadAtTheBet("gravenna02");
}

// The butterflies' prizes are written at the bet, so the board has shown the win paid, and the summary tells it alone
// rather than as a base times the bet. A bonus at the same bet that has written nothing at the bet yet still has its
// win told times the bet, until it writes a figure so; at the smallest bet there is no multiplier to tell.
TEST_F(GemCollectionPickemTest, AWinThatTheBoardShowedAtTheBetIsNotToldAgainTimesTheBet)
{
    open("gen07", R"("group_M5", "group_M5")", "", 5);
    EXPECT_FALSE(presenter->isWinToldTimesBet());

    const Ref<BonusGamePresenter> fresh =
        SceneObject::create("Another Presenter", screen->transform())->addComponent<BonusGamePresenter>();
    ASSERT_EQ(BonusGamePresenter::instance(), fresh);
    EXPECT_TRUE(fresh->isWinToldTimesBet());
    EXPECT_EQ(BonusGamePresenter::paidFor(100), 500);
    EXPECT_FALSE(fresh->isWinToldTimesBet());

    const Ref<BonusGamePresenter> atTheSmallestBet =
        SceneObject::create("A Presenter At The Smallest Bet", screen->transform())->addComponent<BonusGamePresenter>();
    BonusGameManager::instance()->currentMultiplier = 1;
    EXPECT_FALSE(atTheSmallestBet->isWinToldTimesBet());
}

// Each row's prize stands clear of its last gem's well, the lions' three as the others' two, at a bet whose prizes read
// long: the first prize, centred after two slots' room, ran over its third well.
TEST_F(GemCollectionPickemTest, EachOfTheCoffinsPrizesStandsClearOfItsRowsLastWell)
{
    expectPrizesClearOfTheirWells("gravenna02");
}

TEST_F(GemCollectionPickemTest, EachOfTheButterfliesPrizesStandsClearOfItsRowsLastWell)
{
    expectPrizesClearOfTheirWells("gen07");
}

} // namespace
} // namespace casino
