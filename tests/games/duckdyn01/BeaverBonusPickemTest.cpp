/*
 * Plays the duck pond by tapping ducks, and checks the water, the hints and the payout. deal()
 * fixes what successive taps find, and the rest is left for the end to reveal. Each beaver lowers
 * the water by a third and the third one closes the bonus, while Tovo brings back the ducks
 * already taken. One test follows a whole bonus, and the other watches every frame of the ending
 * for texts that overlap.
 */
#include "games/duckdyn01/BeaverBonusPickem.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"
#include "tests/support/TextOverlapWatch.h"

namespace casino {
namespace {

/// The duck pond on a deal of the test's own: a beaver is "1", Tovo "2", and any other pick its credits.
class BeaverBonusPickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("duckdyn01");
    }

    // The table has groups for the beaver and Tovo but no cards, so a pick such as "100" has no
    // entry to take its credits from.
    void deal(const std::string& picks, const std::string& reveals)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "pond",
            "groups": [{"group_code": "1"}, {"group_code": "2"}]}]})")});
        dealInto<BeaverBonusPickem>("machines/duckdyn01/challenge", "pond", picks, reveals);
    }

    Ref<SceneObject> duck(int index) const
    {
        return screen->find("Screen/Stage/Pond/Ducks/Duck" + std::to_string(index) + "/Button");
    }
    // The height goes 100, 66.67, 33.33, 0 as the beavers come; the checks allow 2.01 either way.
    float water() const { return screen->find("Screen/Stage/Pond/Water")->transform()->localPosition().y; }
    bool shows(const std::string& path) const { return screen->find(path)->isActive(); }
};

TEST_F(BeaverBonusPickemTest, BeaversLowerThePondInThirdsAndTheThirdEndsTheBonusAfterTovoCalledTheDucksBack)
{
    deal(R"("100", "1", "2", "1", "300", "1")", R"("50", "60", "70", "80", "90", "2", "40", "30", "20")");
    tap(duck(0));
    seconds(3);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(100)) << "the credits come from the pick's name";
    EXPECT_NEAR(water(), 100, 2.01);

    tap(duck(1));
    seconds(6);
    EXPECT_NEAR(water(), 66.67, 2.01);
    EXPECT_EQ(screen->find("Screen/Stage/Dam/Pips/Pip0")->component<Sprite>()->spriteName(), "beaver_on");

    tap(duck(2));
    seconds(10);
    // Tovo is the third tap, so ducks 0 to 2 are the ones taken by then, his own included.
    for (int index : {0, 1, 2})
        EXPECT_TRUE(duck(index)->isActive()) << "duck " << index << " is back";
    EXPECT_EQ(screen->find("beavers")->transform()->childCount(), 6) << "the beaver figure went home";
    EXPECT_TRUE(shows("Screen/Stage/Hints/Select"));
    EXPECT_FALSE(shows("Screen/Stage/Hints/Find Tovo"));
    EXPECT_FALSE(shows("Screen/Stage/Hints/Call"));
    screenshot("duckdyn01_called_back.png");

    tap(duck(3));
    seconds(6);
    EXPECT_NEAR(water(), 33.33, 2.01);
    tap(duck(4));
    seconds(3);
    // The sixth tap finds the third beaver. Beavers and Tovo pay nothing, so the bonus ends on 100
    // + 300 = 400.
    tap(duck(5));
    seconds(6);
    EXPECT_NEAR(water(), 0, 2.01);
    seconds(2);
    screenshot("duckdyn01_end_reveal.png");
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(400));
}

// "GAME OVER" stood over the middle row of the pond, over the amounts that the end had just revealed there: it now
// stands clear of every duck's amount while it shows.
TEST_F(BeaverBonusPickemTest, TheEndCaptionStandsClearOfTheAmountsThatTheEndReveals)
{
    // Three beavers in a row bring the end in three taps, with duck 7 still untapped and so left
    // for the reveal.
    deal(R"("1", "1", "1")", R"("50", "60", "70", "80", "90", "2", "40", "30", "20")");
    TextOverlapWatch watch;
    // The callback refers to the local watch, so it has to be cleared before the test returns and
    // watch is gone.
    afterEachFrame = [&] { watch.frame(); };
    for (int index : {0, 1, 2}) {
        tap(duck(index));
        seconds(7);
    }
    waitFor("the end caption", [&] { return shows("Screen/Notice/Over"); });
    seconds(2);
    screenshot("duckdyn01_game_over.png");
    afterEachFrame = {};
    EXPECT_TRUE(shows("Screen/Notice/Game"));
    EXPECT_TRUE(shows("Screen/Stage/Pond/Ducks/Duck7/Amount")) << "a duck of the middle row shows what it held";
    EXPECT_EQ(watch.take(), "");
    waitFor("the end", [&] { return hasEnded(); });
}

} // namespace
} // namespace casino
