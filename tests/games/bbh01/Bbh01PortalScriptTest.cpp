#include "games/bbh01/Bbh01PortalScript.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameType.h"
#include "bonus/ChallengeGame.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/data/PlayerResource.h"
#include "games/bbh01/bbh01BuckBonus.h"
#include "games/bbh01/bbh01Pickem.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePortalTest.h"

namespace casino {
namespace {

/// The bayou's compass, reached from a spin that wins one of its bonuses.
class Bbh01PortalScriptTest : public MachinePortalTest {
public:
    void enterCompass(const std::string& bonus)
    {
        openToPlay("bbh01");
        server.force("bbh01", bonus);
        tap("Go/Spin");
        waitFor("the compass", [this] { return isShown("Compass/Spin") && canTap(find("Compass/Spin")); }, 30);
        compass = find("Compass")->componentInParents<Bbh01PortalScript>();
        seconds(1);
    }

    static bool isDark(int segment) { return isShown("Compass/Segment" + std::to_string(segment) + "/Darkout"); }
    static bool needleIn(const std::string& state)
    {
        return find("Compass/Needle")->component<Animator>()->isInState(state);
    }

    Ref<Bbh01PortalScript> compass;
};

/// The needle comes to rest on the hunt 2.5 s after the press, the jugs' segment darkens 0.75 s later and the free
/// spins' a quarter second after that; the hunt then opens on its own screen with the wheel's child outcomes.
TEST_F(Bbh01PortalScriptTest, TheBigBuckStopsOnTheHuntDarkensTheOthersInTurnAndOpensTheCreditScreen)
{
    enterCompass("bbh01_big_buck_bonus");
    EXPECT_EQ(compass->chosenBonus(), Bbh01PortalScript::CompassPortalEnum::HunterBonus);
    EXPECT_TRUE(SlotBaseGame::instance()->getCurrentOutcome()->isCredit);
    const auto hunt = BonusGameManager::instance()->outcomes.at(BonusGameType::CHALLENGE).as<WheelOutcome>();
    ASSERT_TRUE(hunt);
    EXPECT_FALSE(hunt->entries->empty()) << "the rounds, read from the wheel's child outcomes";
    EXPECT_EQ(BonusGameManager::instance()->currentMultiplier, SlotBaseGame::instance()->relativeMultiplier());
    screenshot("bbh01_compass.png");
    tap("Compass/Spin");
    EXPECT_FALSE(isShown("Compass/Spin")) << "the button is gone, so that it cannot be pressed again";
    EXPECT_FALSE(isShown("Compass/Spin Text"));
    EXPECT_TRUE(needleIn("hunting_bonus"));
    seconds(3.15);
    EXPECT_FALSE(isDark(0));
    seconds(0.15);
    EXPECT_TRUE(isDark(0));
    EXPECT_FALSE(isDark(2));
    EXPECT_FALSE(isDark(1));
    seconds(0.25);
    EXPECT_TRUE(isDark(2));
    EXPECT_FALSE(isDark(1)) << "the won segment stays lit";
    screenshot("bbh01_compass_revealed.png");
    waitFor("the hunt", [] { return static_cast<bool>(ChallengeGame::instance().as<bbh01BuckBonus>()); }, 5);
    EXPECT_EQ(BonusGameManager::instance()->currentGameType, "credit");
    finish();
}

/// The free spins darken the jugs and the hunt, a quarter second apart, and start from the gifting outcome.
TEST_F(Bbh01PortalScriptTest, FreeSpinsDarkenTheOtherTwoAndStartFromTheGiftingOutcome)
{
    enterCompass("bbh01_freespin");
    EXPECT_TRUE(BonusGameManager::instance()->outcomes.at(BonusGameType::GIFTING).as<FreeSpinsOutcome>());
    tap("Compass/Spin");
    EXPECT_TRUE(needleIn("free_spins"));
    seconds(3.3);
    EXPECT_TRUE(isDark(0));
    EXPECT_FALSE(isDark(1));
    seconds(0.25);
    EXPECT_TRUE(isDark(1));
    EXPECT_FALSE(isDark(2));
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 5);
    finish();
}

/// Issue 57's jug shoot is reached through the compass, and plays from the wheel outcome that the compass leaves.
TEST_F(Bbh01PortalScriptTest, TheJugShootIsReachedThroughTheCompass)
{
    enterCompass("bbh01_pappy_jug_wheel");
    tap("Compass/Spin");
    EXPECT_TRUE(needleIn("pappys_jugs"));
    seconds(3.6);
    EXPECT_TRUE(isDark(1) && isDark(2));
    EXPECT_FALSE(isDark(0));
    waitFor("the jugs", [] { return static_cast<bool>(ChallengeGame::instance().as<bbh01Pickem>()); }, 10);
    EXPECT_EQ(BonusGameManager::instance()->currentGameType, "challenge");
    finish();
}

TEST_F(Bbh01PortalScriptTest, ASpinWithNoneOfItsBonusesEndsTheCompassWithoutStartingOne)
{
    expectAPortalWithoutItsBonusesToEndAlone("bbh01");
}

} // namespace
} // namespace casino
