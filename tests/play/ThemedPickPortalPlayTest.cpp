/*
 * Drives three machines, dravik01, billted01 and com06, from a spin with a forced outcome through
 * their pick portals and on into the bonus behind. Each test enters through the fixture's
 * enterPortal, lets the portal's opening play, taps a button and then polls animator states, label
 * texts and the current game instance. Expected prizes are worked out from the running base game
 * and formatted with CreditsEconomy, so they follow the bet in play. The object paths and state
 * names must match the portals' own, since that is how the tests reach them.
 */
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/portals/PickPortal.h"
#include "core/data/PlayerResource.h"
#include "games/com06/Com06Portal.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/ComponentType.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachinePortalTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The machines whose pick portals are the shared one with a turn of their own.
class ThemedPickPortalPlayTest : public MachinePortalTest {
public:
    void enterPortal(const std::string& key, const std::string& bonus)
    {
        // The outcome must be forced before the spin is tapped. The wait ends as soon as the
        // current challenge game is a PickPortal, which says nothing of its intro, so callers
        // still wait before they pick.
        openToPlay(key);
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

    /// The knife thrower's targets stand after the reels' cascade and the portal's intro.
    void waitForTargets()
    {
        waitFor("the targets", [this] { return canTap(find("Buttons/Button1")); }, 30);
        waitFor("the intro", [] { return BonusGamePresenter::instance()->isGameActive; });
        seconds(2);
    }

    static std::string amountOn(int button)
    {
        // A missing label and an unwritten one both give an empty string, so tests can poll this
        // until a prize appears, but an empty result does not prove that the label exists.
        const Ref<SceneObject> label = find("Buttons/Button" + std::to_string(button) + "/Faces/Credits/Amount");
        return label ? label->component<Label>()->text() : "";
    }
};

TEST_F(ThemedPickPortalPlayTest, TheDragonEggsFindTheFreeSpinsOfWhicheverDragonTheSpinHasWon)
{
    enterPortal("dravik01", "dravik01_free_spin_m3");
    seconds(3);
    screenshot("dravik01_portal.png");
    tap("Buttons/Button0");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 30);
    // The summary must carry the name of the very outcome forced, down to its m3 ending, and not
    // just that of some free spins.
    EXPECT_EQ(BonusGameManager::instance()->summaryScreenGameName, "dravik01_free_spin_m3");
    finish();
}

TEST_F(ThemedPickPortalPlayTest, ADragonEggOfCoinsWritesThePrizeWithItsDigitsGrouped)
{
    enterPortal("dravik01", "dravik01_credit_bonus");
    seconds(3);
    tap("Buttons/Button2");
    // Looks the label up afresh on each poll and gives an empty text while there is none.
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
    // Checked at the moment the left hum is first seen: the middle booth is still in its intro and
    // the sky still warps.
    EXPECT_TRUE(animatorOf("Buttons/Button1")->isInState("intro"));
    EXPECT_TRUE(animatorOf("Screen/Sky")->isInState("warp"));
    seconds(1.6);
    EXPECT_TRUE(animatorOf("Screen/Booth Lights")->isInState("right_hum"));
    seconds(1.5);
    screenshot("billted01_portal.png");
    tap("Buttons/Button1");
    // The portal is itself the current ChallengeGame, so the wait must also see that the instance
    // is no longer a PickPortal.
    waitFor("the report", [] { return ChallengeGame::instance() && !ChallengeGame::instance().as<PickPortal>(); }, 30);
    finish();
}

