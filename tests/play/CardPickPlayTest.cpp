/*
 * Plays the com07 machine from a forced bonus spin to the end of its free spins and checks the
 * card pick on the way. The fixture's helpers read the live game: cards are found by their place
 * in the scene, sounds are counted in the list of what was played, and grey is told by the shader.
 * openPick has to come first, since it enters the machine and taps through the portal until the
 * cards show. The test then follows one run in order, so each step relies on the state the step
 * before it left.
 */
#include "games/com07/Com07FreeSpins.h"
#include "games/qorvex02/Qorvex02FreeSpinButton.h"
#include "platform/animation/Animator.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Shader.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The circus machine's free spins, which open with a pick of cards whose states and sounds its template names.
class CardPickPlayTest : public MachineVisitTest {
public:
    static Held<Com07FreeSpins> game() { return FreeSpinGame::instance().as<Com07FreeSpins>(); }

    static Ref<Qorvex02FreeSpinButton> card(int index)
    {
        return find("Pick/Card" + std::to_string(index))->component<Qorvex02FreeSpinButton>();
    }

    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }

    static bool isGrey(const Ref<Qorvex02FreeSpinButton>& button)
    {
        // One renderer with another shader is enough to fail the card, and a card without
        // renderers would count as grey.
        for (const Ref<MeshRenderer>& renderer : button->majorSymbolRenderers) {
            if (renderer->sharedMaterial()->shader() != Shader::find(Qorvex02FreeSpinButton::GREY_SHADER))
                return false;
        }
        return true;
    }

    /// A banner of the base game's portal that can be tapped, if one shows.
    Ref<SceneObject> portalBanner()
    {
        for (const Ref<SceneObject>& root : SlotBaseGame::instance()->bannerRoots) {
            for (const Ref<TouchArea>& area : root->componentsInChildren<TouchArea>()) {
                if (canTap(area->sceneObject()))
                    return area->sceneObject();
            }
        }
        return nullptr;
    }

    void openPick(const std::string& bonus)
    {
        enter("com07");
        // Forced before the tap, so that this very spin brings the bonus.
        server.force("com07", bonus);
        tap("Go/Spin");
        // The base game's portal comes first.
        waitFor("the pick", [this] {
            // Once the free spins are set up the wait only watches for the first card and taps no
            // more, as a further tap could pick a card.
            if (game() && game()->didInit)
                return isShown("Pick/Card0");
            // Any banner leads to the free spins; a tap also speeds up what holds the reels before it.
            if (const Ref<SceneObject> banner = portalBanner())
                tap(banner);
            else
                tapAt({Screen::width() / 2.0f, Screen::height() / 2.0f});
            // Frames run inside the condition, so that a tap has time to act before the next one.
            frames(30);
            return false;
        });
    }
};

TEST_F(CardPickPlayTest, ThePickedCardShowsTheNamedMajorAndEachOtherCardAnotherMajorGreyed)
{
    openPick("com07_free_spin_m4");
    EXPECT_EQ(game()->stageTypeAsString(), "M4");
    tap("Pick/Card1");
    frames(2);
    EXPECT_TRUE(card(1)->animator->isInState("idle")) << "no pick in the first half second";
    // Carries the pick past its first half second, so that the next tap on the same card counts.
    seconds(1);
    screenshotBothShapes("com07_card_pick");

    // The counts below start from the accepted pick.
    Sounds::instance().clearPlayed();
    tap("Pick/Card1");
    frames(2);
    tap("Pick/Card2");
    EXPECT_TRUE(card(1)->animator->isInState("reveal_M4"));
    EXPECT_EQ(timesHeard("PickACardRevealOthers"), 1);
    EXPECT_EQ(timesHeard("M4Ringmaster"), 0) << "the character speaks after its delay";
    seconds(0.85);
    EXPECT_EQ(timesHeard("M4Ringmaster"), 1);
    EXPECT_EQ(timesHeard("PickACardSymbolPick"), 1);

    waitFor("the other cards", [] { return !card(3)->animator->isInState("idle"); });
    frames(2);
    screenshotBothShapes("com07_card_pick_revealed");
    List<std::string> shown;
    for (const int other : {0, 2, 3}) {
        const std::string state = card(other)->animator->currentState().name();
        EXPECT_TRUE(state.starts_with("unpicked_")) << other << " " << state;
        // Cuts the prefix off, so "unpicked_M2" leaves "M2".
        shown.push_back(state.substr(std::string("unpicked_").size()));
        EXPECT_TRUE(isGrey(card(other))) << other;
    }
    // Sorted, because which card shows which major is left open.
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (List<std::string>{"M1", "M2", "M3"})) << "each major not won, once";
    EXPECT_FALSE(isGrey(card(1)));
    EXPECT_TRUE(card(1)->animator->isInState("reveal_M4")) << "a second pick is ignored";

    waitFor("the spins", [] { return !game()->inPickMeStage; });
    frames(2);
    EXPECT_TRUE(game()->bannerAnimator->isInState("com07_FreeSpins_Banner_M4"));
    seconds(1.1);
    EXPECT_EQ(timesHeard("FreespinIntroVORingmaster"), 1);
    screenshotBothShapes("com07_card_pick_spins");

    // The fanfare closes the run once, and not again once the summary's delay has passed.
    waitUntilIdle();
    // Leaves time for a late second fanfare to be heard and counted.
    seconds(2);
    EXPECT_EQ(timesHeard("FreespinSummaryFanfareRingmaster"), 1);
    expectCreditsAgree();
}

} // namespace
} // namespace casino
