/*
 * Plays a pick game on a map of twelve spots and the prize wheel behind it, with the results fixed
 * in advance, and checks what is shown, heard and paid. Each test deals first: the picks go to the
 * spots in the order they are tapped, and once the hunt is over the reveals fill the untouched
 * spots in index order. A chest leads on to the wheel, which a button or a swipe can spin. Map
 * prizes are scaled to the wager while wheel prizes are paid at their pay table value, so the
 * expected totals mix the two.
 */
#include "games/ee01/Ee01Pickem.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// The treasure map on a deal of the test's own, whose chest opens a wheel stopping on the slice given.
class Ee01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("ee01");
    }

    // Picks and reveals are comma-separated lists of quoted card ids, pasted into JSON as they
    // stand. sliceId is the id of a win and counts from 1, while the wheel's Slice objects count
    // from 0, so the default 4 stops on Slice3 with its 5000 credits.
    void deal(const std::string& picks, const std::string& reveals, int sliceId = 4,
        const std::string& slices =
            R"({"id": 1, "credits": 1000}, {"id": 2, "credits": 2500}, {"id": 3, "credits": 1500},
            {"id": 4, "credits": 5000}, {"id": 5, "credits": 2000}, {"id": 6, "credits": 3000},
            {"id": 7, "credits": 1200}, {"id": 8, "credits": 10000})")
    {
        // The pay tables go in before the deal, which refers to them by the keys "map" and
        // "wheel_pt". The bonus group's "treasure" is the same name that the wheel's outcome is
        // given below, which ties the chest to the wheel.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "map",
                "cards": [{"id": "250", "credits": 250}, {"id": "400", "credits": 400},
                    {"id": "bonus", "group_code": "bonus", "card_number": 1},
                    {"id": "BAD", "group_code": "BAD", "game_over": true}],
                "groups": [{"group_code": "bonus", "bonus_game": "treasure",
                    "cards": [{"id": "bonus", "group_code": "bonus", "card_number": 1}]}, {"group_code": "BAD"}]}]})"),
            JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "wheel_pt", "rounds": [{"wins": [)"
                + slices + "]}]}]}")});
        // Empties the list of played sounds, so that timesHeard counts from this deal on.
        Sounds::instance().clearPlayed();
        game = dealLeadingInto<Ee01Pickem>("machines/ee01/challenge", "ee01_pickem", "map", picks, reveals,
            wheelStoppingAt("treasure", "wheel_pt", sliceId));
    }

    Ref<SceneObject> spot(int index) const
    {
        return screen->find("Screen/Stage/Map/Spots/Spot" + std::to_string(index));
    }
    // The mark that a tap has to hit to dig at a spot.
    Ref<SceneObject> x(int index) const { return spot(index)->find("Mark/X"); }
    static std::string text(const Ref<SceneObject>& object)
    {
        return object->find("Amount/Label")->component<Label>()->text();
    }
    Ref<Label> sliceLabel(int slice) const
    {
        return screen->find("Screen/Stage/Wheel Stage/Wheel/Slice" + std::to_string(slice) + "/Prize")
            ->component<Label>();
    }
    Ref<SceneObject> wheel() const { return screen->find("Screen/Stage/Wheel Stage/Wheel"); }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }

    // For a pick that either hands the turn back or ends the game. A chest does neither before the
    // wheel is spun, so it goes through openTheWheel.
    void pick(int index)
    {
        tap(x(index));
        // Lets the tap take effect before inputEnabled is polled. Polled at once, the flag could
        // still be true from before the tap, and the wait would pass without a pick.
        frames(2);
        waitFor("the pick", [&] { return game->inputEnabled || hasEnded(); }, 10);
    }
    void openTheWheel(int chestSpot)
    {
        tap(x(chestSpot));
        waitFor("the wheel", [&] { return screen->find("Screen/Stage/Wheel Stage")->isActive(); }, 15);
        frames(2);
    }
    // Brings an angle into -180 to 180 whatever number of full turns the wheel has made: 787.5
    // becomes 67.5, and 292.5 becomes -67.5.
    static float normalised(float degrees) { return std::remainder(degrees, 360.0f); }

    Ref<Ee01Pickem> game;
};

// Reveals for a deal with two picks, which together fill the twelve spots. With spots 0 and 5
// picked, the third entry, "BAD", lands on spot 3.
const char* const ten = R"("400", "250", "BAD", "400", "250", "400", "250", "400", "250", "400")";

