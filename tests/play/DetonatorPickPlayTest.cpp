/*
 * Plays the pick of detonators that opens the duck machine's free spins. The server is told which
 * bonus to give, and the bonus fixes the major, so the detonator a player fires only decides where
 * that major appears. openPick brings a test to the waiting pick; from there the tests fire a
 * detonator, follow the reveals and let the free spins run out until client and server agree on
 * the credits. The last test reaches the same bonuses through the debug keys.
 */
#include "core/data/Data.h"
#include "games/duckdyn02/DuckDyn02.h"
#include "games/duckdyn02/DuckDyn02FreeSpinDetonator.h"
#include "games/duckdyn02/DuckDyn02FreeSpins.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

// The tint on detonators and pictures that were not picked: half of each colour, fully opaque.
const Color greyedOut{0.5f, 0.5f, 0.5f, 1};

/// The dynamite duck's free spins, which open with a pick of detonators that shows the major the bonus names.
class DetonatorPickPlayTest : public MachineVisitTest {
public:
    // Null while no free spins of this kind are running, which is why the waits test it before
    // they read anything from it.
    static Held<DuckDyn02FreeSpins> game() { return FreeSpinGame::instance().as<DuckDyn02FreeSpins>(); }

    // The bonus name carries the major, as in duckdyn02_free_spin_m3 for M3. The wait asks for
    // didInit as well as for a visible detonator, since the game object exists before it is ready
    // to be read.
    void openPick(const std::string& bonus)
    {
        enter("duckdyn02");
        tap("Bet Up");
        server.force("duckdyn02", bonus);
        tap("Go/Spin");
        waitFor("the pick", [] { return game() && game()->didInit && isShown("Intro/Detonator0"); });
        seconds(3);
    }
};

TEST_F(DetonatorPickPlayTest, TheFiredDetonatorShowsTheNamedMajorAndTheOthersTheRestInOrderGreyed)
{
    openPick("duckdyn02_free_spin_m3");
    screenshot("detonator_pick.png");
    EXPECT_FALSE(game()->hasFreespinGameStarted) << "no free spin before the pick";
    // The major is known before anything is fired, so the choice of detonator cannot change it.
    EXPECT_EQ(game()->gameType, DuckDyn02FreeSpins::GameTypeEnum::M3);

    tap("Intro/Detonator1");
    frames(2);
    EXPECT_FALSE(game()->introInputEnabled);
    EXPECT_FALSE(isShown("Intro/Heading"));
    // A second press while the first one plays changes nothing.
    tap(find("Intro/Detonator3"));
    // A reference to the game's own list, so the checks and waits below see each detonator's
    // present state.
    const List<Ref<DuckDyn02FreeSpinDetonator>>& detonators = game()->detonatorList;
    EXPECT_FALSE(detonators[3]->isRevealed());
    for (const int other : {0, 2, 3})
        EXPECT_EQ(detonators[other]->detonatorSprite->color(), greyedOut) << other;
    EXPECT_NE(detonators[1]->detonatorSprite->color(), greyedOut);

    waitFor("the major", [] { return isShown("Intro/Majors/M3"); });
    for (const char* other : {"M1", "M2", "M4"})
        EXPECT_FALSE(isShown(std::string("Intro/Majors/") + other));
    EXPECT_FALSE(isShown("Intro/Dynamite"));
    // Detonator 3 is the last of the others to open, so once it is revealed all of them are.
    waitFor("the other reveals", [&] { return detonators[3]->isRevealed(); });
    seconds(0.5);
    screenshot("detonator_pick_revealed.png");
    const List<Shared<Material>>& pictures = game()->revealMaterials;
    // Pairs of detonator and picture, both counted from zero. M3 is picture 2 and went to
    // detonator 1, so the remaining pictures 0, 1 and 3 go in order to detonators 0, 2 and 3.
    const std::pair<int, int> shown[] = {{0, 0}, {2, 1}, {3, 3}};
    for (const auto& [detonator, major] : shown) {
        const Ref<Renderer> renderer = detonators[detonator]->revealRenderer;
        EXPECT_EQ(renderer->material()->mainTexture(), pictures[major]->mainTexture()) << detonator;
        EXPECT_EQ(renderer->material()->color(), greyedOut) << detonator;
        EXPECT_EQ(renderer->transform()->localScale(), Vec3(250, 250, 0)) << detonator;
    }

    waitFor("the free spins", [] { return game()->hasFreespinGameStarted; });
    EXPECT_FALSE(isShown("Intro"));
    EXPECT_TRUE(isShown("Fire"));
    seconds(2);
    screenshot("detonator_pick_spins.png");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(DetonatorPickPlayTest, ATapDuringTheRevealsSkipsTheirPausesButNotTheLastOne)
{
    openPick("duckdyn02_free_spin_m1");
    tap("Intro/Detonator0");
    waitFor("the first other reveal", [] { return game()->detonatorList[1]->isRevealed(); });
    // Past its growth, in the pause after it.
    seconds(0.35);
    // A corner away from the detonators: the tap skips wherever it lands.
    tapAt({10, 10});
    // The other two grow at once, one after the other, without the pauses between them.
    seconds(0.7);
    EXPECT_TRUE(game()->detonatorList[3]->isRevealed());
    EXPECT_FALSE(game()->isIntroFinished) << "the closing pause stands";
    // The closing pause must end between 0.7 and 1.8 seconds after the tap, as this wait comes on
    // top of the one before.
    seconds(1.1);
    EXPECT_TRUE(game()->isIntroFinished);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(DetonatorPickPlayTest, TheTestersDigitKeysForceEachMajorOnlyInDebugMode)
{
    enter("duckdyn02");
    // A static flag, so it holds for the whole loop and is cleared before the second half of the
    // test.
    Data::debugMode = true;
    for (int major = 1; major <= 4; ++major) {
        SCOPED_TRACE("M" + std::to_string(major));
        // The digit keys follow one another in the enum, so major 3 gives Alpha1 plus 2, which is
        // Alpha3.
        pressKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + major - 1));
        const std::string named = "duckdyn02_free_spin_m" + std::to_string(major);
        waitFor("the pick", [] { return game() && game()->didInit && isShown("Intro/Detonator0"); });
        // The enum counts from zero, so M1 is 0 and M4 is 3.
        EXPECT_EQ(static_cast<int>(game()->gameType), major - 1);
        const List<DataNode> spins = actionsOfType("slots_spin15");
        ASSERT_FALSE(spins.empty());
        // The key sends its tier with the spin, 517 for M1 up to 520 for M4. The last spin sent is
        // the one this key started.
        EXPECT_EQ(spins.back()["tier_id"].asInt(), 516 + major);
        // The free spins must be played out before the next key, which needs an idle machine to
        // start its own spin.
        waitUntilIdle();
        expectCreditsAgree();
    }
    Data::debugMode = false;

    for (const KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha3, KeyCode::G}) {
        pressKey(key);
        frames(2);
        EXPECT_TRUE(isMachineIdle()) << "outside debug mode no key forces anything";
    }
}

} // namespace
} // namespace casino
