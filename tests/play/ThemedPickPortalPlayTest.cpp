#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/ChallengeGame.h"
#include "bonus/portals/PickPortal.h"
#include "core/data/PlayerResource.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {
namespace {

/// The machines whose pick portals are the shared one with a turn of their own.
class ThemedPickPortalPlayTest : public GameTest {
public:
    void enterPortal(const std::string& key, const std::string& bonus)
    {
        startToLobby();
        openMachine(key);
        waitUntilIdle();
        tap("Bet Up");
        server.force(key, bonus);
        tap("Go/Spin");
        waitFor("the portal", [] { return static_cast<bool>(ChallengeGame::instance().as<PickPortal>()); }, 30);
    }

    static Ref<Animator> animatorOf(const std::string& path)
    {
        const Ref<SceneObject> object = find(path);
        return object ? object->component<Animator>() : nullptr;
    }

    void finish()
    {
        waitUntilIdle();
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
        const std::string warnings = log.take();
        EXPECT_TRUE(warnings.empty()) << warnings;
    }

    LogRecorder log;
};

TEST_F(ThemedPickPortalPlayTest, TheDragonEggsFindTheFreeSpinsOfWhicheverDragonTheSpinHasWon)
{
    enterPortal("dravik01", "dravik01_free_spin_m3");
    seconds(3);
    screenshot("dravik01_portal.png");
    tap("Buttons/Button0");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 30);
    EXPECT_EQ(BonusGameManager::instance()->summaryScreenGameName, "dravik01_free_spin_m3");
    finish();
}

TEST_F(ThemedPickPortalPlayTest, ADragonEggOfCoinsWritesThePrizeWithItsDigitsGrouped)
{
    enterPortal("dravik01", "dravik01_credit_bonus");
    seconds(3);
    tap("Buttons/Button2");
    const auto amount = [] {
        const Ref<SceneObject> label = find("Buttons/Button2/Faces/Credits/Amount");
        return label ? label->component<Label>()->text() : "";
    };
    waitFor("the prize", [&] { return !amount().empty(); }, 5);
    EXPECT_EQ(amount(), CreditsEconomy::convertCredits(SlotBaseGame::instance()->getCreditBonusValue(), true));
    seconds(1.5);
    screenshot("dravik01_portal_credits.png");
    finish();
}

TEST_F(ThemedPickPortalPlayTest, ThePhoneBoothsLandAndHumLeftThenRightBeforeThePickLeadsToTheReport)
{
    enterPortal("billted01", "billted01_pickem");
    waitFor("the left booth", [] { return animatorOf("Screen/Booth Lights")->isInState("left_hum"); }, 5);
    EXPECT_TRUE(animatorOf("Buttons/Button1")->isInState("intro"));
    EXPECT_TRUE(animatorOf("Screen/Sky")->isInState("warp"));
    seconds(1.6);
    EXPECT_TRUE(animatorOf("Screen/Booth Lights")->isInState("right_hum"));
    seconds(1.5);
    screenshot("billted01_portal.png");
    tap("Buttons/Button1");
    waitFor("the report", [] { return ChallengeGame::instance() && !ChallengeGame::instance().as<PickPortal>(); }, 30);
    finish();
}

} // namespace
} // namespace casino
