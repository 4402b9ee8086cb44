/*
 * Plays the pick of wagons that opens the prairie's free spins and checks which major each wagon
 * shows. Both tests go in through openPick, which forces a bonus naming a major and returns once
 * the wagons are up. They then tap by object path and read sprites, colours and scales from the
 * scene, so the timed waits between taps and checks have to fit the pick's own input delay and
 * reveal pace.
 */
#include "games/ani03/Ani03FreeSpins.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The prairie's free spins, which open with a pick of wagons that shows the major the bonus names.
class WagonPickPlayTest : public MachineVisitTest {
public:
    // Gives nothing while no free spins exist, which is why openPick tests it before reading from
    // it.
    static Held<Ani03FreeSpins> game() { return FreeSpinGame::instance().as<Ani03FreeSpins>(); }

    static std::string spriteOf(const std::string& path) { return find(path)->component<Sprite>()->spriteName(); }

    // Reads x alone. A reveal at 0 is still closed and one at 1 is fully open.
    static float scaleOf(const std::string& path) { return find(path)->transform()->localScale().x; }

    void openPick(const std::string& bonus)
    {
        enter("ani03");
        tap("Bet Up");
        server.force("ani03", bonus);
        tap("Go/Spin");
        waitFor("the pick", [] { return game() && game()->didInit && isShown("Pick/Wagon0"); });
    }
};

TEST_F(WagonPickPlayTest, ThePickedWagonShowsTheNamedMajorAndTheOthersTheRestInOrderGreyed)
{
    openPick("ani03_gifting_M3");
    // The index counts from zero, so M3 is 2.
    EXPECT_EQ(game()->revealSpriteIndex, 2);
    EXPECT_EQ(game()->stageType, PickMajorFreeSpins::Stage1Type::NONE) << "this game keeps the major's index only";
    // Outlasts the input delay, which the test below finds still running after 0.6 seconds and
    // over after 1.2.
    seconds(1.5);
    screenshot("wagon_pick.png");

    tap("Pick/Wagon1");
    // The second tap lands two frames after the first, on another wagon, while the first is still
    // opening; only the first may count.
    frames(2);
    tap("Pick/Wagon3");
    seconds(1.1);
    EXPECT_EQ(spriteOf("Pick/Reveal1/Animal"), "ANI03_M3_Hawk");
    EXPECT_EQ(spriteOf("Pick/Reveal1/Bkg"), "ANI03_M3_BKG");
    EXPECT_NEAR(scaleOf("Pick/Reveal1"), 1, 1e-4);
    EXPECT_NEAR(scaleOf("Pick/Reveal3"), 0, 1e-4) << "the second tap opened nothing";
    EXPECT_FALSE(find("Pick/Wagon1")->component<TouchArea>()->isEnabled());

    // One wagon a second, left to right, each on the next major that was not won.
    seconds(3.1);
    screenshot("wagon_pick_revealed.png");
    // Wagon 1 took M3, so M1, M2 and M4 are left for wagons 0, 2 and 3 in that order.
    const std::pair<int, const char*> others[] = {{0, "M1_Bear"}, {2, "M2_Buffalo"}, {3, "M4_Fox"}};
    for (const auto& [wagon, major] : others) {
        const std::string reveal = "Pick/Reveal" + std::to_string(wagon);
        EXPECT_EQ(spriteOf(reveal + "/Animal"), std::string("ANI03_") + major) << wagon;
        EXPECT_EQ(find(reveal + "/Animal")->component<Sprite>()->color(), Color::grey()) << wagon;
        EXPECT_EQ(find(reveal + "/Bkg")->component<Sprite>()->color(), Color::grey()) << wagon;
        EXPECT_EQ(find(reveal + "/Text")->component<Label>()->color(), Color::grey()) << wagon;
        EXPECT_NEAR(scaleOf(reveal), 1, 1e-4) << wagon;
    }
    EXPECT_NE(find("Pick/Reveal1/Animal")->component<Sprite>()->color(), Color::grey());

    waitFor("the free spins", [] { return game()->hasFreespinGameStarted; });
    EXPECT_FALSE(isShown("Pick"));
    EXPECT_EQ(spriteOf("Banner Stage/Mega Image"), "ANI03_M3_Hawk");
    EXPECT_EQ(spriteOf("Banner Stage/Mega Bkg"), "ANI03_M3_BKG");
    const auto heightOf = [](const char* path) { return find(path)->transform()->position().y; };
    EXPECT_FLOAT_EQ(heightOf("Banner Stage/Mega Bkg"), 0);
    seconds(1);
    screenshot("wagon_pick_spins.png");
    // The background goes up with the animal when the title comes in.
    seconds(2.9);
    EXPECT_FLOAT_EQ(heightOf("Banner Stage/Mega Bkg"), heightOf("Banner Stage/Mega Image"));
    EXPECT_GT(heightOf("Banner Stage/Mega Image"), 1);
    screenshot("wagon_pick_spins_title.png");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(WagonPickPlayTest, ATapBeforeTheInputDelayOpensNoWagon)
{
    openPick("ani03_gifting_M1");
    tap("Pick/Wagon2");
    seconds(0.6);
    EXPECT_NEAR(scaleOf("Pick/Wagon2"), 1, 1e-4);
    EXPECT_FALSE(game()->inputEnabled);
    seconds(0.6);
    EXPECT_TRUE(game()->inputEnabled);
    tap("Pick/Wagon2");
    // Wagon 3 is the last of the unpicked ones from left to right, so once its reveal is open the
    // others can be read too.
    waitFor("the other reveals", [] { return scaleOf("Pick/Reveal3") > 0.999f; });
    // The picked wagon 2 has the named M1, and wagons 0, 1 and 3 take M2, M3 and M4.
    const std::pair<int, const char*> shown[] = {{2, "M1_Bear"}, {0, "M2_Buffalo"}, {1, "M3_Hawk"}, {3, "M4_Fox"}};
    for (const auto& [wagon, major] : shown)
        EXPECT_EQ(spriteOf("Pick/Reveal" + std::to_string(wagon) + "/Animal"), std::string("ANI03_") + major) << wagon;
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