TEST_F(ThemedPickPortalPlayTest, TheBoothOfCoinsNamesTheWheelItLeadsToForItHasNoAmountToWrite)
{
    enterPortal("billted01", "billted01_pickem");
    seconds(3.5);
    tap("Buttons/Button1");
    // The coins may stand behind any of the three booths, so this gives the index of the first
    // whose Credits face is active, or -1 while none is.
    const auto coins = [] {
        for (int i = 0; i < 3; ++i) {
            const Ref<SceneObject> face = find("Buttons/Button" + std::to_string(i) + "/Faces/Credits");
            if (face && face->isActive())
                return i;
        }
        return -1;
    };
    waitFor("the booth of coins", [&] { return coins() >= 0; }, 10);
    const std::string button = "Buttons/Button" + std::to_string(coins());
    EXPECT_EQ(textOf(button + "/Faces/Credits/Caption"), "Pocketful of Coins");
    EXPECT_EQ(amountOn(coins()), "");
    finish();
}

TEST_F(ThemedPickPortalPlayTest, TheKnifeHitsThePickedTargetBeforeItShowsTheRealCreditPrize)
{
    enterPortal("com06", "com06_credit_bonus");
    waitForTargets();
    screenshot("com06_portal.png");
    // Cleared so that the count below covers only sounds played from the first tap on.
    Sounds::instance().clearPlayed();
    tap("Buttons/Button2");
    tap("Buttons/Button0");
    frames(2);
    EXPECT_TRUE(animatorOf("Screen/Thrower")->isInState("throw_2"));
    EXPECT_EQ(std::ranges::count(Sounds::instance().played(), "PortalKnifeThrowPhantom"), 1)
        << "a second pick is ignored";
    seconds(0.6);
    EXPECT_TRUE(amountOn(2).empty()) << "the target shows its prize only once the knife has struck";
    const std::string prize = CreditsEconomy::convertCredits(SlotBaseGame::instance()->getCreditBonusValue(), true);
    waitFor("the prize", [] { return !amountOn(2).empty(); }, 5);
    EXPECT_EQ(amountOn(2), prize);
    seconds(1);
    screenshot("com06_portal_revealed.png");
    finish();
}

TEST_F(ThemedPickPortalPlayTest, ATargetWithoutAThrowOfItsOwnTakesNoKnifeButWaitsAsLongAndAPurseNotWonShowsAMadeUpPrize)
{
    enterPortal("com06", "com06_freespin");
    const Ref<Com06Portal> portal = ChallengeGame::instance().as<Com06Portal>();
    ASSERT_TRUE(portal);
    const auto [field, names] = portal->componentType()->findField(*portal, "knifeAnimationNames");
    ASSERT_TRUE(field);
    // Only the entry at index 0 is left, so target 1 has no throw to play. The cast relies on the
    // field being a list of strings, and the cut must come before the tap.
    static_cast<List<std::string>*>(names)->resize(1);
    waitForTargets();
    tap("Buttons/Button1");
    frames(2);
    EXPECT_TRUE(animatorOf("Screen/Thrower")->isInState("ready"));
    EXPECT_NE(log.take().find("no throw"), std::string::npos);
    seconds(0.5);
    EXPECT_FALSE(animatorOf("Buttons/Button1")->isInState("reveal_freespins")) << "the throw's time is still waited";
    waitFor("the reveal", [] { return animatorOf("Buttons/Button1")->isInState("reveal_freespins"); }, 2);
    // The purse among the kinds not won shows a made-up prize: five bets up to five times.
    waitFor("the purse", [] { return !amountOn(0).empty() || !amountOn(2).empty(); }, 5);
    // Button 1 was picked and shows the free spins, so the purse is on 0 or 2, whichever has an
    // amount written.
    const int purse = amountOn(0).empty() ? 2 : 0;
    const int64_t bet = SlotBaseGame::instance()->betAmount();
    // The text must equal one of 5, 10, 15, 20 or 25 bets once formatted: at a bet of 100, that is
    // 500, 1000, 1500, 2000 or 2500 credits.
    bool isMadeUpPrize = false;
    for (int steps = 1; steps <= 5; ++steps)
        isMadeUpPrize |= amountOn(purse) == CreditsEconomy::convertCredits(5 * steps * bet, true);
    EXPECT_TRUE(isMadeUpPrize) << amountOn(purse);
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 30);
    finish();
}

} // namespace
} // namespace casino
