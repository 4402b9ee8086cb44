/*
 * Runs one scenario over four machines: force a free-spin bonus whose major is known, pick object
 * 1, and check that it reveals that major while the others share out the rest. Results are read
 * mostly from the names of animator states, which end in the major, and from the log of sounds
 * played. The steps build on each other: the log is cleared just before the tap, and the states
 * are read only after the last object has left idle.
 */
#include "bonus/BonusGameManager.h"
#include "bonus/picking/PickGameButton.h"
#include "games/qorvex02/Qorvex02FreeSpinButton.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/variants/PickMajorFreeSpins.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// A machine whose free spins open with a pick of the major that the server has chosen.
struct MajorPick {
    std::string key;
    std::string bonus;
    std::string major;
    // Also the number of majors in play: 4 objects stand for M1 to M4.
    int objects;
    // What follows this in an unpicked object's state is its major: "reveal_unpicked_M1" without
    // "reveal_unpicked_" leaves "M1".
    std::string unpickedPrefix;
    /// Heard once the pick has been revealed.
    std::string voice;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of MajorPick.
void PrintTo(const MajorPick& pick, std::ostream* out)
{
    *out << pick.bonus;
}

class MajorPickPlayTest : public MachineVisitTest, public testing::WithParamInterface<MajorPick> {
public:
    static Held<PickMajorFreeSpins> game() { return FreeSpinGame::instance().as<PickMajorFreeSpins>(); }

    static Ref<SceneObject> object(int index) { return find("Pick/Object" + std::to_string(index)); }
    static std::string stateOf(int index)
    {
        return object(index)->component<PickGameButton>()->animator->currentState().name();
    }
    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }

    // One renderer with another shader is enough to make the card count as not grey.
    static bool isGrey(int index)
    {
        const Ref<Qorvex02FreeSpinButton> card = object(index)->component<Qorvex02FreeSpinButton>();
        return std::ranges::all_of(card->majorSymbolRenderers, [](const Ref<MeshRenderer>& renderer) {
            return renderer->sharedMaterial()->shader() == Shader::find(Qorvex02FreeSpinButton::GREY_SHADER);
        });
    }
};

TEST_P(MajorPickPlayTest, ThePickedObjectShowsTheServersMajorAndEachOtherOneOfTheRest)
{
    const MajorPick& pick = GetParam();
    enter(pick.key);
    server.force(pick.key, pick.bonus);
    tap("Go/Spin");
    // Free spins that lie behind a portal are reached through it, whichever button is picked.
    waitFor("the portal or the pick", [] { return isShown("Buttons/Button1") || isShown("Pick/Object0"); });
    if (isShown("Buttons/Button1")) {
        seconds(3);
        tap("Buttons/Button1");
    }
    // The game is tested before didInit is read, because the cast gives nothing until free spins
    // of this kind exist.
    waitFor("the pick", [] { return game() && game()->didInit && isShown("Pick/Object0"); }, 60);
    EXPECT_EQ(game()->stageTypeAsString(), pick.major);
    seconds(1);
    screenshotBothShapes(pick.key + "_major_pick");

    // The voice is counted from here on, so nothing heard before the pick can add to it.
    Sounds::instance().clearPlayed();
    tap("Pick/Object1");
    frames(2);
    // This second tap comes while the first pick is being revealed; object 2 must still end in an
    // unpicked state, and the voice must be heard once.
    tap("Pick/Object2");
    EXPECT_EQ(stateOf(1), "reveal_" + pick.major);
    // The last object is never tapped, so it leaves idle only when the unpicked ones are revealed.
    waitFor("the other objects", [&] { return stateOf(pick.objects - 1) != "idle"; });
    frames(2);
    screenshotBothShapes(pick.key + "_major_pick_revealed");

    List<std::string> shown;
    for (int other = 0; other < pick.objects; ++other) {
        if (other == 1)
            continue;
        const std::string state = stateOf(other);
        // This has to stop the test, since substr throws if the state is shorter than the prefix.
        ASSERT_TRUE(state.starts_with(pick.unpickedPrefix)) << other << " " << state;
        shown.push_back(state.substr(pick.unpickedPrefix.size()));
        if (pick.key == "qorvex02")
            EXPECT_TRUE(isGrey(other)) << other;
    }
    // The others may show their majors in any order, while the expected list is built in rising
    // order: with M3 won out of 4 it is M1, M2, M4.
    std::ranges::sort(shown);
    List<std::string> rest;
    for (int major = 1; major <= pick.objects; ++major) {
        if ("M" + std::to_string(major) != pick.major)
            rest.push_back("M" + std::to_string(major));
    }
    EXPECT_EQ(shown, rest) << "each major not won, once";
    EXPECT_EQ(stateOf(1), "reveal_" + pick.major) << "a second pick is ignored";
    EXPECT_EQ(timesHeard(pick.voice), 1);

    waitFor("the spins", [] { return !game()->inPickMeStage; });
    frames(2);
    screenshotBothShapes(pick.key + "_major_pick_spins");
    // The summary name expected here ends in m1, although the bonus forced was gen22_free_spin_m3.
    if (pick.key == "gen22")
        EXPECT_EQ(BonusGameManager::instance()->summaryScreenGameName, "gen22_free_spin_m1");
    waitUntilIdle();
    expectCreditsAgree();
}

// The key becomes the test's name, so each must be unique and hold only characters that GoogleTest
// allows there.
INSTANTIATE_TEST_SUITE_P(Machines, MajorPickPlayTest,
    testing::Values(
        MajorPick{"gen11", "gen11_free_spin_m3", "M3", 4, "unpicked_", "TTSiberianTigressWatchesOverTheTreasure"},
        MajorPick{"gen22", "gen22_free_spin_m3", "M3", 4, "unpicked_", "RevealWeaponVO_03_Viking"},
        MajorPick{"gen25", "gen25_gifting_M2", "M2", 3, "reveal_unpicked_", "PickACanoeRevealSymbol"},
        MajorPick{"qorvex02", "qorvex02_free_spin_m3", "M3", 4, "unpicked_", "M3Brennomarch"}),
    [](const testing::TestParamInfo<MajorPick>& info) { return info.param.key; });

} // namespace
} // namespace casino
