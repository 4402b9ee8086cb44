#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"
#include "tests/support/ParticleFloodWatch.h"

namespace casino {
namespace {

struct PortalMachine {
    std::string key;
    /// A bonus that the portal offers behind its banners.
    std::string bonus;

    friend void PrintTo(const PortalMachine& machine, std::ostream* out) { *out << machine.key; }
};

/// The sparkles that invite a pick while a portal waits for one, drawn at the size of the banner they stand on.
class PortalHintPlayTest : public GameTest, public testing::WithParamInterface<PortalMachine> {};

/// Whether a hint sparkles on one of the banners now.
bool isHintShown()
{
    for (const Ref<SceneObject>& root : SlotBaseGame::instance()->bannerRoots) {
        for (const Ref<Transform>& banner : root->transform()->children()) {
            if (banner->sceneObject()->find("Hint(Clone)"))
                return true;
        }
    }
    return false;
}

// The hints come at random within seven and a half seconds, so the portal is left waiting until two have come. A
// hint made in the interface's units on a banner of world units sparkled in squares larger than the window, white.
TEST_P(PortalHintPlayTest, TheHintsSparkleWithinTheBannersWhileThePortalWaits)
{
    const PortalMachine machine = GetParam();
    startToLobby();
    openMachine(machine.key);
    waitUntilIdle();
    ParticleFloodWatch flood;
    afterEachFrame = [&] { flood.frame(); };
    server.force(machine.key, machine.bonus);
    tap("Go/Spin");
    waitFor("the portal's banners", [] { return static_cast<bool>(SlotBaseGame::instance()->portal); }, 30);
    for (int hint = 0; hint < 2; ++hint) {
        waitFor("a hint", [] { return isHintShown(); }, 12);
        (void)runUntil([] { return !isHintShown(); }, 5);
    }
    screenshot(machine.key + "_portal_hint.png");
    afterEachFrame = {};
    EXPECT_EQ(flood.take(), "");
}

INSTANTIATE_TEST_SUITE_P(PortalMachines, PortalHintPlayTest,
    testing::Values(PortalMachine{"grumpy01", "grumpy01_freespin"}, PortalMachine{"ferry01", "free_spins"},
        PortalMachine{"carnival01", "free_spins"}),
    [](const testing::TestParamInfo<PortalMachine>& info) { return info.param.key; });

} // namespace
} // namespace casino
