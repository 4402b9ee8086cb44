/*
 * Plays a picking bonus of rows and crows on a pay table made here and checks what the screen, the
 * sounds and the payout tell of it. SetUp fills the table, deal fixes the winning slice of each
 * round by its id, and pick taps a place in the front row. The id dealt decides what is won and
 * the place tapped decides where it shows, so the tests choose the two apart. One test measures
 * where the marching rows stand, and the last calls a static function without opening the machine.
 */
#include "games/oz03/Oz03ScarecrowChallenge.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>
#include <limits>

namespace casino {
namespace {

/// Five rows of the test's own, each 100, 200, 300, 200 again, 500 and a flame that does not go on, then four
/// crows: 1,000 and 2,000 credits and two multipliers of one.
class Oz03ScarecrowChallengeTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("oz03");
        const std::string row = R"({"wins": [{"id": 1, "credits": 100, "continue": true},
            {"id": 2, "credits": 200, "continue": true}, {"id": 3, "credits": 300, "continue": true},
            {"id": 4, "credits": 200, "continue": true}, {"id": 5, "credits": 500, "continue": true},
            {"id": 6, "credits": 0}]})";
        const std::string crows = R"({"wins": [{"id": 7, "credits": 1000}, {"id": 8, "credits": 0, "multiplier": 1},
            {"id": 9, "credits": 2000}, {"id": 10, "credits": 0, "multiplier": 1}]})";
        // The same row stands five times, so an id from 1 to 6 means the same slice in each of
        // them; ids 7 to 10 belong to the crows.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "fields",
            "rounds": [)"
            + row + "," + row + "," + row + "," + row + "," + row + "," + crows + "]}]}")});
    }

    // Takes the winning ids in round order: {2, 5, 6} wins 200, then 500, then meets the flame
    // that ends the bonus, so later rounds need no id.
    void deal(const List<int>& winIds)
    {
        dealWheelInto<Oz03ScarecrowChallenge>(spawnJson(R"({"extends": "machines/oz03/challenge"})"), "fields", winIds);
        // The rows come up one after another before the first takes a pick.
        seconds(1);
    }

    Ref<SceneObject> front(const std::string& name) const { return screen->find("Screen/Stage/Rows/Front/" + name); }
    // Waits first, because a tap made while a row is still being revealed hurries that reveal
    // instead of choosing from the next row.
    void pick(int position)
    {
        waitFor("the row to take a pick", [&] { return canTap(front("Glow" + std::to_string(position))); });
        tap(front("Glow" + std::to_string(position)));
    }
    std::string value(int position) const
    {
        return front("Value" + std::to_string(position))->component<Label>()->text();
    }
    bool marked(int position, const std::string& sprite) const
    {
        const Ref<SceneObject> marker = front("Marker" + std::to_string(position));
        return marker->isActive() && marker->component<Sprite>()->spriteName() == sprite;
    }
    Ref<SceneObject> crow(int index) const { return screen->find("Screen/Stage/Crows/Crow" + std::to_string(index)); }
    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits));
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    std::string title() const { return screen->find("Screen/Stage/Rows/Title")->component<Label>()->text(); }
};

