#include "app/Glb.h"
#include "bonus/ChallengeGame.h"
#include "bonus/portals/PickPortalBase.h"
#include "bonus/portals/PortalScript.h"
#include "bonus/summary/BonusSummary.h"
#include "dialogs/Dialog.h"
#include "games/pb01/Pb01Portal.h"
#include "platform/base/Format.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/variants/PickMajorFreeSpins.h"
#include "slots/games/variants/SpinPickFreeSpins.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {
namespace {

struct Choice {
    const char* machine;
    const char* bonus;
};

void PrintTo(const Choice& choice, std::ostream* out)
{
    *out << choice.bonus;
}

/// A portal's pick, free spins that open with a pick or whose count a pick sets, won in a run of autospins and left to
/// themselves: nothing is tapped but the boards of the bonuses that a portal leads to, and every summary closes itself.
class ChoiceUnderAutospinsPlayTest : public MachinePlayTest, public testing::WithParamInterface<Choice> {
public:
    /// How long each pick took taps before it was made.
    List<double> picksStood;
    /// What the spin panel's autospin indicator showed as each summary went, and what it should have.
    List<std::string> countsShown;
    List<std::string> countsLeft;

protected:
    static Held<PickMajorFreeSpins> openingPick() { return FreeSpinGame::instance().as<PickMajorFreeSpins>(); }
    static Held<SpinPickFreeSpins> spinPick() { return FreeSpinGame::instance().as<SpinPickFreeSpins>(); }
    static Held<PickPortalBase> portal() { return ChallengeGame::instance().as<PickPortalBase>(); }
    static Held<Pb01Portal> books() { return ChallengeGame::instance().as<Pb01Portal>(); }
    static bool areBannersOffered()
    {
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        return game && game->portal && !game->portal->offeredBanners().empty();
    }
    static bool isPortalUnpicked()
    {
        return (portal() && portal()->isBeforeItsPick()) || (books() && books()->isBeforeItsPick());
    }
    /// From the pick's showing, which may be before it takes taps, to the spins.
    static bool isPickStage()
    {
        const auto opening = openingPick();
        const auto spinning = spinPick();
        return (opening && opening->didInit && opening->inPickMeStage)
            || (spinning && spinning->shroud && spinning->shroud->isActive()) || isPortalUnpicked() || isPickOffered();
    }
    static bool isPickOffered()
    {
        const auto opening = openingPick();
        return (opening && opening->didInit && opening->inPickMeStage && opening->inputEnabled)
            || (spinPick() && spinPick()->isPickOffered) || (portal() && portal()->isTakingPicks())
            || (books() && books()->isTakingPicks()) || areBannersOffered();
    }
    static bool isSummary() { return Dialog::currentTypeKey() == BonusSummary::DIALOG_TYPE; }

    bool showsOwnBonus() override { return isPickStage() || isSummary() || MachinePlayTest::showsOwnBonus(); }
    void playOwnBonus() override
    {
        if (isPickStage()) {
            // Without a tap during its intro.
            waitFor("the pick to take taps", isPickOffered);
            const double offered = clock.elapsedSeconds();
            if (!runUntil([] { return !isPickOffered(); }, 30))
                throw Fault("The pick waits for a tap");
            picksStood.push_back(clock.elapsedSeconds() - offered);
            waitFor("the spins", [] { return !isPickStage(); });
        } else if (isSummary()) {
            const Ref<DialogBase> summary = Dialog::current();
            if (!runUntil([&] { return !summary; }, 30))
                throw Fault("The summary waits for a tap");
            frames(2);
            countsShown.push_back(isShown("Bar/Auto/Running") ? textOf("Bar/Auto/Running/Count") : "");
            countsLeft.push_back(formatText("{0} AUTO", SlotBaseGame::instance()->autoSpins()));
        } else {
            MachinePlayTest::playOwnBonus();
        }
    }
};

// A player who left the run to itself is not there to pick: the pick is made for them after an autospin's idle
// time, as a dialog closes itself, and the run goes on to its end.
TEST_P(ChoiceUnderAutospinsPlayTest, ThePickIsMadeAfterTheIdleTimeAndTheRunGoesOn)
{
    const Choice& choice = GetParam();
    enter(choice.machine);
    server.force(choice.machine, choice.bonus);
    startTenAutospins();
    waitUntilIdle();
    ASSERT_FALSE(picksStood.empty());
    for (const double stood : picksStood) {
        EXPECT_GE(stood, Glb::MOBILE_AUTO_CLOSE_DIALOG_SECONDS - 0.1) << "It picked before a player could.";
        EXPECT_LT(stood, Glb::MOBILE_AUTO_CLOSE_DIALOG_SECONDS + 1);
    }
    EXPECT_EQ(countsShown, countsLeft) << "The panel does not show what is left of the run.";
    EXPECT_EQ(actionsOfType("slots_spin15").count(), 10) << "The run stopped at its bonus.";
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Machines, ChoiceUnderAutospinsPlayTest,
    testing::Values(Choice{"forest01", "forest01_free_spins_M2"}, Choice{"gen22", "gen22_free_spin_m3"},
        Choice{"qorvex02", "qorvex02_free_spin_m3"}, Choice{"shark01", "shark01_freespin"},
        Choice{"larkmoor01", "larkmoor01_freespin"}, Choice{"dravik01", "dravik01_portal"},
        Choice{"gen11", "gen11_portal"}, Choice{"gen18", "gen18_portal"}, Choice{"pb01", "last_reel_effect_portal"},
        Choice{"lighthouse01", "wheel"}, Choice{"clockwork01", "clockwork01_challenge"},
        Choice{"ferry01", "free_spins"}),
    [](const auto& info) { return std::string(info.param.machine); });

// Out of a run the pick is the player's: it waits, and no spin starts, however long they take.
TEST_F(MachinePlayTest, OutOfARunTheFreeSpinsPickWaitsForThePlayer)
{
    enter("forest01");
    server.force("forest01", "forest01_free_spins_M1");
    tap("Go/Spin");
    const auto pick = [] { return FreeSpinGame::instance().as<PickMajorFreeSpins>(); };
    waitFor("the pick", [&] { return pick() && pick()->didInit && pick()->inputEnabled; });
    seconds(Glb::MOBILE_AUTO_CLOSE_DIALOG_SECONDS * 5);
    EXPECT_TRUE(pick()->inputEnabled && pick()->inPickMeStage) << "The pick was made without the player.";
    tap("Pick/Mushroom2");
    waitFor("the spins", [&] { return !pick() || !pick()->inPickMeStage; });
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
