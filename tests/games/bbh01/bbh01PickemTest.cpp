/*
 * Plays the box choice and the jug shooting that follows it, on a wheel and a card table made for
 * each deal. The name of the nested board carries the number of shots, while the lists of picks
 * and reveals say what the shot jugs and the jugs left over show. A test deals first, opens a box
 * to reach the jugs and then shoots, waiting for input between the steps. The checks cover the
 * counts on the boxes, the multiplier and its pay, the swing of a lid and the skipping of the end
 * reveal.
 */
#include "games/bbh01/bbh01Pickem.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// Pappy's jugs on a deal of the test's own: the wheel's slice names a board of so many shots.
class bbh01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("bbh01");
    }

    void deal(const std::string& nested, const std::string& picks, const std::string& reveals)
    {
        // The nested name is spliced into the only slice of the wheel, so the slice and the dealt
        // outcome name the same board. Picks and reveals are passed as quoted card ids with commas
        // but no brackets. The cards cover plain credits, a shell with neither credits nor
        // multiplier, a raise alone and a raise with credits.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "boxes",
            "rounds": [{"wins": [{"id": 1, "credits": 0, "bonus_game": ")"
                                            + nested + R"("}]}]}]})"),
            JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "jugs", "cards": [
                {"id": "c100", "credits": 100}, {"id": "c50", "credits": 50}, {"id": "shell", "group_code": "SHELL"},
                {"id": "x2", "group_code": "X2", "multiplier": 2},
                {"id": "x1c", "group_code": "X1C", "multiplier": 1, "credits": 40}]}]})")});
        dealWheelWithPickemInto<bbh01Pickem>("machines/bbh01/challenge", "boxes", 1, nested, "jugs", picks, reveals);
        game = screen->component<bbh01Pickem>();
    }

    Ref<SceneObject> box(int index) const { return screen->find("Screen/Stage/Boxes/Box" + std::to_string(index)); }
    Ref<SceneObject> jug(int index) const { return screen->find("Screen/Stage/Jugs/Rail/Jug" + std::to_string(index)); }
    static std::string textOf(const Ref<SceneObject>& object, const char* label)
    {
        return object->find(label)->component<Label>()->text();
    }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static std::string shown(int64_t credits) { return CreditsEconomy::convertCredits(scaled(credits)); }

    // Waits for the stage as well as for input: input alone could still be on from the choice of
    // boxes, and a shot would then come too early.
    void openBox(int index)
    {
        tap(box(index));
        waitFor("the jugs", [&] { return game->inputEnabled && game->currentStage == 1; });
    }

    // Waits only before the tap. A test that checks what the shot did has to wait once more, or it
    // reads the state in the middle of the sequence.
    void shoot(int index)
    {
        waitFor("the next shot", [&] { return game->inputEnabled; });
        tap(jug(index));
    }

    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<bbh01Pickem> game;
};

TEST_F(bbh01PickemTest, ACountOfSevenLeavesFiveThenNineOnTheOtherBoxes)
{
    // Seven picks go with the count in jugs_7. With 7 taken out of 5, 7 and 9, the boxes left get
    // 5 and 9 in index order: box 0 shows 5 and box 2 shows 9.
    deal("jugs_7", R"("c100", "c100", "c100", "c100", "c100", "c100", "c100")", R"("c50")");
    openBox(1);
    EXPECT_EQ(textOf(box(1), "Count"), Localize::text("{0}_shots", 7));
    EXPECT_EQ(textOf(box(0), "Count"), Localize::text("{0}_shots", 5)) << "the first other box shows the smaller";
    EXPECT_EQ(textOf(box(2), "Shadow"), Localize::text("{0}_shots", 9));
    EXPECT_EQ(textOf(screen, "Screen/Stage/Shots/Amount"), "7");
    EXPECT_EQ(textOf(screen, "Screen/Stage/Instructions"), Localize::textUpper("shoot_the_jugs"));
}