TEST_F(Oz03ScarecrowChallengeTest, RowsLayOutThePickAtItsPlaceTheHighestWinsAllAndAFlameFromTheThirdRowEnds)
{
    deal({2, 5, 6});
    EXPECT_EQ(title(), "Pick an apple!");
    // Id 2 is won at place 0, so places 0 and 1 trade: 100, 200, 300, 200, 500, flame becomes 200,
    // 100, 300, 200, 500, flame.
    pick(0);
    waitFor("the row's reveals", [&] { return front("Value5")->isActive(); });
    // Only the first slice worth the pick trades places with it; the second 200 stays where it was.
    EXPECT_EQ(value(0), shown(200));
    EXPECT_EQ(value(1), shown(100));
    EXPECT_EQ(value(3), shown(200));
    EXPECT_TRUE(front("Value4")->isActive()) << "the first row has no win all";
    EXPECT_FALSE(front("Marker5")->isActive()) << "nor does a flame show or end it";
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(200));

    waitFor("the second row", [&] { return title() == "Pick a hat!"; });
    EXPECT_EQ(screen->find("Screen/Stage/Rows/Round")->component<Label>()->text(), "2/5");
    // Id 5 at place 2 trades the 500 with the 300 there, which puts the row's highest amount, and
    // so the win all, under the pick.
    pick(2);
    waitFor("the row's reveals", [&] { return front("Value5")->isActive(); });
    EXPECT_TRUE(front("WinAll2")->isActive());
    EXPECT_FALSE(front("Value2")->isActive()) << "the win all stands in place of the amount";
    EXPECT_TRUE(marked(2, Oz03ScarecrowChallenge::WIN_ALL_SPRITE));
    screenshot("oz03_win_all.png");
    EXPECT_EQ(front("Value0")->component<Label>()->color(), Color::white());
    EXPECT_EQ(timesHeard("MS_reveal_win_all_fanfare"), 1);
    // The payout climbs in a rollup after the reveal, so it is waited for: 200 from the first row
    // and 500 from this one make 700.
    waitFor("the win all's rollup", [&] { return presenter->currentPayout == CorePickData::scaledToWager(700); });

    waitFor("the third row", [&] { return title() == "Pick a bushel of corn!"; });
    // Id 6 has no "continue", which ends the bonus in this row. The payout checked below is still
    // 700, so the flame takes nothing back.
    pick(1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_TRUE(marked(1, Oz03ScarecrowChallenge::END_BONUS_SPRITE));
    EXPECT_EQ(timesHeard("MS_reveal_bad_fanfare"), 1);
    EXPECT_GT(timesHeard("MS_flame1"), 0);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(700));
}

TEST_F(Oz03ScarecrowChallengeTest, ATapDuringARowsRevealOpensTheRestAtOnceAndSilently)
{
    deal({2, 5, 6});
    pick(0);
    // The rows sounded it as they came up.
    const int heard = timesHeard("reveal_others");
    waitFor("the first other slice", [&] { return timesHeard("reveal_others") == heard + 1; });
    // The title is not a slice, so this shows that a tap elsewhere on the screen hurries the
    // reveal too.
    tapAt(screenPointOf(screen->find("Screen/Stage/Rows/Title")));
    // Not waited for, the four slices left would take 1 s.
    seconds(0.3f);
    EXPECT_TRUE(front("Value5")->isActive()) << "the rest opened at once";
    EXPECT_EQ(timesHeard("reveal_others"), heard + 1) << "and silently";
}

// Five rows at 100 credits make 500. Id 8 carries a multiplier of 1, which adds the win once more:
// 500 x (1 + 1) = 1,000, shown as "2X".
TEST_F(Oz03ScarecrowChallengeTest, PassingTheFifthRowMeetsTheCrowsAndAMultiplierOfOneDoublesTheWin)
{
    deal({1, 1, 1, 1, 1, 8});
    for (int row = 0; row < 5; ++row) {
        pick(3);
        // The round label counts from 1 and row from 0, so passing row 0 leads to "2/5". After the
        // fifth row the crows are awaited instead.
        if (row < 4)
            waitFor("the next row", [&] {
                return screen->find("Screen/Stage/Rows/Round")->component<Label>()->text()
                    == std::to_string(row + 2) + "/5";
            });
    }
    waitFor("the crows", [&] { return crow(0)->isActive(); });
    EXPECT_FALSE(screen->find("Screen/Stage/Rows")->isActive());
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(500));
    // The crows are dealt as 1,000, x1, 2,000, x1. Winning id 8 at index 2 trades it with the
    // 2,000, which leaves 1,000, 2,000, x1, x1.
    waitFor("the crows to take a pick", [&] { return canTap(crow(2)->find("Button")); });
    tap(crow(2)->find("Button"));
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(1000));
    EXPECT_EQ(crow(2)->find("Value")->component<Label>()->text(), "2X");
    // The first multiplier slice trades places with the pick; the other unpicked multiplier reads one more.
    EXPECT_EQ(crow(1)->find("Value")->component<Label>()->text(), shown(2000));
    EXPECT_EQ(crow(3)->find("Value")->component<Label>()->text(), "3X");
    EXPECT_EQ(timesHeard("MS_reveal_crow_multiplied_value"), 1);
    EXPECT_EQ(timesHeard("MS_advance_to_scarecrow_fanfare"), 1);
    screenshot("oz03_crows.png");
}

