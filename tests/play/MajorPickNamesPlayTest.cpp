/*
 * Forces a major pick on gen25 and then on gen22 within one visit, and reads which names and
 * labels are active on the pick's objects. Before the tap the objects are checked while covered;
 * after it the test waits for all covers to go, then compares the picked object with the others.
 * The helpers look objects up afresh by index, so they work only once the pick is in the scene.
 */
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {
namespace {

/// The pick that opens free spins on a major: each face names its major, and the one picked says what it does.
class MajorPickNamesPlayTest : public MachinePlayTest {
public:
    static Ref<SceneObject> pickObject(int index) { return find("free_spins/Pick/Object" + std::to_string(index)); }
    // A part that the object lacks counts as not shown, since find is tested before isActive is
    // asked. The object itself must already exist.
    static bool shows(int index, const std::string& part)
    {
        return static_cast<bool>(pickObject(index)->find(part)) && pickObject(index)->find(part)->isActive();
    }
};

// The canoes and weapons used to turn over to a picture alone, with nothing on them or near them naming the prize.
TEST_F(MajorPickNamesPlayTest, ThePickedFaceNamesItsMajorAndSaysItIsStackedAndTheOthersNameTheirs)
{
    struct Case {
        const char* machine;
        const char* major;
        int objects;
    };
    for (const Case& each : {Case{"gen25", "M2", 3}, Case{"gen22", "M3", 4}}) {
        const std::string machine = each.machine;
        const std::string major = each.major;
        // Only the first machine is entered from the start; the next one is reached from the
        // machine before it.
        if (machine == "gen25")
            enter(machine);
        else
            moveTo(machine);
        // The two bonus names spell the major differently: gen25 keeps it whole, as in
        // gen25_gifting_M2, while substr(1) drops the M for gen22_free_spin_m3.
        server.force(machine, machine == "gen25" ? "gen25_gifting_" + major : "gen22_free_spin_m" + major.substr(1));
        tap("Go/Spin");
        waitFor("the pick", [] { return static_cast<bool>(pickObject(1)); }, 120);
        for (int index = 0; index < each.objects; ++index)
            EXPECT_FALSE(shows(index, "Names/M1") || shows(index, "Stacks"))
                << machine << ": a covered object names nothing";
        waitFor("the pick to take taps", [&] { return canTap(pickObject(1)); }, 20);
        seconds(1);
        tap(pickObject(1));
        waitFor(
            "the others revealed",
            [&] {
                // The picked object is included, so one cover still active anywhere keeps the wait
                // going.
                for (int index = 0; index < each.objects; ++index) {
                    if (pickObject(index)->find("Cover")->isActive())
                        return false;
                }
                return true;
            },
            10);
        EXPECT_TRUE(shows(1, "Names/" + major)) << machine;
        EXPECT_EQ(textOf("free_spins/Pick/Object1/Names/" + major), Localize::textUpper(machine + "_major_" + major));
        EXPECT_TRUE(shows(1, "Stacks")) << machine << ": the picked face says what it gives";
        for (int index = 0; index < each.objects; ++index) {
            if (index == 1)
                continue;
            EXPECT_FALSE(shows(index, "Stacks")) << machine << " " << index;
            // Exactly one name may be active on each object left; the check after the count makes
            // sure that it isn't the major won.
            int named = 0;
            for (const char* other : {"M1", "M2", "M3", "M4"})
                named += shows(index, std::string("Names/") + other) ? 1 : 0;
            EXPECT_EQ(named, 1) << machine << ": object " << index << " names the major it shows";
            EXPECT_FALSE(shows(index, "Names/" + major)) << machine << " " << index;
        }
        screenshot(machine + "_major_named.png");
        waitUntilIdle();
    }
}

} // namespace
} // namespace casino
