/*
 * Enters the gen27 machine and checks how its top-reel jackpot is worked out and shown. The play
 * tests enter the machine first, because game() takes the Gen27 component from the current base
 * game. From there they set fields and start the game's own routines by hand instead of spinning,
 * then read label texts, animator states and active flags. The credit arithmetic is tested apart,
 * without entering a machine.
 */
#include "app/GameState.h"
#include "games/gen27/Gen27.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The gold rush machine: the top-reel jackpot shown on its own labels and animators.
class TopReelJackpotPlayTest : public MachineVisitTest {
public:
    static Ref<Gen27> game() { return SlotBaseGame::instance()->sceneObject()->component<Gen27>(); }

    // Searches the top layer alone for the reel. An unknown id records a failure without stopping
    // the test, and the caller then gets null.
    static Shared<SlotReel> topReel(const Ref<Gen27>& gold, int reelID)
    {
        for (const Shared<SlotReel>& reel : gold->engine->getReelArrayByLayer(Hi03::TOP_LAYER)) {
            if (reel->reelID == reelID)
                return reel;
        }
        ADD_FAILURE() << "no top reel " << reelID;
        return nullptr;
    }
};

TEST(Gen27Jackpot, ThreeTimesAThousandAtABaseWagerMultiplierOfTwoIsSixThousand)
{
    EXPECT_EQ(Gen27::jackpotCredits(3, 1000, 2), 6000);
    // The amount of 5,000,000,000 is already past the 32-bit range, so the parameter as well as
    // the product must be 64 bits wide: 1000 * 5,000,000,000 * 2 = 10,000,000,000,000.
    EXPECT_EQ(Gen27::jackpotCredits(1000, 5'000'000'000, 2), 10'000'000'000'000) << "in 64 bits";
}

TEST_F(TopReelJackpotPlayTest, TheJackpotLabelAndTheSideInformationShowWhatTheGameSays)
{
    enter("gen27");
    const Ref<Gen27> gold = game();
    ASSERT_TRUE(gold && gold->jackpotAmount_SdfText_Txt);
    ASSERT_GT(gold->JACKPOT_AMOUNT, 0);
    // The expected text is built from the live multipliers, so the check holds at whatever bet the
    // machine opens on.
    EXPECT_EQ(gold->jackpotAmount_SdfText_Txt->text(),
        CreditsEconomy::convertCredits(
            Gen27::jackpotCredits(gold->multiplier(), gold->JACKPOT_AMOUNT, GameState::baseWagerMultiplier()), true))
        << "The plaque beside the reels shows the jackpot before the first spin.";
    // With a known amount put in, resetSlotMessage must write the label anew from the field; a
    // text kept from entering the machine would fail here.
    gold->JACKPOT_AMOUNT = 1000;
    gold->resetSlotMessage();
    EXPECT_EQ(gold->jackpotAmount_SdfText_Txt->text(),
        CreditsEconomy::convertCredits(
            Gen27::jackpotCredits(gold->multiplier(), 1000, GameState::baseWagerMultiplier()), true));
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(gold->upperSideInfoNumber[side]->text(), "1");
        EXPECT_EQ(gold->sideInfoNumber[side]->text(), std::to_string(gold->initialWaysLinesNumber));
        EXPECT_FALSE(gold->sideInfoText[side]->text().empty());
    }
    screenshotBothShapes("gen27_machine");
}

// The kit's plates of the top row and the machine's own signs both wrote the jackpot, and the kit's lamps stood
// unlit beside the ones that light: the machine's own now stand on the plates, and the kit's give way.
TEST_F(TopReelJackpotPlayTest, TheJackpotIsWrittenOnceAndOnlyTheDollarsThatLightAreShown)
{
    enter("gen27");
    const Ref<Gen27> gold = game();
    const std::string jackpot = gold->jackpotAmount_SdfText_Txt->text();
    int written = 0;
    // Only a label whose whole text equals the jackpot is counted, so the amount inside a longer
    // text would not be.
    for (const Ref<Label>& label : gold->sceneObject()->componentsInChildren<Label>())
        written += label->text() == jackpot ? 1 : 0;
    EXPECT_EQ(written, 1) << jackpot;
    for (const Ref<SceneObject>& lamp : gold->inactiveDollars)
        EXPECT_FALSE(lamp->isActive()) << lamp->name();
    for (const Ref<Animator>& dollar : gold->dollarIndicatorAnimators)
        EXPECT_TRUE(dollar->sceneObject()->isActive()) << dollar->sceneObject()->name();
}

TEST_F(TopReelJackpotPlayTest, OnlyDollarSignsThatExistLightAndOneWithoutAnIndicatorLightsTheMeter)
{
    enter("gen27");
    const Ref<Gen27> gold = game();
    ASSERT_TRUE(gold->meterAnimator);
    // All lights start from off, so any that is lit below was lit by the call under test.
    gold->resetDollarLightIndicators();
    // These are the nearest indices on either side of the valid range: with three dollars, -1 and
    // 3. Neither may light an indicator or wake the meter.
    for (const int outside : {-1, static_cast<int>(gold->activeDollars.count())}) {
        gold->StartCoroutine(gold->lightDollarSignIndicator(outside));
        for (const Ref<Animator>& indicator : gold->dollarIndicatorAnimators)
            EXPECT_TRUE(indicator->isInState(gold->indicatorOffAnimation)) << outside;
        EXPECT_TRUE(gold->meterAnimator->isInState(gold->jackPotDeactivateAnimation)) << outside;
    }
    // No frame passes between the start and the check, so the routine must set the state before
    // its first wait.
    gold->StartCoroutine(gold->lightDollarSignIndicator(0));
    EXPECT_TRUE(gold->dollarIndicatorAnimators[0]->isInState(gold->jackPotDollarAnimationPrefix));
    // Emptying the second slot sends index 1 down the path that falls back to the meter.
    gold->dollarIndicatorAnimators[1] = {};
    gold->StartCoroutine(gold->lightDollarSignIndicator(1));
    // Meter states are numbered from one while indices start at zero, so index 1 gives the state
    // with "2" between prefix and postfix.
    EXPECT_EQ(gold->meterStateFor(1), gold->jackPotDollarAnimationPrefix + "2" + gold->jackPotDollarAnimationPostfix);
    EXPECT_TRUE(gold->meterAnimator->isInState(gold->meterStateFor(1)));
}

TEST_F(TopReelJackpotPlayTest, TheAnticipationStaysUpUntilTheThirdTopReelStops)
{
    enter("gen27");
    const Ref<Gen27> gold = game();
    // No spin has raised the anticipation here, so it is switched on by hand before the reel stops
    // are played.
    for (const Ref<SceneObject>& anticipation : gold->topAnticipations)
        anticipation->setActive(true);
    for (const int reelID : {1, 2}) {
        gold->StartCoroutine(gold->handleSpecificReelStop(topReel(gold, reelID)));
        frames(2);
        EXPECT_TRUE(gold->isAnticipationVFXShowing()) << reelID;
    }
    gold->StartCoroutine(gold->handleSpecificReelStop(topReel(gold, Gen27::LAST_TOP_REEL_ID)));
    frames(2);
    EXPECT_FALSE(gold->isAnticipationVFXShowing());
}

} // namespace
} // namespace casino
