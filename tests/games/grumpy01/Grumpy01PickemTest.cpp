/*
 * Plays the two-step bonus, a can that sets the number of picks and then the toys themselves, and
 * checks the multiplier, the texts and the payout. Dealing also taps a can and waits for the toys,
 * so a test starts with the board ready for its first pick. Multiplier toys raise a running figure
 * that starts at 1X, and later credits are paid at it. A pick is paid some time after its tap, so
 * the tests wait for the next pick or the end before reading the payout.
 */
#include "games/grumpy01/Grumpy01Pickem.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// The tuna and toys on a deal of the test's own: the can's slice names a board of five picks.
class Grumpy01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("grumpy01");
    }

    void deal(const std::string& picks, const std::string& reveals)
    {
        // The names tie the two tables to the deal below: slice 1 of the cans leads to toys_5, the
        // bonus given there. Card x2 raises the multiplier by 2 and has no credits, while x1
        // raises it by 1 and carries 40.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "cans",
            "rounds": [{"wins": [{"id": 1, "credits": 0, "bonus_game": "toys_5"}, {"id": 2, "credits": 0,
                "bonus_game": "toys_7"}]}]}]})"),
            JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "toys", "cards": [
                {"id": "c100", "credits": 100}, {"id": "x2", "group_code": "X2", "multiplier": 2},
                {"id": "x1", "group_code": "X1", "multiplier": 1, "credits": 40}]}]})")});
        dealWheelWithPickemInto<Grumpy01Pickem>(
            "machines/grumpy01/challenge", "cans", 1, "toys_5", "toys", picks, reveals);
        game = screen->component<Grumpy01Pickem>();
        // Head2 becomes the can picked, so it shows the dealt count and the other heads show the
        // counts missed.
        tap(screen->find("Screen/Stage/Heads/Head2"));
        // Both conditions are needed: the toys must be on screen and the game must accept a pick.
        waitFor("the toys", [&] { return game->pickMeAllowed && screen->find("Screen/Stage/Feast")->isActive(); });
    }

    Ref<SceneObject> toy(int index) const
    {
        return screen->find("Screen/Stage/Feast/Table/Dish" + std::to_string(index));
    }
    std::string toyText(int index) const { return toy(index)->find("Amount")->component<Label>()->text(); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static std::string shown(int64_t credits) { return CreditsEconomy::convertCredits(scaled(credits)); }

    // Waits before the tap and not after it, so a caller that reads the payout has to wait for the
    // pick to be settled.
    void pick(int index)
    {
        waitFor("the next pick", [&] { return game->pickMeAllowed; });
        tap(toy(index));
    }

    Ref<Grumpy01Pickem> game;
};

TEST_F(Grumpy01PickemTest, AStepOfTwoFirstMakesALaterHundredShowAHundredThenThreeHundredAndPayThreeHundred)
{
    deal(R"("x2", "c100", "c100", "x1", "c100")", R"("c100", "x2", "c100", "c100", "x1", "c100", "c100", "c100")");
    EXPECT_EQ(
        screen->find("Screen/Stage/Heads/Head2/Count")->component<Label>()->text(), Localize::text("{0}_picks", 5));
    EXPECT_EQ(
        screen->find("Screen/Stage/Heads/Head0/Shadow")->component<Label>()->text(), Localize::text("{0}_picks", 7))
        << "the cans not picked show the counts left, in order";
    EXPECT_EQ(
        screen->find("Screen/Stage/Feast/Multiplier/Amount")->component<Label>()->text(), Localize::text("X{0}", 1))
        << "the multiplier reads as it will once raised, not as a bare 1";
    pick(0);
    waitFor("the next pick", [&] { return game->pickMeAllowed; });
    EXPECT_EQ(presenter->currentPayout, 0) << "a multiplier pick without credits pays nothing";
    seconds(1);
    EXPECT_EQ(toyText(0), Localize::text("plus_{0}_X", 2)) << "a multiplier toy without credits keeps its step";
    // The step is added to the multiplier, not multiplied into it: 1 + 2 = 3.
    EXPECT_EQ(
        screen->find("Screen/Stage/Feast/Multiplier/Amount")->component<Label>()->text(), Localize::text("X{0}", 3));
    pick(1);
    // Half a second in, the toy still shows its plain 100; the 300 replaces it later in the same
    // reveal.
    seconds(0.5);
    EXPECT_EQ(toyText(1), shown(100));
    waitFor("the multiplied toy", [&] { return toyText(1) == shown(300); });
    screenshot("grumpy01_toys.png");
    waitFor("the next pick", [&] { return game->pickMeAllowed; });
    seconds(0.2);
    EXPECT_EQ(presenter->currentPayout, scaled(300));
    pick(2);
    pick(3);
    pick(4);
    waitFor("the end", [&] { return hasEnded(); });
    // 300, 300, the step's own 40 at 4X, then 100 at 4X.
    EXPECT_EQ(presenter->currentPayout, scaled(300 + 300 + 160 + 400));
}

TEST_F(Grumpy01PickemTest, TheEndWaitsForTheLastPicksPaymentHoweverLateItComes)
{
    deal(R"("x2", "c100", "c100", "c100", "c100")", R"("c100", "x2", "c100", "c100", "x1", "c100", "c100", "c100")");
    for (int i = 0; i < 4; ++i)
        pick(i);
    waitFor("the next pick", [&] { return game->pickMeAllowed; });
    // Four of the five picks are used by now, the x2 among them, since a multiplier toy costs a
    // pick too.
    EXPECT_EQ(screen->find("Screen/Stage/Feast/Picks/Amount")->component<Label>()->text(), "1 PICK")
        << "the last pick left reads as one";
    // Lengthened only after the first four picks are paid, so that just the last payment comes
    // late.
    game->CREDIT_BUFFER_WAIT = 6;
    tap(toy(4));
    seconds(7.5);
    EXPECT_FALSE(hasEnded()) << "the last payment is still to come";
    waitFor("the end", [&] { return hasEnded(); });
    // Four hundreds at 3X make 1200. An end that did not wait for the last payment would leave
    // 900.
    EXPECT_EQ(presenter->currentPayout, scaled(4 * 300));
}

} // namespace
} // namespace casino
