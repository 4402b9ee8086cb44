/*
 * Plays the choice of a head and the seven dishes after it, on a wheel and cards made for the
 * test. The head picked shows the dealt count and the others show the counts left, after which the
 * table of dishes opens. One long test follows a single deal to its end, so its steps build on
 * each other: the multiplier, the picks left and the payout carry over from dish to dish. A helper
 * measures how well a label stands out from its plate.
 */
#include "games/bev02/Bev02Pickem.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// How far apart two colours stand in lightness, from 1 (the same) to 21 (black on white), as text is judged for
/// legibility.
double contrastOf(Color a, Color b)
{
    // Each channel is made linear before the weighting, since stored colour values do not grow
    // evenly with light. The weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [](Color c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    // Sorting the two makes the order of the arguments irrelevant and keeps the ratio from falling
    // below 1.
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    // The added 0.05 keeps a black colour from dividing by zero: white against black gives 1.05 /
    // 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

/// The feast on a deal of the test's own: the head's slice names a board of seven picks.
class Bev02PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("bev02");
    }

    void deal(const std::string& picks, const std::string& reveals)
    {
        // The wheel has a slice for each of three boards, and the deal below lands on slice 2,
        // which names feast_7. A list of picks therefore needs seven ids.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "heads",
            "rounds": [{"wins": [{"id": 1, "credits": 0, "bonus_game": "feast_5"}, {"id": 2, "credits": 0,
                "bonus_game": "feast_7"}, {"id": 3, "credits": 0, "bonus_game": "feast_9"}]}]}]})"),
            JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "dishes", "cards": [
                {"id": "c1000", "credits": 1000}, {"id": "c200", "credits": 200},
                {"id": "x2", "group_code": "X2", "multiplier": 2}, {"id": "x1", "group_code": "X1", "multiplier": 1,
                    "credits": 50}]}]})")});
        dealWheelWithPickemInto<Bev02Pickem>(
            "machines/bev02/challenge", "heads", 2, "feast_7", "dishes", picks, reveals);
        game = screen->component<Bev02Pickem>();
    }

    std::string headText(int index) const
    {
        return screen->find("Screen/Stage/Heads/Head" + std::to_string(index) + "/Count")->component<Label>()->text();
    }
    // The dishes lie under the Feast node, so a test waits for that node to be active before it
    // taps one.
    Ref<SceneObject> dish(int index) const
    {
        return screen->find("Screen/Stage/Feast/Table/Dish" + std::to_string(index));
    }
    std::string dishText(int index) const { return dish(index)->find("Amount")->component<Label>()->text(); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static std::string shown(int64_t credits) { return CreditsEconomy::convertCredits(scaled(credits)); }

    Ref<Bev02Pickem> game;
};

TEST_F(Bev02PickemTest, SevenPicksShowOnTheHeadPickedAndFiveThenNineOnTheOthersAndAStepOfTwoMakesALaterThousandPayThree)
{
    // The seven picks go to the dishes in the order they are tapped, here 0 to 6, and the eight
    // reveals fill dishes 7 to 14.
    deal(R"("x2", "c1000", "c200", "c200", "c200", "x1", "c200")", R"("c1000", "x2", "c200", "c1000", "x1", "c200",
        "c200", "c1000")");
    tap(screen->find("Screen/Stage/Heads/Head1"));
    // The head picked has its count within two frames. The others get theirs later, hence the
    // longer wait before head 0 is read.
    frames(2);
    EXPECT_EQ(headText(1), Localize::text("{0}_picks", 7));
    seconds(1.7);
    EXPECT_EQ(headText(0), Localize::text("{0}_picks", 5));
    EXPECT_EQ(headText(1), Localize::text("{0}_picks", 7));
    waitFor("the dishes", [&] { return screen->find("Screen/Stage/Feast")->isActive(); });
    EXPECT_EQ(headText(2), Localize::text("{0}_picks", 9));
    EXPECT_EQ(screen->find("Screen/Stage/Feast/Picks/Amount")->component<Label>()->text(), "7");

    tap(dish(0));
    seconds(0.3);
    EXPECT_EQ(dishText(0), Localize::text("plus_{0}_X", "2"));
    // This click comes 0.3 s into the first pick, on a dish still closed. Were it taken, the picks
    // left would be 5 instead of 6.
    tapAt(screenPointOf(dish(1)));
    seconds(2.5);
    // The step of 2 is added to the starting 1, which makes 3, not 2.
    EXPECT_EQ(screen->find("Screen/Stage/Feast/Multiplier/Amount")->component<Label>()->text(), "3");
    EXPECT_EQ(game->localPickCount, 6) << "a click during a pick's sequence takes no pick";
    EXPECT_EQ(presenter->currentPayout, 0) << "a step without credits pays nothing";
    EXPECT_EQ(dishText(0), Localize::text("plus_{0}_X", "2")) << "a step without credits keeps its step in sight";

    tap(dish(1));
    seconds(0.5);
    EXPECT_EQ(dishText(1), shown(1000)) << "the dish shows its own credits until the multiplier reaches it";
    // The payout runs ahead of the label: 1,000 * 3 is booked while the dish still reads 1,000,
    // and the dish follows within the next second.
    EXPECT_EQ(presenter->currentPayout, scaled(3000));
    seconds(1);
    EXPECT_EQ(dishText(1), shown(3000));
    // A dish's credits read on its light plate: white figures there were hard to make out.
    EXPECT_GE(contrastOf(dish(1)->find("Amount")->component<Label>()->color(),
                  dish(1)->find("Plate")->component<Sprite>()->color()),
        4.5);
    screenshot("bev02_feast.png");

    // The five picks left go to dishes 2 to 6. Each waits until the game allows a pick again, as a
    // tap during the sequence before it would be lost.
    for (int i = 2; i < 7; ++i) {
        waitFor("the next pick", [&] { return game->pickMeAllowed; });
        tap(dish(i));
    }
    waitFor("the end", [&] { return hasEnded(); });
    // 3,000; three 200s at 3X; a step of 1 with 50 credits at 4X; a 200 at 4X.
    EXPECT_EQ(presenter->currentPayout, scaled(3000 + 1800 + 200 + 800));
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(), shown(5800));
    // Dish 8 holds the second reveal, a step of 2. It shows that step although it was not picked,
    // and the multiplier did not rise for it.
    EXPECT_EQ(dishText(8), Localize::text("plus_{0}_X", "2"));
    // The label behind the amount has to be emptied as well, or its old text would show behind the
    // revealed step.
    EXPECT_EQ(dish(8)->find("Shadow")->component<Label>()->text(), "");
}

} // namespace
} // namespace casino
