#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {
namespace {

/// The detonators that open the dynamite free spins, played in the real game.
class DuckDyn02DetonatorPickPlayTest : public MachinePlayTest {
public:
    static bool isActive(const std::string& path)
    {
        const Ref<SceneObject> object = find("free_spins/Intro/" + path);
        return object && object->isActive();
    }
};

// The blast used to show the critter alone, the instruction gone and nothing saying what the free spins would be.
TEST_F(DuckDyn02DetonatorPickPlayTest, TheBlastNamesTheCritterStackedOnTheReelsWhereTheInstructionStood)
{
    enter("duckdyn02");
    server.force("duckdyn02", "duckdyn02_free_spin_m3");
    tap("Go/Spin");
    waitFor(
        "the detonators", [&] { return isActive("Detonator1") && canTap(find("free_spins/Intro/Detonator1")); }, 120);
    EXPECT_TRUE(isActive("Heading"));
    EXPECT_FALSE(isActive("Majors/M3/Name"));
    tap("free_spins/Intro/Detonator1");
    waitFor("the blast", [] { return isActive("Majors/M3"); }, 10);
    EXPECT_FALSE(isActive("Heading"));
    ASSERT_TRUE(isActive("Majors/M3/Name"));
    EXPECT_EQ(textOf("free_spins/Intro/Majors/M3/Name"), Localize::textUpper("duckdyn02_major_M3"));
    for (const char* other : {"M1", "M2", "M4"})
        EXPECT_FALSE(isActive(std::string("Majors/") + other)) << other;
    seconds(2);
    screenshot("duckdyn02_blast_named.png");
    waitUntilIdle();
}

} // namespace
} // namespace casino
