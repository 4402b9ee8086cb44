/*
 * Plays the cooking pot through four rounds of fixed results and checks values, payments, sounds,
 * flight paths and the splash. In each round a tap throws one item into the pot, its place shows
 * the round's win, the win is paid, and then the other three places open one after another with
 * the results left over. The items belong to their round, but the four value labels are shared by
 * the rounds, so a test has to let the next round's items land before it reads the labels again.
 * The picked value is scaled to the wager, the others are shown as listed.
 */
#include "games/gen01/Gen01Cooking.h"
#include "bonus/outcomes/CorePickData.h"
#include "media/audio/Audio.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

// The colour of the values at the places that were not picked.
const Color notPicked = *Color::fromHex("#9a9a9a");

/// The cooking pot played on four rounds of the test's own, each of four results worth 100 to 400 at the lowest bet.
class Gen01CookingTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("gen01");
        const std::string round = R"({"wins": [{"id": 1, "credits": 100}, {"id": 2, "credits": 200},
            {"id": 3, "credits": 300}, {"id": 4, "credits": 400}]})";
        // The same four wins serve each of the four rounds, so a win id means the same credits in
        // whichever round it is dealt.
        addWheelPayTable("cook", round, 4);
    }

    /// Each round's result by its id, from 1.
    void deal(const List<int>& winIds, const std::string& scene = R"({"extends": "machines/gen01/challenge"})")
    {
        // The scene is a parameter so that a test can extend the machine's own and override single
        // component fields, as the landing test does with the item positions.
        dealWheelInto<Gen01Cooking>(spawnJson(scene), "cook", winIds);
    }

    Ref<SceneObject> item(int round, int index) const
    {
        return screen->find("Screen/Stage/Rounds/Round" + std::to_string(round) + "/Item" + std::to_string(index));
    }
    // The path has no round in it: the labels are reused from round to round.
    Ref<Label> value(int index) const
    {
        return screen->find("Screen/Stage/Values/Value" + std::to_string(index))->component<Label>();
    }
    /// The values shown at the four places, empty where none is.
    List<std::string> values() const
    {
        // A label that is switched off may still hold an earlier text, so the enabled flag decides
        // and such a place counts as empty.
        List<std::string> shown;
        for (int i = 0; i < 4; ++i)
            shown.push_back(value(i)->isEnabled() ? value(i)->text() : "");
        return shown;
    }
    /// Waits until the round's items have landed and picks one of them.
    void pick(int round, int index)
    {
        // Items cannot be tapped while they are still flying in, or while the round before is
        // still revealing. Waiting here lets tests call pick back to back.
        waitFor("the ingredients to land", [&] { return canTap(item(round, index)); });
        tap(item(round, index));
    }
    // The text of a picked value, scaled to the wager. The places not picked go through listed,
    // which leaves the pay table's credits as they are.
    static std::string won(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits));
    }
    static std::string listed(int64_t credits) { return CreditsEconomy::convertCredits(credits); }
    static void expectNear(Vec3 place, Vec3 expected)
    {
        EXPECT_NEAR(place.x, expected.x, 1e-3);
        EXPECT_NEAR(place.y, expected.y, 1e-3);
        EXPECT_NEAR(place.z, expected.z, 1e-3);
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
};

