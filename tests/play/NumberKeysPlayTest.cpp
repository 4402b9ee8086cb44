/*
 * Presses digit keys inside machines and compares the spin request that follows with the tier and
 * stops listed for that machine and digit. The parameterized test first presses the key with debug
 * mode off, when no request may go out, then again with it on. A separate test presses a keypad
 * digit in debug mode and expects no spin and a panel still open. Debug mode is static state that
 * outlives a test, so both switch it off again.
 */
#include "core/data/Data.h"
#include "devtools/DevGUI.h"
#include "platform/input/KeyCode.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// A machine's own number key and the spin that it asks for.
struct NumberKey {
    std::string key;
    int digit;
    int tier;
    // Compared as text with the request's slot_stops, so spacing counts: "[2,2,2,38,33]" has none.
    std::string stops;
};

void PrintTo(const NumberKey& key, std::ostream* out)
{
    *out << key.key << " " << key.digit;
}

/// The number keys with which the machines' own classes force their outcomes in debug mode.
class NumberKeysPlayTest : public MachineVisitTest, public testing::WithParamInterface<NumberKey> {
public:
    static KeyCode digit(int number) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + number); }

    void TearDown() override
    {
        // Runs even after a failed assertion, so debug mode can't leak into the next test.
        Data::debugMode = false;
        MachineVisitTest::TearDown();
    }
};

TEST_P(NumberKeysPlayTest, InDebugModeTheKeySpinsItsTierAndStopsAndClosesThePanel)
{
    const NumberKey& key = GetParam();
    enter(key.key);
    pressKey(digit(key.digit));
    frames(2);
    EXPECT_TRUE(isMachineIdle()) << "outside debug mode the key forces nothing";
    EXPECT_TRUE(actionsOfType("slots_spin15").empty());

    Data::debugMode = true;
    DevGUI::setIsActive(true);
    pressKey(digit(key.digit));
    EXPECT_FALSE(DevGUI::isActive());
    waitFor("the forced spin", [this] { return !actionsOfType("slots_spin15").empty(); });
    const DataNode spin = actionsOfType("slots_spin15").back();
    EXPECT_EQ(spin["tier_id"].asInt(), key.tier);
    EXPECT_EQ(spin["slot_stops"].toText(), key.stops);
    waitUntilIdle();
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Machines, NumberKeysPlayTest,
    testing::Values(NumberKey{"osa05", 2, 639, "[2,2,2,38,33]"}, NumberKey{"osa05", 4, 639, "[2,2,2,7,2]"},
        NumberKey{"gen11", 3, 807, "[4,4,15,14,31]"}, NumberKey{"qorvex02", 2, 825, "[4,4,4,19,32]"},
        NumberKey{"shark03", 2, 915, "[22,22,22,22,225]"}, NumberKey{"nitwicks01", 3, 793, "[15,13,95,1,225]"},
        NumberKey{"rhw01", 4, 765, "[15,13,95,1,19]"}),
    [](const testing::TestParamInfo<NumberKey>& info) {
        // osa05 is listed twice, so the digit keeps the test names unique: osa05_2 and osa05_4.
        return info.param.key + "_" + std::to_string(info.param.digit);
    });

class KeypadDigitPlayTest : public MachineVisitTest {};

TEST_F(KeypadDigitPlayTest, AKeypadDigitRunsOnlyTheBaseGamesKeys)
{
    enter("osa05");
    Data::debugMode = true;
    DevGUI::setIsActive(true);
    pressKey(KeyCode::Keypad2);
    frames(2);
    // This fixture has no TearDown of its own, so the flag is reset here, once the key has had its
    // two frames.
    Data::debugMode = false;
    EXPECT_TRUE(DevGUI::isActive());
    EXPECT_TRUE(isMachineIdle());
    EXPECT_TRUE(actionsOfType("slots_spin15").empty());
    DevGUI::setIsActive(false);
}

} // namespace
} // namespace casino
