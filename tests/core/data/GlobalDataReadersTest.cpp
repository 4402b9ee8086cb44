/*
 * Checks how global data readers are put in order: first with small made-up sets, then with the
 * game's own list. Names and the names to run after are all that orderOf is given here, and a set
 * that cannot be ordered ends in a Fault whose text is checked.
 */
#include "core/data/GlobalDataReaders.h"

#include "platform/base/Fault.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace casino;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The last member is null because ordering the readers does not run them.
GlobalDataReader reader(std::string name, List<std::string> after = {})
{
    return {std::move(name), std::move(after), nullptr};
}

std::string faultOf(const List<GlobalDataReader>& readers)
{
    try {
        GlobalDataReaders::orderOf(readers);
    } catch (const Fault& fault) {
        return fault.what();
    }
    // Returned when nothing was thrown, so that a failing match shows this text.
    return "no fault";
}

} // namespace

TEST(GlobalDataReadersTest, EachRunsAfterTheReadersItNamesAndOtherwiseByName)
{
    // Audio and Localize wait for nothing and go by name; Payline then follows Localize, and
    // PaylineSet follows Payline.
    EXPECT_THAT(GlobalDataReaders::orderOf({reader("PaylineSet", {"Payline"}), reader("Payline", {"Localize"}),
                    reader("Localize"), reader("Audio")}),
        ElementsAre("Audio", "Localize", "Payline", "PaylineSet"));
    // A dependency outranks the alphabet: a waits for b, so b leads, and c comes once both are
    // done.
    EXPECT_THAT(GlobalDataReaders::orderOf({reader("c", {"a", "b"}), reader("b"), reader("a", {"b"})}),
        ElementsAre("b", "a", "c"));
    EXPECT_TRUE(GlobalDataReaders::orderOf({}).empty());
}

TEST(GlobalDataReadersTest, AMistakeInTheNamesIsAFaultThatNamesBoth)
{
    EXPECT_THAT(
        faultOf({reader("Charm", {"Charms"})}), HasSubstr("\"Charm\" is read after \"Charms\", which no reader"));
    EXPECT_THAT(faultOf({reader("Charm"), reader("Charm")}), HasSubstr("Two global data readers are named \"Charm\""));
    EXPECT_THAT(faultOf({reader("a"), reader("b", {"c"}), reader("c", {"b"})}), HasSubstr("\"c\" is read after \"b\""));
    // In a ring of three any link could be the one reported, so just the fixed parts of the
    // message are matched.
    EXPECT_THAT(faultOf({reader("a", {"c"}), reader("b", {"a"}), reader("c", {"b"})}),
        testing::AllOf(HasSubstr("is read after"), HasSubstr("waits for it in turn")));
    EXPECT_THAT(faultOf({reader("a", {"a"})}), HasSubstr("\"a\" is read after \"a\""));
}

TEST(GlobalDataReadersTest, TheGamesReadersReadTheMessagesFirstAndCheckTheDeviceLast)
{
    const List<std::string>& order = GlobalDataReaders::order();
    // Stops the test here on an empty list, since front() and back() need an element.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "Localize");
    EXPECT_EQ(order.back(), "Glb.deviceCheck");
    // Turns a name into its position, so that a smaller number means read earlier; a name not in
    // the list gets the position past the end.
    const auto at = [&](const std::string& name) { return std::ranges::find(order, name) - order.begin(); };
    EXPECT_LT(at("Glb.constants"), at("InviteRewards"));
    EXPECT_LT(at("Payline"), at("PaylineSet"));
    EXPECT_LT(at("SlotsWagerSets.WagerValue"), at("SlotsWagerSets"));
    EXPECT_LT(at("Charm"), at("Charm.payTables"));
    EXPECT_LT(at("CustomPlayerData"), at("Glb.lobbySound"));
}