TEST_F(Gen01CookingTest, ThePickedIngredientShowsTheRoundsWinAndTheOthersTheOtherResultsInOrder)
{
    // Ids 1, 4, 2, 3 are worth 100, 400, 200 and 300 in turn, so each result comes up once.
    deal({1, 4, 2, 3});
    pick(0, 2);
    // Long enough for the throw to land, yet before the win is paid and the first other value
    // opens.
    seconds(1.1);
    EXPECT_EQ(values(), List<std::string>({"", "", won(100), ""})) << "the throw has landed, the others wait";
    EXPECT_EQ(presenter->currentPayout, 0);
    waitFor("the first other value", [&] { return value(0)->isEnabled(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(100)) << "paid before the others open";
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(), won(100));
    // Enough for the second and third of the other values, which follow the first at intervals.
    seconds(1.05);
    // A first result chosen leaves the second to fourth for the others, at their pay table values.
    EXPECT_EQ(values(), List<std::string>({listed(200), listed(300), won(100), listed(400)}));
    EXPECT_EQ(value(0)->color(), notPicked);
    EXPECT_FALSE(item(0, 0)->isActive()) << "an ingredient gives way to its value";
    screenshot("gen01_round_revealed.png");

    pick(1, 0);
    waitFor("the round's reveals", [&] { return value(3)->isEnabled(); });
    // With the fourth result won at place 0, the results 100, 200 and 300 fill places 1 to 3 in
    // their pay table order.
    EXPECT_EQ(values(), List<std::string>({won(400), listed(100), listed(200), listed(300)}));
    pick(2, 3);
    pick(3, 1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(100 + 400 + 200 + 300));
    EXPECT_EQ(timesHeard(Gen01Cooking::SPLASH_INTO_POT), 4) << "one splash sound a throw";
    EXPECT_EQ(timesHeard(Gen01Cooking::SHOW_INGREDIENTS), 5) << "the call past the last round plays it too";
    // A short grace for the loop to stop after the end.
    seconds(0.5);
    EXPECT_FALSE(Audio::isPlaying(Gen01Cooking::CAULDRON_LOOP)) << "the pot stops bubbling once the bonus ends";
}

TEST_F(Gen01CookingTest, ATapSkipsTheRestOfOneRoundsRevealsAndTheirSoundsOnly)
{
    // Id 2 is won at place 1, so place 0 is the first of the others to open, and its label marks
    // the start of the reveal to be skipped.
    deal({2, 1, 1, 1});
    pick(0, 1);
    waitFor("the first other value", [&] { return value(0)->isEnabled(); });
    // Counted after the first reveal has sounded. The tap must leave the count as it is, even
    // though two more values open.
    const int sounds = timesHeard(Gen01Cooking::REVEAL_OTHER_INGREDIENTS);
    tapAt(screenPointOf(screen->find("Screen/Stage/Pot")));
    frames(3);
    EXPECT_EQ(timesHeard(Gen01Cooking::REVEAL_OTHER_INGREDIENTS), sounds);
    EXPECT_TRUE(item(1, 0)->isActive()) << "the rest opened at once, and the next round has begun";

    pick(1, 3);
    waitFor("the first other value", [&] { return value(0)->isEnabled(); });
    // Had the skip carried over from the round before, place 2 would be open by now.
    seconds(0.3);
    EXPECT_FALSE(value(2)->isEnabled()) << "the next round reveals at its own pace";
    seconds(1);
    EXPECT_EQ(values(), List<std::string>({listed(200), listed(300), listed(400), won(100)}));
}

TEST_F(Gen01CookingTest, AHighIngredientLandsInThePotsMouthAndALowOneLevelWithItselfButNoLowerThanTheFloor)
{
    // The positions are listed by item index: item 0 starts high at y 260, item 1 at -52 and item
    // 2 low at -376. They are fixed here because the expected landing heights depend on them.
    deal({1, 1, 1, 1}, R"({"extends": "machines/gen01/challenge", "components": {"Gen01Cooking":
        {"onScreenItemPositions": [[-563, 260, -1], [724, -52, -1], [-759, -376, -1], [334, -331, -1]]}}})");
    pick(0, 0);
    seconds(1.1);
    // From 260 the item comes down to the mouth at -60, centred on x 0.
    expectNear(item(0, 0)->transform()->localPosition(), {0, -60, 0});

    pick(1, 2);
    seconds(1.1);
    // From -376 it would land below the floor, so it is held at -160.
    expectNear(item(1, 2)->transform()->localPosition(), {0, -160, 0});

    pick(2, 1);
    seconds(1.1);
    // Started at -52, the item lands level with itself, but it may already be bobbing, so the
    // height is checked as a range of 30 units upwards.
    const Vec3 landed = item(2, 1)->transform()->localPosition();
    EXPECT_NEAR(landed.x, 0, 1e-3);
    EXPECT_GE(landed.y, -52) << "a bob can only have raised it";
    EXPECT_LE(landed.y, -22);
}

// Needs no scene: sampleParabola is called on a bare object with start, end, height and the
// fraction of the way travelled.
TEST(Gen01CookingMath, AnArcBetweenTwoHeightsRisesOffTheLineBetweenThem)
{
    Gen01Cooking game;
    const Vec3 level = game.sampleParabola({-500, 0, 0}, {0, 0, 0}, 300, 0.5f);
    EXPECT_NEAR(level.x, -250, 1e-3);
    EXPECT_NEAR(level.y, 300, 1e-3);
    const Vec3 landed = game.sampleParabola({-500, -300, 0}, {0, -160, 0}, 680, 1);
    EXPECT_NEAR(landed.x, 0, 1e-3);
    EXPECT_NEAR(landed.y, -160, 1e-3);
    const Vec3 rising = game.sampleParabola({-500, -300, 0}, {0, -160, 0}, 680, 0.5f);
    // Halfway, the line lies at (-300 - 160) / 2 = -230. The arc's height is 680, and asking for
    // 600 leaves room for an arc that leans with the sloping line.
    EXPECT_GT(rising.y, -230 + 600) << "the top of the arc lies well above the line";
}

// Each throw's fall into the pot makes a splash that grows past its full size and shrinks away, where the splash,
// its resting size written as none, stood too small to see.
TEST_F(Gen01CookingTest, EveryThrowSplashesInThePot)
{
    deal({1, 4, 2, 3});
    const Ref<SceneObject> burst = screen->find("Screen/Stage/Pot/Splash/Burst");
    // Stops the test here if the path finds nothing, since the loop below reads through this
    // reference.
    ASSERT_TRUE(burst);
    // The second round shows that the splash can play again after it has shrunk to nothing.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        pick(round, 2);
        float largest = 0;
        // The scale is sampled on each frame because the peak is brief. The 120 frames have to
        // cover both the throw and the whole splash, as the size must be back at 0 afterwards.
        for (int frame = 0; frame < 120; ++frame) {
            frames(1);
            largest = std::max(largest, burst->transform()->localScale().x);
            // True while the splash is at its largest so far, so the shot is taken again under the
            // same name until the peak.
            if (round == 0 && largest > 1 && burst->transform()->localScale().x == largest)
                screenshot("gen01_splash.png");
        }
        EXPECT_GT(largest, 1) << "the splash reaches its full size";
        EXPECT_EQ(burst->transform()->localScale().x, 0) << "and is gone once it is over";
        EXPECT_EQ(timesHeard(Gen01Cooking::SPLASH_INTO_POT), round + 1);
    }
}

} // namespace
} // namespace casino