// Follows a whole game: a prize, the chest, the reveal of the map, one spin by the button and the
// closing voice-over.
TEST_F(Ee01PickemTest, TheChestUncoversTheMapAndTheButtonSpinsTheWheelOnceToTheWonSlice)
{
    deal(R"("250", "bonus")", ten, 4);
    pick(0);
    EXPECT_EQ(text(spot(0)), CreditsEconomy::convertCredits(scaled(250)));
    EXPECT_EQ(presenter->currentPayout, scaled(250));
    openTheWheel(5);
    EXPECT_EQ(spot(5)->find("Find")->component<Sprite>()->spriteName(), "treasure_pick_m");
    EXPECT_EQ(spot(3)->find("Find")->component<Sprite>()->spriteName(), "ends_pick_m") << "the skull among the reveals";
    // A prize that was not picked is greyed to a quarter brightness, while the picked one at spot
    // 0 keeps its colour.
    EXPECT_EQ(spot(1)->find("Amount/Label")->component<Label>()->color(), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_NE(spot(0)->find("Amount/Label")->component<Label>()->color(), Color(0.25f, 0.25f, 0.25f, 1));
    // Slices are 45 degrees apart and the first rests at -67.5, so id 4, at index 3, gives 135 -
    // 67.5 = 67.5.
    EXPECT_EQ(game->targetAngle(), 3 * 45 - 67.5f);
    EXPECT_EQ(sliceLabel(3)->text(), CommonText::makeVertical(CreditsEconomy::convertCredits(5000)));

    const Ref<SceneObject> spin = screen->find("Screen/Stage/Wheel Stage/Spin");
    tap(spin);
    // Half a second in, the wheel is still turning. The second press must neither spin it again
    // nor add a second payment, which the exact total further down checks.
    seconds(0.5);
    tapAt(screenPointOf(spin));
    EXPECT_FALSE(wheel()->component<SwipeableWheel>()) << "a button spin leaves no swipe to spin again";
    waitFor("the win", [&] { return presenter->currentPayout > scaled(250); }, 30);
    // The angle is read back from the transform after several moves, hence the half degree of
    // tolerance, far less than the 45 degrees of a slice.
    EXPECT_NEAR(normalised(wheel()->transform()->eulerAngles().z), 67.5f, 0.5f);
    EXPECT_EQ(presenter->currentPayout, scaled(250) + 5000) << "one spin, paid once";
    screenshot("ee01_wheel.png");
    waitFor("the end", [&] { return hasEnded(); }, 5);
    EXPECT_EQ(timesHeard(Ee01Pickem::SUMMARY_VO), 1);
}

TEST_F(Ee01PickemTest, ASwipeSpinsTheWheelAndTheFirstSliceStopsAtItsOffset)
{
    // One pick needs eleven reveals to fill the twelve spots. Slice id 1 has index 0, so the
    // expected stop is the bare offset, -67.5.
    deal(R"("bonus")", R"("400", "250", "BAD", "400", "250", "400", "250", "400", "250", "400", "250")", 1);
    openTheWheel(0);
    const Vec2 centre = screenPointOf(wheel());
    // A level stroke of 240 pixels, kept 100 away from the wheel's centre so that it pulls along
    // the rim and turns the wheel.
    drag({centre.x + 120, centre.y - 100}, {centre.x - 120, centre.y - 100}, 6);
    seconds(0.5);
    const Ref<SceneObject> spin = screen->find("Screen/Stage/Wheel Stage/Spin");
    EXPECT_FALSE(spin->component<ImageButton>()->isClickable()) << "the swipe has spun the wheel";
    // Pressing the button after the swipe must change nothing: the win below is exactly one
    // slice's 1000.
    tapAt(screenPointOf(spin));
    waitFor("the win", [&] { return presenter->currentPayout > 0; }, 30);
    EXPECT_NEAR(normalised(wheel()->transform()->eulerAngles().z), -67.5f, 0.5f);
    EXPECT_EQ(presenter->currentPayout, 1000);
    waitFor("the end", [&] { return hasEnded(); }, 5);
}

TEST_F(Ee01PickemTest, TheSkullEndsTheHuntAndATapLeavesTheRestOfTheRevealWithoutItsSound)
{
    // Two picks leave ten spots for twelve reveals. Spots 0 to 9 take the first ten in order, so
    // spot 1 gets the chest and spot 9 a 250, and the last two entries go unused.
    deal(R"("400", "BAD")", R"("250", "bonus", "400", "250", "400", "250", "400", "250", "400", "250", "400", "250")");
    const Ref<SceneObject> hint = screen->find("Screen/Stage/Map/Hint");
    pick(11);
    EXPECT_TRUE(hint->isActive()) << "the hint tells how to dig while the hunt is on";
    // The skull is tapped without pick, which would wait until the game has ended. The test has to
    // step in while the reveal is still running.
    tap(x(10));
    waitFor("the reveal", [&] { return text(spot(0)) != ""; }, 10);
    const int before = timesHeard("reveal_not_chosen");
    tapAt(screenPointOf(spot(4)));
    frames(3);
    seconds(1.2);
    EXPECT_TRUE(hasEnded()) << "a tap ends the waits of the reveal";
    // A reveal or two may sound around the moment of the tap, so the bound is two instead of none.
    // Left to run, the reveal would have sounded for the other spots too.
    EXPECT_LE(timesHeard("reveal_not_chosen") - before, 2);
    EXPECT_EQ(spot(1)->find("Find")->component<Sprite>()->spriteName(), "treasure_pick_m");
    EXPECT_EQ(text(spot(9)), CreditsEconomy::convertCredits(scaled(250))) << "the twelfth reveal finds no spot";
    // The chest at spot 1 was merely revealed, so it opens no wheel and pays nothing.
    EXPECT_FALSE(screen->find("Screen/Stage/Wheel Stage")->isActive());
    EXPECT_EQ(presenter->currentPayout, scaled(400));
    EXPECT_FALSE(hint->isActive()) << "the headline stands alone once the hunt is over";
}

// Slice index 1 has no credits and index 3 has the longest text. Both sizes are compared with what
// the labels had before the wheel opened.
TEST_F(Ee01PickemTest, EverySliceShowsItsPrizeAtTheSizeOfTheSmallest)
{
    deal(R"("bonus")", R"("400", "250", "BAD", "400", "250", "400", "250", "400", "250", "400", "250")", 2,
        R"({"id": 1, "credits": 1000}, {"id": 2, "credits": 0}, {"id": 3, "credits": 5},
            {"id": 4, "credits": 10000000}, {"id": 5, "credits": 2000}, {"id": 6, "credits": 3000},
            {"id": 7, "credits": 1200}, {"id": 8, "credits": 250})");
    // Taken before the wheel opens, since opening it is what resizes the labels.
    const float made = sliceLabel(2)->size().y;
    const std::string unpaid = sliceLabel(1)->text();
    openTheWheel(0);
    frames(3);
    const float size = sliceLabel(3)->size().y;
    EXPECT_LT(size, made) << "\"10,000,000\" on ten lines has to shrink";
    for (int slice = 0; slice < 8; ++slice) {
        SCOPED_TRACE(slice);
        EXPECT_FLOAT_EQ(sliceLabel(slice)->size().y, size) << "\"5\" and \"1,000\" show as small as \"10,000,000\"";
        EXPECT_FALSE(sliceLabel(slice)->shrinkToFit) << "a label that fits itself would grow back";
    }
    EXPECT_EQ(sliceLabel(1)->text(), unpaid) << "a slice without credits keeps its own text";
}

// With no prize to measure there is no smallest size to share, so the scale that the labels start
// with, above 1, must come through unchanged.
TEST_F(Ee01PickemTest, AWheelWithoutCreditsKeepsItsLabelsAtTheirOwnSize)
{
    deal(R"("bonus")", R"("400", "250", "BAD", "400", "250", "400", "250", "400", "250", "400", "250")", 2,
        R"({"id": 1, "credits": 0}, {"id": 2, "credits": 0}, {"id": 3, "credits": 0}, {"id": 4, "credits": 0},
            {"id": 5, "credits": 0}, {"id": 6, "credits": 0}, {"id": 7, "credits": 0}, {"id": 8, "credits": 0})");
    const float size = sliceLabel(0)->transform()->localScale().x;
    openTheWheel(0);
    EXPECT_GT(size, 1);
    for (int slice = 0; slice < 8; ++slice)
        EXPECT_EQ(sliceLabel(slice)->transform()->localScale().x, size);
}

} // namespace
} // namespace casino
