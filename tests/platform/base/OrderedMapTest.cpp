/*
 * Checks that the map lists entries in insertion order, throws on misuse and stays usable while it
 * changes. Pointers to values must survive growth, and a loop must survive clearing.
 */
#include "platform/base/OrderedMap.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(OrderedMap, KeepsInsertionOrderThroughReplacingAndRemoving)
{
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Replacing keeps the entry's place, whereas "a", removed and set again, moves to the end.
    map["z"] = 4;
    EXPECT_TRUE(map.remove("a"));
    EXPECT_FALSE(map.remove("a"));
    map.set("a", 5);

    const OrderedMap<std::string, int> copy = map;
    map.clear();
    EXPECT_EQ(copy.keys(), (List<std::string>{"z", "m", "a"}));
    EXPECT_EQ(copy.values(), (List<int>{4, 3, 5}));
    EXPECT_EQ(map.find("z"), nullptr);
}

TEST(OrderedMap, MissingAndRepeatedKeysAreFaults)
{
    OrderedMap<int, int> map{{1, 1}};
    EXPECT_THROW(map.at(2), Fault);
    EXPECT_THROW(map.add(1, 2), Fault);
}

TEST(OrderedMap, ReferencesAndLoopsSurviveChanges)
{
    OrderedMap<int, int> map;
    const int* first = &map[0];
    // The keys are multiples of 1024, alike in their low ten bits, which strains hashing by those
    // bits.
    for (int i = 1; i < 1000; ++i)
        map[i * 1024] = i;
    EXPECT_EQ(first, map.find(0));
    EXPECT_EQ(map.at(999 * 1024), 999);

    int visits = 0;
    for ([[maybe_unused]] const auto& entry : map) {
        ++visits;
        map.clear();
    }
    EXPECT_EQ(visits, 1);
}