/// The pictures that a marching row shows on the screen.
List<Bounds> picturesOf(const Ref<SceneObject>& row)
{
    List<Bounds> shown;
    for (int item = 0; item < 6; ++item) {
        if (const std::optional<Bounds> rect = ThemedSidebarFit::screenRectOf(row->find("Item" + std::to_string(item))))
            shown.push_back(*rect);
    }
    return shown;
}

float lowest(const List<Bounds>& rects)
{
    // An empty list leaves the largest float, which would pass the check that one row stands above
    // another; the caller rules that out by asserting six pictures first.
    float low = std::numeric_limits<float>::max();
    for (const Bounds& rect : rects)
        low = std::min(low, rect.min().y);
    return low;
}

float highest(const List<Bounds>& rects)
{
    // Starts from the most negative float, since min() is the smallest positive one and would hide
    // tops that lie below zero.
    float high = std::numeric_limits<float>::lowest();
    for (const Bounds& rect : rects)
        high = std::max(high, rect.max().y);
    return high;
}

// Each round the rows march a place nearer: whichever pictures stand where, a row keeps clear of the circles of the
// row in front, of the row in front of it, and the last row of the line under the title.
TEST_F(Oz03ScarecrowChallengeTest, EveryRoundEachRowStandsClearOfTheOneInFrontAndTheLastOfTheTitle)
{
    deal({1, 1, 1, 1, 1, 8});
    const Ref<SceneObject> marching = screen->find("Screen/Stage/Rows/Marching");
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        waitFor("the row to take a pick", [&] { return canTap(front("Glow3")); });
        List<Bounds> circles;
        for (int item = 0; item < 6; ++item)
            circles.push_back(*ThemedSidebarFit::screenRectOf(front("Glow" + std::to_string(item))));
        List<Bounds> inFront = circles;
        // Rows up to the current round have been played or stand in front: the first round checks
        // rows 1 to 4, the fourth row 4 alone and the fifth none.
        for (int row = round + 1; row < 5; ++row) {
            const List<Bounds> pictures = picturesOf(marching->find("Row" + std::to_string(row)));
            ASSERT_EQ(pictures.count(), 6);
            // Here y grows upwards, so the bottom of the row behind may touch the top of the row
            // in front but not pass below it.
            EXPECT_GE(lowest(pictures), highest(inFront)) << "Row " << row << " stands over the one in front of it.";
            inFront = pictures;
        }
        // In the fifth round no row is left behind and inFront still holds the pick circles, so
        // the title is not measured.
        if (round < 4) {
            const std::optional<Bounds> heading =
                ThemedSidebarFit::screenRectOf(screen->find("Screen/Stage/Rows/Title"));
            ASSERT_TRUE(heading);
            EXPECT_LE(highest(inFront), heading->min().y) << "The last row stands under the title.";
        }
        if (round == 0)
            screenshot("oz03_rows.png");
        pick(3);
        if (round < 4)
            waitFor("the next row", [&] {
                return screen->find("Screen/Stage/Rows/Round")->component<Label>()->text()
                    == std::to_string(round + 2) + "/5";
            });
    }
}

TEST(Oz03ScarecrowWinAll, OnATieTheFirstOfTheHighestCollects)
{
    EXPECT_EQ(Oz03ScarecrowChallenge::getHighestIndex({100, 500, 200, 500, 0}), 1);
    EXPECT_EQ(Oz03ScarecrowChallenge::getHighestIndex({300, 300}), 0);
}

} // namespace
} // namespace casino