TEST_F(bbh01PickemTest, AMultiplierJugRaisesTheMultiplierByItsOwnValueAndPaysItsCreditsAtIt)
{
    // Five picks for five shots, then the reveals for the jugs left over. The multiplier starts at
    // 1, goes to 3 with x2 and to 4 with x1c; the plain card and the shell leave it alone.
    deal("jugs_5", R"("c100", "x2", "shell", "x1c", "c50")", R"("c100", "x2", "shell", "c50")");
    openBox(0);
    shoot(0);
    waitFor("the next shot", [&] { return game->inputEnabled; });
    EXPECT_EQ(presenter->currentPayout, scaled(100)) << "before any multiplier a jug pays as it is";
    shoot(1);
    waitFor("the next shot", [&] { return game->inputEnabled; });
    EXPECT_EQ(game->currentMultiplier, 3) << "a jug of 2 raises 1 by 2, not by one";
    EXPECT_EQ(textOf(screen, "Screen/Stage/Jugs/Multiplier/Amount"), Localize::text("{0}X", 3));
    EXPECT_EQ(textOf(jug(1), "Amount"), Localize::text("plus_{0}_X", 2)) << "a jug without credits keeps its raise";
    shoot(2);
    waitFor("the next shot", [&] { return game->inputEnabled; });
    EXPECT_EQ(presenter->currentPayout, scaled(100)) << "a shell pays nothing";
    shoot(3);
    waitFor("the next shot", [&] { return game->inputEnabled; });
    EXPECT_EQ(game->currentMultiplier, 4);
    // The raise comes before the pay: 40 credits at the new multiplier of 4 make 160, where the
    // old one would give 120.
    EXPECT_EQ(textOf(jug(3), "Amount"), shown(160)) << "its own credits at the raised multiplier";
    shoot(4);
    waitFor("the multiplied jug", [&] { return textOf(jug(4), "Amount") == shown(200); });
    waitFor("the end", [&] { return hasEnded(); });
    // Each jug is paid at the multiplier of its own moment. The first 100 stays 100 when the
    // multiplier rises later, and the last jug gives 50 * 4 = 200, for 460 in all.
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 160 + 200));
    // Jugs 0 to 4 were shot, so the reveals start at jug 5. Its 100 is shown without the
    // multiplier of 4.
    EXPECT_EQ(textOf(jug(5), "Amount"), shown(100)) << "the unshot jugs show the reveals in button order";
    EXPECT_EQ(textOf(jug(6), "Amount"), Localize::text("plus_{0}_X", 2));
    EXPECT_EQ(textOf(jug(1), "Amount"), Localize::text("plus_{0}_X", 2)) << "and keeps it after the later shots";
}

TEST_F(bbh01PickemTest, AnOpenedBoxsLidSwingsOnTheBoxsLeftCornerAndStaysOpenThere)
{
    deal("jugs_5", R"("c100", "x2", "shell", "x1c", "c50")", R"("c100", "x2", "shell", "c50")");
    const Ref<SceneObject> lid = box(1)->find("Lid");
    // The lid's picture is a unit square scaled to its size: this is where its plank's lower left corner lies.
    const auto hinge = [&] { return box(1)->transform()->toLocal(lid->transform()->toWorld({-0.477f, -0.375f, 0})); };
    // Measured before the tap, as the closed lid is what the drift is compared with.
    const Vec3 closed = hinge();
    tap(box(1));
    float drift = 0;
    // Twelve steps of 0.08 s follow the lid for about a second. Keeping the largest distance
    // catches a lid that leaves the corner midway and comes back.
    for (int step = 0; step < 12; ++step) {
        seconds(0.08f);
        const Vec3 at = hinge();
        drift = std::max(drift, std::hypot(at.x - closed.x, at.y - closed.y));
    }
    EXPECT_GT(lid->transform()->localEulerAngles().z, 45) << "the lid stands open";
    EXPECT_LT(drift, 12) << "the lid left the box's corner";
    EXPECT_TRUE(lid->isActive());
}

TEST_F(bbh01PickemTest, ACountThatIsNoneOfTheThreeOpensOnlyTheBoxesLeft)
{
    // A count of 2 matches none of 5, 7 and 9, so nothing is taken out of them. The two boxes left
    // get the first two, 5 and 7, and the 9 is not shown on either.
    deal("jugs_2", R"("c100", "c50")", R"("c50")");
    openBox(2);
    EXPECT_EQ(textOf(box(0), "Count"), Localize::text("{0}_shots", 5));
    EXPECT_EQ(textOf(box(1), "Count"), Localize::text("{0}_shots", 7));
    shoot(0);
    shoot(1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(150));
}

TEST_F(bbh01PickemTest, ATapDuringTheEndRevealSkipsTheRestAndSilencesTheirShatter)
{
    // Five picks and seven reveals fill jugs 0 to 11, so jug 11, tapped below, is the last to
    // open.
    deal("jugs_5", R"("c100", "c100", "c100", "c100", "c100")", R"("c50", "c50", "c50", "c50", "c50", "c50", "c50")");
    openBox(0);
    for (int i = 0; i < 5; ++i)
        shoot(i);
    waitFor("the end reveal", [&] { return !textOf(jug(5), "Amount").empty(); });
    // Counted once jug 5 has opened, so the shots' own shatters are already in the number and any
    // later one would raise it.
    const int shattered = timesHeard(bbh01Pickem::JUG_SHATTER_JUG_SOUND);
    tap(jug(11));
    frames(10);
    EXPECT_FALSE(textOf(jug(11), "Amount").empty()) << "the rest open at once";
    EXPECT_EQ(timesHeard(bbh01Pickem::JUG_SHATTER_JUG_SOUND), shattered) << "and without their shatter";
    waitFor("the end", [&] { return hasEnded(); });
}

} // namespace
} // namespace casino
