/*
 * Plays ten shoes whose credits are multiplied by a box that goes up by one after each credit
 * shoe, until an out-of-stock shoe ends the bonus. The fixture registers a small card table and
 * deals the picks and the reveals from it, so a shoe's content follows from the order of the taps.
 * The tests compare the payout, the box's label and the texts on the shoes, some of them in the
 * middle of an animation, so their pauses are part of what they check.
 */
#include "games/ruru02/RURU02Pickem.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// The shoe boutique on a deal of the test's own: the ten shoes hide the picks and then the reveals, in order.
class RURU02PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("ruru02");
    }

    void deal(const std::string& picks, const std::string& reveals)
    {
        // A "BAD" card ends the game and still has 60 credits of its own. It sits inside its
        // group, while the two credit cards stand alone.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "shoes",
            "cards": [{"id": "100", "credits": 100}, {"id": "300", "credits": 300}],
            "groups": [{"group_code": "BAD", "cards": [{"id": "BAD", "group_code": "BAD", "game_over": true,
                "credits": 60}]}]}]})")});
        dealInto<RURU02Pickem>("machines/ruru02/challenge", "shoes", picks, reveals);
    }

    Ref<SceneObject> shoe(int index) const { return screen->find("Screen/Stage/Shelf/Shoe" + std::to_string(index)); }
    Ref<ClipPlayer> box() const { return screen->find("Screen/Stage/Box")->component<ClipPlayer>(); }
    std::string boxText() const { return screen->find("Screen/Stage/Box/Label")->component<Label>()->text(); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static std::string shown(int64_t credits) { return CreditsEconomy::convertCredits(scaled(credits)); }
};

TEST_F(RURU02PickemTest, CreditShoesPayOneTwoThreeAndFourTimesAndTheFourthBoxIsTheFirstAgain)
{
    // The four credit shoes pay 300 * 1, 100 * 2, 100 * 3 and 300 * 4, which is 2,000. Shoes 0 to
    // 4 take the picks and shoes 5 to 9 the reveals, so shoe 6 is out of stock and shoe 9 holds
    // 300.
    deal(R"("300", "100", "100", "300", "BAD")", R"("100", "BAD", "300", "100", "300")");
    for (int i = 0; i < 4; ++i) {
        // Pick i is paid at i + 1, and the box that follows shows i + 2: "2X" after shoe 0, up to
        // "5X" after shoe 3.
        const std::string next = std::to_string(i + 2) + "X";
        tap(shoe(i)->find("Button"));
        seconds(1.2);
        if (i == 0) {
            // The shoe's text flies with its own credits, and the text left in its place shows what they pay.
            EXPECT_EQ(shoe(0)->find("Amount")->component<Label>()->text(), shown(300));
        }
        waitFor("the next box", [&] { return boxText() == next; });
        // Lets the new box settle before the next shoe is tapped.
        seconds(0.2);
    }
    EXPECT_EQ(presenter->currentPayout, scaled(300 + 200 + 300 + 1200));
    EXPECT_TRUE(box()->isPlaying("Ruru02_shoePick_shoe box 2_open_Animation")) << "box 2 holds the fifth multiplier";
    // The clone is the text left on the shoe, already multiplied: 300 * 4 = 1,200.
    const Ref<SceneObject> leftInPlace = shoe(3)->find("Amount(Clone)");
    ASSERT_TRUE(leftInPlace);
    EXPECT_EQ(leftInPlace->component<Label>()->text(), shown(1200));

    tap(shoe(4)->find("Button"));
    waitFor("the end", [&] { return hasEnded(); });
    // The box stands at 5X by now, yet the 60 credits are added once and not as 300.
    EXPECT_EQ(presenter->currentPayout, scaled(2000 + 60)) << "an out-of-stock shoe pays its own credits alone";
    EXPECT_EQ(shoe(4)->find("Button/Picture")->component<Sprite>()->spriteName(), RURU02Pickem::ENDS_BONUS_SPRITE);
    EXPECT_EQ(shoe(6)->find("Button/Picture")->component<Sprite>()->color(), Color::grey());
    EXPECT_EQ(shoe(9)->find("Amount")->component<Label>()->text(), shown(300));
    EXPECT_EQ(shoe(9)->find("Amount")->component<Label>()->color(), Color::grey());
}

TEST_F(RURU02PickemTest, AnOutOfStockFirstPaysItsOwnCreditsAboveTheShoeAndOpensTheRestGreyed)
{
    // With the only pick on shoe 0, the nine reveals start at shoe 1: 100 there, 300 on shoe 2 and
    // "BAD" on shoe 3.
    deal(R"("BAD")", R"("100", "300", "BAD", "100", "300", "100", "BAD", "300", "100")");
    tap(shoe(0)->find("Button"));
    seconds(2);
    EXPECT_EQ(shoe(0)->find("End")->component<Label>()->text(), shown(60));
    // The clone takes its name from its template, and either capitalisation is accepted.
    EXPECT_TRUE(shoe(0)->find("OutOfStockText(Clone)") || shoe(0)->find("outOfStockText(Clone)"));
    // An out-of-stock shoe does not move the box on.
    EXPECT_EQ(boxText(), "1X");
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(60));
    EXPECT_EQ(shoe(3)->find("Button/Picture")->component<Sprite>()->spriteName(), RURU02Pickem::ENDS_BONUS_SPRITE);
    EXPECT_EQ(shoe(1)->find("Amount")->component<Label>()->text(), shown(100));
}

} // namespace
} // namespace casino
